#include "apps/launcher/PlainModuleWindow.h"

#include <cstdio>

#include "runtime/AppTable.h"
#include "toolkit/kit/KitFontData.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"

PlainModuleWindow::PlainModuleWindow(const KitRect& r, QDMainFrame* frame, int appNumber, unsigned short windowCode)
    : QDModuleWindow(r, nullptr, nullptr, frame), app(appNumber), code(windowCode) {
    // Codes above 255 are window commands, not module types.
    type = static_cast<unsigned char>(windowCode <= 255 ? windowCode : 0);
    colors[0] = PlainApplicationColour(app);
}

unsigned short PlainModuleWindow::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgPointerDown:
        // A touched window takes the keys, as a module window does.
        if (!(flags & FlagFocus))
            if (KitPresentationManager* pm = Presentation())
                pm->MoveFocusTree(this);
        [[fallthrough]];
    case MsgPointerMove:
        penMark = m.point;
        hasPenMark = true;
        Refresh(MarkRect());
        return 0;
    case MsgKeyDown:
        lastKey = m.data;
        Refresh(KeyBoxRect());
        return 0;
    case 72:     // remove the slider: a plain window has none
    case 16632:  // the geometry command forwarded by its frame
    case 48152:  // the loader's "open the editor"
    case 3846:
    case 4040:
    case 30744:
    case 61672:
        lastFrameMessage = m.type;
        return 0;
    default:
        return QDModuleWindow::Message(m);
    }
}

void PlainModuleWindow::Draw() {
    KitScreen* scr = Screen();
    if (!IsVisible() || !scr)
        return;
    scr->BeginDraw(this);
    DrawFrame(1);
    KitColor text(0x0000, colors[0]);
    char label[48];
    std::snprintf(label, sizeof label, "%s %u", AppTableName(app), static_cast<unsigned>(code));
    DrawText(KitPoint(static_cast<short>(clientRect.left + 24), static_cast<short>(clientRect.top + 4)), label, text,
             &basic_font, -1);
    scr->Rectangle(this, KeyBoxRect(), KitColor(lastKey, lastKey, KitColor::Fill), 0, 0, 0);
    if (hasPenMark)
        scr->Rectangle(this, MarkRect(), KitColor(0x0000, 0x0000, KitColor::Fill), 0, 0, 0);
    scr->EndDraw();
}

KitRect PlainModuleWindow::KeyBoxRect() const {
    return KitRect(clientRect.left, clientRect.top, static_cast<short>(clientRect.left + 15),
                   static_cast<short>(clientRect.top + 15));
}

KitRect PlainModuleWindow::MarkRect() const {
    return KitRect(static_cast<short>(penMark.x - 1), static_cast<short>(penMark.y - 1),
                   static_cast<short>(penMark.x + 1), static_cast<short>(penMark.y + 1));
}

void PlainModuleWindow::Refresh(const KitRect& r) {
    if (KitScreen* scr = Screen()) {
        scr->Invalidate(r);
        Draw();
    }
}

uint16_t PlainApplicationColour(int n) {
    static const uint16_t colours[kAppCount] = {
        0xFFFF, 0xDFFF, 0xFFDB, 0xDFFB, 0xFEFF, 0xF7DE, 0xEF7F, 0xDEFB, 0xFFF0, 0xF79F,
        0xE7FC, 0xFF3C, 0xCFFF, 0xFFD9, 0xDDFF, 0xF7FB, 0xEFFF, 0xFFFD, 0xE7FF, 0xFFEF,
    };
    return n >= 0 && n < kAppCount ? colours[n] : 0xFFFF;
}
