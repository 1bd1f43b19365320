// The concrete screen: a frame buffer of 16-bit RGB 5-6-5 pixels reached
// through a row table. While the host turns the display, every logical
// pixel (x, y) is stored at buffer row yRes - 1 - x, column y.
#pragma once

#include <cstddef>
#include <cstdint>

#include "toolkit/kit/QtL16Screen.h"
#include "toolkit/kit/KitScreen.h"

class L16Screen : public KitScreen, public QtL16Screen {
public:
    explicit L16Screen(KitRect& r);
    ~L16Screen() override;

    using KitScreen::BeginDraw;
    using KitScreen::EndDraw;

    void PlotPointView(short x, short y, unsigned short colour, unsigned char rop) override;
    void PlotRopPointView(short x, short y, unsigned short colour, unsigned char rop) override;
    void BeginDraw(KitThing* thing) override;
    void EndDraw() override;
    void BeginDraw(KitThing* thing, KitBitmap* bitmap) override;
    void EndDraw(KitBitmap* bitmap) override;
    void Capture(KitCapture* capture, KitRect& r) override;
    void SetPalette(short, short, const unsigned char*) override {}
    void ResetPalette() override {}
    KitBitmap* CreateBitmap(short width, short height) override;
    void RotateScreen() override;
    short TextWidth(const char* text, KitFont* font, short count) override;
    void DrawTextView(KitPoint p, const char* text, KitColor& colour, KitFont* font, short count,
                      KitRect& clip) override;
    void LineView(short x1, short y1, short x2, short y2, KitRect& clip, KitColor colour, short width,
                  unsigned char rop) override;
    void BitmapView(KitPoint p, const KitBitmap* bitmap, const KitRect& clip, unsigned char rop) override;
    void HorizontalLineXOR(short x1, short x2, short y) override;
    void VerticalLineXOR(short y1, short y2, short x) override;
    void RectMoveView(KitThing* thing, const KitRect& r, short dx, short dy) override;
    void HorizontalLine(short x1, short x2, short y, unsigned short colour, short width, unsigned char rop,
                        unsigned short key) override;
    void VerticalLine(short y1, short y2, short x, unsigned short colour, short width, unsigned char rop) override;
    unsigned short GetPixelView(short x, short y) override;
    // Hands the finished frame to the host at the end of the outermost pass.
    virtual void MemoryToScreen() {}

    void Draw8BitBitmap(KitPoint p, KitRect clip, const KitBitmap* bitmap);
    void DrawRleBitmap(KitPoint p, KitRect clip, const KitBitmap* bitmap, unsigned char rop);
    int GetPalette(unsigned int* out);
    void HidePointer() {}
    void ConfigureController() {}
    unsigned char* GetVideoAddress();
    int out_IsClipboardWindow() { return IsClipboardWindow(); }
    short GetBytesPerRow() const { return bytesPerRow; }
    // The pixel block: yRes rows of StoredColumns() pixels each, one after
    // the other.
    uint16_t* Pixels() { return pixels; }
    // The columns a frame-buffer row stores (xRes unless narrowed): the
    // rest of the logical width is left out when drawn on and reads as 0.
    int StoredColumns() const { return storedColumns; }

    unsigned char* auxiliaryBuffer = nullptr;
    short halfWidth = 0;
    short halfHeight = 0;
    unsigned short palette[256] = {};
    short bytesPerRow = 0;

protected:
    // Lays the rows out `columns` pixels apart (at most xRes), over what
    // the block holds; the caller moves the pixels it keeps first.
    void SetStoredColumns(int columns);

private:
    // The stored pixel of logical (x, y) in the current target, or null
    // when it lies outside the target.
    uint16_t* Pixel(int x, int y, bool turned);
    bool Turned() const;

    uint16_t* pixels = nullptr;
    size_t pixelCount = 0;
    int storedColumns = 0;
    bool pixelsMapped = false;
    uint16_t** frameRows = nullptr;
};

// Draws one line of text straight into the frame buffer.
void PrintString(int left, int top, int right, int align, const char* text, unsigned short colour, int font,
                 int shadow, unsigned short shadowColour);
