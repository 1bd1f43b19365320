/*
 * Keeps the graph picture as a stack of 16-bit off-screen layers and copies them to the screen in
 * a fixed order. Drawing code picks a layer through TargetLayer, and Draw or DispBitmap then lets
 * Compose lay the layers over each other before the three edge strips go on top. The constructor
 * creates the bitmaps and the destructor frees them. Key messages are passed on to the parent
 * window, some of them with its pen mode switched off for the call.
 */
#include "apps/graph-app/GraphBitmapWindow.h"

#include <cstring>

#include "apps/graph-app/GraphWindow.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitScreen.h"

namespace {

// Layers are white 16-bit bitmaps whose pixel 0x00FF the screen never draws.
KitBitmap* newLayer(int width, int height) {
    auto* b = new KitBitmap;
    b->flags = KitBitmap::Transparent;
    b->bitsPerPixel = 16;
    b->width = static_cast<unsigned short>(width);
    b->height = static_cast<unsigned short>(height);
    b->colorWord = 255;
    // Two bytes a pixel with no padding between rows; clear and LayerPixel count on the same
    // layout.
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 2;
    auto* data = new unsigned char[bytes];
    std::memset(data, 0xFF, bytes);
    b->data = data;
    return b;
}

// Takes the pointer by reference and nulls it, so deleting twice does no harm. Pixel data marked
// NotOwned is left alone, and just the bitmap object goes.
void deleteLayer(KitBitmap*& b) {
    if (!b)
        return;
    if (b->data && !(b->flags & KitBitmap::NotOwned))
        delete[] static_cast<unsigned char*>(b->data);
    delete b;
    b = nullptr;
}

void clear(KitBitmap* b) {
    if (b && b->data)
        std::memset(b->data, 0xFF, static_cast<size_t>(b->width) * b->height * 2);
}

} // namespace

GraphBitmapWindow::GraphBitmapWindow(const KitRect& rect, int full) : KitWindow(rect, 1), fullSet(full) {
    CreateAllBitmaps();
}

GraphBitmapWindow::~GraphBitmapWindow() { DestroyAllBitmaps(); }

// Overwrites the pointers without freeing what they held, so a further call needs
// DestroyAllBitmaps first. Without fullSet only the graph layer and the edge strips are made; the
// other pointers must already be null, because drawing and deleting both go by that.
void GraphBitmapWindow::CreateAllBitmaps() {
    layerWidth = KIT_VIRTUAL_XSIZE - 9;
    layerHeight = KIT_VIRTUAL_YSIZE - 127;
    layers[GraphLayerGraph] = newLayer(layerWidth, layerHeight);
    leftColumn = newLayer(1, layerHeight + 1);
    rightColumn = newLayer(1, layerHeight + 1);
    topRow = newLayer(layerWidth, 1);
    if (!fullSet)
        return;
    for (int i = GraphLayerGraph + 1; i < GraphLayerCount; ++i)
        layers[i] = newLayer(layerWidth, layerHeight);
    background = nullptr;
    pointPool = new int32_t[kGraphPointPoolWords];
}

void GraphBitmapWindow::DestroyAllBitmaps() {
    for (KitBitmap*& layer : layers)
        deleteLayer(layer);
    deleteLayer(background);
    deleteLayer(leftColumn);
    deleteLayer(rightColumn);
    deleteLayer(topRow);
    delete[] pointPool;
    pointPool = nullptr;
}

void GraphBitmapWindow::ClearBitmap() {
    for (KitBitmap* layer : layers)
        clear(layer);
}

void GraphBitmapWindow::ClearLayer(int layer) {
    if (layer >= 0 && layer < GraphLayerCount)
        clear(layers[layer]);
}

// Maps a drawing target to its layer, for example target 2 to the axes. A target outside 0 to 7,
// or one whose layer was not created, falls back to the graph layer, so a window without the full
// set still receives the drawing.
KitBitmap* GraphBitmapWindow::TargetLayer(int target) {
    static const int kByTarget[8] = {GraphLayerGraph, GraphLayerFill,      GraphLayerAxes,         GraphLayerFirstMarker,
                                     GraphLayerMark,  GraphLayerHighlight, GraphLayerSecondMarker, GraphLayerShade};
    const int layer = target >= 0 && target < 8 ? kByTarget[target] : GraphLayerGraph;
    return layers[layer] ? layers[layer] : layers[GraphLayerGraph];
}

unsigned short GraphBitmapWindow::LayerPixel(int layer, int x, int y) const {
    const KitBitmap* b = layer >= 0 && layer < GraphLayerCount ? layers[layer] : nullptr;
    // Outside the layer, or without one, the answer is white, the same as an untouched pixel.
    if (!b || !b->data || x < 0 || y < 0 || x >= b->width || y >= b->height)
        return 0xFFFF;
    const unsigned char* p = static_cast<const unsigned char*>(b->data) + 2 * (x + static_cast<size_t>(y) * b->width);
    // The low byte is stored first: bytes 0x34 0x12 give 0x1234.
    return static_cast<unsigned short>(p[0] | p[1] << 8);
}

// Puts one pixel straight on the screen at a position relative to the window. No layer is changed,
// so the next Compose does not bring the pixel back.
void GraphBitmapWindow::PutPixel(int x, int y, unsigned short colour) {
    const int sx = fullRect.left + x;
    const int sy = fullRect.top + y;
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

// Screen row where the layers' top row goes. In a window that is not full height it lies above the
// window's top.
int GraphBitmapWindow::OriginRow() const {
    const auto* owner = dynamic_cast<const GraphWindow*>(parent);
    if (owner && owner->fullHeight)
        return fullRect.top + 1;
    const int Y = KIT_VIRTUAL_YSIZE;
    // Both heights are made odd, so their difference is even and halves exactly. With Y at 528,
    // for example, they are 401 and 185, the offset is 108, and the layers start 107 rows above
    // the window's top.
    const int offset = (((Y - 128) | 1) - (((Y - 107) / 2 - 25) | 1)) / 2;
    return fullRect.top - offset + 1;
}

// The calls run from the bottom layer to the top one, so their order decides what covers what.
// Callers must have checked the screen and begun drawing.
void GraphBitmapWindow::Compose(int originRow) {
    KitScreen* screen = Screen();
    const KitPoint origin(fullRect.left, static_cast<short>(originRow));
    bool below = false;
    auto put = [&](const KitBitmap* b, KitPoint at) {
        // A missing layer leaves below unchanged, so the first bitmap really present is drawn
        // opaque, whichever it is.
        if (!b)
            return;
        // White is see-through once something lies below.
        screen->Bitmap(this, at, b, 0, below ? 4 : 0);
        below = true;
    };
    put(background, KitPoint(static_cast<short>(fullRect.left + 1), static_cast<short>(originRow)));
    if (fillShown)
        put(layers[GraphLayerFill], origin);
    if (shadeShown)
        put(layers[GraphLayerShade], origin);
    if (axesShown)
        put(layers[GraphLayerAxes], origin);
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

void GraphBitmapWindow::Draw() {
    KitScreen* screen = Screen();
    if (!screen || !layers[GraphLayerGraph])
        return;
    screen->BeginDraw(this);
    screen->Invalidate(clientRect);
    const int row = OriginRow();
    Compose(row);
    const auto* owner = dynamic_cast<const GraphWindow*>(parent);
    // The strips start at the window's top for a full set or a full-height owner; otherwise they
    // move up with the layers.
    const short strips = fullSet || (owner && owner->fullHeight) ? fullRect.top : static_cast<short>(row);
    screen->Bitmap(this, KitPoint(fullRect.left, strips), leftColumn, 0, 0);
    screen->Bitmap(this, KitPoint(fullRect.right, strips), rightColumn, 0, 0);
    screen->Bitmap(this, KitPoint(fullRect.left, strips), topRow, 0, 0);
    DrawChildren();
    screen->EndDraw();
}

// Like Draw, but leaves out the child windows and starts the strips at the window's top in every
// case.
void GraphBitmapWindow::DispBitmap() {
    KitScreen* screen = Screen();
    if (!screen || !layers[GraphLayerGraph])
        return;
    screen->Invalidate(clientRect);
    screen->BeginDraw(this);
    Compose(OriginRow());
    screen->Bitmap(this, KitPoint(fullRect.left, fullRect.top), leftColumn, 0, 0);
    screen->Bitmap(this, KitPoint(fullRect.right, fullRect.top), rightColumn, 0, 0);
    screen->Bitmap(this, KitPoint(fullRect.left, fullRect.top), topRow, 0, 0);
    screen->EndDraw();
}

unsigned short GraphBitmapWindow::Message(const KitMessage& m) {
    if (m.type != 31 || !parent)
        return KitWindow::Message(m);
    auto* owner = dynamic_cast<GraphWindow*>(parent);
    const unsigned key = m.data;
    const bool idleKey = key == 43 || key == 45 || key == 61 || key == 120 || key == 0xEDB8 || (key >= 606 && key <= 609);
    if (!owner || owner->penMode != 1 || !idleKey)
        return parent->Message(m);
    // For these keys the owner has to see pen mode 0 while it handles the message. The mode is set
    // to 1 again afterwards, whatever the owner made of it, so the owner must still exist when
    // Message returns.
    owner->penMode = 0;
    const unsigned short answer = owner->Message(m);
    owner->penMode = 1;
    return answer;
}
