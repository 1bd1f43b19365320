#include "mathedit/windows/MathState.h"

#include "mathedit/LinearMathObject.h"
#include "mathedit/windows/MathWindow.h"
#include "toolkit/kit/KitScreen.h"

MathState& MathState::operator=(const MathState& other) {
    if (this == &other)
        return *this;
    content = other.content;
    cursor = other.cursor;
    selection = other.selection;
    flags = other.flags;
    window = other.window;
    SetMode(other.mode);
    return *this;
}

MathState::~MathState() {
    if (mode)
        mode->SetScreen(nullptr);
    delete mode;
}

void MathState::SetMode(const SCMode* m) {
    if (mode) {
        // Detached first: a mode bound to a window lets go of it when deleted.
        mode->SetScreen(nullptr);
        delete mode;
    }
    // The clone serves no window until a restore installs it.
    mode = m ? const_cast<SCMode*>(m)->Clone() : nullptr;
    if (mode)
        mode->SetScreen(nullptr);
}

bool MathState::IsValid() const { return content.IsValidObject() && mode != nullptr; }

void MathState::Restore() {
    const std::shared_ptr<MathWindow*> alive = window.lock();
    RestoreStateIntoWindow(alive ? *alive : nullptr, *this);
}

MathInputState::MathInputState(MathWindow* w) {
    if (!w || !(w->status & KitThing::StatusCurrent))
        return;
    window = w->LifeToken();
    if (w->content.IsValidObject()) {
        cursorObject = w->content->GetChildObjectNumber(w->cursor.m_object.Get());
        cursorIndex = w->cursor.m_index;
    }
    hasSelection = w->hasSelection;
    if (hasSelection && w->content.IsValidObject()) {
        edgeObject = w->content->GetChildObjectNumber(w->activeEdge.m_object.Get());
        edgeIndex = w->activeEdge.m_index;
    }
}

MathWindow* MathInputState::Window() const {
    const std::shared_ptr<MathWindow*> alive = window.lock();
    return alive ? *alive : nullptr;
}

void MathInputState::Restore() {
    RestoreCursorRecord(Window(), *this, [] {});
}
