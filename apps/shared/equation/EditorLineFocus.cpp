#include "apps/shared/equation/EditorLineFocus.h"

#include "mathedit/windows/AbstractMathWindowQD.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/widgets/KitScrollBar.h"

namespace {

bool IsScrollBar(const KitThing* t) { return t->type == KitVScroll::TypeVScroll || t->type == KitHScroll::TypeHScroll; }

// Scroll bars and the check box or radio button beside a line's windows are
// never a line of their own: the arrows walk the math windows.
bool TakesLine(const KitThing* t) {
    return !IsScrollBar(t) && t->type != KitCheckBox::TypeCheckBox &&
           t->type != KitRadioButton::TypeRadioButton;
}

// The child nearest above y (by its top) or below y (by its bottom) that
// may take a line's focus.
KitThing* Nearest(KitThing* window, short y, bool up) {
    KitThing* best = nullptr;
    for (KitThing* c = window->first; c; c = c->next) {
        if (!(c->status & KitThing::StatusAcceptsFocus) || (c->status & KitThing::StatusNonClient) || !TakesLine(c))
            continue;
        if (up ? c->fullRect.top < y && (!best || c->fullRect.top > best->fullRect.top)
               : c->fullRect.bottom > y && (!best || c->fullRect.bottom < best->fullRect.bottom))
            best = c;
    }
    return best;
}

// The line above (below) y in window, or in the container next to window
// inside its parent.
KitThing* FindLine(KitThing* window, short y, bool up) {
    if (KitThing* t = Nearest(window, y, up))
        return t;
    KitThing* around = window->parent;
    if (!around)
        return nullptr;
    KitThing* container = Nearest(around, y, up);
    return container ? Nearest(container, y, up) : nullptr;
}

bool HasScrollBar(const KitThing* t) {
    for (const KitThing* c = t->first; c; c = c->next)
        if (IsScrollBar(c))
            return true;
    return false;
}

void ScrollIntoView(KitThing* line) {
    for (KitThing* w = line->parent; w; w = w->parent) {
        if (!HasScrollBar(w))
            continue;
        KitMessage m(editorfocus::ScrollIntoView, w, line);
        m.rect = line->fullRect;
        w->Message(m);
        return;
    }
}

void FocusLine(KitThing* line) {
    if (KitMessageQueue* q = KitThing::MessageQueue())
        q->Flush();
    line->MoveFocusTree(line);
    ScrollIntoView(line);
    MathWindowQD* math = nullptr;
    if (line->type == AbstractMathWindowQD::TypeMathContainer)
        math = static_cast<AbstractMathWindowQD*>(line)->GetMathWindow();
    else if (line->type == editorfocus::MathWindowType)
        math = static_cast<MathWindowQD*>(line);
    if (!math)
        return;
    line->MoveFocusTree(math);
    math->SelectAll();
    ScrollIntoView(line);
}

KitThing* MoveFocus(KitThing* window, KitThing* current, short y, bool up) {
    if (!window)
        return nullptr;
    KitThing* line = FindLine(window, y, up);
    if (!line || line == current)
        return nullptr;
    FocusLine(line);
    return line;
}

bool IsKey(const KitMessage& m, unsigned short key) { return m.type == MsgKeyDown && m.data == key; }

} // namespace

KitThing* GetCurrentChild(KitThing* window) {
    KitPresentationManager* pm = KitThing::Presentation();
    if (!pm || !window)
        return nullptr;
    for (KitThing* t = pm->inputThing; t; t = t->parent)
        if (t->parent == window)
            return t;
    return nullptr;
}

KitThing* MoveFocusUp(KitThing* window, KitThing* current, short y) { return MoveFocus(window, current, y, true); }

KitThing* MoveFocusDown(KitThing* window, KitThing* current, short y) { return MoveFocus(window, current, y, false); }

KitThing* SetFocusTop(KitThing* window) {
    return window ? MoveFocus(window, nullptr, static_cast<short>(window->fullRect.top - 1), false) : nullptr;
}

KitThing* SetFocusBottom(KitThing* window) {
    return window ? MoveFocus(window, nullptr, static_cast<short>(window->fullRect.bottom + 1), true) : nullptr;
}

KitThing* FocusUpDownMessage(KitThing* window, const KitMessage& m) {
    if (IsKey(m, editorfocus::KeyTab) || IsKey(m, editorfocus::KeyDown))
        return SetFocusTop(window);
    if (IsKey(m, editorfocus::KeyUp))
        return SetFocusBottom(window);
    return nullptr;
}

KitThing* KeyUpDownMessage(KitThing* window, const KitMessage& m) {
    KitThing* current = GetCurrentChild(window);
    if (!current || m.type != MsgKeyDown)
        return nullptr;
    const bool down = m.data == editorfocus::KeyTab || m.data == editorfocus::KeyDown;
    const bool up = m.data == editorfocus::KeyUp;
    if (!down && !up)
        return nullptr;
    if (KitThing* line = down ? MoveFocusDown(window, current, current->fullRect.bottom)
                              : MoveFocusUp(window, current, current->fullRect.top))
        return line;
    KitThing* around = window->parent;
    if (!around || around == KitThing::Presentation())
        return nullptr;
    KitThing* container = KeyUpDownMessage(around, m);
    if (!container)
        return nullptr;
    // The container entered takes the focus at its near end.
    KitThing* inner = down ? SetFocusTop(container) : SetFocusBottom(container);
    return inner ? inner : container;
}

unsigned short KeyUpDownMessageHandler(KitThing* window, const KitMessage& m) {
    if (!window || m.type != MsgKeyDown ||
        (m.data != editorfocus::KeyUp && m.data != editorfocus::KeyDown && m.data != editorfocus::KeyTab))
        return 0;
    if (KeyUpDownMessage(window, m))
        return 0;
    if (window->parent)
        return window->parent->Message(m);
    return 0;
}
