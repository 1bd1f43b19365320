/*
 * Builds and runs a window's title bar: its text, up to four buttons and a pop-up system menu,
 * chosen by style bits. A show or parent resize recomputes the bar from the parent's rectangle and
 * sends it a MsgResize, which places the buttons and sets the width left for text. Button and menu
 * commands arrive in Message and are passed on to the parent, which does the real closing, sizing
 * or moving. The buttons are children of the title, but the menu is a separate object that the
 * title deletes itself and must unlink first.
 */
#include "toolkit/kit/KitTitle.h"

#include "core/SystemHooks.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitButtonArt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitMenu.h"

namespace {
// The entries reuse the ids of the title's buttons (1000, 1008, 1009). The table is passed without
// a length, so the all-zero row must stay last.
KitMenuDescriptionML gTitleSystemMenu[] = {
    {nullptr, 40, KitMenuIdStyle(1000, 0x8000), nullptr},
    {nullptr, 0xFFFFFFFFu, KitMenuIdStyle(0, 0x0100), nullptr},
    {nullptr, 170, KitMenuIdStyle(1009, 0x8000), nullptr},
    {nullptr, 171, KitMenuIdStyle(1008, 0x8000), nullptr},
    {nullptr, 0, 0, nullptr},
};

// Looks the entry up by its text in the current language. A null menu or an absent entry is
// ignored, so the constructor can call this whatever the style.
void disableEntry(KitMenu* menu, int message) {
    if (!menu) return;
    if (KitMenuButton* b = menu->FindButton(systemHooks().GetLang(message))) b->SetEnabled(0);
}

// Buttons of the title lie in its border and never take the focus.
void asTitleButton(KitThing* b) {
    b->AddStatus(KitThing::StatusNonClient);
    b->RemoveStatus(KitThing::StatusAcceptsFocus);
}
} // namespace

KitTitle::KitTitle(const char* s, unsigned short styleValue)
    : KitThing(0, styleValue), KitTextThing(s, styleValue & StyleCopyText, 1) {
    type = TypeTitle;
    fullRect = clientRect = clipRect = KitRect(0, 0, 100, 31);
    colors[2] = colors[3] = 0xFFFF;
    AddStatus(StatusNonClient | StatusSizeable);
    if (style & StyleSystemMenu) {
        systemMenu = new KitMenu(gTitleSystemMenu, 0, 0);
        systemMenu->SetOwner(this);
        KitRect r(2, 2, 24, 24);
        systemButton = new KitSystemButton(r, &gbSysButtonBitmap, 1001);
    }
    if (style & StyleCloseButton) {
        KitRect r(2, 2, 24, 24);
        closeButton = new KitDialogCloseButton(r, 1000, 0x8000);
    } else {
        disableEntry(systemMenu, 40);
    }
    if (style & StyleSizeButtons) {
        KitRect r(0, 0, 25, 25);
        maximizeButton = new KitBitmapButton(r, &gbMaxButtonBitmap, 1008, 0x8000, 12, 1);
        KitRect r2(0, 0, 25, 25);
        minimizeButton = new KitBitmapButton(r2, &gbMinButtonBitmap, 1009, 0x8000, 12, 1);
    } else {
        disableEntry(systemMenu, 170);
        disableEntry(systemMenu, 171);
    }
    // These rectangles are provisional: PlaceButtons positions the close and size buttons at the
    // first MsgResize.
    for (KitThing* b : {(KitThing*)systemButton, (KitThing*)closeButton, (KitThing*)maximizeButton,
                        (KitThing*)minimizeButton}) {
        if (!b) continue;
        asTitleButton(b);
        Add(b, 0);
    }
}

KitTitle::~KitTitle() {
    // An open menu is a child of the presentation manager, not of the title.
    if (systemMenu && systemMenu->parent) systemMenu->parent->Remove(systemMenu, 0);
    delete systemMenu;
}

// The menu counts as open while it has a parent. It is only unlinked, so the same object can pop
// up again.
void KitTitle::CloseSystemMenu() {
    if (systemMenu && systemMenu->parent) systemMenu->parent->Remove(systemMenu, 1);
}

void KitTitle::TellParent(unsigned short t) {
    if (parent) parent->Message(KitMessage(t));
}

// Also puts the maximize button and its menu entry back to id 1008. The entry is found by its text
// 172 and renamed to 171, so a repeated call finds nothing to change.
void KitTitle::SizeToParent() {
    if (!parent) return;
    if (maximizeButton) {
        maximizeButton->SetBitmap(&gbMaxButtonBitmap);
        maximizeButton->id = 1008;
    }
    if (systemMenu)
        if (KitMenuButton* restore = systemMenu->FindButton(systemHooks().GetLang(172))) {
            restore->DataSet(systemHooks().GetLang(171));
            restore->id = 1008;
        }
    KitRect r = parent->fullRect;
    // With a thick border, a parent spanning 0 to 199 gives a title from 4 to 196.
    if ((parent->style & 0x1F) == BorderThick) {
        r.left = (short)(r.left + 4);
        r.top = (short)(r.top + 4);
        r.right = (short)(r.right - 3);
    }
    r.bottom = (short)(r.top + titleHeight - 1);
    // Goes through Message rather than setting fullRect, so that PlaceButtons runs too.
    KitMessage resize(MsgResize, this, this);
    resize.rect = r;
    Message(resize);
}

// Works from right to left, with x as the left edge of the last button placed. With all three
// buttons, left 0 and right 199: close gets 172 to 195, maximize 146 to 170, minimize 121 to 145,
// and clientRect.right becomes 117. Needs fullRect up to date, so it follows the base resize.
void KitTitle::PlaceButtons() {
    const short T = fullRect.top, R = fullRect.right;
    const short top = closeButton ? (short)(T + 4) : T, bottom = closeButton ? (short)(T + 27) : (short)(T + 24);
    auto place = [](KitThing* b, const KitRect& r) {
        KitMessage m(MsgResize, b, b);
        m.rect = r;
        b->Message(m);
    };
    short x = R;
    if (closeButton) {
        place(closeButton, KitRect((short)(R - 27), (short)(T + 4), (short)(R - 4), (short)(T + 27)));
        x = closeButton->fullRect.left;
    }
    if (maximizeButton) {
        place(maximizeButton, KitRect((short)(x - 26), top, (short)(x - 2), bottom));
        x = maximizeButton->fullRect.left;
    }
    if (minimizeButton) {
        place(minimizeButton, KitRect((short)(x - 25), top, (short)(x - 1), bottom));
        x = minimizeButton->fullRect.left;
    }
    clientRect.right = (short)(x - 4);
}

unsigned short KitTitle::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgResize:
        KitThing::Message(m);
        PlaceButtons();
        return 0;
    case MsgShow:
    case MsgParentResized:
        SizeToParent();
        KitThing::Message(m);
        return 0;
    case MsgPointerDown: {
        CloseSystemMenu();
        if (!parent) return 0;
        KitMessage move(MsgBeginMove, nullptr, nullptr, 0x80);
        move.point = m.point;
        parent->Message(move);
        return 0;
    }
    case MsgLoseFocus:
        CloseSystemMenu();
        KitThing::Message(m);
        return 0;
    // The numeric cases equal 16 * id + 136 for the button ids: 1000 gives 16136, 1001 gives
    // 16152, 1008 gives 16264. A changed id therefore needs a matching case.
    case 16136: TellParent(MsgClose); return 0;
    case 16152:
        if (systemMenu) systemMenu->Popup(fullRect.left, (short)(fullRect.bottom + 2));
        return 0;
    case 16264: CloseSystemMenu(); TellParent(26); return 0;
    case 16280: CloseSystemMenu(); TellParent(27); return 0;
    case 16296: CloseSystemMenu(); TellParent(28); return 0;
    default: return KitThing::Message(m);
    }
}

// Does nothing for a title built without a system menu. Entries the constructor disabled belonged
// to the old menu; the new one starts from items alone.
void KitTitle::AssignMenu(KitMenuDescription* items) {
    if (!items || !systemMenu) return;
    CloseSystemMenu();
    delete systemMenu;
    systemMenu = new KitMenu(items, 0);
    systemMenu->SetOwner(this);
}

void KitTitle::RemoveCloseButton() {
    if (!closeButton) return;
    KitThing::Remove(closeButton, 0);
    delete closeButton;
    // PlaceButtons and later calls test this pointer, so it must not outlive the button.
    closeButton = nullptr;
    if (Screen()) Screen()->Invalidate(clientRect);
    Draw();
}

void KitTitle::DrawBk(const KitRect& r) {
    KitScreen* scr = Screen();
    if (!scr) return;
    scr->Rectangle(this, fullRect, KitColor(0x6B4D, 0x6B4D, KitColor::Fill), 1, 0, 0);
    const short L = r.left, T = r.top, R = r.right, B = r.bottom;
    auto line = [&](int x1, int y1, int x2, int y2, unsigned short c, short w = 1) {
        scr->Line(this, (short)x1, (short)y1, (short)x2, (short)y2, KitColor(c, c, 0), w, 0);
    };
    line(L, T, R, T, 0x0841, 2);
    line(L + 2, T + 1, R - 3, T + 1, 0xA514);
    const unsigned short topRows[] = {0x18C3, 0x2104, 0x2945, 0x3186, 0x39C7, 0x4A49, 0x528A, 0x5ACB};
    for (int i = 0; i < 8; ++i) line(L, T + 2 + i, R, T + 2 + i, topRows[i]);
    const unsigned short bottomRows[] = {0x5ACB, 0x528A, 0x4A49, 0x2945};
    for (int i = 0; i < 4; ++i) line(L, B - 4 + i, R, B - 4 + i, bottomRows[i]);
    line(L, B, R, B, 0x18C3);
    // The sides come after the rows and overwrite their ends; the later starts further in (T + 1,
    // 6, 8, 10) shape the corners.
    line(L, T + 1, L, B - 1, 0x1082);
    line(L + 1, T + 6, L + 1, B - 2, 0x3186);
    line(L + 2, T + 8, L + 2, B - 3, 0x4A49);
    line(L + 3, T + 10, L + 3, B - 4, 0x5ACB);
    line(R - 3, T + 10, R - 3, B - 4, 0x5ACB);
    line(R - 2, T + 8, R - 2, B - 3, 0x4A49);
    line(R - 1, T + 6, R - 1, B - 2, 0x3186);
    line(R, T + 1, R, B - 1, 0x1082);
}

void KitTitle::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    scr->BeginDraw(this);
    DrawBk(fullRect);
    if (text) {
        // Stops long text short of the buttons. The old clip must be back before KitThing::Draw
        // runs.
        const KitRect keep = clipRect;
        if (clipRect.right > clientRect.right) clipRect.right = clientRect.right;
        KitColor ink(parent && (parent->status & StatusCurrent) ? colors[3] : colors[2], 0, 0);
        shadowMode = 1;
        shadowColor = 0x0000;
        const int th = scr->TextHeight(text, font);
        // Centres the text in 31 rows: a height of 15 starts it 9 below the top.
        DrawText(KitPoint((short)(fullRect.left + 13), (short)(fullRect.top + 1 + (31 - th) / 2)), text, ink, font, -1);
        clipRect = keep;
    }
    KitThing::Draw();
    scr->EndDraw();
}
