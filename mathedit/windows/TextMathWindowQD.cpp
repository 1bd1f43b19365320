/*
 * Turns the clipboard's contents into a formula for a one-line window. Math input is tried first
 * and flattened; when it is absent, invalid, empty or two-dimensional, the clipboard's text is
 * wrapped in a string object and formatted instead.
 */
#include "mathedit/windows/TextMathWindowQD.h"

#include "core/QDClipboard.h"
#include "mathedit/LMOFunctional.h"
#include "mathedit/StringMathObject.h"

namespace {

bool hasTwoDimensionalElement(const CLinearMathObject& math) {
    switch (math->Type()) {
    case LinearMathObject::KindRow:
    case LinearMathObject::KindMultiLineText:
    case LinearMathObject::KindVectoredRow: {
        Contains2DElementMOFunctional search;
        search.ApplyRecursive(math.Get());
        return search.m_found != 0;
    }
    case LinearMathObject::KindText:
    case LinearMathObject::KindNumber:
        return false;
    // Kinds not listed above count as two-dimensional, so a new kind is kept out until it is added
    // here.
    default:
        return true;
    }
}

} // namespace

bool TextMathWindowQD::GetClipboardContents(QDClipboard* clipboard, CLinearMathObject& out) {
    if (!clipboard)
        return false;
    if (clipboard->FormatIsAvailable(QDClipboard::FormatMathInput)) {
        CLinearMathObject math;
        clipboard->AsMathInput(math);
        if (math.IsValidObject() && math->m_length > 0 && !hasTwoDimensionalElement(math)) {
            CursorLocation at;
            out = math->ConvertToSingleLine(at);
            return true;
        }
    }
    if (clipboard->FormatIsAvailable(QDClipboard::FormatText)) {
        QDString text;
        clipboard->AsSingleLineString(text);
        if (text.ByteLength() > 0) {
            out = CLinearMathObject(new StringMathObject(text));
            // The selection runs from 0 to the object's length, so the current format is applied
            // to the whole text.
            CursorSelection all(out, 0, out->m_length);
            out = out->FormatSelection(&all, GetCurrentFormat());
            return true;
        }
    }
    return false;
}
