/*
 * Asks for two numbers, one number or a short text, depending on the constructor used. Each
 * constructor keeps pointers to the caller's variables, so these must outlive the dialog, and lays
 * out labels and fields through the base class. A non-null text pointer marks the text form, which
 * has its own key handling in Message and its own copy step in CheckAndWrite. Numbers are
 * evaluated by the base class when OK is pressed, and a field that is empty or fails keeps the
 * dialog open.
 */
#include "apps/shared/dialogs/InputDialog.h"

#include <algorithm>
#include <cstring>

#include "apps/shared/dialogs/LineEdit.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTextThing.h"

namespace {

constexpr unsigned short kIdField1 = 3000;
constexpr unsigned short kIdField2 = 3001;
constexpr unsigned short kIdTextField = 3002;

// The starting text of a field: firstChar as a one- or two-byte character.
void IdFirstCharText(short firstChar, char* out) {
    // Made unsigned first, so that a two-byte character with its high bit set is not taken for a
    // negative number. 0x8250 becomes the bytes 0x82, 0x50 and a terminator, which is why out
    // needs three bytes.
    const auto c = static_cast<unsigned short>(firstChar);
    if (c == 0) {
        out[0] = 0;
    } else if (c > 0xFF) {
        out[0] = static_cast<char>(c >> 8);
        out[1] = static_cast<char>(c & 0xFF);
        out[2] = 0;
    } else {
        out[0] = static_cast<char>(c);
        out[1] = 0;
    }
}

} // namespace

int CopyTextAtCharBoundary(unsigned char* to, const char* from, int maxBytes) {
    int n = 0;
    const auto* s = reinterpret_cast<const unsigned char*>(from ? from : "");
    while (s[n]) {
        // A lead byte directly before the terminator counts as one byte; counted as two, it would
        // carry the loop past the end of the string.
        const int size = KitTextThing::IsMBCSChar(s[n]) && s[n + 1] ? 2 : 1;
        // With maxBytes 16 and 15 bytes kept, a two-byte character gives 17 and is left out whole.
        // The terminator comes on top of maxBytes, so the target needs maxBytes + 1 bytes.
        if (n + size > maxBytes)
            break;
        n += size;
    }
    std::memcpy(to, s, static_cast<size_t>(n));
    to[n] = 0;
    return n;
}

InputDialog::InputDialog(const char* title, const char* prompt1, obcd& v1, const char* prompt2, obcd& v2,
                         int showValues, int colons, short firstChar)
    : InputDialogFields(0, 1, title, KeypadPage0), value1(&v1), value2(&v2) {
    const KitRect c = clientRect;
    const short top = static_cast<short>(c.top - 3);
    short right1 = 0, right2 = 0;
    AddLabel(static_cast<short>(c.left + 6), static_cast<short>(top + 7), prompt1, &right1);
    AddLabel(static_cast<short>(c.left + 6), static_cast<short>(top + 35), prompt2, &right2);
    // Both fields start at the same x, set by the wider label: right edges of 40 and 52 put them
    // at 61, or at 65 with colons.
    const short m = std::max(right1, right2);
    short fieldLeft = static_cast<short>(m + 9);
    if (colons) {
        AddLabel(static_cast<short>(m - 2), static_cast<short>(top + 7), " : ");
        AddLabel(static_cast<short>(m - 2), static_cast<short>(top + 35), " : ");
        fieldLeft = static_cast<short>(m + 13);
    }
    char text1[64] = {}, text2[64] = {};
    if (showValues) {
        InputDialogValueText(v1, text1, sizeof text1);
        InputDialogValueText(v2, text2, sizeof text2);
    } else {
        IdFirstCharText(firstChar, text1);
    }
    LineEdit* f1 = AddField(KitRect(fieldLeft, static_cast<short>(top + 4), static_cast<short>(c.right - 6),
                                    static_cast<short>(top + 28)),
                            text1, kIdField1);
    AddField(KitRect(fieldLeft, static_cast<short>(top + 30), static_cast<short>(c.right - 6),
                     static_cast<short>(top + 54)),
             text2, kIdField2);
    SetDefaultFocus(f1);
    // A starting character is the beginning of the user's input, so the cursor has to go behind
    // it; the base class does this at the first focus.
    cursorToEndOnFirstFocus = firstChar != 0;
    AddOkCancel();
}

InputDialog::InputDialog(const char* title, const char* prompt, obcd& v, short firstChar)
    : InputDialogFields(0, 1, title, KeypadPage0), value1(&v) {
    const KitRect c = clientRect;
    short right = 0;
    AddLabel(static_cast<short>(c.left + 3), static_cast<short>(c.top + 13), prompt, &right);
    char text1[4] = {};
    IdFirstCharText(firstChar, text1);
    LineEdit* f = AddField(KitRect(right, static_cast<short>(c.top + 11), static_cast<short>(c.right - 3),
                                   static_cast<short>(c.top + 35)),
                           text1, kIdField1);
    SetDefaultFocus(f);
    cursorToEndOnFirstFocus = firstChar != 0;
    AddOkCancel();
    // The one value is all the dialog asks: EXE puts it in.
    TakeValueOnExe();
}

InputDialog::InputDialog(const char* title, const char* prompt, unsigned char* out, short maxLength)
    : InputDialogFields(0, 1, title, KeypadPage0 + 5), text(out) {
    const KitRect c = clientRect;
    short right = 0;
    AddLabel(static_cast<short>(c.left + 3), static_cast<short>(c.top + 15), prompt, &right);
    LineEdit* f = AddField(KitRect(right, static_cast<short>(c.top + 11), static_cast<short>(c.right - 3),
                                   static_cast<short>(c.top + 36)),
                           "", kIdTextField, maxLength, 0);
    SetDefaultFocus(f);
    AddOkCancel();
}

unsigned short InputDialog::Message(const KitMessage& m) {
    if (text && m.type >= 128) {
        // The text form: EXE in a filled field goes on to the buttons; the
        // cursor keys keep the field's own handling.
        const unsigned short id = static_cast<unsigned short>((m.type - 128) >> 4);
        // A control's signal is 128 + 16 * id + code. Code 13 from field 3002 arrives as 48173:
        // less 128 and shifted right by 4 it gives 3002, and the low four bits give 13.
        const unsigned short n = static_cast<unsigned short>(m.type & 15);
        // Goes past the base class, which would use up both codes without effect because this form
        // has a single field.
        if (id == kIdTextField && (n == 11 || n == 12))
            return QDDialog::Message(m);
        if (id == kIdTextField && n == 13) {
            LineEdit* f = Field(0);
            // There is no field 1, so the focus goes to the dialog itself. An empty field keeps
            // the focus, and in both cases the signal ends here, since the base class would
            // evaluate the text as a number.
            if (f && f->Length() > 0)
                FocusField(1);
            return 0;
        }
    }
    return InputDialogFields::Message(m);
}

int InputDialog::CheckAndWrite() {
    if (text) {
        LineEdit* f = Field(0);
        CopyTextAtCharBoundary(text, f ? f->GetText() : "", kTextBytes);
        return 1;
    }
    for (int i = FieldCount() - 1; i >= 0; --i) {
        // The field's id picks the target, not its index. The one-value form has no field with
        // kIdField2, so its null value2 is never written through.
        LineEdit* f = Field(i);
        if (f->Length() == 0)
            return 0;
        obcd value{};
        // A nonzero result has already been shown and has put the focus back on this field, so
        // returning 0 only has to keep the dialog open.
        if (EvaluateField(i, value, true))
            return 0;
        *(f->id == kIdField2 ? value2 : value1) = value;
    }
    return 1;
}
