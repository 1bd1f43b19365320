/*
 * Passes pen, key and focus calls to the current mode and manages the lifetime of the modes the
 * window is given. ProcessEvent installs a pending mode first, and the base class then dispatches
 * to the handlers here, which reach the mode through forward. Modes that go out of use pass
 * through discard, which spares a borrowed one and puts off deletion while a handler runs.
 */
#include "mathedit/windows/SCWindowWithMode.h"

SCWindowWithMode::SCWindowWithMode(const KitRect& rect) : SCWindow(rect, 0, 0, 1) {}

SCWindowWithMode::~SCWindowWithMode() {
    SCMode* current = mode;
    SCMode* pending = nextMode;
    mode = nextMode = nullptr;
    discard(current);
    discard(pending);
    discard(displaced);
    displaced = nullptr;
}

void SCWindowWithMode::discard(SCMode* m) {
    if (!m)
        return;
    // A borrowed mode is only forgotten; its caller still holds it.
    if (m == borrowed) {
        borrowed = nullptr;
        return;
    }
    if (running > 0)
        doomed.push_back(m);
    else
        delete m;
}

// running counts nested calls. If a handler triggers a second event whose handler replaces the
// mode, running is 2: the old mode goes to doomed, stays there when the inner call returns at 1,
// and is deleted when the outer one reaches 0.
template <class F>
auto SCWindowWithMode::forward(F f, decltype(f(nullptr)) none) {
    if (!mode)
        return none;
    ++running;
    auto result = f(mode);
    if (--running == 0) {
        // The list is emptied before deleting, so a destructor that comes back into forward cannot
        // meet the same modes again.
        std::vector<SCMode*> gone;
        gone.swap(doomed);
        for (SCMode* m : gone)
            delete m;
    }
    return result;
}

void SCWindowWithMode::SetMode(SCMode* m) {
    SCMode* old = mode;
    mode = m;
    // Passing the borrowed mode here hands it to the window, which deletes it from now on.
    if (m == borrowed)
        borrowed = nullptr;
    if (m == displaced)
        displaced = nullptr;
    if (old != m)
        discard(old);
    if (m)
        m->SetScreen(this);
    SCMode* pending = nextMode;
    nextMode = nullptr;
    if (pending != m)
        discard(pending);
}

void SCWindowWithMode::SetNextMode(SCMode* m) {
    SCMode* pending = nextMode;
    nextMode = m;
    // A pending mode that is already current stays alive, since it is still in use.
    if (pending != m && pending != mode)
        discard(pending);
}

void SCWindowWithMode::NonOwnerSetMode(SCMode* m) {
    if (m == mode)
        return;
    if (m && m == displaced) {
        // The caller gives back the window's own mode: owned again.
        displaced = nullptr;
        if (mode == borrowed)
            borrowed = nullptr;
        else
            discard(mode);
        mode = m;
        return;
    }
    // Only an owned mode is parked. When one borrowed mode follows another, the parked mode stays
    // as it is.
    if (mode && mode != borrowed) {
        discard(displaced);
        displaced = mode;
    }
    mode = m;
    borrowed = m;
}

void SCWindowWithMode::ClearMode() {
    SCMode* old = mode;
    mode = nullptr;
    discard(old);
}

void SCWindowWithMode::NextMode() {
    if (!nextMode)
        return;
    SCMode* old = mode;
    mode = nextMode;
    nextMode = nullptr;
    if (old != mode)
        discard(old);
}

SCMode* SCWindowWithMode::GetActiveMode() {
    NextMode();
    return mode;
}

int SCWindowWithMode::ProcessEvent(SCEvent& event) {
    NextMode();
    return SCWindow::ProcessEvent(event);
}

void SCWindowWithMode::OnLButtonDownEvent(SCEvent& e) {
    // forward stores a result, so a void handler is wrapped to answer 0.
    forward([&](SCMode* m) { m->OnLButtonDownEvent(e); return 0; }, 0);
}

void SCWindowWithMode::OnLButtonUpEvent(SCEvent& e) {
    forward([&](SCMode* m) { m->OnLButtonUpEvent(e); return 0; }, 0);
}

void SCWindowWithMode::OnMouseMoveEvent(SCEvent& e) {
    forward([&](SCMode* m) { m->OnMouseMoveEvent(e); return 0; }, 0);
}

void SCWindowWithMode::OnMouseEnterEvent(SCEvent& e) {
    forward([&](SCMode* m) { m->OnMouseEnterEvent(e); return 0; }, 0);
}

void SCWindowWithMode::OnMouseExitEvent(SCEvent& e) {
    forward([&](SCMode* m) { m->OnMouseExitEvent(e); return 0; }, 0);
}

int SCWindowWithMode::OnKeyEvent(SCEvent& e) {
    return forward([&](SCMode* m) { return m->OnKeyEvent(e); }, 0);
}

int SCWindowWithMode::OnExtendedKeyEvent(SCEvent& e) {
    return forward([&](SCMode* m) { return m->OnExtendedKeyEvent(e); }, 0);
}

void SCWindowWithMode::LosingFocus() {
    forward([&](SCMode* m) { m->LosingFocus(); return 0; }, 0);
}
