/*
 * Checks the text of dialog fields and keeps the parsed result for the dialog to read. Each
 * Validate runs the check of a base class first and returns at once if that answers nonzero; the
 * fields for absolute references and ranges then normalise what their base has parsed. The parsed
 * members are meant to be read only after a 0.
 */
#include "apps/spreadsheet/SheetInputFields.h"

#include "apps/shared/dialogs/QDValidatingThing.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "apps/spreadsheet/SheetErrors.h"
#include "apps/spreadsheet/SheetFormulaParse.h"
#include "apps/spreadsheet/SheetReferenceNodes.h"
#include "cas/kernel/Nodes.h"
#include "core/QDString.h"
#include "system/Messages.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

constexpr unsigned short kFieldStyle = 0x8108;
constexpr short kFieldLength = 1365;
constexpr int kOutsideGrid = 28;
constexpr unsigned short kNamesCells = 33;
constexpr int kCellOutOfRange = 1422;

// "Cell out of range" for a reference past the grid; other results pass.
unsigned short OutOfRange(int result) {
    // A 0 for success passes through here too, so callers can return the answer directly.
    if (result != kOutsideGrid) return static_cast<unsigned short>(result);
    ErrorWindow(GetLangText(340), GetLangText(kCellOutOfRange), true);
    return ValidReported;
}

} // namespace

// The given reference only fills the text; the member stays 0, 0 until Validate has parsed that
// text.
QDReferenceEdit::QDReferenceEdit(short width, QDCellReference ref, unsigned short id)
    : QDValidateString(width, QDString(ref).Text(), id, kFieldStyle, kFieldLength) {}

unsigned short QDReferenceEdit::Validate() {
    if (const unsigned short r = QDValidateString::Validate()) return r;
    return OutOfRange(ParseReference(Text().Text(), reference));
}

unsigned short QDAbsReferenceEdit::Validate() {
    if (const unsigned short r = QDReferenceEdit::Validate()) return r;
    reference = reference.Abs();
    return 0;
}

QDRangeEdit::QDRangeEdit(short width, QDCellRange r, unsigned short id)
    : QDValidateString(width, QDString(r).Text(), id, kFieldStyle, kFieldLength) {
    // The parameter r is shown as text, while the member starts at zeros and gets its value in
    // Validate.
    range.row0 = range.col0 = range.row1 = range.col1 = 0;
}

unsigned short QDRangeEdit::Validate() {
    if (const unsigned short r = QDValidateString::Validate()) return r;
    if (const unsigned short r = OutOfRange(ParseRange(Text().Text(), range))) return r;
    // Multiplied in 64 bits so that the product cannot wrap below the limit. With largestCount
    // 100, 10 by 10 cells pass and 11 by 10 are refused; range holds the refused one by then.
    if (sizeCheck && static_cast<uint64_t>(range.Width()) * static_cast<uint64_t>(range.Height()) > largestCount) {
        CellRangeTooLargePopup();
        return ValidReported;
    }
    return 0;
}

unsigned short QDAbsRangeEdit::Validate() {
    if (const unsigned short r = QDRangeEdit::Validate()) return r;
    range = range.Abs();
    return 0;
}

unsigned short QDFormulaEdit::Validate() {
    if (const unsigned short r = QDValidateString::Validate()) return r;
    const QDString text = Text();
    // A scratch cell that serves only to parse the entry; neither it nor the parsed expression is
    // kept.
    SheetDataCell cell;
    QDExpression parsed;
    int position = 0, code = 0;
    const int kind = cell.ParseString(text.Text(), &position, &code, parsed);
    const alg_expr_node* tree = parsed.GetInternalExpression();
    // Only a value entry is refused for naming cells; a formula with the same reference passes on
    // to the parser's code.
    if (kind == SheetDataCell::EntryValue && tree && (tree->flags & kSheetHasReference)) return kNamesCells;
    return code == ValidReported ? 0 : static_cast<unsigned short>(code);
}

QDFormulaExpression::QDFormulaExpression(short width, const char* text, unsigned short id, unsigned short, short)
    : QDExpressionEdit(width, QDExpression(), id) {
    // The base is built with an empty expression, so the text has to be set afterwards. A null
    // text leaves the field at that empty expression.
    if (text) DataSet(text);
}

unsigned short QDFormulaExpression::Validate() {
    // Goes straight to the plain text check and passes over the one of QDExpressionEdit, the
    // direct base.
    if (const unsigned short r = QDValidateString::Validate()) return r;
    // Cleared first, so the expression of an earlier check does not linger if this parse stores
    // nothing.
    expression = QDExpression();
    QDString text = Text();
    // "A1+2" is parsed as "=A1+2", since without the "=" it would be read as a value. Only the
    // local copy gets the sign, not the text in the field.
    if (text.Text()[0] != '=') text = QDString("=") + text;
    SheetDataCell cell;
    int position = 0, code = 0;
    cell.ParseString(text.Text(), &position, &code, expression);
    return code == ValidReported ? 0 : static_cast<unsigned short>(code);
}
