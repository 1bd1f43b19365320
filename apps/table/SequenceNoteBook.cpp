/*
 * Keeps the lines of the sequence editor in step with the stored records for the tab and kind in
 * use. CreateLine drops the lines and builds them again from the records; tab and kind changes,
 * deletions and the first showing reach it through Rebuild. Text not yet stored is lost in a
 * rebuild, so SaveFunction has to come first where it matters. currentKind must be right before a
 * rebuild, since it selects both the records and the initial terms.
 */
#include "apps/table/SequenceNoteBook.h"

#include <algorithm>
#include <string>
#include <utility>

#include "apps/graph/GraphSheetFlags.h"
#include "apps/graph/SequenceGetMCSGraph.h"
#include "apps/graph/SequenceRecords.h"
#include "apps/table/SequenceLineControl.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "numbers/format/DisplayFormat.h"
#include "runtime/ErrWin.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"

namespace {


// At most n calculator characters of text.
std::string SeqFirstCharacters(const std::string& text, int n) {
    // Counts characters, not bytes: a limit of 500 can return up to 1000 bytes, and a two-byte
    // character is not cut in half. A lead byte at the very end counts as one, so i stays within
    // the text.
    size_t i = 0;
    for (int count = 0; i < text.size() && count < n; ++count)
        i += KitTextThing::IsMBCSChar(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    return text.substr(0, i);
}

// The initial terms a kind starts from.
std::vector<int> InitialTerms(int kind) {
    // Kind 3139 gives terms 2 and 3, so its three formulas make nine lines. Kind 3140, the second
    // tab's, has formula lines alone.
    switch (kind) {
    case 3136: return {1};
    case 3137: return {2};
    case 3138: return {1, 2};
    case 3139: return {2, 3};
    default: return {};
    }
}

} // namespace

SequenceNoteBook::SequenceNoteBook(const KitRect& rect, KitWindow* client)
    : LineNoteBook(rect, NotebookStyle, 2, client) {
    status &= static_cast<unsigned short>(~0x2C0);
    status |= 0x4000;
    currentPage = static_cast<unsigned char>(SheetR() == 1 ? 1 : 0);
    SetTabString(0, GetLang(795));
    SetTabString(1, GetLang(796));
    for (int i = 0; i < 2; ++i)
        SetPageClient(static_cast<unsigned char>(i), pageClient);
    // Needs currentPage set first. On the first tab a flag of 2 gives 3138, and the clamp turns a
    // flag above 3 into 3139.
    currentKind = currentPage == 1 ? 3140 : 3136 + std::clamp(GetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE), 0, 3);
}

SequenceNoteBook::~SequenceNoteBook() {
    // The one client is shared by both pages: it goes once.
    DeleteLines();
    KitThing* client = nullptr;
    for (int i = 0; i < 2; ++i)
        if (KitThing* c = RemovePageClient(static_cast<unsigned char>(i)))
            client = c;
    // Detached before the delete, so the parent is not left with a pointer to a freed child.
    if (client && client->parent)
        client->parent->Remove(client, 0);
    delete client;
}

// Prefers the inner math window, falls back to the outer one, and gives null while there are no
// lines.
KitThing* SequenceNoteBook::GetDefaultFocus() {
    if (lines.empty())
        return nullptr;
    TabArrowMathWindowQD* w = lines.front()->Window();
    return w && w->GetMathWindow() ? static_cast<KitThing*>(w->GetMathWindow()) : w;
}

void SequenceNoteBook::CreateLine() {
    KitScreen* scr = Screen();
    if (scr)
        scr->BeginDraw(this);
    // Must be asked before DeleteLines, which removes the line that may hold the focus.
    // keysBeforeTab answers for a tab switch, where the focus has already gone.
    const bool hadFocus = FocusInEditor() || std::exchange(keysBeforeTab, false);
    DeleteLines();
    builtHidden = !IsVisible();
    const KitRect client = pageClient->clientRect;
    KitRect r(client.left, client.top, static_cast<short>(client.right - SequenceLineControl::PageMargin),
              static_cast<short>(client.top + 10));
    // The height of 10 is provisional, as each line grows to its math window. A line ending at 20
    // puts the next top at 21.
    const auto add = [&](SequenceLineControl* line) {
        pageClient->Add(line, 0);
        lines.push_back(line);
        r.top = static_cast<short>(line->fullRect.bottom + 1);
        r.bottom = static_cast<short>(r.top + 10);
    };
    for (int n = 1; n <= 3; ++n) {
        char* text = nullptr;
        int selected = 0;
        SequenceLineControl* line = nullptr;
        if (SequenceGetMCSGraph(n, &text, &selected, currentKind) && text) {
            const std::string shown = SeqFirstCharacters(text, SequenceLineControl::MaxShownCharacters);
            line = new SequenceLineControl(r, currentKind, n, 0, shown.c_str());
            add(line);
            // A new line starts unticked, and SetChecked tests the text, so a selected formula
            // that does not convert is shown unticked.
            if (selected)
                line->SetChecked(1);
        } else {
            add(new SequenceLineControl(r, currentKind, n, 0, nullptr));
        }
        for (int k : InitialTerms(currentKind)) {
            obcd value{};
            // A term without a record becomes an empty line ending in ":", not a zero.
            if (SequenceReadInitial(n, k, value)) {
                char digits[64] = {};
                QD_15digit_OBC(&value, digits, sizeof digits);
                add(new SequenceLineControl(r, currentKind, n, k, digits));
            } else {
                add(new SequenceLineControl(r, currentKind, n, k, nullptr));
            }
        }
    }
    pageClient->CheckAutoScroll();
    if (scr)
        scr->EndDraw();
    FocusFirstLine(true, hadFocus);
}

int SequenceNoteBook::SaveFunction(int interactive) {
    CalcBusyDispON();
    return SaveLines(interactive != 0, [interactive](SequenceLineControl* line) { return line->Save(interactive); });
}

void SequenceNoteBook::MoveChildren(SequenceLineControl* from) {
    StackLines(from);
    Redraw();
}

// Does nothing unless the focus is on a thing of type 88 or 22 below pageClient, so a line stored
// while the keys are elsewhere does not move the page.
void SequenceNoteBook::Scroll(bool upwards) {
    KitPresentationManager* pm = Presentation();
    KitThing* focus = pm ? pm->inputThing : nullptr;
    if (!focus || (focus->type != 88 && focus->type != 22))
        return;
    bool ours = false;
    for (KitThing* t = focus; t; t = t->parent)
        ours = ours || t == pageClient;
    if (!ours)
        return;
    ScrollInto(focus, upwards);
}


void SequenceNoteBook::SelectTab(unsigned char i) {
    if (i == currentPage)
        return;
    // The old page's lines leave with their page, and the focus with them:
    // the new page's first line takes the keys they had.
    keysBeforeTab = FocusInEditor();
    KitResizableNotebook::SelectTab(i);
}

void SequenceNoteBook::Rebuild() {
    CreateLine();
    if (KitScreen* scr = Screen())
        scr->Invalidate(fullRect);
    Redraw();
}

unsigned short SequenceNoteBook::Message(const KitMessage& m) {
    const unsigned short t = m.type;
    if (t == MsgKeyDown && (m.data == 608 || m.data == 609))
        return 0;
    if (t == MsgShow) {
        // Lines built while the editor was hidden are not laid out on the
        // screen: the first showing builds them again, as a tab switch does.
        const unsigned short r = KitResizableNotebook::Message(m);
        // Asked after the base class has handled the message, so that the visibility is the new
        // one.
        if (builtHidden && IsVisible()) {
            builtHidden = false;
            Rebuild();
        }
        return r;
    }
    if (t == SignalType(1914)) {
        for (int kind : {3140, 3136, 3138})
            for (int n = 1; n <= 3; ++n)
                SequenceDeleteMCSGraph(n, kind, 1);
        currentKind = 3136;
        // Lets SelectTab(0) pass its test for the current tab even when the first tab is already
        // shown.
        currentPage = 1;
        SelectTab(0);
        // Set again because a NotebookId signal during the switch would take the kind from the
        // set-up flag.
        currentKind = 3136;
        Rebuild();
        return 0;
    }
    if (t == SignalType(NotebookId)) {
        currentKind = currentPage == 1 ? 3140 : 3136 + std::clamp(GetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE), 0, 3);
        Rebuild();
        return 0;
    }
    // Changes only currentKind; the set-up flag is not written here, and the next NotebookId
    // signal reads the kind from it again.
    for (unsigned short kind = 3136; kind <= 3139; ++kind)
        if (t == SignalType(kind) || t == SignalType(kind) + 3) {
            currentKind = kind;
            Rebuild();
            return 0;
        }
    if (t == SignalType(3121)) {
        Rebuild();
        return 0;
    }
    if (t == SignalType(3157)) {
        // Initial terms exist on the first tab only, so the reset that goes beyond the formula is
        // asked for there alone.
        const int reset = currentPage == 0 ? 1 : 0;
        for (int n = 1; n <= 3; ++n)
            SequenceDeleteMCSGraph(n, currentKind, reset);
        Rebuild();
        return 0;
    }
    return KitResizableNotebook::Message(m);
}

