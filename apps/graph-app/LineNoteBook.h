// The notebook of an editor whose pages are a column of function lines in
// one page client that every tab shares (the graph, 3D graph and sequence
// editors): the lines in order and their lookup, and the stacking and
// scrolling of the lines inside the page client. LineT is the editor's
// line control, a window child of the page client.
#pragma once

#include <cstddef>
#include <vector>

#include "apps/graph/GraphSheetFlags.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/KitNotebook.h"
#include "toolkit/kit/KitSignal.h"

// True after a break was asked for, with error 1 ("Break") shown.
bool LineNoteBookBreak();

template <class LineT> class LineNoteBook : public KitResizableNotebook {
public:
    enum : unsigned short { NotebookId = 2550 };

    // The page client keeps the notebook's page, below the tab row: given
    // the whole client area, the lines would lie over the tabs, a row above
    // where they were drawn.
    void Resize(KitRect r) override {
        KitResizableNotebook::Resize(r);
        CalculateTabPositions();
        if (pageClient && pageClient->parent == this && pageClient->fullRect != pageRect)
            pageClient->Resize(pageRect);
    }
    // The tab under the point, or -1 on or below the tab row's bottom or
    // beyond the last tab.
    int TabAt(KitPoint p) const {
        if (p.y >= pageRect.top || tabWidth <= 0 || p.x < fullRect.left)
            return -1;
        const int i = firstVisibleTab + (p.x - fullRect.left) / tabWidth;
        return i < pageCount ? i : -1;
    }

    KitWindow* PageClient() const { return pageClient; }
    int LineCount() const { return static_cast<int>(lines.size()); }
    LineT* Line(int i) const { return i >= 0 && i < LineCount() ? lines[static_cast<size_t>(i)] : nullptr; }
    LineT* LineAfter(const LineT* line) const {
        for (size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i] == line)
                return lines[i + 1];
        return nullptr;
    }
    LineT* LineBefore(const LineT* line) const {
        for (size_t i = 1; i < lines.size(); ++i)
            if (lines[i] == line)
                return lines[i - 1];
        return nullptr;
    }
    // The line that holds thing (or is it), or null.
    LineT* LineOf(const KitThing* thing) const {
        for (const KitThing* t = thing; t; t = t->parent)
            for (LineT* line : lines)
                if (line == t)
                    return line;
        return nullptr;
    }

protected:
    LineNoteBook(const KitRect& rect, unsigned short style, unsigned char pages, KitWindow* client)
        : KitResizableNotebook(rect, style, pages, 8), pageClient(client) {
        id = NotebookId;
        signalMask |= 0x0100;
    }

    // Removes and deletes every line; the editor forgets its default focus
    // first, as that lies in a line.
    void DeleteLines() {
        if (KitThing* owner = parent)
            owner->SetDefaultFocus(nullptr);
        for (LineT* line : lines) {
            pageClient->Remove(line, 0);
            delete line;
        }
        lines.clear();
    }

    // Whether the focus lies in the editor: asked before the lines are
    // deleted, as deleting the focused line leaves the keys to nobody.
    bool FocusInEditor() {
        KitPresentationManager* pm = Presentation();
        for (KitThing* t = pm ? pm->inputThing : nullptr; t && parent; t = t->parent)
            if (t == parent)
                return true;
        return false;
    }

    // After the lines were built: the editor's default focus becomes the
    // first line, and so does the focus when it lies in the editor, or lay
    // in a line deleted for the rebuild (hadFocus), and, with visibleOnly,
    // the notebook is shown.
    void FocusFirstLine(bool visibleOnly, bool hadFocus = false) {
        KitThing* editor = parent;
        if (!editor)
            return;
        editor->SetDefaultFocus(GetDefaultFocus());
        KitPresentationManager* pm = Presentation();
        if (!pm || (visibleOnly && !IsVisible()))
            return;
        if (!pm->inputThing ? hadFocus : FocusInEditor())
            if (KitThing* focus = GetDefaultFocus())
                pm->MoveFocusTree(focus);
    }

    // Stores every line from the top with save(line), 0 when it went well:
    // 0, or 1 when one failed. Interactive: a break (error 1 shown) or the
    // first failure stops the pass.
    template <class Save> int SaveLines(bool interactive, Save&& save) {
        int failed = 0;
        for (LineT* line : std::vector<LineT*>(lines)) {
            if (interactive && LineNoteBookBreak())
                return 1;
            if (save(line)) {
                failed = 1;
                if (interactive)
                    return 1;
            }
        }
        return failed;
    }

    // Names a sheet in the list of sheet names (list) and on its tab, as
    // the list keeps it (cut to its element), then lays the tabs out again.
    void NameSheet(const char* list, int sheet, const char* name) {
        SetSheetNameElement(list, sheet, name);
        char stored[kSheetNameSize];
        GetSheetNameElement(list, sheet, stored);
        SetTabString(static_cast<unsigned char>(sheet), stored);
        CalculateTabPositions();
    }

    // The pen on the tab row of named sheets: a press there goes to
    // CheckTabClick (which arms renameArmed on the current tab), a release
    // on the armed tab posts the rename command 3155; the sheet keys 608
    // and 609 do nothing. True when m was one of these, with its answer.
    bool SheetTabMessage(const KitMessage& m, unsigned short& result) {
        switch (m.type) {
        case MsgPointerDown:
            if (m.point.y >= pageRect.top)
                return false;
            CheckTabClick(m.point);
            result = 0;
            return true;
        case MsgPointerUp:
            result = KitResizableNotebook::Message(m);
            if (renameArmed && TabAt(m.point) == currentPage)
                if (KitMessageQueue* q = MessageQueue()) {
                    KitMessage rename(SignalType(3155), this, nullptr, 3155);
                    q->Push(&rename);
                }
            renameArmed = false;
            return true;
        case MsgPointerExit:
            renameArmed = false;
            return false;
        case MsgKeyDown:
            if (m.data != 608 && m.data != 609)
                return false;
            result = 0;
            return true;
        default:
            return false;
        }
    }

    // Stacks the lines below from (all lines from the first one's top when
    // null) without gaps, and updates the page client's scroll bar.
    void StackLines(const LineT* from) {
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
            LineT* line = lines[i];
            const short dy = static_cast<short>(top - line->fullRect.top);
            if (dy)
                line->ParentShift(0, dy);
            top = static_cast<short>(line->fullRect.bottom + 1);
        }
        Reclip();
        pageClient->CheckAutoScroll();
    }

    // A shift moves a line's clip rectangle with it, and the screen keeps
    // the page client's drawing areas (viewports) as they were: both are
    // computed again, or a line that came into view stays clipped as it
    // was, one that left it still draws, and lines are cut where their
    // neighbours used to lie.
    void Reclip() {
        pageClient->UpdateChildClipping();
        if (KitScreen* scr = Screen())
            scr->GenerateViewportList(pageClient);
    }

    // The line that keeps its place when the lines change height: the one
    // with the focus, else the first one wholly inside the page client.
    LineT* AnchorLine() const {
        LineT* anchor = nullptr;
        if (KitPresentationManager* pm = Presentation())
            anchor = LineOf(pm->inputThing);
        if (!anchor)
            for (LineT* line : lines)
                if (line->fullRect.top >= pageClient->clientRect.top &&
                    line->fullRect.bottom <= pageClient->clientRect.bottom) {
                    anchor = line;
                    break;
                }
        return anchor;
    }

    // Stacks the lines above anchor upwards from it and those below it
    // downwards, then moves them all up when the first one no longer
    // starts at the page client's top; redraws the page client.
    void StackAround(LineT* anchor) {
        short bottom = static_cast<short>(anchor->fullRect.top - 1);
        for (size_t k = 0; k < lines.size(); ++k) {
            if (lines[k] != anchor)
                continue;
            for (size_t j = k; j-- > 0;) {
                LineT* line = lines[j];
                const short height = static_cast<short>(line->fullRect.bottom - line->fullRect.top);
                const short dy = static_cast<short>(bottom - height - line->fullRect.top);
                if (dy)
                    line->ParentShift(0, dy);
                bottom = static_cast<short>(line->fullRect.top - 1);
            }
            break;
        }
        const short gap = static_cast<short>(lines.front()->fullRect.top - pageClient->clientRect.top);
        if (gap > 0)
            for (LineT* line : lines)
                line->ParentShift(0, static_cast<short>(-gap));
        StackLines(anchor);
        pageClient->Redraw();
    }

    // Shifts every line so that focus comes inside the page client: its top
    // to the client's top when top is set, when it is taller than the
    // client or lies above it, else its bottom to the client's bottom.
    void ScrollInto(const KitThing* focus, bool top) {
        const KitRect client = pageClient->clientRect;
        const KitRect r = focus->fullRect;
        if (r.top >= client.top && r.bottom <= client.bottom)
            return;
        short dy = 0;
        if (top || r.Height() > client.Height() || r.top < client.top)
            dy = static_cast<short>(client.top - r.top);
        else
            dy = static_cast<short>(client.bottom - r.bottom);
        for (LineT* line : lines)
            line->ParentShift(0, dy);
        Reclip();
        pageClient->CheckAutoScroll();
        pageClient->Redraw();
    }

    KitWindow* pageClient;
    std::vector<LineT*> lines;
    // A press on the current tab: its release there asks for a new name.
    bool renameArmed = false;
};
