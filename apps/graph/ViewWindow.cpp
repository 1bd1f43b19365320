/*
 * Builds, stores, loads and checks the view window, and keeps the copies used for zooming. A
 * window starts from a preset or from the stored system reals, and its linear axes are recentred
 * so that the bounds lie a whole number of pixels from the centre. Storing and loading pair fields
 * with names by index. The logarithm flags live outside the record, so the base and previous
 * windows are saved and restored together with them.
 */
#include "apps/graph/ViewWindow.h"

#include <algorithm>
#include <cstring>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphEngineState.h"
#include "apps/graph/ViewWindowFlags.h"
#include "cas/kernel/Modes.h"
#include "core/storage/ClibList.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDWindow.h"

using namespace graphbcd;

namespace {

// Entry i names field i of _ViewWindow; StoreVWin and LoadVWin rely on this, so the table and the
// record must keep the same order.
const char kRealNames[11][3] = {
    {'\xE4', '\x1A', 0}, {'\xE4', '\x1B', 0}, {'\xE4', '\x1C', 0}, {'\xE4', '\x1D', 0},
    {'\xE4', '\x1E', 0}, {'\xE4', '\x1F', 0}, {'\xE4', '\x20', 0}, {'\xE4', '\xD0', 0},
    {'\xE4', '\x21', 0}, {'\xE4', '\x22', 0}, {'\xE4', '\x23', 0},
};
const char kAngleUnitName[3] = {'\xE4', '\xDB', 0};

constexpr int kAngleFlag = 2;
constexpr unsigned char kPicturePlotGraphWindow = 243;

// One row of the preset table. Several rows may share the trigonometric code and are then told
// apart by unit and sideways; for other codes these two are not looked at.
struct Preset {
    int code;
    // For the trigonometric preset: setup flag 2 (0 degrees, 2 grads, -1 any
    // other value) and whether the display is sideways.
    int unit;
    bool sideways;
    // In the field order of _ViewWindow, because QuickZoom copies entry i to field i.
    const char* text[8];
    // False keeps the y bounds exactly as written, as for the range -12 to 80.
    bool recentreY;
};

// xmin, xmax, xscale, xdot, ymin, ymax, yscale, ydot, built so that the
// recentring changes nothing on the upright screen.
const Preset kPresets[] = {
    {kPresetInitial, 0, false, {"-7.7", "7.7", "1", "0.05", "-4.6", "4.6", "1", "0.05"}, true},
    {kPresetTrig, 0, false, {"-693", "693", "90", "4.5", "-2.1", "2.1", "1", "0.022826086956521739130434782608696"}, true},
    {kPresetTrig, 0, true, {"-693", "693", "90", "4.5", "-2.88", "2.88", "1", "0.03"}, true},
    {kPresetTrig, -1, false,
     {"-12.0951317163207", "12.0951317163207", "1.5707963267949", "0.078539816339745", "-2.1", "2.1", "1",
      "0.022826086956521739130434782608696"},
     true},
    {kPresetTrig, -1, true,
     {"-12.0951317163207", "12.0951317163207", "1.5707963267949", "0.078539816339745", "-2.88", "2.88", "1", "0.03"},
     true},
    {kPresetTrig, 2, false, {"-770", "770", "100", "5", "-2.1", "2.1", "1", "0.022826086956521739130434782608696"}, true},
    {kPresetTrig, 2, true, {"-770", "770", "100", "5", "-2.88", "2.88", "1", "0.03"}, true},
    {kPresetLog, 0, false, {"-2", "13.4", "2", "0.05", "-4.6", "4.6", "1", "0.05"}, false},
    {kPresetExp, 0, false,
     {"-2.2", "2.2", "1", "0.014285714285714285714285714285714", "-1.4", "9", "1",
      "0.056521739130434782608695652173913"},
     false},
    {kPresetSquare, 0, false, {"-7.7", "7.7", "2", "0.05", "-12", "80", "5", "0.5"}, false},
    {kPresetMinusSquare, 0, false, {"-7.7", "7.7", "2", "0.05", "-80", "12", "5", "0.5"}, false},
    {kPresetStandard, 0, false,
     {"-10", "10", "1", "0.064935064935064935064935064935065", "-10", "10", "1",
      "0.10869565217391304347826086956522"},
     true},
    {kPresetDistribution, 0, false,
     {"-4", "4", "1", "0.025974025974025974025974025974025", "-0.15", "0.5", "0.1",
      "0.0035326086956521739130434782608695"},
     true},
};

const Preset* findPreset(int code) {
    if (code != kPresetTrig) {
        for (const Preset& p : kPresets)
            if (p.code == code)
                return &p;
        return nullptr;
    }
    // Reduces the setup flag to the three values used in the table: 0 and 2 stay, anything else
    // becomes -1.
    int unit = GetGSETUP_FLAG(kAngleFlag);
    if (unit != 0 && unit != 2)
        unit = -1;
    const bool sideways = IsSideway() != 0;
    for (const Preset& p : kPresets)
        if (p.code == code && p.unit == unit && p.sideways == sideways)
            return &p;
    return nullptr;
}

// min and max about their rounded centre, n pixels of dot to each side. A
// bound where centre and half width cancel to within their last digits is
// 0: the window from 0 to 10 (dot 10/308 to 15 digits) keeps its 0 instead
// of -1E-14.
void recentre(obcd& min, obcd& max, const obcd& dot, int n) {
    const obcd c = Div(Round(Add(min, max)), Num(2));
    const obcd h = Mul(Num(n), dot);
    // Ten decimal places below the larger of centre and half width; a zero operand borrows the
    // other's exponent. With both equal to 5 the limit is -10, so a remainder of -1E-14 becomes 0.
    const int place = std::max(IsZero(c) ? Exponent(h) : Exponent(c), IsZero(h) ? Exponent(c) : Exponent(h)) - 10;
    const auto settle = [&](const obcd& v) {
        const obcd r = Round(v);
        return !IsZero(r) && Exponent(r) < place ? Num(0) : r;
    };
    min = settle(Sub(c, h));
    max = settle(Add(c, h));
}

// Without a main frame or an active window the answer is false, and LoadVWin uses the plain half
// height.
bool activeWindowIsPicturePlotGraph() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame)
        return false;
    QDModuleWindow* active = frame->ActiveWindow();
    return active && active->ModuleType() == kPicturePlotGraphWindow;
}

} // namespace

const char* ViewWindowRealName(int field) { return kRealNames[field]; }
const char* ViewWindowAngleUnitName() { return kAngleUnitName; }

// Clearing the low bit makes the width even, so half of it is a whole number of pixels: 320 - 11 =
// 309 becomes 308, or 154 to each side.
int GraphClientWidth() { return (KIT_VIRTUAL_XSIZE - 11) & ~1; }
int GraphClientTopRow() { return KIT_VIRTUAL_YSIZE & 1; }
// For 528 rows, (528 - 107) / 2 is 210 in integers, less 25 is 185, and the cleared low bit gives
// 184.
int GraphHalfBottomRow() { return ((KIT_VIRTUAL_YSIZE - 107) / 2 - 25) & ~1; }
int GraphHalfClientHeight() { return GraphHalfBottomRow() - GraphClientTopRow(); }
int GraphFullBottomRow() { return KIT_VIRTUAL_YSIZE - 128; }
int GraphFullClientHeight() { return GraphFullBottomRow() - GraphClientTopRow(); }

void InitialViewWin() {
    _ViewWindow w{};
    // QuickZoom fills the first eight fields and InitRangeSub the last three, so both must run
    // before StoreVWin writes all eleven.
    QuickZoom(w, kPresetInitial);
    InitRangeSub(w);
    StoreVWin(w);
    SetXLog(0);
    SetYLog(0);
}

void QuickZoom(_ViewWindow& w, int code) {
    const Preset* p = findPreset(code);
    if (!p)
        return;
    for (int i = 0; i < 8; ++i)
        ViewWindowField(w, i) = Text(p->text[i]);
    // The bounds of a logarithmic axis do not lie evenly about their mean, so only a linear axis
    // is recentred.
    if (!IsXLog())
        recentre(w.xmin, w.xmax, w.xdot, GraphClientWidth() / 2);
    if (p->recentreY && !IsYLog())
        recentre(w.ymin, w.ymax, w.ydot, GraphHalfClientHeight() / 2);
}

// Sets the parameter range to one full turn in the current angle unit, in about 120 steps: 360 /
// 3, 400 / 3.33 and 6.283 / 0.05236.
void InitRangeSub(_ViewWindow& w) {
    w.tmin = Num(0);
    switch (GetGSETUP_FLAG(kAngleFlag)) {
    case 0:
        w.tmax = Num(360);
        w.tstep = Num(3);
        break;
    case 2:
        w.tmax = Num(400);
        w.tstep = Text("3.33333333333333");
        break;
    default:
        w.tmax = Text("6.28318530717960");
        w.tstep = Text("0.05235987755983");
        break;
    }
}

void StoreVWin(_ViewWindow& w) {
    for (int i = 0; i < 11; ++i)
        WriteSystemRealData(kRealNames[i], &ViewWindowField(w, i));
    // The unit is stored beside the range because tmin, tmax and tstep have no meaning without it.
    const obcd unit = Num(GetGSETUP_FLAG(kAngleFlag));
    WriteSystemRealData(kAngleUnitName, &unit);
}

int LoadVWin(_ViewWindow& w) {
    alg_update_system_angles_from_mode();
    for (int i = 0; i < 11; ++i)
        ReadSystemRealData(kRealNames[i], &ViewWindowField(w, i));
    if (!IsXLog())
        recentre(w.xmin, w.xmax, w.xdot, GraphClientWidth() / 2);
    if (!IsYLog()) {
        // The picture plot window shows 24 more rows: upright, 184 becomes 208, so ydot is counted
        // 104 times to each side of the centre.
        const int height = GraphHalfClientHeight() + (activeWindowIsPicturePlotGraph() ? 24 : 0);
        recentre(w.ymin, w.ymax, w.ydot, height / 2);
    }
    return CheckLoadedVWin(w);
}

int CheckLoadedVWin(const _ViewWindow& w) {
    // This test comes first, so a field that is not a number answers 48 even when a y bound is
    // also too large.
    for (int i = 0; i < 11; ++i)
        if (!IsNumber(ViewWindowField(w, i)))
            return kErrInvalidViewWindow;
    if (Exponent(w.ymin) >= 998 || Exponent(w.ymax) >= 998)
        return kErrViewWindowRange;
    // A zero step would never move the parameter from tmin towards tmax.
    if (IsZero(w.tstep))
        return kErrInvalidViewWindow;
    return 0;
}

int Check1e98(obcd& value) {
    if (!IsNumber(value) || Exponent(value) >= 998)
        return kErrViewWindowRange;
    return 0;
}

int Check1e98(obcd& value, int) { return Check1e98(value); }

// Keeps w as the base window with the current log flags. The conversion for toEngine works on the
// kept copy and leaves w alone; x bounds of 1 and 1000 are kept as 0 and 3.
int SetOrigVWin(_ViewWindow& w, int toEngine) {
    gbOrigVWindow = w;
    gbOrigXLog = IsXLog();
    gbOrigYLog = IsYLog();
    if (toEngine) {
        if (gbOrigXLog) {
            gbOrigVWindow.xmin = Log10(gbOrigVWindow.xmin);
            gbOrigVWindow.xmax = Log10(gbOrigVWindow.xmax);
        }
        if (gbOrigYLog) {
            gbOrigVWindow.ymin = Log10(gbOrigVWindow.ymin);
            gbOrigVWindow.ymax = Log10(gbOrigVWindow.ymax);
        }
    }
    gbbOrig = 1;
    // A new base window drops the previous one, so GetPreVWin answers 1 until SetPreVWin is called
    // again.
    gbbPre = 0;
    return 0;
}

int GetOrigVWin(_ViewWindow& w) {
    if (!gbbOrig)
        return 1;
    w = gbOrigVWindow;
    // The flags go back with the bounds, since the same numbers mean another range on a
    // logarithmic axis.
    SetXLog(gbOrigXLog);
    SetYLog(gbOrigYLog);
    return 0;
}

void SetPreVWin(_ViewWindow& w) {
    gbPreVWindow = w;
    gbPreXLog = IsXLog();
    gbPreYLog = IsYLog();
    gbbPre = 1;
}

int GetPreVWin(_ViewWindow& w) {
    if (!gbbPre)
        return 1;
    w = gbPreVWindow;
    SetXLog(gbPreXLog);
    SetYLog(gbPreYLog);
    return 0;
}

int GetMatBCD(const char* folder, const char* name, int row, int column, obcd& out) {
    // Tested before the casts below, where row 0 would wrap to a huge unsigned index.
    if (row < 1 || column < 1)
        return 4;
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int kind = 0;
    if (ClibGetMatElementInfo(folder, name, static_cast<uint32_t>(row - 1), static_cast<uint32_t>(column - 1), &size,
                              &data, &kind) != 0 ||
        !data)
        return 4;
    // Any other kind of element, or one too short for a number, still answers 0, so callers must
    // test the value as well.
    if (kind == 1 && size >= sizeof out.b)
        std::memcpy(out.b, data, sizeof out.b);
    else
        out = Undefined();
    return 0;
}

// 256 with 512 gives 768, 256 with 256 gives 257, and 0 with 0 gives 1. Two equal combined codes
// such as 768 are not in the list and stay 768.
unsigned PlotConditionCheck(unsigned a, unsigned b) {
    unsigned result = (a | b) & ~0xFFu;
    if (a == b) {
        switch (a) {
        case 0: case 256: case 512: case 1024: case 2048: case 4096: case 8192:
            ++result;
            break;
        default:
            break;
        }
    }
    return result;
}
