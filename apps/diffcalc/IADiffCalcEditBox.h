// A prompt with a one-line number field beside it (the x and y of the
// points D and E), and that field: its own colours for the editable and the
// read-only state, and the left and right keys handed to the window around
// it at the field's ends so focus can move to the neighbouring field.
#pragma once

#include <cstdint>

#include "core/QDString.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/widgets/QDWindow.h"

class KitPrompt;

class IADiffCalcString : public KitString {
public:
    using KitString::KitString;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;

    void SetEditColors(uint16_t background, uint16_t textColour) {
        editBackground = background;
        editText = textColour;
    }
    void SetReadOnlyColors(uint16_t background, uint16_t textColour) {
        readOnlyBackground = background;
        readOnlyText = textColour;
    }

    uint16_t editBackground = 0xFFFF;
    uint16_t editText = 0x0000;
    uint16_t readOnlyBackground = 0xFFFF;
    uint16_t readOnlyText = 0x0000;
    // The pen down that follows an accepted message 49 is not the field's.
    bool swallowPenDown = false;

private:
    bool NoSelection() const { return markStart < 0 || markStart == markEnd; }
    unsigned short ToParent(const KitMessage& m);
};

struct TS_IADC_EDITBOX_INFO {
    uint16_t boxId;
    int16_t promptX, promptY;
    const char* promptText;
    uint16_t promptColour, promptBackground;
    uint16_t fieldId;
    int16_t fieldX, fieldY;
    uint16_t fieldBackground, fieldText;
    uint8_t readOnly;
};

class IADiffCalcEditBox : public QDWindow {
public:
    static constexpr short kFieldInset = 2;
    static constexpr short kFieldHeight = 25;
    static constexpr uint16_t kReadOnlyBackground = 0xEF7D;

    IADiffCalcEditBox(const KitRect& rect, TS_IADC_EDITBOX_INFO info);

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;

    IADiffCalcString* GetEditor() const { return field; }
    const char* GetText() const;
    void SetText(const QDString& text) { SetText(text.Text()); }
    void SetText(const char* text);
    void ClearText();
    void ReadOnly(bool on);
    void SetFocus(bool select);
    void SetVariable(const char* folderName, const char* keyName) {
        folder = QDString(folderName);
        key = QDString(keyName);
    }

    KitPrompt* prompt = nullptr;
    IADiffCalcString* field = nullptr;
    QDString folder;
    QDString key;

};
