#include "apps/ezettel/EZettelSelect.h"

#include "apps/ezettel/EZettelModuleWindow.h"
#include "toolkit/kit/KitPresentationManager.h"

EZettelSelect::EZettelSelect(EZettelModuleWindow* w)
    : KitThing(KitRect(w->clientRect.left, w->clientRect.top, w->clientRect.left, w->clientRect.top), kId, 1),
      window(w) {
    type = kKind;
    AddStatus(StatusNonClient);
}

EZettelSelect::~EZettelSelect() {
    if (isCaptured())
        if (KitPresentationManager* pm = Presentation()) pm->ReleasePointer(this);
}

bool EZettelSelect::isCaptured() const {
    KitPresentationManager* pm = Presentation();
    return pm && pm->GetPointerOwner() == this;
}

KitThing* EZettelSelect::GetDefaultFocus() { return window->FindDocumentObject(current); }

void EZettelSelect::Shift(short dx, short dy) {
    if (!active) return;
    anchor.x = static_cast<short>(anchor.x + dx);
    anchor.y = static_cast<short>(anchor.y + dy);
    current.x = static_cast<short>(current.x + dx);
    current.y = static_cast<short>(current.y + dy);
}

unsigned short EZettelSelect::Message(const KitMessage& m) { return KitThing::Message(m); }

// ---- the window's side ----------------------------------------------------------

bool EZettelModuleWindow::IsMultiSelect() const { return selection && selection->active; }

void EZettelModuleWindow::SelectAll() {}

void EZettelModuleWindow::StartSelection() {}
