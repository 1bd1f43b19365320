// The choice of the letter shown for the imaginary unit: i or j.
#pragma once

#include "mathedit/windows/QDDialog.h"

class KitRadioButton;

class ImaginaryCharPopup : public QDDialog {
public:
    enum : unsigned short { FirstId = 141, SecondId = 142 };
    ImaginaryCharPopup();
    ~ImaginaryCharPopup() override;
    unsigned short Message(const KitMessage& m) override;

    KitRadioButton** radios = nullptr;
    // Set when opening switched the setting to i (it is put back unless Set).
    bool switched = false;
};
