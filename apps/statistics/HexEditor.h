// The list editor's hidden converter, opened when the formula row commits
// the access code "TOVRE2": an expression typed on its input line is
// evaluated, and its integer part shown in decimal and in hexadecimal
// (negative values in two's complement of the shown width), with a chosen
// number of digits ("Figure") and grouping ("Space").
#pragma once

#include <string>

#include "mathedit/windows/QDDialog.h"
#include "numbers/obcd.h"

class KitTextButton;
class ListLineEditor;

class HexEditor : public QDDialog {
public:
    static constexpr unsigned short kLineId = 100;
    static constexpr unsigned short kDecId = 110;
    static constexpr unsigned short kHexId = 111;
    static constexpr unsigned short kKeyId = 120;
    // Grouping entries 200 ("NoSpace") and 201-205 ("2Space"-"6Space");
    // figure entries 300 ("Auto") and 301-313 ("1Fig"-"13Fig").
    static constexpr int kNoSpace = 200;
    static constexpr int kAutoFigures = 300;

    HexEditor();
    ~HexEditor() override;
    unsigned short Message(const KitMessage& m) override;
    void Draw() override;

    // Evaluates the input line and fills both outputs; false after an
    // error (shown, both outputs emptied).
    bool Calc();
    // The hexadecimal digits of an integer value, shown.
    void HexCalc(obcd* value);
    // The digits formatted by the figure and grouping choices into the
    // hexadecimal line.
    void ReHex();

    void SetGrouping(int choice);
    void SetFigures(int choice);

    ListLineEditor* Input() const { return input; }
    const char* DecimalText() const;
    const char* HexText() const;
    const char* KeyLetter() const;
    bool Valid() const { return valid != 0; }

private:
    ListLineEditor* input = nullptr;
    ListLineEditor* decimalLine = nullptr;
    ListLineEditor* hexLine = nullptr;
    KitTextButton* keyButton = nullptr;
    unsigned char valid = 0;
    unsigned char keypadShown = 0;
    int grouping = kNoSpace;
    int figures = kAutoFigures;
    std::string digits; // empty: no result
    unsigned char negative = 0;
};
