/*
 * Sets up and tears down the drawing engine and keeps its item list and the marks on the bitmap
 * window in step. The constructor reads the setup, allocates the tables and loads a working
 * window, then keeps a copy of it as the original. Items fill the list from slot 0 and count marks
 * its end, so removal works from the top down. The owner and its bitmap window may be absent, and
 * the methods test for them before touching the marks.
 */
#include "apps/graph/GraphDraw.h"

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphEngineState.h"
#include "apps/graph/GraphWindowState.h"
#include "apps/graph/ViewWindowFlags.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitGlobals.h"

namespace {

const uint16_t kColourCycle[5] = {0x633F, 0xF986, 0x0660, 0xF99B, 0x0000};
const uint16_t kSketchColours[8] = {0x0000, 0x633F, 0x0660, 0x07FF, 0xF986, 0xF99B, 0xFFE0, 0xFFFF};

void deleteItem(GraphFunction*& item) {
    if (item && gGraphEngine.deleteItem)
        gGraphEngine.deleteItem(item);
    // The slot is cleared in either case, so deleting it again does nothing.
    item = nullptr;
}

} // namespace

GraphDraw::GraphDraw(GraphWindowState* window) : owner(window) {
    angleUnit = static_cast<uint16_t>(GetGSETUP_FLAG(GSETUP_ANGLE));
    sampleSlots = new GraphSampleSlot[kGraphSampleSlots]();
    // The parentheses set every slot to null, which the deletion loops rely on, since they visit
    // all slots and not just the first count.
    items = new GraphFunction*[kGraphItemsMax]();
    style = Set_wStyle();
    traceResult = graphbcd::Undefined();
    InitClient(0);
    if (GetVWin(viewWindow, 0) != 0) {
        // A stored window that does not load still leaves a usable working
        // copy; the next load reports the error again.
        QuickZoom(viewWindow, kPresetInitial);
        InitRangeSub(viewWindow);
    }
    // The original is copied after the fallback above, so it too is a usable window.
    gbOrigVWindow = viewWindow;
    gbOrigXLog = IsXLog();
    gbOrigYLog = IsYLog();
    gbbOrig = 1;
    gbbPre = 0;
    ClearIntersectionData();
    SetDefaultColor();
}

GraphDraw::~GraphDraw() {
    delete[] sampleSlots;
    if (items) {
        for (int i = kGraphItemsMax - 1; i >= 0; --i)
            deleteItem(items[i]);
        delete[] items;
    }
    delete[] formulaBuffer;
    delete[] formulaBuffer2;
}

GraphBitmapWindow* GraphDraw::BitmapWindow() const { return owner ? owner->bitmapWindow : nullptr; }

bool GraphDraw::OwnerFullScreen() const { return owner && owner->fullHeight; }

void GraphDraw::SetDefaultColor() {
    // The five colours repeat, so entry 7 has the colour of entry 2, 0x0660.
    for (int i = 0; i < 100; ++i)
        colours[i] = kColourCycle[i % 5];
}

uint16_t GraphDraw::Set_wStyle() {
    uint16_t s = 0;
    // The setup values do not share one meaning of on: this flag is set by 0, most others by 1,
    // the axes by anything but 0 and the grid by 1 or 2.
    if (GetGSETUP_FLAG(GSETUP_DRAW_PLOT) == 0)
        s |= kStyleConnect;
    if (GetGSETUP_FLAG(GSETUP_DERIVATIVE) == 1)
        s |= kStyleDerivative;
    if (GetGSETUP_FLAG(GSETUP_COORDINATES) == 1)
        s |= kStyleCoordinates;
    if (GetGSETUP_FLAG(GSETUP_LABELS) == 1)
        s |= kStyleLabels;
    if (GetGSETUP_FLAG(GSETUP_GRAPH_FUNCTION) == 1)
        s |= kStyleGraphFunction;
    if (GetGSETUP_FLAG(GSETUP_SIMUL_GRAPH) == 1)
        s |= kStyleSimultaneous;
    if (GetGSETUP_FLAG(GSETUP_AXES) != 0)
        s |= kStyleAxes;
    const int grid = GetGSETUP_FLAG(GSETUP_GRID);
    if (grid == 1 || grid == 2)
        s |= kStyleGrid;
    if (GetGSETUP_FLAG(GSETUP_LEADING_CURSOR) == 1)
        s |= kStyleLeadingCursor;
    if (IsXLog())
        s |= kStyleXLog;
    if (IsYLog())
        s |= kStyleYLog;
    return s;
}

unsigned short GraphDraw::GetSketchColor() {
    // A tangent colour, when present, overrides the setup. A setup value outside 0 to 7 falls back
    // to 0x0660.
    if (tangent_color)
        return *tangent_color;
    const int n = GetGSETUP_FLAG(GSETUP_SKETCH_COLOR);
    return n >= 0 && n < 8 ? kSketchColours[n] : 0x0660;
}

unsigned short GraphDraw::GetPointColor(int x, int y, const unsigned char* buffer) {
    const int width = KIT_VIRTUAL_XSIZE - 9;
    const long stride = 2L * width;
    // A column outside the row would read a pixel of the neighbouring row.
    if (!buffer || x < 0 || x >= width)
        return 0xFFFF;
    const long offset = 2L * x + y * stride;
    // With x already in range, a negative row always gives a negative offset, so this one test
    // covers rows above and below the buffer.
    if (offset < 0 || offset >= (KIT_VIRTUAL_YSIZE - 127) * stride)
        return 0xFFFF;
    // Pixels are stored low byte first: 0x3F followed by 0x63 gives 0x633F.
    return static_cast<unsigned short>(buffer[offset] | buffer[offset + 1] << 8);
}

void GraphDraw::DeleteAllGraph() {
    for (int i = kGraphItemsMax - 1; i >= 0; --i)
        deleteItem(items[i]);
    count = 0;
    if (owner)
        owner->UpdateMenu();
    GraphBitmapWindow* bitmap = BitmapWindow();
    if (owner && owner->selectionMark && bitmap) {
        bitmap->Destroy(owner->selectionMark);
        owner->selectionMark = nullptr;
    }
    zoomState = 0;
    if (bitmap) {
        // Shading present (the layer the engine shades into), intersection
        // marks, selection mark, and the second marker layer.
        bitmap->fillShown = 0;
        bitmap->foundPointsPresent = 0;
        bitmap->blinkShown = 0;
        bitmap->secondMarkerShown = 0;
    }
}

void GraphDraw::DeleteGraph() {
    if (count > 0) {
        // count drops first, so that it is the index of the last item.
        --count;
        deleteItem(items[count]);
    }
    if (owner)
        owner->UpdateMenu();
}

void GraphDraw::PopSellectGraph() {
    GraphBitmapWindow* bitmap = BitmapWindow();
    // Without a bitmap window the mark cannot be destroyed, so its pointer is kept.
    if (!owner || !owner->selectionMark || !bitmap)
        return;
    bitmap->Destroy(owner->selectionMark);
    owner->selectionMark = nullptr;
    bitmap->blinkShown = 0;
}

void GraphDraw::ClearIntersectionData() {
    for (GraphFoundPoint& p : intersectionData)
        p = GraphFoundPoint{};
    intersectionCount = 0;
    if (GraphBitmapWindow* bitmap = BitmapWindow())
        bitmap->foundPointsPresent = 0;
}
