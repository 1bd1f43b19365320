/*
 * Keeps the graph as a stack of off-screen bitmaps and puts them together on the screen. Drawing
 * code fills the layers, through TargetLayer or directly, and Draw or DispBitmap then sends them
 * through Compose from the bottom up, with the frame strips after them. Sizes are taken from the
 * virtual screen when the bitmaps are made, so a new screen size needs RebufferGraphs. During a
 * trace some layers are shifted in place, with knownWhite sparing the reading of empty ones. Keys
 * and pen messages go on to the parent window, and RepeatBitmapButton is a separate toolbar
 * button.
 */
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphFunctionChanged.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "apps/graph/GraphBitmapWindowArt.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphLayerPixels.h"
#include "apps/graph/GraphPoints.h"
#include "apps/graph/GraphWindowHooks.h"
#include "apps/graph/GraphWindowState.h"
#include "runtime/SystemState.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDMultiButton.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// Layers are white 16-bit bitmaps whose pixel 0x00FF the screen never draws.
KitBitmap* newLayer(int width, int height) {
    auto* b = new KitBitmap;
    b->flags = KitBitmap::Transparent;
    b->bitsPerPixel = 16;
    b->width = static_cast<unsigned short>(width);
    b->height = static_cast<unsigned short>(height);
    b->colorWord = 255;
    // Two bytes a pixel, rows packed without padding: Blank and the scroll rely on that when they
    // treat several rows as one block.
    b->data = GraphLayerPixelsNew(static_cast<size_t>(width) * static_cast<size_t>(height) * 2);
    return b;
}

// Taking the pointer by reference lets it be set to null, so a layer the reduced set did not make,
// or one already released, is passed over.
void deleteLayer(KitBitmap*& b) {
    if (!b)
        return;
    // A background picture is heap memory, a layer may be mapped: the
    // pixel memory's own release tells them apart.
    if (b->data && !(b->flags & KitBitmap::NotOwned))
        GraphLayerPixelsDelete(static_cast<unsigned char*>(b->data));
    delete b;
    b = nullptr;
}

void clear(KitBitmap* b) {
    if (b && b->data)
        GraphLayerPixelsWhiten(static_cast<unsigned char*>(b->data), static_cast<size_t>(b->width) * b->height * 2);
}

constexpr unsigned short kButtonIds[4] = {606, 607, 608, 609};
const QDMultiButtonDescription kButtonItems[4][3] = {
    {{&gbGraphArrow[0], 606, "Up"}, {&gbGraphArrowInv[0], 606, "UpInv"}, {nullptr, 0, nullptr}},
    {{&gbGraphArrow[1], 607, "Down"}, {&gbGraphArrowInv[1], 607, "DownInv"}, {nullptr, 0, nullptr}},
    {{&gbGraphArrow[2], 608, "Left"}, {&gbGraphArrowInv[2], 608, "LeftInv"}, {nullptr, 0, nullptr}},
    {{&gbGraphArrow[3], 609, "Right"}, {&gbGraphArrowInv[3], 609, "RightInv"}, {nullptr, 0, nullptr}},
};

// Whether n bytes hold white pixels only, looked at in large pieces.
bool AllWhite(const unsigned char* p, size_t n) {
    static const std::vector<unsigned char> white(4096, 0xFF);
    // The last piece is shortened to what is left: for n = 10000 the compares cover 4096, 4096 and
    // 1808 bytes. With n = 0 the answer is true.
    for (size_t i = 0; i < n; i += white.size())
        if (std::memcmp(p + i, white.data(), n - i < white.size() ? n - i : white.size()) != 0)
            return false;
    return true;
}

// Whether every pixel of a layer's rows first to last, columns left to
// right, is white: drawn see-through there it shows nothing, and the marker
// layers mostly are. Only the part to be composed is looked at, so a small
// redraw (the trace cursor's) stays small.
bool Blank(const KitBitmap* b, int first, int last, int left, int right) {
    if (!b || !b->data)
        return true;
    // The limits are relative to the layer and may reach outside it, as when a pan has moved it.
    // They are cut to the bitmap, and an empty cut counts as blank.
    first = first < 0 ? 0 : first;
    last = last >= b->height ? b->height - 1 : last;
    left = left < 0 ? 0 : left;
    right = right >= b->width ? b->width - 1 : right;
    if (last < first || right < left)
        return true;
    const size_t rowBytes = static_cast<size_t>(b->width) * 2;
    const size_t n = static_cast<size_t>(right - left + 1) * 2;
    // Whole rows lie one after the other.
    if (n == rowBytes)
        return AllWhite(static_cast<const unsigned char*>(b->data) + rowBytes * static_cast<size_t>(first),
                        rowBytes * static_cast<size_t>(last - first + 1));
    for (int row = first; row <= last; ++row) {
        const auto* p = static_cast<const unsigned char*>(b->data) + rowBytes * static_cast<size_t>(row) +
                        2 * static_cast<size_t>(left);
        if (!AllWhite(p, n))
            return false;
    }
    return true;
}

bool ControllerOn() { return GetGSETUP_FLAG(GSETUP_G_CONTROLLER) == 1; }

// Keys that the owner takes as when idle while it waits for a pan.
bool IdleKey(unsigned key) {
    return key == 43 || key == 45 || key == 61 || key == 120 || key == 0xEDB8 || (key >= 606 && key <= 609);
}

} // namespace

// fullSet has to be set before the body runs, because CreateAllBitmaps reads it to choose between
// the two sets.
GraphBitmapWindow::GraphBitmapWindow(const KitRect& rect, int full) : KitWindow(rect, 1), fullSet(full) {
    CreateAllBitmaps();
    UpdateButton();
}

GraphBitmapWindow::~GraphBitmapWindow() { DestroyAllBitmaps(); }

// Overwrites the pointers without releasing what they held, so DestroyAllBitmaps has to come first
// when bitmaps already exist.
void GraphBitmapWindow::CreateAllBitmaps() {
    std::fill(std::begin(knownWhite), std::end(knownWhite), false);
    layerWidth = KIT_VIRTUAL_XSIZE - 9;
    layerHeight = KIT_VIRTUAL_YSIZE - 127;
    layers[GraphLayerGraph] = newLayer(layerWidth, layerHeight);
    // One row taller than the layers: at full height the strips start at the top of the frame and
    // the graph one row below it.
    leftColumn = newLayer(1, layerHeight + 1);
    rightColumn = newLayer(1, layerHeight + 1);
    topRow = newLayer(layerWidth, 1);
    if (!fullSet)
        return;
    for (int i = GraphLayerGraph + 1; i < GraphLayerCount; ++i)
        layers[i] = newLayer(layerWidth, layerHeight);
    // A background picture does not outlive a rebuild: DestroyAllBitmaps releases it and nothing
    // here makes it again.
    background = nullptr;
    pointPool = graphpool::NewBlock(kGraphPointPoolWords);
}

void GraphBitmapWindow::DestroyAllBitmaps() {
    for (KitBitmap*& layer : layers)
        deleteLayer(layer);
    deleteLayer(background);
    deleteLayer(leftColumn);
    deleteLayer(rightColumn);
    deleteLayer(topRow);
    graphpool::DeleteBlock(pointPool, kGraphPointPoolWords);
    pointPool = nullptr;
}

// knownWhite is left alone: a layer marked white is still white after clearing, and one not marked
// merely costs the next scroll one look.
void GraphBitmapWindow::ClearBitmap() {
    // Cleared even before the owner's first show: the engine and the
    // program's drawing commands draw into windows never shown.
    for (KitBitmap* layer : layers)
        clear(layer);
    clear(leftColumn);
    clear(rightColumn);
    clear(topRow);
    graphpool::ZeroBlock(pointPool, kGraphPointPoolWords);
    auto* owner = dynamic_cast<GraphWindowState*>(parent);
    // During a zoom the engine's found points and the flag that shows the label layer are kept,
    // although the label layer's pixels and the point pool have been cleared by now.
    if (owner && !owner->zoomInProgress) {
        if (owner->drawEngine) {
            owner->drawEngine->intersectionCount = 0;
            for (GraphFoundPoint& p : owner->drawEngine->intersectionData)
                p = GraphFoundPoint{};
        }
        foundPointsPresent = 0;
    }
}

void GraphBitmapWindow::ClearLayer(int layer) {
    if (layer >= 0 && layer < GraphLayerCount)
        clear(layers[layer]);
}

KitBitmap* GraphBitmapWindow::TargetLayer(int target) {
    static const int kByTarget[8] = {GraphLayerGraph, GraphLayerFill,      GraphLayerAxes,         GraphLayerFirstMarker,
                                     GraphLayerMark,  GraphLayerHighlight, GraphLayerSecondMarker, GraphLayerShade};
    const int layer = target >= 0 && target < 8 ? kByTarget[target] : GraphLayerGraph;
    // The graph layer is handed out instead, so that is the one to be reported as drawn.
    if (!layers[layer]) {
        LayerDrawn(GraphLayerGraph);
        return layers[GraphLayerGraph];
    }
    LayerDrawn(layer);
    return layers[layer];
}

void GraphBitmapWindow::LayerDrawn(int layer) {
    if (layer >= 0 && layer < GraphLayerCount)
        knownWhite[layer] = false;
}

// A missing layer or an index out of range reads as white, just like a point outside the bitmap.
unsigned short GraphBitmapWindow::LayerPixel(int layer, int x, int y) const {
    const KitBitmap* b = layer >= 0 && layer < GraphLayerCount ? layers[layer] : nullptr;
    if (!b || !b->data || x < 0 || y < 0 || x >= b->width || y >= b->height)
        return 0xFFFF;
    const unsigned char* p = static_cast<const unsigned char*>(b->data) + 2 * (x + static_cast<size_t>(y) * b->width);
    // The low byte comes first: bytes 0x1F, 0xF8 read as 0xF81F.
    return static_cast<unsigned short>(p[0] | p[1] << 8);
}

unsigned GraphBitmapWindow::InkIn(int x0, int x1, int y0, int y1) const {
    // A pixel counts when one of the layers holds a colour there (outside a
    // layer's bitmap it holds none). The rows are read straight from the
    // bitmaps: the trace places its label by this count at every step.
    struct Row {
        const unsigned char* data;
        int width, height;
    };
    Row rows[3];
    int count = 0;
    for (int layer : {GraphLayerGraph, GraphLayerAxes, GraphLayerFill}) {
        const KitBitmap* b = layers[layer];
        if (b && b->data) rows[count++] = {static_cast<const unsigned char*>(b->data), b->width, b->height};
    }
    unsigned n = 0;
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    // Inside every layer (the usual case): a pixel is blank when the AND of
    // the layers' colours is still white.
    bool inside = true;
    // x1 and y1 are exclusive, so a box may end exactly at a layer's width or height and still
    // take the quick path.
    for (int k = 0; k < count; ++k) inside = inside && x1 <= rows[k].width && y1 <= rows[k].height;
    if (inside) {
        for (int r = y0; r < y1; ++r)
            for (int c = x0; c < x1; ++c) {
                unsigned v = 0xFFFF;
                for (int k = 0; k < count; ++k) {
                    const unsigned char* p = rows[k].data + 2 * (c + static_cast<size_t>(r) * rows[k].width);
                    // White has every bit set, so a coloured layer clears at least one bit for
                    // good: 0xFFFF & 0xF800 & 0xFFFF is 0xF800, and the pixel counts once. With no
                    // layer at all v stays white.
                    v &= static_cast<unsigned>(p[0] | p[1] << 8);
                }
                n += v != 0xFFFF;
            }
        return n;
    }
    for (int r = y0; r < y1; ++r)
        for (int c = x0; c < x1; ++c)
            for (int k = 0; k < count; ++k) {
                const Row& b = rows[k];
                if (c >= b.width || r >= b.height) continue;
                const unsigned char* p = b.data + 2 * (c + static_cast<size_t>(r) * b.width);
                if ((p[0] | p[1] << 8) != 0xFFFF) {
                    // Leaving the layer loop keeps a pixel at one count even when two or three
                    // layers colour it.
                    ++n;
                    break;
                }
            }
    return n;
}

void GraphBitmapWindow::PutPixel(int x, int y, unsigned short colour) {
    const int sx = fullRect.left + x;
    const int sy = fullRect.top + y;
    // The right and bottom edges belong to the rectangle, so a point lying on them is still drawn.
    if (sx < fullRect.left || sx > fullRect.right || sy < fullRect.top || sy > fullRect.bottom)
        return;
    KitScreen* screen = Screen();
    if (!screen)
        return;
    const KitRect one(static_cast<short>(sx), static_cast<short>(sy), static_cast<short>(sx), static_cast<short>(sy));
    screen->Invalidate(one);
    screen->BeginDraw(this);
    screen->PutPixel(this, static_cast<short>(sx), static_cast<short>(sy), colour, 0);
    screen->EndDraw();
}

int GraphBitmapWindow::OriginRow() const {
    const auto* owner = dynamic_cast<const GraphWindowState*>(parent);
    if ((owner && owner->fullHeight) || (!owner && tallOwner))
        return fullRect.top + 1;
    const int Y = KIT_VIRTUAL_YSIZE;
    // Half the difference between the full graph height and the lower band's height, each made odd
    // by | 1. For Y = 528 that is (401 - 185) / 2 = 108, so the layers start at fullRect.top - 107
    // and the band shows their middle.
    const int offset = (((Y - 128) | 1) - (((Y - 107) / 2 - 25) | 1)) / 2;
    return fullRect.top - offset + 1;
}

void GraphBitmapWindow::Compose(KitPoint origin, int originRow) {
    KitScreen* screen = Screen();
    // Turns true with the first bitmap put. That one is drawn even if it is all white, since it is
    // opaque and wipes what the screen showed; later ones are skipped where they are blank.
    bool below = false;
    // Only the rows the window may draw now need to be looked at.
    auto put = [&](const KitBitmap* b, KitPoint at) {
        // clipRect is turned into layer coordinates by taking off the layer's place: clip rows 50
        // to 60 with at.y = 20 test layer rows 30 to 40.
        if (!b || (below && Blank(b, clipRect.top - at.y, clipRect.bottom - at.y, clipRect.left - at.x,
                                        clipRect.right - at.x)))
            return;
        // White is see-through once something lies below.
        screen->Bitmap(this, at, b, 0, below ? 4 : 0);
        below = true;
    };
    if (background) {
        // A picture of another size is centred over a white graph.
        KitPoint at(static_cast<short>(fullRect.left + 1), static_cast<short>(originRow));
        if (background->width != layerWidth || background->height != layerHeight) {
            // Half the size difference is added: a picture 301 wide on a layer 311 wide moves 5 to
            // the right, and a wider one moves left. The place is built from originRow and not
            // from origin, so a pan preview leaves the picture where it is.
            at.x = static_cast<short>(at.x + (layerWidth - background->width) / 2);
            at.y = static_cast<short>(at.y + (layerHeight - background->height) / 2);
        }
        put(background, at);
    }
    if (fillShown)
        put(layers[GraphLayerFill], origin);
    if (shadeShown)
        put(layers[GraphLayerShade], origin);
    if (axesShown) {
        // Break checks are off while the axes are put. The state this call returns is set again
        // afterwards, so a caller that already had them off keeps them off.
        const unsigned char breakState = BreakCheckDisableSetAndState(1);
        put(layers[GraphLayerAxes], origin);
        BreakCheckDisableSetAndState(breakState);
    }
    // Later puts cover earlier ones: the graph lies over fill, shade and axes, and under the
    // markers, labels and blink layer. The pattern and highlight layers are not put on the screen
    // here.
    put(layers[GraphLayerGraph], origin);
    if (secondMarkerShown)
        put(layers[GraphLayerSecondMarker], origin);
    put(layers[GraphLayerMark], origin);
    if (foundPointsPresent)
        put(layers[GraphLayerLabel], origin);
    put(layers[GraphLayerFirstMarker], origin);
    if (blinkShown)
        put(layers[GraphLayerBlink], origin);
}

// Drawn opaque after the layers, so the frame covers their outermost pixels. The top row comes
// last and takes the corner pixel from the left column.
void GraphBitmapWindow::ComposeStrips(short top) {
    KitScreen* screen = Screen();
    screen->Bitmap(this, KitPoint(fullRect.left, top), leftColumn, 0, 0);
    screen->Bitmap(this, KitPoint(fullRect.right, top), rightColumn, 0, 0);
    screen->Bitmap(this, KitPoint(fullRect.left, top), topRow, 0, 0);
}

void GraphBitmapWindow::Draw() {
    KitScreen* screen = Screen();
    if (!screen || !layers[GraphLayerGraph])
        return;
    screen->BeginDraw(this);
    screen->Invalidate(clientRect);
    const int row = OriginRow();
    const auto* owner = dynamic_cast<const GraphWindowState*>(parent);
    if (!fullSet) {
        screen->Bitmap(this, KitPoint(fullRect.left, static_cast<short>(row)), layers[GraphLayerGraph], 0, 0);
        // The strips follow the graph's start row unless the owner has the full height, when they
        // begin at the top of the frame.
        ComposeStrips(owner && owner->fullHeight ? fullRect.top : static_cast<short>(row));
        DrawChildren();
        screen->EndDraw();
        return;
    }
    if (background && (background->width != layerWidth || background->height != layerHeight)) {
        // The picture will be the one opaque bitmap in Compose, so where it is smaller than the
        // graph the old screen would show around it. A temporary white layer goes down first.
        KitBitmap* white = newLayer(layerWidth, layerHeight);
        screen->Bitmap(this, KitPoint(fullRect.left, static_cast<short>(row)), white, 0, 0);
        deleteLayer(white);
    }
    KitPoint origin(fullRect.left, static_cast<short>(row));
    // A pen that went from (100, 80) to (112, 75) shifts the layers 12 to the right and 5 up.
    if (owner && owner->penMode == GraphWindowState::PanMove) {
        // The pan preview moves the layers with the pen; the picture stays.
        origin.x = static_cast<short>(origin.x + owner->penCurrent.x - owner->penStart.x);
        origin.y = static_cast<short>(origin.y + owner->penCurrent.y - owner->penStart.y);
        // White goes down first, because the shifted layers no longer reach the edges they have
        // moved away from.
        screen->Rectangle(this, clientRect, KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 1, 0, 0);
    }
    Compose(origin, row);
    ComposeStrips(fullRect.top);
    DrawChildren();
    // The controller buttons stay over what the children drew.
    if (ControllerOn())
        UpdateGraphControllerButton();
    screen->EndDraw();
}

// Shows the layers without the children, the controller buttons and the pan shift that Draw
// handles. The white ground under a picture of another size is put down only in resizeable mode,
// while Draw does it whenever the sizes differ.
void GraphBitmapWindow::DispBitmap() {
    KitScreen* screen = Screen();
    if (!screen || !layers[GraphLayerGraph])
        return;
    screen->Invalidate(clientRect);
    screen->BeginDraw(this);
    const int row = OriginRow();
    if (background && IsResizeableMode() &&
        (background->width != layerWidth || background->height != layerHeight)) {
        KitBitmap* white = newLayer(layerWidth, layerHeight);
        screen->Bitmap(this, KitPoint(fullRect.left, static_cast<short>(row)), white, 0, 0);
        deleteLayer(white);
    }
    Compose(KitPoint(fullRect.left, static_cast<short>(row)), row);
    ComposeStrips(fullRect.top);
    screen->EndDraw();
}

void GraphBitmapWindow::UpdateGraphControllerButton() {
    if (!ControllerOn())
        return;
    for (QDMultiButton* b : buttons)
        if (b)
            b->Draw();
}

// Worked for button 0 with r from 0 to 312 across, top 100, dx 2 and dy 0: cx is 158, the raw box
// is 147 to 169 by 100 to 117, and the result is 145 to 169 by 100 to 119.
KitRect GraphBitmapWindow::ButtonRect(int i, const KitRect& r) {
    const int W = KIT_VIRTUAL_XSIZE, H = KIT_VIRTUAL_YSIZE;
    // The | 1 makes these depend on whether the size is even: dx is 2 for an even width and 1 for
    // an odd one, dy is 0 for an even height and 1 for an odd one. At 320 by 528 they are 311 -
    // 309 = 2 and 401 - 401 = 0.
    const int dx = (W - 9) - ((W - 11) | 1);
    const int dy = (H - 127) - ((H - 128) | 1);
    const int cx = (r.left + r.right) / 2 + dx;
    const int cy = (r.top + r.bottom) / 2 + dy;
    const int w = i < 2 ? 23 : 18;
    const int h = i < 2 ? 18 : 23;
    int l, t, rt, b, shiftY = 1;
    switch (i) {
    case 0:
        l = cx - w / 2, t = r.top + dy, rt = cx + w / 2, b = r.top + dy + h - 1;
        break;
    case 1:
        // The raw box already ends at r.bottom, so this button is not moved a row lower like the
        // other three; after growing it ends at r.bottom + 1.
        l = cx - w / 2, t = r.bottom + 1 - h, rt = cx + w / 2, b = r.bottom, shiftY = 0;
        break;
    case 2:
        l = r.left + dx, t = cy - h / 2, rt = r.left + dx + w - 1, b = cy + h / 2;
        break;
    default:
        l = r.right + 1 - w, t = cy - h / 2, rt = r.right, b = cy + h / 2;
        break;
    }
    // Grown by one on every side, then moved one left (and one down).
    return KitRect(static_cast<short>(l - 2), static_cast<short>(t - 1 + shiftY), static_cast<short>(rt),
                   static_cast<short>(b + 1 + shiftY));
}

// Work is done only where the flag and the buttons disagree, so it may be called again at any time
// without adding a second set.
void GraphBitmapWindow::UpdateButton() {
    KitScreen* screen = Screen();
    if (screen)
        screen->BeginDraw(this);
    const bool on = ControllerOn();
    for (int i = 0; i < 4; ++i) {
        if (on && !buttons[i]) {
            KitRect r = ButtonRect(i, fullRect);
            buttons[i] = new QDMultiButton(r, kButtonItems[i], 0x8003, true);
            Add(buttons[i], 1);
        } else if (!on && buttons[i]) {
            Destroy(buttons[i]);
            // Draw, Resize and the next call here go by this pointer, so it must not keep pointing
            // at the destroyed button.
            buttons[i] = nullptr;
        }
    }
    if (screen)
        screen->EndDraw();
}

// The base class goes first because the buttons are placed from fullRect. The bitmaps keep their
// size here.
void GraphBitmapWindow::Resize(KitRect r) {
    KitWindow::Resize(r);
    for (int i = 0; i < 4; ++i)
        if (buttons[i])
            buttons[i]->Resize(ButtonRect(i, fullRect));
}

// The old bitmaps are released before the new ones overwrite their pointers. The new ones hold no
// graph, so a message to this window is queued; without a queue they stay empty until something
// else draws.
void GraphBitmapWindow::RebufferGraphs() {
    DestroyAllBitmaps();
    CreateAllBitmaps();
    if (KitMessageQueue* queue = MessageQueue()) {
        KitMessage m(SignalType(3014), this, nullptr, 3014);
        queue->Push(&m);
    }
}

void GraphBitmapWindow::TraceScrollShift(short key) {
    const int W = KIT_VIRTUAL_XSIZE, H = KIT_VIRTUAL_YSIZE;
    // Byte width of a row of W - 9 pixels. For a 320 by 528 screen that is 622 bytes, and n covers
    // 401 such rows.
    const size_t rowBytes = static_cast<size_t>(2 * W - 18);
    const size_t n = rowBytes * static_cast<size_t>(H - 127);
    const int whitened = (H - 128) | 1;
    // Layers not listed, such as the axes, the shade and the two marker layers, stay where they
    // are.
    const int shifted[] = {GraphLayerGraph,    GraphLayerFill,     GraphLayerPattern1, GraphLayerPattern2,
                           GraphLayerPattern3, GraphLayerPattern4, GraphLayerMark,     GraphLayerLabel};
    for (int layer : shifted) {
        KitBitmap* b = layers[layer];
        // The moves below run over n bytes reckoned from the present screen size, so a layer made
        // for a smaller screen has to be passed over.
        if (!b || !b->data || static_cast<size_t>(b->width) * b->height * 2 < n || n < 52)
            continue;
        auto* p = static_cast<unsigned char*>(b->data);
        const size_t rows = n / rowBytes;
        // Most layers hold nothing during a trace: white moved is white,
        // and a layer looked at as a whole costs far fewer tests than row
        // by row. A white marker or pattern layer nobody has drawn into
        // since the last scroll is not read at all: reading the empty
        // layers was most of a scrolling step. The graph layer has too many
        // writers to be taken on trust.
        const bool trusted = layer != GraphLayerGraph;
        if (trusted && knownWhite[layer])
            continue;
        if (AllWhite(p, n)) {
            // The graph layer gets false even when it is white, so every scroll looks at it again.
            // The others keep the mark until LayerDrawn or CreateAllBitmaps takes it off.
            knownWhite[layer] = trusted;
            continue;
        }
        // For H = 528 both numbers are 401 and the rows move one by one. For an odd height such as
        // 529 there are 402 rows against 401 whitened, and the block move further down is used.
        if (static_cast<size_t>(whitened) >= rows) {
            // Every row's uncovered end is whitened, so no byte crosses
            // from one row into the next: each row moves on its own, and
            // a white row (most rows of most layers during a trace) stays
            // as it is. The layer is read once.
            for (size_t row = 0; row < rows; ++row) {
                unsigned char* r = p + row * rowBytes;
                if (AllWhite(r, rowBytes))
                    continue;
                if (key == 609) {
                    // 48 bytes are 24 pixels. Source and target overlap, which memcpy would not
                    // allow.
                    std::memmove(r, r + 48, rowBytes - 48);
                    std::memset(r + rowBytes - 48, 0xFF, 48);
                } else {
                    std::memmove(r + 48, r, rowBytes - 48);
                    // 52 bytes are 26 pixels, two more than the move, so the first two columns of
                    // the shifted row turn white as well.
                    std::memset(r, 0xFF, 52);
                }
            }
            continue;
        }
        if (key == 609) {
            // Moved as one block, a row's last 24 pixels receive the start of the next row; the
            // loop after it paints them white.
            std::memmove(p, p + 48, n - 48);
            for (int row = 0; row < whitened && static_cast<size_t>(row + 1) * rowBytes <= n; ++row)
                std::memset(p + (row + 1) * rowBytes - 48, 0xFF, 48);
        } else {
            // Here the end of each row spills into the start of the next, so it is the row starts
            // that are whitened.
            std::memmove(p + 48, p, n - 48);
            for (int row = 0; row < whitened && static_cast<size_t>(row) * rowBytes + 52 <= n; ++row)
                std::memset(p + row * rowBytes, 0xFF, 52);
        }
    }
}

// Needs a parent, which Message has checked before calling.
unsigned short GraphBitmapWindow::ToOwner(const KitMessage& m) {
    auto* owner = dynamic_cast<GraphWindowState*>(parent);
    if (!owner || owner->penMode != GraphWindowState::PanWait || !IdleKey(m.data))
        return parent->Message(m);
    // The mode is changed for this one call only. PanWait is set again after the answer, so the
    // pan goes on waiting whatever the key did.
    owner->penMode = GraphWindowState::Idle;
    const unsigned short answer = owner->Message(m);
    owner->penMode = GraphWindowState::PanWait;
    return answer;
}

unsigned short GraphBitmapWindow::Message(const KitMessage& m) {
    // The cases below use parent without a further check, so a window without one is left to the
    // base class here.
    if (!parent)
        return KitWindow::Message(m);
    auto* owner = dynamic_cast<GraphWindowState*>(parent);
    switch (m.type) {
    case 9:
    case 10:
    case 11:
    case 75:
        return parent->Message(m);
    case 31:
        return ToOwner(m);
    case 18:
    case 19:
        // Type 18 reports true to the hook, unless the owner is inactive, and ends here; type 19
        // reports false and still goes to the parent. In the reduced set, or in a pen mode other
        // than Idle, both are answered with 0.
        if (fullSet && owner && owner->penMode == GraphWindowState::Idle) {
            const auto status = graphWindowHooks().PointerStatus;
            if (m.type == 18) {
                if (!owner->inactive && status)
                    status(*owner, true);
                return 0;
            }
            if (status)
                status(*owner, false);
            return parent->Message(m);
        }
        return 0;
    default:
        break;
    }
    // A controller button's signal 8 is turned into a key message: button 608 gives type 31 with
    // data 608, which IdleKey accepts, so the arrows also work while a pan waits. With no owner or
    // an inactive one the loop is left and the base class gets the signal.
    for (unsigned short id : kButtonIds)
        if (m.type == SignalType(id, 8)) {
            if (!owner || owner->inactive)
                break;
            KitMessage key(31, parent, this, id);
            return ToOwner(key);
        }
    return KitWindow::Message(m);
}

RepeatBitmapButton::RepeatBitmapButton(KitRect& rect, KitBitmap* bitmap, unsigned short buttonId)
    : KitBitmapButton(rect, bitmap, buttonId, 0x8003, 12, 0) {
    RemoveStatus(0x40);
    AddStatus(0x2000);
}

void RepeatBitmapButton::Repeat() {
    // Besides the pressed state this asks for an id, a visible parent and bit 8 in signalMask, so
    // a button whose toolbar is hidden stops repeating.
    if ((style & 0x04) && parent && id && (signalMask & (1u << 8)) && parent->IsVisible())
        SendSignal(8);
}

unsigned short RepeatBitmapButton::Message(const KitMessage& m) {
    if (m.type == 10) {
        KitThing* holder = parent ? parent->parent : nullptr;
        QDMainFrame* frame = QDWindow::GetMainFrame();
        // A holder that is already the active window is left alone. Without a main frame the focus
        // is moved as well.
        if (holder && !(frame && frame->ActiveWindow() == holder))
            if (KitPresentationManager* pm = Presentation())
                pm->MoveFocusTree(holder);
        if (style & 0x08)
            repeatCounter = 20;
    } else if (m.type == 9 && (style & 0x08)) {
        // Moves 1 to 19 after the press only count down and the 20th sends the first repeat. The
        // counter then rests at 0, so each later move takes the other branch.
        if (repeatCounter > 0) {
            if (--repeatCounter == 0)
                Repeat();
        } else {
            Repeat();
        }
    }
    // The base class sees the message last, so the pressed bit that Repeat tests on a move is the
    // one left by earlier messages.
    return KitButton::Message(m);
}
