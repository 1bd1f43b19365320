// The limit of a slowly converging sequence (the partial sums of an
// integral taken over one half period after another) by Wynn's epsilon
// algorithm: every new element extends the table by one diagonal, whose
// highest even column is the newest estimate. The error of an estimate is
// its spread against the three estimates before; the estimate with the
// least error so far is the answer. The spread is trusted only while the
// sequence's steps alternate in sign or shrink by a steady ratio: a sum
// that creeps up to its limit (1/k^2) gives estimates that agree with each
// other and not with the limit.
#pragma once

#include "numbers/obcd.h"

class SequenceLimit {
public:
    SequenceLimit();

    // The next element of the sequence.
    void add(const obcd& element);

    // The best estimate of the limit so far and a bound on its error; the
    // error is 9E99 until four estimates exist, and whenever the latest
    // steps cannot be trusted (a sum that alternated at first may creep at
    // the end).
    const obcd& limit() const { return best_; }
    obcd error() const;
    int count() const { return count_; }

private:
    bool stepsTrusted() const;

    static constexpr int kColumns = 50;
    obcd diagonal_[kColumns + 1];
    int length_ = 0;
    obcd recent_[3];
    int estimates_ = 0;
    obcd best_, bestError_;
    bool settled_ = false;
    bool trusted_ = false;
    obcd last_, steps_[3];
    int count_ = 0;
};
