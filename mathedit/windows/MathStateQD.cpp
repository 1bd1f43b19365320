/*
 * Saves and restores a MathWindowQD, either as a whole state or as a cursor record. MathStateQD
 * holds its mode by reference count, and MathInputStateQD holds the window by a weak token plus
 * the pending format.
 */
#include "mathedit/windows/MathStateQD.h"

#include "mathedit/LinearMathObject.h"
#include "mathedit/windows/MathWindowQD.h"
#include "toolkit/kit/KitScreen.h"

MathStateQD& MathStateQD::operator=(const MathStateQD& other) {
    if (this == &other)
        return *this;
    content = other.content;
    cursor = other.cursor;
    selection = other.selection;
    flags = other.flags;
    SetMode(other.mode);
    return *this;
}

MathStateQD::~MathStateQD() {
    // A mode with another holder keeps its screen, as that holder may still use it.
    if (mode && mode->refCount < 2)
        mode->SetScreen(nullptr);
}

void MathStateQD::SetMode(const PSCMode& m) {
    if (mode)
        mode->SetScreen(nullptr);
    mode.DestroyObject();
    mode = m.Get();
    mode.OwnContents();
    // A clone is bound to nothing until it is restored.
    if (mode && mode.Get() != m.Get())
        mode->SetScreen(nullptr);
}

bool MathStateQD::IsValid() const { return content.IsValidObject() && static_cast<bool>(mode); }

void MathStateQD::Restore() {
    if (mode)
        RestoreStateIntoWindow(dynamic_cast<MathWindowQD*>(mode->GetScreen()), *this);
}

MathInputStateQD::MathInputStateQD(MathWindowQD* w) {
    if (!TakeCursorRecord(w, *this))
        return;
    window = w->LifeToken();
    format = static_cast<unsigned char>(w->PendingFormat());
}

MathWindowQD* MathInputStateQD::Window() const {
    const std::shared_ptr<MathWindowQD*> alive = window.lock();
    return alive ? *alive : nullptr;
}

void MathInputStateQD::Restore() {
    MathWindowQD* w = Window();
    RestoreCursorRecord(w, *this, [&] {
        // Cleared first, because the OR below can only add bits. Format 2 gives 0x1000, format 3
        // gives 0x1800.
        w->ClearPendingFormat();
        w->flags = static_cast<unsigned short>(w->flags | ((format & 3) << 11));
    });
}
