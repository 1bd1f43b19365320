// The small question of the graph application and its neighbours: one or
// two numbers (zoom factors, a value to trace to, a point to plot), or a
// short text (a sheet name). The caller reads its own variables after OK.
#pragma once

#include "apps/shared/dialogs/InputDialogFields.h"

class InputDialog : public InputDialogFields {
public:
    // Two values; with showValues the fields start with their 15-digit
    // texts, else field 1 with firstChar (none for 0) and field 2 empty.
    // With colons a " : " follows each label.
    InputDialog(const char* title, const char* prompt1, obcd& value1, const char* prompt2, obcd& value2,
                int showValues, int colons, short firstChar);
    // One value; the field starts with firstChar or empty.
    InputDialog(const char* title, const char* prompt, obcd& value, short firstChar);
    // One text of at most maxLength characters into text, which holds at
    // least kTextBytes + 1 bytes.
    InputDialog(const char* title, const char* prompt, unsigned char* text, short maxLength);

    // The longest text handed back, in bytes.
    static constexpr int kTextBytes = 16;

    unsigned short Message(const KitMessage& m) override;

protected:
    int CheckAndWrite() override;

private:
    obcd* value1 = nullptr;
    obcd* value2 = nullptr;
    unsigned char* text = nullptr;
};

// Copies at most maxBytes bytes of from into to and terminates it, never
// splitting a two-byte character; answers the bytes kept.
int CopyTextAtCharBoundary(unsigned char* to, const char* from, int maxBytes);
