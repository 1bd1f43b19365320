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
    if (!mode)
        return;
    auto* window = dynamic_cast<MathWindowQD*>(mode->GetScreen());
    if (!window)
        return;
    KitScreen* screen = KitThing::Screen();
    if (screen) {
        screen->BeginDraw(window);
        screen->Invalidate(window->fullRect);
    }
    window->RestoreMathState(*this, true, false);
    window->Draw();
    if (screen)
        screen->EndDraw();
}

MathInputStateQD::MathInputStateQD(MathWindowQD* w) {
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
    format = static_cast<unsigned char>(w->PendingFormat());
}

MathWindowQD* MathInputStateQD::Window() const {
    const std::shared_ptr<MathWindowQD*> alive = window.lock();
    return alive ? *alive : nullptr;
}

CursorLocation MathInputStateQD::restoreLocation(int objectNumber, int index) const {
    return MathLocationByNumber(Window()->content, objectNumber, index);
}

void MathInputStateQD::Restore() {
    MathWindowQD* w = Window();
    if (!w || !(w->status & KitThing::StatusCurrent) || !w->content.IsValidObject())
        return;
    w->SetCursorLocation(restoreLocation(cursorObject, cursorIndex));
    w->OnCursorMoved(false);
    const auto setFormat = [&] {
        w->ClearPendingFormat();
        w->flags = static_cast<unsigned short>(w->flags | ((format & 3) << 11));
    };
    if (hasSelection) {
        w->activeEdge = restoreLocation(edgeObject, edgeIndex);
        if (w->activeEdge == w->cursor || w->content->m_length == 0) {
            w->hasSelection = 0;
            setFormat();
        } else {
            w->ComputeSelection(w->activeEdge, w->selection);
            w->AfterMovedSelection();
            w->flags = static_cast<unsigned short>(w->flags & ~MathWindowQD::FlagSelectAll);
            w->hasSelection = hasSelection;
            setFormat();
        }
    } else {
        w->hasSelection = 0;
        setFormat();
    }
    w->InvalidateR(KitRect(0, 0, static_cast<short>(w->clientRect.right - w->clientRect.left),
                           static_cast<short>(w->clientRect.bottom - w->clientRect.top)));
    w->Draw();
}
