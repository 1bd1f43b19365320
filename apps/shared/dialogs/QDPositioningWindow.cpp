/*
 * Keeps a dialog's widgets as children of a window and, beside them, a tree of layout rows that
 * says where they go. AddDialogRow fills both; PositionItems then moves the widgets,
 * SizeToChildren fits the window and its parent around them, the buttons are added along the new
 * bottom edge, and PositionInModule places the parent on the screen. That order matters, as each
 * step reads rectangles the one before has set. At run time Message sorts clicks, keys and field
 * events into validation, focus moves or the base window's handling.
 */
#include "apps/shared/dialogs/QDPositioningWindow.h"

#include <algorithm>

#include "system/Messages.h"
#include "toolkit/kit/KitList.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

short pw16(int v) { return static_cast<short>(v); }

// These clicks go to the parent only after validation; 1002 is the id of the first button that
// AddOkCancelButtons adds.
bool IsValidatingClick(unsigned short type) {
    return type == SignalType(1002) || type == SignalType(1006) || type == SignalType(1020) || type == SignalType(1023);
}

// These clicks go to the parent unchecked, so that 1003, the second button, works while a field
// holds bad input.
bool IsPlainClick(unsigned short type) {
    for (unsigned short id : {1000, 1003, 1004, 1005, 1007, 1008, 1021, 1022, 1024, 1025})
        if (type == SignalType(id))
            return true;
    return false;
}

KitRect pwUnion(const KitRect& a, const KitRect& b) {
    return KitRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                   std::max(a.bottom, b.bottom));
}

} // namespace

// The column starts with empty rectangles; PositionItems gives it the window's.
QDPositioningWindow::QDPositioningWindow(const KitRect& r) : KitWindow(r, 1), QDValidatingThing(this) {
    type = TypePositioningWindow;
    column = new PositionColumn();
}

QDPositioningWindow::~QDPositioningWindow() {
    // Deletes the rows and their cells with the column. The cells do not own their widgets, so no
    // child window is deleted here.
    delete column;
    column = nullptr;
}

void QDPositioningWindow::Resize(KitRect r) { KitWindow::Resize(r); }

void QDPositioningWindow::AddDialogRow(int messageNumber, KitThing* control, int flags) {
    // Number 0 means a row without a label.
    AddDialogRow(messageNumber ? GetLang(messageNumber) : nullptr, control, flags);
}

void QDPositioningWindow::AddDialogRow(const char* label, KitThing* control, int flags) {
    if (!label && !control)
        return;
    // The row takes the window's width as it is now. A column only moves its rows, so a later
    // change of the window's width does not reach rows already added.
    KitRect row = fullRect;
    KitPrompt* prompt = nullptr;
    if (label) {
        prompt = new KitPrompt(0, 0, label, 0, 0x6041, nullptr, nullptr, nullptr, 1, 0xE71C,
                               static_cast<SHADOW_TYPE>(1));
        AddToEnd(prompt, 0);
        row.bottom = pw16(row.top + prompt->fullRect.Height());
    }
    if (control) {
        // Controls without an id are numbered 1, 2 and so on, before they join the window.
        if (control->id == 0)
            control->id = ++autoIds;
        AddToEnd(control, 0);
        // With a control present, its height alone decides the row's height, even beside a taller
        // label. A combo box with top 40 gives bottom 68, however long its list is.
        row.top = control->fullRect.top;
        row.bottom = control->type == KitList::TypeComboBox ? pw16(control->fullRect.top + ComboClosedExtent)
                                                            : control->fullRect.bottom;
    }
    auto* line = new PositionRow(row);
    if (prompt) {
        auto* cell = new PositionThing(prompt);
        cell->SetFixed(flags & 1);
        line->Add(cell);
    }
    if (control) {
        // A combo box's cell is its closed part, so the row keeps its height.
        KitRect r = control->fullRect;
        if (control->type == KitList::TypeComboBox)
            r.bottom = pw16(r.top + ComboClosedExtent);
        auto* cell = new PositionThing(control, r);
        cell->SetFixed(flags & 2);
        line->Add(cell);
    }
    column->Add(line);
}

void QDPositioningWindow::PositionItems() {
    // Taken afresh on each call, since the window may have moved or changed size. With top 10 and
    // the column's spacing of 6 the first row starts at 16; if that row ends at 44, the next
    // starts at 50.
    column->nominal = column->current = fullRect;
    column->Position();
}

KitRect QDPositioningWindow::GetDialogItemRect(KitThing* t) {
    KitRect r = t->fullRect;
    if (t->type == KitList::TypeComboBox)
        r.bottom = pw16(r.top + ComboClosedExtent);
    return r;
}

KitRect GetDialogItemRect(KitThing* t) {
    KitRect r = t->fullRect;
    if (t->type == KitList::TypeComboBox)
        r.bottom = pw16(r.top + 2 * KitStringTextHeight(7));
    return r;
}

KitRect QDPositioningWindow::ChildrenRect() {
    // Starts as a point in the window's corner, so the result includes that corner and a window
    // without children yields just the point.
    KitRect b(fullRect.left, fullRect.top, fullRect.left, fullRect.top);
    for (KitThing* c = first; c; c = c->next)
        b = pwUnion(b, GetDialogItemRect(c));
    return b;
}

// Call this before adding the buttons, which would otherwise be measured as children too.
void QDPositioningWindow::SizeToChildren(bool roomForButtons, short reach) {
    KitRect b = ChildrenRect();
    b.left = pw16(b.left - 5);
    b.top = pw16(b.top - 5);
    b.right = pw16(b.right + 5);
    b.bottom = pw16(b.bottom + 5);
    const short width = std::max<short>(pw16(b.right - fullRect.left), MinimumWidth);
    short right = fullRect.right;
    // The window only gets narrower, never wider. With left 10 and a margin-included right edge of
    // 155 the width is 145, raised to 204, so the right edge becomes 214 if the window was wider
    // than that.
    if (width < fullRect.Width())
        right = pw16(fullRect.left + width);
    // Children ending at 100 give 105 with the margin and 147 with room for buttons; a reach of
    // 180 would win over that.
    const short bottom = std::max(pw16(b.bottom + (roomForButtons ? 42 : 0)), reach);
    const KitRect mine(fullRect.left, fullRect.top, right, bottom);
    Resize(mine);
    if (KitThing* p = parent) {
        // Each outer edge of the parent moves by the distance between the window's new edge and
        // the parent's old client edge, which keeps the frame's thickness: full bottom 200, client
        // bottom 193 and window bottom 147 give 200 - 46 = 154.
        const KitRect c = p->clientRect;
        KitRect f = p->fullRect;
        f.left = pw16(f.left + (mine.left - c.left));
        f.top = pw16(f.top + (mine.top - c.top));
        f.right = pw16(f.right + (mine.right - c.right));
        f.bottom = pw16(f.bottom + (mine.bottom - c.bottom));
        p->Resize(f);
    }
}

void QDPositioningWindow::AddButton(short left, const char* text, unsigned short id) {
    // Measured from the bottom of the client area, so the window must have its final height by
    // now.
    const KitRect r(left, pw16(clientRect.bottom - 35), pw16(left + 97), pw16(clientRect.bottom - 1));
    AddToEnd(new KitTextButton(r, text, id, 0x8080, 0xFFFF), 0);
}

void QDPositioningWindow::AddOkCancelButtons() {
    AddButton(pw16(clientRect.left + 3), GetLangText(93), 1002);
    AddButton(pw16(clientRect.right - 98), GetLangText(94), 1003);
}

void QDPositioningWindow::AddOkCancelDefaultButtons() {
    AddButton(pw16(clientRect.left + 2), GetLangText(93), 1002);
    // Half of the button's width is taken off the middle: a client width of 300 puts it 102 from
    // the left.
    AddButton(pw16(clientRect.left + clientRect.Width() / 2 - 48), GetLangText(94), 1003);
    AddButton(pw16(clientRect.right - 97), GetLangText(2109), 1034);
}

void QDPositioningWindow::PositionInModule() {
    KitPresentationManager* pm = Presentation();
    const int screenHeight = pm ? pm->fullRect.Height() : 528;
    // At the fallback height of 528 the limit is 421 / 2 + 69 = 279. Only a taller window on a
    // sideways screen is given the full area.
    const bool tall = clientRect.Height() > (screenHeight - 107) / 2 + 69;
    Position(IsSideway() && tall ? QDMainFrame::FullAppRectangle() : QDMainFrame::TopAppRectangle());
}

void QDPositioningWindow::Position(KitRect area) {
    KitThing* p = parent;
    if (!p)
        return;
    // It is the parent dialog that moves, not this window; all corrections are made on a copy and
    // applied by one Resize.
    KitRect r = p->fullRect;
    const short cx = pw16(area.left + area.Width() / 2), cy = pw16(area.top + area.Height() / 2);
    r.Shift(pw16(cx - (r.left + r.Width() / 2)), pw16(cy - (r.top + r.Height() / 2)));
    if (r.left >= area.left && r.left <= area.right && r.right > area.right) {
        const short over = pw16(r.right - area.right);
        // Pulled back from the right only if the left edge then stays inside the area; otherwise
        // the dialog remains centred.
        if (r.left - over >= area.left)
            r.Shift(pw16(-over), 0);
    }
    // If the bottom is 340 and the area ends at 320, a top of 0 becomes -20, and the last step
    // brings it back to 0. That step must therefore stay last.
    if (r.bottom > area.bottom)
        r.Shift(0, pw16(area.bottom - r.bottom));
    else if (r.top < area.top)
        r.Shift(0, pw16(area.top - r.top));
    // A dialog taller than the area may leave it at the top, but not the
    // screen: its title and first rows would be out of reach.
    if (r.top < 0)
        r.Shift(0, pw16(-r.top));
    p->Resize(r);
}

void QDPositioningWindow::FitOkCancelButtons() {
    PositionItems();
    SizeToChildren(true);
    AddOkCancelButtons();
    PositionInModule();
}

void QDPositioningWindow::FitOkCancelButtons(const KitComboBox* list) {
    PositionItems();
    // Read after PositionItems, which may have moved the list: top 60 and an open height of 120
    // give a reach of 184.
    SizeToChildren(true, list ? pw16(list->fullRect.top + list->openHeight + 4) : 0);
    AddOkCancelButtons();
    PositionInModule();
}

// Leaves the window's size alone, so it must already have room for the buttons.
void QDPositioningWindow::PositionOkCancelButtons() {
    PositionItems();
    AddOkCancelButtons();
    PositionInModule();
}

KitThing* QDPositioningWindow::FindThingAbove(KitThing* control) {
    return control ? FindChildAboveTop(control->fullRect.top) : nullptr;
}

KitThing* QDPositioningWindow::FindThingBelow(KitThing* control) {
    return control ? FindChildBelowBottom(control->fullRect.bottom) : nullptr;
}

void QDPositioningWindow::Focus(KitThing* t) {
    if (KitPresentationManager* pm = Presentation())
        pm->MoveFocusTree(t);
}

unsigned short QDPositioningWindow::Message(const KitMessage& m) {
    if (IsValidatingClick(m.type)) {
        // A nonzero result from ValidateItems means a control was refused. The click then ends
        // here, as it also does without a delegate.
        if (!delegate || delegate->ValidateItems())
            return 0;
        return parent ? parent->Message(m) : 0;
    }
    if (m.type == MsgClose || IsPlainClick(m.type))
        return parent ? parent->Message(m) : 0;
    if (m.type == MsgShow) {
        if (KitThing* top = FindChildBelowTop(fullRect.top))
            Add(top, 0);
        return KitWindow::Message(m);
    }
    if (m.type == MsgKeyDown) {
        KitThing* to = nullptr;
        switch (m.data) {
        case 9: {
            KitPresentationManager* pm = Presentation();
            KitThing* focus = pm ? pm->inputThing : nullptr;
            KitThing* below = focus ? FindChildBelowBottom(focus->fullRect.bottom) : nullptr;
            // When nothing lies below the focused child, the focus goes to the window itself. The
            // base class still gets the key, as it does for the other keys handled here.
            Focus(below ? below : this);
            return KitWindow::Message(m);
        }
        case 607:
        case 604: to = FindChildBelowTop(fullRect.top); break;
        case 606:
        case 605: to = FindChildAboveBottom(fullRect.bottom); break;
        default: return KitWindow::Message(m);
        }
        if (to)
            Focus(to);
        return KitWindow::Message(m);
    }
    if (m.source && m.source->type == KitString::TypeString)
        return StringMessage(m);
    return KitWindow::Message(m);
}

unsigned short QDPositioningWindow::StringMessage(const KitMessage& m) {
    // Types outside this range are dropped; within it the low four bits tell the event, so 301 is
    // event 13 (301 = 18 * 16 + 13).
    if (m.type < 128 || m.type > 16383)
        return 0;
    KitThing* field = m.source;
    switch (m.type & 15) {
    case 10: return 0;
    case 11:
        if (KitThing* t = FindThingAbove(field))
            Focus(t);
        return 0;
    case 12:
        if (KitThing* t = FindThingBelow(field))
            Focus(t);
        return 0;
    case 13: {
        // A refused field keeps the focus. An accepted one passes it down, or to the window after
        // the last line, whereas events 11 and 12 leave it alone when they find no neighbour.
        if (ValidateThing(field))
            return 0;
        KitThing* t = FindThingBelow(field);
        Focus(t ? t : this);
        return 0;
    }
    default: return KitWindow::Message(m);
    }
}
