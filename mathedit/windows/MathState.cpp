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
    MathWindow* w = alive ? *alive : nullptr;
    if (!w)
        return;
    KitScreen* screen = KitThing::Screen();
    if (screen) {
        screen->BeginDraw(w);
        screen->Invalidate(w->fullRect);
    }
    w->RestoreMathState(*this, true, false);
    w->Draw();
    if (screen)
        screen->EndDraw();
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

CursorLocation MathInputState::restoreLocation(int objectNumber, int index) const {
    return MathLocationByNumber(Window()->content, objectNumber, index);
}

void MathInputState::Restore() {
    MathWindow* w = Window();
    if (!w || !(w->status & KitThing::StatusCurrent) || !w->content.IsValidObject())
        return;
    w->SetCursorLocation(restoreLocation(cursorObject, cursorIndex));
    w->OnCursorMoved(false);
    if (hasSelection) {
        w->activeEdge = restoreLocation(edgeObject, edgeIndex);
        if (w->activeEdge == w->cursor || w->content->m_length == 0) {
            w->hasSelection = 0;
        } else {
            w->ComputeSelection(w->activeEdge, w->selection);
            w->AfterMovedSelection();
            w->flags = static_cast<unsigned char>(w->flags & ~MathWindow::FlagSelectAll);
            w->hasSelection = hasSelection;
        }
    } else {
        w->hasSelection = 0;
    }
    w->InvalidateR(KitRect(0, 0, static_cast<short>(w->clientRect.right - w->clientRect.left),
                           static_cast<short>(w->clientRect.bottom - w->clientRect.top)));
    w->Draw();
}
