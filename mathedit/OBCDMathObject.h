// A decimal number shown as a text leaf in the current number format. While
// live it keeps its value: it follows format changes and hands the CAS all
// 15 digits whatever it shows. Taken into editable input it is fixed into
// plain text that no longer follows the format.
#pragma once

#include "mathedit/StringMathObject.h"
#include "numbers/obcd.h"

class OBCDMathObject : public StringMathObject {
public:
    // Shown in the current format.
    explicit OBCDMathObject(const obcd& value);
    // Text and value as stored, not formatted again.
    OBCDMathObject(const QDString& text, const obcd& value);

    using StringMathObject::ConvertToText;
    using StringMathObject::Insert;

    int Type() const override { return KindNumber; }
    void ConvertToText(MathTextStream& stream, CursorSelection* selection) override;
    LinearMathObject* Clone() override;
    // An insertion aimed elsewhere in the tree leaves the number as it is.
    CLinearMathObject Insert(CursorLocation& cursor, CLinearMathObject& object) override;
    void WriteData(QDWriteFile& file) override;

    // A finite value is shown in the current format; any other value is
    // only kept.
    void SetOBCD(const obcd& value);
    // Formats again; answers whether the shown text changed.
    bool UpdateForDisplayMode();
    // Plain text from now on: the Norm text of the value, no value kept.
    void FixOBCDString();
    // Holds a finite value and so follows the format.
    bool IsLive() const { return m_value.b[0] <= 0x0F; }
    const obcd& Value() const { return m_value; }

private:
    obcd m_value;
};
