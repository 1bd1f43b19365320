/*
 * Shows the physical constants in a window whose content is one child page, deleted and rebuilt
 * whenever another page is chosen. Commands from buttons and rows arrive in Message, which turns
 * them into a page change, a focus move or a dialog for the current constant. A value row's id is
 * an offset plus the constant's table index, so row, current constant and table entry can be
 * worked out from one another. SelectPage clears the current constant before the page is replaced,
 * and the dialogs open only while one is current.
 */
#include "apps/addins/quarkel/QuarkelConstantModuleWindow.h"

#include "apps/addins/quarkel/QuarkelConstDetailDialog.h"
#include "apps/addins/quarkel/QuarkelData.h"
#include "apps/addins/quarkel/QuarkelStoreDialog.h"
#include "apps/addins/quarkel/QuarkelToolbarArt.h"
#include "apps/addins/quarkel/QuarkelWindows.h"
#include "system/Messages.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitFontData.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"

using namespace quarkel;

namespace quarkel_constant_window {

constexpr KitMenuDescriptionML ConstItem(uint32_t message, unsigned short id) {
    return {nullptr, message, KitMenuIdStyle(id, 0x8000), nullptr};
}
// An all-null entry ends a menu array, which carries no count of its own; entries added to a menu
// must stay in front of it.
constexpr KitMenuDescriptionML ConstEnd() { return {nullptr, 0, 0, nullptr}; }

// Bottom to top.
KitMenuDescriptionML gConstViewMenu[] = {
    ConstItem(3166, 3026), ConstItem(3165, 3025), ConstItem(3164, 3024), ConstItem(3163, 3023), ConstItem(3162, 3022), ConstItem(3151, kTopPage), ConstEnd(),
};
KitMenuDescriptionML gConstEditMenu[] = {ConstItem(148, kStore), ConstEnd()};
KitMenuDescriptionML QuarkelConstantModuleMenu[] = {
    {nullptr, 41, KitMenuIdStyle(0, 0x8000), gConstEditMenu},
    {nullptr, 1022, KitMenuIdStyle(0, 0x8000), gConstViewMenu},
    ConstEnd(),
};

// Same value as kSymbolColour of the element detail window, so a change here alone makes the two
// windows differ.
constexpr unsigned short kConstHeadingColour = 0x633F;

} // namespace quarkel_constant_window

using namespace quarkel_constant_window;

QuarkelString::QuarkelString(const KitRect& rect, const char* text, unsigned short id, unsigned short style)
    : KitString(rect, text, id, style, 80, 0) {}

// The focused row receives the keys first, so it hands key presses on to its parent, the page
// window. Other messages, and keys while there is no parent, take the normal string handling.
unsigned short QuarkelString::Message(const KitMessage& m) {
    if (m.type == MsgKeyDown && parent)
        return parent->Message(m);
    return KitString::Message(m);
}

QuarkelConstantModuleWindow::QuarkelConstantModuleWindow(KitRect rect, QDMainFrame* frame)
    : QDModuleWindow(rect, nullptr, nullptr, frame) {
    type = kConstantsType;
    // Must be set before BuildPage, which copies this colour into the page window and the heading.
    colors[0] = 0xFFFF;
    BuildPage();
}

QuarkelConstantModuleWindow::~QuarkelConstantModuleWindow() = default;

KitMenuDescriptionML* QuarkelConstantModuleWindow::GetMenuDescriptionML() { return QuarkelConstantModuleMenu; }

void QuarkelConstantModuleWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar)
        return;
    const struct {
        KitBitmap* picture;
        unsigned short id;
    } buttons[] = {{&gbQuarkelConstants, kTopPage},
                   {&gbquarkel_periodtable_detailBitmap, kConstantDetail},
                   {&gbquarkel_periodtable_storeBitmap, kStore}};
    for (const auto& b : buttons) {
        // A fresh rectangle is asked for per button. The ids come back through CommandOf in
        // Message.
        KitRect r = GetToolbarButtonRect();
        toolbar->AddToolbarButton(new KitBitmapButton(r, b.picture, b.id, 0x8000, KitBitmapButton::TypeToolbarButton, 0),
                                  1);
    }
}

// The page's texts as children of one page window, which the window
// swaps on a page change.
void QuarkelConstantModuleWindow::BuildPage() {
    // Null on the first call, from the constructor. Later the old page goes together with its
    // rows, so a pointer taken from ValueField must not be kept across a page change.
    if (pageWindow) {
        Delete(pageWindow, 0);
        pageWindow = nullptr;
    }
    const short L = clientRect.left, T = clientRect.top, R = clientRect.right;
    // Tall enough for the longest group, whose rows the window scrolls to.
    pageWindow = new KitWindow(KitRect(L, T, R, static_cast<short>(T + 300)), 0);
    pageWindow->colors[0] = colors[0];
    KitColor heading(kConstHeadingColour, colors[0]);
    const char* title = GetLangText(page == 0 ? 3161 : QuarkelPageMessage(page));
    pageWindow->Add(new KitPrompt(static_cast<short>(L + 11), static_cast<short>(T + 11), title, 0, 0x2081, &bold_font,
                                  &heading),
                    0);
    if (page == 0) {
        // Button i opens page i + 1 and takes its text from message 3162 + i, the same numbers the
        // page table holds. The two must be kept in step when a group is added.
        for (int i = 0; i < 5; ++i) {
            const short top = static_cast<short>(T + 39 + 40 * i);
            pageWindow->Add(new KitTextButton(KitRect(static_cast<short>(L + 21), top, static_cast<short>(R - 40),
                                                      static_cast<short>(top + 20)),
                                              GetLangText(3162 + i), static_cast<unsigned short>(kFirstPage + i), 0x8041,
                                              0xFFFF),
                            0);
        }
    } else {
        // i is the index in the whole constants table and k the row on this page: on page 2, i
        // runs from 10 to 16 while k runs from 0 to 6.
        for (int i = QuarkelPageFirst(page), k = 0; i <= QuarkelPageLast(page); ++i, ++k) {
            const QuarkelConstant& c = QuarkelConstantOf(i);
            // The longest group, page 3, has 12 rows. Its last one, k = 11, spans T + 271 to T +
            // 292 and so fits the page height of 300; a group of 13 rows would not.
            const short top = static_cast<short>(T + 40 + 21 * k), bottom = static_cast<short>(top + 21);
            pageWindow->Add(new QuarkelString(KitRect(static_cast<short>(L + 20), top, static_cast<short>(L + 69), bottom),
                                              c.symbol, 0, 0x8001),
                            0);
            pageWindow->Add(new QuarkelString(KitRect(static_cast<short>(L + 70), top, static_cast<short>(L + 89), bottom),
                                              "=", 0, 0x8001),
                            0);
            // The value field alone carries an id with the constant's index; the symbol and the
            // equals sign have id 0 and can't be looked up.
            auto* value = new QuarkelString(KitRect(static_cast<short>(L + 90), top, static_cast<short>(R - 1), bottom),
                                            c.value, static_cast<unsigned short>(kFirstValueField + i), 0x8001);
            value->AddStatus(68);
            pageWindow->Add(value, 0);
        }
    }
    Add(pageWindow, 0);
}

// The search covers the shown page only, so a valid index that belongs to another page also gives
// null. Focus relies on this to stop at the page's ends.
KitThing* QuarkelConstantModuleWindow::ValueField(int index) const {
    if (!pageWindow || index < 0 || index >= kQuarkelConstantCount)
        return nullptr;
    return pageWindow->Find(static_cast<unsigned short>(kFirstValueField + index), 0);
}

// When the constant has no row on this page, current stays as it was: on page 2, moving on from
// constant 16 asks for 17, finds no field and changes nothing.
void QuarkelConstantModuleWindow::Focus(int index) {
    KitThing* field = ValueField(index);
    if (!field)
        return;
    current = static_cast<short>(index);
    if (KitPresentationManager* pm = Presentation())
        pm->MoveFocusTree(field);
}

void QuarkelConstantModuleWindow::SelectPage(int p, bool focusFirst) {
    KitScreen* scr = Screen();
    // Paired with the EndDraw below under the same test, so visibility must not change in between.
    // Draw nests its own pair inside.
    if (scr && IsVisible())
        scr->BeginDraw(this);
    // Wraps in both directions. The second addition and remainder are needed because % keeps the
    // sign: -1 gives -1, then 5, the last page, while 6 gives 0, the contents.
    page = (p % kPages + kPages) % kPages;
    current = -1;
    BuildPage();
    // The contents page has no value fields, so there current stays -1 and Store and Detail do
    // nothing.
    if (page > 0 && focusFirst)
        Focus(QuarkelPageFirst(page));
    if (scr && IsVisible()) {
        scr->Invalidate(clientRect);
        Draw();
        scr->EndDraw();
    }
}

void QuarkelConstantModuleWindow::Store() {
    // The test for no constant has to come first, because QuarkelConstantOf clamps -1 to entry 0
    // and would offer a value nobody chose.
    if (current < 0)
        return;
    QuarkelStoreDialog dialog(3168, QuarkelConstantOf(current).value);
    dialog.Execute();
}

void QuarkelConstantModuleWindow::Detail() {
    if (current < 0)
        return;
    QuarkelConstDetailDialog dialog(current);
    dialog.Execute();
}

unsigned short QuarkelConstantModuleWindow::Message(const KitMessage& m) {
    if (HandleRotation(this, m, rotating))
        return 0;
    switch (m.type) {
    case MsgKeyDown:
        switch (m.data) {
        // Keys 607 and 606 step through the rows and stop at the page's ends; 608 and 609 turn the
        // pages and wrap around.
        case 607: Focus(current + 1); return 0;
        case 606: Focus(current - 1); return 0;
        case 608: SelectPage(page - 1, true); return 0;
        case 609: SelectPage(page + 1, true); return 0;
        default: return QDModuleWindow::Message(m);
        }
    case MsgFocusArriving:
        // Keeps current in step when the focus reaches a row by another way than Focus. Focus from
        // any other source leaves it alone, and the message still goes to the base class.
        if (m.source && m.source->id >= kFirstValueField && m.source->id < kFirstValueField + kQuarkelConstantCount)
            current = static_cast<short>(m.source->id - kFirstValueField);
        return QDModuleWindow::Message(m);
    case MsgPointerDown:
        if (KitPresentationManager* pm = Presentation(); pm && !(flags & FlagFocus))
            pm->MoveFocusTree(this);
        return QDModuleWindow::Message(m);
    default:
        break;
    }
    const unsigned short command = CommandOf(m);
    if (command == kTopPage) {
        SelectPage(0, false);
        return 0;
    }
    if (command >= kFirstPage && command <= kLastPage) {
        // Subtracting kTopPage, not kFirstPage, gives 1 for the first group, provided the two ids
        // are consecutive.
        SelectPage(command - kTopPage, true);
        return 0;
    }
    if (command == kStore) {
        Store();
        return 0;
    }
    if (command == kConstantDetail) {
        Detail();
        return 0;
    }
    // A tapped value row becomes the current constant.
    if (command >= kFirstValueField && command < kFirstValueField + kQuarkelConstantCount) {
        Focus(command - kFirstValueField);
        return 0;
    }
    return QDModuleWindow::Message(m);
}

void QuarkelConstantModuleWindow::Resize(KitRect r) {
    QDModuleWindow::Resize(r);
    SetScrollMode(ScrollVerticalAuto);
    if (KitScreen* scr = Screen())
        scr->Invalidate(clientRect);
    if (IsVisible())
        Draw();
}

void QuarkelConstantModuleWindow::Draw() {
    KitScreen* scr = Screen();
    // Leaves before BeginDraw, so the pair stays balanced. The frame is drawn first to lie beneath
    // the rows.
    if (!scr || !IsVisible())
        return;
    scr->BeginDraw(this);
    DrawFrame(1);
    DrawChildren();
    scr->EndDraw();
}
