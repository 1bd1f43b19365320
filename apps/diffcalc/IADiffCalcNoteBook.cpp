/*
 * Turns pen and scroll messages into page changes that go through the document. Message asks the
 * current page whether it is complete before a tap on another tab or a forward scroll from the
 * strip's first position; a refusal ends in Refuse, an accepted change in ChangeTo. The document
 * holds the lasting state: ChangeTo stores the tab and the strip position there, and a newly built
 * notebook reads both back in its constructor. Without a document both read as 0 and nothing is
 * stored.
 */
#include "apps/diffcalc/IADiffCalcNoteBook.h"

#include "apps/diffcalc/IADiffCalcBaseWindow.h"
#include "apps/diffcalc/IADiffCalcDocument.h"
#include "apps/diffcalc/IADiffCalcModules.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitSignal.h"

namespace {
constexpr unsigned short kStyle = 0x501;
constexpr unsigned char kTabExtraWidth = 8;
constexpr unsigned short kClearedStatus = 0x2C0;
constexpr unsigned short kAddedStatus = 0x4000;
constexpr unsigned short kTabColour = 0x633F;
constexpr unsigned short kMsgShown = 8;
constexpr unsigned short kMsgPenDown = 10;
// The notebook's own page-change signal: the tab change is ChangeModule's.
constexpr unsigned short kOwnSignal = SignalType(IADiffCalcNoteBook::kId);
} // namespace

IADiffCalcNoteBook::IADiffCalcNoteBook(const KitRect& rect, QDModuleWindow* owner, IADiffCalcDocument* doc,
                                       QDMainFrame* frame, unsigned short idValue)
    : KitResizableNotebook(rect, kStyle, kTabs, kTabExtraWidth) {
    (void)owner;
    (void)frame;
    id = idValue;
    status = static_cast<unsigned short>((status & ~kClearedStatus) | kAddedStatus);
    colors[0] = kTabColour;
    // Must be set before the next two calls, which read the tab numbers through it; while it is
    // null both give 0.
    document = doc;
    LoadTabNum();
    firstVisibleTab = GetFirstTabNum();
}

int IADiffCalcNoteBook::SetTabName(unsigned char index, const char* text) {
    SetTabString(index, text);
    return 0;
}

void IADiffCalcNoteBook::SetTabWindow(unsigned char index, KitThing* window) { SetPageClient(index, window); }

void IADiffCalcNoteBook::LoadTabNum() { SelectTab(document ? document->GetNoteBookSelectTabNum() : 0); }

void IADiffCalcNoteBook::SaveTabNum() {
    if (document)
        document->SetNoteBookSelectTabNum(currentPage);
}

unsigned char IADiffCalcNoteBook::GetFirstTabNum() const { return document ? document->GetNoteBookFirstTabNum() : 0; }

void IADiffCalcNoteBook::SetFirstTabNum(unsigned char n) {
    if (document)
        document->SetNoteBookFirstTabNum(n);
}

IADiffCalcBaseWindow* IADiffCalcNoteBook::Page() { return dynamic_cast<IADiffCalcBaseWindow*>(GetTabWindow()); }

bool IADiffCalcNoteBook::CanTabMove(short* error) {
    IADiffCalcBaseWindow* page = Page();
    // A tab without a page counts as incomplete, so it cannot be left by a checked move, and the
    // caller's error code stays as it was.
    complete = page && page->IsComplete(error);
    return complete;
}

void IADiffCalcNoteBook::ErrFunction(short error) {
    if (IADiffCalcBaseWindow* page = Page())
        page->ErrFunction(error);
}

int IADiffCalcNoteBook::ShowUnmovableTabMessage() {
    IADiffCalcBaseWindow* page = Page();
    return page ? page->ShowNoCompleteMessage() : 0;
}

int IADiffCalcNoteBook::TabAt(KitPoint p) const {
    if (p.y >= pageRect.top || tabWidth <= 0 || firstVisibleTab >= pageCount)
        return -1;
    // Tabs are laid out from the first visible one. With left 0, tabWidth 80 and firstVisibleTab
    // 1, x = 100 misses tab 1 (0 to 79) and hits tab 2 (80 to 159).
    int left = fullRect.left;
    for (int i = firstVisibleTab; i < pageCount; ++i, left += tabWidth)
        if (p.x >= left && p.x < left + tabWidth)
            return i;
    return -1;
}

bool IADiffCalcNoteBook::CheckClickTabChange(KitPoint p) const {
    const int tab = TabAt(p);
    return tab >= 0 && tab != currentPage;
}

void IADiffCalcNoteBook::ChangeTo() {
    // Both numbers are stored before ChangeModule, because the notebook built for the next module
    // loads them from the document.
    SaveTabNum();
    SetFirstTabNum(firstVisibleTab);
    ChangeModule();
}

void IADiffCalcNoteBook::Refuse() {
    ShowUnmovableTabMessage();
    ErrFunction(errorCode);
}

void IADiffCalcNoteBook::Scroll(const KitMessage& m) {
    // The base class may move currentPage while scrolling, so the page is noted before and
    // compared after; a scroll that keeps the page rebuilds nothing.
    previousTab = currentPage;
    KitResizableNotebook::Message(m);
    newTab = currentPage;
    if (newTab != previousTab)
        ChangeTo();
}

unsigned short IADiffCalcNoteBook::Message(const KitMessage& m) {
    switch (m.type) {
    case kMsgShown:
        LoadTabNum();
        break;
    case kMsgPenDown: {
        tabChange = CheckClickTabChange(m.point);
        // A tap on the current tab or outside the tabs ends here and does not reach the base
        // class.
        if (!tabChange)
            return 0;
        // Reset so that a refusal without a code of its own does not report the one left by an
        // earlier refusal.
        errorCode = -1;
        if (!CanTabMove(&errorCode)) {
            Refuse();
            return 0;
        }
        KitResizableNotebook::Message(m);
        ChangeTo();
        return 0;  // the module holding this notebook may be gone
    }
    case MsgScrollForward: {
        // With the strip already scrolled, the base class handles the message and the page is not
        // asked.
        if (firstVisibleTab != 0)
            break;
        errorCode = -1;
        if (!CanTabMove(&errorCode)) {
            Refuse();
            return 0;
        }
        Scroll(m);
        return 0;
    }
    case MsgScrollBack:
        if (firstVisibleTab == 0)
            break;
        Scroll(m);
        return 0;
    case kOwnSignal:
        return 0;
    default:
        break;
    }
    return KitResizableNotebook::Message(m);
}
