#include "apps/graph-app/StatGraphPreparation.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "apps/graph-app/ProgramDrawCommands.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/StatGraphData.h"
#include "apps/graph/StatGraphHiddenLists.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/stat-engine/DrawStatGraph.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatHideLists.h"
#include "apps/stat-engine/StatRecords.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "kernel/common/CalListRef.h"
#include "kernel/common/KernelListReals.h"
#include "kernel/regression/NormalScores.h"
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
constexpr int kSpErrException = 22;
const char kSpHStart[3] = {'\xE4', '\x94', 0};
const char kSpHStep[3] = {'\xE4', '\x95', 0};

// The window the last automatic fit stored, read back as stored: bounds
// and dots, y only when the fit set y.
struct SpFitted {
    bool set = false, y = false;
    obcd xmin{}, xmax{}, xdot{}, ymin{}, ymax{}, ydot{};
};

SpFitted& SpLastFit() {
    static SpFitted fitted;
    return fitted;
}

// The stored window's x (and y) bounds and dots; false when one cannot be read.
bool SpReadStored(SpFitted& w, bool y) {
    const int fields[] = {0, 1, 3, 4, 5, 7};
    obcd* into[] = {&w.xmin, &w.xmax, &w.xdot, &w.ymin, &w.ymax, &w.ydot};
    for (int i = 0; i < (y ? 6 : 3); ++i)
        if (ReadSystemRealData(ViewWindowRealName(fields[i]), into[i]) != 0) return false;
    return true;
}

void SpRecordFit(bool y) {
    SpFitted& f = SpLastFit();
    f.y = y;
    f.set = SpReadStored(f, y);
}

struct SpRange {
    bool set = false;
    obcd min{}, max{};
    void Take(const obcd& lo, const obcd& hi) {
        if (!set || Less(lo, min)) min = lo;
        if (!set || Less(max, hi)) max = hi;
        set = true;
    }
};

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

int SpStoreReal(const char* name, const obcd& v) {
    if (WriteSystemRealData(name, &v) == 0 || CreateSystemReal(name, &v) == 0)
        return 0;
    return kSpErrNoMemory;
}

// Scatter and xyLine points; a frequency decides only whether a point is
// shown. xs widens the x range.
int MakeScatterPlotList(const StatMCSSystemData& e, StatGraphData& d, SpRange& xs) {
    std::vector<obcd> x, y, f;
    if (int r = SpReadReals(e.xFolder, e.xName, x)) return r;
    if (int r = SpReadReals(e.yFolder, e.yName, y)) return r;
    if (x.empty() || y.empty()) return kSpErrBreakDimension;
    const bool withF = !SpNoFrequency(e.fName);
    if (withF) {
        if (int r = SpReadReals(e.fFolder, e.fName, f)) return r;
        if (f.empty()) return kSpErrBreakDimension;
    }
    size_t n = x.size() < y.size() ? x.size() : y.size();
    if (withF && f.size() < n) n = f.size();
    SpRange xr;
    for (size_t t = 0; t < n; ++t) {
        if (withF) {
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
    xs.Take(xr.min, xr.max);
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
    if (!SpNoFrequency(e.fName) && h.f.size() != h.x.size()) return kSpErrBreakDimension;
    h.min = h.max = h.x[0];
    for (const obcd& v : h.x) {
        if (Less(v, h.min)) h.min = v;
        if (Less(h.max, v)) h.max = v;
    }
    return 0;
}

// The bars from start by step up to the first bar starting at or above max.
int MakeHistgramList(const SpHistogramData& h, const obcd& start, const obcd& step, const obcd& max, StatGraphData& d,
                  int* bars) {
    *bars = 0;
    for (int k = 1; k <= kSpMaxBars; ++k) {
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

// The list the statistics kernel reads for a graph's list: the list
// itself when it holds decimal reals, else a work copy of its values (an
// exact list typed in Main), deleted with this object.
class SpKernelList {
public:
    SpKernelList(const char* folder, const char* name, const char* workName) {
        std::memcpy(list.folder, folder, strnlen(folder, 8));
        std::memcpy(list.name, name, strnlen(name, 8));
        std::strcpy(work.folder, "@APLWORK");
        std::strcpy(work.name, workName);
    }
    ~SpKernelList() {
        if (copied) BMCSDeleteVariable(work.folder, work.name);
    }
    // 0, or 32 for an element that is no real number, 4 without memory.
    int Prepare() {
        const int e = MakeHideListStatCalc(list, work, &copied);
        return e == 32 || e == 43 ? kSpErrInvalidType : e == 65 ? kSpErrBreakDimension : e;
    }
    CalListRef Ref() const { return copied ? CalListRef{work.folder, work.name} : CalListRef{list.folder, list.name}; }

private:
    StatListName list, work;
    bool copied = false;
};

// Puts x into an ascending list of outliers, unless the list holds it
// already.
void SetOutliers(std::vector<obcd>& list, const obcd& x) {
    size_t at = 0;
    while (at < list.size() && Less(list[at], x)) ++at;
    if (at < list.size() && Equal(list[at], x)) return;
    list.insert(list.begin() + static_cast<long>(at), x);
}

// Whether a whisker end is one of the outliers of its side (a value exactly
// on the fence is both): the series then shows it once.
bool CheckHigeData(const std::vector<obcd>& outliers, const obcd& whiskerEnd) {
    for (const obcd& y : outliers)
        if (Equal(y, whiskerEnd)) return true;
    return false;
}

// A ModBox: the values beyond the fences 1.5 box lengths out, each once
// and ascending, and the whisker ends inside them; v holds the minimum,
// the quartiles, the median and the maximum. The minimum and the maximum
// stay the box list's own ends.
int MakeOutliers(const StatMCSSystemData& e, const std::vector<obcd>& values, bool withF, const obcd (&v)[5],
                 StatGraphData& d) {
    std::vector<obcd> weights;
    if (withF)
        if (int rf = SpReadReals(e.fFolder, e.fName, weights)) return rf;
    const obcd reach = Mul(Sub(v[3], v[1]), Text("1.5"));
    const obcd lowFence = Sub(v[1], reach), highFence = Add(v[3], reach);
    const bool lowFlag = Less(v[0], lowFence), highFlag = Less(highFence, v[4]);
    std::vector<obcd> low, high;
    obcd lowEnd = v[4], highEnd = v[0];
    for (size_t i = 0; i < values.size(); ++i) {
        if (withF && (i >= weights.size() || !IsPositive(weights[i]))) continue;
        const obcd& x = values[i];
        if (Less(v[0], x) && !Less(lowFence, x)) SetOutliers(low, x);
        if (!Less(x, highFence) && Less(x, v[4])) SetOutliers(high, x);
        if (!Less(x, lowFence) && Less(x, lowEnd)) lowEnd = x;
        if (!Less(highFence, x) && Less(highEnd, x)) highEnd = x;
    }
    d.belowWhisker = low;
    if (lowFlag && !CheckHigeData(low, lowEnd)) d.belowWhisker.push_back(lowEnd);
    d.aboveWhisker.clear();
    if (highFlag && !CheckHigeData(high, highEnd)) d.aboveWhisker.push_back(highEnd);
    d.aboveWhisker.insert(d.aboveWhisker.end(), high.begin(), high.end());
    d.lowerFlag = lowFlag ? 1 : 0;
    d.upperFlag = highFlag ? 1 : 0;
    if (lowFlag) d.boxLowEnd = lowEnd;
    if (highFlag) d.boxHighEnd = highEnd;
    // The hidden Y list of a ModBox: the outliers, lower ones first.
    d.y = low;
    d.y.insert(d.y.end(), high.begin(), high.end());
    return 0;
}

// The box list of a ModBox: the minimum, the lower whisker end when values
// lie beyond the lower fence, Q1, the median, Q3, the upper whisker end
// likewise, and the maximum.
void MakeMedModBoxList(StatGraphData& d) {
    d.x = {d.boxMin};
    if (d.lowerFlag) d.x.push_back(d.boxLowEnd);
    d.x.insert(d.x.end(), {d.boxQ1, d.boxMed, d.boxQ3});
    if (d.upperFlag) d.x.push_back(d.boxHighEnd);
    d.x.push_back(d.boxMax);
}

// A MedBox or ModBox: minimum, quartiles, median and maximum of the data
// (values of a positive frequency), by the kernel's quartile rule.
int SpMedBox(const StatMCSSystemData& e, StatGraphData& d, SpRange& xs) {
    const bool withF = !SpNoFrequency(e.fName);
    std::vector<obcd> values;
    if (int r = SpReadReals(e.xFolder, e.xName, values)) return r;
    if (values.empty()) return kSpErrBreakDimension;
    SpKernelList xList(e.xFolder, e.xName, "sgbox_x"), fList(e.fFolder, e.fName, "sgbox_f");
    if (int r = xList.Prepare()) return r;
    if (withF)
        if (int r = fList.Prepare()) return r;
    const CalListRef x = xList.Ref();
    const CalListRef f = fList.Ref();
    obcd v[5] = {};
    int r = withF ? Cal_MinMax2(&x, &f, &v[0], &v[4]) : Cal_MinMax(&x, &v[0], &v[4]);
    if (r == 0) r = withF ? Cal_Q1Fn(&x, &f, &v[1]) : Cal_Q1F1(&x, &v[1]);
    if (r == 0) r = withF ? Cal_MedFn(&x, &f, &v[2]) : Cal_MedF1(&x, &v[2]);
    if (r == 0) r = withF ? Cal_Q3Fn(&x, &f, &v[3]) : Cal_Q3F1(&x, &v[3]);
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
    if (int rf = MakeOutliers(e, values, withF, v, d)) return rf;
    MakeMedModBoxList(d);
    return 0;
}

// The hidden list names of StatGraph j (1-9) in "system".
void SpHiddenName(int j, bool y, char* out) {
    out[0] = '\xE4';
    out[1] = static_cast<char>(0x64 + 2 * (j - 1) + (y ? 1 : 0));
    out[2] = 0;
}

// A list of reals in "system" holding values (none for no values): 0 or 4.
int SpStoreList(const char* name, const std::vector<obcd>& values) {
    char folder[9] = "system", list[9] = {};
    std::strncpy(list, name, 8);
    BMCSDeleteVariable(folder, list);
    if (values.empty()) return 0;
    if (ClibCreateList(folder, list, 12, static_cast<uint32_t>(values.size()), MCS_TYPE_REAL) != 0)
        return kSpErrNoMemory;
    for (size_t i = 0; i < values.size(); ++i)
        if (ClibSetListData(folder, list, 12, static_cast<uint32_t>(i), MCS_TYPE_REAL, &values[i]) != 0)
            return kSpErrNoMemory;
    return 0;
}

void SpTakeAll(SpRange& r, const std::vector<obcd>& values) {
    for (const obcd& v : values) r.Take(v, v);
}

// A normal probability plot: the data sorted against the normal quantile
// of each rank, computed into the hidden lists and read back.
int MakeNPPlotLIst(int j, const StatMCSSystemData& e, StatGraphData& d, SpRange& xs) {
    SpKernelList xList(e.xFolder, e.xName, "sgnp_x");
    if (int r = xList.Prepare()) return r;
    char hx[3], hy[3];
    SpHiddenName(j, false, hx);
    SpHiddenName(j, true, hy);
    const CalListRef data = xList.Ref(), sorted{"system", hx}, quantiles{"system", hy};
    if (const int r = Cal_Npplot(&data, &sorted, &quantiles)) return r == 65 ? kSpErrBreakDimension : r;
    if (int r = SpReadReals("system", hx, d.x)) return r;
    if (int r = SpReadReals("system", hy, d.y)) return r;
    SpTakeAll(xs, d.x);
    return 0;
}

// One calculation over the entry's lists; the hidden copies it made of
// exact lists go with it.
class SpCalculation {
public:
    SpCalculation(const StatMCSSystemData& e, short calcType, bool withY, bool withFrequency) {
        calc.SetFileNameX(e.xFolder, e.xName, false);
        if (withY) calc.SetFileNameY(e.yFolder, e.yName, false);
        const bool noF = !withFrequency || SpNoFrequency(e.fName);
        calc.SetFileNameF(noF ? nullptr : e.fFolder, noF ? nullptr : e.fName, noF, false);
        calc.SetCalcType(calcType, false);
    }
    ~SpCalculation() { calc.DelAllOBCDfile(); }
    int Run() { return calc.Calculation(false); }
    StatCalculation calc;
};

// The normal density of the data; x spans the data, y up to the peak.
int SpNormalDistribution(const StatMCSSystemData& e, StatGraphData& d, SpRange& xs) {
    SpCalculation one(e, StatCalculation::kOneVariable, false, true);
    if (int r = one.Run()) return r;
    CalcOneVariable result{};
    one.calc.GetAnswer(&result);
    if (int r = DrawStatGraph::MakeNDisFunction(&one.calc, &d)) return r;
    xs.Take(result.value[6], result.value[10]);
    return 0;
}

// A regression curve over its data: the data stay as the description's
// values (they frame the view window); SinR and LogisticR take no
// frequencies and need X and Y of one length.
int SpRegression(const StatMCSSystemData& e, StatGraphData& d, SpRange& xs) {
    if (int r = SpReadReals(e.xFolder, e.xName, d.x)) return r;
    if (int r = SpReadReals(e.yFolder, e.yName, d.y)) return r;
    if (d.x.empty() || d.y.empty()) return kSpErrBreakDimension;
    const short calcType = static_cast<short>(StatGraphCalcType(e.type));
    const bool noFrequency = calcType == StatCalculation::kSinusoidal || calcType == StatCalculation::kLogistic;
    if (noFrequency && d.x.size() != d.y.size()) return kSpErrBreakDimension;
    SpCalculation regression(e, calcType, true, !noFrequency);
    if (int r = regression.Run()) return r;
    CalcResression record{};
    regression.calc.GetAnswer(&record);
    if (!DrawStatGraph::MakeFunction(static_cast<short>(e.type), &record, &d)) return kSpErrStatCalculation;
    SpTakeAll(xs, d.x);
    return 0;
}

// The previous regression (entry 0): the coefficients the last regression
// stored, never a new calculation. False when it cannot be drawn, which is
// no error.
bool SpPreviousRegression(const StatMCSSystemData& e, StatGraphData& d) {
    CalcResression record{};
    if (!DrawStatGraph::SetSystemVariable(&record, StatGraphCalcType(e.type))) return false;
    if (!DrawStatGraph::MakeFunction(static_cast<short>(e.type), &record, &d)) return false;
    int status = 0;
    const QDString code = ConvertToInterMediate(QDString(d.formula.c_str()), &status);
    if (status != 0) return false;
    const QDString shown = ConvertToAscii(reinterpret_cast<const unsigned char*>(code.Text()));
    d.name = std::string("y=") + shown.Text();
    return true;
}

bool SpHistogramType(int type) { return type == 4 || type == 8; }

// The bars a histogram is drawn with: its data, the start and step, and
// the maximum the bars run to.
struct SpBars {
    const SpHistogramData* data;
    obcd start, step, max;
};

// StatGraph j (1-9) from its settings into d, its values left as the
// StatGraph's hidden lists; xs widened by its x extent.
int MakeHideList(int j, const StatMCSSystemData& e, StatGraphData& d, const SpBars& bars, SpRange& xs) {
    // A description handed in again starts afresh; only its colour stays.
    const unsigned short colour = d.colour;
    d = StatGraphData{};
    d.colour = colour;
    d.on = 1;
    d.graphType = e.type;
    d.mark = static_cast<unsigned short>(e.mark);
    bool hidden = true;
    int code = 0;
    if (SpHistogramType(e.type)) {
        d.mark = e.type == 4 ? 1 : 5;
        d.halfClassWidth = Div(bars.step, Num(2));
        int count = 0;
        code = MakeHistgramList(*bars.data, bars.start, bars.step, bars.max, d, &count);
        if (code == 0) xs.Take(bars.start, Add(bars.start, Mul(Num(count), bars.step)));
    } else if (e.type == 1 || e.type == 2) {
        code = MakeScatterPlotList(e, d, xs);
    } else if (e.type == 3) {
        code = MakeNPPlotLIst(j, e, d, xs);
        hidden = false; // already there
    } else if (e.type == 5 || e.type == 6) {
        code = SpMedBox(e, d, xs);
    } else if (e.type == 7) {
        code = SpNormalDistribution(e, d, xs);
    } else if (StatGraphCalcType(e.type) != 0) {
        // A regression names its data lists; it leaves no hidden lists.
        code = SpRegression(e, d, xs);
        hidden = false;
    } else {
        code = kSpErrException;
    }
    if (code == 0 && hidden) {
        char hx[3], hy[3];
        SpHiddenName(j, false, hx);
        SpHiddenName(j, true, hy);
        code = SpStoreList(hx, d.x);
        if (code == 0) code = SpStoreList(hy, d.y);
    }
    if (code == 0) d.name = GetLangText(556 + j - 1);
    return code;
}

int SpPrepare(StatGraphData** items, bool automatic, bool showErrors, bool graphFunctionSelected, bool closeOn6,
              bool* failed) {
    *failed = false;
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
    int prepared = 0;
    // The previous regression draws what the last regression stored; when
    // it cannot, it is simply left out.
    if (entries[0].ReadMCS(0) == 0 && entries[0].draw) {
        StatGraphData& d = *items[0];
        d.colour = 0x633F;
        d.graphType = entries[0].type;
        d.mark = static_cast<unsigned short>(entries[0].mark);
        if (StatGraphCalcType(entries[0].type) != 0 && SpPreviousRegression(entries[0], d)) {
            d.on = 1;
            ++prepared;
        }
    }
    for (int j = 1; j < kSpSets && code == 0; ++j) {
        StatMCSSystemData& e = entries[j];
        if (e.ReadMCS(j) != 0 || !e.draw) {
            e.draw = 0;
            continue;
        }
        items[j]->colour = SetDefaultGraphColor(j);
        const bool barsOrBoxes = e.type == 4 || e.type == 5 || e.type == 6 || e.type == 8;
        if (barsOrBoxes && (IsXLog() || IsYLog())) code = kSpErrStatGraphSetting;
        else if (SpHistogramType(e.type)) {
            histogram = true;
            code = SpReadHistogram(e, hist[j]);
            if (code == 0) {
                obcd lo = hist[j].min;
                Cal_intg_OBC(&lo);
                const obcd pitch = AutoHistPitch(hist[j].min, hist[j].max);
                if (!candidates || Less(lo, start)) start = lo;
                if (!candidates || Less(histMax, hist[j].max)) histMax = hist[j].max;
                if (!candidates || Less(pitch, step)) step = pitch;
                candidates = true;
            }
        }
    }
    if (code == 0 && histogram) {
        if (automatic) {
            if (!IsNumber(start) || !IsNumber(step)) code = kSpErrStatGraphSetting;
            else if (SpStoreReal(kSpHStart, start) || SpStoreReal(kSpHStep, step)) code = kSpErrNoMemory;
        }
        if (code == 0) {
            // The interval dialog shows (and may change) the stored start
            // and step; anything but OK ends quietly, 134 when it was
            // closed from outside.
            GraphClearScreen();
            const unsigned short answer = statPreparationHooks().runInterval(closeOn6);
            if (answer != 1002) {
                *failed = true;
                code = answer == 1167 ? 134 : 0;
                for (int j = 0; j < kSpSets; ++j) items[j]->on = 0;
                return code;
            }
            if (ReadSystemRealData(kSpHStart, &start) != 0 || ReadSystemRealData(kSpHStep, &step) != 0)
                code = kSpErrNoMemory;
        }
    }
    SpRange xs;
    for (int j = 1; j < kSpSets && code == 0; ++j) {
        if (!entries[j].draw) continue;
        const SpBars bars{&hist[j], start, step, histMax};
        code = MakeHideList(j, entries[j], *items[j], bars, xs);
        if (code == 0) ++prepared;
    }
    if (code == 0 && automatic && xs.set) code = DrawStatGraph::SetAutomaticGraphWin(xs.min, xs.max, items, kSpSets);
    if (code == 0 && prepared == 0 && !graphFunctionSelected) code = kSpErrNoStatGraphs;
    if (code != 0) {
        DeleteGraphHideSystemVar();
        if (showErrors) {
            ErrWin(code, 0);
            GraphClearScreen();
        }
        for (int j = 0; j < kSpSets; ++j) items[j]->on = 0;
        *failed = true;
    }
    return code;
}

} // namespace

obcd AutoHistPitch(const obcd& min, const obcd& max) {
    obcd lo = min;
    Cal_intg_OBC(&lo);
    obcd v = Div(Sub(max, lo), Num(9));
    Cal_roundupx_OBC(&v, 4);
    return IsZero(v) ? Num(1) : v;
}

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
        if (hadOld) SpStoreReal(minName, old);
        return kSpErrNoMemory;
    }
    const int pixels = isX ? GraphClientWidth() : GraphHalfClientHeight();
    const obcd dot = Round(Div(Round(Sub(hi, lo)), Num(pixels)));
    SpStoreReal(ViewWindowRealName(isX ? 3 : 7), dot);
    return 0;
}

int DrawStatGraph::SetAutomaticGraphWin(const obcd& xmin, const obcd& xmax, StatGraphData** items, int count) {
    if (Equal(xmin, xmax)) return kSpErrStatCalculation;
    const obcd dx = Div(Sub(xmax, xmin), Num(10));
    SpLastFit().set = false;
    if (int r = SetMinMax(Sub(xmin, dx), Add(xmax, dx), true)) return r;
    SpRecordFit(false);
    SpRange ys;
    for (int i = 1; i < count; ++i) {
        const StatGraphData* d = items[i];
        if (!d || !d->on || d->graphType < 1 || d->graphType > 23) continue;
        const int t = d->graphType;
        if (t == 5 || t == 6 || (t >= 20 && t <= 22) || d->y.empty()) {
            if (t == 7 && !d->x.empty()) ys.Take(Num(0), d->x[0]);
            continue;
        }
        SpRange r;
        SpTakeAll(r, d->y);
        if (t == 1 || t == 2) {
            // Points of one height: the axis is kept in view.
            if (Equal(r.min, r.max)) {
                if (IsPositive(r.min)) r.min = Num(0);
                else if (IsNegative(r.min)) r.max = Num(0);
            }
        } else if (t == 4 || t == 8) {
            // Bars stand on the axis.
            if (IsPositive(r.min) && IsPositive(r.max)) r.min = Num(0);
            if (IsNegative(r.min) && IsNegative(r.max)) r.max = Num(0);
        }
        ys.Take(r.min, r.max);
    }
    if (!ys.set) return 0;
    if (Equal(ys.min, ys.max)) return kSpErrStatCalculation;
    const obcd dy = Div(Sub(ys.max, ys.min), Num(5));
    if (int r = SetMinMax(Sub(ys.min, dy), Add(ys.max, dy), false)) return r;
    SpRecordFit(true);
    return 0;
}

void RefitAutomaticStatWindow() {
    SpFitted& f = SpLastFit();
    if (!f.set || GetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO) != 0 || IsXLog() || IsYLog()) return;
    SpFitted stored;
    const bool same = SpReadStored(stored, f.y) && Equal(stored.xmin, f.xmin) && Equal(stored.xmax, f.xmax) &&
                      Equal(stored.xdot, f.xdot) &&
                      (!f.y || (Equal(stored.ymin, f.ymin) && Equal(stored.ymax, f.ymax) && Equal(stored.ydot, f.ydot)));
    // A window zoomed or set since keeps its dots, as every view window does.
    if (!same) {
        f.set = false;
        return;
    }
    if (SetMinMax(f.xmin, f.xmax, true) != 0 || (f.y && SetMinMax(f.ymin, f.ymax, false) != 0)) {
        f.set = false;
        return;
    }
    SpRecordFit(f.y);
}

int PrepareStatGraphs(StatMCSSystemData* entries, StatGraphData** items, int count) {
    if (GetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO) == 0) {
        SetXLog(0);
        SetYLog(0);
    }
    if (count > kSpSets - 1) count = kSpSets - 1;
    DeleteGraphHideSystemVar();
    SpRange xs;
    int code = 0;
    for (int i = 0; i < count && code == 0; ++i) {
        const StatMCSSystemData& e = entries[i];
        if (!e.draw) continue;
        // A histogram takes the stored start and step up to its own maximum.
        SpHistogramData hist;
        SpBars bars{&hist, {}, {}, {}};
        if (SpHistogramType(e.type)) {
            code = SpReadHistogram(e, hist);
            if (code == 0 && (ReadSystemRealData(kSpHStart, &bars.start) != 0 ||
                              ReadSystemRealData(kSpHStep, &bars.step) != 0))
                code = kSpErrNoMemory;
            bars.max = hist.max;
        }
        if (code == 0) code = MakeHideList(i + 1, e, *items[i + 1], bars, xs);
    }
    // The window always fits these graphs, whatever the setting says.
    if (code == 0 && xs.set) code = DrawStatGraph::SetAutomaticGraphWin(xs.min, xs.max, items, count + 1);
    if (code != 0) {
        DeleteGraphHideSystemVar();
        ErrWin(code, 0);
        GraphClearScreen();
        for (int j = 0; j < kSpSets; ++j)
            if (items[j]) items[j]->on = 0;
    }
    return code;
}

StatPreparationHooks& statPreparationHooks() {
    static StatPreparationHooks hooks;
    return hooks;
}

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
    if (!items || !*items) return;
    for (int j = 0; j < kSpSets; ++j) delete (*items)[j];
    delete[] *items;
    *items = nullptr;
}

void ClearStatGraphData() {
    StatMCSSystemData previous;
    if (previous.ReadMCS(0) == 0) {
        previous.draw = 0;
        previous.SaveMCS(0);
    }
    DeleteGraphHideSystemVar();
}
