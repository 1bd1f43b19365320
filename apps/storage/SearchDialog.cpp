/*
 * Edits through typed, its own buffer, and copies that to the caller's string after a search
 * signal.
 */
#include "apps/storage/SearchDialog.h"

#include <cstring>

#include "toolkit/kit/KitSignal.h"

SearchDialog::SearchDialog(const char* title, QDString* text, KeypadState keypad)
    : StorageArrowDialog(title, "", nullptr, TypeSearch, MaxSearchLength, keypad, false), searchText(text) {
    if (text) std::strncpy(typed, text->Text(), MaxSearchLength);
    typed[MaxSearchLength] = 0;
    // typed is initialized only after the base constructor has run, which therefore got null.
    this->text = typed;
    if (typed[0]) SetName(typed);
}

unsigned short SearchDialog::Message(const KitMessage& m) {
    const bool closing = (m.type == SignalType(1006) || m.type == SignalType(1007)) && !FieldText().IsEmpty();
    const unsigned short r = StorageArrowDialog::Message(m);
    // The base call above fills typed; copying sooner would return the old text.
    if (closing && searchText) *searchText = QDString(typed);
    return r;
}
