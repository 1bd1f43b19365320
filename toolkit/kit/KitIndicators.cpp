// Patterned strips, the selection highlight and the status indicators.
#include <cmath>
#include <vector>

#include "core/SystemHooks.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitIndicatorArt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThing.h"

// The strip functions pick entries by fixed index, not in drawing order: here 6 is the base fill
// and 8 the bottom edge. Reordering a table recolours the strips.
const unsigned short QDColorTbl_MenuBar[9] = {0xDEDB, 0xEF3D, 0xFFFF, 0xF7BE, 0xEF7D, 0xF79E, 0xF7DE, 0xE71C, 0x4A8A};
const unsigned short QDColorTbl_StatusBar[12] = {0xFFFF, 0x9492, 0xEF7D, 0xFFDF, 0xF79E, 0xF7BE,
                                                 0xA534, 0x8C71, 0xB5B6, 0xCE79, 0xE73C, 0xDEFB};
const unsigned short QDColorTbl_Inversion[11] = {0x23D5, 0x9E5C, 0x3D3A, 0x3DBC, 0x4E1E, 0x569F,
                                                 0x4E5E, 0x45FD, 0x353B, 0x2373, 0x54D8};

namespace {
// The three places are measured from the lower right corner and worked out anew on each call,
// because the virtual size can change or be swapped. At 320 by 528 this one is columns 270 to 317
// and rows 505 to 525.
KitRect indicatorArea() {
    const short xs = (short)KIT_VIRTUAL_XSIZE, ys = (short)KIT_VIRTUAL_YSIZE;
    return KitRect((short)(xs - 50), (short)(ys - 23), (short)(xs - 3), (short)(ys - 3));
}

// Both edges count, so the place is 18 by 18, the size of the symbol and spinner images: columns
// 277 to 294 on a 320 wide screen.
KitRect symbolPlace() {
    const short xs = (short)KIT_VIRTUAL_XSIZE, ys = (short)KIT_VIRTUAL_YSIZE;
    return KitRect((short)(xs - 43), (short)(ys - 22), (short)(xs - 26), (short)(ys - 5));
}

// Exactly 19 by 16, the size of the battery image; at width 320 it starts at column 299.
KitRect batteryPlace() {
    const short xs = (short)KIT_VIRTUAL_XSIZE, ys = (short)KIT_VIRTUAL_YSIZE;
    return KitRect((short)(xs - 21), (short)(ys - 21), (short)(xs - 3), (short)(ys - 6));
}

// One band of n rows from row y, drawn as a drawing of the thing.
void kitBand(KitScreen* scr, KitThing* thing, const KitRect& r, int y, int n, unsigned short c) {
    scr->WideLine(thing, r.left, (short)y, r.right, (short)y, KitColor(c, 0, 0), (short)n, 0);
}

void kitVLine(KitScreen* scr, KitThing* thing, int x, int y1, int y2, unsigned short c) {
    if (y2 < y1) return;
    scr->WideLine(thing, (short)x, (short)y1, (short)x, (short)y2, KitColor(c, 0, 0), 1, 0);
}
}

// The base colour fills the whole strip first and the bands are laid over it, so rows T + 14 to B
// - 3 keep the base. Under 17 rows the upper and lower bands overlap and the later call wins.
void KitScreen::MenubarPatternBkQD(KitThing* thing, const KitRect& r) {
    const unsigned short* M = QDColorTbl_MenuBar;
    const int T = r.top, B = r.bottom;
    kitBand(this, thing, r, T, B - T + 1, M[6]);
    kitBand(this, thing, r, T, 1, M[0]);
    kitBand(this, thing, r, T + 1, 1, M[1]);
    kitBand(this, thing, r, T + 2, 1, M[2]);
    kitBand(this, thing, r, T + 3, 1, M[3]);
    kitBand(this, thing, r, T + 4, 3, M[4]);
    kitBand(this, thing, r, T + 7, 4, M[5]);
    kitBand(this, thing, r, T + 11, 3, M[3]);
    kitBand(this, thing, r, B - 2, 1, M[3]);
    kitBand(this, thing, r, B - 1, 1, M[7]);
    kitBand(this, thing, r, B, 1, M[8]);
}

// The indicator redraws use this overload, which is one flat fill without the bands of the other.
void KitScreen::MenubarPatternBkQD(const KitRect& r) {
    if (r.IsEmpty()) return;
    HorizontalLine(r.left, r.right, r.top, 0xFFFF, r.Height(), 0, 0);
}

void KitScreen::StatusbarPatternBkQD(KitThing* thing, const KitRect& r) {
    const unsigned short* S = QDColorTbl_StatusBar;
    const int T = r.top, B = r.bottom;
    kitBand(this, thing, r, T, B - T + 1, S[0]);
    kitBand(this, thing, r, T, 1, S[1]);
    kitBand(this, thing, r, T + 1, 1, S[2]);
    kitBand(this, thing, r, T + 2, 1, S[3]);
    kitBand(this, thing, r, T + 3, 1, S[4]);
    kitBand(this, thing, r, T + 4, 2, S[5]);
    kitBand(this, thing, r, T + 6, 2, S[3]);
    kitBand(this, thing, r, B, 1, S[3]);
}

// The part chooses what is painted: 1, 2 and 3 give background only, 4 the separator only, and 0,
// 5 and 6 both. Parts 2 and 6 limit the background to the battery's side, 1 and 5 to the side left
// of it.
void KitScreen::StatusbarPatternBkQD(const KitRect& r, int part) {
    const unsigned short* S = QDColorTbl_StatusBar;
    const int xs = KIT_VIRTUAL_XSIZE;
    const short T = r.top, B = r.bottom;
    if (part != 4) {
        short x1 = r.left, x2 = r.right;
        // For the indicator area at width 320, parts 2 and 6 paint columns 299 to 317 and parts 1
        // and 5 paint 270 to 298, so the two halves meet without overlapping.
        if (part == 2 || part == 6) x1 = (short)(xs - 21);
        else if (part == 1 || part == 5) x2 = (short)(r.right - 19);
        if (B >= T) HorizontalLine(x1, x2, T, S[0], (short)(B - T + 1), 0, 0);
        HorizontalLine(x1, x2, T, S[5], 1, 0, 0);
        HorizontalLine(x1, x2, (short)(T + 1), S[3], 2, 0, 0);
    }
    if (part == 1 || part == 2 || part == 3) return;
    // The separator takes its column from the screen width and ignores r.left; it is three columns
    // wide and 21 rows deep, the height of the indicator area.
    const short gx = (short)(xs - 50);
    VerticalLine(T, (short)(T + 20), gx, S[11], 1, 0);
    VerticalLine(T, (short)(T + 20), (short)(gx + 2), S[11], 1, 0);
    // These points recolour the top pixels of the two lines just drawn, so they have to follow
    // them.
    PlotPointView(gx, T, S[6], 0);
    PlotPointView((short)(gx + 2), T, S[6], 0);
    PlotPointView((short)(gx + 1), T, S[7], 0);
    PlotPointView(gx, (short)(T + 1), S[8], 0);
    PlotPointView((short)(gx + 2), (short)(T + 1), S[8], 0);
    PlotPointView(gx, (short)(T + 2), S[9], 0);
    PlotPointView((short)(gx + 2), (short)(T + 2), S[9], 0);
    HorizontalLine(gx, (short)(gx + 2), (short)(T + 20), S[10], 1, 0, 0);
}

void KitScreen::InversionBkQD(KitThing* thing, const KitRect& r) {
    const unsigned short* I = QDColorTbl_Inversion;
    const int L = r.left, T = r.top, R = r.right, B = r.bottom;
    // Five rows of shading above and four below are fixed, so ten rows is the least that leaves
    // one for the middle fill.
    if (B - T + 1 < 10) return;
    for (int i = 0; i < 5; ++i) kitBand(this, thing, r, T + i, 1, I[i]);
    kitBand(this, thing, r, T + 5, B - 4 - (T + 5) + 1, I[5]);
    for (int i = 0; i < 4; ++i) kitBand(this, thing, r, B - 3 + i, 1, I[6 + i]);
    // Each column further in starts and ends one row later and earlier, which mitres the corners
    // with the horizontal bands. The columns go over those bands and so come after them.
    kitVLine(this, thing, L, T + 1, B - 1, I[0]);
    kitVLine(this, thing, L + 1, T + 2, B - 2, I[2]);
    kitVLine(this, thing, L + 2, T + 3, B - 3, I[3]);
    kitVLine(this, thing, L + 3, T + 4, B - 4, I[4]);
    kitVLine(this, thing, R - 3, T + 4, B - 4, I[6]);
    kitVLine(this, thing, R - 2, T + 3, B - 3, I[7]);
    kitVLine(this, thing, R - 1, T + 2, B - 2, I[8]);
    kitVLine(this, thing, R, T + 1, B - 1, I[9]);
    PutPixel(thing, (short)(L + 1), (short)(T + 1), I[10], 0);
}

// Repaints the background, then at most one symbol, then the battery. When whole is 0, the status
// bar's background is renewed only behind the battery, along with the separator.
void KitScreen::UpdateBatteryDisplay(int whole) {
    if (gKit.disableBatteryDisplay || drawingToBitmap) return;
    const KitRect area = indicatorArea();
    if (isMainMenu()) MenubarPatternBkQD(area);
    else StatusbarPatternBkQD(area, whole ? 0 : 6);
    const KitBitmap* symbol = nullptr;
    const KitBitmap busyPause = BattaryBusyPause, commandPause = BattaryCommandPause, shift = BattaryShift;
    // The order sets the priority: pause hides program pause, and both hide shift. Shift also
    // waits until the busy phase is 0, because the spinner uses the same place.
    if (SysGlobalGet(kSysPaused) == 1) symbol = &busyPause;
    else if (SysGlobalGet(kSysCommandPause) == 1) symbol = &commandPause;
    else if (SysGlobalGet(kSysBusyPhase) == 0 && SysGlobalGet(kSysShiftState) != 0) symbol = &shift;
    const KitRect place = symbolPlace();
    if (symbol) BitmapView(KitPoint(place.left, place.top), symbol, place, 0);
    const KitBitmap battery = BattaryDataFull;
    const KitRect bplace = batteryPlace();
    BitmapView(KitPoint(bplace.left, bplace.top), &battery, bplace, 0);
}

void KitScreen::CalcDisplay(int on) {
    // The phase steps on before the early return below, so calls made during a pause still advance
    // the spinner.
    gKit.spinnerPhase = gKit.spinnerPhase >= 7 ? 0 : gKit.spinnerPhase + 1;
    if (drawingToBitmap || SysGlobalGet(kSysPaused) == 1 || SysGlobalGet(kSysCommandPause) == 1) return;
    const KitRect area = indicatorArea();
    if (isMainMenu()) MenubarPatternBkQD(area);
    else StatusbarPatternBkQD(area, 5);
    const KitRect place = symbolPlace();
    // The pending invalid rectangle is set aside so that this drawing covers the symbol's place
    // alone, and is put back afterwards so that its repaint is not lost.
    const KitRect keep = invalid;
    invalid = place;
    BeginDraw(nullptr);
    if (on) {
        // A copy, because the colour is changed for each pass: first a light image two rows lower
        // as a shadow, then the dark one over it.
        KitBitmap phase = enzan_bitmap[gKit.spinnerPhase];
        KitRect shadowPlace = place;
        shadowPlace.Shift(0, 2);
        phase.colorWord = 0xE71C;
        BitmapView(KitPoint(place.left, (short)(place.top + 2)), &phase, shadowPlace, 0);
        phase.colorWord = 0x5ACB;
        BitmapView(KitPoint(place.left, place.top), &phase, place, 0);
    }
    EndDraw();
    invalid = keep;
}

// Can run in the middle of other drawing: the invalid area, nesting depth and count are saved, the
// last two are zeroed for a fresh bracket, and all three are restored at the end.
void KitScreen::QD_SymbolDisp() {
    if (drawingToBitmap) return;
    const KitRect keepInvalid = invalid;
    const short keepNesting = drawNesting;
    const int keepCount = invalidCount;
    drawNesting = 0;
    invalidCount = 0;
    BeginDraw(nullptr);
    Invalidate(indicatorArea());
    UpdateBatteryDisplay(1);
    EndDraw();
    invalid = keepInvalid;
    drawNesting = keepNesting;
    invalidCount = keepCount;
    // The flag was zero on entry, or the first test would have returned.
    drawingToBitmap = 0;
}

// Steps the spinner and redraws it according to the stored busy flag; returns 0 when there is no
// presentation manager or screen yet.
int CalcDisplay() {
    if (!gKit.presentation || !gKit.screen) return 0;
    gKit.screen->CalcDisplay(gKit.screen->calcBusy);
    return 1;
}

int SetCalcBusy(int busy) {
    if (!gKit.presentation || !gKit.screen) return 0;
    // Stored before drawing, so even if a pause suppresses the drawing now, a later CalcDisplay()
    // shows the new state.
    gKit.screen->calcBusy = busy != 0;
    gKit.screen->CalcDisplay(busy);
    return 1;
}

// A result of 0 means either idle or no screen to ask.
int GetCalcBusy() {
    if (!gKit.presentation || !gKit.screen) return 0;
    return gKit.screen->calcBusy;
}
