#include "apps/shared/dialogs/LineEdit.h"

#include <cstring>

#include "toolkit/kit/KitInputCursor.h"
#include "toolkit/kit/KitScreen.h"

LineEdit::LineEdit(const KitRect& rect, const char* initial, unsigned short id, unsigned short style,
                   short maxLength, int option)
    : KitString(rect, initial, id, style, maxLength, option) {
    ReplaceBackup();
}

void LineEdit::ReplaceBackup() {
    delete[] undoText;
    undoText = nullptr;
    if (text && Length() > 0) {
        const size_t n = std::strlen(text) + 1;
        undoText = new char[n];
        std::memcpy(undoText, text, n);
    }
}

void LineEdit::DataSetBackup(const char* newText) {
    KitString::DataSet(newText);
    ReplaceBackup();
}

unsigned short LineEdit::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgGainFocus:
        // Unlike a plain field, the backup is not retaken here.
        FocusGained(m, false);
        return 0;
    case MsgLoseFocus:
        KitThing::Message(m);
        if (editFlags & EditModified)
            Signal(10);
        // The cursor is given up, not only hidden for one blink: when the
        // focus goes to the dialog itself no other field takes it over, and
        // its timer went on drawing it in this field.
        if (KitInputCursor::GetCursorOwner() == this) {
            if (KitInputCursor* c = KitInputCursor::mpCurrentCursorInstance; c && c->active)
                c->DeactivateCursor();
            KitInputCursor::ReleaseCursorOwner(this);
        }
        ClearState();
        if (Screen())
            Screen()->Invalidate(fullRect);
        Draw();
        return 0;
    default:
        return KitString::Message(m);
    }
}
