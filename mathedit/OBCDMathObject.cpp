/*
 * Keeps a number's value and its shown text in step for as long as IsLive holds. SetOBCD does the
 * formatting for both a new value and a format change, and the other methods test IsLive to choose
 * between value and text.
 */
#include "mathedit/OBCDMathObject.h"

#include "core/streams/QDWriteFile.h"
#include "mathedit/MathTextStream.h"
#include "numbers/format/DisplayFormat.h"

OBCDMathObject::OBCDMathObject(const obcd& value) : StringMathObject("") { SetOBCD(value); }

OBCDMathObject::OBCDMathObject(const QDString& text, const obcd& value) : StringMathObject(text), m_value(value) {}

void OBCDMathObject::SetOBCD(const obcd& value) {
    m_value = value;
    if (!IsLive())
        return;
    char text[QD_TEXT_SIZE] = {};
    QD_Display_OBC(&m_value, text);
    ResetText(QDString(text));
}

bool OBCDMathObject::UpdateForDisplayMode() {
    const QDString before = Text();
    SetOBCD(m_value);
    // A value that is not live leaves the text untouched, so the answer is then false.
    return Text() != before;
}

void OBCDMathObject::FixOBCDString() {
    if (!IsLive())
        return;
    char text[QD_TEXT_SIZE] = {};
    QD_Norm_OBC(&m_value, text, 2);
    ResetText(QDString(text));
    // Must come last: the text is made from the value, which is given up here.
    Cal_setundef_OBC(&m_value);
}

void OBCDMathObject::ConvertToText(MathTextStream& stream, CursorSelection* selection) {
    // A selection inside the number copies what is shown, not the full digits.
    if (!IsLive() || (selection && selection->m_object.Get() == this)) {
        StringMathObject::ConvertToText(stream, selection);
        return;
    }
    char text[QD_TEXT_SIZE] = {};
    QD_15digit_OBC(&m_value, text);
    stream.WriteFlat(CursorLocation(CLinearMathObject(this), 0), text);
}

LinearMathObject* OBCDMathObject::Clone() {
    if (!IsLive())
        return StringMathObject::Clone();
    auto* copy = new OBCDMathObject(Text(), m_value);
    // The constructor takes text and value but no font.
    copy->SetFont(GetFont());
    return copy;
}

CLinearMathObject OBCDMathObject::Insert(CursorLocation& cursor, CLinearMathObject& object) {
    if (cursor.m_object.Get() == this)
        return LinearMathObject::Insert(cursor, object);
    return CLinearMathObject(this);
}

void OBCDMathObject::WriteData(QDWriteFile& file) {
    StringMathObject::WriteData(file);
    file.WriteDouble(m_value);
}
