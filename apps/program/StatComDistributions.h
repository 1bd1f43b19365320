// The distribution commands of the program language: densities (PD),
// cumulative probabilities over a range (CD) and inverse cumulative values
// (Inv) of the normal, t, χ², F, binomial, Poisson, geometric and
// hypergeometric distributions. Every argument is a number; the answer goes
// to the result variables of "system" (the probability, or the inverse) and
// the calculation to "STATCALC". A failing command leaves no result.
#pragma once

int Com_NormPD(void* holder);
int Com_TPD(void* holder);
int Com_ChiPD(void* holder);
int Com_FPD(void* holder);
int Com_BinomialPD(void* holder);
int Com_PoissonPD(void* holder);
int Com_GeoPD(void* holder);
int Com_HypergeoPD(void* holder);

// lower and upper may be ±∞ in NormCD, TCD, ChiCD and FCD; the discrete
// ones take an optional lower bound (0 when left out).
int Com_NormCD(void* holder);
int Com_TCD(void* holder);
int Com_ChiCD(void* holder);
int Com_FCD(void* holder);
int Com_BinomialCD(void* holder);
int Com_PoissonCD(void* holder);
int Com_GeoCD(void* holder);
int Com_HypergeoCD(void* holder);

// InvNorm and InvNormCD: tail word ("L", "C", "R"), area, σ, μ; the central
// tail gives two values, the smaller first.
int Com_InvNorm(void* holder);
int Com_InvChi(void* holder);
int Com_InvT(void* holder);
int Com_InvF(void* holder);
int Com_InvBinomial(void* holder);
int Com_InvPoisson(void* holder);
int Com_InvGeo(void* holder);
int Com_InvHypergeo(void* holder);
