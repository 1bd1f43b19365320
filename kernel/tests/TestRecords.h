// Argument records of the hypothesis tests, confidence intervals and
// analyses of variance. The caller fills the inputs (normally on its
// stack), the kernel writes the outputs; an output that a call does not
// reach keeps what the caller put there, and one written before a failure
// keeps what it received.
//
// Every record begins with a reserved word, which the program commands fill
// with set-up flag 2 and the kernel never reads. The tests then carry their
// alternative: 1 lower tail, 0 two-tailed, any other value upper tail.
// A data list goes with a frequency list and a frequency flag: 0 counts
// every element once and leaves the frequency list unread.
#pragma once

#include <cstdint>

#include "kernel/common/CalListRef.h"
#include "numbers/obcd.h"

// Alternative codes of the tests.
constexpr int32_t kTailLower = 1;
constexpr int32_t kTailBoth = 0;
constexpr int32_t kTailUpper = -1;

// One-sample Z test (known σ).
struct CalZTest1sRec {
    int32_t reserved;
    int32_t alternative;
    obcd mu0;
    obcd sigma;
    obcd mean;       // in, statistics form
    obcd n;          // in, statistics form; the list's n in the data-list form
    CalListRef list;
    CalListRef freq;
    uint16_t freqFlag;
    obcd z;          // out
    obcd p;          // out
    obcd meanOut;    // out
    obcd sx;         // out, data-list form only (an error value for one element)
    obcd nOut;       // out, data-list form only
};

// Two-sample Z test (known σ₁, σ₂).
struct CalZTest2sRec {
    int32_t reserved;
    int32_t alternative;
    obcd sigma1;
    obcd sigma2;
    obcd mean1;      // in, statistics form
    obcd mean2;
    obcd n1;         // in, statistics form; the lists' n in the data-list form
    obcd n2;
    CalListRef list1;
    CalListRef freq1;
    CalListRef list2;
    CalListRef freq2;
    uint16_t freqFlag1;
    uint16_t freqFlag2;
    obcd z;          // out
    obcd p;          // out
    obcd mean1Out;   // out
    obcd mean2Out;   // out
    obcd sx1;        // out, data-list form only
    obcd sx2;
    obcd n1Out;
    obcd n2Out;
};

// One-proportion Z test.
struct CalZTest1pRec {
    int32_t reserved;
    int32_t alternative;
    obcd p0;
    obcd x;          // successes
    obcd n;
    obcd z;          // out
    obcd p;          // out
    obcd phat;       // out: x/n
};

// Two-proportion Z test.
struct CalZTest2pRec {
    int32_t reserved;
    int32_t alternative;
    obcd x1;
    obcd x2;
    obcd n1;
    obcd n2;
    obcd z;          // out
    obcd p;          // out
    obcd phat1;      // out
    obcd phat2;      // out
    obcd phat;       // out: the pooled proportion
};

// One-sample t test.
struct CalTTest1sRec {
    int32_t reserved;
    int32_t alternative;
    obcd mu0;
    obcd mean;       // in, statistics form
    obcd sx;         // in, statistics form
    obcd n;          // in, statistics form; the list's n in the data-list form
    CalListRef list;
    CalListRef freq;
    uint16_t freqFlag;
    obcd t;          // out
    obcd p;          // out
    obcd meanOut;    // out, data-list form only
    obcd sxOut;
    obcd nOut;
};

// Two-sample t test, pooled or not.
struct CalTTest2sRec {
    int32_t reserved;
    int32_t alternative;
    obcd mean1;      // in, statistics form
    obcd mean2;
    obcd sx1;
    obcd sx2;
    obcd n1;         // in, statistics form; the lists' n in the data-list form
    obcd n2;
    CalListRef list1;
    CalListRef freq1;
    CalListRef list2;
    CalListRef freq2;
    uint16_t freqFlag1;
    uint16_t freqFlag2;
    int32_t pooled;  // 0 not pooled
    obcd t;          // out
    obcd p;          // out
    obcd df;         // out
    obcd mean1Out;   // out, data-list form only
    obcd mean2Out;
    obcd sx1Out;
    obcd sx2Out;
    obcd n1Out;
    obcd n2Out;
    obcd sp;         // out: the pooled deviation, 0 when not pooled
};

// Linear-regression t test of the slope (always data lists; one frequency
// list for both).
struct CalTTestLinRec {
    int32_t reserved;
    int32_t alternative;
    CalListRef xlist;
    CalListRef ylist;
    CalListRef freq;
    uint16_t freqFlag;
    obcd t;          // out (±∞ when r² is exactly 1)
    obcd p;          // out
    obcd df;         // out
    obcd a;          // out: intercept
    obcd b;          // out: slope
    obcd s;          // out: standard error of the regression
    obcd r;          // out
    obcd r2;         // out
    obcd se;         // out: standard error of the slope
};

// One-sample Z interval.
struct CalZInt1sRec {
    int32_t reserved;
    obcd C;          // confidence level, 0 <= C < 1
    obcd sigma;
    obcd mean;       // in, statistics form
    obcd n;          // in, statistics form; the list's n in the data-list form
    CalListRef list;
    CalListRef freq;
    uint16_t freqFlag;
    obcd lower;      // out
    obcd upper;      // out
    obcd sx;         // out: data-list form the sample deviation; Z statistics form -1
    obcd meanOut;    // out, data-list form only
    obcd nOut;       // out, data-list form only
};

// One-sample t interval.
struct CalTInt1sRec {
    int32_t reserved;
    obcd C;
    obcd mean;       // in, statistics form
    obcd sx;         // in, statistics form
    obcd n;
    CalListRef list;
    CalListRef freq;
    uint16_t freqFlag;
    obcd lower;      // out
    obcd upper;      // out
    obcd sxOut;      // out, data-list form only
    obcd meanOut;
    obcd nOut;
};

// Two-sample Z interval.
struct CalZInt2sRec {
    int32_t reserved;
    obcd C;
    obcd sigma1;
    obcd sigma2;
    obcd mean1;      // in, statistics form
    obcd mean2;
    obcd n1;         // in, statistics form; the lists' n in the data-list form
    obcd n2;
    CalListRef list1;
    CalListRef list2;
    CalListRef freq1;
    CalListRef freq2;
    uint16_t freqFlag1;
    uint16_t freqFlag2;
    obcd lower;      // out
    obcd upper;      // out
    obcd sx1;        // out; -1 in the statistics form
    obcd sx2;
    obcd mean1Out;   // out, data-list form only
    obcd mean2Out;
    obcd n1Out;
    obcd n2Out;
};

// One-proportion Z interval.
struct CalZInt1pRec {
    int32_t reserved;
    obcd C;
    obcd x;
    obcd n;
    obcd lower;      // out
    obcd upper;      // out
    obcd phat;       // out
};

// Two-proportion Z interval.
struct CalZInt2pRec {
    int32_t reserved;
    obcd C;
    obcd x1;
    obcd x2;
    obcd n1;
    obcd n2;
    obcd lower;      // out
    obcd upper;      // out
    obcd phat1;      // out
    obcd phat2;      // out
};

// Two-sample t interval, pooled or with Welch's degrees of freedom.
struct CalTInt2sRec {
    int32_t reserved;
    obcd C;
    obcd mean1;      // in, statistics form
    obcd mean2;
    obcd sx1;
    obcd sx2;
    obcd n1;         // in, statistics form; the lists' n in the data-list form
    obcd n2;
    CalListRef list1;
    CalListRef list2;
    CalListRef freq1;
    CalListRef freq2;
    uint16_t freqFlag1;
    uint16_t freqFlag2;
    int32_t pooled;  // 0 not pooled
    obcd lower;      // out
    obcd upper;      // out
    obcd df;         // out
    obcd sx1Out;     // out, data-list form only
    obcd sx2Out;
    obcd mean1Out;
    obcd mean2Out;
    obcd n1Out;
    obcd n2Out;
    obcd sp;         // out: the pooled deviation, 0 when not pooled
};

// χ² test of a two-way table. The matrix holds the observed counts on entry
// and the expected counts after a success (the program command passes a
// copy of the user's matrix).
struct CalChiTestRec {
    int32_t reserved;
    CalListRef matrix;
    obcd chi2;       // out
    obcd p;          // out
    obcd df;         // out
};

// χ² goodness-of-fit test; the contribution list is created (replacing a
// variable of that name) and kept after a success.
struct CalChiGOFRec {
    int32_t reserved;
    CalListRef observed;
    CalListRef expected;
    CalListRef contributions;
    obcd dfIn;
    obcd chi2;       // out
    obcd p;          // out
    obcd df;         // out: a copy of dfIn
};

// Two-sample F test of the ratio of two variances.
struct CalFTestRec {
    int32_t reserved;
    int32_t alternative;
    CalListRef list1;
    CalListRef list2;
    CalListRef freq1;
    CalListRef freq2;
    uint16_t freqFlag1;
    uint16_t freqFlag2;
    obcd sx1;        // in, statistics form
    obcd sx2;
    obcd n1;         // in, statistics form; the lists' n in the data-list form
    obcd n2;
    obcd F;          // out
    obcd p;          // out
    obcd sx1Out;     // out, data-list form only (the command copies them in
    obcd sx2Out;     // the statistics form)
    obcd mean1Out;   // out, data-list form only
    obcd mean2Out;
    obcd n1Out;
    obcd n2Out;
};

// One-way analysis of variance.
struct CalAnova1Rec {
    int32_t reserved;
    CalListRef factor;
    CalListRef data;
    obcd factorDf;   // out, in this order
    obcd factorSS;
    obcd factorMS;
    obcd F;
    obcd p;
    obcd errorDf;
    obcd errorSS;
    obcd errorMS;
};

// The factor rows of the two-way analysis.
struct CalAnova2Row {
    obcd df;
    obcd SS;
    obcd MS;
    obcd F;
    obcd p;
};

// Two-way analysis of variance. With one observation in every cell
// (singleReplicate 1) the interaction serves as the error and its own row
// stays 0.
struct CalAnova2Rec {
    int32_t reserved;
    CalListRef factorA;
    CalListRef factorB;
    CalListRef data;
    int32_t singleReplicate; // out
    CalAnova2Row A;          // out
    CalAnova2Row B;          // out
    CalAnova2Row AB;         // out
    obcd errorDf;            // out
    obcd errorSS;
    obcd errorMS;
};
