// The one-line fields of the sheet dialogs that check their own text when
// the dialog asks: a cell reference, a range (with an optional limit on its
// cell count), a cell entry and a formula expression. Each answers 0 when
// the text is usable, 134 after it has shown why not, or an error number
// for the dialog to show.
#pragma once

#include <cstdint>

#include "apps/shared/dialogs/QDValidateString.h"
#include "apps/spreadsheet/QDCellRange.h"

class QDReferenceEdit : public QDValidateString {
public:
    QDReferenceEdit(short width, QDCellReference reference, unsigned short id);
    unsigned short Validate() override;

    QDCellReference reference{0, 0};
};

// The reference without absolute marks, a 0 part read as 1.
class QDAbsReferenceEdit : public QDReferenceEdit {
public:
    using QDReferenceEdit::QDReferenceEdit;
    unsigned short Validate() override;
};

class QDRangeEdit : public QDValidateString {
public:
    QDRangeEdit(short width, QDCellRange range, unsigned short id);
    unsigned short Validate() override;

    // On: a range of more than largestCount cells is refused.
    bool sizeCheck = false;
    uint32_t largestCount = 0;
    QDCellRange range;
};

// The range positive and ordered.
class QDAbsRangeEdit : public QDRangeEdit {
public:
    using QDRangeEdit::QDRangeEdit;
    unsigned short Validate() override;
};

// A cell entry as typed into a cell: "=" makes a formula; a value entry may
// not name cells (33).
class QDFormulaEdit : public QDValidateString {
public:
    using QDValidateString::QDValidateString;
    unsigned short Validate() override;
};

// A formula with or without its "=": the parsed formula goes into the
// field's expression.
class QDFormulaExpression : public QDExpressionEdit {
public:
    QDFormulaExpression(short width, const char* text, unsigned short id, unsigned short style, short maxLength);
    unsigned short Validate() override;
};
