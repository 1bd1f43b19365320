// The critical-point search: for a function of x (calculator text), the x
// values at which a table of variation changes column (zeros of f', of f''
// when asked, and of the denominator of f), kept within the view window's x
// range or within a range derived from them, and only where f is real,
// undefined or infinite. Instead of solving, the values can come from a
// list chosen in the set-up. Everything goes through CAS command texts
// (casCommandEvaluator).
#pragma once

#include "core/QDString.h"
#include "numbers/obcd.h"

constexpr int kMaxCriticalPoints = 30;

// 0, or the error to show: 1 a break, 4 the chosen list's name unreadable,
// 9 more than 30 points, 27 anything else that fails. f may be replaced by
// its evaluated form; derivative2 is written only with second set; lo and
// hi only when undefinedWindow comes back as 1 (a range derived from the
// points, or the points from a list).
int SolveDerivative(QDString& f, QDString& derivative1, QDString& derivative2, QDString& list, int& count,
                    obcd& lo, obcd& hi, int& undefinedWindow, int second);

// Whether f is real at the point written as text. A break gives false with
// *status 1 (status, when given, is 0 otherwise).
bool Sol_Check(const QDString& f, const QDString& x, int* status = nullptr);
// Seven bisections between a and b toward the edge of f's real domain:
// direction 1 walks from a real a toward b and writes the last real
// midpoint into a; direction 0 walks from b toward a and writes it into b.
// false when no midpoint was real (or on a break, *status 1).
bool Sol_Search(const QDString& f, obcd& a, obcd& b, int direction, int* status = nullptr);
// Any real point of f among 15 points of [a, b] (a grid of 9, then the
// midpoints between): true with point set; false leaves point at the last
// point tried.
bool Sol_Anschk(const QDString& f, const obcd& a, const obcd& b, obcd& point, int* status = nullptr);
// point := (a + b) / 2 and whether f is real there.
bool Sol_HalfCheck(const QDString& f, const obcd& a, const obcd& b, obcd& point, int* status = nullptr);

// A text that may enter a CAS command as one operand: it converts, its
// brackets balance, it has no comma outside brackets and it parses alone.
bool ParsesAlone(const QDString& text);
// A value as the 15-digit text the search writes into commands.
QDString PointText(const obcd& v);
