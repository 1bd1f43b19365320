/*
 * Shows the elements as one scrolling list that four buttons re-sort and that hands back one
 * element number. Each line's id carries its element number, so a selection turns back into an
 * element whatever the order. The constructor builds the buttons and the list, then fills it by
 * number. A sort command first saves the selected element in chosen and then rebuilds the list,
 * which finds that element again in its new place.
 */
#include "apps/addins/quarkel/QuarkelSearchDialog.h"

#include <cstdio>
#include <cstring>

#include "apps/addins/quarkel/QuarkelData.h"
#include "apps/addins/quarkel/QuarkelToolbarArt.h"
#include "apps/addins/quarkel/QuarkelWindows.h"
#include "apps/storage/QDFileList.h"
#include "system/Messages.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/widgets/QDMainFrame.h"

using namespace quarkel;

namespace quarkel_searchdialog {

constexpr unsigned short kListId = 3;
// Height of the button strip above the list: the buttons end at 34 below the client top and the
// list starts at 37.
constexpr short kPanelHeight = 35;

// Used both at construction and when the parent is resized, so the two give the same frame.
KitRect DialogRect() {
    KitRect r = QDMainFrame::FullAppRectangle();
    r.top = 0;
    r.bottom = static_cast<short>(r.bottom + 2);
    return r;
}

} // namespace quarkel_searchdialog

using namespace quarkel_searchdialog;

QuarkelSearchDialog::QuarkelSearchDialog(short element)
    : QDDialog(DialogRect(), GetLangText(146), nullptr, 4, KeypadLeave),
      chosen(static_cast<short>(QuarkelWrapElement(element))) {
    InitClient();
    const KitRect c = clientRect;
    const struct {
        KitBitmap* picture;
        unsigned short id;
    } sorts[] = {{&gbquarkel_periodtable_sortnumBitmap, kSortNumber},
                 {&gbquarkel_periodtable_sortsymbolBitmap, kSortSymbol},
                 {&gbquarkel_periodtable_sortnameBitmap, kSortName},
                 {&gbquarkel_periodtable_sortweightBitmap, kSortWeight}};
    // Each button is 41 wide and the step is 44, so with a client left of 0 they start at 4, 48,
    // 92 and 136.
    short x = static_cast<short>(c.left + 4);
    for (const auto& s : sorts) {
        KitRect r(x, static_cast<short>(c.top + 2), static_cast<short>(x + 41), static_cast<short>(c.top + kPanelHeight - 1));
        Add(new KitBitmapButton(r, s.picture, s.id, 0x8000, KitBitmapButton::TypeToolbarButton, 0), 0);
        x = static_cast<short>(x + 44);
    }
    list = new QDFileWindow(KitRect(static_cast<short>(c.left + 4), static_cast<short>(c.top + kPanelHeight + 2),
                                    static_cast<short>(c.right - 4), static_cast<short>(c.bottom - 46)),
                            this, kListId, 0);
    list->SetScrollMode(0x82);
    Add(list, 0);
    Add(new KitTextButton(KitRect(static_cast<short>(c.left + 5), static_cast<short>(c.bottom - 40),
                                  static_cast<short>(c.left + 102), static_cast<short>(c.bottom - 6)),
                          GetLangText(93), 1002, 0x8080, 0xFFFF),
        0);
    Add(new KitTextButton(KitRect(static_cast<short>(c.right - 100), static_cast<short>(c.bottom - 40),
                                  static_cast<short>(c.right - 3), static_cast<short>(c.bottom - 6)),
                          GetLangText(94), 1003, 0x8080, 0xFFFF),
        0);
    // This has to come last, because filling works on the list created above and looks for chosen
    // in it.
    MakeSearchList(kSortNumber);
}

// The gap shrinks as the symbol grows, so symbol and gap always fill six characters for symbols of
// one to three letters: Fe takes two and gets four spaces. Elements marked as isotope show their
// mass in square brackets. Text longer than size is cut off but still terminated.
void QuarkelSearchDialog::LineText(int element, char* out, int size) {
    const QuarkelElement& e = QuarkelElementOf(element);
    const size_t symbol = std::strlen(e.symbol);
    const char* gap = symbol == 1 ? "     " : symbol == 2 ? "    " : "   ";
    const char* open = e.isotope ? "[" : "";
    const char* close = e.isotope ? "]" : "";
    std::snprintf(out, static_cast<size_t>(size), "%03d  %s%s%s  %s%s%s", QuarkelWrapElement(element), e.symbol, gap,
                  QuarkelGetLang(e.name), open, e.mass, close);
}

// Undoes the id given in MakeSearchList: kFirstListItem + 26 gives 26. Ids start one above
// kFirstListItem, so that value itself, like anything past the last element, counts as no
// selection.
short QuarkelSearchDialog::SelectedElement() const {
    KitThing* selected = list ? list->GetSelected() : nullptr;
    if (!selected || selected->id <= kFirstListItem || selected->id > kFirstListItem + kQuarkelElementCount)
        return 0;
    return static_cast<short>(selected->id - kFirstListItem);
}

void QuarkelSearchDialog::MakeSearchList(short id) {
    sortId = id;
    QuarkelSortKey key = QuarkelByNumber;
    switch (id) {
    case kSortSymbol: key = QuarkelBySymbol; break;
    case kSortWeight: key = QuarkelByWeight; break;
    case kSortName: key = QuarkelByName; break;
    // An unknown id leaves key at its starting value and also corrects sortId, so SortId() matches
    // the order shown.
    default: sortId = kSortNumber; break;
    }
    KitScreen* scr = Screen();
    if (scr && IsVisible())
        scr->BeginDraw(this);
    // Kept from before the refill, so that the list can be put back to this size once its lines
    // are laid out.
    const KitRect area = list->fullRect;
    // The selection points at one of the lines about to be removed, so it is dropped first.
    list->selected = nullptr;
    list->Clear();
    const short* order = QuarkelSortOrder(key, Qd_GetLangNo());
    QDLineItem* selected = nullptr;
    for (int i = 0; i < kQuarkelElementCount; ++i) {
        char text[120];
        LineText(order[i], text, sizeof text);
        auto* line = new QDLineItem(text, static_cast<unsigned short>(kFirstListItem + order[i]), 0, 0xA041,
                                    QDLineItem::NoCheckBox | QDLineItem::NoExpander);
        line->SetFileSize("");
        list->AddToEnd(line, 0);
        if (order[i] == chosen)
            selected = line;
    }
    // The lines stack from the top; the list keeps its area and scrolls.
    list->PositionAndSize();
    list->KitWindow::Resize(area);
    if (selected) {
        list->SetSelectItem(selected);
        ShowChosen();
    }
    // The same test as at the start, so that EndDraw runs just when BeginDraw did; during
    // construction the later show does the drawing.
    if (scr && IsVisible()) {
        scr->Invalidate(list->fullRect);
        list->Draw();
        scr->EndDraw();
    }
}

void QuarkelSearchDialog::ShowChosen() {
    // Scrolling needs a shown list: before, the show does it.
    if (KitThing* line = list->GetSelected(); line && list->IsVisible()) {
        list->CheckAutoScroll();
        list->ScrollRectOnScreen(line->fullRect);
    }
}

unsigned short QuarkelSearchDialog::Message(const KitMessage& m) {
    if (m.type == MsgShow) {
        // The base class goes first, since ShowChosen does nothing until the list is visible.
        const unsigned short result = QDDialog::Message(m);
        ShowChosen();
        return result;
    }
    const unsigned short command = CommandOf(m);
    switch (command) {
    case kSortName:
    case kSortNumber:
    case kSortSymbol:
    case kSortWeight:
        // Read before the rebuild, which clears the selection. With no line selected, chosen keeps
        // its former value, so the list still returns to that element.
        if (const short n = SelectedElement())
            chosen = n;
        MakeSearchList(static_cast<short>(command));
        return 0;
    case 1002:
        // Only records the choice; the command then goes on to the base class below.
        if (const short n = SelectedElement())
            chosen = n;
        break;
    default:
        break;
    }
    if (m.type == MsgParentResized) {
        Resize(DialogRect());
        return 0;
    }
    return QDDialog::Message(m);
}
