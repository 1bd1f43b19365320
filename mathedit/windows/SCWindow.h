// The drawing window of math objects, geometry views and the off-screen
// math renderer: pen, key and control-signal input as events handed to one
// handler per kind; drawing in coordinates relative to its client area with
// its line width, raster mode and text colour, XOR feedback and drag
// handles; text measuring, and the names of length units.
#pragma once

#include "toolkit/kit/QDGeometry.h"
#include "core/QDString.h"
#include "toolkit/widgets/QDFrameWindow.h"
// The box display mode goes with every drawing window of math.
#include "mathedit/windows/BoxMode.h"

struct KitFont;
struct KitColor;

// One input event of a drawing window; point is relative to the client area.
struct SCEvent {
    enum : int { PenDown = 1, PenUp = 2, PenMoved = 3, PenEntered = 4, PenLeft = 5, Command = 6, Key = 7, ExtendedKey = 8 };
    int32_t type = 0;
    QDPoint point;
    int32_t code = 0;
};

class SCWindow : public QDFrameWindow {
public:
    enum : unsigned short { OwnColour = 0xFFFF, PicturePlotColour = 0xFFFE };

    SCWindow(const KitRect& rect, int graphNumber, unsigned short colourSource, unsigned short style);
    SCWindow(unsigned short style, int graphNumber, unsigned short colourSource);

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;

    void OnLButtonDown(const KitPoint& p) override;
    void OnLButtonUp(const KitPoint& p) override;
    void OnPointerMove(const KitPoint& p) override;
    void OnChar(const KitMessage& m) override { CharEvent(m); }
    // The key as an event; answers ProcessEvent.
    int CharEvent(const KitMessage& m);

    // 1 for pen and key events whatever the handler did; a command answers
    // its handler; enter, leave and unknown kinds are not handled (0).
    virtual int ProcessEvent(SCEvent& event);
    virtual int OnCommandEvent(SCEvent&) { return 0; }
    virtual void OnLButtonDownEvent(SCEvent&) {}
    virtual void OnLButtonUpEvent(SCEvent&) {}
    virtual void OnMouseMoveEvent(SCEvent&) {}
    virtual int OnKeyEvent(SCEvent&) { return 0; }
    virtual int OnExtendedKeyEvent(SCEvent&) { return 0; }
    // The world mapping of a graph view; none here.
    virtual void* GetScreen() { return nullptr; }
    virtual void LosingFocus() {}
    virtual void GainingFocus() {}

    // XOR feedback. Without inDraw the area is invalidated and the drawing
    // bracketed here; with it the caller holds the bracket.
    void DrawXOR(const QDLine& line, bool inDraw);
    void FillRectXOR(const QDRect& rect, bool inDraw);
    void FillRectXOR2(const QDRect& rect, unsigned short colour, bool inDraw);
    // Tall rectangles (25 rows and more) lose 3 rows at the top and 5 at
    // the bottom: the air of a math line.
    void FillRectFontColor(const QDRect& rect, const KitColor& colour, bool inDraw, unsigned char rop);
    void DrawXORCircle(const QDPoint& centre, int radius, bool inDraw);
    void DrawXORPoint(const QDPoint& p);
    // An inverted square in screen coordinates.
    void DragHandle(const QDPoint& p, bool inDraw, int half);

    // Text one pixel right of the point (relative), in the text colour or
    // the given one, transparent; a null font means the default math font.
    void DrawText(KitPoint at, const QDString& text, KitFont* font, int count, int shadowMode, unsigned short);
    void DrawText(KitPoint at, const QDString& text, KitFont* font, int shadowMode, unsigned short);
    void DrawText2(KitPoint at, const QDString& text, KitFont* font, int count, int shadowMode, unsigned short,
                   unsigned short colour);
    // Screen coordinates: on white, transparent, white on the colour.
    void DrawTextAbs(KitPoint at, const QDString& text, unsigned short colour, KitFont* font);
    void DrawTextAbsTrans(KitPoint at, const QDString& text, unsigned short colour, KitFont* font);
    void DrawTextAbsInverse(KitPoint at, const QDString& text, unsigned short colour, KitFont* font);
    // Relative: the whole text on white, or white on the colour.
    void DrawTextAbs2(KitPoint at, const QDString& text, unsigned short colour, KitFont* font);
    void DrawTextAbs2Inverse(KitPoint at, const QDString& text, unsigned short colour, KitFont* font);
    // Lines and rectangle outlines (relative) with the window's line width.
    void DrawShape(const QDPoint& from, const QDPoint& to);
    void DrawShape(const QDPoint& from, const QDPoint& to, unsigned short colour);
    void DrawShape(const QDLine& line) { DrawShape(line.start, line.end); }
    void DrawShape(const QDLine& line, unsigned short colour) { DrawShape(line.start, line.end, colour); }
    void DrawShape(const QDRect& rect);
    void DrawShape(const QDRect& rect, unsigned short colour);
    // A filled polygon through screen points.
    void SCDrawPolygon(QDPoint* points, int count, unsigned short colour);
    void PutPixel(short x, short y);
    void PutPixel(short x, short y, unsigned short colour);
    // A black disc of radius size, or one pixel in the text colour.
    void DrawDot(const QDPoint& p, int size);
    void DrawDot(const KitPoint& p, int size, bool filled);
    // Returns the height.
    int GetTextSize(const QDString& text, int& width, int& height, KitFont* font);
    QDString GetUnit(int unit, bool area);

    // The stored graph function graphNumber follows: its first existing
    // form in "system" ("y3", "x3", ...), written to name (9 bytes).
    bool GetMCSGraph(unsigned char* name);
    bool PPGetMCSGraph(unsigned char* name);
    unsigned short GetTextColor();

    unsigned char invertXOR = 0;
    unsigned char lineWidth = 1;
    unsigned char rasterMode = 0;
    int graphNumber = 0;
    unsigned short colourSource = 0;

private:
    void penEvent(int kind, const KitPoint& p);
    void bracket(const QDRect& relative, bool inDraw, bool absolute, void (*draw)(SCWindow*, const void*),
                 const void* arg);
};
