// One-line fields of the settings dialogs that check their own content when
// the dialog asks (the validate message): a text field that may refuse to
// be empty, an expression field that must parse, a number field that
// evaluates what was typed into one real within an optional range and
// shows it back in 15 digits, and an integer field. All are built at the
// origin, 26 pixels high, for a positioning window to place.
#pragma once

#include "cas/kernel/QDExpression.h"
#include "numbers/obcd.h"
#include "toolkit/widgets/QDKitString.h"

class QDValidateString : public QDKitString {
public:
    static constexpr short Height = 26;

    QDValidateString(short width, const char* text, unsigned short id, unsigned short style, short maxLength);

    unsigned short Message(const KitMessage& m) override;
    // 0, or 134 after the empty-field message.
    virtual unsigned short Validate();

    bool emptyAllowed = false;

protected:
    // The text as it stands ("" for none).
    QDString Text() const;
};

class QDExpressionEdit : public QDValidateString {
public:
    QDExpressionEdit(short width, const QDExpression& expression, unsigned short id);
    // The parser's error number, 0 when the text parsed.
    unsigned short Validate() override;

    QDExpression expression;
};

class QDOBCDEdit : public QDValidateString {
public:
    QDOBCDEdit(short width, const char* text, unsigned short id);
    QDOBCDEdit(short width, const obcd& value, unsigned short id);

    unsigned short Validate() override;
    // Shows the value without storing it (anything but a plain number as 0).
    void SetOBCD(const obcd& value, int redraw);
    // Bounds in either order; a shown value outside them shows the bound.
    void SetValidRange(const obcd& a, const obcd& b);
    void SetValidRange(int a, int b);

    bool rangeSet = false;
    obcd value{};
    obcd minimum{};
    obcd maximum{};
};

class QDIntEdit : public QDOBCDEdit {
public:
    QDIntEdit(short width, const char* text, unsigned short id);
    QDIntEdit(short width, int value, unsigned short id);

    unsigned short Validate() override;
    int GetInt();
};

// The 15-digit text of a value; anything but a plain number shows as 0.
QDString OBCDFieldText(const obcd& value);
