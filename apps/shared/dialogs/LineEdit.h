// The one-line number field of the graph dialogs. Esc brings back the text
// the program last put into the field (its backup), however often the field
// gains and loses the focus in between.
#pragma once

#include "toolkit/kit/KitString.h"

class LineEdit : public KitString {
public:
    LineEdit(const KitRect& rect, const char* text, unsigned short id, unsigned short style, short maxLength,
             int option);

    // Sets the text and makes it the backup (none for an empty field).
    void DataSetBackup(const char* text);
    unsigned short Message(const KitMessage& m) override;
    // The backup, or null.
    const char* Backup() const { return undoText; }

private:
    void ReplaceBackup();
};
