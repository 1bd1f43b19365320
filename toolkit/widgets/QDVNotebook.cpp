/*
 * Lays out, scrolls, hit-tests and draws a column of tabs beside a page area.
 * CalculateTabPositions sets the geometry and lets FitSideTabs decide whether a scroller is
 * needed; from then on firstVisibleTab ties the rest together, since clicks, scrolling and drawing
 * all count rows from it. The left and right versions share this code and differ through three
 * virtuals: the side, the tab bitmap and the field that holds the scroller.
 */
#include "toolkit/widgets/QDVNotebook.h"

#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDNotebookArt.h"
#include "toolkit/widgets/QDTabSpinButton.h"

QDVNotebook::QDVNotebook(const KitRect& rect, unsigned short styleValue, unsigned char pages, unsigned char extra,
                         int compact)
    : KitNotebook(rect, styleValue, pages, extra), compactTabs(compact) {}

QDVRNotebook::QDVRNotebook(const KitRect& rect, unsigned short styleValue, unsigned char pages, unsigned char extra)
    : QDVNotebook(rect, styleValue, pages, extra, 1) {}

const KitBitmap* QDVNotebook::TabBitmap(bool selected) const {
    if (IsHorizontalDispRotation()) return selected ? &gbSoftkeyV4Tab_select : &gbSoftkeyV4Tab;
    return selected ? &gbSoftkeyV6Tab_select : &gbSoftkeyV6Tab;
}

const KitBitmap* QDVRNotebook::TabBitmap(bool selected) const {
    return selected ? &gbSoftkeyVR4Tab_select : &gbSoftkeyVR4Tab;
}

// ---- layout ----------------------------------------------------------------

KitRect QDVNotebook::SidePageRect() const {
    KitRect r = clientRect;
    if (TabsOnRight()) r.right = (short)(clientRect.right - 63);
    else r.left = (short)(clientRect.left + 63);
    return r;
}

void QDVNotebook::UpdateSideScroller(bool needed, int maximum) {
    // This refers to the pointer field itself, so building or deleting the scroller below updates
    // the field that the subclass chose.
    QDTabSpinButton*& s = SideScroller();
    if (!needed) {
        if (s) {
            Remove(s, 0);
            delete s;
            s = nullptr;
        }
        return;
    }
    // At the bottom of the left edge, also for the right-hand column.
    const KitRect r(fullRect.left, (short)(fullRect.bottom - tabHeight), (short)(fullRect.left + 62), fullRect.bottom);
    // An existing scroller is only moved; maximum counts at creation alone.
    if (s) {
        if (s->fullRect != r) s->Resize(r);
        return;
    }
    s = new QDTabSpinButton(r, nullptr, 0, maximum, 1, ScrollerId, 0x9000);
    s->AddStatus(StatusNonClient | StatusNoPenFocus);
    Add(s, 0);
}

void QDVNotebook::FitSideTabs(int fitHeight, int scrollerMaximum) {
    visibleTabs = FitCount(fitHeight, tabHeight);
    if (visibleTabs >= pageCount) {
        UpdateSideScroller(false, 0);
        return;
    }
    UpdateSideScroller(true, scrollerMaximum);
    visibleTabs = FitCount(pageRect.Height() - 34, tabHeight);
    // Brings the current page into the shorter column as its last tab. With 4 visible tabs, first
    // tab 0 and current page 6, the first becomes 3 and tabs 3 to 6 show. If no tab fits, the
    // column starts at the current page.
    if (currentPage - firstVisibleTab >= visibleTabs)
        firstVisibleTab = (unsigned char)(visibleTabs ? currentPage - visibleTabs + 1 : currentPage);
}

void QDVNotebook::CalculateTabPositions() {
    InitClient();
    tabWidth = SideTabWidth;
    tabHeight = 35;
    // The order matters: SidePageRect reads the client rect, and FitSideTabs needs both tabHeight
    // and pageRect.
    pageRect = SidePageRect();
    FitSideTabs(clientRect.Height(), 1);
}

// ---- pages -----------------------------------------------------------------

void QDVNotebook::ScrollColumnTo(unsigned char i) {
    QDTabSpinButton* s = SideScroller();
    if (!s || tabHeight <= 0) return;
    const int top = fullRect.top;
    const int scrollerTop = s->fullRect.top;
    const int y = top + (i - firstVisibleTab) * tabHeight;
    // A tab that reaches the scroller becomes the last whole one above it. With the scroller 180
    // below the top and a pitch of 35, five tabs fit, so asking for tab 6 makes tab 2 the first. A
    // tab above the column becomes the first.
    if (y + tabHeight >= scrollerTop) firstVisibleTab = (unsigned char)(i + 1 - (scrollerTop - top) / tabHeight);
    else if (y < top) firstVisibleTab = i;
}

void QDVNotebook::SelectTab(unsigned char i) {
    if (i >= pageCount || i == currentPage) return;
    ScrollColumnTo(i);
    ShowPage(i);
}

int QDVNotebook::CheckTabClick(KitPoint p) {
    if (TabsOnRight() ? p.x <= pageRect.right : p.x >= pageRect.left) return 0;
    if (p.y < fullRect.top || tabHeight <= 0) return 0;
    // With first tab 2, a click 80 pixels down gives 2 + 80 / 35, tab 4. Space below the last tab
    // and the current tab itself count as no click.
    const int i = firstVisibleTab + (p.y - fullRect.top) / tabHeight;
    if (i >= pageCount || i == currentPage) return 0;
    SelectTab((unsigned char)i);
    return 1;
}

// ---- drawing ---------------------------------------------------------------

void QDVNotebook::DrawFrame(int) { QDDrawNotebookFrame(this); }

void QDVNotebook::DrawBk(const KitRect& tab, int selected) {
    // Right-hand bitmaps start one pixel further left, on the separator column; the clip in
    // DrawTabs decides whether that pixel shows.
    if (KitScreen* scr = Screen())
        scr->Bitmap(this, KitPoint((short)(tab.left - (TabsOnRight() ? 1 : 0)), tab.top), TabBitmap(selected != 0), 0,
                    0);
}

void QDVNotebook::DrawTabs(int selectedPass) {
    const KitRect& f = fullRect;
    const bool right = TabsOnRight();
    KitRect column = right ? KitRect((short)(f.right - tabWidth + 1), f.top, f.right, f.bottom)
                           : KitRect(f.left, f.top, (short)(f.left + tabWidth - 1), f.bottom);
    const int separator = right ? f.right - tabWidth : f.left + tabWidth;
    // Pass 0 clears the column, draws the separator and then the tabs other than the current one;
    // a nonzero pass draws the current tab alone. Pass 0 has to come first, as its fill would wipe
    // out the current tab.
    if (selectedPass == 0) {
        KitRect band = column;
        if (right) band.left = (short)(band.left - 3);
        else band.right = (short)(band.right + 3);
        Fill(band, 0xFFFF);
        VLine(separator, f.top, f.bottom, 0x8410);
    }
    if (SideScroller()) column.bottom = (short)(column.bottom - 30);
    const KitRect keep = clipRect;
    clipRect &= column;
    int y = f.top;
    for (int i = firstVisibleTab; i < pageCount && tabHeight > 0 && y <= clipRect.bottom; ++i, y += tabHeight) {
        const bool current = i == currentPage;
        if (current != (selectedPass != 0)) continue;
        const KitRect tab(column.left, (short)y, column.right, (short)(y + tabHeight - 1));
        DrawBk(tab, current);
        DrawTabText(tab, (unsigned char)i, true);
        if (current) {
            // The current tab opens onto its page.
            const KitRect inner = clipRect;
            // The clip stops short of the separator, so it is widened by one column to let the
            // white line erase the separator beside the current tab.
            if (right) clipRect.left = (short)(clipRect.left - 1);
            else clipRect.right = (short)(clipRect.right + 1);
            clipRect.bottom = (short)(clipRect.bottom - 1);
            VLine(separator, tab.top + 1, tab.bottom, 0xFFFF);
            clipRect = inner;
        }
    }
    clipRect = keep;
}

void QDVNotebook::RedrawTabs() {
    if (tabClients) CalculateTabPositions();
    const KitRect& f = fullRect;
    const short bottom = (short)(f.top + tabHeight + 1);
    if (Screen())
        Screen()->Invalidate(TabsOnRight() ? KitRect((short)(f.left + 62), f.top, f.right, bottom)
                                           : KitRect(f.left, f.top, (short)(f.right - 62), bottom));
    Draw();
}
