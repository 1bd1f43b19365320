#include "kernel/solve/SequenceLimit.h"

#include "kernel/solve/SolveNumbers.h"

using namespace ksolve;

namespace {

// A difference within the last digits of its operands: the column has
// converged, and the columns right of it would be noise.
bool negligible(const obcd& difference, const obcd& a, const obcd& b) {
    if (isZero(difference)) return true;
    const obcd size = gt(absv(a), absv(b)) ? absv(a) : absv(b);
    return le(absv(difference), mul(size, lastDigitUnit()));
}

} // namespace

SequenceLimit::SequenceLimit() : best_(zero()), bestError_(scaled(9, 99)), last_(zero()) {}

// The last three steps alternate in sign, or each is at most 0.8 of the
// one before: the extrapolation then settles on the limit. A step within
// the last digit means the sequence has stopped.
bool SequenceLimit::stepsTrusted() const {
    if (count_ < 4) return false;
    if (settled_) return true;
    const obcd& a = steps_[0];
    const obcd& b = steps_[1];
    const obcd& c = steps_[2];
    if (negative(mul(a, b)) && negative(mul(b, c))) return true;
    const obcd ratio = scaled(8, -1);
    return positive(mul(a, b)) && positive(mul(b, c)) && le(absv(c), mul(absv(b), ratio)) &&
           le(absv(b), mul(absv(a), ratio));
}

obcd SequenceLimit::error() const { return trusted_ && stepsTrusted() ? bestError_ : scaled(9, 99); }

void SequenceLimit::add(const obcd& element) {
    if (count_) {
        steps_[0] = steps_[1];
        steps_[1] = steps_[2];
        steps_[2] = sub(element, last_);
        settled_ = negligible(steps_[2], element, last_);
    }
    last_ = element;
    ++count_;
    // The new diagonal replaces the old one from the left: its element
    // j + 1 is the old element j - 1 (0 left of the table) plus the
    // reciprocal of the difference of the new and the old element j.
    obcd carry = zero();
    obcd value = element;
    for (int j = 0;; ++j) {
        if (j == length_ || j == kColumns) {
            diagonal_[j] = value;
            length_ = j + 1;
            break;
        }
        const obcd old = diagonal_[j];
        diagonal_[j] = value;
        const obcd difference = sub(value, old);
        if (negligible(difference, value, old)) {
            length_ = j + 1;
            break;
        }
        value = ksolve::add(carry, divide(num(1), difference));
        carry = old;
        if (!isNum(value)) {
            length_ = j + 1;
            break;
        }
    }
    const obcd estimate = diagonal_[(length_ - 1) & ~1];
    if (estimates_ >= 3 && stepsTrusted()) {
        obcd spread = mul(lastDigitUnit(), absv(estimate));
        for (const obcd& r : recent_) spread = ksolve::add(spread, absv(sub(estimate, r)));
        if (!trusted_ || lt(spread, bestError_)) {
            best_ = estimate;
            bestError_ = spread;
            trusted_ = true;
        }
    } else if (!trusted_) {
        best_ = estimate;
    }
    recent_[0] = recent_[1];
    recent_[1] = recent_[2];
    recent_[2] = estimate;
    ++estimates_;
}
