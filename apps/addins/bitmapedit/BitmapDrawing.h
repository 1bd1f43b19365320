// What points the toolkit's drawing at a picture instead of the screen: the
// nested drawing stack (drawing into a second picture may interrupt drawing
// into a first), the fill patterns, and the conversions between a one-bit
// picture and the screen's 16-bit pixels. Only the bitmap editor uses them.
#pragma once

#include <memory>
#include <vector>

#include "core/KitBitmap.h"
#include "toolkit/kit/KitRect.h"

class KitThing;
class KitWindow;
class QDBitmap;

// Ten 8 x 8 one-bit patterns; the index is taken modulo 10, and 9 or a
// negative remainder gives the falling diagonal.
const KitBitmap* GetFillPatternBitmap(int index);
// Whether pattern index has its pixel (x, y) black (tiled from (0, 0)).
bool FillPatternBlack(int index, int x, int y);

// One level of nested drawing: the screen draws into a 16-bit working copy
// of the picture, which goes back into the picture's bits when the level's
// last drawing ends.
class KitDrawStack {
public:
    KitDrawStack();
    ~KitDrawStack();
    KitDrawStack(const KitDrawStack&) = delete;
    KitDrawStack& operator=(const KitDrawStack&) = delete;

    void Push(KitThing* thing, QDBitmap* bitmap);
    void Pop(QDBitmap* bitmap);
    QDBitmap* Current() const;
    int Count() const;
    // The working pixels of the current level (black 0x0000, white 0xFFFF),
    // and the window in picture coordinates the screen draws through.
    KitBitmap* Pixels() const;
    KitWindow* Area() const;

    void KitScreenBeginDraw();
    void KitScreenEndDraw();

private:
    struct Level;
    void Open(Level& level);
    void Close(Level& level, bool writeBack);
    std::vector<std::unique_ptr<Level>> levels;
};

KitDrawStack& TopBmpStack();

void BeginNestedDraw(KitThing* thing, QDBitmap* bitmap);
void EndNestedDraw(KitThing* thing, QDBitmap* bitmap);
QDBitmap* CurrentNestedDraw();

// Puts a clip rectangle on a widget for a scope.
class BitmapClipping {
public:
    BitmapClipping(KitThing* thing, const KitRect& rect);
    ~BitmapClipping();
    BitmapClipping(const BitmapClipping&) = delete;
    BitmapClipping& operator=(const BitmapClipping&) = delete;

private:
    KitThing* thing;
    KitRect saved;
};

namespace bitmapedit {

inline short sh(int v) { return static_cast<short>(v); }
// The rectangle two points span.
inline KitRect Spanned(KitPoint a, KitPoint b) {
    return KitRect(a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.x < b.x ? b.x : a.x, a.y < b.y ? b.y : a.y);
}
// Extended key codes the tools answer.
enum : int { KeyBackspace = 8, KeyDelete = 600, KeyUp = 606, KeyDown = 607, KeyLeft = 608, KeyRight = 609 };

constexpr unsigned short Black = 0x0000;
constexpr unsigned short White = 0xFFFF;

// A screen pixel read as ink: darker than mid grey.
bool IsDark(unsigned short pixel);
// 16-bit pixels of a one-bit picture (owned by the caller, freed with
// FreePixels), and back.
KitBitmap* PixelsOf(const QDBitmap& picture, int factor = 1);
void FreePixels(KitBitmap* pixels);
void StorePixels(const KitBitmap& pixels, QDBitmap& picture);
// Bit access on a one-bit picture; outside pixels read white and are not
// written.
bool GetBit(const QDBitmap& picture, int x, int y);
void SetBit(QDBitmap& picture, int x, int y, bool black);

} // namespace bitmapedit
