#include "apps/table/SequenceNoteBook.h"

#include <algorithm>
#include <string>

#include "apps/graph-app/GraphSheetFlags.h"
#include "apps/table/SequenceGetMCSGraph.h"
#include "apps/table/SequenceLineControl.h"
#include "apps/table/SequenceRecords.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "numbers/format/DisplayFormat.h"
#include "runtime/ErrWin.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"

namespace {

constexpr unsigned short SeqBookCommand(unsigned short id) { return static_cast<unsigned short>(136 + 16 * id); }

// At most n calculator characters of text.
std::string SeqFirstCharacters(const std::string& text, int n) {
    size_t i = 0;
    for (int count = 0; i < text.size() && count < n; ++count)
        i += KitTextThing::IsMBCSChar(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    return text.substr(0, i);
}

// The initial terms a kind starts from.
std::vector<int> InitialTerms(int kind) {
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
    : KitResizableNotebook(rect, NotebookStyle, 2, 8), pageClient(client) {
    id = NotebookId;
    signalMask |= 0x0100;
    status &= static_cast<unsigned short>(~0x2C0);
    status |= 0x4000;
    currentPage = static_cast<unsigned char>(SheetR() == 1 ? 1 : 0);
    SetTabString(0, GetLang(795));
    SetTabString(1, GetLang(796));
    for (int i = 0; i < 2; ++i)
        SetPageClient(static_cast<unsigned char>(i), pageClient);
    currentKind = currentPage == 1 ? 3140 : 3136 + std::clamp(GetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE), 0, 3);
}

SequenceNoteBook::~SequenceNoteBook() {
    // The one client is shared by both pages: it goes once.
    DeleteLines();
    KitThing* client = nullptr;
    for (int i = 0; i < 2; ++i)
        if (KitThing* c = RemovePageClient(static_cast<unsigned char>(i)))
            client = c;
    if (client && client->parent)
        client->parent->Remove(client, 0);
    delete client;
}

SequenceLineControl* SequenceNoteBook::Line(int i) const {
    return i >= 0 && i < LineCount() ? lines[static_cast<size_t>(i)] : nullptr;
}

SequenceLineControl* SequenceNoteBook::LineAfter(const SequenceLineControl* line) const {
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == line)
            return lines[i + 1];
    return nullptr;
}

SequenceLineControl* SequenceNoteBook::LineBefore(const SequenceLineControl* line) const {
    for (size_t i = 1; i < lines.size(); ++i)
        if (lines[i] == line)
            return lines[i - 1];
    return nullptr;
}

void SequenceNoteBook::DeleteLines() {
    if (KitThing* owner = parent)
        owner->SetDefaultFocus(nullptr);
    for (SequenceLineControl* line : lines) {
        pageClient->Remove(line, 0);
        delete line;
    }
    lines.clear();
}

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
    DeleteLines();
    const KitRect client = pageClient->clientRect;
    KitRect r(client.left, client.top, static_cast<short>(client.right - SequenceLineControl::PageMargin),
              static_cast<short>(client.top + 10));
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
            if (selected)
                line->SetChecked(1);
        } else {
            add(new SequenceLineControl(r, currentKind, n, 0, nullptr));
        }
        for (int k : InitialTerms(currentKind)) {
            obcd value{};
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
    if (KitThing* editor = parent) {
        editor->SetDefaultFocus(GetDefaultFocus());
        KitPresentationManager* pm = Presentation();
        if (pm && pm->inputThing && IsVisible())
            for (KitThing* t = pm->inputThing; t; t = t->parent)
                if (t == editor) {
                    if (KitThing* focus = GetDefaultFocus())
                        pm->MoveFocusTree(focus);
                    break;
                }
    }
}

int SequenceNoteBook::SaveFunction(int interactive) {
    CalcBusyDispON();
    int failed = 0;
    for (SequenceLineControl* line : std::vector<SequenceLineControl*>(lines)) {
        if (interactive && BreakCheck()) {
            ErrWin(1, 0);
            return 1;
        }
        if (line->Save(interactive)) {
            failed = 1;
            if (interactive)
                return 1;
        }
    }
    return failed;
}

void SequenceNoteBook::MoveChildren(SequenceLineControl* from) {
    size_t start = 0;
    short top = pageClient->clientRect.top;
    if (from) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == from) {
                start = i + 1;
                top = static_cast<short>(from->fullRect.bottom + 1);
                break;
            }
    } else if (!lines.empty()) {
        top = lines.front()->fullRect.top;
    }
    for (size_t i = start; i < lines.size(); ++i) {
        const short dy = static_cast<short>(top - lines[i]->fullRect.top);
        if (dy)
            lines[i]->ParentShift(0, dy);
        top = static_cast<short>(lines[i]->fullRect.bottom + 1);
    }
    pageClient->CheckAutoScroll();
    Redraw();
}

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
    const KitRect client = pageClient->clientRect;
    const KitRect r = focus->fullRect;
    if (r.top >= client.top && r.bottom <= client.bottom)
        return;
    short dy = 0;
    if (upwards || r.Height() > client.Height() || r.top < client.top)
        dy = static_cast<short>(client.top - r.top);
    else
        dy = static_cast<short>(client.bottom - r.bottom);
    for (SequenceLineControl* line : lines)
        line->ParentShift(0, dy);
    pageClient->CheckAutoScroll();
    pageClient->Redraw();
}

int SequenceNoteBook::GetTabIndexOfClick(KitPoint p) const {
    if (p.y >= pageRect.top || tabWidth <= 0 || p.x < fullRect.left)
        return -1;
    const int i = firstVisibleTab + (p.x - fullRect.left) / tabWidth;
    return i < pageCount ? i : -1;
}

void SequenceNoteBook::SelectTab(unsigned char i) {
    if (i == currentPage)
        return;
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
    if (t == SeqBookCommand(1914)) {
        for (int kind : {3140, 3136, 3138})
            for (int n = 1; n <= 3; ++n)
                SequenceDeleteMCSGraph(n, kind, 1);
        currentKind = 3136;
        currentPage = 1;
        SelectTab(0);
        currentKind = 3136;
        Rebuild();
        return 0;
    }
    if (t == SeqBookCommand(NotebookId)) {
        currentKind = currentPage == 1 ? 3140 : 3136 + std::clamp(GetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE), 0, 3);
        Rebuild();
        return 0;
    }
    for (unsigned short kind = 3136; kind <= 3139; ++kind)
        if (t == SeqBookCommand(kind) || t == SeqBookCommand(kind) + 3) {
            currentKind = kind;
            Rebuild();
            return 0;
        }
    if (t == SeqBookCommand(3121)) {
        Rebuild();
        return 0;
    }
    if (t == SeqBookCommand(3157)) {
        const int reset = currentPage == 0 ? 1 : 0;
        for (int n = 1; n <= 3; ++n)
            SequenceDeleteMCSGraph(n, currentKind, reset);
        Rebuild();
        return 0;
    }
    return KitResizableNotebook::Message(m);
}

void SequenceNoteBook::Resize(KitRect r) {
    KitResizableNotebook::Resize(r);
    CalculateTabPositions();
    if (pageClient && pageClient->parent == this)
        pageClient->Resize(clientRect);
}
