// Argument records of the distribution functions. The caller fills the
// inputs (normally on its stack), the function writes only its outputs. The
// leading 32-bit word is the angle unit that the program commands store and
// no distribution function reads.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

// Normal density, cumulative probability and inverse.
struct CalNormRec {
    int32_t angle;
    int32_t tail;     // inverse: -1 left, 0 centre, 1 right
    obcd x;
    obcd lower;
    obcd upper;
    obcd area;
    obcd sigma;
    obcd mu;
    obcd density;     // out
    obcd probability; // out
    obcd inverse1;    // out: the inverse; the upper bound for the centre
    obcd inverse2;    // out: the lower bound for the centre
    obcd zlower;      // out: (lower - μ)/σ
    obcd zupper;      // out
};

// Student's t density, cumulative probability and two-sided inverse.
struct CalTRec {
    int32_t angle;
    obcd x;
    obcd lower;
    obcd upper;
    obcd area;        // inverse: the confidence level
    obcd df;
    obcd density;     // out
    obcd probability; // out
    obcd first;       // out: the lower bound as given; -t for the inverse
    obcd second;      // out: the upper bound as given; t
};

struct CalChiRec {
    int32_t angle;
    obcd x;
    obcd lower;
    obcd upper;
    obcd df;
    obcd density;     // out
    obcd probability; // out
};

struct CalFRec {
    int32_t angle;
    obcd x;
    obcd lower;
    obcd upper;
    obcd n;           // numerator degrees of freedom
    obcd d;           // denominator degrees of freedom
    obcd density;     // out
    obcd probability; // out
};

// Binomial probability of x successes in n trials, or of 0..x.
struct CalBinoRec {
    int32_t angle;
    obcd n;
    obcd p;
    obcd x;
    obcd spare1;      // neither read nor written
    obcd spare2;
    obcd result;      // out
};

// Poisson (mean λ) or geometric (success probability p) probability.
struct CalPoissonRec {
    int32_t angle;
    obcd mean;        // λ, or p for the geometric distribution
    obcd x;
    obcd spare1;
    obcd spare2;
    obcd result;      // out
};

// Hypergeometric probability of x successes in a sample of n from N
// holding M successes, or of 0..x.
struct CalHypGeoRec {
    int32_t angle;
    obcd x;
    obcd spare1;
    obcd spare2;
    obcd n;
    obcd M;
    obcd N;
    obcd result;      // out
};
