#include "toolkit/widgets/KitNotebook.h"

#include <cstring>

#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitSpinButton.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr unsigned short kWhite = 0xFFFF;
constexpr unsigned short kGrey = 0x8410;

char* copyText(const char* text) {
    if (!text) return nullptr;
    const size_t n = std::strlen(text) + 1;
    char* out = new char[n];
    std::memcpy(out, text, n);
    return out;
}

} // namespace

KitNotebook::KitNotebook(const KitRect& rect, unsigned short styleValue, unsigned char pages, unsigned char extra)
    : KitWindow(rect, styleValue), tabExtraWidth(extra), pageCount(pages) {
    type = TypeNotebook;
    colors[0] = colors[1] = 0xFFFF;
    colors[2] = colors[3] = 0x5ACB;
    status &= (unsigned short)~StatusSizeable;
    signalMask = 0x0100;
    tabFont = KitTextThing::GetDefaultFont(13);
    if (style & StyleTextTabs) tabTexts = new char*[pageCount]();
    else tabClients = new KitThing*[pageCount]();
    pageClients = new KitThing*[pageCount]();
}

KitNotebook::~KitNotebook() {
    ClearDuplicates();
    for (int i = 0; i < pageCount; ++i) {
        if (KitThing* c = pageClients[i]) {
            if (c->parent == this) Remove(c, 0);
            delete c;
        }
        if (tabTexts) delete[] tabTexts[i];
    }
    delete[] tabTexts;
    delete[] tabClients;
    delete[] pageClients;
    // Tab widgets and the scroller go with the children.
}

// ---- tables ----------------------------------------------------------------

void KitNotebook::SetTabString(unsigned char i, const char* text) {
    if (!tabTexts || i >= pageCount) return;
    if (HasDuplicateString(i, 0) < 0) delete[] tabTexts[i];
    tabTexts[i] = copyText(text);
}

void KitNotebook::SetTabClient(unsigned char i, KitThing* w) {
    if (!tabClients || i >= pageCount) return;
    KitThing* old = tabClients[i];
    if (old && old != w) {
        Remove(old, 0);
        delete old;
    }
    tabClients[i] = w;
    if (!w) return;
    w->id = (unsigned short)(i + 1);
    w->AddStatus(StatusNonClient);
    Add(w, 0);
}

KitThing* KitNotebook::GetTabClient(unsigned char i) {
    return tabClients && i < pageCount ? tabClients[i] : nullptr;
}

bool KitNotebook::TextHeldBefore(int i) {
    for (int j = 0; j < i; ++j)
        if (tabTexts[j] == tabTexts[i]) return true;
    return false;
}

bool KitNotebook::ClientHeldElsewhere(int i, int limit) {
    for (int j = 0; j < limit; ++j)
        if (j != i && pageClients[j] == pageClients[i]) return true;
    return false;
}

void KitNotebook::SetPageClient(unsigned char i, KitThing* c) {
    if (i >= pageCount) return;
    KitThing* old = pageClients[i];
    // Setting the page's own client again keeps it.
    if (old && old != c) {
        if (old->parent == this) Remove(old, c == nullptr);
        // A client that another page shares stays for that page.
        if (!ClientHeldElsewhere(i, pageCount)) delete old;
    }
    pageClients[i] = c;
    if (i == currentPage && c && IsVisible() && c->parent != this) AddCurrentPageClient(1);
}

KitThing* KitNotebook::GetPageClient(unsigned char i) { return i < pageCount ? pageClients[i] : nullptr; }

KitThing* KitNotebook::RemovePageClient(unsigned char i) {
    if (i >= pageCount || !pageClients[i]) return nullptr;
    KitThing* c = pageClients[i];
    if (i == currentPage && c->parent == this) Remove(c, 1);
    pageClients[i] = nullptr;
    return c;
}

int KitNotebook::HasDuplicateTab(int i, int from) {
    if (!pageClients || i < 0 || i >= pageCount || !pageClients[i]) return -1;
    for (int j = from < 0 ? 0 : from; j < pageCount; ++j)
        if (j != i && pageClients[j] == pageClients[i]) return j;
    return -1;
}

int KitNotebook::HasDuplicateString(int i, int from) {
    if (!tabTexts || i < 0 || i >= pageCount || !tabTexts[i]) return -1;
    for (int j = from < 0 ? 0 : from; j < pageCount; ++j)
        if (j != i && tabTexts[j] == tabTexts[i]) return j;
    return -1;
}

void KitNotebook::ClearDuplicates() {
    for (int i = 0; i < pageCount; ++i) {
        for (int j = HasDuplicateTab(i, i + 1); j >= 0; j = HasDuplicateTab(i, j + 1)) pageClients[j] = nullptr;
        for (int j = HasDuplicateString(i, i + 1); j >= 0; j = HasDuplicateString(i, j + 1)) tabTexts[j] = nullptr;
    }
}

void KitNotebook::ResetNumTabs(unsigned char n) {
    UnlinkCurrentClient(1);
    const int keep = n < pageCount ? n : pageCount;
    char** texts = (style & StyleTextTabs) ? new char*[n]() : nullptr;
    KitThing** tabs = (style & StyleTextTabs) ? nullptr : new KitThing*[n]();
    KitThing** clients = new KitThing*[n]();
    for (int i = 0; i < keep; ++i) {
        clients[i] = pageClients[i];
        if (texts && tabTexts) texts[i] = tabTexts[i];
        if (tabs && tabClients) tabs[i] = tabClients[i];
    }
    // A dropped client or text that a kept page (or an earlier dropped one)
    // also holds is deleted once, or not at all.
    for (int i = keep; i < pageCount; ++i) {
        if (pageClients[i] && !ClientHeldElsewhere(i, i)) delete pageClients[i];
        if (tabTexts && !TextHeldBefore(i)) delete[] tabTexts[i];
        if (tabClients && tabClients[i]) {
            Remove(tabClients[i], 0);
            delete tabClients[i];
        }
    }
    // Tab widgets of a table of the other kind go with the switch.
    if (tabClients && !tabs)
        for (int i = 0; i < keep; ++i)
            if (tabClients[i]) {
                Remove(tabClients[i], 0);
                delete tabClients[i];
            }
    if (tabTexts && !texts)
        for (int i = 0; i < keep; ++i)
            if (!TextHeldBefore(i)) delete[] tabTexts[i];
    delete[] tabTexts;
    delete[] tabClients;
    delete[] pageClients;
    tabTexts = texts;
    tabClients = tabs;
    pageClients = clients;
    pageCount = n;
    currentPage = 0;
    firstVisibleTab = 0;
    CalculateTabPositions();
    AddCurrentPageClient(0);
    if (IsVisible() && Screen()) Screen()->Invalidate(fullRect);
}

void KitNotebook::ResetTabStyle(unsigned short newStyle) {
    if ((newStyle & StyleTextTabs) && tabClients) {
        for (int i = 0; i < pageCount; ++i)
            if (tabClients[i]) {
                Remove(tabClients[i], 1);
                delete tabClients[i];
            }
        delete[] tabClients;
        tabClients = nullptr;
        tabTexts = new char*[pageCount]();
    } else if (!(newStyle & StyleTextTabs) && tabTexts) {
        ClearDuplicates();
        for (int i = 0; i < pageCount; ++i) delete[] tabTexts[i];
        delete[] tabTexts;
        tabTexts = nullptr;
        tabClients = new KitThing*[pageCount]();
    }
}

// ---- pages -----------------------------------------------------------------

void KitNotebook::UnlinkCurrentClient(int redraw) {
    if (currentPage >= pageCount) return;
    KitThing* c = pageClients[currentPage];
    if (c && c->parent == this) Remove(c, redraw);
}

void KitNotebook::AddCurrentPageClient(int redraw) {
    KitPresentationManager* pm = Presentation();
    KitThing* c = currentPage < pageCount ? pageClients[currentPage] : nullptr;
    if (!c) {
        if (IsVisible() && pm) pm->MoveFocusTree(this);
        return;
    }
    if (c->fullRect != pageRect) c->Resize(pageRect);
    Add(c, redraw);
    if (IsVisible() && pm) pm->MoveFocusTree(c);
}

void KitNotebook::SignalPageChange() {
    if (!id || !parent || !(signalMask & 0x0100) || !MessageQueue()) return;
    KitMessage m(SignalType(id), parent, this, id);
    m.number = currentPage;
    MessageQueue()->Push(&m);
}

void KitNotebook::SelectTab(unsigned char i) {
    if (i >= pageCount || i == currentPage) return;
    if (tabScroller && tabWidth > 0) {
        const int left = fullRect.left;
        const int scrollerLeft = tabScroller->fullRect.left;
        const int x = left + (i - firstVisibleTab) * tabWidth;
        if (x + tabWidth >= scrollerLeft) firstVisibleTab = (unsigned char)(i + 1 - (scrollerLeft - left) / tabWidth);
        else if (x < left) firstVisibleTab = i;
    }
    ShowPage(i);
}

void KitNotebook::ShowPage(unsigned char i) {
    UnlinkCurrentClient(0);
    currentPage = i;
    AddCurrentPageClient(0);
    if (!IsVisible()) return;
    if (Screen()) Screen()->Invalidate(fullRect);
    Draw();
    SignalPageChange();
}

int KitNotebook::CheckTabClick(KitPoint p) {
    if (p.y >= pageRect.top || tabWidth <= 0 || p.x < fullRect.left) return 0;
    const int i = firstVisibleTab + (p.x - fullRect.left) / tabWidth;
    if (i >= pageCount || i == currentPage) return 0;
    SelectTab((unsigned char)i);
    return 1;
}

unsigned short KitNotebook::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgShow: {
        CalculateTabPositions();
        const unsigned short r = KitWindow::Message(m);
        AddCurrentPageClient(0);
        return r;
    }
    case MsgPointerDown:
        if (KitScreen* scr = Screen()) {
            scr->BeginDraw(this);
            CheckTabClick(m.point);
            scr->EndDraw();
        } else {
            CheckTabClick(m.point);
        }
        return 0;
    case MsgKeyDown:
        // The key code is the whole data word.
        if (m.data == 608) {
            if (currentPage > 0) SelectTab((unsigned char)(currentPage - 1));
            return 0;
        }
        if (m.data == 609) {
            if (currentPage + 1 < pageCount) SelectTab((unsigned char)(currentPage + 1));
            return 0;
        }
        break;
    case MsgScrollForward:
        // Never handed on: the window would read it as its close button.
        if (firstVisibleTab + visibleTabs < pageCount) {
            ++firstVisibleTab;
            SelectTab(firstVisibleTab);
            RedrawTabs();
        }
        return 0;
    case MsgScrollBack:
        if (firstVisibleTab > 0) {
            --firstVisibleTab;
            SelectTab(firstVisibleTab);
            RedrawTabs();
        }
        return 0;
    default: break;
    }
    return KitWindow::Message(m);
}

// ---- layout ----------------------------------------------------------------

unsigned char KitNotebook::FitCount(int length, int pitch) {
    if (pitch <= 0 || length <= 0) return 0;
    const int n = length / pitch;
    return (unsigned char)(n > 255 ? 255 : n);
}

void KitNotebook::PlaceTabWidgets() {
    if (!tabClients) return;
    int x = fullRect.left - firstVisibleTab * tabWidth;
    for (int i = 0; i < pageCount; ++i) {
        KitThing* w = tabClients[i];
        if (!w) continue;
        const KitRect r((short)(x + 6), (short)(fullRect.top + 3), (short)(x + tabWidth - 7),
                        (short)(fullRect.top + tabHeight - 4));
        if (w->fullRect != r) w->Resize(r);
        x += tabWidth;
    }
}

void KitNotebook::CalculateTabPositions() {
    tabWidth = 24;
    tabHeight = -1;
    KitScreen* scr = Screen();
    if (tabTexts) {
        for (int i = 0; i < pageCount; ++i)
            if (tabTexts[i] && scr) {
                const short w = scr->TextWidth(tabTexts[i], tabFont, -1);
                if (w > tabWidth) tabWidth = w;
            }
        if (scr) tabHeight = (short)(scr->TextHeight("A", tabFont) - 2);
    } else if (tabClients) {
        for (int i = 0; i < pageCount; ++i)
            if (KitThing* w = tabClients[i]) {
                if (w->fullRect.Width() > tabWidth) tabWidth = w->fullRect.Width();
                if (w->fullRect.Height() > tabHeight) tabHeight = w->fullRect.Height();
            }
    }
    tabWidth = (short)(tabWidth + tabExtraWidth);
    tabHeight = (short)(tabHeight + 10);
    InitClient();
    pageRect = clientRect;
    pageRect.top = (short)(fullRect.top + tabHeight + 3);
    // A notebook narrower than its tabs fits none, never a wrapped count.
    visibleTabs = FitCount(clientRect.Width() - 4, tabWidth);
    if (visibleTabs < pageCount) {
        const KitRect r((short)(fullRect.right - 65), (short)(fullRect.top + tabHeight - 24), fullRect.right,
                        (short)(fullRect.top + tabHeight));
        if (tabScroller) {
            if (tabScroller->fullRect != r) tabScroller->Resize(r);
        } else {
            tabScroller = new KitTabSpinButton(r, ScrollerId, 0x8000);
            tabScroller->AddStatus(StatusNonClient | StatusNoPenFocus);
            Add(tabScroller, 0);
        }
        visibleTabs = FitCount(pageRect.Width() - 69, tabWidth);
        if (currentPage - firstVisibleTab >= visibleTabs)
            firstVisibleTab = (unsigned char)(visibleTabs ? currentPage - visibleTabs + 1 : currentPage);
    } else {
        if (tabScroller) {
            Remove(tabScroller, 0);
            delete tabScroller;
            tabScroller = nullptr;
        }
        firstVisibleTab = 0;
    }
    PlaceTabWidgets();
}

// ---- drawing ---------------------------------------------------------------

void KitNotebook::Fill(const KitRect& r, unsigned short colour) {
    if (Screen()) Screen()->Rectangle(this, r, KitColor(colour, colour, KitColor::Fill), 0, 0, 0);
}

void KitNotebook::HLine(int x1, int x2, int y, unsigned short colour) {
    if (Screen())
        Screen()->Line(this, (short)x1, (short)y, (short)x2, (short)y, KitColor(colour, colour, 0), 1, 0);
}

void KitNotebook::VLine(int x, int y1, int y2, unsigned short colour) {
    if (Screen())
        Screen()->Line(this, (short)x, (short)y1, (short)x, (short)y2, KitColor(colour, colour, 0), 1, 0);
}

void KitNotebook::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    scr->BeginDraw(this);
    DrawFrame(1);
    DrawTabs(0);
    DrawTabs(1);
    DrawChildren();
    scr->EndDraw();
}

void KitNotebook::DrawFrame(int) {
    if (suppressFrame && NoBorder()) return;
    const KitRect& f = fullRect;
    Fill(KitRect(pageRect.left, (short)(pageRect.top - 2), pageRect.right, pageRect.bottom), kWhite);
    Fill(KitRect(f.left, f.top, f.right, (short)(pageRect.top - 3)), kWhite);
    HLine(f.left + 1, f.right - 1, pageRect.top, kWhite);
    VLine(f.right - 1, pageRect.top, f.bottom - 1, kWhite);
    HLine(f.left + 1, f.right - 1, f.bottom - 1, kWhite);
    VLine(f.left, pageRect.top, f.bottom, kGrey);
    VLine(f.right, pageRect.top, f.bottom, kGrey);
    HLine(f.left, f.right, f.bottom, kGrey);
}

void KitNotebook::DrawTabText(const KitRect& tab, unsigned char i, bool roundDown) {
    if (!tabTexts || !tabTexts[i] || !Screen()) return;
    KitScreen* scr = Screen();
    const int w = scr->TextWidth(tabTexts[i], tabFont, -1);
    const int h = scr->TextHeight(tabTexts[i], tabFont);
    const int x = (tab.left + tab.right) / 2 - (roundDown ? (w - 1) / 2 : w / 2) + 1;
    const int y = tab.top + (tabHeight - h) / 2 + 1;
    KitColor c(colors[2], colors[2], 0);
    scr->DrawText(this, KitPoint((short)x, (short)y), tabTexts[i], c, tabFont, -1);
}

void KitNotebook::DrawTabs(int selectedPass) {
    const KitRect& f = fullRect;
    const int base = f.top + tabHeight;
    if (selectedPass == 0) {
        Fill(KitRect(f.left, f.top, f.right, (short)(base + 2)), kWhite);
        HLine(f.left, f.right, base, kGrey);
    }
    KitRect row(f.left, f.top, f.right, (short)(base - 1));
    if (tabScroller) row.right = (short)(row.right - 52);
    const KitRect keep = clipRect;
    clipRect &= row;
    int x = f.left;
    for (int i = firstVisibleTab; i < pageCount && x < clipRect.right; ++i, x += tabWidth) {
        const bool current = i == currentPage;
        if (current != (selectedPass != 0)) continue;
        const KitRect tab((short)x, f.top, (short)(x + tabWidth - 1), (short)(base - 1));
        DrawBk(tab, current);
        DrawTabText(tab, (unsigned char)i, false);
        if (current) {
            const KitRect inner = clipRect;
            clipRect.bottom = (short)(clipRect.bottom + 1);
            clipRect.right = (short)(clipRect.right - 1);
            HLine(tab.left + 1, tab.right, base, kWhite);
            clipRect = inner;
        }
    }
    clipRect = keep;
    if (selectedPass && !NoBorder()) {
        VLine(f.left, base - 1, pageRect.top, kGrey);
        VLine(f.right, base, pageRect.top, kGrey);
    }
}

void KitNotebook::DrawBk(const KitRect& tab, int selected) {
    if (tab.Height() <= 9) return;
    const int l = tab.left, t = tab.top, r = tab.right, b = tab.bottom;
    // Face, then the shading rows under the top edge.
    const unsigned short face = selected ? 0xFFFF : 0xF7BE;
    if (t + 3 <= b) Fill(KitRect((short)(l + 1), (short)(t + 3), (short)(r - 1), (short)b), face);
    const unsigned short shade[5] = {0xDEDB, 0xFFDF, 0xFFFF, 0xEF7D, 0xF7BE};
    for (int k = 0; k < 5 && t + 1 + k <= b; ++k) {
        const int inset = k < 2 ? 3 - k : 1;
        HLine(l + inset, r - inset, t + 1 + k, shade[k]);
    }
    if (!selected) {
        // Set back: darker bottom rows.
        HLine(l + 1, r - 1, b - 1, 0xEF7D);
        HLine(l + 1, r - 1, b, 0xEF5D);
    }
    // Grey outline with rounded top corners.
    HLine(l + 5, r - 4, t, kGrey);
    HLine(l + 3, l + 4, t + 1, kGrey);
    HLine(r - 3, r - 2, t + 1, kGrey);
    VLine(l + 2, t + 2, t + 2, kGrey);
    VLine(r - 1, t + 2, t + 2, kGrey);
    VLine(l + 1, t + 3, t + 4, kGrey);
    VLine(r, t + 3, t + 4, kGrey);
    VLine(l, t + 5, b, kGrey);
    VLine(r, t + 5, b, kGrey);
    // Soft corner pixels.
    VLine(l + 4, t, t, 0xEF7D);
    VLine(r - 3, t, t, 0xEF7D);
    VLine(l + 1, t + 2, t + 2, 0xEF7D);
    VLine(r, t + 2, t + 2, 0xEF7D);
}

void KitNotebook::RedrawTabs() {
    if (tabClients) CalculateTabPositions();
    if (Screen())
        Screen()->Invalidate(KitRect(fullRect.left, fullRect.top, fullRect.right, (short)(fullRect.top + tabHeight + 1)));
    Draw();
}

// ---- resizable -------------------------------------------------------------

void KitResizableNotebook::Resize(KitRect r) {
    KitWindow::Resize(r);
    CalculateTabPositions();
    if (currentPage < pageCount)
        if (KitThing* c = pageClients[currentPage]; c && c->fullRect != pageRect) c->Resize(pageRect);
}

void KitResizableNotebook::ParentShift(short dx, short dy) {
    KitThing::ParentShift(dx, dy);
    CalculateTabPositions();
}
