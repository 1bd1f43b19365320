/*
 * Turns the toolkit's pen, key and child-control messages into SCEvents for the window's handlers,
 * and offers the drawing calls those handlers use. Pen and key input runs through ProcessEvent,
 * which picks the handler by event type. The XOR and fill calls share bracket, which opens a draw
 * pass unless the caller already has one; the text and shape calls draw directly, with no pass of
 * their own. Where no colour is passed in, text, lines, rectangles and pixels take theirs from
 * GetTextColor, which depends on the graph number and the colour source.
 */
#include "mathedit/windows/SCWindow.h"

#include <cstdio>
#include <cstring>

#include "mathedit/MathFonts.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "mathedit/windows/UnitNames.h"
#include "toolkit/kit/KitColor.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitScreen.h"

namespace {

constexpr unsigned char RopCopy = 0;
constexpr unsigned char RopInvert = 2;
constexpr unsigned char RopExchange = 3;

// The text calls and GetTextSize all resolve a null font here, so measured and drawn text agree.
KitFont* fontOrDefault(KitFont* font) { return font ? font : MathFontOfRole(MathFontRole); }

// Default colour of graph function n, by n modulo 5.
unsigned short defaultGraphColour(int n) {
    static const unsigned short colours[5] = {0x0000, 0x633F, 0xF986, 0x0660, 0xF99B};
    // The remainder keeps the sign of n: -1 leaves -1, which becomes index 4.
    const int i = n % 5;
    return colours[i < 0 ? i + 5 : i];
}

KitRect kitRect(const QDRect& r) { return KitRect(r.left, r.top, r.right, r.bottom); }

QDRect lineBounds(const QDLine& line) {
    QDRect r;
    r.SetLeft(line.Left());
    r.SetTop(line.Top());
    r.SetRight(line.Right());
    r.SetBottom(line.Bottom());
    return r;
}

// Tries the forms in order and stops at the first name whose read answers anything but 4; for n =
// 3 and forms y, x that is y3, then x3. On success name receives 9 bytes, so the caller's buffer
// must hold that many; otherwise it stays as it was.
bool findForm(int n, const char* const* forms, int count, unsigned char* name) {
    for (int i = 0; i < count; ++i) {
        char candidate[9] = {};
        std::snprintf(candidate, sizeof candidate, "%s%d", forms[i], n);
        uint32_t start = 0, length = 0;
        if (InterMediate_MacroObjRead("system", candidate, &start, &length) != 4) {
            std::memcpy(name, candidate, sizeof candidate);
            return true;
        }
    }
    return false;
}

} // namespace

SCWindow::SCWindow(const KitRect& rect, int graph, unsigned short source, unsigned short style)
    : QDFrameWindow(rect, style), graphNumber(graph), colourSource(source) {}

SCWindow::SCWindow(unsigned short style, int graph, unsigned short source)
    : QDFrameWindow(KitRect(0, 0, 0, 0), style), graphNumber(graph), colourSource(source) {}

unsigned short SCWindow::Message(const KitMessage& m) {
    // Signal 8 of a child control is its command.
    if (m.type > 127 && (m.type & 0x0F) == 8) {
        SCEvent event;
        event.type = SCEvent::Command;
        // The upper bits number the child: type 136 gives code 0, type 152 gives code 1.
        event.code = (m.type - 136) / 16;
        // A command the handler declines (answer 0) goes on to the frame window like any other
        // message.
        if (OnCommandEvent(event))
            return 0;
    }
    return QDFrameWindow::Message(m);
}

// The window takes its new size before its direct children are told, so a child that looks at its
// parent finds the new measures. The next link is read after the child has handled the message, so
// a child must not delete itself there.
void SCWindow::Resize(KitRect r) {
    KitThing::Resize(r);
    for (KitThing* c = first; c; c = c->next) {
        KitMessage m(MsgParentResized);
        c->Message(m);
    }
}

void SCWindow::penEvent(int kind, const KitPoint& p) {
    SCEvent e;
    e.type = kind;
    e.point = QDPoint(p.x, p.y);
    ProcessEvent(e);
}

void SCWindow::OnLButtonDown(const KitPoint& p) { penEvent(SCEvent::PenDown, p); }

void SCWindow::OnLButtonUp(const KitPoint& p) { penEvent(SCEvent::PenUp, p); }

void SCWindow::OnPointerMove(const KitPoint& p) { penEvent(SCEvent::PenMoved, p); }

int SCWindow::CharEvent(const KitMessage& m) {
    SCEvent e;
    e.code = static_cast<short>(m.data);
    // Backspace (8) and codes from 256 up go to the extended-key handler, so 65 is a plain key and
    // 256 an extended one.
    e.type = (e.code == 8 || e.code >= 256) ? SCEvent::ExtendedKey : SCEvent::Key;
    e.point = QDPoint(0, 0);
    return ProcessEvent(e);
}

// Pen and key events count as handled whatever their handler does; only a command passes on its
// handler's answer.
int SCWindow::ProcessEvent(SCEvent& event) {
    switch (event.type) {
    case SCEvent::PenDown: OnLButtonDownEvent(event); return 1;
    case SCEvent::PenUp: OnLButtonUpEvent(event); return 1;
    case SCEvent::PenMoved: OnMouseMoveEvent(event); return 1;
    case SCEvent::Key: OnKeyEvent(event); return 1;
    case SCEvent::ExtendedKey: OnExtendedKeyEvent(event); return 1;
    case SCEvent::Command: return OnCommandEvent(event);
    default: return 0;
    }
}

// With inDraw the caller has already begun drawing, so only draw runs; otherwise the area is
// invalidated and a pass opened and closed around it. The absolute flag says whether area is in
// screen or window coordinates and does not touch what draw does. As draw is a plain function
// pointer, the lambdas cannot capture and get their values through arg, which need only live until
// this call returns.
void SCWindow::bracket(const QDRect& area, bool inDraw, bool absolute, void (*draw)(SCWindow*, const void*),
                       const void* arg) {
    KitScreen* screen = Screen();
    if (!screen)
        return;
    if (inDraw) {
        draw(this, arg);
        return;
    }
    if (absolute)
        screen->Invalidate(kitRect(area));
    else
        InvalidateR(kitRect(area));
    screen->BeginDraw(this);
    draw(this, arg);
    screen->EndDraw();
}

// A line is removed by drawing it again, so invertXOR must not change between the two calls.
void SCWindow::DrawXOR(const QDLine& line, bool inDraw) {
    bracket(lineBounds(line), inDraw, false, [](SCWindow* w, const void* a) {
        const auto* l = static_cast<const QDLine*>(a);
        w->LineR(l->start.x, l->start.y, l->end.x, l->end.y, KitColor(0, 0, 4), 1,
                 w->invertXOR ? RopInvert : RopExchange);
    }, &line);
}

void SCWindow::FillRectXOR(const QDRect& rect, bool inDraw) { FillRectXOR2(rect, 0, inDraw); }

void SCWindow::FillRectXOR2(const QDRect& rect, unsigned short colour, bool inDraw) {
    struct Args { const QDRect* r; unsigned short c; } args{&rect, colour};
    bracket(rect, inDraw, false, [](SCWindow* w, const void* a) {
        const auto* p = static_cast<const Args*>(a);
        // Rectangle takes screen coordinates, so the client corner is added here, while bracket
        // gets the same rectangle relative to the window. The screen is known to exist, as bracket
        // returns early without one.
        w->Screen()->Rectangle(w, kitRect(*p->r) + KitPoint(w->clientRect.left, w->clientRect.top),
                               KitColor(p->c, 0xFFFF, KitColor::Fill), 0, RopInvert, 0);
    }, &args);
}

void SCWindow::FillRectFontColor(const QDRect& rect, const KitColor& colour, bool inDraw, unsigned char rop) {
    QDRect r = rect;
    // Boxes at least 25 high are trimmed: 10 to 35 becomes 13 to 30. Lower ones are filled whole.
    if (r.bottom - r.top >= 25) {
        r.top = static_cast<short>(r.top + 3);
        r.bottom = static_cast<short>(r.bottom - 5);
    }
    struct Args { const QDRect* r; const KitColor* c; unsigned char rop; } args{&r, &colour, rop};
    bracket(r, inDraw, false, [](SCWindow* w, const void* a) {
        const auto* p = static_cast<const Args*>(a);
        w->Screen()->Rectangle(w, kitRect(*p->r) + KitPoint(w->clientRect.left, w->clientRect.top), *p->c, 0,
                               p->rop, 0);
    }, &args);
}

void SCWindow::DrawXORCircle(const QDPoint& centre, int radius, bool inDraw) {
    QDRect square;
    square.SetLeft(centre.x - radius);
    square.SetTop(centre.y - radius);
    square.SetRight(centre.x + radius);
    square.SetBottom(centre.y + radius);
    struct Args { QDPoint c; int r; } args{centre, radius};
    bracket(square, inDraw, false, [](SCWindow* w, const void* a) {
        const auto* p = static_cast<const Args*>(a);
        KitColor black(0, 0, 0);
        w->CircleR(p->c.x, p->c.y, static_cast<short>(p->r), black, w->lineWidth, RopExchange);
    }, &args);
}

// Draws a cross reaching 2 pixels each way, so at (10,10) both arms run from 8 to 12. A second
// call removes it.
void SCWindow::DrawXORPoint(const QDPoint& p) {
    DrawXOR(QDLine(QDPoint(p.x - 2, p.y), QDPoint(p.x + 2, p.y)), false);
    DrawXOR(QDLine(QDPoint(p.x, p.y - 2), QDPoint(p.x, p.y + 2)), false);
}

// The point is in screen coordinates, hence the absolute bracket and no client corner added. With
// half 3, (50,40) gives a square from 47,37 to 53,43.
void SCWindow::DragHandle(const QDPoint& p, bool inDraw, int half) {
    QDRect square;
    square.SetLeft(p.x - half);
    square.SetTop(p.y - half);
    square.SetRight(p.x + half);
    square.SetBottom(p.y + half);
    bracket(square, inDraw, true, [](SCWindow* w, const void* a) {
        w->Screen()->Rectangle(w, kitRect(*static_cast<const QDRect*>(a)), KitColor(0, 0, KitColor::Fill), 0,
                               RopInvert, 0);
    }, &square);
}

// The unnamed last argument has no effect; the colour is the window's text colour.
void SCWindow::DrawText(KitPoint at, const QDString& text, KitFont* font, int count, int shadowMode,
                        unsigned short) {
    DrawText2(at, text, font, count, shadowMode, 0, GetTextColor());
}

void SCWindow::DrawText(KitPoint at, const QDString& text, KitFont* font, int shadowMode, unsigned short) {
    DrawText2(at, text, font, -1, shadowMode, 0, GetTextColor());
}

void SCWindow::DrawText2(KitPoint at, const QDString& text, KitFont* font, int count, int shadowMode,
                         unsigned short, unsigned short colour) {
    KitColor c(colour, 0xFFFF, 0);
    // The shift of one pixel to the right is shared by all the text calls, so text drawn by
    // different ones lines up.
    DrawTextR(KitPoint(static_cast<short>(at.x + 1), at.y), text.Text(), c, fontOrDefault(font),
              static_cast<short>(count), shadowMode, ShadowDown);
}

void SCWindow::DrawTextAbs(KitPoint at, const QDString& text, unsigned short colour, KitFont* font) {
    KitColor c(colour, 0xFFFF, KitColor::Fill);
    // The class name is needed because this class's own DrawText overloads hide the inherited one.
    KitThing::DrawText(KitPoint(static_cast<short>(at.x + 1), at.y), text.Text(), c, fontOrDefault(font), -1);
}

// Differs from DrawTextAbs only in leaving the Fill flag out.
void SCWindow::DrawTextAbsTrans(KitPoint at, const QDString& text, unsigned short colour, KitFont* font) {
    KitColor c(colour, 0xFFFF, 0);
    KitThing::DrawText(KitPoint(static_cast<short>(at.x + 1), at.y), text.Text(), c, fontOrDefault(font), -1);
}

// Inverse text swaps the pair: 0xFFFF comes first and the given colour second.
void SCWindow::DrawTextAbsInverse(KitPoint at, const QDString& text, unsigned short colour, KitFont* font) {
    KitColor c(0xFFFF, colour, KitColor::Fill);
    KitThing::DrawText(KitPoint(static_cast<short>(at.x + 1), at.y), text.Text(), c, fontOrDefault(font), -1);
}

// Goes through DrawTextR, as DrawText2 does, and not through the call DrawTextAbs uses; the shadow
// follows the window's setting.
void SCWindow::DrawTextAbs2(KitPoint at, const QDString& text, unsigned short colour, KitFont* font) {
    KitColor c(colour, 0xFFFF, KitColor::Fill);
    DrawTextR(KitPoint(static_cast<short>(at.x + 1), at.y), text.Text(), c, fontOrDefault(font), -1, GetShadow(),
              ShadowDown);
}

// The shadow argument is fixed at 1 here, whatever GetShadow answers.
void SCWindow::DrawTextAbs2Inverse(KitPoint at, const QDString& text, unsigned short colour, KitFont* font) {
    KitColor c(0xFFFF, colour, KitColor::Fill);
    DrawTextR(KitPoint(static_cast<short>(at.x + 1), at.y), text.Text(), c, fontOrDefault(font), -1, 1, ShadowDown);
}

void SCWindow::DrawShape(const QDPoint& from, const QDPoint& to) { DrawShape(from, to, GetTextColor()); }

void SCWindow::DrawShape(const QDPoint& from, const QDPoint& to, unsigned short colour) {
    LineR(from.x, from.y, to.x, to.y, KitColor(colour, colour, 0), lineWidth, rasterMode);
}

void SCWindow::DrawShape(const QDRect& rect) { DrawShape(rect, GetTextColor()); }

// Uses the window's line width like the line version, but not its rasterMode.
void SCWindow::DrawShape(const QDRect& rect, unsigned short colour) {
    RectangleR(kitRect(rect), KitColor(colour, colour, 0), lineWidth, 0);
}

void SCWindow::SCDrawPolygon(QDPoint* points, int count, unsigned short colour) {
    KitScreen* screen = Screen();
    if (!screen || !points || count <= 0)
        return;
    // The cast below reads QDPoints as KitPoints. This checks the size only; the order and types
    // of the coordinates must match too.
    static_assert(sizeof(QDPoint) == sizeof(KitPoint));
    screen->Polygon(this, reinterpret_cast<KitPoint*>(points), static_cast<short>(count),
                    KitColor(colour, 0xFFFF, KitColor::Fill), lineWidth);
}

void SCWindow::PutPixel(short x, short y) { PutPixel(x, y, GetTextColor()); }

void SCWindow::PutPixel(short x, short y, unsigned short colour) {
    if (KitScreen* screen = Screen())
        screen->PutPixel(this, static_cast<short>(x + clientRect.left), static_cast<short>(y + clientRect.top),
                         colour, RopCopy);
}

void SCWindow::DrawDot(const QDPoint& p, int size) { DrawDot(KitPoint(p.x, p.y), size, true); }

void SCWindow::DrawDot(const KitPoint& p, int size, bool filled) {
    if (size <= 0) {
        PutPixel(p.x, p.y);
        return;
    }
    KitColor black(0, 0, 0);
    CircleR(p.x, p.y, static_cast<short>(size), black, static_cast<short>(filled ? size : 1), RopCopy);
}

// Answers the height a second time as its result. Without a screen both measures are 0.
int SCWindow::GetTextSize(const QDString& text, int& width, int& height, KitFont* font) {
    KitScreen* screen = Screen();
    width = screen ? screen->TextWidth(text.Text(), fontOrDefault(font), -1) : 0;
    height = screen ? screen->TextHeight(text.Text(), fontOrDefault(font)) : 0;
    return height;
}

QDString SCWindow::GetUnit(int unit, bool area) { return GetUnitMain(unit, area); }

// The order of the forms decides: when both y2 and x2 exist for graph 2, y2 is taken.
bool SCWindow::GetMCSGraph(unsigned char* name) {
    static const char* const forms[] = {"y", "x", "r", "\xED\xB9", "xt", "yt"};
    return findForm(graphNumber, forms, 6, name);
}

bool SCWindow::PPGetMCSGraph(unsigned char* name) {
    static const char* const forms[] = {"py"};
    return findForm(graphNumber, forms, 1, name);
}

// Begins with the default for the graph number and replaces it only when a stored graph is found,
// its flags can be read and its type is 4. A failure at any of these steps leaves the default
// standing.
unsigned short SCWindow::GetTextColor() {
    unsigned short colour = defaultGraphColour(graphNumber);
    if (colourSource == 0)
        return colour;
    unsigned char name[9] = {};
    const bool found = colourSource == PicturePlotColour ? PPGetMCSGraph(name) : GetMCSGraph(name);
    if (found) {
        const char* n = reinterpret_cast<const char*>(name);
        // The colour is the two bytes at offset 4, copied in the machine's own byte order and
        // without need of alignment.
        unsigned char record[8];
        uint32_t kind = 0;
        if (InterMediate_GraphFlagRead("system", n, record) == 0 && GetMacroType("system", n, &kind) == 0 &&
            kind == 4)
            std::memcpy(&colour, record + 4, 2);
    }
    // OwnColour answers colors[2] whatever the lookup found.
    return colourSource == OwnColour ? colors[2] : colour;
}
