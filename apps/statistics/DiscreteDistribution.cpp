/*
 * Draws the result of a discrete distribution as a histogram with one bar per whole number. The
 * constructor runs Prepare, which reads the bounds from the source, fixes the range and makes the
 * two lists anew. GraphPD then evaluates a text template for successive numbers, while GraphCD
 * calls the kernel through GetValueAtX; both store pairs with AddPair, the result's own pair
 * first. The tallest value found sets the height of the window, so SetView follows the loop, and
 * DrawHistogram comes last because it reads the lists.
 */
#include "apps/statistics/DiscreteDistribution.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/StatGraphDraw.h"
#include "apps/graph/ViewWindow.h"
#include "apps/stat-engine/StatCalculation.h"
#include "core/SCReal.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "kernel/distributions/DiscreteRanges.h"
#include "kernel/distributions/Hypergeometric.h"
#include "numbers/DoubleBackend.h"
#include "numbers/format/ObcdOperators.h"
#include "runtime/ErrWin.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

constexpr const char* kDistFolder = "system";
constexpr const char* kDistX = "DistX";
constexpr const char* kDistY = "DistY";
constexpr int kLowerMsg = 747, kUpperMsg = 748, kTrialsMsg = 2082;
// kMaxBars limits the width of the window, kMaxValues how many numbers are calculated, so the
// lists can reach past the window.
constexpr int kMaxBars = 33, kMaxValues = 1000;
// The templates have two kinds of placeholder: %s is filled once with the parameters, # again for
// each bar.
constexpr const char* kBinomialEq = "(exp(nCrln((%s),#)))*((%s)^#)*((1-(%s))^((%s)-#))";
constexpr const char* kPoissonEq = "((%s)^#)*(\xEE\x02^-(%s))/#!";
constexpr const char* kGeoEq = "piecewise(#>0,(1-(%s))^(#-1)*(%s),0)";
// The condition gives 0 where n-# would exceed N-M, a choice of more items than there are.
// Elsewhere the logarithms are summed before exp, so large combinations cancel instead of
// overflowing.
constexpr const char* kHypGeoEq =
    "piecewise(((%s)-#)>(%s)-(%s),0,exp(nCrln((%s),#)+nCrln((%s)-(%s),(%s)-#)-nCrln((%s),(%s))))";

std::string NormText(const obcd& v) { return QDString(v, 0).Text(); }
bool Finite(const obcd& v) { return SCReal(v).IsFinite(); }
double Value(const obcd& v) { return NormalOBCDToDouble(&v); }
obcd Whole(int n) {
    return StrToOBCD(std::to_string(n).c_str());
}

// Tries the active window first and then the other one. A dynamic_cast of a null pointer gives
// null, so a missing window needs no test of its own.
GraphWindow* StatGraphShown() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    QDModuleWindow* active = frame ? frame->ActiveWindow() : nullptr;
    for (QDModuleWindow* w : {active, active && frame ? frame->OtherWindow(active) : nullptr})
        if (auto* g = dynamic_cast<GraphWindow*>(w); g && g->IsStatGraph()) return g;
    return nullptr;
}

} // namespace

DiscreteDistribution::DiscreteDistribution(_DistType t, _DistGraphType g, DistributionSource* s)
    : Distribution(t, g, s) {
    // Distribution::Graph calls SetView before a value has been calculated, so a peak has to exist
    // already; 0.5 gives a y range from -0.125 to 0.625.
    largest = StrToOBCD("0.5");
    Prepare();
}

void DiscreteDistribution::Prepare() {
    const bool cumulative = graphType == kGraphCD;
    x = cumulative ? GetNamedOBCD(kUpperMsg) : GetNamedOBCD("x");
    const std::string trials = NormText(GetNamedOBCD(kTrialsMsg));
    const int r = cast_to_int(x);
    lower = GetNamedOBCD(kLowerMsg);
    upper = x;
    // A density starts 15 below x once x reaches 16: 20 starts at 5, 10 at 0 and -3 at -3.
    if (cumulative) firstX = cast_to_int(lower);
    else firstX = r >= 16 ? r - 15 : (r < 0 ? r : 0);
    double v = 0;
    if (!trials.empty() && trials != "Undefined" && !cumulative) {
        v = Value(StrToOBCD(trials.c_str()));
        // A start below 0 needs that many extra places: 10 trials from -3 give 13.
        if (firstX < 0) v -= firstX;
    } else {
        const obcd span = cumulative ? StrToOBCD((NormText(upper) + "-(" + NormText(lower) + ")").c_str())
                                     : StrToOBCD((NormText(x) + "*2").c_str());
        // An undefined or negative span becomes -1, which still leaves one bar after the + 2
        // below.
        v = Finite(span) ? Value(span) : -1;
        if (v < 0) v = -1;
        // The range grows to take in the number of trials: bounds 2 and 5 span 3, but 10 trials
        // widen that to 8.
        const obcd w = StrToOBCD((trials + "-(" + NormText(lower) + ")").c_str());
        if (Finite(w) && Value(w) > v) v = Value(w);
    }
    const int k = static_cast<int>(v);
    // A span of k holds k + 1 whole numbers with both ends counted, and one more place is added.
    const int bars = std::min(k + 2, kMaxBars);
    valueCount = std::min(k + 2, kMaxValues);
    windowEnd = firstX + bars;
    // Room for the result's own pair and every value the graph computes,
    // from below 0 when the range starts there.
    const int pairs = 1 + valueCount - (cumulative ? 0 : std::min(firstX, 0));
    char folder[9] = "system", nameX[9] = "DistX", nameY[9] = "DistY";
    // Removing the old lists first keeps the pairs of an earlier graph out of this one.
    BMCSDeleteVariable(folder, nameX);
    BMCSDeleteVariable(folder, nameY);
    // The second list is made once the first has succeeded; an error code waits in storeError
    // until DrawHistogram reports it.
    int e = ClibCreateList(folder, nameX, 12, static_cast<uint32_t>(std::max(pairs, 1)), 1);
    if (!e) e = ClibCreateList(folder, nameY, 12, static_cast<uint32_t>(std::max(pairs, 1)), 1);
    storeError = e;
    prepared = true;
}

// Writes both halves at the same position, so the lists stay in step. The position moves on after
// a failure too, and the first error code is the one kept.
void DiscreteDistribution::AddPair(const obcd& xValue, const obcd& yValue) {
    char folder[9] = "system", nameX[9] = "DistX", nameY[9] = "DistY";
    int e = ClibSetListData(folder, nameX, 12, static_cast<uint32_t>(counter), 1, &xValue);
    if (!e) e = ClibSetListData(folder, nameY, 12, static_cast<uint32_t>(counter), 1, &yValue);
    if (e && !storeError) storeError = e;
    ++counter;
}

obcd DiscreteDistribution::GetEquationValueAtX(const QDString& eq, const QDString& xText) {
    const obcd at = StrToOBCD(xText.Text());
    obcd zero{};
    Cal_setn_OBC(0, &zero);
    if (Value(at) < 0) return zero;
    const QDString trials = source ? source->ResultText(QDString(GetLangText(kTrialsMsg))) : QDString("");
    if (*trials.Text() && std::strcmp(trials.Text(), "Undefined") != 0 && Value(at) > Value(StrToOBCD(trials.Text())))
        return zero;
    // The number goes in without brackets. This works because negative numbers have already
    // returned 0, so no second minus sign can follow the one in "-#".
    obcd y = StrToOBCD(SubstituteChar(eq.Text(), '#', xText).Text());
    obcd check = y;
    // Code 5 counts as no density and gives 0. The test is made on a copy, as the function takes a
    // modifiable pointer.
    if (Cal_jdata_OBC(&check) == 5) return zero;
    return y;
}

void DiscreteDistribution::SetViewWindow(_ViewWindow& w) {
    w.xmin = Whole(firstX);
    w.xmax = Whole(windowEnd);
    Cal_setn_OBC(1, &w.xscale);
    FindSpacedMinMaxY(largest, w.ymin, w.ymax);
    w.yscale = StrToOBCD("0.1");
    // Comes last, because the dot sizes are worked out from the limits set above.
    SetViewDots(w);
}

// Unlike the base version this sends no redraw command; the histogram is drawn from the lists
// afterwards.
void DiscreteDistribution::SetView() {
    _ViewWindow window{};
    LoadVWin(window);
    SetViewWindow(window);
    StoreVWin(window);
}

void DiscreteDistribution::DrawHistogram() {
    if (storeError) {
        ErrWin(storeError, 0);
        return;
    }
    GraphHistogramFromList(kDistX, kDistY);
    if (GraphWindow* g = StatGraphShown()) {
        const obcd p = GetNamedOBCD("prob"), none{};
        g->SetBottomPrompts(p, none, "p=", nullptr);
        ForceTrace(g);
    }
}

void DiscreteDistribution::DrawDiscreteDistribution(const QDString& eq, const QDString& xText) {
    // Position 0 holds the result itself. The loop then adds the neighbours, and x once more when
    // it lies in the range.
    AddPair(StrToOBCD(xText.Text()), GetEquationValueAtX(eq, xText));
    Cal_setn_OBC(0, &largest);
    bool broken = false;
    // Starts at 0 or lower even if the window starts later. For x = 20 the pairs begin at 0, but
    // the peak is taken from 5 onwards, so bars left of the window do not set its height.
    for (int i = std::min(firstX, 0); i < valueCount; ++i) {
        const QDString at(std::to_string(i).c_str());
        obcd y = GetEquationValueAtX(eq, at);
        obcd check = y;
        if (Cal_werror_OBC(&check) == 0) {
            if (i >= firstX && i < windowEnd && Value(y) > Value(largest)) largest = y;
            AddPair(Whole(i), y);
        }
        if (BreakCheck()) {
            broken = true;
            break;
        }
    }
    // Without a positive value the y range would have no height.
    if (Value(largest) == 0) largest = StrToOBCD("0.5");
    SetView();
    if (broken) {
        ErrWin(1, 0);
        return;
    }
    DrawHistogram();
}

bool DiscreteDistribution::OutputNearbyValues() {
    Cal_setn_OBC(0, &largest);
    bool broken = false;
    for (int i = firstX; i < firstX + valueCount; ++i) {
        // GetValueAtX overwrites upper, so after this loop upper is the last number tried, while x
        // still holds the bound that was asked for.
        const obcd y = GetValueAtX(Whole(i));
        if (Value(y) > Value(largest)) largest = y;
        AddPair(Whole(i), y);
        if (BreakCheck()) {
            broken = true;
            break;
        }
    }
    if (Value(largest) == 0) largest = StrToOBCD("0.5");
    return broken;
}

void DiscreteDistribution::GraphCD() {
    CalcBusyDispON();
    AddPair(x, GetValueAtX(x));
    const bool broken = OutputNearbyValues();
    SetView();
    if (broken) {
        ErrWin(1, 0);
        return;
    }
    DrawHistogram();
    CalcBusyDispOFF();
}

// ---- the four distributions

BinomialDistribution::BinomialDistribution(_DistGraphType g, DistributionSource* s)
    : DiscreteDistribution(kDistBinomial, g, s), nText(NormText(GetNamedOBCD(kTrialsMsg)).c_str()),
      pText(NormText(GetNamedOBCD("pos")).c_str()) {}

void BinomialDistribution::GraphPD() {
    const std::string n = nText.Text(), p = pText.Text();
    DrawDiscreteDistribution(QDString(FormatEquation(kBinomialEq, {n, p, p, n}).c_str()), QDString(NormText(x).c_str()));
}

obcd BinomialDistribution::GetValueAtX(const obcd& at) {
    upper = at;
    obcd result{};
    // lower stays at the given bound while at moves, so successive calls give the cumulative
    // values bar by bar.
    nbxp(&lower, upper, StrToOBCD(nText.Text()), &result, StrToOBCD(pText.Text()));
    return result;
}

PoissonDistribution::PoissonDistribution(_DistGraphType g, DistributionSource* s)
    : DiscreteDistribution(kDistPoisson, g, s), meanText(NormText(GetNamedOBCD("\xED\x71")).c_str()) {}

void PoissonDistribution::GraphPD() {
    const std::string m = meanText.Text();
    DrawDiscreteDistribution(QDString(FormatEquation(kPoissonEq, {m, m}).c_str()), QDString(NormText(x).c_str()));
}

obcd PoissonDistribution::GetValueAtX(const obcd& at) {
    upper = at;
    obcd result{};
    npxp(&lower, upper, StrToOBCD(meanText.Text()), &result);
    return result;
}

GeoDistribution::GeoDistribution(_DistGraphType g, DistributionSource* s)
    : DiscreteDistribution(kDistGeo, g, s), pText(NormText(GetNamedOBCD("pos")).c_str()) {}

void GeoDistribution::GraphPD() {
    const std::string p = pText.Text();
    DrawDiscreteDistribution(QDString(FormatEquation(kGeoEq, {p, p}).c_str()), QDString(NormText(x).c_str()));
}

obcd GeoDistribution::GetValueAtX(const obcd& at) {
    upper = at;
    obcd result{};
    ngxp(&lower, upper, StrToOBCD(pText.Text()), &result);
    return result;
}

HypGeoDistribution::HypGeoDistribution(_DistGraphType g, DistributionSource* s)
    : DiscreteDistribution(kDistHypGeo, g, s), mText(NormText(GetNamedOBCD("M")).c_str()),
      bigNText(NormText(GetNamedOBCD("N")).c_str()), nText(NormText(GetNamedOBCD("n")).c_str()) {}

void HypGeoDistribution::GraphPD() {
    const std::string n = nText.Text(), N = bigNText.Text(), M = mText.Text();
    // Three parameters fill nine places, so this order must match kHypGeoEq place by place.
    DrawDiscreteDistribution(QDString(FormatEquation(kHypGeoEq, {n, N, M, M, N, M, n, N, n}).c_str()),
                             QDString(NormText(x).c_str()));
}

obcd HypGeoDistribution::GetValueAtX(const obcd& at) {
    upper = at;
    obcd result{};
    // The kernel call takes M before N, the other way round from the start of the template.
    nhgc(&lower, upper, StrToOBCD(nText.Text()), &result, StrToOBCD(mText.Text()), StrToOBCD(bigNText.Text()));
    return result;
}
