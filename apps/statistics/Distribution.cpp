/*
 * Draws the curves, shaded areas and labelled values that belong to a test, interval or
 * distribution result. GraphDistribution has the factory build the object for the distribution,
 * and Graph sets the view window and picks a drawing method by graph type. That method reads its
 * numbers from the source by their labels, builds the density as equation text and hands it to the
 * graph window. The view comes first, because its redraw drops the items already on the graph. The
 * regression test and the analysis of variance instead fill a set of StatGraph descriptions and
 * open the statistics graph window with it.
 */
#include "apps/statistics/Distribution.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/ProgramDrawCommands.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph-app/StatGraphPreparation.h"
#include "apps/graph/StatGraphData.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/ViewWindow.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatRecords.h"
#include "apps/statistics/DiscreteDistribution.h"
#include "cas/kernel/QDExpression.h"
#include "core/SCReal.h"
#include "kernel/special/CalLnGamma.h"
#include "kernel/statistics/MinMax.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "numbers/CalArith.h"
#include "numbers/CalDigitRounding.h"
#include "numbers/DoubleBackend.h"
#include "numbers/format/DisplayFormat.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

// Texts of the graphs, in the calculator's character set: EE 02 is e,
// EE 04 pi, EE 05 infinity, EE 53 the integral, EE 13 "≥".
constexpr const char* ERROR_STRING = "Error";
constexpr const char* UNDEF_STRING = "Undefined";
constexpr const char* CHI_PROMPT = "\xED\x7C\xED\xF2=";
constexpr const char* kPiString = "\xEE\x04";
constexpr const char* DISTRIB_SCALE = "0.1";
constexpr const char* MIN_STDEV_X = "-4";
constexpr const char* MAX_STDEV_X = "4";
// The shaded area lies between two functions written as a list, so this start makes 0, the x axis,
// one of them.
constexpr const char* shadeCommandStart = "{0,";
constexpr const char* shadeCommandEnd = "}";
// Takes the mean once and then the standard deviation twice.
constexpr const char* normalDistEq = "(\xEE\x02^(-.5*((x-(%s))/(%s))^2))/(((2*\xEE\x04)^.5)*(%s))";
constexpr const char* zGraphEquation = "(\xEE\x02^(-.5*x^2))/((2*\xEE\x04)^.5)";
constexpr const char* integralStart = "\xEE\x53(";
constexpr const char* integralVar = ",x,";
constexpr const char* integralEnd = ")";
constexpr const char* kInfinity = "\xEE\x05";
constexpr const char* integralAccuracy = "0.001";
// The logarithm of the F density without its beta term, so that large powers are added up as
// logarithms and raised once at the end. With the two degrees of freedom a and b the places take
// a, b, a, b, b, a.
constexpr const char* fLogEquation =
    "(%s)/2*log((x/(x+((%s)/(%s)))))+(%s)/2*log(1-(x/(x+((%s)/(%s)))))-log(x)";
constexpr const char* logString = "log(";
// Where the F and chi-square densities are defined.
constexpr const char* kFCondition = "|6>x\xEE\x13" "0";
// This is the density without its constant factor; ConstructChiGraphEquation supplies the factor.
constexpr const char* chiEquationFormat = "(x^(((%s)/2)-1))*\xEE\x02^(-.5*x)";
constexpr const char* chiCondition = "|x\xEE\x13" "0";
constexpr unsigned short kCurveColour = 0x633F;
constexpr unsigned short kRedrawCommand = 48344, kRedrawCode = 3013;
constexpr unsigned short kTraceCommand = 48264;
constexpr int kLowerMessage = 747, kUpperMessage = 748, kFMessage = 1070;
constexpr int kZLow = 2077, kZUp = 2078, kTLow = 2079, kTUp = 2080;

// Indexed by the operation number, 0 to 56; each row gives the distribution type and the graph
// type. Operation 5, for example, gives 2 and 1. The size is tied to the limit in FindOperation.
constexpr int kOperationKinds[57][2] = {
    {1, 0}, {1, 1}, {1, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 9}, {3, 0}, {4, 1}, {8, 0}, {0, 0}, {1, 6},
    {1, 7}, {1, 4}, {1, 5}, {2, 6}, {2, 7}, {1, 2}, {1, 3}, {1, 8}, {2, 2}, {2, 3}, {3, 2}, {3, 3},
    {4, 2}, {4, 3}, {5, 2}, {5, 3}, {6, 2}, {6, 3}, {7, 2}, {7, 3}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
    {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
    {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {9, 2}, {9, 3}, {0, 0}, {3, 0},
};

} // namespace

// Replaces successive "%s" marks with the arguments. It is no printf: other percent signs are
// copied, a mark without an argument stays as it is, surplus arguments are ignored, and inserted
// text is not searched again. "tpdf(x,%s)" with "9.0" gives "tpdf(x,9.0)".
std::string FormatEquation(const char* pattern, std::initializer_list<std::string> args) {
    std::string out;
    auto arg = args.begin();
    for (const char* p = pattern; *p; ++p) {
        if (p[0] == '%' && p[1] == 's' && arg != args.end()) {
            out += *arg++;
            // Steps over the "s"; the loop itself steps over the "%".
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

namespace {

std::string Text(const obcd& value) { return QDString(value, 0).Text(); }

// Gives the fixed form "9.0", which GetFGraphBetaLogarithm relies on when it compares texts with
// "1.0".
std::string FixOneDecimal(const obcd& value) {
    char text[QD_TEXT_SIZE] = {};
    obcd v = value;
    QD_Fix_OBC(&v, text, 1, sizeof text);
    return text;
}

double Number(const obcd& value) { return NormalOBCDToDouble(&value); }

// False when either value is not finite, so an undefined or infinite limit counts as not below.
// The comparison itself is made in double precision.
bool Below(const obcd& a, const obcd& b) {
    SCReal ra(a), rb(b);
    return ra.IsFinite() && rb.IsFinite() && Number(a) < Number(b);
}

// Works on its own copies, since Stat_Cal_sub writes the difference into its first operand.
obcd Minus(obcd a, obcd b) {
    Stat_Cal_sub(&a, &b);
    return a;
}

// Looks at the active window and then at the other one, so the graph is also found while a
// different window has the focus. The module type is tested before the cast.
GraphWindow* GetGraphWindow() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame) return nullptr;
    QDModuleWindow* active = frame->ActiveWindow();
    for (QDModuleWindow* w : {active, active ? frame->OtherWindow(active) : nullptr})
        if (w && w->ModuleType() == 204)
            if (auto* graph = dynamic_cast<GraphWindow*>(w)) return graph;
    return nullptr;
}

// The list's range widened by one part of its span at each end; false
// when the list gives no minimum and maximum (min and max then unset).
bool GetMinMaxBounds(const unsigned char* folder, const unsigned char* name, int parts, obcd& min, obcd& max) {
    const CalListRef list{reinterpret_cast<const char*>(folder), reinterpret_cast<const char*>(name)};
    if (Cal_MinMax(&list, &min, &max) != 0) return false;
    // The step is taken from the original ends before either one moves. With values from 0 to 20
    // and 10 parts it is 2, and the range becomes -2 to 22.
    obcd step = Minus(max, min), n{};
    Cal_setn_OBC(parts, &n);
    Stat_Cal_div(&step, &n);
    min = Minus(min, step);
    Stat_Cal_add(&max, &step);
    return true;
}

// The labelled values over (top) and under (bottom) the graph: one or two
// pairs.
void DrawTopPrompts(const char* label1, const obcd& v1, const char* label2 = nullptr, const obcd* v2 = nullptr) {
    // Without a graph window the values are dropped silently. A missing second pair goes on as a
    // zero-filled value with a null label.
    GraphWindow* window = GetGraphWindow();
    if (!window) return;
    const obcd none{};
    window->SetTopPrompts(v1, v2 ? *v2 : none, label1, label2);
}

void DrawBottomPrompts(const char* label1, const obcd& v1, const char* label2 = nullptr, const obcd* v2 = nullptr) {
    GraphWindow* window = GetGraphWindow();
    if (!window) return;
    const obcd none{};
    window->SetBottomPrompts(v1, v2 ? *v2 : none, label1, label2);
}

} // namespace

// Works out how much of each axis one dot covers. The width is rounded down to an even number: 321
// dots count as 320, and a range of 8 then gives 0.025 per dot. The limits must be set before the
// call.
void SetViewDots(_ViewWindow& w) {
    obcd dx = StrToOBCD(std::to_string(GraphClientWidth() & ~1).c_str());
    obcd dy = StrToOBCD(std::to_string(GraphHalfClientHeight()).c_str());
    obcd xr = Minus(w.xmax, w.xmin), yr = Minus(w.ymax, w.ymin);
    Cal_round_OBC(&xr);
    Cal_round_OBC(&yr);
    Stat_Cal_div(&xr, &dx);
    Stat_Cal_div(&yr, &dy);
    Cal_round_OBC(&xr);
    Cal_round_OBC(&yr);
    w.xdot = xr;
    w.ydot = yr;
}


// Evaluates the text as an expression, so "10/2" or a whole integral works as well as a number. A
// null or empty text and a failed evaluation give Undefined. Infinity is let through as a value.
obcd StrToOBCD(const char* text) {
    int error = 0, position = 0;
    QDExpression e(QDString(text ? text : ""), &error, 1, &position, 1);
    if (error || e.IsEmpty()) return graphbcd::Undefined();
    const SCReal value = e.AsSCReal();
    return value.IsFinite() || value.IsInfinite() ? value.Value() : graphbcd::Undefined();
}

// Makes a single pass, so a ch inside the inserted text is not replaced again. A null text gives
// an empty one.
QDString SubstituteChar(const char* text, char ch, const QDString& with) {
    std::string out;
    for (const char* p = text ? text : ""; *p; ++p) {
        if (*p == ch) out += with.Text();
        else out += *p;
    }
    return QDString(out.c_str());
}

// The output is limited to 30720 bytes, and a conversion error gives an empty text.
QDString CodeConvert(const QDString& text) {
    std::vector<char> out(30720, 0);
    int length = 0, position = 0;
    if (InterMediate_ConvertLine(text.Text(), out.data(), &length, &position, static_cast<int>(out.size())))
        return QDString("");
    return QDString(out.data());
}

// Divides by ln(10) inside the text, which changes a natural logarithm to base 10. The outer
// brackets let the result follow a minus sign in the F equation.
QDString ConvertLnStringToLog(const QDString& s) { return QDString((std::string("(") + s.Text() + "/ln(10))").c_str()); }

// Writes the integral over x as text and leaves the work to StrToOBCD, so a failed integration
// comes back as Undefined. The limits are texts too, which is how infinity can be passed.
obcd Integrate(const QDString& f, const char* a, const char* b, const char* tolerance) {
    const std::string text =
        std::string(integralStart) + f.Text() + integralVar + a + "," + b + "," + tolerance + integralEnd;
    return StrToOBCD(text.c_str());
}

void FindSpacedMinMaxY(const obcd& peak, obcd& ymin, obcd& ymax) {
    obcd top = peak, bottom = peak, a{}, b{};
    a = StrToOBCD("1.25");
    b = StrToOBCD("-0.25");
    Stat_Cal_mul(&top, &a);
    Stat_Cal_mul(&bottom, &b);
    ymax = top;
    ymin = bottom;
}

bool IsTwoTailed(int c) { return c == 0 || c == 53; }
// Codes 0 and 53 need both tails, so they appear here and in NeedsRightTail.
bool NeedsLeftTail(int c) { return c == 0 || c == 1 || c == 52 || c == 53; }
bool NeedsRightTail(int c) { return c == 0 || c == 2 || c == 53 || c == 54; }

bool FindOperation(int op, int& distType, int& graphType) {
    // Outside the table the two outputs are left untouched, so a caller has to look at the result
    // first.
    if (op < 0 || op > 56) return false;
    distType = kOperationKinds[op][0];
    graphType = kOperationKinds[op][1];
    return true;
}

void GraphEquation(const QDString& eq) { DrawGraph(kCurveColour, false, false, eq.Text(), false, true); }

// Paints between the axis and the curve. An empty or reversed range paints nothing: for a right
// tail with a statistic of 5 and a window edge of 4 the call ends here.
void ShadeEquation(const QDString& eq, obcd lower, obcd upper) {
    if (!Below(lower, upper)) return;
    const std::string text = std::string(shadeCommandStart) + eq.Text() + shadeCommandEnd;
    // The shade is drawn by the outline pass: without it nothing is painted
    // until the next full redraw.
    DrawShade(text.c_str(), &lower, &upper, 6, kCurveColour, true, 19);
}

void ForceGraphRedraw() {
    GraphWindow* window = GetGraphWindow();
    if (!window) return;
    // The log bits go as when the window resets its graph. Sent without a
    // target, the command drops the items an earlier graph left (its
    // curve, its shading) instead of drawing them again under this one;
    // its values over and under the plot go with them.
    window->drawEngine->style = static_cast<uint16_t>(window->drawEngine->style & ~(kStyleXLog | kStyleYLog));
    window->ClearValuePrompts();
    window->Message(KitMessage(kRedrawCommand, nullptr, nullptr, kRedrawCode));
    // The queue is flushed here too, before the caller goes on to draw its own curve.
    if (KitMessageQueue* queue = KitThing::MessageQueue()) queue->Flush();
}

// Pushes the command on the queue instead of sending it directly as ForceGraphRedraw does, so the
// trace is handled when the queue is worked through. A null window is ignored.
void ForceTrace(GraphWindow* window) {
    if (!window) return;
    if (KitMessageQueue* queue = KitThing::MessageQueue()) {
        KitMessage trace(kTraceCommand, window);
        queue->Push(&trace);
    }
}

// ---- Distribution

Distribution::Distribution(_DistType t, _DistGraphType g, DistributionSource* s) : type(t), graphType(g), source(s) {}

// Reads a result by its label, so the label must match the one under which the source knows it.
// Without a source the empty text turns into Undefined.
obcd Distribution::GetNamedOBCD(const char* label) {
    return StrToOBCD(source ? source->ResultText(QDString(label)).Text() : "");
}

// Takes the label from the message table, for labels that depend on the language.
obcd Distribution::GetNamedOBCD(int message) { return GetNamedOBCD(GetLangText(message)); }

QDString Distribution::GetNamedStat(const char* label) {
    return source ? source->ArgumentText(QDString(label), selectedCalculation) : QDString("");
}

// Prefers a calculated result over an entered argument. The result is evaluated and written out
// again, while the argument is returned as the source gives it.
QDString Distribution::GetStatFromEither(const QDString& label) {
    const QDString shown = source ? source->ResultText(label) : QDString("");
    if (*shown.Text()) return QDString(Text(StrToOBCD(shown.Text())).c_str());
    return source ? source->ArgumentText(label, selectedCalculation) : QDString("");
}

QDString Distribution::GetDOF() {
    const QDString df = GetStatFromEither(QDString("df"));
    const std::string text = df.Text();
    // Where no usable df is found, the degrees of freedom are taken as the sample size less one.
    if (text.empty() || text == ERROR_STRING || text == UNDEF_STRING) return GetDOFFromSampleSize(QDString("n"));
    return df;
}

QDString Distribution::GetDOFFromSampleSize(const QDString& label) {
    obcd one{};
    Cal_setn_OBC(1, &one);
    // A sample of 10 gives "9.0": one decimal is written even for a whole number.
    return QDString(FixOneDecimal(Minus(StrToOBCD(GetStatFromEither(label).Text()), one)).c_str());
}

void Distribution::SetView() {
    _ViewWindow window{};
    // Loading first keeps the settings of the window that SetViewWindow does not change.
    LoadVWin(window);
    SetViewWindow(window);
    StoreVWin(window);
    ForceGraphRedraw();
}

void Distribution::SetViewWindow(_ViewWindow& window) { QuickZoom(window, kPresetDistribution); }

void Distribution::SetNormalView(const QDString& sd, const QDString& mean) {
    _ViewWindow w{};
    LoadVWin(w);
    w.xmin = StrToOBCD((std::string(MIN_STDEV_X) + "*" + sd.Text() + "+" + mean.Text()).c_str());
    w.xmax = StrToOBCD((std::string(MAX_STDEV_X) + "*" + sd.Text() + "+" + mean.Text()).c_str());
    Cal_setn_OBC(1, &w.xscale);
    // The peak of the density is its value at the mean, where the exponential is 1.
    const obcd peak = StrToOBCD((std::string("1/(((2*") + kPiString + ")^0.5)*" + sd.Text() + ")").c_str());
    FindSpacedMinMaxY(peak, w.ymin, w.ymax);
    w.yscale = StrToOBCD(DISTRIB_SCALE);
    SetViewDots(w);
    StoreVWin(w);
    ForceGraphRedraw();
}

// Draws the curve and a vertical line from the axis up to the density at x. The height is the
// "prob" result, not a new evaluation of the equation.
void Distribution::DrawPDGraph(const QDString& eq, const QDString& xText) {
    GraphEquation(eq);
    obcd x = StrToOBCD(xText.Text()), zero{}, y = GetNamedOBCD("prob");
    Cal_setn_OBC(0, &zero);
    CommandLine(x, zero, x, y, kCurveColour, false, true);
    DrawBottomPrompts("x=", x, "y=", &y);
}

void Distribution::DrawCDGraph(const QDString& eq, obcd lower, obcd upper, const QDString& suffix) {
    // The suffix restricts where the curve is drawn and goes on the curve alone; the shading gets
    // the bare equation, since its own limits bound it.
    GraphEquation(QDString((std::string(eq.Text()) + suffix.Text()).c_str()));
    ShadeEquation(eq, lower, upper);
    const std::string low = std::string(GetLangText(kLowerMessage)) + "=";
    const std::string up = std::string(GetLangText(kUpperMessage)) + "=";
    DrawBottomPrompts(low.c_str(), lower, up.c_str(), &upper);
    DrawTopPrompts("p=", GetNamedOBCD("prob"));
}

// Shades the part of the area that the alternative covers. lowerText and upperText are the outer
// ends of the tails and may be expressions; the callers pass the edges of the window.
void Distribution::DrawAnyTails(const QDString& eq, const QDString& statLabel, int condition, const char* lowerText,
                                const char* upperText) {
    obcd s = GetNamedOBCD(statLabel.Text());
    const obcd lower = StrToOBCD(lowerText), upper = StrToOBCD(upperText);
    switch (condition) {
    case 0: {
        // Both tails are measured from the absolute value, so a statistic of -1.5 and one of 1.5
        // shade the same areas, up to -1.5 and from 1.5 on.
        obcd right = s, zero{};
        Cal_abs_OBC(&right);
        Cal_setn_OBC(0, &zero);
        const obcd left = Minus(zero, right);
        ShadeEquation(eq, lower, left);
        ShadeEquation(eq, right, upper);
        break;
    }
    case 1:
    case 52: ShadeEquation(eq, lower, s); break;
    case 2:
    case 54: ShadeEquation(eq, s, upper); break;
    // Other codes, such as the 3 that callers use without a source, shade nothing.
    default: break;
    }
}

void Distribution::Graph() {
    if (KitMessageQueue* queue = KitThing::MessageQueue()) queue->Flush();
    // The regression graph sets its own limits from the data and opens another window, so it
    // leaves before SetView.
    if (graphType == kGraphLinReg) {
        GraphLinReg();
        return;
    }
    // SetView is virtual and redraws in the base version, so it has to come before the curve is
    // added.
    SetView();
    switch (graphType) {
    case kGraphTwoSample: GraphTwoSample(); break;
    case kGraphPD: GraphPD(); break;
    case kGraphCD: GraphCD(); break;
    case kGraphOneProp: GraphOneProp(); break;
    case kGraphTwoProp: GraphTwoProp(); break;
    case kGraphInterval: GraphInterval(); break;
    case kGraphDifferenceInterval: GraphDifferenceInterval(); break;
    case kGraphInverse: GraphInverse(); break;
    default: GraphTest(); break;
    }
}

// ---- normal

void NormalDistribution::GraphTest() {
    // Without a source the condition is 3, which matches no tail.
    const int condition = source ? source->Condition() : 3;
    const QDString eq(zGraphEquation);
    GraphEquation(eq);
    DrawAnyTails(eq, QDString("z"), condition, "-4", "4");
    const obcd z = GetNamedOBCD("z"), p = GetNamedOBCD("prob");
    DrawBottomPrompts("z=", z, "p=", &p);
}

// Graph has already set the preset window; this replaces it with one fitted to the mean and the
// deviation.
void NormalDistribution::GraphPD() {
    const std::string sd = Text(GetNamedOBCD("\xED\x78")), mean = Text(GetNamedOBCD("\xED\x72"));
    SetNormalView(QDString(sd.c_str()), QDString(mean.c_str()));
    DrawPDGraph(QDString(FormatEquation(normalDistEq, {mean, sd, sd}).c_str()), QDString(Text(GetNamedOBCD("x")).c_str()));
}

void NormalDistribution::GraphCD() {
    // The bounds are the standardised ones from the results, so the standard curve serves for
    // whatever mean and deviation were given.
    DrawCDGraph(QDString(zGraphEquation), GetNamedOBCD(kZLow), GetNamedOBCD(kZUp), QDString(""));
}

// Draws the curve with the given mean and deviation and shades the area that belongs to the bounds
// found.
void NormalDistribution::GraphInverse() {
    const int condition = source ? source->Condition() : 3;
    const std::string sd = Text(GetNamedOBCD("\xED\x78")), mean = Text(GetNamedOBCD("\xED\x72"));
    SetNormalView(QDString(sd.c_str()), QDString(mean.c_str()));
    const QDString eq(FormatEquation(normalDistEq, {mean, sd, sd}).c_str());
    GraphEquation(eq);
    const obcd x1 = GetNamedOBCD("x\xEC\xF1InvN");
    // Code 53 has two bounds with the area between them, which DrawAnyTails does not handle, so it
    // is shaded here.
    if (condition == 53) {
        const obcd x2 = GetNamedOBCD("x\xEC\xF2InvN");
        ShadeEquation(eq, x1, x2);
        DrawBottomPrompts("x1=", x1, "x2=", &x2);
        return;
    }
    // These are the same expressions that SetNormalView uses for its limits, so the shading ends
    // at the window's edge.
    const std::string lower = std::string(MIN_STDEV_X) + "*" + sd + "+" + mean;
    const std::string upper = std::string(MAX_STDEV_X) + "*" + sd + "+" + mean;
    DrawAnyTails(eq, QDString("x\xEC\xF1InvN"), condition, lower.c_str(), upper.c_str());
    DrawBottomPrompts("x1=", x1);
}

// ---- Student t

QDString TDistribution::ConstructTGraphEquation() {
    // The degrees of freedom go into the text as a number, for example "tpdf(x,9.0)"; x stays the
    // variable.
    return QDString(FormatEquation("tpdf(x,%s)", {GetDOF().Text()}).c_str());
}

void TDistribution::GraphTest() {
    const int condition = source ? source->Condition() : 3;
    const QDString eq = ConstructTGraphEquation();
    GraphEquation(eq);
    DrawAnyTails(eq, QDString("t"), condition, "-4", "4");
    const obcd t = GetNamedOBCD("t"), p = GetNamedOBCD("prob");
    DrawBottomPrompts("t=", t, "p=", &p);
}

void TDistribution::GraphPD() { DrawPDGraph(ConstructTGraphEquation(), QDString(Text(GetNamedOBCD("x")).c_str())); }

void TDistribution::GraphCD() {
    DrawCDGraph(ConstructTGraphEquation(), GetNamedOBCD(kTLow), GetNamedOBCD(kTUp), QDString(""));
}

// Shows the data of the regression test as a scatter plot with the fitted line over it. The array
// set belongs to this method until ReplaceModuleWindow accepts it.
void TDistribution::GraphLinReg() {
    constexpr int kScatter = 1, kLinearR = 9, kDescriptions = 10;
    constexpr short kStatGraphCommand = 3209;
    constexpr int kXList = 2074, kYList = 2075, kFreq = 2076;
    // Zero-filled, so the names are empty strings when there is no source.
    unsigned char xFolder[9] = {}, xName[9] = {}, yFolder[9] = {}, yName[9] = {}, fFolder[9] = {}, fName[9] = {};
    if (source) {
        source->FileArgInfo(kXList, xFolder, xName);
        source->FileArgInfo(kYList, yFolder, yName);
        // A nonzero result means that no frequency list was found, and the name "1" then stands
        // for a frequency of one.
        if (source->FileArgInfo(kFreq, fFolder, fName)) std::strcpy(reinterpret_cast<char*>(fName), "1");
    }
    const std::string b = Text(GetNamedOBCD("b")), a = Text(GetNamedOBCD("a"));
    // The data as a scatter plot (StatGraph 2), the line of the test over it
    // (StatGraph 1).
    StatMCSSystemData entries[9];
    StatMCSSystemData& scatter = entries[1];
    scatter.draw = 1;
    scatter.type = kScatter;
    std::memcpy(scatter.xFolder, xFolder, 9);
    std::memcpy(scatter.xName, xName, 9);
    std::memcpy(scatter.yFolder, yFolder, 9);
    std::memcpy(scatter.yName, yName, 9);
    // An empty frequency folder is replaced by that of the x list.
    std::memcpy(scatter.fFolder, *fFolder ? fFolder : xFolder, 9);
    std::memcpy(scatter.fName, *fName ? fName : reinterpret_cast<const unsigned char*>("1"), 2);
    scatter.mark = 1;
    auto** set = new StatGraphData*[kDescriptions];
    for (int j = 0; j < kDescriptions; ++j) set[j] = new StatGraphData;
    // On failure the set is still owned here, so the descriptions are released before leaving.
    if (PrepareStatGraphs(entries, set, 2) != 0) {
        DeleteDrawStatGraphData(&set);
        return;
    }
    StatGraphData& line = *set[1];
    // Starts from a fresh description, so nothing that PrepareStatGraphs wrote into this place
    // remains. This is why it follows that call.
    line = StatGraphData();
    line.on = 1;
    line.graphType = kLinearR;
    line.mark = 1;
    // The formula is the text to evaluate, "2*x+3" for b = 2 and a = 3. The name below is the text
    // to show and has another character where the formula has "*".
    line.formula = b + "*x+" + a;
    line.name = "y=" + b + "\xEE\x10" + "x+" + a;
    const auto bounds = [](const unsigned char* folder, const unsigned char* name, int parts, bool isX) {
        obcd min{}, max{};
        // A list without a minimum and maximum leaves the limits of that axis as they were. The
        // calls below widen x by a tenth of its span at each end and y by a fifth.
        if (GetMinMaxBounds(folder, name, parts, min, max)) SetMinMax(min, max, isX);
    };
    bounds(xFolder, xName, 10, true);
    bounds(yFolder, yName, 5, false);
    // If the window accepts the set, it takes it over; releasing it here as well would free it
    // twice.
    if (!ReplaceModuleWindow(kStatGraphCommand, set, 1, false)) DeleteDrawStatGraphData(&set);
}

// ---- chi-square

QDString ChiDistribution::ConstructChiGraphEquation() {
    // Divides the kernel by its own integral from 0 to infinity, so the area under the curve is 1.
    // For 2 degrees of freedom the kernel is e^(-0.5x), the integral is 2 and the factor 1/2.
    const std::string df = GetDOF().Text();
    const std::string kernel = FormatEquation(chiEquationFormat, {df});
    // With 1 degree of freedom the kernel grows without limit towards 0, so the constant is
    // written down instead of being integrated.
    std::string c = "2.506628268";
    if (Number(StrToOBCD(df.c_str())) != 1) c = Text(Integrate(QDString(kernel.c_str()), "0", kInfinity, integralAccuracy));
    return QDString(("(1/" + c + ")*" + kernel).c_str());
}

// The right edge grows in a straight line with the degrees of freedom: 10 gives 11.571458 +
// 14.735396, about 26.3.
QDString ChiDistribution::GetMaxChiXString() {
    obcd df = StrToOBCD(GetDOF().Text()), slope = StrToOBCD("1.1571458"), offset = StrToOBCD("14.735396");
    Stat_Cal_mul(&df, &slope);
    Stat_Cal_add(&df, &offset);
    return QDString(Text(df).c_str());
}

// Replaces the preset window. x starts at 0, since the density is defined from there, and only the
// right edge depends on the data.
void ChiDistribution::SetViewWindow(_ViewWindow& w) {
    Cal_setn_OBC(0, &w.xmin);
    w.xmax = StrToOBCD(GetMaxChiXString().Text());
    Cal_setn_OBC(1, &w.xscale);
    w.ymin = StrToOBCD("-0.15");
    w.ymax = StrToOBCD("0.5");
    Cal_setn_OBC(1, &w.yscale);
    SetViewDots(w);
}

void ChiDistribution::GraphTest() {
    const QDString eq = ConstructChiGraphEquation();
    GraphEquation(eq);
    const obcd chi = GetNamedOBCD("\xED\x7C\xED\xF2");
    // Shades the right tail whatever the alternative is. The tail ends at the window's edge, so a
    // statistic beyond that edge shades nothing.
    ShadeEquation(eq, chi, StrToOBCD(GetMaxChiXString().Text()));
    const obcd p = GetNamedOBCD("prob");
    DrawBottomPrompts(CHI_PROMPT, chi, "p=", &p);
}

void ChiDistribution::GraphPD() {
    const QDString eq = ConstructChiGraphEquation();
    // The condition is added after the equation has been built, because the shading in GraphTest
    // uses the equation without it.
    DrawPDGraph(QDString((std::string(eq.Text()) + chiCondition).c_str()), QDString(Text(GetNamedOBCD("x")).c_str()));
}

void ChiDistribution::GraphCD() {
    DrawCDGraph(ConstructChiGraphEquation(), GetNamedOBCD(kLowerMessage), GetNamedOBCD(kUpperMessage),
                QDString(chiCondition));
}

// ---- F

QDString FDistribution::GetFGraphBetaLogarithm(const QDString& n, const QDString& d) {
    // The tests below compare texts, not numbers, and expect the one-decimal form that
    // GetDOFFromSampleSize writes.
    const std::string a = n.Text(), b = d.Text();
    // Both halves are 1/2 here, and the beta function of 1/2 and 1/2 is pi. The text is already a
    // base-10 logarithm, so it is returned without the conversion.
    if (a == "1.0" && b == "1.0") return QDString((std::string(logString) + kPiString + ")").c_str());
    obcd value{};
    if (a == "1.0" || b == "1.0") {
        // With one argument equal to 1/2, the function for that case needs just the other one: 1.0
        // and 5.0 pass on 5.0/2.
        obcd k = StrToOBCD(((a == "1.0" ? b : a) + "/2").c_str());
        Cal_lnBetaHalf(&k, &value);
    } else {
        const obcd x = StrToOBCD((a + "/2").c_str()), y = StrToOBCD((b + "/2").c_str());
        Cal_lnBeta(&x, &y, &value);
    }
    return ConvertLnStringToLog(QDString(Text(value).c_str()));
}

QDString FDistribution::ConstructFGraphEquation(const QDString& n, const QDString& d) {
    const std::string a = n.Text(), b = d.Text();
    // Subtracts the logarithm of the beta function and raises 10 to the sum, which turns the
    // logarithms back into the density. Both parts must therefore be in base 10.
    return QDString(("10^(" + FormatEquation(fLogEquation, {a, b, a, b, b, a}) + "-" + GetFGraphBetaLogarithm(n, d).Text() +
                     ")")
                        .c_str());
}

void FDistribution::SetViewWindow(_ViewWindow& w) {
    Cal_setn_OBC(0, &w.xmin);
    // GraphTwoSample ends its right tail at the same 5, so the two values have to agree.
    Cal_setn_OBC(5, &w.xmax);
    Cal_setn_OBC(1, &w.xscale);
    w.ymin = StrToOBCD("-0.6");
    w.ymax = StrToOBCD("2.0");
    Cal_setn_OBC(1, &w.yscale);
    SetViewDots(w);
}

// The F version of DrawAnyTails. The curve is not symmetric about 0, so the opposite tail starts
// at the reciprocal and not at the negated value.
void FDistribution::DrawFTails(const QDString& eq, int condition, const char* lowerText, const char* upperText) {
    obcd f = GetNamedOBCD(kFMessage);
    const obcd lower = StrToOBCD(lowerText), upper = StrToOBCD(upperText);
    switch (condition) {
    case 0: {
        obcd r{};
        Cal_setn_OBC(1, &r);
        Stat_Cal_div(&r, &f);
        // The smaller of f and 1/f ends the left tail and the larger one starts the right tail.
        // Both 2 and 0.5 shade 0 to 0.5 and 2 to 5.
        const bool fSmaller = Below(f, r);
        ShadeEquation(eq, lower, fSmaller ? f : r);
        ShadeEquation(eq, fSmaller ? r : f, upper);
        break;
    }
    case 1: ShadeEquation(eq, lower, f); break;
    case 2: ShadeEquation(eq, f, upper); break;
    default: break;
    }
}

void FDistribution::GraphTwoSample() {
    // The degrees of freedom are the sample sizes less one, with the first sample in the
    // numerator.
    const QDString n = GetDOFFromSampleSize(QDString("n\xEC\xF1"));
    const QDString d = GetDOFFromSampleSize(QDString("n\xEC\xF2"));
    const QDString eq = ConstructFGraphEquation(n, d);
    // The curve gets the condition x≥0, while DrawFTails below works with the bare equation and
    // its own limits.
    GraphEquation(QDString((std::string(eq.Text()) + kFCondition).c_str()));
    DrawFTails(eq, source ? source->Condition() : 3, "0", "5");
    const obcd f = GetNamedOBCD(kFMessage), p = GetNamedOBCD("prob");
    DrawBottomPrompts("F=", f, "p=", &p);
}

void FDistribution::GraphPD() {
    // Here the two degrees of freedom come from the results under their own labels, not from
    // sample sizes.
    const QDString eq = ConstructFGraphEquation(QDString(Text(GetNamedOBCD("n:df")).c_str()),
                                                QDString(Text(GetNamedOBCD("d:df")).c_str()));
    DrawPDGraph(QDString((std::string(eq.Text()) + kFCondition).c_str()), QDString(Text(GetNamedOBCD("x")).c_str()));
}

void FDistribution::GraphCD() {
    const QDString eq = ConstructFGraphEquation(QDString(Text(GetNamedOBCD("n:df")).c_str()),
                                                QDString(Text(GetNamedOBCD("d:df")).c_str()));
    DrawCDGraph(eq, GetNamedOBCD(kLowerMessage), GetNamedOBCD(kUpperMessage), QDString(kFCondition));
}

// ---- analysis of variance

void AnovaDistribution::Graph() {
    constexpr int kMedBox = 5, kSamples = 6, kDescriptions = 10;
    constexpr short kStatGraphCommand = 3209;
    // Each sample of the analysis as a median box plot, StatGraph by sample.
    StatMCSSystemData entries[9];
    for (int i = 0; i < kSamples; ++i) {
        unsigned char folder[9] = {}, name[9] = {};
        // A missing sample is skipped but keeps its place, so with samples 0 and 2 present the
        // entry at 1 stays unused.
        if (!source || !source->OptionalListInfo(i, folder, name)) continue;
        StatMCSSystemData& e = entries[i];
        e.draw = 1;
        e.type = kMedBox;
        // The x, y and frequency folders are all set to the sample's own folder, and both names
        // below to the same list.
        for (char* f : {e.xFolder, e.yFolder, e.fFolder}) std::memcpy(f, folder, 9);
        std::memcpy(e.xName, name, 9);
        std::memcpy(e.yName, name, 9);
        std::strcpy(e.fName, "1");
        e.mark = 1;
    }
    if (KitMessageQueue* queue = KitThing::MessageQueue()) queue->Flush();
    // The set belongs to this method until the window takes it. ReplaceModuleWindow is tried after
    // a successful preparation, and if either step fails the set is released here.
    auto** set = new StatGraphData*[kDescriptions];
    for (int j = 0; j < kDescriptions; ++j) set[j] = new StatGraphData;
    // The statistics graph window takes the set with the command.
    if (PrepareStatGraphs(entries, set, kSamples) != 0 || !ReplaceModuleWindow(kStatGraphCommand, set, 1, false))
        DeleteDrawStatGraphData(&set);
}

// ---- factory

Distribution* DistributionFactory::MakeDistribution(_DistType type, _DistGraphType graph, DistributionSource* source) {
    // The caller owns the object returned and has to delete it. An unknown type gives nullptr.
    switch (type) {
    case kDistNormal: return new NormalDistribution(type, graph, source);
    case kDistT: return new TDistribution(type, graph, source);
    case kDistChi: return new ChiDistribution(type, graph, source);
    case kDistF: return new FDistribution(type, graph, source);
    case kDistAnova: return new AnovaDistribution(type, graph, source);
    // The four discrete classes pass their own type to the base, so they are given just the graph
    // type and the source.
    case kDistBinomial: return new BinomialDistribution(graph, source);
    case kDistPoisson: return new PoissonDistribution(graph, source);
    case kDistGeo: return new GeoDistribution(graph, source);
    case kDistHypGeo: return new HypGeoDistribution(graph, source);
    default: return nullptr;
    }
}

// Returns false when no class exists for the type. True means that drawing was attempted, since
// Graph reports nothing back.
bool GraphDistribution(int distType, int graphType, DistributionSource& source, int calc) {
    DistributionFactory factory;
    Distribution* d = factory.MakeDistribution(static_cast<_DistType>(distType), static_cast<_DistGraphType>(graphType),
                                               &source);
    if (!d) return false;
    // Has to be set before Graph, because the argument lookups made while drawing pass it to the
    // source.
    d->selectedCalculation = calc;
    d->Graph();
    // The object is needed just while the graph is being set up, so it is deleted here.
    delete d;
    return true;
}
