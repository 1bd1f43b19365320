// Derivatives at a point: dy/dx and dx/dy of function graphs, dx/dt, dy/dt
// and dy/dx of parametric graphs, dr/dtheta and dy/dx of polar graphs. Each
// is the CAS's derivative valued to the digits it proves where the formula
// has one, else a symmetric difference quotient cut to the digits that
// survive its rounding; the tangent command asks the CAS first.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "apps/shared/CalculatorTextConversions.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphExactDerivative.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphTraceEval.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/GraphChecks.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/QDExpression.h"
#include "core/QDString.h"
#include "numbers/CalDigitRounding.h"
#include "numbers/CalRounding.h"
#include "numbers/DoubleBackend.h"
#include "numbers/format/DisplayFormat.h"

using namespace graphbcd;

namespace derivative_steps {

// Errors that only leave the error value in the fields.
int Soft(int e) { return e == 3 || e == 17 || e == 29 ? 0 : e; }

// The kernel call takes a non-const pointer, so it works on a copy; IsReal does the same.
int ErrorOf(const obcd& v) {
    obcd c = v;
    return Cal_werror_OBC(&c);
}

bool IsReal(const obcd& v) {
    obcd c = v;
    return Cal_jdata_OBC(&c) == CNUM;
}

obcd Twice(const obcd& h) { return Add(h, h); }

// Searches the tree depth first; operands count from 1. Below 200 levels the search gives up and
// answers false, which bounds the recursion.
bool HasPiecewise(const alg_expr_node* n, int depth = 0) {
    if (!n || depth > 200)
        return false;
    if (n->tag == TAG_PIECEWISE)
        return true;
    if (alg_is_leaf(n))
        return false;
    for (int i = 1; i <= n->count; ++i)
        if (HasPiecewise(alg_operand(n, i), depth + 1))
            return true;
    return false;
}

// True when v is one of the places where a piecewise formula breaks.
bool AtBreak(const GraphFunction& f, const obcd& v, bool ofY, int element) {
    int code = 0;
    unsigned char* flat = extern_str_to_flat(f.text ? f.text : "", std::malloc, &code);
    // A text that cannot be converted counts as having no break, so the caller goes on to the
    // ordinary derivative.
    if (!flat)
        return false;
    bool at = false;
    alg_expr_node* tree = alg_unserialize(flat);
    // The search for breaks runs only when the tree holds a piecewise node. It reads flat again,
    // so flat must stay allocated until after it.
    if (tree && HasPiecewise(tree)) {
        alg_expr_node* list =
            extern_evaluate_find_discontinue_point(flat, ofY ? "y" : "x", graphtrace::ListIndex(&f, element));
        if (list) {
            // Both ends of the tested interval are v, which asks about that single value.
            at = is_discon_bound(list, v, v) != 0;
            alg_delete(list);
        }
    }
    if (tree)
        alg_delete(tree);
    std::free(flat);
    return at;
}

void WriteXY(const _COORD_& rec) { WriteCoordinateReals(&rec.x, &rec.y, nullptr, nullptr, nullptr); }

// The CAS request for the derivative of f's formula at the number's text.
std::string DerivativeRequest(const GraphFunction& f, bool ofY, const char* number) {
    const QDString formula = ConvertToAscii(reinterpret_cast<const unsigned char*>(f.text ? f.text : ""));
    // For a formula whose converted text is x^2 and the number 3 this gives "diff(x^2,x,1,3)": the
    // first derivative, valued at 3.
    return std::string("diff(") + formula.Text() + (ofY ? ",y,1," : ",x,1,") + number + ")";
}

double Magnitude(const obcd& v) { return std::fabs(NormalOBCDToDouble(&v)); }

// Bound on a quotient's error from its 15-digit values: each value may be a
// unit of its last digit off, and the difference n of two of them
// magnifies that by their size over n.
double RoundingBound(double value, double a, double b, double n) {
    // Two values near 1 that differ by 2E-8 give a relative bound of 1E-14 * 2 / 2E-8 = 1E-6, so
    // about six digits survive. A zero difference gives bound 0, which Proven takes as nothing to
    // cut.
    return n == 0 ? 0 : std::fabs(value) * 1e-14 * (a + b) / n;
}

// q cut to the digits that a bound on its error leaves; a q within its
// bound is 0 at that resolution, and one with no digit proven but beyond
// it (a step across a jump) has no value.
obcd Proven(obcd q, double bound) {
    // Written as a negated comparison so that a bound that is not a number also leaves q as it is.
    if (!IsNumber(q) || IsZero(q) || !(bound > 0))
        return q;
    // An infinite bound means the check with the wider step failed, so a nonzero quotient is
    // withdrawn rather than shown.
    if (!std::isfinite(bound))
        return Undefined();
    const double m = Magnitude(q);
    // Counts the decimal places from the leading digit of q down to that of the bound. For q = 2.5
    // and bound 3E-7 this is 0 - (-6) + 1 = 7 digits.
    const int digits = static_cast<int>(std::floor(std::log10(m))) - static_cast<int>(std::ceil(std::log10(bound))) + 1;
    if (digits >= 15)
        return q;
    // With q = 0.02 and bound 0.5 the result is 0; with q = 3 and bound 2 no digit is proven
    // either, but q lies beyond its bound and becomes undefined.
    if (digits < 1)
        return m <= bound ? Num(0) : Undefined();
    Cal_cintx_OBC(&q, digits + 1);
    return q;
}

// The quotients' step-change estimate of the truncation: the quotient with
// ten times the step differs by some 99 times its error.
double StepBound(const obcd& q, const obcd& wide) {
    // Infinity passes through the sums of the callers and makes Proven reject the quotient.
    if (!IsNumber(q) || !IsNumber(wide))
        return INFINITY;
    // The error of a symmetric quotient grows with the square of the step, hence 100 times for ten
    // times the step. Taking the whole difference as the bound therefore overstates the error of
    // the narrow quotient.
    return std::fabs(NormalOBCDToDouble(&q) - NormalOBCDToDouble(&wide));
}

// The differences of two points of a curve, its dy/dx and dx/dy, and
// bounds on their relative errors from the 15-digit coordinates.
struct PointSlope {
    obcd dx, dy, slope, reciprocal;
    double bx = 0, by = 0;
};

// Slope and reciprocal are each divided from the rounded differences, not one from the other, so
// the rounding of one does not enter the other.
PointSlope SlopeOf(const obcd& x1, const obcd& y1, const obcd& x2, const obcd& y2) {
    PointSlope p;
    p.dx = Round(Sub(x1, x2));
    p.dy = Round(Sub(y1, y2));
    p.slope = Round(Div(p.dy, p.dx));
    p.reciprocal = Round(Div(p.dx, p.dy));
    // The value 1 makes the bound relative; callers multiply it by the size of their quotient to
    // get an absolute one.
    p.bx = RoundingBound(1, Magnitude(x1), Magnitude(x2), Magnitude(p.dx));
    p.by = RoundingBound(1, Magnitude(y1), Magnitude(y2), Magnitude(p.dy));
    return p;
}

} // namespace derivative_steps
using namespace derivative_steps;

// For v = 250 and n = 8 the exponent is 2 and the step 1E-6, which moves the ninth significant
// digit of v. The step thus follows the size of the point, and a tiny fixed step cannot vanish in
// the rounding of a large v.
obcd* SetDelta_n(obcd& v, obcd& h, int n) {
    obcd c = v;
    const int e = IsZero(v) ? 0 : Cal_sexpnt_OBC(&c);
    const int power = IsZero(v) ? -n : e - n;
    h = Exp10(Num(power));
    if (!IsNumber(h))
        h = ErrorValue(3);
    return &h;
}

obcd* SetDelta(obcd& v, obcd& h) { return SetDelta_n(v, h, 8); }

// Only plain y= formulas qualify: x= items, lists, conditions and shaded regions answer false
// before the CAS is asked.
bool GraphFunction::ExactSlopeXY(const obcd& x, obcd& slope) const {
    if (!(kindFlags & GK_X) || (kindFlags & (GK_LIST | GK_CONDITION | GK_SHADE)) || !text || !*text)
        return false;
    obcd at = x;
    char number[QD_TEXT_SIZE] = {};
    // The point goes into the request as text with 15 digits, so the CAS works on the number the
    // graph uses.
    QD_15digit_OBC(&at, number, sizeof number);
    const std::string request = DerivativeRequest(*this, false, number);
    int parseError = 0, position = 0;
    const KeptSymbol kept("x");
    QDExpression e(QDString(request.c_str()), &parseError, 1, &position, 1);
    if (parseError)
        return false;
    // slope is overwritten before the test, so a caller may use it only when the answer is true.
    slope = e.AsReal();
    return IsReal(slope);
}

// Chooses by the flags in the record, not by the item's own kindFlags, so the record must be
// filled for this item first. A record with none of these flags is left as it is and answers 0.
int GraphFunction::CalcDerivative(_COORD_& rec, int element, int flag) {
    const uint32_t f = rec.itemFlags;
    if (f & (GK_X | GK_Y | GK_SHADE))
        return CalcDerivativeXY(rec, element, flag);
    if (f & GK_T)
        return (f & GK_PARAMETRIC) ? CalcDerivativeT(rec, element, flag) : CalcDerivative0(rec, element, flag);
    return 0;
}

// The slope and reciprocal slope of a y=f(x) or x=f(y) item at v: the
// formula's derivative where there is one, else the quotient, then cut to
// its proven digits when the caller shows it (proven).
int GraphFunction::SlopeXY(_COORD_& rec, obcd v, const GraphExactDerivative* exact,
                           const std::function<int(const obcd&, obcd&)>& value, bool proven) {
    const bool ofY = (kindFlags & GK_Y) != 0;
    obcd d;
    // The exact derivative is taken in the formula's own variable. For x = y^2 at y = 2 it is
    // dx/dy = 4, so reciprocalSlope is 4 and slope is 0.25; for a y= item the two change places.
    if (exact && exact->At(GraphExactDerivative::kFirst, v, d)) {
        rec.slope = ofY ? Div(Num(1), d) : d;
        rec.reciprocalSlope = ofY ? d : Div(Num(1), d);
        return 0;
    }
    // n / (2h) with step h: 0, an error number, or -1 for no real value.
    obcd high, low;
    // Leaves the two values in high and low, outside the lambda, because the rounding bound needs
    // their sizes as well as their difference.
    auto quotient = [&](const obcd& h, obcd& n) -> int {
        if (int e = value(Add(v, h), high))
            return e;
        if (int e = value(Sub(v, h), low))
            return e;
        if (!IsReal(high) || !IsReal(low))
            return -1;
        n = Round(Sub(high, low));
        return 0;
    };
    obcd h;
    SetDelta(v, h);
    obcd n;
    const int e = quotient(h, n);
    if (e > 0) {
        rec.slope = ErrorValue(static_cast<uint16_t>(e));
        return Soft(e);
    }
    // One side without a real value is enough: for the square root of x at 0 the lower point is
    // undefined, and so is the slope.
    if (e < 0) {
        rec.slope = Undefined();
        if (proven)
            rec.reciprocalSlope = Undefined();
        return 0;
    }
    const obcd twice = Twice(h);
    // n / (2h) is dy/dx for a y= item but dx/dy for an x= item, so the two quotients swap roles.
    obcd slope = Round(ofY ? Div(twice, n) : Div(n, twice));
    obcd reciprocal = Round(ofY ? Div(n, twice) : Div(twice, n));
    // Without proven the raw quotients go out, which spares the two further evaluations of the
    // wider step.
    if (proven) {
        // These sizes must be read before the second call of quotient, which overwrites high and
        // low with the values of the wider step.
        const double a = Magnitude(high), b = Magnitude(low), dn = Magnitude(n);
        obcd wide;
        obcd step = Mul(h, Num(10));
        const obcd q = ofY ? reciprocal : slope;
        // Stays infinite when the wider step fails, so a nonzero quotient that could not be
        // checked ends up undefined.
        double bound = INFINITY;
        if (quotient(step, wide) == 0) {
            // wide holds only the difference of the two values and still has to be divided by its
            // own double step.
            const obcd qw = Round(Div(wide, Twice(step)));
            bound = RoundingBound(NormalOBCDToDouble(&q), a, b, dn) + StepBound(q, qw);
        }
        // The quotient in the formula's variable is cut first. Its reciprocal then gets a bound of
        // the same relative size: 4 with bound 0.004 gives 0.25 the bound 0.00025. When the cut
        // value is 0 or no number that ratio does not exist, and the reciprocal stays uncut.
        const obcd cut = Proven(q, bound);
        (ofY ? reciprocal : slope) = cut;
        (ofY ? slope : reciprocal) = IsZero(cut) || !IsNumber(cut) ? (ofY ? slope : reciprocal)
                                                                  : Proven(ofY ? slope : reciprocal, bound / Magnitude(cut) * Magnitude(ofY ? slope : reciprocal));
    }
    rec.slope = slope;
    rec.reciprocalSlope = reciprocal;
    return 0;
}

int GraphFunction::CalcDerivativeXY(_COORD_& rec, int element, int flag, const GraphExactDerivative* exact) {
    const bool ofY = (kindFlags & GK_Y) != 0;
    int answer = 0;
    // A point that already holds an error is not evaluated again; the error moves into the slope,
    // with the one in x taking precedence over y.
    if (IsError(rec.x) || IsError(rec.y)) {
        rec.slope = IsError(rec.x) ? rec.x : rec.y;
        answer = Soft(ErrorOf(rec.slope));
    } else if (!IsReal(rec.x) || !IsReal(rec.y)) {
        rec.slope = rec.reciprocalSlope = Undefined();
    } else {
        obcd v = ofY ? rec.y : rec.x;
        const int code = rec.command;
        // At a break the two sides belong to different pieces, so a quotient across it would mix
        // them; both slopes become undefined.
        if (code == 3008 && AtBreak(*this, v, ofY, element)) {
            rec.slope = rec.reciprocalSlope = Undefined();
            WriteXY(rec);
            return 0;
        }
        // For these commands the CAS is asked first, and its answer "Undefined" ends the call with
        // 27. Command 3022 uses it only as that test and then goes on to SlopeXY; the other two
        // take the CAS value itself as their result.
        if (code == 3022 || code == 3230 || code == 3231) {
            char number[QD_TEXT_SIZE] = {};
            QD_Norm_OBC(&v, number, 2);
            const std::string request = DerivativeRequest(*this, ofY, number);
            int parseError = 0, position = 0;
            const KeptSymbol kept(ofY ? "y" : "x");
            QDExpression e(QDString(request.c_str()), &parseError, 1, &position, 1);
            const QDString result = e.AsString();
            const char* shown = result.Text() ? result.Text() : "";
            if (parseError == 0 && std::strcmp(shown, "Undefined") == 0)
                return 27;
            if (code != 3022) {
                // A result that still begins with "diff(" was left unevaluated and also answers
                // 27. After a parse error the request itself is tested, and as it begins that way
                // too, a failed parse ends in the same answer.
                const char* probe = parseError ? request.c_str() : shown;
                if (std::strncmp(probe, "diff(", 5) == 0)
                    return 27;
                (ofY ? rec.reciprocalSlope : rec.slope) = e.AsReal();
                WriteXY(rec);
                return 0;
            }
        }
        // Holds the derivative made here until SlopeXY has used the pointer to it. A caller with
        // many points passes its own, which saves making one for each point.
        std::optional<GraphExactDerivative> made;
        if (!exact)
            exact = &made.emplace(*this);
        answer = SlopeXY(rec, v, exact, [&](const obcd& at, obcd& out) {
            return graphtrace::ValueAt(this, out, at, element, flag);
        });
    }
    WriteXY(rec);
    return answer;
}

// No exact derivative is made here: a null exact stays null, and then proven is false and the
// plain quotient results. The caller keeps flat, which is only read through XY.
int GraphFunction::CalcDerivativeXY(_COORD_& rec, int element, unsigned char* flat,
                                    const GraphExactDerivative* exact) {
    const bool ofY = (kindFlags & GK_Y) != 0;
    int answer = 0;
    if (IsError(rec.x) || IsError(rec.y)) {
        rec.slope = IsError(rec.x) ? rec.x : rec.y;
        answer = Soft(ErrorOf(rec.slope));
    } else if (!IsReal(rec.x) || !IsReal(rec.y)) {
        rec.slope = Undefined();
    } else {
        obcd v = ofY ? rec.y : rec.x;
        const int list = graphtrace::ListIndex(this, element);
        answer = SlopeXY(rec, v, exact, [&](const obcd& at, obcd& out) {
            // XY takes its input by non-const reference, so it gets a copy.
            obcd in = at;
            return XY(out, in, list, flat);
        }, exact != nullptr);
    }
    WriteXY(rec);
    return answer;
}

int GraphFunction::CalcDerivativeT(_COORD_& rec, int element, int flag, const GraphExactDerivative* exact) {
    obcd t = rec.t;
    obcd x1, y1, r1, x2, y2, r2;
    int e = 0;
    obcd bad{};
    std::optional<GraphExactDerivative> made;
    // The error found here skips the quotients and reaches the fields through bad and e at the
    // end.
    if (IsError(rec.x) || IsError(rec.y)) {
        bad = IsError(rec.x) ? rec.x : rec.y;
        e = ErrorOf(bad);
    } else {
        if (!exact)
            exact = &made.emplace(*this);
        // dx/dt, dy/dt and dy/dx of step h: 0, an error number (bad holds
        // its value), or -1 for no real value.
        auto quotients = [&](const obcd& h, obcd* q, double* bound) -> int {
            // The second point is evaluated only when the first succeeded, so c holds the first
            // failure.
            int c = graphtrace::PointAt(this, x1, y1, r1, Add(t, h), element, flag);
            if (c == 0)
                c = graphtrace::PointAt(this, x2, y2, r2, Sub(t, h), element, flag);
            if (c != 0) {
                bad = ErrorValue(static_cast<uint16_t>(c));
                return c;
            }
            // A call may answer 0 and still leave an error value in a coordinate, so the four
            // values are tested on their own.
            for (const obcd* v : {&x1, &y1, &x2, &y2})
                if (IsError(*v)) {
                    bad = *v;
                    return ErrorOf(*v);
                }
            if (!IsReal(x1) || !IsReal(y1) || !IsReal(x2) || !IsReal(y2))
                return -1;
            const PointSlope p = SlopeOf(x1, y1, x2, y2);
            const obcd d = Twice(h);
            q[0] = Round(Div(p.dx, d));
            q[1] = Round(Div(p.dy, d));
            q[2] = p.slope;
            q[3] = p.reciprocal;
            // Turns relative bounds into absolute ones. The relative errors of dx and dy add up in
            // their quotient: 1E-6 and 3E-6 with a slope of 2 give the bound 8E-6.
            bound[0] = p.bx * Magnitude(q[0]);
            bound[1] = p.by * Magnitude(q[1]);
            bound[2] = (p.bx + p.by) * Magnitude(q[2]);
            bound[3] = (p.bx + p.by) * Magnitude(q[3]);
            return 0;
        };
        obcd h;
        SetDelta(t, h);
        obcd q[4];
        double bound[4] = {};
        e = quotients(h, q, bound);
        // No real value is a result, not a failure: the fields become undefined, and e goes back
        // to 0 so that the error branch below does not overwrite them.
        if (e < 0) {
            rec.deriv2 = rec.deriv3 = rec.slope = Undefined();
            e = 0;
        } else if (e == 0) {
            obcd wide[4];
            double unused[4];
            // A failure at the wider step only makes the bounds infinite. It may change bad, but e
            // is still 0 and bad is then not read; q and bound were already filled from the first
            // step.
            const bool widened = quotients(Mul(h, Num(10)), wide, unused) == 0;
            // The order must match that of q: dx/dt, dy/dt, dy/dx, with fields listed likewise.
            const GraphExactDerivative::Kind kinds[3] = {GraphExactDerivative::kFirst, GraphExactDerivative::kSecond,
                                                         GraphExactDerivative::kSlope};
            obcd* fields[3] = {&rec.deriv2, &rec.deriv3, &rec.slope};
            // Each field falls back on its own, so one record may mix exact derivatives with cut
            // quotients.
            for (int i = 0; i < 3; ++i)
                if (!exact->At(kinds[i], t, *fields[i]))
                    *fields[i] = Proven(q[i], widened ? bound[i] + StepBound(q[i], wide[i]) : INFINITY);
            obcd exactReciprocal;
            // One over the exact slope is used only where the stored slope is a nonzero number. At
            // a horizontal tangent the quotient dx/dy is judged by its own bound instead of
            // dividing by 0.
            rec.reciprocalSlope = IsNumber(rec.slope) && !IsZero(rec.slope) && exact->At(GraphExactDerivative::kSlope, t, exactReciprocal)
                                      ? Div(Num(1), exactReciprocal)
                                      : Proven(q[3], widened ? bound[3] + StepBound(q[3], wide[3]) : INFINITY);
        }
    }
    int answer = 0;
    if (e != 0) {
        // The two derivatives by t carry the error that occurred, while the slope gets error 3
        // whatever that error was.
        rec.deriv2 = rec.deriv3 = bad;
        rec.slope = ErrorValue(3);
        answer = Soft(e);
    }
    // Reached on the error and undefined paths too, so the coordinates are published even when no
    // derivative exists.
    WriteCoordinateReals(&rec.x, &rec.y, nullptr, nullptr, &rec.t);
    return answer;
}

// Works like CalcDerivativeT, with the radius beside the coordinates: theta is moved by the step,
// and the points give both dr/dtheta and the slope of the curve.
int GraphFunction::CalcDerivative0(_COORD_& rec, int element, int flag, const GraphExactDerivative* exact) {
    obcd theta = rec.t;
    obcd x1, y1, r1, x2, y2, r2;
    int e = 0;
    obcd bad{};
    std::optional<GraphExactDerivative> made;
    if (IsError(rec.x) || IsError(rec.y)) {
        bad = IsError(rec.x) ? rec.x : rec.y;
        e = ErrorOf(bad);
    } else {
        if (!exact)
            exact = &made.emplace(*this);
        // dr/dtheta, dy/dx and dx/dy of step h: 0, an error number (bad
        // holds its value), or -1 for no real value.
        auto quotients = [&](const obcd& h, obcd* q, double* bound) -> int {
            int c = graphtrace::PointAt(this, x1, y1, r1, Add(theta, h), element, flag);
            if (c == 0)
                c = graphtrace::PointAt(this, x2, y2, r2, Sub(theta, h), element, flag);
            // An error in a radius takes precedence and keeps its own value in bad; a failed call
            // has only its number, from which an error value is made.
            if (c == 0 && (IsError(r1) || IsError(r2))) {
                bad = IsError(r1) ? r1 : r2;
                return ErrorOf(bad);
            }
            if (c != 0) {
                bad = ErrorValue(static_cast<uint16_t>(c));
                return c;
            }
            if (!IsReal(y1) || !IsReal(y2) || !IsReal(r1) || !IsReal(r2))
                return -1;
            const obcd dr = Round(Sub(r1, r2));
            const PointSlope p = SlopeOf(x1, y1, x2, y2);
            q[0] = Round(Div(dr, Twice(h)));
            q[1] = p.slope;
            q[2] = p.reciprocal;
            // The radius has its own difference and so its own bound; the bounds of the
            // coordinates serve only the two slopes.
            bound[0] = RoundingBound(1, Magnitude(r1), Magnitude(r2), Magnitude(dr)) * Magnitude(q[0]);
            bound[1] = (p.bx + p.by) * Magnitude(q[1]);
            bound[2] = (p.bx + p.by) * Magnitude(q[2]);
            return 0;
        };
        obcd h;
        SetDelta(theta, h);
        obcd q[3];
        double bound[3] = {};
        e = quotients(h, q, bound);
        if (e < 0) {
            rec.deriv2 = rec.slope = Undefined();
            e = 0;
        } else if (e == 0) {
            obcd wide[3];
            double unused[3];
            const bool widened = quotients(Mul(h, Num(10)), wide, unused) == 0;
            // Applies the same test to each quotient by index: 0 is dr/dtheta, 1 dy/dx and 2
            // dx/dy.
            auto cut = [&](int i) { return Proven(q[i], widened ? bound[i] + StepBound(q[i], wide[i]) : INFINITY); };
            if (!exact->At(GraphExactDerivative::kFirst, theta, rec.deriv2))
                rec.deriv2 = cut(0);
            obcd slope;
            if (exact->At(GraphExactDerivative::kSlope, theta, slope)) {
                rec.slope = slope;
                // An exact slope of 0 has no reciprocal, so dx/dy comes from the quotient there.
                rec.reciprocalSlope = IsZero(slope) ? cut(2) : Div(Num(1), slope);
            } else {
                rec.slope = cut(1);
                rec.reciprocalSlope = cut(2);
            }
        }
    }
    int answer = 0;
    if (e != 0) {
        // Here the slope takes the same error as dr/dtheta, unlike the parametric case.
        rec.deriv2 = rec.slope = bad;
        answer = Soft(e);
    }
    WriteCoordinateReals(&rec.x, &rec.y, &rec.r, &rec.t, nullptr);
    return answer;
}

// The plain quotient dr/dtheta from a converted formula. It neither asks for an exact derivative
// nor cuts digits, and it publishes no coordinates; only deriv2 of the record changes.
int GraphFunction::CalcDerivative0S(_COORD_& rec, int element, unsigned char* flat) {
    if (IsError(rec.t) || IsError(rec.r)) {
        rec.deriv2 = IsError(rec.t) ? rec.t : rec.r;
        return Soft(ErrorOf(rec.deriv2));
    }
    if (!IsReal(rec.t) || !IsReal(rec.r)) {
        rec.deriv2 = Undefined();
        return 0;
    }
    obcd theta = rec.t;
    obcd h;
    SetDelta(theta, h);
    obcd at = Add(theta, h), r1, r2;
    int e = Theta(r1, at, graphtrace::ListIndex(this, element), flat);
    // Set anew from theta, because Theta takes at by non-const reference.
    at = Sub(theta, h);
    if (e == 0)
        e = Theta(r2, at, graphtrace::ListIndex(this, element), flat);
    if (e != 0) {
        rec.deriv2 = ErrorValue(static_cast<uint16_t>(e));
        return Soft(e);
    }
    if (!IsReal(r1) || !IsReal(r2)) {
        rec.deriv2 = Undefined();
        return 0;
    }
    // For r = 2 theta at theta = 1 the step is 1E-8, the radii differ by 4E-8, and 4E-8 / 2E-8
    // gives 2.
    rec.deriv2 = Round(Div(Round(Sub(r1, r2)), Twice(h)));
    return 0;
}

// The slope of the difference between the two items named in coordRecord, from a symmetric
// quotient. Without a record, or when one of the items is not found, out keeps its former value
// and the answer is 0, the same as for success.
int GraphDraw::CalcDerivativeG(obcd& out, obcd& x, unsigned char* flat1, unsigned char* flat2) {
    if (!coordRecord)
        return 0;
    GraphFunction* f1 = graphtrace::Item(*this, coordRecord->firstItem);
    GraphFunction* f2 = graphtrace::Item(*this, coordRecord->secondItem);
    if (!f1 || !f2)
        return 0;
    const int l1 = graphtrace::ListIndex(f1, coordRecord->firstElement);
    const int l2 = graphtrace::ListIndex(f2, coordRecord->secondElement);
    // g = f1 - f2 at a value: 0, an error number, or -1 for no real value.
    auto g = [&](obcd at, obcd& value) -> int {
        obcd a, b;
        // Both formulas must see the same value, so in is set again from at before the second
        // call.
        obcd in = at;
        if (int e = f1->XY(a, in, l1, flat1))
            return e;
        in = at;
        if (int e = f2->XY(b, in, l2, flat2))
            return e;
        if (!IsReal(a) || !IsReal(b))
            return -1;
        value = Sub(a, b);
        return 0;
    };
    obcd probe;
    obcd h;
    SetDelta(x, h);
    obcd high, low;
    // The value at x itself does not enter the quotient. It is evaluated first so that an x where
    // one of the items has no real value gives an undefined result, even if both neighbours are
    // defined.
    int e = g(x, probe);
    if (e == 0)
        e = g(Add(x, h), high);
    if (e == 0)
        e = g(Sub(x, h), low);
    // e holds the first outcome that was not 0, since each later evaluation runs only after a
    // success.
    if (e < 0) {
        out = Undefined();
        return 0;
    }
    if (e > 0) {
        out = ErrorValue(static_cast<uint16_t>(e));
        return Soft(e);
    }
    // If the items differ by x^2 - 4, then at x = 2 the values at the two sides differ by 8E-8,
    // and dividing by 2E-8 gives 4.
    out = Round(Div(Round(Sub(high, low)), Twice(h)));
    return 0;
}
