#include "mathedit/windows/SCWindow.h"

#include "mathedit/MathFonts.h"
#include "mathedit/windows/UnitNames.h"
#include "toolkit/kit/KitScreen.h"

namespace {

KitFont* fontOrDefault(KitFont* font) { return font ? font : MathFontOfRole(MathFontRole); }

// Default colour of graph function n, by n modulo 5.
unsigned short defaultGraphColour(int n) {
    static const unsigned short colours[5] = {0x0000, 0x633F, 0xF986, 0x0660, 0xF99B};
    return n <= 0 ? 0x0000 : colours[n % 5];
}

} // namespace

SCWindow::SCWindow(const KitRect& rect, int graph, unsigned short source, unsigned short style)
    : KitWindow(rect, style), graphNumber(graph), colourSource(source) {}

SCWindow::SCWindow(unsigned short style, int graph, unsigned short source)
    : KitWindow(KitRect(0, 0, 0, 0), style), graphNumber(graph), colourSource(source) {}

void SCWindow::DrawText(KitPoint at, const QDString& text, KitFont* font, int count, int shadowMode,
                        unsigned short) {
    DrawText2(at, text, font, count, shadowMode, 0, GetTextColor());
}

void SCWindow::DrawText2(KitPoint at, const QDString& text, KitFont* font, int count, int shadowMode,
                         unsigned short, unsigned short colour) {
    KitColor c(colour, 0xFFFF, 0);
    DrawTextR(KitPoint(static_cast<short>(at.x + 1), at.y), text.Text(), c, fontOrDefault(font),
              static_cast<short>(count), shadowMode, ShadowDown);
}

void SCWindow::DrawTextAbs2(KitPoint at, const QDString& text, unsigned short colour, KitFont* font) {
    KitColor c(colour, 0xFFFF, KitColor::Fill);
    DrawTextR(KitPoint(static_cast<short>(at.x + 1), at.y), text.Text(), c, fontOrDefault(font), -1, GetShadow(),
              ShadowDown);
}

void SCWindow::DrawShape(const QDPoint& from, const QDPoint& to) { DrawShape(from, to, GetTextColor()); }

void SCWindow::DrawShape(const QDPoint& from, const QDPoint& to, unsigned short colour) {
    LineR(from.x, from.y, to.x, to.y, KitColor(colour, colour, 0), lineWidth, rasterMode);
}

void SCWindow::DrawShape(const QDRect& rect) { DrawShape(rect, GetTextColor()); }

void SCWindow::DrawShape(const QDRect& rect, unsigned short colour) {
    RectangleR(KitRect(rect.left, rect.top, rect.right, rect.bottom), KitColor(colour, colour, 0), lineWidth, 0);
}

void SCWindow::PutPixel(short x, short y) { PutPixel(x, y, GetTextColor()); }

void SCWindow::PutPixel(short x, short y, unsigned short colour) {
    if (KitScreen* screen = Screen())
        screen->PutPixel(this, static_cast<short>(x + clientRect.left), static_cast<short>(y + clientRect.top),
                         colour, 0);
}

int SCWindow::GetTextSize(const QDString& text, int& width, int& height, KitFont* font) {
    KitScreen* screen = Screen();
    width = screen ? screen->TextWidth(text.Text(), fontOrDefault(font), -1) : 0;
    height = screen ? screen->TextHeight(text.Text(), fontOrDefault(font)) : 0;
    return height;
}

QDString SCWindow::GetUnit(int unit, bool area) { return GetUnitMain(unit, area); }

// Stored graph functions give their own colour once they exist; until then a
// window that follows a graph takes that graph's default colour.
unsigned short SCWindow::GetTextColor() {
    return colourSource == OwnColour ? colors[2] : defaultGraphColour(graphNumber);
}

// Math objects have no box display of their own yet: every mode draws them
// plainly.
void SetBoxMode(CLinearMathObject&, int, bool) {}
