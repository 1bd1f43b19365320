// The coefficients of a conic A x² + B xy + C y² + D x + E y + F = 0 as CAS
// texts, with the angle θ by which its axes are turned and the coefficients
// A', C', D', E', F' of the conic in the frame turned by θ. The features and
// the solve of the conics graph read them; every text is an evaluated CAS
// result, so it can be put into a larger CAS text in brackets.
#pragma once

#include <string>

#include "core/QDString.h"

struct ConicFrame {
    std::string A, B, C, D, E, F;
    std::string theta;
    std::string Ap, Cp, Dp, Ep, Fp;
    // A = C: θ is a quarter turn's half and the primed values are exact;
    // otherwise they are the approximate values.
    bool exact = false;
};

// The frame of the list that conicsForm answers ({A,B,C,D,E,F,type,form}):
// 0, or 2 when an element is missing or does not evaluate.
int ConicFrameFromList(const QDString& formList, ConicFrame& out);

// Evaluates a CAS text with x and y kept as symbols: the printed result,
// empty with *code set on a failure (code may be null).
std::string ConicEvaluate(const std::string& text, int* code = nullptr);
// The approximate value's text of an evaluated text, empty on a failure.
std::string ConicApprox(const std::string& text);
// CAS decisions: v > 0 holds when signum(v) is 1, v = 0 when v equals 0; a
// comparison the CAS cannot decide counts as false.
bool ConicPositive(const std::string& v);
bool ConicZero(const std::string& v);
bool ConicEqual(const std::string& a, const std::string& b);
