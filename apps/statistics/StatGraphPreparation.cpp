/*
 * Turns the drawn StatGraph entries into points, bars and boxes, and in automatic mode fits the
 * view window to them. MakeDrawStatGraphData allocates ten graphs and SpPrepare fills them in two
 * passes. The first reads the entries and gathers one histogram start, step and maximum for all of
 * them; the interval dialog then confirms start and step, and the second pass builds the graphs
 * while widening shared x and y ranges. An error in one graph turns them all off. A set handed out
 * goes back through DeleteDrawStatGraphData.
 */
#include "apps/statistics/StatGraphPreparation.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "apps/graph-app/GraphFunctionRecords.h"
#include "apps/graph-app/ProgramDrawCommands.h"
#include "apps/graph-app/ViewWindowFlags.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/ViewWindow.h"
#include "apps/statistics/StatGraphData.h"
#include "apps/statistics/StatGraphHiddenLists.h"
#include "apps/statistics/StatHideLists.h"
#include "apps/statistics/StatRecords.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "kernel/common/CalListRef.h"
#include "kernel/common/KernelListReals.h"
#include "kernel/statistics/MinMax.h"
#include "kernel/statistics/Quartiles.h"
#include "numbers/CalDigitRounding.h"
#include "numbers/CalRounding.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"

using namespace graphbcd;

namespace {

// Slot 0 is allocated like the others but never filled here: both passes of SpPrepare start at 1,
// so slot and entry numbers agree.
constexpr int kSpSets = 10;
constexpr int kSpMaxBars = 155;
constexpr int kSpErrBreakDimension = 9;
constexpr int kSpErrEmptyHistogram = 8;
constexpr int kSpErrDomain = 16;
constexpr int kSpErrInvalidType = 32;
constexpr int kSpErrNoMemory = 4;
constexpr int kSpErrNoStatGraphs = 50;
constexpr int kSpErrStatGraphSetting = 51;
constexpr int kSpErrStatCalculation = 53;
const char kSpHStart[3] = {'\xE4', '\x94', 0};
const char kSpHStep[3] = {'\xE4', '\x95', 0};

struct SpRange {
    bool set = false;
    obcd min{}, max{};
    // The first pair is taken whatever its value. Without the set flag the initial members would
    // count as data and a range of 5 to 8 could be stretched towards them.
    void Take(const obcd& lo, const obcd& hi) {
        if (!set || Less(lo, min)) min = lo;
        if (!set || Less(max, hi)) max = hi;
        set = true;
    }
};

// An empty name and the name "1" both mean that each value counts once.
bool SpNoFrequency(const char* name) { return name[0] == 0 || std::strcmp(name, "1") == 0; }

// The elements of a list of numbers, exact ones at their decimal values:
// 0, 9 when the list is missing, 32 when an element is no real number.
int SpReadReals(const char* folder, const char* name, std::vector<obcd>& out) {
    out.clear();
    uint32_t size = 0, count = 0;
    unsigned char* data = nullptr;
    MCSDirEntry* entry = nullptr;
    if (ClibGetListInfo(folder, name, &size, &data, &entry, &count) != 0)
        return kSpErrBreakDimension;
    out.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        obcd v{};
        if (KernelListReal(CalListRef{folder, name}, i, &v) != 0)
            return kSpErrInvalidType;
        out.push_back(v);
    }
    return 0;
}

// Overwrites the real and creates it only when that fails; 4 means that neither worked.
int SpStoreReal(const char* name, const obcd& v) {
    if (WriteSystemRealData(name, &v) == 0 || CreateSystemReal(name, &v) == 0)
        return 0;
    return kSpErrNoMemory;
}

// Scatter and xyLine points; a frequency decides only whether a point is
// shown. xs/ys widen the ranges.
int SpScatterPoints(const StatMCSSystemData& e, StatGraphData& d, SpRange& xs, SpRange& ys) {
    std::vector<obcd> x, y, f;
    if (int r = SpReadReals(e.xFolder, e.xName, x)) return r;
    if (int r = SpReadReals(e.yFolder, e.yName, y)) return r;
    if (x.empty() || y.empty()) return kSpErrBreakDimension;
    const bool withF = !SpNoFrequency(e.fName);
    if (withF) {
        if (int r = SpReadReals(e.fFolder, e.fName, f)) return r;
        if (f.empty()) return kSpErrBreakDimension;
    }
    // Lists of unequal length are cut to the shortest: 5 x values, 4 y values and 3 frequencies
    // give 3 points.
    size_t n = x.size() < y.size() ? x.size() : y.size();
    if (withF && f.size() < n) n = f.size();
    SpRange xr;
    for (size_t t = 0; t < n; ++t) {
        if (withF) {
            // The frequency is checked before the point is taken, so a negative or non-numeric one
            // ends the whole graph with 16, while a zero merely hides its point.
            if (!IsNumber(f[t]) || IsNegative(f[t])) return kSpErrDomain;
            if (IsZero(f[t])) continue;
        }
        d.x.push_back(x[t]);
        d.y.push_back(y[t]);
    }
    if (d.x.empty()) return kSpErrStatCalculation;
    // The x extent is the data's: every x, or those of a positive frequency.
    const size_t xn = withF ? (x.size() < f.size() ? x.size() : f.size()) : x.size();
    for (size_t t = 0; t < xn; ++t)
        if (!withF || IsPositive(f[t])) xr.Take(x[t], x[t]);
    SpRange yr;
    for (const obcd& v : d.y) yr.Take(v, v);
    // Level data gets a height by reaching to zero: all y at 5 give 0 to 5, all at -5 give -5 to
    // 0. All at 0 stay without height, which SpPrepare answers with 53 in automatic mode unless
    // another graph widens the range.
    if (Equal(yr.min, yr.max)) {
        if (IsPositive(yr.min)) yr.min = Num(0);
        else if (IsNegative(yr.min)) yr.max = Num(0);
    }
    xs.Take(xr.min, xr.max);
    ys.Take(yr.min, yr.max);
    return 0;
}

struct SpHistogramData {
    std::vector<obcd> x, f;
    obcd min{}, max{};
};

int SpReadHistogram(const StatMCSSystemData& e, SpHistogramData& h) {
    if (int r = SpReadReals(e.xFolder, e.xName, h.x)) return r;
    if (!SpNoFrequency(e.fName))
        if (int r = SpReadReals(e.fFolder, e.fName, h.f)) return r;
    if (h.x.empty()) return kSpErrEmptyHistogram;
    // Unlike scatter points, a histogram does not cut its lists to the shorter one: a different
    // length is error 9. SpHistogramBars relies on this when it indexes h.f by the position in
    // h.x.
    if (!SpNoFrequency(e.fName) && h.f.size() != h.x.size()) return kSpErrBreakDimension;
    h.min = h.max = h.x[0];
    for (const obcd& v : h.x) {
        if (Less(v, h.min)) h.min = v;
        if (Less(h.max, v)) h.max = v;
    }
    return 0;
}

// The bars from start by step up to the first bar starting at or above max.
int SpHistogramBars(const SpHistogramData& h, const obcd& start, const obcd& step, const obcd& max, StatGraphData& d,
                  int* bars) {
    *bars = 0;
    // The bars are half open, so a value on a border belongs to the bar that starts there. With
    // start 0, step 2 and max 6 the bars start at 0, 2, 4 and 6; the fourth is needed to count the
    // 6 itself. Values below start fall in no bar. If no bar has reached max after 155 of them,
    // the result is 51.
    for (int k = 1; k <= kSpMaxBars; ++k) {
        // Both borders are computed from start, not from the previous bar, so rounding does not
        // build up and the end of one bar is the same number as the start of the next.
        const obcd s = Add(start, Mul(Num(k - 1), step));
        const obcd e = Add(start, Mul(Num(k), step));
        obcd sum = Num(0);
        for (size_t i = 0; i < h.x.size(); ++i)
            if (!Less(h.x[i], s) && Less(h.x[i], e)) sum = Add(sum, h.f.empty() ? Num(1) : h.f[i]);
        if (!IsNumber(sum)) return kSpErrDomain;
        d.x.push_back(s);
        d.y.push_back(sum);
        if (!Less(s, max)) {
            *bars = k;
            return 0;
        }
    }
    return kSpErrStatGraphSetting;
}

// Accepts types 1, 2, 4, 5, 6 and 8; SpPrepare reports 51 for the others.
bool SpPrepared(int type) { return (type >= 1 && type <= 6 && type != 3) || type == 8; }

// The list the statistics kernel reads for a graph's list: the list
// itself when it holds decimal reals, else a work copy of its values (an
// exact list typed in Main), deleted with this object.
class SpKernelList {
public:
    SpKernelList(const char* folder, const char* name, const char* workName) {
        std::strncpy(list.folder, folder, 8);
        std::strncpy(list.name, name, 8);
        std::strcpy(work.folder, "@APLWORK");
        std::strcpy(work.name, workName);
    }
    ~SpKernelList() {
        // Just the work copy is deleted; the user's own list must survive this object.
        if (copied) BMCSDeleteVariable(work.folder, work.name);
    }
    // 0, or 32 for an element that is no real number, 4 without memory.
    int Prepare() {
        // Must run before Ref, because it decides through copied whether Ref names the list itself
        // or the work copy.
        const int e = MakeHideListStatCalc(list, work, &copied);
        // Translates the copy's errors into those of this preparation: 32 and 43 become 32, 65
        // becomes 9, and other codes, 0 included, pass unchanged.
        return e == 32 || e == 43 ? kSpErrInvalidType : e == 65 ? kSpErrBreakDimension : e;
    }
    CalListRef Ref() const { return copied ? CalListRef{work.folder, work.name} : CalListRef{list.folder, list.name}; }

private:
    StatListName list, work;
    bool copied = false;
};

// A MedBox or ModBox: minimum, quartiles, median and maximum of the data
// (values of a positive frequency), by the kernel's quartile rule.
int SpMedBox(const StatMCSSystemData& e, StatGraphData& d, SpRange& xs) {
    const bool withF = !SpNoFrequency(e.fName);
    std::vector<obcd> values;
    if (int r = SpReadReals(e.xFolder, e.xName, values)) return r;
    if (values.empty()) return kSpErrBreakDimension;
    // The two work names must differ, since both copies can exist at once. As locals they are also
    // deleted on every early return below.
    SpKernelList xList(e.xFolder, e.xName, "sgbox_x"), fList(e.fFolder, e.fName, "sgbox_f");
    if (int r = xList.Prepare()) return r;
    if (withF)
        if (int r = fList.Prepare()) return r;
    const CalListRef x = xList.Ref();
    const CalListRef f = fList.Ref();
    obcd v[5] = {};
    // The five values go to v in ascending order of meaning: minimum, Q1, median, Q3, maximum. A
    // call runs only while r is still 0, so the first error is the one reported.
    int r = withF ? Cal_MinMax2(&x, &f, &v[0], &v[4]) : Cal_MinMax(&x, &v[0], &v[4]);
    if (r == 0) r = withF ? Cal_Q1Fn(&x, &f, &v[1]) : Cal_Q1F1(&x, &v[1]);
    if (r == 0) r = withF ? Cal_MedFn(&x, &f, &v[2]) : Cal_MedF1(&x, &v[2]);
    if (r == 0) r = withF ? Cal_Q3Fn(&x, &f, &v[3]) : Cal_Q3F1(&x, &v[3]);
    // The kernel's 1 is reported as 53; other codes keep their number.
    if (r != 0) return r == 1 ? kSpErrStatCalculation : r;
    for (const obcd& b : v)
        if (!IsNumber(b)) return kSpErrStatCalculation;
    d.x.assign(v, v + 5);
    d.boxMin = v[0];
    d.boxQ1 = v[1];
    d.boxMed = v[2];
    d.boxQ3 = v[3];
    d.boxMax = v[4];
    xs.Take(v[0], v[4]);
    if (e.type != 6)
        return 0;
    // A ModBox: the values beyond the fences 1.5 box lengths out, each
    // once and ascending, and the whisker ends inside them. The minimum and
    // the maximum stay the box list's own ends.
    std::vector<obcd> weights;
    if (withF)
        if (int rf = SpReadReals(e.fFolder, e.fName, weights)) return rf;
    // With Q1 = 4 and Q3 = 8 the box is 4 long, reach is 6 and the fences lie at -2 and 14. A
    // minimum of -5 then sets lowFlag, a maximum of 12 leaves highFlag off.
    const obcd reach = Mul(Sub(v[3], v[1]), Text("1.5"));
    const obcd lowFence = Sub(v[1], reach), highFence = Add(v[3], reach);
    const bool lowFlag = Less(v[0], lowFence), highFlag = Less(highFence, v[4]);
    std::vector<obcd> low, high;
    // The ends start at the opposite extremes so that any value inside the fences can pull them
    // outwards: lowEnd comes down from the maximum, highEnd up from the minimum.
    obcd lowEnd = v[4], highEnd = v[0];
    const auto insert = [](std::vector<obcd>& list, const obcd& x) {
        size_t at = 0;
        while (at < list.size() && Less(list[at], x)) ++at;
        // An equal value is dropped, so repeated outliers appear once.
        if (at < list.size() && Equal(list[at], x)) return;
        list.insert(list.begin() + static_cast<long>(at), x);
    };
    for (size_t i = 0; i < values.size(); ++i) {
        // Values past the end of the frequency list count as having no frequency.
        if (withF && (i >= weights.size() || !IsPositive(weights[i]))) continue;
        const obcd& x = values[i];
        // The strict test against v[0] keeps every copy of the minimum out of low. A value exactly
        // on the fence passes both this test and the one for lowEnd.
        if (Less(v[0], x) && !Less(lowFence, x)) insert(low, x);
        if (!Less(x, highFence) && Less(x, v[4])) insert(high, x);
        if (!Less(x, lowFence) && Less(x, lowEnd)) lowEnd = x;
        if (!Less(highFence, x) && Less(highEnd, x)) highEnd = x;
    }
    const auto holds = [](const std::vector<obcd>& list, const obcd& x) {
        for (const obcd& y : list)
            if (Equal(y, x)) return true;
        return false;
    };
    d.belowWhisker = low;
    // The whisker end may already be in the list when it lies exactly on the fence, hence the
    // check before adding it. Below the box it goes last and above the box first, which keeps both
    // lists ascending.
    if (lowFlag && !holds(low, lowEnd)) d.belowWhisker.push_back(lowEnd);
    d.aboveWhisker.clear();
    if (highFlag && !holds(high, highEnd)) d.aboveWhisker.push_back(highEnd);
    d.aboveWhisker.insert(d.aboveWhisker.end(), high.begin(), high.end());
    // Replaces the five box values by five to seven in ascending order: a whisker end is put
    // between an extreme and the box only on a side that has outliers. In the example with fences
    // -2 and 14, minimum -5 and maximum 12, there are six.
    d.x = {v[0]};
    if (lowFlag) d.x.push_back(lowEnd);
    d.x.insert(d.x.end(), {v[1], v[2], v[3]});
    if (highFlag) d.x.push_back(highEnd);
    d.x.push_back(v[4]);
    return 0;
}

// Returns the error code, but success has to be read from failed: a cancelled interval dialog sets
// failed and still returns 0. The items must be freshly made, because the builders append to their
// x and y lists.
int SpPrepare(StatGraphData** items, bool automatic, bool showErrors, bool graphFunctionSelected, bool closeOn6,
              bool* failed) {
    *failed = false;
    // The log flags are cleared ahead of the loop, which tests them for histograms and boxes.
    if (automatic) {
        SetXLog(0);
        SetYLog(0);
    }
    SetUndefined(0);
    DeleteGraphHideSystemVar();
    StatMCSSystemData entries[kSpSets];
    bool histogram = false;
    SpHistogramData hist[kSpSets];
    obcd start{}, step{}, histMax{};
    bool candidates = false;
    int code = 0;
    for (int j = 1; j < kSpSets && code == 0; ++j) {
        StatMCSSystemData& e = entries[j];
        if (e.ReadMCS(j) != 0 || !e.draw) {
            // An entry that could not be read is marked as not drawn, so that the second pass
            // skips it too.
            e.draw = 0;
            continue;
        }
        items[j]->colour = SetDefaultGraphColor(j);
        const bool barsOrBoxes = e.type == 4 || e.type == 5 || e.type == 6 || e.type == 8;
        // Bars and boxes are refused with 51 while either axis is logarithmic.
        if (barsOrBoxes && (IsXLog() || IsYLog())) code = kSpErrStatGraphSetting;
        else if (!SpPrepared(e.type)) code = kSpErrStatGraphSetting;
        else if (e.type == 4 || e.type == 8) {
            histogram = true;
            code = SpReadHistogram(e, hist[j]);
            if (code == 0) {
                obcd lo = hist[j].min;
                Cal_intg_OBC(&lo);
                const obcd pitch = AutoHistPitch(hist[j].min, hist[j].max);
                // All histograms share one set of intervals: the lowest start, the highest maximum
                // and the finest step. Pitches of 2 and 5 give a step of 2. The candidates flag
                // makes the first histogram set all three.
                if (!candidates || Less(lo, start)) start = lo;
                if (!candidates || Less(histMax, hist[j].max)) histMax = hist[j].max;
                if (!candidates || Less(pitch, step)) step = pitch;
                candidates = true;
            }
        }
    }
    if (code == 0 && histogram) {
        // Outside automatic mode the stored start and step are left as they are, and the dialog
        // begins from those.
        if (automatic) {
            if (!IsNumber(start) || !IsNumber(step)) code = kSpErrStatGraphSetting;
            else if (SpStoreReal(kSpHStart, start) || SpStoreReal(kSpHStep, step)) code = kSpErrNoMemory;
        }
        if (code == 0) {
            // The interval dialog shows (and may change) the stored start
            // and step; anything but OK ends quietly, 134 when it was
            // closed from outside.
            const unsigned short answer = statPreparationHooks().runInterval(closeOn6);
            if (answer != 1002) {
                *failed = true;
                // This return skips the error handling at the end, so no error window appears; the
                // items are therefore turned off here.
                code = answer == 1167 ? 134 : 0;
                for (int j = 0; j < kSpSets; ++j) items[j]->on = 0;
                return code;
            }
            // The bars use what the dialog left stored, whereas histMax still comes from the data.
            // A start set at or above histMax therefore gives a single bar.
            if (ReadSystemRealData(kSpHStart, &start) != 0 || ReadSystemRealData(kSpHStep, &step) != 0)
                code = kSpErrNoMemory;
        }
    }
    SpRange xs, ys;
    int prepared = 0;
    for (int j = 1; j < kSpSets && code == 0; ++j) {
        const StatMCSSystemData& e = entries[j];
        if (!e.draw) continue;
        StatGraphData& d = *items[j];
        d.on = 1;
        d.graphType = e.type;
        d.mark = static_cast<unsigned short>(e.mark);
        if (e.type == 4 || e.type == 8) {
            // A histogram's mark follows from its type and replaces the one in the entry.
            d.mark = e.type == 4 ? 1 : 5;
            d.halfClassWidth = Div(step, Num(2));
            int bars = 0;
            code = SpHistogramBars(hist[j], start, step, histMax, d, &bars);
            if (code == 0) {
                // The range runs to the end of the last bar: start 0, step 2 and 4 bars give 0 to
                // 8.
                xs.Take(start, Add(start, Mul(Num(bars), step)));
                SpRange yr;
                for (const obcd& v : d.y) yr.Take(v, v);
                // Brings zero into the range, so heights of 3 to 7 give 0 to 7.
                if (IsPositive(yr.min) && IsPositive(yr.max)) yr.min = Num(0);
                if (IsNegative(yr.min) && IsNegative(yr.max)) yr.max = Num(0);
                ys.Take(yr.min, yr.max);
            }
        } else if (e.type == 5 || e.type == 6) {
            // Boxes widen the x range alone. If nothing but boxes is drawn, ys stays unset and the
            // y window is left untouched below.
            code = SpMedBox(e, d, xs);
        } else {
            code = SpScatterPoints(e, d, xs, ys);
        }
        if (code == 0) {
            d.name = GetLangText(556 + j - 1);
            ++prepared;
        }
    }
    if (code == 0 && automatic && xs.set) {
        if (Equal(xs.min, xs.max)) {
            code = kSpErrStatCalculation;
        } else {
            // The margins are a tenth of the width on each side and a fifth of the height: x from
            // 0 to 8 gives -0.8 to 8.8, y from 0 to 10 gives -2 to 12.
            const obcd dx = Div(Sub(xs.max, xs.min), Num(10));
            code = SetMinMax(Sub(xs.min, dx), Add(xs.max, dx), true);
        }
        if (code == 0 && ys.set) {
            if (Equal(ys.min, ys.max)) {
                code = kSpErrStatCalculation;
            } else {
                const obcd dy = Div(Sub(ys.max, ys.min), Num(5));
                code = SetMinMax(Sub(ys.min, dy), Add(ys.max, dy), false);
            }
        }
    }
    // No prepared graph is an error only if the regression graph function is not selected either,
    // as that alone is enough to draw.
    if (code == 0 && prepared == 0 && !graphFunctionSelected) code = kSpErrNoStatGraphs;
    if (code != 0) {
        DeleteGraphHideSystemVar();
        if (showErrors) {
            ErrWin(code, 0);
            GraphClearScreen();
        }
        // Graphs finished before the error are turned off as well, so no partial set is drawn.
        for (int j = 0; j < kSpSets; ++j) items[j]->on = 0;
        *failed = true;
    }
    return code;
}

} // namespace

// The pitch is a ninth of the distance from the minimum, made whole, to the maximum, then rounded.
// With minimum and maximum both 5 that distance is 0; the pitch becomes 1, since bars of width 0
// would never advance.
obcd AutoHistPitch(const obcd& min, const obcd& max) {
    obcd lo = min;
    Cal_intg_OBC(&lo);
    obcd v = Div(Sub(max, lo), Num(9));
    Cal_roundupx_OBC(&v, 4);
    return IsZero(v) ? Num(1) : v;
}

// Both limits are checked before either is stored, so a value out of range leaves the window as it
// was.
int SetMinMax(const obcd& min, const obcd& max, bool isX) {
    obcd lo = min, hi = max;
    if (int r = Check1e98(lo)) return r;
    if (int r = Check1e98(hi)) return r;
    const char* minName = ViewWindowRealName(isX ? 0 : 4);
    const char* maxName = ViewWindowRealName(isX ? 1 : 5);
    obcd old{};
    const bool hadOld = ReadSystemRealData(minName, &old) == 0;
    if (SpStoreReal(minName, lo)) return kSpErrNoMemory;
    if (SpStoreReal(maxName, hi)) {
        // Puts the old minimum back when the maximum cannot be stored, so that the two limits
        // still belong together.
        if (hadOld) SpStoreReal(minName, old);
        return kSpErrNoMemory;
    }
    const int pixels = isX ? GraphClientWidth() : GraphHalfClientHeight();
    // The dot size is the range divided by the pixels along the axis: 9.6 over a width of 320
    // would be 0.03. It has to follow every change of the limits.
    const obcd dot = Round(Div(Round(Sub(hi, lo)), Num(pixels)));
    SpStoreReal(ViewWindowRealName(isX ? 3 : 7), dot);
    return 0;
}

// One set of hooks serves the whole program; SpPrepare reaches the interval dialog through it.
StatPreparationHooks& statPreparationHooks() {
    static StatPreparationHooks hooks;
    return hooks;
}

// On true the caller owns the set and must release it with DeleteDrawStatGraphData; on false it is
// already released and *out is null. With quiet no error window is shown and the code goes to
// errOut, which may be null.
bool MakeDrawStatGraphData(StatGraphData*** out, bool quiet, int* errOut, bool closeOn6) {
    auto** set = new StatGraphData*[kSpSets];
    for (int j = 0; j < kSpSets; ++j) set[j] = new StatGraphData;
    *out = set;
    const bool automatic = GetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO) == 0;
    bool failed = false;
    const int code =
        SpPrepare(set, automatic, !quiet, StatMCSSystemDataFlags::IsSelectedGraphFunc(), closeOn6, &failed);
    if (quiet) {
        if (code != 0) GraphClearScreen();
        if (errOut) *errOut = code;
    }
    if (failed) {
        DeleteDrawStatGraphData(out);
        return false;
    }
    return true;
}

void DeleteDrawStatGraphData(StatGraphData*** items) {
    // Accepts a null pointer or an empty set, and the pointer is nulled at the end, so a second
    // call does nothing.
    if (!items || !*items) return;
    for (int j = 0; j < kSpSets; ++j) delete (*items)[j];
    delete[] *items;
    *items = nullptr;
}

void ClearStatGraphData() {
    StatMCSSystemData previous;
    // Entry 0 is written back only after a successful read; otherwise the defaults of the new
    // object would be saved over it. Entries 1 to 9 keep their draw setting.
    if (previous.ReadMCS(0) == 0) {
        previous.draw = 0;
        previous.SaveMCS(0);
    }
    DeleteGraphHideSystemVar();
}
