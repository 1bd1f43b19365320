/*
 * Turns the stored functions of a differentiation lesson into items of a graph engine, then places
 * points, a trace cursor, a tangent and rise-and-run legs over them. Formulas go in through
 * AddLayer, the engine draws them, and plots and the cursor are edited directly in the engine's
 * own records, so graphDraw holds the shared state. Item and HasPlot are the guards: a hit from
 * either also proves that graphDraw is set. Plot values come from ValueOf or from the item's XY,
 * and screen positions from the engine's Xotoi and Yotoi. The legs bypass the engine and are
 * written into the pixels of the selected marker layer, so SetGraphBitmapWindow has to come before
 * them.
 */
#include "apps/diffcalc/IADiffCalcGraphTool.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "apps/diffcalc/IADiffCalcMcs.h"
#include "apps/diffcalc/IADiffCalcMisc.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphLayerPixels.h"
#include "apps/graph/GraphWindowState.h"
#include "apps/graph/ViewWindow.h"
#include "core/storage/McsFolderNames.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitScreen.h"

using namespace graphbcd;

namespace {

// Mostly means that something needed was absent, but SetBitmapLayer and DelPlot return it on every
// path, so their result can't be used as a success test.
constexpr int kGtlNone = -1;
// The name kind of an item whose display formula it owns.
constexpr uint32_t kGtlOwnedName = 13;
constexpr unsigned kGtlYOfX = 0x100;
// The four trace bits live in an item's kindFlags. AddCursor clears them together and sets the
// wanted ones, and GtlShowPointInformation reads two of them back.
constexpr uint32_t kGtlTraceNoGuides = 0x800000;
constexpr uint32_t kGtlTraceNoCoordinates = 0x1000000;
constexpr uint32_t kGtlTraceCleared = 0x10000000;
constexpr uint32_t kGtlTracePicture = 0x20000000;
// Equals 0x800000 + 0x1000000, the two trace bits for no guides and no coordinates, so
// AddGraphTangent sets both on the item it sketches.
constexpr uint32_t kGtlSketchItemBits = 0x1800000;

// Uses malloc because the items' text fields are released with std::free. The size includes the
// terminator, and the result is null when memory runs out.
char* GtlCopyText(const std::string& s) {
    char* p = static_cast<char*>(std::malloc(s.size() + 1));
    if (p)
        std::memcpy(p, s.c_str(), s.size() + 1);
    return p;
}

bool GtlDefined(const obcd& v) { return IsNumber(v); }

// Both ends count as inside: in a window from -3 to 3, x = 3 passes and x = 3.1 does not.
bool GtlWithin(const obcd& x, const _ViewWindow& w) { return !Less(x, w.xmin) && !Less(w.xmax, x); }

// The result of the load is not passed on, so callers test for an empty string instead.
std::string GtlStored(const char* folder, const char* key) {
    std::string s;
    IADiffCalcMcs::LoadString(folder, key, s);
    return s;
}

} // namespace

void IADiffCalcGraphTool::SetGraphBitmapWindow(GraphBitmapWindow* window) {
    bitmapWindow = window;
    // Drawing starts on the first marker layer until SetBitmapLayer picks another. The pointer is
    // cached, so it must be set again if the window is given a different bitmap for that layer.
    layer = window ? window->layers[GraphLayerFirstMarker] : nullptr;
}

int IADiffCalcGraphTool::SetBitmapLayer(int n) {
    // The numbering is not the enum's order: 0 selects the second marker layer and any other value
    // the first.
    if (bitmapWindow)
        layer = bitmapWindow->layers[n == 0 ? GraphLayerSecondMarker : GraphLayerFirstMarker];
    return kGtlNone;
}

void IADiffCalcGraphTool::SetGraphPitch() {
    if (!graphDraw)
        return;
    _ViewWindow w{};
    // One key press moves the trace by two dots: with xdot at 0.1 the pitch is 0.2. If the window
    // can't be read, the old pitch stays.
    if (graphDraw->GetVWin(w, 0) == 0)
        graphDraw->tracePitch = Mul(Num(2), w.xdot);
}

void IADiffCalcGraphTool::EnableModifyBitmap(bool on) {
    if (bitmapWindow)
        bitmapWindow->secondMarkerShown = on ? 1 : 0;
}

// The fill covers the pixels the layer was made with, so a layer made at
// another screen size (before a change of the window mode) is never
// overrun.
void IADiffCalcGraphTool::FillLayer(KitBitmap* bitmap) {
    // The size below assumes two bytes a pixel, so any other depth is left alone.
    if (!bitmap || !bitmap->data || bitmap->bitsPerPixel != 16)
        return;
    // The cast comes first so that the whole product is computed as size_t and not as int.
    GraphLayerPixelsWhiten(static_cast<unsigned char*>(bitmap->data),
                           static_cast<std::size_t>(bitmap->width) * bitmap->height * 2);
    // The window tracks its layers by index while this method gets a pointer, so the index is
    // looked up. A bitmap that isn't one of the window's layers is filled without any notice.
    if (bitmapWindow)
        for (int i = 0; i < GraphLayerCount; ++i)
            if (bitmapWindow->layers[i] == bitmap)
                bitmapWindow->LayerDrawn(i);
}

void IADiffCalcGraphTool::ClearModifyBitmap() { FillLayer(layer); }

void IADiffCalcGraphTool::InitClient(int full) {
    // Names the first marker layer itself, so the layer chosen through SetBitmapLayer has no
    // effect here.
    if (bitmapWindow)
        FillLayer(bitmapWindow->layers[GraphLayerFirstMarker]);
    if (graphDraw)
        graphDraw->InitClient(full);
}

// ---- layers ----------------------------------------------------------------

int IADiffCalcGraphTool::AddLayer(const char* text, int number, uint16_t colour) {
    // Converts display text to the engine's code and registers it as a new item. The item is added
    // even when the conversion reports an error; that code is what the caller gets back.
    if (!graphDraw)
        return kGtlNone;
    std::string code;
    const int e = IADiffCalcMisc::DispCodeToInCode(code, text);
    auto* item = new GraphFunction(kLayerKind, code.c_str(), 0, 0, 0xBDE0);
    // The name made by the constructor is replaced by a heap copy, for example "y=x" for the text
    // "x". The style word marks it as owned by the item, matching what ChangeGraph does when it
    // frees and replaces it.
    std::free(item->nameText);
    item->nameText = GtlCopyText(std::string("y=") + text);
    item->styleWord = kGtlOwnedName;
    item->itemNumber = number;
    item->colour = colour;
    graphDraw->AddGraph(item);
    return e;
}

int IADiffCalcGraphTool::AddGraphOrignal(int number) {
    const std::string f = GtlStored("system", gStrFunctionKey);
    // With no function stored, the line y = x stands in, so this item is present whenever there is
    // an engine. Code that works on item 0 relies on the first item added.
    AddLayer(f.empty() ? "x" : f.c_str(), number, kFunctionColour);
    return 0;
}

int IADiffCalcGraphTool::AddGraphSecant(int number) {
    const std::string s = GtlStored(CONST_MCS_APLWORK_FOLDER_NAME, gStrEqSecantKey);
    // No secant yet is a normal state, hence 0 here, where the determined and regression graphs
    // return kGtlNone for an empty text.
    if (s.empty() || s == gStrUndefined)
        return 0;
    AddLayer(s.c_str(), number, kSecantColour);
    return 0;
}

int IADiffCalcGraphTool::AddGraphDetermined() {
    const std::string s = GtlStored("system", gStrDeterminedKey);
    if (s.empty())
        return kGtlNone;
    // The item numbers 3 and 4 are fixed for the determined and regression graphs, as 1 and 2 are
    // for the derivatives; the function and the secant take theirs from the caller.
    AddLayer(s.c_str(), 3, kDeterminedColour);
    return 0;
}

int IADiffCalcGraphTool::AddGraphRegression() {
    const std::string s = GtlStored("system", gStrRegressionKey);
    if (s.empty())
        return kGtlNone;
    AddLayer(s.c_str(), 4, kRegressionColour);
    return 0;
}

int IADiffCalcGraphTool::AddGraphDifferential1() {
    // The derivative is worked out as text from the stored function each time, so a changed
    // function needs a new call. Unlike AddGraphOrignal, an empty function gets no "x" in its
    // place.
    const std::string d = IADiffCalcMisc::DerivativeText(GtlStored("system", gStrFunctionKey), 1);
    return AddLayer(d.c_str(), 1, kDifferential1Colour);
}

int IADiffCalcGraphTool::AddGraphDifferential2() {
    const std::string d = IADiffCalcMisc::DerivativeText(GtlStored("system", gStrFunctionKey), 2);
    return AddLayer(d.c_str(), 2, kDifferential2Colour);
}

void IADiffCalcGraphTool::DeleteAllGraph() {
    if (!graphDraw)
        return;
    graphDraw->DeleteAllGraph();
    graphDraw->ClearScreen();
}

int IADiffCalcGraphTool::DrawGraphs(int prepare, int showErrors, int* out) {
    if (!graphDraw)
        return kGtlNone;
    int local = 0;
    // The caller may pass null for out; the engine is still given a valid place to write.
    return graphDraw->GraphCls(prepare, showErrors, out ? out : &local);
}

// Redraws the existing items without registering them again. The marker layers are emptied in both
// modes, the graph layer only with clearAll, so marks have to be put back afterwards.
int IADiffCalcGraphTool::ReDrawGraphs(bool clearAll) {
    if (!graphDraw)
        return kGtlNone;
    if (bitmapWindow) {
        if (clearAll)
            bitmapWindow->ClearLayer(GraphLayerGraph);
        bitmapWindow->ClearLayer(GraphLayerSecondMarker);
        bitmapWindow->ClearLayer(GraphLayerFirstMarker);
    }
    graphDraw->GetVWin(graphDraw->viewWindow, 1);
    // The engine reads this setting during the draw. It is put back to 1 straight after, the value
    // the rest of this class leaves it at.
    graphDraw->clearSecondLayer = clearAll ? 1 : 0;
    const int e = graphDraw->GraphDrawMain();
    graphDraw->clearSecondLayer = 1;
    graphDraw->GetVWin(graphDraw->viewWindow, 0);
    return e;
}

// Gives null for a missing engine, a missing list or an index outside 0 to count - 1. Callers use
// graphDraw without a further test once this has returned an item.
GraphFunction* IADiffCalcGraphTool::Item(int i) const {
    if (!graphDraw || !graphDraw->items || i < 0 || i >= graphDraw->count)
        return nullptr;
    return graphDraw->items[i];
}

void IADiffCalcGraphTool::HiddenGraph(int i, bool hide) {
    if (GraphFunction* f = Item(i))
        f->hidden = hide ? 1 : 0;
}

void IADiffCalcGraphTool::ChangeGraph(int i, const QDString& text) {
    GraphFunction* f = Item(i);
    if (!f)
        return;
    std::string code;
    IADiffCalcMisc::DispCodeToInCode(code, text.Text());
    // Both copies are made before anything is freed, so running out of memory leaves the item with
    // its old formula and name intact.
    char* newText = GtlCopyText(code);
    char* newName = GtlCopyText(std::string("y=") + text.Text());
    if (!newText || !newName) {
        std::free(newText);
        std::free(newName);
        return;
    }
    // The text may have been lent to the item, so it is freed only if the ownership flag says so.
    // The flag is then set because the new text is heap memory of its own.
    if (f->kindFlags & GK_OWNS_TEXT)
        std::free(f->text);
    f->kindFlags |= GK_OWNS_TEXT;
    f->text = newText;
    std::free(f->nameText);
    f->nameText = newName;
    f->styleWord = kGtlOwnedName;
    // The item's cached points belong to the old text.
    f->plotCacheValue = 0;
}

bool IADiffCalcGraphTool::CheckRegisteredFormula(int i) const { return Item(i) != nullptr; }

int IADiffCalcGraphTool::AddGraphTangent(int kind, unsigned itemBits, unsigned short optionBits) {
    GraphFunction* f = Item(0);
    if (!f)
        return kGtlNone;
    const uint16_t saved = graphDraw->style;
    // Bit 0x10 is flipped for the sketch and the option bits are added: a style of 0x12 with
    // options 0x04 gives 0x06. If the options hold 0x10 themselves, it ends up set either way. The
    // saved style returns after the sketch.
    graphDraw->style = static_cast<uint16_t>(optionBits | (saved ^ 0x10));
    f->kindFlags |= itemBits | kGtlSketchItemBits;
    const int e = graphDraw->Sketch(kind, false, false);
    graphDraw->style = saved;
    return e;
}

int IADiffCalcGraphTool::AddGraphTangentLine(int) {
    if (!Item(0) || !HasPlot(1))
        return 0;
    // Works on a copy, so the slope calculation can fill in the record without altering plot 1.
    // The coordinates come from the entry itself and replace those in its point.
    _COORD_ copy = graphDraw->intersectionData[1].point;
    copy.command = kCursorKind;
    copy.x = graphDraw->intersectionData[1].x;
    copy.y = graphDraw->intersectionData[1].y;
    // Without a derivative at this x there is no tangent to draw; the method leaves quietly with
    // 0.
    if (Item(0)->CalcDerivative(copy, copy.element, 1) != 0)
        return 0;
    // Keeps what is already on the second layer while the tangent is added to it; the setting goes
    // back to 1 once the drawing is done.
    graphDraw->clearSecondLayer = 0;
    graphDraw->PreTangentDraw(copy);
    if (bitmapWindow)
        bitmapWindow->LayerDrawn(GraphLayerSecondMarker);
    if (KitScreen* screen = KitThing::Screen(); screen && bitmapWindow)
        screen->Invalidate(bitmapWindow->fullRect);
    graphDraw->clearSecondLayer = 1;
    return 0;
}

// ---- plots -------------------------------------------------------------------

bool IADiffCalcGraphTool::HasPlot(int i) const {
    // Checks the count and the capacity of the array, so a count larger than the array can't lead
    // to a read past its end.
    return graphDraw && i >= 0 && i < graphDraw->intersectionCount && i < kGraphIntersectionsMax;
}

int IADiffCalcGraphTool::PlotCount() const { return graphDraw ? graphDraw->intersectionCount : 0; }

_COORD_* IADiffCalcGraphTool::Cursor() const { return graphDraw ? graphDraw->coordRecord : nullptr; }

// Evaluates item 0 whatever plot the x belongs to. A missing item or a failed calculation gives
// Undefined, which callers can store as a y without a special case.
obcd IADiffCalcGraphTool::ValueOf(const obcd& x, int element) {
    GraphFunction* f = Item(0);
    obcd y = Undefined();
    obcd in = x;
    if (!f || f->XY(y, in, element, 0, 0) != 0)
        return Undefined();
    return y;
}

int IADiffCalcGraphTool::AddPlot(int item, obcd* x, obcd* y, int* px, int* py, bool guides, bool label, bool hidden) {
    return AddPlot(item, x, y, px, py, nullptr, false, guides, label, hidden);
}

// With both px and py given, the item's formula decides y: *y is overwritten, and the pixel
// position is computed and returned. If either is null, the caller's y is taken as it is and
// column and row stay 0.
int IADiffCalcGraphTool::AddPlot(int item, obcd* x, obcd* y, int* px, int* py, const KitBitmap* marker, bool markerOn,
                                 bool guides, bool label, bool hidden) {
    GraphFunction* f = Item(item);
    if (!f || !x || !y)
        return kGtlNone;
    _COORD_ rec{};
    rec.itemFlags = kGtlYOfX;
    rec.item = item;
    rec.element = item;
    rec.x = *x;
    rec.y = *y;
    rec.position = 0;
    rec.command = kPlotKind;
    if (px && py) {
        graphDraw->Xotoi(*px, *x);
        obcd in = *x;
        if (f->XY(*y, in, item, 0, 0) != 0)
            *y = Undefined();
        rec.y = *y;
        graphDraw->Yotoi(*py, *y);
        rec.column = *px;
        rec.row = *py;
    }
    // The engine can decline a point without an error, so the count is compared too. Otherwise the
    // flags below would land on an older entry, or on index -1 when the list is empty.
    const int before = graphDraw->intersectionCount;
    if (graphDraw->PushIntersectionData(rec) != 0 || graphDraw->intersectionCount == before)
        return 0;
    GraphFoundPoint& entry = graphDraw->intersectionData[graphDraw->intersectionCount - 1];
    // The entry stores the negative of guides and label, but hidden goes in directly.
    entry.noGuideLines = guides ? 0 : 1;
    entry.redrawOnly = label ? 0 : 1;
    entry.noMark = hidden ? 1 : 0;
    if (marker) {
        entry.hasImage = markerOn ? 1 : 0;
        entry.image = marker;
    }
    return 0;
}

void IADiffCalcGraphTool::SetPlotHidden(int, int i, bool hidden) {
    if (HasPlot(i))
        graphDraw->intersectionData[i].noMark = hidden ? 1 : 0;
}

void IADiffCalcGraphTool::SetShowPlot(int item, int i, bool show) { SetPlotHidden(item, i, !show); }

int IADiffCalcGraphTool::PlotUpdate(int, int i, TS_IADC_TANGENT_PLOT_INFO* p) {
    if (!HasPlot(i) || !p)
        return kGtlNone;
    int px = p->px, py = p->py;
    // Only x is taken from the caller as input; y, the pixel position and the status are worked
    // out from it and written back to p.
    graphDraw->Xotoi(px, p->x);
    p->y = ValueOf(p->x, 1);
    const unsigned status = graphDraw->Yotoi(py, p->y);
    p->px = px;
    p->py = py;
    p->status = status;
    GraphFoundPoint& entry = graphDraw->intersectionData[i];
    // An entry holds its coordinates twice, on itself and in its point. GetPlot reads x and y from
    // the first and pixels from the second, so both must be kept in step.
    entry.x = entry.point.x = p->x;
    entry.y = entry.point.y = p->y;
    entry.point.column = px;
    entry.point.row = py;
    return 0;
}

int IADiffCalcGraphTool::GetPlot(int, int i, TS_IADC_TANGENT_PLOT_INFO* p) const {
    if (!HasPlot(i) || !p)
        return kGtlNone;
    const GraphFoundPoint& entry = graphDraw->intersectionData[i];
    p->x = entry.x;
    p->y = entry.y;
    p->px = entry.point.column;
    p->py = entry.point.row;
    p->status = static_cast<uint32_t>(entry.point.position);
    return 0;
}

// Besides reporting the cursor, this moves plot i onto it, so it is not a read-only call.
int IADiffCalcGraphTool::GetCursorPlot(int, int i, TS_IADC_TANGENT_PLOT_INFO* p) {
    _COORD_* c = Cursor();
    if (!c || !HasPlot(i) || !p)
        return kGtlNone;
    p->x = c->x;
    p->y = c->y;
    p->px = c->column;
    p->py = c->row;
    p->status = static_cast<uint32_t>(c->position);
    GraphFoundPoint& entry = graphDraw->intersectionData[i];
    entry.x = entry.point.x = c->x;
    entry.y = entry.point.y = c->y;
    entry.point.column = c->column;
    entry.point.row = c->row;
    return 0;
}

int IADiffCalcGraphTool::SetCursorPlot(int, int i, TS_IADC_TANGENT_PLOT_INFO* out,
                                       const TS_IADC_TANGENT_PLOT_INFO* in) {
    _COORD_* c = Cursor();
    // Values go from in to the cursor and plot i, and to out if given. Nothing is recalculated:
    // the pixel position in in must already belong to its x and y.
    if (!c || !HasPlot(i) || !in)
        return kGtlNone;
    if (out) {
        out->x = in->x;
        out->y = in->y;
        out->px = in->px;
        out->py = in->py;
    }
    c->x = in->x;
    c->y = in->y;
    c->column = in->px;
    c->row = in->py;
    GraphFoundPoint& entry = graphDraw->intersectionData[i];
    entry.x = entry.point.x = in->x;
    entry.y = entry.point.y = in->y;
    entry.point.column = in->px;
    entry.point.row = in->py;
    return 0;
}

void IADiffCalcGraphTool::DrawPlot() {
    if (graphDraw && graphDraw->owner)
        graphDraw->owner->DrawIntersection();
}

int IADiffCalcGraphTool::DelPlot(int i) {
    if (graphDraw)
        graphDraw->DeleteIntersectionItem(i);
    return kGtlNone;
}

// ---- cursor ------------------------------------------------------------------

int IADiffCalcGraphTool::AddCursor(int item, obcd x, obcd y, bool guides, bool showCoordinates, bool picture) {
    GraphFunction* f = Item(item);
    if (!f)
        return kGtlNone;
    // The start point is handed to Trace through the engine's fields and cleared afterwards, so a
    // later trace doesn't begin at this one's position.
    graphDraw->hasStartPoint = 1;
    graphDraw->startPoint[0] = x;
    graphDraw->startPoint[1] = y;
    // Cleared first, so choices from an earlier cursor on the same item don't linger.
    f->kindFlags &= ~(kGtlTraceNoGuides | kGtlTraceNoCoordinates | kGtlTracePicture | kGtlTraceCleared);
    if (!guides)
        f->kindFlags |= kGtlTraceNoGuides;
    if (!showCoordinates)
        f->kindFlags |= kGtlTraceNoCoordinates;
    if (picture)
        f->kindFlags |= kGtlTracePicture;
    // The engine's record is taken over when there is one: a new one would
    // leave the old behind.
    const int e = graphDraw->Trace(kCursorKind, item, graphDraw->coordRecord == nullptr, true);
    graphDraw->hasStartPoint = 0;
    graphDraw->startPoint[0] = obcd{};
    graphDraw->startPoint[1] = obcd{};
    return e;
}

namespace {

void GtlShowPointInformation(GraphDraw& g, GraphFunction* f) {
    // Hiding the coordinates wins over the picture when both bits are set. A missing item counts
    // as no bits, which shows the plain coordinates.
    const uint32_t bits = f ? f->kindFlags : 0;
    if (bits & kGtlTraceNoCoordinates)
        g.GraphPopIntersectionVariable();
    else if (bits & kGtlTracePicture)
        g.GraphDispIntersectionImage();
    else
        g.GraphDispIntersectionVariable();
    g.GraphDispCursor(0);
}

} // namespace

int IADiffCalcGraphTool::MoveCursor(obcd x, obcd y) {
    _COORD_* c = Cursor();
    if (!c)
        return kGtlNone;
    c->x = x;
    c->y = y;
    // Both pixel positions are derived from the values here. The overload below differs in
    // trusting the caller's column.
    graphDraw->Xotoi(c->column, x);
    c->position = static_cast<int32_t>(graphDraw->Yotoi(c->row, y));
    GtlShowPointInformation(*graphDraw, Item(c->item));
    return 0;
}

int IADiffCalcGraphTool::MoveCursor(TS_IADC_TANGENT_PLOT_INFO* p) {
    _COORD_* c = Cursor();
    if (!c || !p)
        return kGtlNone;
    // Only the row is recalculated from y, and it is written back to p. The column is taken from
    // p, so it must already fit p->x.
    int row = p->py;
    c->position = static_cast<int32_t>(graphDraw->Yotoi(row, p->y));
    p->py = row;
    c->x = p->x;
    c->y = p->y;
    c->column = p->px;
    c->row = p->py;
    GtlShowPointInformation(*graphDraw, Item(c->item));
    return 0;
}

int IADiffCalcGraphTool::GetMoveCursorPosition(short key, obcd* x, obcd* y, int* px, int* py) {
    _COORD_* c = Cursor();
    if (!c)
        return kGtlNone;
    // Everything happens on a copy: this only proposes a position, and the cursor stays put until
    // MoveCursor is called with it.
    _COORD_ copy = *c;
    _ViewWindow w{};
    LoadVWin(w);
    obcd nx = copy.x;
    if (key == kKeyLeft)
        nx = Sub(copy.x, graphDraw->tracePitch);
    else if (key == kKeyRight)
        nx = Add(copy.x, graphDraw->tracePitch);
    int code = kGtlNone;
    // A step out of the window is refused: at x = 1 with a pitch of 0.2 and xmax of 1.1, the right
    // key would give 1.2, so the old position is returned with kGtlNone. Any key other than left
    // or right keeps x and recalculates y.
    if (GtlWithin(nx, w)) {
        copy.x = nx;
        if (key == kKeyLeft || key == kKeyRight)
            graphDraw->Xotoi(copy.column, copy.x);
        GraphFunction* f = Item(copy.item);
        obcd in = copy.x;
        code = f ? f->XY(copy.y, in, copy.element, 0, 0) : kGtlNone;
        // The new x is still reported when the formula has no value there, so the cursor can pass
        // over a gap; the non-zero code tells the caller.
        if (code != 0)
            copy.y = Undefined();
        copy.position = static_cast<int32_t>(graphDraw->Yotoi(copy.row, copy.y));
    }
    if (x)
        *x = copy.x;
    if (y)
        *y = copy.y;
    if (px)
        *px = copy.column;
    if (py)
        *py = copy.row;
    return code;
}

// Starts from a pixel column and derives x from it, so the point sits exactly on a dot. The index
// isn't checked here; the caller must have done so with HasPlot.
void IADiffCalcGraphTool::MovePlotToColumn(int i, int column, int element) {
    GraphFoundPoint& entry = graphDraw->intersectionData[i];
    obcd x{};
    graphDraw->Xitoo(x, column);
    const obcd y = ValueOf(x, element);
    int row = entry.point.row;
    entry.point.position = static_cast<int32_t>(graphDraw->Yotoi(row, y));
    entry.x = entry.point.x = x;
    entry.y = entry.point.y = y;
    entry.point.column = column;
    entry.point.row = row;
}

int IADiffCalcGraphTool::OffScreenForTangent(int which) {
    if (!HasPlot(0) || !HasPlot(1))
        return 0;
    _ViewWindow w{};
    LoadVWin(w);
    GraphFoundPoint* points = graphDraw->intersectionData;
    // A two-bit answer: 1 for the first point outside, 2 for the second, 3 for both. Only x is
    // tested, so a point above or below the window counts as inside.
    const int result = (GtlWithin(points[0].x, w) ? 0 : 1) + (GtlWithin(points[1].x, w) ? 0 : 2);
    if (result == 0)
        return 0;
    // Points brought back are placed from the middle column: 20 dots right of it for a single one,
    // 20 and 40 when both move, which keeps them apart.
    const obcd centre = Div(Round(Add(w.xmin, w.xmax)), Num(2));
    int c = 0;
    graphDraw->Xotoi(c, centre);
    if (result == 3) {
        MovePlotToColumn(0, c + 20, points[0].point.element);
        MovePlotToColumn(1, c + 40, points[1].point.element);
    } else if (result == 1) {
        MovePlotToColumn(0, c + 20, points[0].point.element);
    } else {
        MovePlotToColumn(1, c + 20, 1);
    }
    // The cursor follows the point chosen by which, even if only the other one was moved. It is
    // left alone when both were inside.
    if (_COORD_* cursor = Cursor()) {
        const GraphFoundPoint& p = points[which ? 1 : 0];
        cursor->x = p.x;
        cursor->y = p.y;
        cursor->column = p.point.column;
        cursor->row = p.point.row;
    }
    return result;
}

// ---- rise and run ------------------------------------------------------------

int IADiffCalcGraphTool::LegShift(int fullScreen) const {
    // Gives the number of rows by which the legs are moved down when the graph isn't full screen.
    // With a height of 528, for example, it is (401 - 185) / 2 = 108. The | 1 makes both heights
    // odd, so their difference halves exactly.
    if (fullScreen)
        return 0;
    const int H = KIT_VIRTUAL_YSIZE;
    return (((H - 128) | 1) - ((((H - 107) / 2) - 25) | 1)) / 2;
}

void IADiffCalcGraphTool::DrawLeg(int x1, int y1, int x2, int y2, unsigned short colour, short width) {
    if (!layer || !layer->data || layer->bitsPerPixel != 16)
        return;
    // A line of the given width: the pixels within width/2 of the segment,
    // which is always horizontal or vertical here.
    const int h = width / 2;
    // Only the direction across the line is widened. A horizontal line of width 3 at row 10 has h
    // = 1 and fills rows 9 to 11; width 4 has h = 2 and fills 8 to 11.
    const int left = std::min(x1, x2) - (y1 == y2 ? 0 : h), right = std::max(x1, x2) + (y1 == y2 ? 0 : width - 1 - h);
    const int top = std::min(y1, y2) - (x1 == x2 ? 0 : h), bottom = std::max(y1, y2) + (x1 == x2 ? 0 : width - 1 - h);
    auto* pixels = static_cast<unsigned char*>(layer->data);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            // Clips pixel by pixel, which lets callers pass ends that lie beyond the layer.
            if (x < 0 || y < 0 || x >= layer->width || y >= layer->height)
                continue;
            unsigned char* p = pixels + (static_cast<long>(y) * layer->width + x) * 2;
            // Low byte first, the order of the layer's 16-bit pixels.
            p[0] = static_cast<unsigned char>(colour & 0xFF);
            p[1] = static_cast<unsigned char>(colour >> 8);
        }
    if (bitmapWindow)
        for (int i = 0; i < GraphLayerCount; ++i)
            if (bitmapWindow->layers[i] == layer)
                bitmapWindow->LayerDrawn(i);
}

// The horizontal leg, drawn at the height of the second point. It needs graphDraw, which
// AuxiliaryLine has checked.
void IADiffCalcGraphTool::AuxiliaryLineX(const obcd& x1, const obcd& x2, const obcd& y2, int shift,
                                         unsigned short colour, short width) {
    if (Equal(x1, x2))
        return;
    const int w = width, h = width / 2;
    // Ordered by value so that c1 belongs to the left end whichever point comes first.
    const obcd& low = Less(x1, x2) ? x1 : x2;
    const obcd& high = Less(x1, x2) ? x2 : x1;
    GraphDraw& g = *graphDraw;
    int c1 = 0, c2 = 0, row = 0;
    const unsigned s1 = g.Xotoi(c1, low), s2 = g.Xotoi(c2, high), sy = g.Yotoi(row, y2);
    // The whole leg lies on one row, so if that row is off the graph there is nothing to draw.
    if (sy == kSideAbove || sy == kSideBelow || sy == kSideYNotANumber)
        return;
    if (s1 == kSideXNotANumber || s2 == kSideXNotANumber)
        return;
    const int left = s1 == kSideRight ? g.clientRight + w : s1 == kSideLeft ? g.clientLeft - w : c1 - h;
    const int right = s2 == kSideRight ? g.clientRight - w : s2 == kSideLeft ? g.clientLeft - w : c2 + h;
    const int y = row + shift - h;
    DrawLeg(left, y, right, y, colour, width);
}

// The vertical leg, drawn at the first point's x. From (1, 2) to (4, 8) it runs from 2 to 8 at x =
// 1 and meets the horizontal leg at (1, 8).
void IADiffCalcGraphTool::AuxiliaryLineY(const obcd& x1, const obcd& y1, const obcd& y2, int shift,
                                         unsigned short colour, short width) {
    if (Equal(y1, y2))
        return;
    const int w = width, h = width / 2;
    GraphDraw& g = *graphDraw;
    int column = 0;
    const unsigned sx = g.Xotoi(column, x1);
    if (sx == kSideRight || sx == kSideLeft || sx == kSideXNotANumber)
        return;
    // Rows grow downwards, so the larger y gives the top end.
    const obcd& high = Less(y1, y2) ? y2 : y1;
    const obcd& low = Less(y1, y2) ? y1 : y2;
    int r1 = 0, r2 = 0;
    const unsigned s1 = g.Yotoi(r1, high), s2 = g.Yotoi(r2, low);
    if (s1 == kSideYNotANumber || s2 == kSideYNotANumber)
        return;
    // An end outside the graph is placed one line width past the edge, so the leg runs right up to
    // it. If both ends are off the same side, top and bottom come out equal and nothing is drawn.
    const int top = (s1 == kSideAbove ? g.clientTop - w : s1 == kSideBelow ? g.clientBottom + w : r1 - h) + shift;
    const int bottom = (s2 == kSideAbove ? g.clientTop - w : s2 == kSideBelow ? g.clientBottom + w : r2 + h) + shift;
    if (top == bottom)
        return;
    const int x = column - h;
    DrawLeg(x, top, x, bottom, colour, width);
}

int IADiffCalcGraphTool::AuxiliaryLine(obcd x1, obcd y1, obcd x2, obcd y2, int fullScreen, unsigned short colour,
                                       short width, int draw) {
    if (!graphDraw)
        return kGtlNone;
    // A point without a value, such as one in a gap of the function, means no legs. That isn't
    // treated as an error.
    if (!GtlDefined(x1) || !GtlDefined(y1) || !GtlDefined(x2) || !GtlDefined(y2))
        return 0;
    const int shift = LegShift(fullScreen);
    AuxiliaryLineX(x1, x2, y2, shift, colour, width);
    AuxiliaryLineY(x1, y1, y2, shift, colour, width);
    // The legs are already in the layer by now; this only brings them to the screen at once. With
    // draw at 0 the caller can make several changes and repaint once.
    if (draw && bitmapWindow && bitmapWindow->IsVisible()) {
        if (KitScreen* screen = KitThing::Screen()) {
            screen->Invalidate(bitmapWindow->fullRect);
            screen->BeginDraw(bitmapWindow);
            bitmapWindow->Draw();
            screen->EndDraw();
        }
    }
    return 0;
}
