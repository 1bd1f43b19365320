// Graphs that arrive as text (dropped onto the graph window or drawn by a
// command): converted, drawn over the graph in the variable they turn out
// to use, and removed again from the list when only the picture is wanted.
// Also the conversions of graph-type codes and colours that the loaders and
// the pixel queries share.
#include <cstdlib>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphWindowState.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"

unsigned ConvertGraphType(int code) {
    switch (code) {
    case 3123: return 0x0108;
    case 3124: return 0x0409;
    case 3125: return 0x040A;
    case 3126: return 0x0208;
    case 3127: return 0x0198;
    case 3128: return 0x0298;
    case 3129: return 0x0188;
    case 3130: return 0x0288;
    case 3131: return 0x01B8;
    case 3132: return 0x02B8;
    case 3133: return 0x01A8;
    case 3134: return 0x02A8;
    case 3199: return 0xA008;
    default: return 0;
    }
}

int ConvertColorDataToColorNumber(uint16_t colour) {
    switch (colour) {
    case 0x0000: return 1;
    case 0x633F: return 2;
    case 0xF986: return 3;
    case 0xF99B: return 4;
    case 0x0660: return 5;
    case 0x07FF: return 6;
    case 0xFFE0: return 7;
    default: return 0;
    }
}

namespace {

const uint16_t kElementColours[5] = {0x0000, 0x633F, 0xF986, 0x0660, 0xF99B};

// Elements of a list-valued text, asked in x, then y, then theta while the
// variable is not the text's: the count (0 for no list), or 65.
int countElements(const char* text, int* count) {
    *count = 0;
    int code = 0;
    unsigned char* flat = extern_str_to_flat(text, std::malloc, &code);
    if (!flat) return code;
    int e = 65;
    for (const char* var : {"x", "y", "\xED\x6E"}) {
        e = get_graph_calc_list_num(flat, var, count);
        if (e != 65) break;
    }
    std::free(flat);
    return e;
}

// Draws element i (0 for a single curve) in the item's kind; a y=f(x)
// curve falls back to x=f(y) and then to polar while the variable is not
// the text's.
int drawElement(GraphDraw& g, int index, int element, uint16_t colour, bool list) {
    GraphFunction& f = *g.items[index];
    const uint32_t listBit = list ? static_cast<uint32_t>(GK_LIST) : 0u;
    if (f.kindFlags & GK_X) {
        int e = g.GraphDrawSingleY(index, element, colour);
        if (e != 65) return e;
        f.kindFlags = 0x0208 | listBit;
        e = g.GraphDrawSingleX(index, element, colour);
        if (e != 65) return e;
        f.kindFlags = 0x040A | listBit;
        return g.GraphDrawSingleT0(index, element, colour);
    }
    if (f.kindFlags & GK_T) return g.GraphDrawSingleT0(index, element, colour);
    if (f.kindFlags & GK_Y) return g.GraphDrawSingleX(index, element, colour);
    return 0;
}

} // namespace

int GraphDraw::DrawDropGraph(const QDString& text, unsigned kind, int temporary, uint16_t colour) {
    int status = 0;
    const QDString code = ConvertToInterMediate(text, &status);
    if (status != 0) {
        if (!quietDrop) {
            ErrWin(status, 0);
            loopColour = 0x0000;
        }
        // Reported as a failure, so that callers do not go on as if drawn.
        return 1;
    }
    const int index = count;
    if (AddGraph(new GraphFunction(kind | GK_OWNS_TEXT, code.Text(), 0, 0, colour)) < 0) return 1;
    GraphFunction& f = *items[index];
    if ((style & kStyleGraphFunction) && !tangentMode) ShikiDisp(index, 1);

    int e = GetVWin(viewWindow, 1);
    if (e == 0) {
        CalcBusyDispON();
        int n = 0;
        countElements(f.text, &n);
        if (n < 2) {
            e = drawElement(*this, index, 0, colour, false);
        } else {
            f.listCount = n;
            for (int i = 1; i <= n && e == 0; ++i) {
                f.kindFlags = 0x2108;
                e = drawElement(*this, index, i, kElementColours[i % 5], true);
            }
        }
    }
    GetVWin(viewWindow, 0);
    DeleteShiki();

    if (e != 0) {
        GraphPopLeadingCursor();
        if (quietDrop) {
            DeleteGraph();
        } else {
            ErrWin(e, 0);
            DeleteAllGraph();
            loopColour = 0x633F;
        }
        return 1;
    }
    if (temporary) {
        DeleteGraph();
    } else if (!tangentMode && count == 31) {
        DeleteGraph();
    }
    return 0;
}

namespace {

// A pixel of a layer, white past its end; -1 before its start.
int layerPixel(const KitBitmap* b, long offset) {
    if (!b || !b->data) return 0xFFFF;
    if (offset < 0) return -1;
    if (offset >= static_cast<long>(b->width) * b->height) return 0xFFFF;
    const unsigned char* p = static_cast<const unsigned char*>(b->data) + 2 * offset;
    return p[0] | p[1] << 8;
}

// The first layer in order whose pixel is set gives the colour number.
int colourNumberAt(GraphBitmapWindow* w, const int (&targets)[5], int x, int y) {
    if (!w) return 0;
    for (int target : targets) {
        const KitBitmap* b = w->TargetLayer(target);
        const long offset = static_cast<long>(y) * (b ? b->width : 0) + x;
        const int c = layerPixel(b, offset);
        if (c < 0) return 0;
        if (c != 0xFFFF) return ConvertColorDataToColorNumber(static_cast<uint16_t>(c));
    }
    return 0;
}

// Rows between the program's rows and the layer's while the graph shows in
// the upper half of the frame.
int halfScreenShift() {
    const int h = KIT_VIRTUAL_YSIZE;
    return (((h - 128) | 1) - ((((h - 107) / 2) - 25) | 1)) / 2;
}

GraphDraw* graphWindowEngine() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame) return nullptr;
    auto* w = dynamic_cast<GraphWindowState*>(frame->GetModuleOfType(GraphWindowState::kModuleType));
    return w ? w->drawEngine : nullptr;
}

} // namespace

int GraphDraw::PixelTest(int column, int row) {
    if (row > clientBottom + 1 || row <= clientTop || column < clientLeft - 1 || column >= clientRight) return -2;
    if (!OwnerFullScreen()) row += halfScreenShift() - 1;
    static const int order[5] = {4, 0, 2, 7, 1};
    return colourNumberAt(BitmapWindow(), order, column + 1, row);
}

int GraphDraw::PlotTest(const obcd& x, const obcd& y) {
    obcd wx = x, wy = y;
    if (style & kStyleXLog) wx = graphbcd::Log10(wx);
    if (style & kStyleYLog) wy = graphbcd::Log10(wy);
    if (graphbcd::Less(wx, viewWindow.xmin) || graphbcd::Less(viewWindow.xmax, wx)) return -2;
    if (graphbcd::Less(wy, viewWindow.ymin) || graphbcd::Less(viewWindow.ymax, wy)) return -2;
    int column = 0, row = 0;
    Xotoi(column, wx);
    Yotoi(row, wy);
    if (!OwnerFullScreen()) row += halfScreenShift();
    static const int order[5] = {4, 0, 7, 1, 2};
    return colourNumberAt(BitmapWindow(), order, column, row);
}

int PixelTest_(int column, int row) {
    GraphDraw* g = graphWindowEngine();
    return g ? g->PixelTest(column, row) : -1;
}

int PlotTest_(const obcd& x, const obcd& y) {
    GraphDraw* g = graphWindowEngine();
    return g ? g->PlotTest(x, y) : -1;
}
