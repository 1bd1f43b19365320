/*
 * Forwards the interface's calls to one TabArrowMathWindowQD, or to the math window inside it.
 * CreateMathWindow has to come first; until then setters do nothing and getters return zero, false
 * or an empty value. Layout, panning and justification go to the container, while content,
 * selection and read-only state go through inner(). The wrapper keeps a plain pointer and does not
 * delete the window, so it must not be used after the window is gone.
 */
#include "mathedit/windows/TabMathWindowUI.h"

#include "mathedit/windows/TabArrowMathWindowQD.h"

MathWindowUI* CreateMathWindowUI() { return new TabMathWindowUI(); }

MathWindowQD* TabMathWindowUI::inner() { return window ? window->GetMathWindow() : nullptr; }

TabArrowMathWindowQD* TabMathWindowUI::CreateMathWindow(const KitRect& rect, int justification,
                                                        unsigned short widgetId, unsigned short style, bool readOnly,
                                                        MathWindowType type) {
    // Inset is 0, so the limits are the window's full edges, and the steps in Message that select
    // the whole content on focus stay off.
    window = new TabArrowMathWindowQD(rect, justification, widgetId, style, readOnly, type, 30720, 30720, 0, 0, 0);
    return window;
}

int TabMathWindowUI::GetJustification() { return window ? window->Justification() : 0; }

void TabMathWindowUI::SetJustification(int j) {
    // Only the stored bits change; the content moves at the next layout, for instance through
    // ResizeToFitMath.
    if (window)
        window->SetJustification(j);
}

void TabMathWindowUI::TabRight() {
    if (window)
        window->TabRight();
}

void TabMathWindowUI::TabLeft() {
    if (window)
        window->TabLeft();
}

bool TabMathWindowUI::GetPanMode() { return window && (window->flags & TabArrowMathWindowQD::FlagPanMode); }

void TabMathWindowUI::SetPanMode(bool on) {
    if (!window)
        return;
    if (on)
        window->PanModeOn();
    else
        window->PanModeOff();
}

void TabMathWindowUI::PanDelta(short dx) {
    if (window)
        window->PanDelta(dx);
}

void TabMathWindowUI::PanToFarLeft() {
    // The delta lines up the two left client edges: container 21 and inner -79 give 21 + 79 = 100,
    // a slide to the right.
    if (MathWindowQD* w = inner())
        window->PanDelta(static_cast<short>(window->clientRect.left - w->clientRect.left));
}

void TabMathWindowUI::PanToFarRight() {
    // Usually negative when content is hidden on the right: container 100 and inner 180 give -80.
    if (MathWindowQD* w = inner())
        window->PanDelta(static_cast<short>(window->clientRect.right - w->clientRect.right));
}

void TabMathWindowUI::Set(CLinearMathObject m) {
    if (MathWindowQD* w = inner())
        w->SetMathObject(m, true);
}

void TabMathWindowUI::Set(QDString& s) {
    if (MathWindowQD* w = inner())
        w->SetMathObject(s, true);
}

CLinearMathObject TabMathWindowUI::GetMathObject() {
    MathWindowQD* w = inner();
    return w ? w->content : CLinearMathObject();
}

QDString TabMathWindowUI::GetText() {
    MathWindowQD* w = inner();
    return w ? w->GetRawText(true) : QDString("");
}

bool TabMathWindowUI::GetReadOnly() {
    MathWindowQD* w = inner();
    return w && (w->flags & MathWindowQD::FlagReadOnly);
}

void TabMathWindowUI::SetReadOnly(bool on) {
    if (MathWindowQD* w = inner())
        w->SetReadOnly(on);
}

void TabMathWindowUI::SelectAll() {
    if (MathWindowQD* w = inner())
        w->SelectAll();
}

void TabMathWindowUI::UnSelectAll() {
    MathWindowQD* w = inner();
    if (!w)
        return;
    // Called while the selection and caret flags are still set; they are cleared afterwards.
    w->HideSelectionOrCursor(false);
    w->cursorShown = 0;
    w->hasSelection = 0;
}

bool TabMathWindowUI::IsSelectAll() {
    MathWindowQD* w = inner();
    return w && w->IsSelectAll();
}

bool TabMathWindowUI::ResizeToFitMath() { return window && window->ResizeToFitMath(); }
