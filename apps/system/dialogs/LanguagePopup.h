// The system-language popup on the plain toolkit dialog: one radio button
// per listed language, Set and Cancel. Set switches to the chosen language
// (after a warning for language data older than the system needs) and
// saves the system data. With the debug-information display on, a "Check"
// button at the list's end opens the message-text viewer.
#pragma once

#include "toolkit/kit/KitDialog.h"
#include "toolkit/kit/KitSignal.h"

class KitRadioButton;
class KitVertList;

class LanguagePopup : public KitDialog {
public:
    enum : unsigned short { FirstChoiceId = 121, CheckId = 100, SetId = 1002, CancelId = 1003 };
    enum : unsigned short { MsgCheck = SignalType(CheckId, 8) };

    explicit LanguagePopup(bool startSequence);
    ~LanguagePopup() override;
    unsigned short Message(const KitMessage& m) override;

    // Answers the data-version warning (1002 to go on); replaceable for a
    // host without a user.
    using WarnFn = unsigned short (*)();
    static WarnFn& Warn();

    bool startSequence = false;
    KitVertList* list = nullptr;
    KitRadioButton** choices = nullptr;
    int choiceCount = 0;
};
