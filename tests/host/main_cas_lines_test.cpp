// Main's CAS lines as a student types them at the desktop's keyboard, in the
// fixed, resizable and landscape windows: integrals, derivatives, factoring,
// solving, limits and sums, matrices stored and recalled, their determinant,
// inverse and product, a 12 by 12 determinant, then the same matrices once
// the status bar's calculation field is tapped to Decimal and its result
// field to Cplx. Every expected value is worked out here from exact
// rationals or a known closed form; a value may not differ between the
// windows, a matrix shows no fraction in decimal mode and no decimal point
// in exact mode.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/main/RUNCASModuleWindow.h"
#include "host/CalculatorPort.h"
#include "host/QDResizeableKeyboardOwner.h"
#include "host/QuandrelShell.h"
#include "host/QuandrelView.h"
#include "mathedit/keyboard/GridKeyboards.h"
#include "mathedit/keyboard/QDKeyGrid.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/keyboard/QDKeyboardManager.h"
#include "mathedit/keyboard/QDSoftKeyboadTabWindow.h"
#include "runtime/AppTable.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitStatusBar.h"

namespace main_cas_lines_test {

using hosttest::WaitWithEvents;

// An exact rational of 128-bit integers, in lowest terms, q > 0.
struct Q {
    __int128 p = 0, q = 1;
    Q(__int128 n = 0, __int128 d = 1) : p(n), q(d) {
        if (q < 0) p = -p, q = -q;
        __int128 a = p < 0 ? -p : p, b = q;
        while (b) a %= b, std::swap(a, b);
        if (a > 1) p /= a, q /= a;
    }
    Q operator+(const Q& o) const { return Q(p * o.q + o.p * q, q * o.q); }
    Q operator-(const Q& o) const { return Q(p * o.q - o.p * q, q * o.q); }
    Q operator*(const Q& o) const { return Q(p * o.p, q * o.q); }
    Q operator/(const Q& o) const { return Q(p * o.q, q * o.p); }
    double value() const { return static_cast<double>(p) / static_cast<double>(q); }
};
using Matrix = std::vector<std::vector<Q>>;

std::string Digits(__int128 n) {
    if (n == 0) return "0";
    std::string s;
    const bool minus = n < 0;
    for (; n; n /= 10) s.insert(s.begin(), static_cast<char>('0' + std::abs(static_cast<int>(n % 10))));
    return minus ? "-" + s : s;
}

// How Main's result line writes an exact rational: a built-up fraction is
// fully parenthesised, its sign in front.
std::string Exact(const Q& r) {
    if (r.q == 1) return Digits(r.p);
    const std::string f = "((" + Digits(r.p < 0 ? -r.p : r.p) + ")/(" + Digits(r.q) + "))";
    return r.p < 0 ? "-" + f : f;
}

std::string Shown(const Matrix& m, std::string (*cell)(const Q&)) {
    std::string s = "[";
    for (size_t i = 0; i < m.size(); ++i) {
        s += i ? ",[" : "[";
        for (size_t j = 0; j < m[i].size(); ++j) s += (j ? "," : "") + cell(m[i][j]);
        s += "]";
    }
    return s + "]";
}

Matrix Product(const Matrix& a, const Matrix& b) {
    Matrix c(a.size(), std::vector<Q>(b[0].size()));
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b[0].size(); ++j)
            for (size_t k = 0; k < b.size(); ++k) c[i][j] = c[i][j] + a[i][k] * b[k][j];
    return c;
}

// Gaussian elimination over the rationals.
Q Det(Matrix m) {
    Q d(1);
    const size_t n = m.size();
    for (size_t c = 0; c < n; ++c) {
        size_t r = c;
        while (r < n && m[r][c].p == 0) ++r;
        if (r == n) return Q(0);
        if (r != c) std::swap(m[r], m[c]), d = Q(0) - d;
        d = d * m[c][c];
        for (size_t i = c + 1; i < n; ++i) {
            const Q f = m[i][c] / m[c][c];
            for (size_t k = c; k < n; ++k) m[i][k] = m[i][k] - f * m[c][k];
        }
    }
    return d;
}

Matrix Inverse2(const Matrix& m) {
    const Q d = Det(m);
    return {{m[1][1] / d, Q(0) - m[0][1] / d}, {Q(0) - m[1][0] / d, m[0][0] / d}};
}

// The numbers of a result line's text (a decimal line holds its full
// digits; the screen rounds them).
std::vector<double> Numbers(const std::string& text) {
    std::vector<double> out;
    for (size_t i = 0; i < text.size();) {
        const bool sign = text[i] == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (!sign && !std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        size_t used = 0;
        out.push_back(std::stod(text.substr(i), &used));
        i += used;
    }
    return out;
}

// The numbers of a decimal result line, which writes 1.25E-4 with its own
// exponent and sign characters.
std::vector<double> DecimalNumbers(const std::string& text) {
    std::string plain = text;
    for (const auto& [mine, ascii] : {std::pair<std::string, std::string>{"\xEE\x03", "E"}, {"\xEC\xEB", "-"}, {"\xEC\xEA", "+"}})
        for (size_t at; (at = plain.find(mine)) != std::string::npos;) plain.replace(at, mine.size(), ascii);
    return Numbers(plain);
}

std::vector<double> Values(const Matrix& m) {
    std::vector<double> out;
    for (const auto& row : m)
        for (const Q& c : row) out.push_back(c.value());
    return out;
}

// The matrix as typed at the keyboard: [[1.25,2.5][3.75,0.5]].
std::string Typed(const std::vector<std::vector<std::string>>& cells) {
    std::string s = "[";
    for (const auto& row : cells) {
        s += "[";
        for (size_t j = 0; j < row.size(); ++j) s += (j ? "," : "") + row[j];
        s += "]";
    }
    return s + "]";
}

// The status bar's field of that id (3 the calculation mode, 4 the result
// mode): its text and its centre.
bool StatusField(unsigned short id, std::string* text, KitPoint* at) {
    bool found = false;
    widgetprobe::Parked([&] {
        auto* bar = widgetprobe::FindThing<KitStatusBar>();
        KitPrompt* f = bar && bar->IsVisible() ? bar->GetPrompt(id) : nullptr;
        if (!f || !f->IsVisible()) return;
        *text = f->GetText() ? f->GetText() : "";
        *at = widgetprobe::Centre(f);
        found = true;
    });
    return found;
}

class MainCasLines : public host_test::OffscreenProgram, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        host_test::OffscreenProgram::SetUp();
        ASSERT_NO_FATAL_FAILURE(startProgramInMode(GetParam()));
        if (appTableState().OpenedApp != 1) {
            ASSERT_TRUE(widgetprobe::OpenFromLauncher("RUNCAS", 1, [&](KitPoint p) { tap(p); }));
        }
        ASSERT_TRUE(WaitWithEvents([] { return settled() && widgetprobe::ReadMainLines().found; }));
    }

    // Types text at the desktop's keyboard: ` is the Right key (out of an
    // exponent), \u2193 and \u2191 the Down and Up keys, any other
    // character its own key.
    void typeText(const std::string& text) {
        for (size_t i = 0; i < text.size();) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            const std::string one = text.substr(i, n);
            i += n;
            if (one == "`") {
                ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Right, ""));
            } else if (one == "\u2193" || one == "\u2191") {
                ASSERT_NO_FATAL_FAILURE(type(one == "\u2193" ? Qt::Key_Down : Qt::Key_Up, ""));
            } else if (n > 1) {
                ASSERT_NO_FATAL_FAILURE(type(0, one.c_str()));
            } else if (c == '^') {
                ASSERT_NO_FATAL_FAILURE(type(Qt::Key_AsciiCircum, "^"));
            } else {
                ASSERT_NO_FATAL_FAILURE(type(std::toupper(c), one.c_str()));
            }
        }
    }

    // The result line once EXE has worked out the entry line; an error
    // box's text instead, its OK tapped.
    std::string exe() {
        const size_t before = widgetprobe::ReadMainLines().texts.size();
        shell.Application()->onKeyDown(Qt::Key_Return, 0, "\r");
        widgetprobe::MainLines v;
        std::string box;
        // Main keeps 61 lines: from then on the oldest pair goes.
        WaitWithEvents([&] {
            v = widgetprobe::ReadMainLines();
            box = widgetprobe::OpenMessageTexts();
            return settled() && (!box.empty() || (v.texts.size() >= 3 && v.texts.back().empty() &&
                                                  (v.texts.size() == before + 2 || v.texts.size() == before)));
        });
        if (!box.empty()) {
            KitPoint ok;
            if (WaitWithEvents([&] { return settled() && widgetprobe::CentreOf(1002, &ok); })) tap(ok);
            EXPECT_TRUE(WaitWithEvents([&] { return settled() && widgetprobe::OpenMessageTexts().empty(); }));
            return "box: " + box;
        }
        if (v.texts.size() < 3 || !v.texts.back().empty()) return "(no result)";
        lastRect = v.rects[v.rects.size() - 2];
        return v.texts[v.texts.size() - 2];
    }

    std::string enter(const std::string& text) {
        typeText(text);
        if (HasFatalFailure()) return "(not typed)";
        return exe();
    }

    // Taps the status bar's field until it reads want.
    void setStatus(unsigned short id, const char* want) {
        for (int i = 0; i < 3; ++i) {
            std::string text;
            KitPoint at;
            ASSERT_TRUE(WaitWithEvents([&] { return settled() && StatusField(id, &text, &at); })) << "no field " << id;
            if (text == want) return;
            ASSERT_NO_FATAL_FAILURE(tap(at));
            ASSERT_TRUE(WaitWithEvents([&] { return settled() && StatusField(id, &text, &at) && text != ""; }));
        }
        FAIL() << "the status bar's field " << id << " does not come to " << want;
    }

    KitRect lastRect;
};

const Matrix kA = {{Q(5, 4), Q(5, 2)}, {Q(15, 4), Q(1, 2)}};
const std::vector<std::vector<std::string>> kATyped = {{"1.25", "2.5"}, {"3.75", "0.5"}};
const Matrix kB = {{Q(1, 2), Q(1, 3)}, {Q(1, 4), Q(1, 5)}};

// A dense 12 by 12 integer matrix (the kind whose determinant is worked out modulo primes)
// and its cells.
Matrix Dense12(std::vector<std::vector<std::string>>* typed) {
    Matrix m(12, std::vector<Q>(12));
    typed->assign(12, std::vector<std::string>(12));
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) {
            const int v = (i * 7 + j * 3 + i * j) % 11 - 5;
            m[i][j] = Q(v);
            (*typed)[i][j] = std::to_string(v);
        }
    return m;
}

// A 12 by 12 tridiagonal matrix of decimals: i+0.5 on the diagonal, 1
// beside it.
Matrix Decimal12(std::vector<std::vector<std::string>>* typed) {
    Matrix m(12, std::vector<Q>(12));
    typed->assign(12, std::vector<std::string>(12, "0"));
    for (int i = 0; i < 12; ++i) {
        m[i][i] = Q(2 * i + 1, 2);
        (*typed)[i][i] = std::to_string(i) + ".5";
        if (i + 1 < 12) {
            m[i][i + 1] = m[i + 1][i] = Q(1);
            (*typed)[i][i + 1] = (*typed)[i + 1][i] = "1";
        }
    }
    return m;
}

TEST_P(MainCasLines, ExactLinesThenDecimalAndComplexAsTheMathSays) {
    // Exact mode, as the program starts.
    ASSERT_NO_FATAL_FAILURE(setStatus(3, "Standard"));
    ASSERT_NO_FATAL_FAILURE(setStatus(4, "Real"));
    const std::string dot = "\xEE\x92", root = "\xEE\x50", atan = "tan\xED\xFC";
    const struct {
        const char* typed;
        std::string shown;
    } exact[] = {
        // Distinct roots: 1/(x^2-1) = (1/(x-1) - 1/(x+1))/2.
        {"∫(1/(x^2`-1),x)", "((-(ln( abs(x+1))-ln( abs(x-1))))/(2))"},
        // 1/(x^3-x): residues -1 at 0, 1/2 at 1 and at -1.
        {"∫(1/(x^3`-x),x)", "((ln( abs(x+1))+ln( abs(x-1))-2" + dot + "ln( abs(x)))/(2))"},
        // Irrational roots: 1/(x^2-2) = (1/(x-√2) - 1/(x+√2))/(2√2).
        {"∫(1/(x^2`-2),x)", "((-(" + root + "(2)" + dot + "ln( abs(x+" + root + "(2)))-" + root + "(2)" + dot +
                                "ln( abs(x-" + root + "(2)))))/(4))"},
        // Repeated roots: 1/(x^2-1)^2 = -1/4/(x-1) + 1/4/(x-1)^2 + 1/4/(x+1) + 1/4/(x+1)^2.
        {"∫(1/(x^2`-1)^2`,x)", "((ln( abs(x+1)))/(4))-((ln( abs(x-1)))/(4))-((1)/(4" + dot + "(x+1)))-((1)/(4" + dot +
                                  "(x-1)))"},
        // (x+1)/(x^2(x-1)) = -2/x - 1/x^2 + 2/(x-1).
        {"∫((x+1)/(x^2`(x-1)),x)", "2" + dot + "ln( abs(x-1))-2" + dot + "ln( abs(x))+((1)/(x))"},
        // A quadratic without real roots: 1/(x^2+1) and 1/(x^3+1).
        {"∫(1/(x^2`+1),x)", atan + "(x)"},
        {"∫(1/(x^3`+1),x)", "((-(ln( abs(x^(2)-x+1))-2" + dot + "ln( abs(x+1))-2" + dot + root + "(3)" + dot + atan +
                                "(((" + root + "(3)" + dot + "(2" + dot + "x-1))/(3)))))/(6))"},
        // Quotient rule: ((x-1)2x - (x^2+1))/(x-1)^2.
        {"diff((x^2`+1)/(x-1),x)", "((x^(2)-2" + dot + "x-1)/((x-1)^(2)))"},
        {"diff(ln(x)/x,x)", "((-(ln(x)-1))/(x^(2)))"},
        // (x-1)/(x^2-1) = 1/(x+1): the derivative in lowest terms.
        {"diff((x-1)/(x^2`-1),x)", "((-1)/((x+1)^(2)))"},
        {"diff(ln((x+1)/(x-1)),x)", "((-2)/((x+1)" + dot + "(x-1)))"},
        {"simplify((x^3`-1)/(x^2`-1))", "((x^(2)+x+1)/(x+1))"},
        // The cyclotomic factors of x^n-1, n = 6, 12, 15.
        {"factor(x^6`-1)", "(-1+x)" + dot + "(1-x+x^(2))" + dot + "(1+x)" + dot + "(1+x+x^(2))"},
        {"factor(x^12`-1)", "(-1+x)" + dot + "(1-x+x^(2))" + dot + "(1-x^(2)+x^(4))" + dot + "(1+x)" + dot +
                               "(1+x+x^(2))" + dot + "(1+x^(2))"},
        {"factor(x^15`-1)", "(-1+x)" + dot + "(1-x+x^(3)-x^(4)+x^(5)-x^(7)+x^(8))" + dot + "(1+x+x^(2))" + dot +
                               "(1+x+x^(2)+x^(3)+x^(4))"},
        {"factor(x^4`+4)", "(2-2" + dot + "x+x^(2))" + dot + "(2+2" + dot + "x+x^(2))"},
        {"solve(x^2`-5x+6=0,x)", "{x=2,x=3}"},
        {"solve(x^2`+1=0,x)", "No Solution"},
        {"lim(sin(x)/x,x,0)", "1"},
        {"lim((x^2`-1)/(x-1),x,1)", "2"},
        {"∑(k,k,1,100)", "5050"},
        // The Basel sum.
        {"∑(1/k^2`,k,1,∞)", "((\xEE\x04^(2))/(6))"},
    };
    for (const auto& c : exact) EXPECT_EQ(enter(c.typed), c.shown) << c.typed;

    // Matrices: stored, recalled, their determinant, inverse and product.
    EXPECT_EQ(enter(Typed(kATyped) + "⇒a"), Shown(kA, Exact));
    EXPECT_EQ(enter("[[1/2,1/3][1/4,1/5]]⇒b"), Shown(kB, Exact));
    EXPECT_EQ(enter("a"), Shown(kA, Exact));
    EXPECT_EQ(enter("det(a)"), Exact(Det(kA)));
    EXPECT_EQ(enter("a^-1`"), Shown(Inverse2(kA), Exact));
    EXPECT_EQ(enter("a*b"), Shown(Product(kA, kB), Exact));
    EXPECT_EQ(enter("det(b)"), Exact(Det(kB)));
    EXPECT_EQ(enter("b^-1`"), Shown(Inverse2(kB), Exact));
    std::vector<std::vector<std::string>> denseTyped, decimalTyped;
    const Matrix dense = Dense12(&denseTyped), tri = Decimal12(&decimalTyped);
    EXPECT_EQ(enter(Typed(denseTyped) + "⇒m"), Shown(dense, Exact));
    EXPECT_EQ(enter("det(m)"), Exact(Det(dense)));
    EXPECT_EQ(enter(Typed(decimalTyped) + "⇒t"), Shown(tri, Exact));
    EXPECT_EQ(enter("det(t)"), Exact(Det(tri)));

    // Decimal mode: the same matrices, recalled and worked out, in decimals
    // alone, to the last digit the line keeps.
    ASSERT_NO_FATAL_FAILURE(setStatus(3, "Decimal"));
    const auto expectDecimal = [&](const char* typed, const std::vector<double>& want) {
        const std::string got = enter(typed);
        EXPECT_EQ(got.find('/'), std::string::npos) << typed << " shows a fraction in decimal mode: " << got;
        const std::vector<double> numbers = Numbers(got);
        ASSERT_EQ(numbers.size(), want.size()) << typed << ": " << got;
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_NEAR(numbers[i], want[i], 1e-13 * std::max(1.0, std::fabs(want[i]))) << typed << ": " << got;
    };
    expectDecimal("a", Values(kA));
    expectDecimal("b", Values(kB));
    expectDecimal("det(a)", {Det(kA).value()});
    expectDecimal("a^-1`", Values(Inverse2(kA)));
    expectDecimal("a*b", Values(Product(kA, kB)));
    expectDecimal("det(b)", {Det(kB).value()});
    expectDecimal("det(m)", {Det(dense).value()});
    expectDecimal("det(t)", {Det(tri).value()});
    // The screen rounds the determinant of b, 1/60, to ten digits.
    EXPECT_EQ(enter("det(b)"), "0.0166666666666667");
    EXPECT_TRUE(WaitWithEvents([&] {
        return widgetprobe::LcdShowsText(lcd(), lastRect, "0.01666666667", KitTextThing::GetDefaultFont(25));
    })) << "the rounded determinant is not on the screen";

    // Back in exact mode, the matrices typed with decimals come back exact.
    ASSERT_NO_FATAL_FAILURE(setStatus(3, "Standard"));
    EXPECT_EQ(enter("a*b"), Shown(Product(kA, kB), Exact));
    EXPECT_EQ(enter("det(t)"), Exact(Det(tri)));

    // Complex mode: logarithms of complex arguments need no bars, and x^2+1
    // has its two roots.
    ASSERT_NO_FATAL_FAILURE(setStatus(4, "Cplx"));
    EXPECT_EQ(enter("∫(1/(x^2`-1),x)"), "((-(ln(x+1)-ln(x-1)))/(2))");
    EXPECT_EQ(enter("solve(x^2`+1=0,x)"), "{x=-\xEE\x01,x=\xEE\x01}");
    EXPECT_EQ(enter("√(-4)"), "2" + dot + "\xEE\x01");
    ASSERT_NO_FATAL_FAILURE(setStatus(4, "Real"));
    EXPECT_EQ(enter("√(-4)"), "box: Non-Real in Calc");
    // Once the box is closed the keys go to the entry line again.
    EXPECT_EQ(enter("1/3+1/6"), "((1)/(2))");
}

// In decimal mode a matrix of fractions is stored in decimals; recalled,
// it has the values the fractions had, as when typed: a singular one's
// determinant is 0 (its decimals, eliminated as they are, left -1E-15),
// and 1/3 stored judges 3q = 1 true.
TEST_P(MainCasLines, DecimalsStoredFromFractionsKeepTheirValuesWhenRecalled) {
    ASSERT_NO_FATAL_FAILURE(setStatus(3, "Decimal"));
    const Matrix singular = {{Q(1, 3), Q(2, 3)}, {Q(1), Q(2)}};
    ASSERT_EQ(Det(singular).p, 0);
    EXPECT_EQ(enter("det([[1/3,2/3][1,2]])"), "0");
    const std::string m = enter("[[1/3,2/3][1,2]]⇒m");
    EXPECT_EQ(m.find('/'), std::string::npos) << m;
    EXPECT_EQ(enter("det(m)"), "0");
    EXPECT_EQ(enter("det(3m)"), "0");
    const Matrix third = {{Q(1, 3), Q(1, 7), Q(1, 9)}, {Q(2, 3), Q(2, 7), Q(2, 9)}, {Q(1), Q(1), Q(1)}};
    ASSERT_EQ(Det(third).p, 0);
    enter("[[1/3,1/7,1/9][2/3,2/7,2/9][1,1,1]]⇒n");
    EXPECT_EQ(enter("det(n)"), "0");
    enter("1/3⇒q");
    EXPECT_EQ(enter("judge(3q=1)"), "TRUE");
}

// Fifteen-digit decimals stored in decimal mode come back with the digits
// they were stored with: the fraction recall made of 4.56789012345678,
// 3699991/810000, read 4.56789012345679, and the recalled matrix's inverse
// was that of other numbers than the same decimals.
TEST_P(MainCasLines, FifteenDigitDecimalsStoredComeBackAsStored) {
    ASSERT_NO_FATAL_FAILURE(setStatus(3, "Decimal"));
    const struct {
        const char* value;
        const char* name;
    } rows[] = {
        {"4.56789012345678", "c"},
        {"[[1.23456789012345,2.34567890123456],[3.45678901234567,4.56789012345678]]", "m"},
    };
    for (const auto& r : rows) {
        const std::string shown = enter(std::string(r.value) + "⇒" + r.name);
        EXPECT_EQ(shown, r.value);
        EXPECT_EQ(enter(r.name), shown) << r.name;
    }
    EXPECT_EQ(enter("m^-1`"), enter("approx([[1.23456789012345,2.34567890123456][3.45678901234567,4.56789012345678]])^-1`"));
    // Made exact, a 40 by 40 matrix of such decimals filled the CAS heap
    // when inverted ("Insufficient Memory"); the heap is the same in every
    // window, so one window shows it.
    if (GetParam() != 0) return;
    enter("approx(ident(40)*41+listToMat(seq(sin(k),k,1,40))*trn(listToMat(seq(cos(k),k,1,40))))⇒a");
    const std::string residual = enter("norm(a*a^-1`-ident(40))");
    const std::vector<double> r = DecimalNumbers(residual);
    ASSERT_EQ(r.size(), 1u) << residual;
    EXPECT_LT(std::fabs(r[0]), 1e-12) << residual;
}

// A 40 by 40 matrix of decimals of ten places stored in decimal mode: its
// determinant and inverse are those of the same decimals worked out inline,
// and right by the numbers the store line shows. Made exact on recall, the
// determinant took seconds and the inverse filled the CAS heap. (The
// inverse itself has more digits than a result line holds: its
// determinant and a residual are shown instead.)
TEST_P(MainCasLines, AStoredMatrixOfTenPlaceDecimalsIsInvertedAsTyped) {
    ASSERT_NO_FATAL_FAILURE(setStatus(3, "Decimal"));
    const std::string m = "int(10^10`*(ident(40)*41+listToMat(seq(sin(k),k,1,40))*trn(listToMat(seq(cos(k),k,1,40)))))*10^-10`";
    const std::vector<double> a = DecimalNumbers(enter(m + "⇒a"));
    const int n = 40;
    ASSERT_EQ(a.size(), static_cast<size_t>(n * n));
    // Ten places, as stored.
    for (double x : a) ASSERT_NEAR(x * 1e10, std::round(x * 1e10), 1e-3 * std::max(1.0, std::fabs(x))) << x;
    // The determinant by elimination in long double.
    std::vector<long double> lu(a.begin(), a.end());
    long double d = 1;
    for (int c = 0; c < n; ++c) {
        d *= lu[c * n + c];
        for (int r = c + 1; r < n; ++r) {
            const long double f = lu[r * n + c] / lu[c * n + c];
            for (int k = c; k < n; ++k) lu[r * n + k] -= f * lu[c * n + k];
        }
    }
    const auto one = [](const std::string& line) {
        const std::vector<double> v = DecimalNumbers(line);
        EXPECT_EQ(v.size(), 1u) << line;
        return v.empty() ? 0.0 : v[0];
    };
    // Inline, the entries are exact fractions over 10^10 until approx makes
    // them the decimals stored.
    const std::string det = enter("det(a)");
    EXPECT_EQ(det, enter("det(approx(" + m + "))"));
    EXPECT_NEAR(one(det) / static_cast<double>(d), 1.0, 1e-12) << det;
    const std::string inverseDet = enter("det(a^-1`)");
    EXPECT_EQ(inverseDet, enter("det(approx(" + m + ")^-1`)"));
    EXPECT_NEAR(one(inverseDet) * static_cast<double>(d), 1.0, 1e-12) << inverseDet;
    const std::string residual = enter("norm(a*a^-1`-ident(40))");
    EXPECT_LT(std::fabs(one(residual)), 1e-12) << residual;
}

INSTANTIATE_TEST_SUITE_P(Windows, MainCasLines, ::testing::Values(0, 1, 2), [](const ::testing::TestParamInfo<int>& i) {
    return std::string(i.param == 0 ? "Fixed" : i.param == 1 ? "Resizable" : "Landscape");
});

} // namespace main_cas_lines_test

namespace main_cas_lines_test {

bool KeypadOn() {
    if (QDResizeableKeyboardOwner::IsResizeableKeypadShowing()) return true;
    bool on = false;
    widgetprobe::Parked([&] { on = QDKeyboardInstance::IsKeypadOn(); });
    return on;
}

// The index of Main's line that has the focus, -1 for none.
int FocusedLine() {
    int at = -1;
    widgetprobe::Parked([&] {
        RUNCASModuleWindow* main = widgetprobe::FindMainWindow();
        KitThing* focus = main ? main->GetFocus() : nullptr;
        for (size_t i = 0; main && i < main->Lines().size(); ++i)
            if (main->Lines()[i] == focus || main->Lines()[i]->GetMathWindow() == focus) at = static_cast<int>(i);
    });
    return at;
}

// With the keypad shown: an answer copied from its line (Up, Ctrl+C) into
// the entry line (Down, Ctrl+V), edited and worked out; then an earlier
// entry reached with Up, retyped and worked out again: its own answer
// beside it changes, on the screen too, and the lines after it are worked
// out again in the mode now set.
TEST_P(MainCasLines, AnAnswerCopiedBackAndAnEarlierLineRetyped) {
    QQuickItem* key = host_test::findItem(window->contentItem(), GetParam() == 0 ? "key_keyboard" : "toolKeyboard");
    ASSERT_NE(key, nullptr) << "no Keyboard key";
    if (!KeypadOn()) {
        ASSERT_NO_FATAL_FAILURE(clickMenuItem(key));
    }
    ASSERT_TRUE(WaitWithEvents([] { return settled() && KeypadOn(); })) << "the Keyboard key brings no keypad";

    const Matrix a = {{Q(1), Q(2)}, {Q(3), Q(4)}};
    EXPECT_EQ(enter("[[1,2][3,4]]⇒a"), Shown(a, Exact));
    EXPECT_EQ(enter("a^-1`"), Shown(Inverse2(a), Exact));
    const auto copyAnswerBack = [&] {
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Up, ""));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && widgetprobe::ReadMainLines().firstSelected == false; }));
        shell.Application()->onKeyDown('C', QuandrelView::kControlModifier, "");
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Down, ""));
        shell.Application()->onKeyDown('V', QuandrelView::kControlModifier, "");
        ASSERT_TRUE(WaitWithEvents([] { return settled() && !widgetprobe::MainEntryLine().empty(); }))
            << "nothing pasted";
    };
    ASSERT_NO_FATAL_FAILURE(copyAnswerBack());
    EXPECT_EQ(widgetprobe::MainEntryLine(), "[[-2,1],[((3)/(2)),-((1)/(2))]]");
    const Matrix one = {{Q(1), Q(0)}, {Q(0), Q(1)}};
    EXPECT_EQ(enter("*a"), Shown(one, Exact));

    // In decimal mode the answer copied back is in decimals.
    ASSERT_NO_FATAL_FAILURE(setStatus(3, "Decimal"));
    EXPECT_EQ(enter("a^-1`"), "[[-2,1],[1.5,-0.5]]");
    ASSERT_NO_FATAL_FAILURE(copyAnswerBack());
    EXPECT_EQ(enter("*2"), "[[-4,2],[3,-1]]");
    ASSERT_NO_FATAL_FAILURE(setStatus(3, "Standard"));

    // The second entry, a^-1, retyped as det(a^2): det(a)^2 = 4.
    widgetprobe::MainLines before = widgetprobe::ReadMainLines();
    ASSERT_GE(before.texts.size(), 9u);
    // Up from the entry line walks back line by line to it (it may lie
    // above the screen's top, out of a tap's reach).
    for (int i = 0; i < 20 && FocusedLine() != 2; ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Up, ""));
    ASSERT_EQ(FocusedLine(), 2);
    shell.Application()->onKeyDown('A', QuandrelView::kControlModifier, "");
    ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
    ASSERT_NO_FATAL_FAILURE(typeText("det(a^2`)"));
    shell.Application()->onKeyDown(Qt::Key_Return, 0, "\r");
    widgetprobe::MainLines after;
    ASSERT_TRUE(WaitWithEvents([&] {
        after = widgetprobe::ReadMainLines();
        return settled() && after.texts.size() == before.texts.size() && after.texts[3] == Exact(Det(a) * Det(a));
    })) << (after.texts.size() > 3 ? after.texts[3] : "");
    EXPECT_EQ(after.texts[2], "det(a^2)");
    // The lines after it are worked out again, in the mode now set: the
    // decimal inverse comes back exact.
    for (size_t i = 4; i < before.texts.size(); ++i)
        EXPECT_EQ(after.texts[i], i == 7 ? Shown(Inverse2(a), Exact) : before.texts[i]) << "line " << i;
    KitRect view;
    widgetprobe::Parked([&] {
        if (RUNCASModuleWindow* main = widgetprobe::FindMainWindow()) view = main->clientRect;
    });
    // Drawn where it lies on the screen (the fixed and landscape windows
    // scroll to the last line, past it).
    if (after.rects[3].top >= view.top && after.rects[3].bottom <= view.bottom) {
        EXPECT_TRUE(WaitWithEvents([&] {
            return widgetprobe::LcdShowsText(lcd(), after.rects[3], "4", KitTextThing::GetDefaultFont(25));
        })) << "the new answer is not drawn";
    }
}

} // namespace main_cas_lines_test

namespace main_cas_lines_test {

// The centre of the keypad's tab of page (call while parked); false
// without the keypad.
bool KeypadTab(unsigned char page, KitPoint* at) {
    QDKeyboardManager* k = QDKeyboardInstance::Keypad();
    if (!k || !k->IsVisible() || k->tabHeight <= 0) return false;
    const bool right = k->pageRect.right < k->fullRect.right - 4;
    const short x = static_cast<short>(right ? (k->pageRect.right + k->fullRect.right) / 2 : (k->fullRect.left + k->pageRect.left) / 2);
    *at = KitPoint(x, static_cast<short>(k->fullRect.top + (page - k->firstVisibleTab) * k->tabHeight + k->tabHeight / 2));
    return true;
}

// The centre of the key at cell of a grid of the Math2 page, once that
// page is shown (call while parked).
bool Math2Key(int grid, KitPoint cell, KitPoint* at) {
    QDKeyboardManager* k = QDKeyboardInstance::Keypad();
    auto* page = k ? dynamic_cast<QDSoftKeyboad_tabwindow*>(k->GetPageClient(1)) : nullptr;
    auto* math2 = page ? dynamic_cast<UprightMathKeyboard*>(page->keyboard) : nullptr;
    if (!math2 || !math2->IsVisible() || !math2->grids[grid]) return false;
    *at = widgetprobe::Centre(math2->grids[grid]->GetKeyRect(cell));
    return true;
}

// The fixed window, whose keypad lies on the calculator's screen, and the
// resizable one, whose keypad has a window of its own.
class MainCasKeypad : public MainCasLines {
protected:
    // A tap on the keypad's point p (calculator pixels).
    void tapKeypad(KitPoint p) {
        if (GetParam() == 0) {
            ASSERT_NO_FATAL_FAILURE(tap(p));
            return;
        }
        auto* keys = qobject_cast<QQuickWindow*>(window->property("keyboard").value<QObject*>());
        ASSERT_TRUE(keys && keys->isVisible()) << "no keypad window";
        QQuickItem* picture = host_test::findItem(keys->contentItem(), "keypadImage");
        ASSERT_NE(picture, nullptr);
        KitRect area;
        ASSERT_TRUE(widgetprobe::Parked([&] { area = TheCalculatorPort().KeyboardRectangle(); }));
        const QPointF at = picture->mapToScene(QPointF(p.x - area.left + 0.5, p.y - area.top + 0.5));
        ASSERT_TRUE(WaitWithEvents([] { return settled(); }));
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(keys, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(keys, &release);
    }
};

// A 2 by 2 matrix from the keypad's Math2 template, its cells filled with
// the cursor keys, stored and worked with: fractions in exact mode,
// decimals in decimal mode, the same values.
TEST_P(MainCasKeypad, AMatrixFromTheTemplateIsStoredAndWorkedWithInEachMode) {
    QQuickItem* key = host_test::findItem(window->contentItem(), GetParam() == 0 ? "key_keyboard" : "toolKeyboard");
    ASSERT_NE(key, nullptr);
    if (!KeypadOn()) {
        ASSERT_NO_FATAL_FAILURE(clickMenuItem(key));
    }
    ASSERT_TRUE(WaitWithEvents([] { return settled() && KeypadOn(); }));
    const auto templateTyped = [&](const std::vector<std::string>& keys) {
        KitPoint at;
        bool found = false;
        widgetprobe::Parked([&] { found = KeypadTab(1, &at); });
        ASSERT_TRUE(found) << "no keypad tabs";
        ASSERT_NO_FATAL_FAILURE(tapKeypad(at));
        // The 2 by 2 matrix: the third key of the Math2 grid's third row.
        ASSERT_TRUE(WaitWithEvents([&] {
            widgetprobe::Parked([&] { found = Math2Key(1, KitPoint(2, 2), &at); });
            return settled() && found;
        })) << "no Math2 page";
        ASSERT_NO_FATAL_FAILURE(tapKeypad(at));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && widgetprobe::MainEntryLine() == "[[,],[,]]"; }))
            << widgetprobe::MainEntryLine();
        for (const std::string& k : keys) ASSERT_NO_FATAL_FAILURE(typeText(k));
    };
    // Down to the second row, Right to its second cell, Up to the first
    // row's; Right at the last column leaves the matrix.
    const std::vector<std::string> cells = {"1.25", "\u2193", "3.75", "`", "0.5", "\u2191", "2.5", "`⇒a"};
    ASSERT_NO_FATAL_FAILURE(templateTyped(cells));
    EXPECT_EQ(widgetprobe::MainEntryLine(), "[[1.25,2.5],[3.75,0.5]]\xEE\x0F" "a");
    EXPECT_EQ(exe(), Shown(kA, Exact));
    EXPECT_EQ(enter("det(a)"), Exact(Det(kA)));
    EXPECT_EQ(enter("a^-1`"), Shown(Inverse2(kA), Exact));

    ASSERT_NO_FATAL_FAILURE(setStatus(3, "Decimal"));
    ASSERT_NO_FATAL_FAILURE(templateTyped({"1/2", "\u2193", "1/4", "`", "1/5", "\u2191", "1/3", "`⇒c"}));
    const auto expectDecimal = [&](const std::string& got, const std::vector<double>& want) {
        EXPECT_EQ(got.find('/'), std::string::npos) << "a fraction in decimal mode: " << got;
        const std::vector<double> numbers = Numbers(got);
        ASSERT_EQ(numbers.size(), want.size()) << got;
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_NEAR(numbers[i], want[i], 1e-13 * std::max(1.0, std::fabs(want[i]))) << got;
    };
    expectDecimal(exe(), Values(kB));
    expectDecimal(enter("det(c)"), {Det(kB).value()});
    expectDecimal(enter("a*c"), Values(Product(kA, kB)));
    expectDecimal(enter("c^-1`"), Values(Inverse2(kB)));
    // In exact mode the decimals stored come back as the fractions typed.
    ASSERT_NO_FATAL_FAILURE(setStatus(3, "Standard"));
    EXPECT_EQ(enter("c"), Shown(kB, Exact));
    EXPECT_EQ(enter("det(c)"), Exact(Det(kB)));
}

INSTANTIATE_TEST_SUITE_P(Windows, MainCasKeypad, ::testing::Values(0, 1), [](const ::testing::TestParamInfo<int>& i) {
    return std::string(i.param == 0 ? "Fixed" : "Resizable");
});

} // namespace main_cas_lines_test

namespace main_cas_lines_test {

// Matrices of numbers typed on the entry line by hand: their entries
// plain, negated, decimal or long, in calls, sums, products and powers,
// stored and used again, in exact and decimal mode, real and complex, the
// window mode changed on the way; and mistakes inside them, reported as
// before with the cursor where it stood before.
class MainCasMatrices : public MainCasLines {
protected:
    // The entry line a mistake left behind, selected and deleted.
    void clearLine() {
        EXPECT_TRUE(WaitWithEvents([] { return settled() && widgetprobe::OpenMessageTexts().empty(); }));
        shell.Application()->onKeyDown('A', QuandrelView::kControlModifier, "");
        EXPECT_TRUE(WaitWithEvents([] { return settled(); }));
        type(Qt::Key_Backspace, "\b");
        EXPECT_TRUE(WaitWithEvents([] { return settled() && widgetprobe::MainEntryLine().empty(); }))
            << widgetprobe::MainEntryLine();
    }
    // The entry line once a 7 is typed where the cursor stands after the
    // error box was closed; the line is cleared again.
    std::string lineWithSevenTyped() {
        std::string line;
        EXPECT_TRUE(WaitWithEvents([] { return settled() && widgetprobe::OpenMessageTexts().empty(); }));
        type(Qt::Key_7, "7");
        WaitWithEvents([&] { return settled() && (line = widgetprobe::MainEntryLine()).find('7') != std::string::npos; });
        clearLine();
        return line;
    }
    // The answer's numbers in decimal mode: each the value worked out,
    // to the digits the line keeps, and no fraction among them.
    void expectDecimals(const std::string& typed, const std::vector<double>& want) {
        const std::string got = enter(typed);
        EXPECT_EQ(got.find('/'), std::string::npos) << typed << " shows a fraction in decimal mode: " << got;
        const std::vector<double> numbers = DecimalNumbers(got);
        ASSERT_EQ(numbers.size(), want.size()) << typed << ": " << got;
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_NEAR(numbers[i], want[i], 1e-13 * std::max(1e-300, std::fabs(want[i]))) << typed << ": " << got;
    }
};

__int128 Ten(int n) {
    __int128 t = 1;
    while (n-- > 0) t *= 10;
    return t;
}

Matrix Transpose(const Matrix& m) {
    Matrix t(m[0].size(), std::vector<Q>(m.size()));
    for (size_t i = 0; i < m.size(); ++i)
        for (size_t j = 0; j < m[i].size(); ++j) t[j][i] = m[i][j];
    return t;
}

Matrix Scaled(const Q& k, const Matrix& m) {
    Matrix s = m;
    for (auto& row : s)
        for (Q& c : row) c = k * c;
    return s;
}

Matrix Sum(const Matrix& a, const Matrix& b) {
    Matrix s = a;
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < a[i].size(); ++j) s[i][j] = a[i][j] + b[i][j];
    return s;
}

// A matrix line as typed and its value; a value of one cell without
// brackets for a scalar answer.
struct MatrixLine {
    std::string typed;
    Matrix value;
    bool scalar = false;
};

std::vector<MatrixLine> MatrixLines() {
    // 1234567890...890 (30 digits) and 31 digits.
    const __int128 big30 = Ten(29) + 2345678901234567LL * Ten(13) + 8901234567890LL, big31 = big30 * 10 + 1;
    const Matrix mixed = {{Q(1, 2), Q(3)}, {Q(7), Q(-2)}};
    const Matrix a = {{Q(1), Q(2)}, {Q(3), Q(4)}};
    const Matrix half = {{Q(1, 2), Q(-1)}, {Q(2), Q(0)}};
    const Matrix six = {{Q(1), Q(2), Q(3)}, {Q(4), Q(5), Q(6)}};
    return {
        {"[[.5,3.][007,-2]]", mixed},
        {"[[-.5,-3.][-007,2]]", Scaled(Q(-1), mixed)},
        {"[[0.000125,-12.5][1.000,-0.0]]", {{Q(1, 8000), Q(-25, 2)}, {Q(1), Q(0)}}},
        {"[[" + Digits(big30) + ",-" + Digits(big31) + "]]", {{Q(big30), Q(-big31)}}},
        {"det([[" + Digits(big30) + ",1][1,1]])", {{Q(big30 - 1)}}, true},
        {"[1,-2,3]", {{Q(1), Q(-2), Q(3)}}},
        {"[[1][-2][3]]", {{Q(1)}, {Q(-2)}, {Q(3)}}},
        {"[[1,2][3,4]]^-1`", Inverse2(a)},
        {"2[[1,2]]", {{Q(2), Q(4)}}},
        {"[[1,2]][[3][4]]", {{Q(11)}}},
        {"[[1,2][3,4]]+[[.5,-1][2,0]]", Sum(a, half)},
        {"[[1,2][3,4]][[.5,-1][2,0]]", Product(a, half)},
        {"[[1,2][3,4]]^2`", Product(a, a)},
        {"[[1,2][3,-(4)]]", {{Q(1), Q(2)}, {Q(3), Q(-4)}}},
        {"[[1/2,-3/4][5,6]]", {{Q(1, 2), Q(-3, 4)}, {Q(5), Q(6)}}},
        {"det([[.5,-1][2,0]])", {{Det(half)}}, true},
        {"det([[1,2][3,4]]^-1`)", {{Det(Inverse2(a))}}, true},
        {"trn([[1,2,3][4,5,6]])", Transpose(six)},
        {"rref([[1,2,3][4,5,6]])", {{Q(1), Q(0), Q(-1)}, {Q(0), Q(1), Q(2)}}},
    };
}

TEST_P(MainCasMatrices, TypedMatricesHaveTheValuesTyped) {
    ASSERT_NO_FATAL_FAILURE(setStatus(3, "Standard"));
    ASSERT_NO_FATAL_FAILURE(setStatus(4, "Real"));
    const std::vector<MatrixLine> lines = MatrixLines();
    for (const MatrixLine& l : lines)
        EXPECT_EQ(enter(l.typed), l.scalar ? Exact(l.value[0][0]) : Shown(l.value, Exact)) << l.typed;
    EXPECT_EQ(enter("[[1/2,x][-3,4]]"), "[[((1)/(2)),x],[-3,4]]");
    EXPECT_EQ(enter("{[1,2],[-3,4]}"), "{[[1,2]],[[-3,4]]}");
    EXPECT_EQ(enter("[[1,2][3]]"), "box: Invalid Dimension");
    ASSERT_NO_FATAL_FAILURE(clearLine());

    // Stored with => and with :=, used again once the window mode changed.
    const Matrix m = {{Q(1, 2), Q(2)}, {Q(-3), Q(4)}}, n = {{Q(5), Q(-6)}, {Q(7), Q(8)}};
    EXPECT_EQ(enter("[[.5,2][-3,4]]⇒m"), Shown(m, Exact));
    EXPECT_EQ(enter("n:=[[5,-6][7,8]]"), Shown(n, Exact));
    static const char* const entries[] = {"ctxFixedMode", "ctxResizableMode", "ctxLandscapeMode"};
    static const char* const modes[] = {"Fixed", "Resizable", "Landscape"};
    const int to = (GetParam() + 1) % 3;
    ASSERT_NO_FATAL_FAILURE(switchModeByContextMenu(entries[to], modes[to]));
    if (appTableState().OpenedApp != 1) {
        ASSERT_TRUE(widgetprobe::OpenFromLauncher("RUNCAS", 1, [&](KitPoint p) { tap(p); }));
    }
    ASSERT_TRUE(WaitWithEvents([] { return settled() && widgetprobe::ReadMainLines().found; }));
    EXPECT_EQ(enter("m"), Shown(m, Exact));
    EXPECT_EQ(enter("m[2,1]"), "-3");
    EXPECT_EQ(enter("m*n"), Shown(Product(m, n), Exact));
    EXPECT_EQ(enter("det(m+n)"), Exact(Det(Sum(m, n))));
    EXPECT_EQ(enter("n^-1`"), Shown(Inverse2(n), Exact));

    // Decimal mode: the same lines, each number the value worked out.
    ASSERT_NO_FATAL_FAILURE(setStatus(3, "Decimal"));
    for (const MatrixLine& l : lines) ASSERT_NO_FATAL_FAILURE(expectDecimals(l.typed, Values(l.value)));
    // Decimals of 15 digits and past them keep their value in decimal mode
    // (exact mode turns them into the nearest simple fraction).
    ASSERT_NO_FATAL_FAILURE(expectDecimals("[[0.1234567890123456789,-98765.43210987654321][123456.789012345,-0.000000000000001]]",
                                           {Q(1234567890123456789LL, Ten(19)).value(), -98765.43210987654321,
                                            Q(123456789012345LL, Ten(9)).value(), -1e-15}));
    ASSERT_NO_FATAL_FAILURE(expectDecimals("m*n", Values(Product(m, n))));

    // Complex mode: the numbers stay the same, and a root of a negative
    // number inside a matrix is 2i (not an error).
    ASSERT_NO_FATAL_FAILURE(setStatus(3, "Standard"));
    ASSERT_NO_FATAL_FAILURE(setStatus(4, "Cplx"));
    for (const MatrixLine& l : lines)
        EXPECT_EQ(enter(l.typed), l.scalar ? Exact(l.value[0][0]) : Shown(l.value, Exact)) << l.typed;
    const std::string dot = "\xEE\x92";
    EXPECT_EQ(enter("[[√(-4)`,-1]]"), "[[2" + dot + "\xEE\x01,-1]]");
    ASSERT_NO_FATAL_FAILURE(setStatus(3, "Decimal"));
    for (const MatrixLine& l : lines) ASSERT_NO_FATAL_FAILURE(expectDecimals(l.typed, Values(l.value)));
    ASSERT_NO_FATAL_FAILURE(setStatus(3, "Standard"));
    ASSERT_NO_FATAL_FAILURE(setStatus(4, "Real"));
    EXPECT_EQ(enter("[[√(-4)`,-1]]"), "box: Non-Real in Calc");
}

// A mistake in or after a typed matrix: the box's text, and where a key
// typed once it is closed goes (at the line's end, or before the bracket
// too many), as the line was read before its numbers were taken in one
// step.
TEST_P(MainCasMatrices, AMistakeInsideAMatrixIsReportedWhereItWas) {
    ASSERT_NO_FATAL_FAILURE(setStatus(3, "Standard"));
    ASSERT_EQ(enter("[[1,2][3,4]]⇒m"), "[[1,2],[3,4]]");
    const struct {
        const char* typed;
        const char* box;
        const char* then;  // the line with a 7 typed after the box closed
    } mistakes[] = {
        {"[[1,2][3,+]]", "Invalid Syntax", "[[1,2][3,+]]7"},
        {"[[1,2][3 4]]", "Invalid Syntax", "[[1,2][3 4]]7"},
        {"[[1,,2]]", "Invalid Syntax", "[[1,,2]]7"},
        {"[[1,2][]]", "Invalid Syntax", "[[1,2][]]7"},
        {"[[1.2.3]]", "Invalid Syntax", "[[1.2.3]]7"},
        {"[[-,1]]", "Invalid Syntax", "[[-,1]]7"},
        {"[[1,2][3,4]]2", "Invalid Syntax", "[[1,2][3,4]]27"},
        {"[[1,2][3,4]]]", "Incorrect Number of Parenthesis", "[[1,2][3,4]]7]"},
        {"[[-1.5,2.][3,4]]]]", "Incorrect Number of Parenthesis", "[[-1.5,2.][3,4]]7]]"},
        {"[1,2]]", "Incorrect Number of Parenthesis", "[1,2]7]"},
        {"[[1,2][3,4]]]+[[5,6]]", "Incorrect Number of Parenthesis", "[[1,2][3,4]]7]+[[5,6]]"},
        {"1+[[1,2]]]*2", "Incorrect Number of Parenthesis", "1+[[1,2]]7]*2"},
        {"[[1,2][3,4]])+1", "Incorrect Number of Parenthesis", "[[1,2][3,4]]7)+1"},
        {"det([[1,2][3,4]]))", "Incorrect Number of Parenthesis", "det([[1,2][3,4]])7)"},
        {"{[1,2],[3,4]}}", "Incorrect Number of Parenthesis", "{[1,2],[3,4]}7}"},
        {"[[1,2]]+[[3,4]]+)", "Incorrect Number of Parenthesis", "[[1,2]]+[[3,4]]+7)"},
        {"[[1,2][3,4", "Incorrect Number of Parenthesis", "[[1,2][3,47"},
        {"[[1,2]", "Incorrect Number of Parenthesis", "[[1,2]7"},
        {"[[", "Incorrect Number of Parenthesis", "[[7"},
        {"m[[1,2]]", "Incorrect Number of Arguments", "m[[1,2]]7"},
        {"m[[2,1]]", "Incorrect Number of Arguments", "m[[2,1]]7"},
        {"[[1,2][3]]", "Invalid Dimension", "[[1,2][3]]7"},
        {"[[1,2][3,4]][[1,2]]", "Invalid Dimension", "[[1,2][3,4]][[1,2]]7"},
    };
    for (const auto& c : mistakes) {
        EXPECT_EQ(enter(c.typed), std::string("box: ") + c.box) << c.typed;
        EXPECT_EQ(lineWithSevenTyped(), c.then) << c.typed;
    }
    // Once the mistakes are closed the stored matrix reads as stored.
    EXPECT_EQ(enter("m[2,1]"), "3");
}

INSTANTIATE_TEST_SUITE_P(Windows, MainCasMatrices, ::testing::Values(0, 1, 2), [](const ::testing::TestParamInfo<int>& i) {
    return std::string(i.param == 0 ? "Fixed" : i.param == 1 ? "Resizable" : "Landscape");
});

} // namespace main_cas_lines_test
