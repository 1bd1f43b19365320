// A static prompt that shows a label followed by a BCD number, formatted
// when it is drawn (the coordinate box, modify prompts, G-Solve results and
// values printed by programs). Its text reads back as label plus the value
// with 15 digits, for copying a result.
#pragma once

#include "core/QDString.h"
#include "numbers/obcd.h"
#include "toolkit/kit/KitPrompt.h"

class OBCDPrompt : public KitPrompt {
public:
    OBCDPrompt(const KitRect& rect, const char* text, unsigned short id, unsigned short style, KitColor* colour);

    void Draw() override;
    // Plain text: the number is hidden and the label emptied.
    void DataSet(const char* text) override;
    // Replaces the label only (no redraw).
    void LeftDataSet(const char* label);
    // Shows value after the label; digits 0 chooses them from the label's
    // width when drawn.
    void DataSet(const obcd& value, unsigned short digits);
    void DataSet(const char* label, const obcd& value, unsigned short digits);
    // Label plus the value's 15-digit text; valid until the next call.
    const char* DataGet15();

    bool HasValue() const { return hasValue != 0; }
    const obcd& Value() const { return value; }
    // The number's text as Draw shows it.
    QDString DrawnValueText() const;

private:
    // The text of a value that is no finite number: its Norm text, or
    // "Error" when that is too long to show.
    static QDString SpecialValueText(const obcd& v);
    // Digits for Draw when none were given: fewer for a wider label.
    int DigitsForLabel() const;
    // Draws a changed field on the graph window's plot composed afresh.
    void RedrawOverPlot();

    obcd value{};
    QDString label;
    QDString text15;
    int hasValue = 0;
    int digits = 0;
};
