/*
 * Builds the features of a conic as expression texts from the coefficients of a frame.
 * ConicFeatureOf picks a builder by mode; the builder picks formulas by conic type, working in the
 * plain frame or, for the turned types 6, 10 and 13, in the turned one and carrying the result
 * back by theta. Points and numbers are returned unevaluated, while lines are evaluated on the
 * way. Tests of sign and zero go through ConicPositive and ConicZero, since the coefficients are
 * texts too. A type without the feature leaves found false.
 */
#include "apps/conics3d/ConicFeatures.h"

namespace {

// The helpers below bracket their operands, so an expression of any shape can be nested without
// changing its meaning.
std::string Br(const std::string& s) { return "(" + s + ")"; }
std::string Add(const std::string& a, const std::string& b) { return Br(a) + "+" + Br(b); }
std::string Sub(const std::string& a, const std::string& b) { return Br(a) + "-" + Br(b); }
std::string Mul(const std::string& a, const std::string& b) { return Br(a) + "*" + Br(b); }
std::string Div(const std::string& a, const std::string& b) { return Br(a) + "/" + Br(b); }
// The result has no outer brackets: it relies on the next helper to add them, as in (0-(a))*(b).
// Joining it to other text by hand could change the order of evaluation.
std::string Neg(const std::string& a) { return "0-" + Br(a); }
std::string Sq(const std::string& a) { return Br(a) + "^2"; }
std::string Root(const std::string& a) { return "\xEE\x50(" + a + ")"; }
std::string Abs(const std::string& a) { return "abs(" + a + ")"; }
std::string N(int n) { return std::to_string(n); }

// The quantities of an axis-parallel conic, or of the turned conic.
struct Axes {
    // The coefficients of A x^2 + C y^2 + D x + E y + F = 0, then the centre h, k, the numerator G
    // shared by both half-axes, and the half-axes a along x and b along y. MakeAxes fills the
    // fields by position, so their order matters.
    std::string A, C, D, E, F;
    std::string h, k, G, a, b;
};

Axes MakeAxes(const std::string& A, const std::string& C, const std::string& D, const std::string& E,
              const std::string& F) {
    Axes q{A, C, D, E, F, {}, {}, {}, {}, {}};
    // Completing the squares gives a^2 = G / (4 A^2 C) and b^2 = G / (4 A C^2). For 4x^2 + 9y^2 -
    // 36 = 0, G is 5184, so a^2 = 5184 / 576 = 9 and b^2 = 5184 / 1296 = 4. With A or C zero, as
    // in a parabola, some of these texts divide by zero; that does no harm while they stay
    // unevaluated, so callers must pick the fields that hold for their type.
    q.h = Neg(Div(D, Mul(N(2), A)));
    q.k = Neg(Div(E, Mul(N(2), C)));
    q.G = Sub(Add(Mul(A, Sq(E)), Mul(C, Sq(D))), Mul(Mul(N(4), Mul(A, C)), F));
    q.a = Root(Div(q.G, Mul(Mul(N(4), Sq(A)), C)));
    q.b = Root(Div(q.G, Mul(Mul(N(4), A), Sq(C))));
    return q;
}

Axes Plain(const ConicFrame& f) { return MakeAxes(f.A, f.C, f.D, f.E, f.F); }
Axes Turned(const ConicFrame& f) { return MakeAxes(f.Ap, f.Cp, f.Dp, f.Ep, f.Fp); }

struct Point {
    std::string x, y;
};

// Rotates a point from the turned frame by theta: with a quarter turn, (1, 0) becomes (0, 1).
Point Back(const ConicFrame& f, const Point& p) {
    const std::string c = "cos(" + f.theta + ")", s = "sin(" + f.theta + ")";
    return {Sub(Mul(p.x, c), Mul(p.y, s)), Add(Mul(p.x, s), Mul(p.y, c))};
}

// An ellipse's or hyperbola's orientation from its axes.
int OrientationOf(int type, const Axes& q) {
    switch (type) {
    case 9:
    case 10: {
        // For an ellipse the longer half-axis decides, and a difference of zero means a circle,
        // which has one point as its focus.
        const std::string d = Sub(q.a, q.b);
        if (ConicPositive(d))
            return 1;
        return ConicZero(d) ? 2 : 0;
    }
    case 11:
        return 1;
    case 12:
        return 0;
    case 13: {
        // A and C of a hyperbola differ in sign, so A > C means that A is the positive one. It
        // opens along x when G / C is positive, which is when exactly one of the two tests holds.
        // For x^2 - y^2 - 1 = 0, A > C and G = -4, so the answer is 1.
        const bool wider = ConicPositive(Sub(q.A, q.C));
        const bool g = ConicPositive(q.G);
        return (!wider && g) || (wider && !g) ? 1 : 0;
    }
    default:
        return 0;
    }
}

void SetPoint(ConicFeature& r, const Point& p) {
    r.found = true;
    r.x = p.x;
    r.y = p.y;
}

// One of several points: the one at index (wrapped).
void Choose(ConicFeature& r, const std::vector<Point>& points, int index) {
    const int n = static_cast<int>(points.size());
    // The remainder of a negative index is negative in C++, hence the second step: with 4 points,
    // index -1 gives 3 and index 4 gives 0. The list must not be empty, or n would be a zero
    // divisor.
    const int i = ((index % n) + n) % n;
    SetPoint(r, points[static_cast<size_t>(i)]);
    r.count = n > 1 ? n : 1;
}

void SetNumber(ConicFeature& r, const std::string& x) {
    r.found = true;
    r.x = x;
    // A number sets the count to 0, whereas a lone point set through SetPoint leaves it at -1.
    r.count = 0;
}

// A line y = rhs(x) (ofX) or x = rhs, evaluated with x kept symbolic, as
// the one result line of the mode.
bool AddLine(ConicFeature& r, const std::string& rhs, bool ofX, bool first) {
    // An empty result counts as failure and leaves both lines and label untouched. Later lines
    // join the label after a comma, so first must be true for just the first one.
    const std::string value = ConicEvaluate(rhs);
    if (value.empty())
        return false;
    const std::string text = (ofX ? "y=" : "x=") + value;
    r.lines.push_back({text, ofX ? kConicLineOfX : kConicLineOfY});
    r.label += first ? text : "," + text;
    return true;
}

bool Parabola(int type) { return type >= 2 && type <= 6; }

ConicFeature Focus(int type, const ConicFrame& f, int index) {
    ConicFeature r;
    const Axes q = Plain(f);
    if (type == 2 || type == 3) {
        // The focus lies -D / (4C) from the vertex along x: y^2 - 4x = 0 gives x = 1. The zero A
        // of this shape makes q.h unusable, so just q.k is taken from the axes.
        SetPoint(r, {Sub(Add(Neg(Div(f.D, Mul(N(4), f.C))), Div(Sq(f.E), Mul(N(4), Mul(f.C, f.D)))), Div(f.F, f.D)),
                     q.k});
    } else if (type == 4 || type == 5) {
        SetPoint(r, {q.h, Sub(Add(Neg(Div(f.E, Mul(N(4), f.A))), Div(Sq(f.D), Mul(N(4), Mul(f.A, f.E)))),
                              Div(f.F, f.E))});
    } else if (type == 6) {
        const Axes t = Turned(f);
        Point p;
        // In the turned frame one squared term is gone. If it is the x term, the parabola opens
        // along x and the formulas of types 2 and 3 apply with the turned coefficients; otherwise
        // those of types 4 and 5 do.
        if (ConicZero(f.Ap))
            p = {Sub(Add(Neg(Div(t.D, Mul(N(4), t.C))), Div(Sq(t.E), Mul(N(4), Mul(t.C, t.D)))), Div(t.F, t.D)),
                 Neg(Div(t.E, Mul(N(2), t.C)))};
        else
            p = {t.h, Sub(Add(Neg(Div(t.E, Mul(N(4), t.A))), Div(Sq(t.D), Mul(N(4), Mul(t.A, t.E)))), Div(t.F, t.E))};
        SetPoint(r, Back(f, p));
    } else if (type >= 9 && type <= 13) {
        const bool turned = type == 10 || type == 13;
        const Axes a = turned ? Turned(f) : q;
        const int orientation = OrientationOf(type, a);
        std::vector<Point> points;
        const std::string twoAC = Mul(N(2), Mul(a.A, a.C));
        if (orientation == 2) {
            points = {{a.h, a.k}};
        } else if (orientation == 1) {
            // This is the root of a^2 - b^2 written with the coefficients. For 4x^2 + 9y^2 - 36 =
            // 0 it is the root of 5 * 5184, divided by 72, which is the root of 5. The same form
            // serves hyperbolas, where b^2 comes out negative.
            const std::string d = Div(Root(Mul(Sub(a.C, a.A), a.G)), twoAC);
            points = {{Add(a.h, d), a.k}, {Sub(a.h, d), a.k}};
        } else {
            const std::string d = Div(Root(Mul(Sub(a.A, a.C), a.G)), twoAC);
            points = {{a.h, Add(a.k, d)}, {a.h, Sub(a.k, d)}};
        }
        // All candidates are turned back before Choose, so the index means the same point in both
        // frames.
        if (turned)
            for (Point& p : points) p = Back(f, p);
        Choose(r, points, index);
    }
    return r;
}

ConicFeature Vertex(int type, const ConicFrame& f, int index) {
    ConicFeature r;
    const Axes q = Plain(f);
    if (type == 2 || type == 3) {
        // Solving for x at y = k gives the vertex; Focus and Directrix add the same D / (4C) with
        // opposite signs.
        SetPoint(r, {Sub(Div(Sq(f.E), Mul(N(4), Mul(f.C, f.D))), Div(f.F, f.D)), q.k});
    } else if (type == 4 || type == 5) {
        SetPoint(r, {q.h, Sub(Div(Sq(f.D), Mul(N(4), Mul(f.A, f.E))), Div(f.F, f.E))});
    } else if (type == 6) {
        const Axes t = Turned(f);
        Point p;
        if (ConicZero(f.Ap))
            p = {Sub(Div(Sq(t.E), Mul(N(4), Mul(t.C, t.D))), Div(t.F, t.D)), Neg(Div(t.E, Mul(N(2), t.C)))};
        else
            p = {t.h, Sub(Div(Sq(t.D), Mul(N(4), Mul(t.A, t.E))), Div(t.F, t.E))};
        SetPoint(r, Back(f, p));
    } else if (type >= 9 && type <= 13) {
        const bool turned = type == 10 || type == 13;
        const Axes a = turned ? Turned(f) : q;
        std::vector<Point> points;
        // The points run counterclockwise from the right, and index follows that order. For a
        // hyperbola one of the two half-axes is the root of a negative number, so the branches
        // below must take the pair on the axis it opens along.
        const Point right{Add(a.h, a.a), a.k}, top{a.h, Add(a.k, a.b)}, left{Sub(a.h, a.a), a.k},
            bottom{a.h, Sub(a.k, a.b)};
        if (type == 9 || type == 10)
            points = {right, top, left, bottom};
        else if (type == 11)
            points = {right, left};
        else if (type == 12)
            points = {top, bottom};
        else
            points = OrientationOf(13, a) == 1 ? std::vector<Point>{right, left} : std::vector<Point>{top, bottom};
        if (turned)
            for (Point& p : points) p = Back(f, p);
        Choose(r, points, index);
    }
    return r;
}

ConicFeature Directrix(int type, const ConicFrame& f) {
    ConicFeature r;
    r.count = 0;
    std::string rhs;
    bool ofX = true;
    if (type == 2 || type == 3) {
        // The directrix mirrors the focus in the vertex: for y^2 - 4x = 0 it is x = -1, against a
        // focus at x = 1. It is a vertical line, hence ofX is false.
        rhs = Sub(Add(Div(f.D, Mul(N(4), f.C)), Div(Sq(f.E), Mul(N(4), Mul(f.C, f.D)))), Div(f.F, f.D));
        ofX = false;
    } else if (type == 4 || type == 5) {
        rhs = Sub(Add(Div(f.E, Mul(N(4), f.A)), Div(Sq(f.D), Mul(N(4), Mul(f.A, f.E)))), Div(f.F, f.E));
    } else if (type == 6) {
        const Axes t = Turned(f);
        const std::string c = "cos(" + f.theta + ")", s = "sin(" + f.theta + ")";
        // A fixed value X in the turned frame means x cos + y sin = X, which solved for y has the
        // slope -cos / sin. A fixed Y means y cos - x sin = Y, with the slope sin / cos.
        if (ConicZero(f.Ap))
            rhs = Add(Mul(Neg(Div(c, s)), "x"),
                      Mul(Div(N(1), s), Sub(Add(Div(t.D, Mul(N(4), t.C)), Div(Sq(t.E), Mul(N(4), Mul(t.C, t.D)))),
                                            Div(t.F, t.D))));
        else
            rhs = Add(Mul(Div(s, c), "x"),
                      Mul(Div(N(1), c), Sub(Add(Div(t.E, Mul(N(4), t.A)), Div(Sq(t.D), Mul(N(4), Mul(t.A, t.E)))),
                                            Div(t.F, t.E))));
    } else {
        return r;
    }
    r.found = AddLine(r, rhs, ofX, true);
    r.x = "x";
    return r;
}

ConicFeature Symmetry(int type, const ConicFrame& f) {
    ConicFeature r;
    r.count = 0;
    const Axes q = Plain(f);
    std::string rhs;
    bool ofX = true;
    // The axis passes through the vertex at right angles to the directrix, so ofX is the other way
    // round than in Directrix.
    if (type == 2 || type == 3) {
        rhs = q.k;
    } else if (type == 4 || type == 5) {
        rhs = q.h;
        ofX = false;
    } else if (type == 6) {
        const Axes t = Turned(f);
        const std::string c = "cos(" + f.theta + ")", s = "sin(" + f.theta + ")";
        // The axis is the turned line Y = -E / (2C), or X = -D / (2A) in the other case, solved
        // for y like the directrix; the slopes of the two cases are therefore exchanged.
        if (ConicZero(f.Ap))
            rhs = Sub(Mul(Div(s, c), "x"), Div(t.E, Mul(N(2), Mul(t.C, c))));
        else
            rhs = Sub(Mul(Neg(Div(c, s)), "x"), Div(t.D, Mul(N(2), Mul(t.A, s))));
    } else {
        return r;
    }
    r.found = AddLine(r, rhs, ofX, true);
    r.x = "x";
    return r;
}

// The length is four times the distance from vertex to focus, |D / (4C)| or |E / (4A)|, so y^2 -
// 4x = 0 gives 4. Turning keeps lengths, so type 6 needs no way back.
ConicFeature LatusRectum(int type, const ConicFrame& f) {
    ConicFeature r;
    if (type == 2 || type == 3)
        SetNumber(r, Abs(Div(f.D, f.C)));
    else if (type == 4 || type == 5)
        SetNumber(r, Abs(Div(f.E, f.A)));
    else if (type == 6)
        SetNumber(r, ConicZero(f.Ap) ? Abs(Div(f.Dp, f.Cp)) : Abs(Div(f.Ep, f.Ap)));
    return r;
}

ConicFeature Center(int type, const ConicFrame& f) {
    ConicFeature r;
    if (type == 7 || type == 8 || type == 9 || type == 11 || type == 12) {
        const Axes q = Plain(f);
        SetPoint(r, {q.h, q.k});
        r.count = 1;
    } else if (type == 10 || type == 13) {
        const Axes t = Turned(f);
        // The centre is found in the turned frame and must be rotated back, unlike a length or an
        // eccentricity.
        SetPoint(r, Back(f, {t.h, t.k}));
        r.count = 1;
    }
    return r;
}

ConicFeature Eccentricity(int type, const ConicFrame& f) {
    ConicFeature r;
    if (Parabola(type)) {
        SetNumber(r, "1");
    } else if (type == 9 || type == 10) {
        const Axes a = type == 9 ? Plain(f) : Turned(f);
        const int o = OrientationOf(type, a);
        // The square of the ratio b / a is A / C, so an ellipse longer along x has e^2 = 1 - A /
        // C: 4x^2 + 9y^2 - 36 = 0 gives 5 / 9. Along y the quotient is inverted. A circle gets a
        // plain 0.
        SetNumber(r, o == 2 ? "0" : Root(Sub(N(1), o == 1 ? Div(a.A, a.C) : Div(a.C, a.A))));
    } else if (type == 11) {
        SetNumber(r, Root(Sub(N(1), Div(f.A, f.C))));
    } else if (type == 12) {
        SetNumber(r, Root(Sub(N(1), Div(f.C, f.A))));
    } else if (type == 13) {
        const Axes t = Turned(f);
        // The quotient is negative for a hyperbola, so the root exceeds 1: x^2 - y^2 = 1 gives the
        // root of 2.
        SetNumber(r, Root(Sub(N(1), OrientationOf(13, t) == 1 ? Div(t.A, t.C) : Div(t.C, t.A))));
    }
    return r;
}

ConicFeature Asymptotes(int type, const ConicFrame& f) {
    ConicFeature r;
    r.count = 0;
    r.x = "x";
    if (type == 11 || type == 12) {
        const Axes q = Plain(f);
        // A / C is negative, so this slope is negative and the falling line comes first. For x^2 -
        // 4y^2 - 4 = 0 it is -1/4 * 2 = -1/2. The shift and lift below move the line through the
        // centre.
        const std::string slope = Mul(Div(f.A, f.C), Root(Neg(Div(f.C, f.A))));
        const std::string shift = Add("x", Div(f.D, Mul(N(2), f.A)));
        const std::string lift = Div(f.E, Mul(N(2), f.C));
        // If either line cannot be evaluated, found stays false even though the first line may
        // already be stored, so found must be tested before lines is used.
        if (!AddLine(r, Sub(Mul(slope, shift), lift), true, true) ||
            !AddLine(r, Sub(Mul(Neg(slope), shift), lift), true, false))
            return r;
        const std::string four = N(4);
        std::string alpha, beta;
        // The radicand that would be negative is negated, so both half-sides are real. For x^2 -
        // 4y^2 - 4 = 0, G is -64, alpha is 2 and beta is 1, and the corners lie on the lines with
        // slopes 1/2 and -1/2.
        if (type == 11) {
            alpha = Root(Div(q.G, Mul(Mul(four, Sq(f.A)), f.C)));
            beta = Root(Div(Neg(q.G), Mul(Mul(four, f.A), Sq(f.C))));
        } else {
            alpha = Root(Div(Neg(q.G), Mul(Mul(four, Sq(f.A)), f.C)));
            beta = Root(Div(q.G, Mul(Mul(four, f.A), Sq(f.C))));
        }
        const std::string x1 = Add(q.h, alpha), x2 = Sub(q.h, alpha), y1 = Add(q.k, beta), y2 = Sub(q.k, beta);
        // The sides run round the box, each starting where the one before ended; horizontal ones
        // carry style 8, vertical ones 7.
        r.box = {{x1, y1, x2, y1, 8}, {x2, y1, x2, y2, 7}, {x2, y2, x1, y2, 8}, {x1, y2, x1, y1, 7}};
        r.boxWhole = true;
        r.found = true;
    } else if (type == 13) {
        const Axes t = Turned(f);
        const std::string c = "cos(" + f.theta + ")", sn = "sin(" + f.theta + ")";
        // In the turned frame the asymptotes are s (2A X + D) = 2C Y + E and the same with the
        // right side negated. Writing X and Y in x and y and collecting terms gives Q y = P x - D
        // s + E for the first line and - E for the second.
        const std::string s = Root(Neg(Div(t.C, t.A)));
        const std::string As = Mul(t.A, s);
        for (int line = 0; line < 2; ++line) {
            const std::string P = line == 0 ? Sub(Mul(Mul(N(-2), As), c), Mul(Mul(N(2), t.C), sn))
                                            : Add(Mul(Mul(N(-2), As), c), Mul(Mul(N(2), t.C), sn));
            const std::string Q = line == 0 ? Mul(N(2), Sub(Mul(As, sn), Mul(t.C, c)))
                                            : Mul(N(2), Add(Mul(As, sn), Mul(t.C, c)));
            const std::string Ds = Mul(t.D, s);
            bool ok;
            // With Q zero the line is vertical and cannot be solved for y, so it is given as x =
            // rhs from the remaining P x term.
            if (ConicZero(Q))
                ok = AddLine(r, Div(line == 0 ? Sub(Ds, t.E) : Add(Ds, t.E), P), false, line == 0);
            else
                ok = AddLine(r, Div(line == 0 ? Add(Sub(Mul(P, "x"), Ds), t.E) : Sub(Sub(Mul(P, "x"), Ds), t.E), Q),
                             true, line == 0);
            if (!ok)
                return r;
        }
        std::string alpha, beta;
        // Differing signs of A and G mean an opening along x, so alpha is real as it stands and
        // beta needs the negation; otherwise it is the reverse.
        if (ConicPositive(t.A) != ConicPositive(t.G)) {
            alpha = Root(Div(t.G, Mul(Mul(N(4), Sq(t.A)), t.C)));
            beta = Root(Div(Neg(t.G), Mul(Mul(N(4), t.A), Sq(t.C))));
        } else {
            alpha = Root(Div(Neg(t.G), Mul(Mul(N(4), Sq(t.A)), t.C)));
            beta = Root(Div(t.G, Mul(Mul(N(4), t.A), Sq(t.C))));
        }
        // The corners must stay in order round the box, because the loop joins neighbours and the
        // remainder closes the last side back to the first corner.
        const Point corners[4] = {Back(f, {Add(t.h, alpha), Add(t.k, beta)}), Back(f, {Add(t.h, alpha), Sub(t.k, beta)}),
                                  Back(f, {Sub(t.h, alpha), Sub(t.k, beta)}), Back(f, {Sub(t.h, alpha), Add(t.k, beta)})};
        for (int i = 0; i < 4; ++i) {
            const Point& a = corners[i];
            const Point& b = corners[(i + 1) % 4];
            r.box.push_back({a.x, a.y, b.x, b.y, 5});
        }
        r.found = true;
    }
    return r;
}

} // namespace

int ConicOrientation(int type, const ConicFrame& f) {
    // Types 10 and 13 are judged by the turned coefficients; types outside 9 to 13 give 0.
    return OrientationOf(type, type == 10 || type == 13 ? Turned(f) : Plain(f));
}

// index matters to the focus and vertex alone. Modes without a case, such as the intercepts,
// return a feature with found false.
ConicFeature ConicFeatureOf(int mode, int type, const ConicFrame& f, int index) {
    switch (mode) {
    case ConicFocus:
        return Focus(type, f, index);
    case ConicVertex:
        return Vertex(type, f, index);
    case ConicDirectrix:
        return Directrix(type, f);
    case ConicSymmetry:
        return Symmetry(type, f);
    case ConicLatusRectum:
        return LatusRectum(type, f);
    case ConicCenter:
        return Center(type, f);
    case ConicRadius: {
        ConicFeature r;
        // This formula holds when A and C are equal, and type is not tested here, so the mode is
        // meant for circles. For x^2 + y^2 - 2x - 3 = 0 it gives the root of 1 + 3, which is 2.
        SetNumber(r, Root(Sub(Div(Add(Sq(f.D), Sq(f.E)), Mul(N(4), Sq(f.A))), Div(f.F, f.A))));
        return r;
    }
    case ConicEccentricity:
        return Eccentricity(type, f);
    case ConicAsymptotes:
        return Asymptotes(type, f);
    default:
        return {};
    }
}
