// The toolkit's drawing surface: the pending invalid area and draw passes,
// the viewport lists that clip each window's drawing to its visible parts,
// lines, rectangles, bitmaps, text, shapes, patterned strips and the status
// indicators. A concrete screen supplies the pixel-level view operations.
#pragma once

#include <cstdint>

#include "core/KitBitmap.h"
#include "toolkit/kit/KitColor.h"
#include "toolkit/kit/KitRect.h"

class KitThing;

// Describes glyphs for the character codes first to last. Text functions accept a null font
// pointer, and the measuring ones then use basic_font.
struct KitFont {
    unsigned char type;       // bit 0: per-glyph offsets
    unsigned char size1;
    unsigned char size2;
    unsigned char height;
    unsigned short lineBytes;
    unsigned short first;
    unsigned short last;
    // Holds running positions, so a width is the difference of two neighbours: with offsets 0, 5,
    // 9 the first character is 5 wide and the second 4. It needs last - first + 2 entries, since
    // the last character reads one past its own.
    const unsigned short* offsets;
    KitFont* next;
    const unsigned char* glyphs;
};

// The single next link serves three purposes: the free list, a thing's list of visible pieces,
// and, in record 0 of a block, the chain of blocks. A record can be on only one of them at a time.
struct Viewport {
    KitRect rect;
    Viewport* next = nullptr;
};

// Holds a copy of screen pixels together with the place where they belong. It owns bitmap.data,
// which must come from malloc because Reset releases it with free.
struct KitCapture {
    KitRect rect;
    KitBitmap bitmap;
    // Size in bytes of the allocated block, which may be larger than the current picture needs.
    int capacity = 0;
    // While this is 0, Restore and ViewportMove draw nothing from the capture.
    int valid = 0;

    KitCapture() = default;
    ~KitCapture() { Reset(); }
    // A copy would share the pixel pointer and both destructors would free it.
    KitCapture(const KitCapture&) = delete;
    KitCapture& operator=(const KitCapture&) = delete;
    void Realloc(int bytes);
    void Reset();
    // Moves only the target position; the pixels stay as captured and Restore draws them at the
    // new place.
    void MoveTo(short x, short y) { rect.MoveTo(x, y); }
    KitPoint Point() const { return KitPoint(rect.left, rect.top); }
};

struct KitScrollInfo {
    short minimum = 0;
    short maximum = 0;
    short current = 0;
    short step = 0;
    short visible = 0;
};
bool operator==(const KitScrollInfo& a, const KitScrollInfo& b);

struct Edge {
    Edge* next = nullptr;
    int x;
    int row;
    int step;
    int sign;
    int error;
    int increment;
    int denominator;
    int remaining;
    Edge(int x, int row, int dx, int dy);
};

extern KitBitmap gbBarBitmap0Bitmap, gbBarBitmap1Bitmap, gbBarBitmap2Bitmap, gbBarBitmap3Bitmap,
    gbBarBitmap4Bitmap, gbBarBitmap5Bitmap, gbBarBitmap6Bitmap, gbBarBitmap7Bitmap, gbBarBitmap8Bitmap;

extern const unsigned short QDColorTbl_MenuBar[9];
extern const unsigned short QDColorTbl_StatusBar[12];
extern const unsigned short QDColorTbl_Inversion[11];

class KitScreen {
public:
    // One record for the block chain plus 32 usable viewports. It must be at least 2, as
    // AllocateViewportBlock puts record 1 on the free list unconditionally.
    static constexpr int ViewportBlockRecords = 33;

    explicit KitScreen(const KitRect& r);
    virtual ~KitScreen();
    // The screen owns its viewport blocks, so a copy would delete them a second time.
    KitScreen(const KitScreen&) = delete;
    KitScreen& operator=(const KitScreen&) = delete;

    // View operations of the concrete screen: no clipping.
    virtual void PlotPointView(short x, short y, unsigned short colour, unsigned char rop) = 0;
    virtual void PlotRopPointView(short x, short y, unsigned short colour, unsigned char rop) = 0;
    virtual void BeginDraw(KitThing* thing) = 0;
    virtual void EndDraw() = 0;
    virtual void BeginDraw(KitThing* thing, KitBitmap* bitmap) = 0;
    virtual void EndDraw(KitBitmap* bitmap) = 0;
    // Callers learn of failure through capture->valid, which they test before using the pixels. r
    // is passed by reference, so an implementation can change the caller's rectangle.
    virtual void Capture(KitCapture* capture, KitRect& r) = 0;
    virtual void SetPalette(short first, short count, const unsigned char* colours) = 0;
    virtual void ResetPalette() = 0;
    virtual unsigned short GetPixel(KitThing* thing, short x, short y);
    virtual void PutPixel(KitThing* thing, short x, short y, unsigned short colour, unsigned char rop);
    virtual unsigned int ColorCount();
    virtual KitBitmap* CreateBitmap(short width, short height);
    virtual void DestroyBitmap(KitBitmap* bitmap);
    virtual void Line(KitThing* thing, short x1, short y1, short x2, short y2, const KitColor& colour, short width,
                      unsigned char rop);
    // Shares its name with the piece painter further down. A derived class that overrides just one
    // of the two hides the other for calls through the derived type, unless it adds a using
    // declaration.
    virtual void Rectangle(KitThing* thing, const KitRect& r, const KitColor& colour, short width, unsigned char rop,
                           short pattern);
    virtual void RotateScreen();
    virtual void MenubarPatternBkQD(KitThing* thing, const KitRect& r);
    virtual void MenubarPatternBkQD(const KitRect& r);
    virtual void StatusbarPatternBkQD(KitThing* thing, const KitRect& r);
    virtual void StatusbarPatternBkQD(const KitRect& r, int part);
    virtual void InversionBkQD(KitThing* thing, const KitRect& r);
    virtual void Bitmap(KitThing* thing, KitPoint p, const KitBitmap* bitmap, int direct, unsigned char rop);
    virtual void BitmapFill(KitThing* thing, KitRect r, const KitBitmap* bitmap);
    virtual void Restore(KitThing* thing, KitCapture* capture, int direct);
    virtual void RectMove(KitThing* thing, KitRect r, KitPoint p);
    virtual void ViewportMove(KitThing* thing, KitRect r, KitPoint p);
    virtual void DrawText(KitThing* thing, KitPoint p, const char* text, KitColor& colour, KitFont* font,
                          short count);
    virtual short TextHeight(const char* text, KitFont* font);
    virtual short TextWidth(const char* text, KitFont* font, short count);
    // DrawText hands font and count on unchanged, so an implementation has to cope with a null
    // font and a negative count. p is the unclipped start of the text and may lie outside clip.
    virtual void DrawTextView(KitPoint p, const char* text, KitColor& colour, KitFont* font, short count,
                              KitRect& clip) = 0;
    // The end points arrive unclipped and may lie outside clip; keeping the pixels inside it is up
    // to the implementation.
    virtual void LineView(short x1, short y1, short x2, short y2, KitRect& clip, KitColor colour, short width,
                          unsigned char rop) = 0;
    // p is where the bitmap's top left pixel would go, and clip is the part to paint. The source
    // column follows from both: with p.x 16 and clip.left 21, painting starts at column 5 of the
    // bitmap.
    virtual void BitmapView(KitPoint p, const KitBitmap* bitmap, const KitRect& clip, unsigned char rop) = 0;
    virtual void HorizontalLineXOR(short x1, short x2, short y) = 0;
    virtual void VerticalLineXOR(short y1, short y2, short x) = 0;
    virtual void RectMoveView(KitThing* thing, const KitRect& r, short dx, short dy) = 0;
    // width counts rows from y downwards, which lets Rectangle fill a whole area in one call.
    // Rectangle passes the foreground colour as key for a fill and 0 for border lines.
    virtual void HorizontalLine(short x1, short x2, short y, unsigned short colour, short width, unsigned char rop,
                                unsigned short key) = 0;
    // Mind the argument order: the two y values come first, then x.
    virtual void VerticalLine(short y1, short y2, short x, unsigned short colour, short width,
                              unsigned char rop) = 0;
    virtual unsigned short GetPixelView(short x, short y) = 0;
    virtual void FillPolygon(KitThing* thing, KitRect& bounds, KitPoint* points, short count, unsigned short colour);
    virtual void Circle(const KitRect& clip, short cx, short cy, short r, KitColor& colour, short width,
                        unsigned char rop);
    virtual void CircleFast(short cx, short cy, short r, KitColor& colour, short width, unsigned char rop);
    virtual void FillCircleInterior(const KitRect& clip, short cx, short cy, short r, KitColor& colour, short width,
                                    unsigned char rop);
    virtual void FillCircleFastInterior(short cx, short cy, short r, KitColor& colour, short width,
                                        unsigned char rop);
    virtual void FillCircle(const KitRect& clip, short cx, short cy, short r, unsigned short colour,
                            unsigned char rop);
    virtual void FillCircleFast(short cx, short cy, short r, unsigned short colour, unsigned char rop);
    virtual void TwoColorFillCircle(const KitRect& clip, short cx, short cy, short r, KitColor& colour, short width,
                                    unsigned char rop);
    virtual void TwoColorFillCircleFast(short cx, short cy, short r, KitColor& colour, short width,
                                        unsigned char rop);
    virtual void OutlineCircle(const KitRect& clip, short cx, short cy, short r, unsigned short colour, short width,
                               unsigned char rop);
    virtual void OutlineCircleFast(short cx, short cy, short r, unsigned short colour, short width,
                                   unsigned char rop);
    virtual void FillPolygonView(const KitRect& clip, KitPoint* points, short count, unsigned short colour);
    virtual void PatternLine(short x1, short y1, short x2, short y2, KitRect& clip, const KitColor& colour,
                             short width, unsigned int pattern, unsigned char rop);
    // True means that the line was horizontal or vertical and has been handled. On false nothing
    // was drawn, and Line goes on with its general path.
    virtual bool WideLine(KitThing* thing, short x1, short y1, short x2, short y2, const KitColor& colour,
                          short width, unsigned char rop);
    // Paints one visible piece of r without further clipping. piece is used up while the border is
    // drawn, so callers pass a copy.
    virtual void Rectangle(const KitRect& r, KitRect& piece, const KitColor& colour, short width, unsigned char rop,
                           short pattern);
    virtual void QD_SymbolDisp();

    // Bitmaps.
    static KitBitmap* GetPatternBitmap(unsigned short colour, short n);
    // These three do no work, and AllocBitmap returns null for every size. Bitmaps with real
    // pixels come from CreateBitmap.
    void FreeBitmap(unsigned char*) {}
    void InitVidMemManager(unsigned char*, unsigned char*) {}
    unsigned char* AllocBitmap(unsigned int) { return nullptr; }

    // Invalidation and the drawing operations without a view of their own.
    void Invalidate(const KitRect& r);
    void RectangleXOR(KitThing* thing, const KitRect& r);
    void HorizontalBitmapLine(short x1, short x2, short y, KitBitmap* bitmap, short width, const KitRect& clip);
    // r fixes the tiled area and clip the part of it that is painted; Rectangle passes the same
    // piece for both.
    void BitmapFillCoherent(KitRect r, const KitBitmap* bitmap, const KitRect& clip);
    void DrawTextX(KitRect r, const char* text, KitColor& colour, KitFont* font, short count);

    // Viewports.
    void GenerateViewportList(KitThing* thing);
    void FreeViewports(KitThing* thing);
    void AddViewport(KitThing* thing, KitRect r);
    void SplitView(KitThing* thing, KitRect cut, KitRect r);
    void SplitView(KitThing* thing, KitThing* child, KitRect r);
    Viewport* GetFreeViewport();
    void AllocateViewportBlock();

    // Shapes.
    void Polygon(KitThing* thing, KitPoint* points, short count, const KitColor& colour, short width);
    void PatternLine(KitThing* thing, short x1, short y1, short x2, short y2, KitColor& colour, short width,
                     unsigned int pattern, unsigned char rop);
    void PatternRectangle(KitThing* thing, KitRect r, KitColor& colour, short width, unsigned int pattern);
    void Circle(KitThing* thing, short cx, short cy, short r, KitColor& colour, short width, unsigned char rop);
    void Ellipse(KitThing* thing, const KitRect& bounds, KitColor colour, short width, unsigned char rop);
    void EllipseFast(const KitRect& bounds, KitColor& colour, short width, unsigned char rop);
    void EllipseToView(const KitRect& bounds, KitColor& colour, short width, KitRect clip, unsigned char rop);
    void PlotEllipsePoints(KitRect& r);
    void Arc(KitThing* thing, short cx, short cy, short r, float start, float end, KitColor colour, short width,
             unsigned char rop, short pattern);
    void ArcToView(short cx, short cy, short r, float start, float end, KitColor colour, short width,
                   KitRect& clip, unsigned char rop, short pattern);

    // Indicators.
    void UpdateBatteryDisplay(int whole);
    // Only stores the flag; nothing is drawn by this call.
    void SetCalcBusy(int busy) { calcBusy = busy; }
    int GetCalcBusy() const { return calcBusy; }
    void CalcDisplay(int on);

    // Drawing-area clip: false when nothing is to be drawn.
    bool ClipToDrawArea(KitRect& r, const KitRect& thingClip) const;
    // The viewport owner of a thing: the thing or its first ancestor that
    // has its own viewport list.
    static KitThing* ViewportOwner(KitThing* thing);
    bool CanDraw(const KitThing* thing) const;

    // Free viewport records, taken at the head and returned at the tail. Both pointers are null
    // when the list is empty, and the two must be changed together.
    Viewport* freeHead = nullptr;
    Viewport* freeTail = nullptr;
    // Every allocated block, newest first, so that the destructor can find them whether their
    // records are free or in use.
    Viewport* blockList = nullptr;
    // One rectangle for all pending areas. Its content is stale while invalidCount is 0, and
    // Invalidate then overwrites it.
    KitRect invalid;
    KitRect bitmapArea;
    short xRes = 0;
    short yRes = 0;
    unsigned int colorCount = 0;
    // Counts the usable records of all blocks, free or in use, so it is 32 after construction.
    // Releasing viewports does not lower it.
    short totalViewports = 0;
    // While this is 0, ClipToDrawArea rejects drawing to the screen, even with an invalid area
    // pending.
    short drawNesting = 0;
    // Counts the accepted Invalidate calls, not separate rectangles: three calls give 3 but still
    // one merged area.
    int invalidCount = 0;
    // Nonzero sends clipping to bitmapArea and skips the visibility and viewport tests, so it must
    // be cleared before normal screen drawing resumes.
    int drawingToBitmap = 0;
    uint16_t** rows = nullptr;
    uint16_t** savedRows = nullptr;
    int bitmapRows = 0;
    int bitmapWidth = 0;
    short* spanBuffer = nullptr;
    // Starts at (0, 0) with inclusive edges. Invalidate ignores rectangles that do not overlap it.
    KitRect screenRect;
    int calcBusy = 0;
};

// The busy indicator for the plain-function kernels.
int CalcDisplay();
int SetCalcBusy(int busy);
int GetCalcBusy();
