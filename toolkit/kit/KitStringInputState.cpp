/*
 * Takes a snapshot of a KitString's cursor, mark and scroll values, and on request its texts, to
 * put back later. SaveState fills it, Clone copies it, and Restore writes it into the owner and
 * redraws. The owner is only pointed to, so it must still exist when Restore runs.
 */
#include <cstring>
#include <string>

#include "toolkit/kit/KitInputCursor.h"
#include "toolkit/kit/KitString.h"

namespace {
// The first bit above the five edit flags that the 0x1F mask keeps, so both fit in one flags byte.
constexpr unsigned char kTextsSaved = 0x20;

char* duplicate(const char* s) {
    if (!s) return nullptr;
    const std::size_t n = std::strlen(s);
    char* c = new char[n + 1];
    std::memcpy(c, s, n + 1);
    return c;
}
}

// A text that is not owned stays borrowed: both snapshots then point at the same buffer and
// neither deletes it.
KitStringInputState::KitStringInputState(const KitStringInputState& o)
    : KitInputState(),
      owner(o.owner),
      undoText(duplicate(o.undoText)),
      text(o.textOwned ? duplicate(o.text) : o.text),
      textOwned(o.textOwned),
      cursorIndex(o.cursorIndex),
      dragAnchor(o.dragAnchor),
      markStart(o.markStart),
      markEnd(o.markEnd),
      firstVisible(o.firstVisible),
      lastPenX(o.lastPenX),
      lastVisible(o.lastVisible),
      rightOfLastVisible(o.rightOfLastVisible),
      textLength(o.textLength),
      flags(o.flags),
      freshPenDown(o.freshPenDown) {}

KitStringInputState::~KitStringInputState() {
    delete[] undoText;
    if (textOwned) delete[] text;
}

KitStringInputState* KitStringInputState::Clone() { return new KitStringInputState(*this); }

void KitStringInputState::SaveState(KitString* o, bool withTexts) {
    owner = o;
    if (!o) return;
    cursorIndex = o->cursorIndex;
    dragAnchor = o->dragAnchor;
    markStart = o->markStart;
    markEnd = o->markEnd;
    firstVisible = o->firstVisible;
    lastPenX = o->lastPenX;
    lastVisible = o->lastVisible;
    rightOfLastVisible = o->rightOfLastVisible;
    textLength = (short)o->textLength;
    flags = (unsigned char)(o->editFlags & 0x1F);
    freshPenDown = o->freshPenDown;
    // flags was just rewritten without kTextsSaved, so Restore ignores texts left from an earlier
    // save.
    if (!withTexts) return;
    flags |= kTextsSaved;
    delete[] undoText;
    undoText = duplicate(o->undoText);
    // The old textOwned decides this delete, so it must run before the flag takes its new value.
    if (textOwned) delete[] text;
    textOwned = o->IsCopyMode();
    text = textOwned ? duplicate(o->GetText()) : o->text;
}

void KitStringInputState::Restore() {
    if (!owner) return;
    if (flags & kTextsSaved) {
        // The undo text goes in first so that SaveUndo runs while it is the current text.
        owner->DoDataSetNoCRLF(undoText);
        owner->SaveUndo();
        owner->DoDataSetNoCRLF(text);
    }
    // The saved positions fit only a text of the saved length; otherwise nothing but the texts is
    // put back.
    if ((short)owner->textLength != textLength) return;
    owner->cursorIndex = cursorIndex;
    owner->dragAnchor = dragAnchor;
    owner->markStart = markStart;
    owner->markEnd = markEnd;
    owner->firstVisible = firstVisible;
    owner->lastPenX = lastPenX;
    owner->lastVisible = lastVisible;
    owner->rightOfLastVisible = rightOfLastVisible;
    owner->freshPenDown = freshPenDown;
    owner->editFlags = (unsigned char)(flags & 0x1F);
    const bool editing = (owner->editFlags & KitString::EditEditing) != 0;
    KitInputCursor::ICURinfo info;
    info.height = owner->textHeight;
    if (KitTextInputCursor* c = KitTextInputCursor::Instance()) {
        c->InitCursor(owner, KitInputCursor::ICURBar, info);
        c->enabled = editing ? 1 : 0;
    }
    if (editing) owner->UpdateCursorPos();
    if (KitScreen* scr = KitThing::Screen()) scr->Invalidate(owner->fullRect);
    owner->Draw();
}
