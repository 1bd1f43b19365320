/*
 * Shows the add-in's start page and opens the periodic table or the constants from it. The text
 * buttons on the page and the picture buttons in the toolbar carry the same command ids, so one
 * switch in Message serves both. Message first lets the shared rotation code take what belongs to
 * a turn of the display, then looks for a command, and passes the rest to the base class. Each
 * opening creates the new window, makes it the frame's top window and moves the focus to it,
 * inside one BeginDraw and EndDraw pair.
 */
#include "apps/addins/quarkel/QuarkelTopModuleWindow.h"

#include <algorithm>

#include "apps/addins/quarkel/QuarkelConstantModuleWindow.h"
#include "apps/addins/quarkel/QuarkelModuleWindow.h"
#include "apps/addins/quarkel/QuarkelToolbarArt.h"
#include "apps/addins/quarkel/QuarkelWindows.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitFontData.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"

using namespace quarkel;

QuarkelTopModuleWindow::QuarkelTopModuleWindow(KitRect rect, QDMainFrame* frame)
    : QDModuleWindow(rect, nullptr, nullptr, frame) {
    type = kTopType;
    // Set before the title's colour is built, because that takes colors[0] as its second part.
    colors[0] = 0xFFFF;
    const short L = fullRect.left, T = fullRect.top, R = fullRect.right;
    KitColor title(0x633F, colors[0]);
    Add(new KitPrompt(static_cast<short>(L + 11), static_cast<short>(T + 11), GetLangText(2848), 0, 0x2081, &bold_font,
                      &title),
        0);
    const struct {
        int message;
        unsigned short id;
    } buttons[] = {{3160, kOpenTable}, {3161, kOpenConstants}};
    // A translation wider than the buttons widens both alike, up to the
    // title's margin (the French constants' name ran past the edge).
    short right = static_cast<short>(R - 25);
    // Both buttons get the width of the longer text. With L = 0 and R = 159, right starts at 134;
    // a text 110 wide needs 21 + 12 + 110 = 143 and moves it there, while one 120 wide would need
    // 153 and is held at 148 by the limit below.
    for (const auto& b : buttons)
        right = std::max(right, static_cast<short>(L + 21 + 12 +
                                                   KitTextThing::TextWidth(GetLangText(b.message),
                                                                           KitTextThing::GetDefaultFont(3))));
    right = std::min(right, static_cast<short>(R - 11));
    // The tops come out at T + 39 and T + 79, and with a height of 20 that leaves 20 rows between
    // the buttons.
    short top = static_cast<short>(T + 39);
    for (const auto& b : buttons) {
        auto* button = new KitTextButton(KitRect(static_cast<short>(L + 21), top, right, static_cast<short>(top + 20)),
                                         GetLangText(b.message), b.id, 0x8041, 0xFFFF);
        button->RemoveStatus(64);
        Add(button, 0);
        top = static_cast<short>(top + 40);
    }
}

void QuarkelTopModuleWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar)
        return;
    KitRect r = GetToolbarButtonRect();
    toolbar->AddToolbarButton(
        new KitBitmapButton(r, &gbquarkel_periodtableBitmap, kOpenTable, 0x8000,
                            KitBitmapButton::TypeToolbarButton, 0),
        1);
    // Asked for again, since reusing the first rectangle would put both buttons in the same place.
    r = GetToolbarButtonRect();
    toolbar->AddToolbarButton(
        new KitBitmapButton(r, &gbQuarkelConstants, kOpenConstants, 0x8000, KitBitmapButton::TypeToolbarButton, 0), 1);
}

void QuarkelTopModuleWindow::OpenTable() {
    if (!mainFrame)
        return;
    CalcBusyDispON();
    KitScreen* scr = Screen();
    if (scr)
        scr->BeginDraw(this);
    // The frame is kept in a local, and after SetTopWindow no member of this window is read. Keep
    // it so, as that call changes which window the frame has on top.
    QDMainFrame* frame = mainFrame;
    auto* table = new QuarkelModuleWindow(QDMainFrame::FullAppRectangle(), frame);
    frame->SetTopWindow(table, true);
    // The detail is opened along with the table only when the frame's base window is the add-in's
    // own start page.
    if (frame->BaseWindow() && frame->BaseWindow()->ModuleType() == kTopType)
        table->OnDetailModule(true);
    if (KitPresentationManager* pm = Presentation())
        pm->MoveFocusTree(table);
    if (scr)
        scr->EndDraw();
}

void QuarkelTopModuleWindow::OpenConstants() {
    if (!mainFrame)
        return;
    CalcBusyDispON();
    KitScreen* scr = Screen();
    if (scr)
        scr->BeginDraw(this);
    QDMainFrame* frame = mainFrame;
    auto* constants = new QuarkelConstantModuleWindow(QDMainFrame::FullAppRectangle(), frame);
    frame->SetTopWindow(constants, true);
    if (KitPresentationManager* pm = Presentation())
        pm->MoveFocusTree(constants);
    if (scr)
        scr->EndDraw();
}

unsigned short QuarkelTopModuleWindow::Message(const KitMessage& m) {
    if (HandleRotation(this, m, rotating))
        return 0;
    // CommandOf gives 0 for anything but a click or menu choice, and 0 is no command here, so such
    // messages reach the base class.
    switch (CommandOf(m)) {
    case kOpenTable: OpenTable(); return 0;
    case kOpenConstants: OpenConstants(); return 0;
    default: return QDModuleWindow::Message(m);
    }
}

QDModuleWindow* CreateQuarkelTopWindow(const KitRect& r, QDMainFrame* frame) {
    return new QuarkelTopModuleWindow(r, frame);
}
