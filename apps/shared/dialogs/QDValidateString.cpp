/*
 * Implements edit fields that check their own content when a validate message reaches them.
 * Validate returns 0 for acceptable text and otherwise a code; the derived fields run the base
 * check first and then turn the text into an expression, a number or a whole number. The converted
 * result is kept in a member beside the text, and the two can differ between checks, so the member
 * should be read only after Validate has returned 0.
 */
#include "apps/shared/dialogs/QDValidateString.h"

#include <string>

#include "apps/shared/CalculatorTextConversions.h"
#include "apps/shared/dialogs/QDValidatingThing.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalRelations.h"
#include "numbers/CalRounding.h"
#include "numbers/format/DisplayFormat.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

constexpr unsigned short EditStyle = 0x8108;
constexpr short EditMaxLength = 1365;

// The right and bottom edges are one less than the size: width 100 gives right 99.
KitRect ValidateFieldRect(short width) { return KitRect(0, 0, static_cast<short>(width - 1), QDValidateString::Height - 1); }

bool IsPlainNumber(const obcd& v) {
    // The library call takes a pointer to non-const, so it works on a copy.
    obcd c = v;
    return Cal_jdata_OBC(&c) == CNUM;
}

bool LessThan(const obcd& a, const obcd& b) {
    obcd x = a, y = b;
    return Cal_relat(&x, &y) == RLT;
}

// Returns the code as well, so that a check can show the message and refuse in one statement.
unsigned short FieldErrorBox(int message) {
    ErrorWindow(GetLangText(340), GetLangText(message), true);
    return ValidReported;
}

} // namespace

QDString OBCDFieldText(const obcd& value) {
    // "0" stands for any value that is not a plain number.
    char text[64] = "0";
    if (IsPlainNumber(value)) {
        obcd v = value;
        QD_15digit_OBC(&v, text, sizeof text);
    }
    return QDString(text);
}

QDValidateString::QDValidateString(short width, const char* text, unsigned short id, unsigned short style,
                                   short maxLength)
    : QDKitString(ValidateFieldRect(width), text ? text : "", id, style, maxLength) {}

QDString QDValidateString::Text() const {
    QDString s;
    SafeDataGet(s);
    return s;
}

unsigned short QDValidateString::Message(const KitMessage& m) {
    // Validate messages aimed at another target go on to the base class.
    if (m.type == MsgValidate && m.target == this)
        return Validate();
    return QDKitString::Message(m);
}

unsigned short QDValidateString::Validate() {
    if (!emptyAllowed && Length() == 0)
        return FieldErrorBox(1455);
    return 0;
}

QDExpressionEdit::QDExpressionEdit(short width, const QDExpression& e, unsigned short id)
    : QDValidateString(width, "", id, EditStyle, EditMaxLength), expression(e) {
    if (expression.HasUsableExpression())
        DataSet(expression.AsString().Text());
}

unsigned short QDExpressionEdit::Validate() {
    if (const unsigned short r = QDValidateString::Validate())
        return r;
    // The old expression is dropped before parsing, so it is gone even if the new text is refused.
    // The parser's result is passed on as the answer.
    expression = QDExpression();
    const QDString text = Text();
    int position = 0;
    return static_cast<unsigned short>(expression.QDExpressionFromString(text.Text(), 0, &position, 0));
}

QDOBCDEdit::QDOBCDEdit(short width, const char* text, unsigned short id)
    : QDValidateString(width, text, id, EditStyle, EditMaxLength) {
    // Gives value a defined content for an empty text; a text that fails to evaluate is set back
    // to 0 as well.
    Cal_setn_OBC(0, &value);
    if (text && *text && ExecuteToOBCD(text, value, 1) != 0)
        Cal_setn_OBC(0, &value);
}

// value keeps v itself even where the text shows "0" in its place, until Validate replaces it with
// what the text evaluates to.
QDOBCDEdit::QDOBCDEdit(short width, const obcd& v, unsigned short id)
    : QDValidateString(width, OBCDFieldText(v).Text(), id, EditStyle, EditMaxLength), value(v) {}

// Changes the shown text only; value stays as it is.
void QDOBCDEdit::SetOBCD(const obcd& v, int redraw) {
    DataSet(OBCDFieldText(v).Text());
    if (redraw && Screen()) {
        Screen()->Invalidate(clientRect);
        Draw();
    }
}

void QDOBCDEdit::SetValidRange(const obcd& a, const obcd& b) {
    // The bounds may come in either order: 10 and 1 give the range 1 to 10.
    minimum = LessThan(b, a) ? b : a;
    maximum = LessThan(b, a) ? a : b;
    const QDString text = Text();
    if (!text.IsEmpty()) {
        // Evaluated into a local, so clamping the text leaves value alone. With the range 1 to 10
        // a shown 20 becomes 10; text that does not evaluate to a plain number is left for
        // Validate.
        obcd shown{};
        if (ExecuteToOBCD(text.Text(), shown, 1) == 0 && IsPlainNumber(shown)) {
            if (LessThan(shown, minimum))
                DataSet(OBCDFieldText(minimum).Text());
            else if (LessThan(maximum, shown))
                DataSet(OBCDFieldText(maximum).Text());
        }
    }
    rangeSet = true;
}

void QDOBCDEdit::SetValidRange(int a, int b) {
    obcd x{}, y{};
    Cal_longto_OBC(a, &x);
    Cal_longto_OBC(b, &y);
    SetValidRange(x, y);
}

unsigned short QDOBCDEdit::Validate() {
    if (const unsigned short r = QDValidateString::Validate())
        return r;
    const QDString text = Text();
    // Writes straight into value, so a number refused by the range test below is already stored
    // there.
    if (const int r = ExecuteToOBCD(text.Text(), value, 1))
        return static_cast<unsigned short>(r);
    // Both comparisons are strict, so the bounds themselves are accepted.
    if (rangeSet && (LessThan(value, minimum) || LessThan(maximum, value))) {
        // The message names the range with "%f" for each bound.
        std::string message = GetLangText(1462);
        for (const obcd* bound : {&minimum, &maximum}) {
            // Each pass replaces the first "%f" still present, so the minimum fills the first and
            // the maximum the second: "%f to %f" becomes "1 to 10". A message with fewer marks is
            // shown with what it has.
            const std::string::size_type at = message.find("%f");
            if (at != std::string::npos)
                message.replace(at, 2, OBCDFieldText(*bound).Text());
        }
        ErrorWindow(GetLangText(340), message.c_str(), true);
        return ValidReported;
    }
    // Rewrites the field to show the number that was accepted.
    SetOBCD(value, 1);
    return 0;
}

QDIntEdit::QDIntEdit(short width, const char* text, unsigned short id) : QDOBCDEdit(width, text, id) {}

QDIntEdit::QDIntEdit(short width, int v, unsigned short id) : QDOBCDEdit(width, std::to_string(v).c_str(), id) {}

unsigned short QDIntEdit::Validate() {
    if (const unsigned short r = QDValidateString::Validate())
        return r;
    if (const unsigned short r = QDOBCDEdit::Validate())
        return r;
    // Runs last because it tests the value that the base check has just stored; a nonzero result
    // refuses it.
    if (Cal_cmpint_OBC(&value))
        return FieldErrorBox(1435);
    return 0;
}

int QDIntEdit::GetInt() {
    // Converts the value of the last check, not the text on screen. It stays 0 if the conversion
    // writes nothing.
    int32_t n = 0;
    obcd v = value;
    Cal_tolong_OBC(&v, &n);
    return n;
}
