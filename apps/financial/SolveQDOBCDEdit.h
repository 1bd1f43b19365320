// The number edits of solvable financial fields: the "=" key in them is not
// typed but clicks the row's solve button (the widget with the edit's id +
// 100), so the page solves that field.
#pragma once

#include "apps/shared/dialogs/QDValidateString.h"

class SolveQDOBCDEdit : public QDOBCDEdit {
public:
    using QDOBCDEdit::QDOBCDEdit;
    unsigned short Message(const KitMessage& m) override;
};

class SolveQDIntEdit : public QDIntEdit {
public:
    using QDIntEdit::QDIntEdit;
    unsigned short Message(const KitMessage& m) override;
};

// True when the message was the "=" key and the click went out.
bool PostSolveClick(const KitThing* edit, const KitMessage& m);
