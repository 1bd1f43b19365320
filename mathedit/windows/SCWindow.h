// The drawing window of math objects, geometry views and the off-screen
// math renderer: drawing in coordinates relative to its client area with
// its line width, raster mode and text colour, text measuring, and the
// names of length units. This holds what the math objects draw with; the
// event layer and the graph-function colours come with the math windows.
#pragma once

#include "core/QDGeometry.h"
#include "core/QDString.h"
#include "toolkit/kit/KitWindow.h"

class CLinearMathObject;
struct KitFont;

class SCWindow : public KitWindow {
public:
    enum : unsigned short { OwnColour = 0xFFFF, PicturePlotColour = 0xFFFE };

    SCWindow(const KitRect& rect, int graphNumber, unsigned short colourSource, unsigned short style);
    SCWindow(unsigned short style, int graphNumber, unsigned short colourSource);

    // Text one pixel right of the point (relative), in the text colour or
    // the given one, transparent; a null font means the default math font.
    void DrawText(KitPoint at, const QDString& text, KitFont* font, int count, int shadowMode, unsigned short);
    void DrawText2(KitPoint at, const QDString& text, KitFont* font, int count, int shadowMode, unsigned short,
                   unsigned short colour);
    // The whole text on a white background.
    void DrawTextAbs2(KitPoint at, const QDString& text, unsigned short colour, KitFont* font);
    // Lines and rectangle outlines (relative) with the window's line width.
    void DrawShape(const QDPoint& from, const QDPoint& to);
    void DrawShape(const QDPoint& from, const QDPoint& to, unsigned short colour);
    void DrawShape(const QDLine& line) { DrawShape(line.start, line.end); }
    void DrawShape(const QDLine& line, unsigned short colour) { DrawShape(line.start, line.end, colour); }
    void DrawShape(const QDRect& rect);
    void DrawShape(const QDRect& rect, unsigned short colour);
    void PutPixel(short x, short y);
    void PutPixel(short x, short y, unsigned short colour);
    // Returns the height.
    int GetTextSize(const QDString& text, int& width, int& height, KitFont* font);
    QDString GetUnit(int unit, bool area);
    unsigned short GetTextColor();

    unsigned char invertXOR = 0;
    unsigned char lineWidth = 1;
    unsigned char rasterMode = 0;
    int graphNumber = 0;
    unsigned short colourSource = 0;
};

// Sets the box display mode of a math object.
void SetBoxMode(CLinearMathObject& object, int mode, bool deep);
