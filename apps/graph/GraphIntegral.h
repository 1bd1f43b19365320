// The definite integrals of G-Solve: the CAS texts of ∫dx and of the volume
// of revolution, their evaluation with the tolerance 1/100000 between bounds
// in increasing order, and the area over the sectors between consecutive
// roots (or intersections), which is a sum of absolute integrals. Item texts
// are plain calculator text in x; a "|" condition stays behind the
// integrand.
#pragma once

#include <vector>

#include "core/QDString.h"
#include "numbers/obcd.h"

// ∫(text,x,lower,upper,1/100000), bounds with 15 digits in the order given.
QDString IntegralText(const QDString& text, const obcd& lower, const obcd& upper);
// π*∫((f)^2 | condition,x,lower,upper,1/100000) for the volume of revolution.
QDString VolumeText(const QDString& text, const obcd& lower, const obcd& upper);
// -(f) | condition: the mirror image that the volume's shading reaches to.
QDString NegatedText(const QDString& text);

// The value of an integral text: 0, or the CAS error number.
int EvaluateIntegral(const QDString& integral, obcd& out);

// ∫ text between a and b taken in increasing order: 0 or the CAS error.
int CalcIntgIsct(const obcd& a, const obcd& b, const QDString& text, obcd& out);

// The area over the sectors bounds[i]..bounds[i + 1]: the sum of the
// absolute integrals of text, or of text minus second when second is not
// empty. Fewer than two bounds give 0. The first error is answered and out
// is then left as it was: a partial sum is no area.
int SectorArea(const std::vector<obcd>& bounds, const QDString& text, const QDString& second, obcd& out);
