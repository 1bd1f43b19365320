/*
 * Lays out and switches the pages of the soft keyboard, with other groups and another special page
 * on the turned display. Message and AppSelectTab first set firstVisibleTab, then call SelectTab,
 * then redraw the tabs. SelectTab in turn sets the page metrics before ShowPage, so the new page
 * appears in its own area. Rotated() is asked afresh on each use and not stored.
 */
#include "toolkit/widgets/QDCKeyboadNotebook.h"

#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/QDTabSpinButton.h"

QDCKeyboadNotebook::QDCKeyboadNotebook(const KitRect& rect, unsigned short styleValue, unsigned char pages,
                                       unsigned char extra, int compact)
    : QDVNotebook(rect, styleValue, pages, extra, compact) {}

bool QDCKeyboadNotebook::Rotated() { return IsHorizontalDispRotation() != 0; }

unsigned char QDCKeyboadNotebook::SpecialPage() { return Rotated() ? 7 : 5; }

// Rotated, page 4 gives 3 and page 7 gives 6; upright, page 5 gives 0 and page 7 gives 6.
unsigned char QDCKeyboadNotebook::GroupFirstPage(unsigned char page) {
    if (Rotated()) return page >= 3 && page <= 5 ? 3 : (page <= 2 ? 0 : 6);
    return page > 5 ? 6 : 0;
}

KitRect QDCKeyboadNotebook::PageRectFor(unsigned char page) const {
    if (page != SpecialPage()) return SidePageRect();
    KitRect r = Rotated() ? KitRect(2, 177, 464, 317) : KitRect(0, 285, 319, 495);
    // The resizable window keeps the keypad at the bottom of its client.
    if (IsResizeableMode()) {
        const short h = r.Height(), w = r.Width();
        // Edges are inclusive, hence the added and subtracted ones: upright h is 211, so a client
        // bottom of 400 gives a top of 190.
        r = KitRect(-2, (short)(clientRect.bottom - h + 1), (short)(-2 + w - 1), clientRect.bottom);
    }
    return r;
}

void QDCKeyboadNotebook::SetPageMetrics(unsigned char page) {
    tabWidth = SideTabWidth;
    tabHeight = compactTabs ? 30 : 35;
    pageRect = PageRectFor(page);
}

void QDCKeyboadNotebook::CalculateTabPositions() {
    InitClient();
    SetPageMetrics(currentPage);
    FitSideTabs(pageRect.Height(), Rotated() ? 2 : 1);
}

void QDCKeyboadNotebook::SelectTab(unsigned char i) {
    if (i >= pageCount) return;
    // Comes before the test for the same page, so that the area is refreshed even when no page
    // changes.
    SetPageMetrics(i);
    if (i == currentPage) return;
    ScrollColumnTo(i);
    if (tabSpin) tabSpin->SetSpinButton(i);
    ShowPage(i);
}

void QDCKeyboadNotebook::AppSelectTab(unsigned char page) {
    firstVisibleTab = GroupFirstPage(page);
    SelectTab(page);
    RedrawTabs();
}

unsigned short QDCKeyboadNotebook::Message(const KitMessage& m) {
    const bool rotated = Rotated();
    const unsigned char page = currentPage;
    // Upright, or rotated in the middle group: the scroller jumps between
    // the first pages of the outer groups.
    const bool outer = !rotated || (page >= 3 && page <= 5);
    switch (m.type) {
    case MsgScrollBack:
        if (outer) firstVisibleTab = 0;
        else if (page >= 6) firstVisibleTab = 3;
        // Rotated on pages 0 to 2 neither branch applies, and the tab already first in view is
        // selected.
        SelectTab(firstVisibleTab);
        break;
    case MsgScrollForward:
        if (outer) firstVisibleTab = 6;
        else if (page <= 2) firstVisibleTab = 3;
        SelectTab(firstVisibleTab);
        break;
    case MsgHomePage:
        firstVisibleTab = rotated ? 6 : 0;
        SelectTab(firstVisibleTab);
        break;
    default: return KitNotebook::Message(m);
    }
    RedrawTabs();
    return 0;
}
