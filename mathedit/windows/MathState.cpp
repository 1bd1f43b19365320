/*
 * Saves and restores a MathWindow, either as a whole state or as a cursor record. MathState owns a
 * private clone of the mode, while both classes refer to the window through a weak token.
 * Restoring locks that token first and passes null if the window is gone.
 */
#include "mathedit/windows/MathState.h"

#include "mathedit/LinearMathObject.h"
#include "mathedit/windows/MathWindow.h"
#include "toolkit/kit/KitScreen.h"

MathState& MathState::operator=(const MathState& other) {
    // Without this check, SetMode would delete the mode and then clone the deleted object.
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
    // Detaching keeps the mode's destructor from touching the window.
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
    // If no record is taken, the token stays empty and Window() answers null.
    if (!TakeCursorRecord(w, *this))
        return;
    window = w->LifeToken();
}

MathWindow* MathInputState::Window() const {
    const std::shared_ptr<MathWindow*> alive = window.lock();
    return alive ? *alive : nullptr;
}

void MathInputState::Restore() {
    RestoreCursorRecord(Window(), *this, [] {});
}
