/*
 * Runs a notebook that hides its page by moving, not by shrinking: the rectangle keeps its height
 * and slides down until only the tab strip is in view. pageBounds holds the open rectangle of each
 * page, and the closed position is derived from it by a shift. Pointer presses lead to Toggle or
 * SelectTabAndUpdateIndicator, which move the notebook, have the parent lay out again and
 * invalidate the old and new areas. The open or closed state is also written into the current
 * tab's text as a two-byte prefix.
 */
#include "apps/financial/QDSpringLoadedNotebook.h"

#include <string>

#include "toolkit/kit/KitScreen.h"

namespace {

constexpr unsigned short kNotebookStyle = 0x504;
constexpr unsigned char kTabOption = 8;

KitRect sn_shifted(KitRect r, short dy) {
    r.top = static_cast<short>(r.top + dy);
    r.bottom = static_cast<short>(r.bottom + dy);
    return r;
}

// The text without the indicator it may start with.
std::string sn_plain(const char* text) {
    if (!text) return {};
    const std::string s(text);
    // A lone lead byte gives empty text, since substr(2) would throw on a one-byte string.
    if (!s.empty() && static_cast<unsigned char>(s[0]) == QDSpringLoadedNotebook::kIndicatorLead)
        return s.size() >= 2 ? s.substr(2) : std::string();
    return s;
}

} // namespace

QDSpringLoadedNotebook::QDSpringLoadedNotebook(const KitRect& rect, unsigned char tabs, unsigned short idValue)
    : KitResizableNotebook(rect, kNotebookStyle, tabs, kTabOption), pageBounds(tabs, rect) {
    id = idValue;
    AddStatus(StatusInFront);
    // Only the tab strip inside rect: the top edge kTabStrip rows above its
    // bottom edge.
    Resize(sn_shifted(fullRect, static_cast<short>(rect.bottom - kTabStrip + 1 - fullRect.top)));
}

QDSpringLoadedNotebook::~QDSpringLoadedNotebook() = default;

void QDSpringLoadedNotebook::SetPageBounds(unsigned char tab, const KitRect& rect) {
    // Only stored: a page already showing stays where it is until its tab is selected again.
    if (tab < pageBounds.size()) pageBounds[tab] = rect;
}

KitRect QDSpringLoadedNotebook::PageBounds(unsigned char tab) const {
    return tab < pageBounds.size() ? pageBounds[tab] : fullRect;
}

void QDSpringLoadedNotebook::RelayoutParent() {
    if (!parent) return;
    parent->Resize(parent->fullRect);
    parent->Redraw();
}

void QDSpringLoadedNotebook::Toggle() {
    // Resize changes fullRect, so the area being left is kept here for the Invalidate below.
    const KitRect old = fullRect;
    const short height = fullRect.Height();
    // The same distance both ways: at a height of 120, opening moves up 94 rows and closing moves
    // down 94.
    const short dy = static_cast<short>(closed ? kTabStrip - height : height - kTabStrip);
    Resize(sn_shifted(fullRect, dy));
    // Flipped after dy was taken from the old state and before UpdateTabIndicator, which reads the
    // new one.
    closed = !closed;
    UpdateTabIndicator(currentPage);
    RelayoutParent();
    if (KitScreen* scr = Screen()) {
        scr->Invalidate(old);
        scr->Invalidate(clientRect);
    }
    Redraw();
}

void QDSpringLoadedNotebook::SelectTabAndUpdateIndicator(unsigned char tab) {
    if (tab >= pageCount) return;
    const KitRect old = fullRect;
    // Must come before SelectTab; afterwards currentPage may name the new tab, and the old one
    // would keep its indicator.
    RemoveTabIndicator(currentPage);
    SelectTab(tab);
    KitRect r = pageBounds[tab];
    // The stored rectangle is the open one, so a page 120 high goes down 94 rows while closed.
    if (closed) r = sn_shifted(r, static_cast<short>(r.Height() - kTabStrip));
    UpdateTabIndicator(tab);
    Resize(r);
    RelayoutParent();
    if (KitScreen* scr = Screen()) {
        scr->Invalidate(old);
        scr->Invalidate(fullRect);
    }
}

void QDSpringLoadedNotebook::ForceOpen(unsigned char tab) {
    SelectTabAndUpdateIndicator(tab);
    if (closed) Toggle();
}

void QDSpringLoadedNotebook::ForceClosed(unsigned char tab) {
    SelectTabAndUpdateIndicator(tab);
    if (!closed) Toggle();
}

void QDSpringLoadedNotebook::UpdateTabIndicator(unsigned char tab) {
    if (!tabTexts || tab >= pageCount) return;
    std::string text{static_cast<char>(kIndicatorLead), static_cast<char>(closed ? kClosedIndicator : kOpenIndicator)};
    // Stripping the old prefix first keeps repeated calls from piling up indicators.
    text += sn_plain(tabTexts[tab]);
    SetTabString(tab, text.c_str());
}

void QDSpringLoadedNotebook::RemoveTabIndicator(unsigned char tab) {
    if (!tabTexts || tab >= pageCount || !tabTexts[tab]) return;
    SetTabString(tab, sn_plain(tabTexts[tab]).c_str());
}

unsigned short QDSpringLoadedNotebook::Message(const KitMessage& m) {
    if (m.type == MsgParentResized && parent) {
        // The open pages stand on the parent's bottom edge.
        for (size_t i = firstVisibleTab; i < pageBounds.size(); ++i) {
            KitRect& r = pageBounds[i];
            // Top and bottom move together: a bottom of 300 under a parent bottom of 320 shifts
            // both by 20.
            r = sn_shifted(r, static_cast<short>(parent->clientRect.bottom - r.bottom));
        }
    } else if (m.type == MsgPointerDown) {
        const KitPoint p = m.point;
        // A press below the strip ends here and reaches no base class handler.
        if (p.y >= fullRect.top + kTabStrip) return 0;
        if (tabWidth > 0 && p.x >= fullRect.left) {
            // With left 10 and a tab width of 40, x = 95 gives 85 / 40 = 2, the third visible tab.
            // The test of tabWidth above also prevents a division by zero.
            const int tab = firstVisibleTab + (p.x - fullRect.left) / tabWidth;
            if (tab < firstVisibleTab + visibleTabs && tab < pageCount) {
                if (tab == currentPage) {
                    Toggle();
                } else {
                    SelectTabAndUpdateIndicator(static_cast<unsigned char>(tab));
                    if (closed) Toggle();
                }
                // The press has been acted on, so it passes over KitResizableNotebook's handler.
                return KitWindow::Message(m);
            }
        }
    }
    return KitResizableNotebook::Message(m);
}
