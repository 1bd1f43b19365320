#include "toolkit/kit/KitWindow.h"

#include "toolkit/kit/KitScreen.h"

KitWindow::KitWindow(const KitRect& r, unsigned short s) : KitThing(r, 0, s) { InitWindow(); }

KitWindow::KitWindow(unsigned short s) : KitThing(KitRect(0, 0, 20, 20), 0, s) { InitWindow(); }

void KitWindow::InitWindow() {
    type = TypeWindow;
    colors[0] = 0xFFFF;
    status |= StatusViewport | StatusWindow;
    if (style & 0x10) status |= StatusSizeable | StatusMoveable;
    InitClient();
}

void KitWindow::Draw() {
    KitScreen* scr = Screen();
    if (!IsVisible() || !scr) return;
    scr->BeginDraw(this);
    DrawFrame(1);
    DrawChildren();
    scr->EndDraw();
}

// The modal run belongs to the windows' own unit; the base answers at once.
unsigned short KitWindow::ExecuteFlush(bool, bool) { return 0; }

unsigned short KitWindow::Execute() { return ExecuteFlush(true, true); }

void KitWindow::DrawFrame(int fill) {
    KitScreen* scr = Screen();
    if (!scr) return;
    const short L = fullRect.left, T = fullRect.top, R = fullRect.right, B = fullRect.bottom;
    const unsigned short white = 0xFFFF, dark = 0x8410;
    auto line = [&](int x1, int y1, int x2, int y2, unsigned short c) {
        scr->Line(this, (short)x1, (short)y1, (short)x2, (short)y2, KitColor(c, c, 0), 1, 0);
    };
    if (fill) {
        const unsigned short border = style & 0x1F;
        if (border == BorderThin)
            scr->Rectangle(this, fullRect, KitColor(dark, colors[0], KitColor::Fill), 1, 0, 0);
        else if (border == BorderThick)
            scr->Rectangle(this, fullRect, KitColor(0xC618, colors[0], KitColor::Fill), 5, 0, 0);
        else
            scr->Rectangle(this, fullRect, KitColor(colors[0], colors[0], KitColor::Fill), 0, 0, 0);
    }
    if (style & (0x04 | 0x10)) {
        line(L + 1, T + 1, L + 1, B, white);
        line(L + 2, T + 1, R - 1, T + 1, white);
        line(R - 1, T + 1, R - 1, B - 1, dark);
        line(L + 1, B - 1, R - 1, B - 1, dark);
        line(R, T, R, B, dark);
        line(L, B, R, B, dark);
    }
    if (style & 0x08) {
        line(L, B, R, B, white);
        line(R, T, R, B, white);
        line(L, T, R, T, dark);
        line(L, T + 1, L, B, dark);
        line(L + 1, T + 1, R - 2, T + 1, dark);
        line(L + 1, T + 1, L + 1, B - 1, dark);
        line(L + 1, B - 1, R - 1, B - 1, white);
        line(R - 1, T + 1, R - 1, B - 1, white);
    }
    if (style & 0x10) {
        const short CL = clientRect.left, CT = clientRect.top;
        line(R - 3, T + 4, R - 3, B - 3, white);
        line(L + 4, B - 3, R - 3, B - 3, white);
        line(L + 4, CT - 1, R - 5, CT - 1, dark);
        line(CL - 1, CT, CL - 1, B - 4, dark);
    }
}
