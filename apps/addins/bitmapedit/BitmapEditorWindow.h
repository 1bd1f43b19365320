// The bitmap editor's drawing surface: shows a two-colour picture zoomed
// 1, 2 or 4 times, maps pointer positions to picture pixels, and offers the
// drawing primitives with which the tools paint into the picture or into a
// working copy of it (the mode buffer). It also carries out undo, the
// operations on a floating selection, select all and clear all. The picture
// belongs to the module window; pixels are black or white.
#pragma once

#include "mathedit/windows/SCWindowWithPMode.h"
#include "toolkit/kit/KitColor.h"
#include "toolkit/widgets/QDBitmap.h"
#include "toolkit/widgets/QDUndo.h"
#include "toolkit/kit/KitSignal.h"

class BitEditOptions;
class BitmapEditorMode;
class BitmapEditorWindow;

// Command ids of the tools and the drawing attributes.
namespace bmid {
enum : unsigned short {
    Select = 2252, Pan = 2253, Pencil = 2254, Eraser = 2255, Line = 2256, Vector = 2257, HVLine = 2258,
    PolyLine = 2259, Text = 2260, Rect = 2261, Square = 2262, Ellipse = 2263, Circle = 2264,
    Width1 = 2267, Width4 = 2270, ColorWhite = 2272, ColorBlack = 2273, Pattern0 = 2275, Pattern8 = 2283,
    NoFill = 2284,
};
} // namespace bmid

// One undo step: a copy of the picture; a second Undo swaps back, so the
// step serves as undo and redo.
class BitmapUndoThing : public QDUndoThing, public QDBitmap {
public:
    BitmapUndoThing(BitmapEditorWindow* window, QDBitmap* picture);
    void Undo() override;
    bool HasOwner() override { return false; }
    void Release() override { Destroy(); }

    BitmapEditorWindow* window = nullptr;
    QDBitmap* picture = nullptr;
};

class BitmapEditorWindow : public SCWindowWithPMode {
public:
    // The message the module answers with OnDataChanged.
    enum : unsigned short { MsgDataChanged = SignalType(2302, 8) };

    BitmapEditorWindow(const KitRect& rect, QDBitmap* picture, BitEditOptions* options);
    ~BitmapEditorWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Resize(KitRect r) override;

    // ---- coordinates (window ones are relative to the client origin) ----
    KitPoint Window2Image(KitPoint p) const;
    KitRect Window2Image(KitRect r) const;
    KitPoint Image2Window(KitPoint p) const;
    KitRect Image2Window(KitRect r) const;
    KitPoint Image2Screen(KitPoint p) const;
    KitRect Image2Screen(KitRect r) const;
    KitPoint Screen2Image(KitPoint p) const;
    KitRect Screen2Image(KitRect r) const;
    void InvalidateZ(const KitRect& pictureRect);

    // ---- attributes ----
    void SetDrawColorFromId(int id);
    int GetDrawColorId() const;
    void SetDrawWidthFromId(int id);
    int GetDrawWidthId() const;
    void SetDrawPatternFromId(int id);
    int GetDrawPatternId() const { return bmid::Pattern0 + patternIndex; }
    // White ink is always drawn opaque.
    unsigned char GetROP() const;

    // ---- tools ----
    void SetDrawModeFromId(int id);
    int GetDrawModeId();
    void ResetMode();
    BitmapEditorMode* CurrentTool();
    // The select tool's floating selection; null for another tool.
    QDBitmapSelection* GetSelection();
    // Makes t current (the tool before finishes its work).
    void InstallTool(BitmapEditorMode* t);

    // ---- primitives (into the picture or buffer a mode drawing opened;
    // else into the mode buffer when it holds a picture, else into the
    // picture; nothing without either) ----
    QDBitmap* Target();
    void BMPutPixel(KitPoint p, unsigned short colour, int width);
    void BMLine(KitPoint a, KitPoint b, KitColor colour, int width);
    void BMVector(KitPoint a, KitPoint b, KitColor colour, int width);
    void BMDot(KitPoint p, int radius);
    void BMPolygon(const KitPoint* points, int count, KitColor colour, int width);
    void BMRectangle(const KitRect& r, KitColor colour, int width);
    void BMEllipse(const KitRect& box, KitColor colour, int width);
    void BMCircle(KitPoint centre, int radius, KitColor colour, int width);
    void BMText(KitPoint at, const char* text, unsigned short colour);
    void BMPatternRectangle(const KitRect& r);
    void PatternFill(KitRect r, int pattern, int width);
    // A one-bit piece drawn at a point: rop 0 copies both colours, 4 lays
    // only its black pixels.
    void PasteBitmap(const QDBitmap& piece, KitPoint at, unsigned char rop);
    // White into the picture itself, never the buffer.
    void Clear(const KitRect& r);

    // ---- mode buffer ----
    void CreateModeBuffer();
    void ResetModeBuffer() { CreateModeBuffer(); }
    void CommitModeBuffer();
    void DestroyModeBuffer() { buffer.Destroy(); }
    void BeginModeDraw(bool toBuffer);
    void EndModeDraw(bool toBuffer);

    // ---- view ----
    void FullReDraw();
    // Draws the bitmap at origin, enlarged by the zoom factor; nothing
    // when the enlarged copy cannot be made.
    void ZoomedBitmap(KitPoint origin, const QDBitmap& bitmap);
    void UpdateModeDraw();
    void UpdateSize();
    void SetZoom(int level);
    void IncreaseZoom();
    void DecreaseZoom();
    void CenterOnPoint(KitPoint p);
    void PositionRectOnScreen(const KitRect& r);

    // ---- edits ----
    void SetUndo();
    void InvertColors();
    void FlipVertical();
    void FlipHorizontal();
    void Rotate90(int);
    void SelectAll();
    void ClearAll();

    QDBitmap* picture = nullptr;
    QDBitmap buffer;
    KitColor color{0x0000, 0xFFFF, KitColor::Fill};
    short penWidth = 1;
    short patternIndex = 0;
    unsigned char rop = 0;
    int zoomFactor = 1;
    int zoomLevel = 1;
    unsigned char thirdFlag = 0;
    int resizeNesting = 0;

private:
    template <class F> void Paint(const KitRect& touched, unsigned char drawRop, F draw);
    KitPoint ClientOrigin() const { return KitPoint(clientRect.left, clientRect.top); }
    int PictureWidth() const;
    int PictureHeight() const;
};
