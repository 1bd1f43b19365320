// "Select Conics Form": the ten conic forms the conics editor can insert or
// fit its equation into, a scrolling list of rows of a radio button and the
// form's picture; OK writes the chosen form.
#pragma once

#include "mathedit/windows/QDDialog.h"

class KitBitmapButton;
class KitRadioButton;
class KitWindow;

class ConicsDialog : public QDDialog {
public:
    static constexpr int kForms = 10;
    explicit ConicsDialog(int& result);
    unsigned short Message(const KitMessage& m) override;

    KitRadioButton* buttons[kForms] = {};
    // The pictures beside the buttons (none where it could not be drawn),
    // in the scrolling list.
    KitBitmapButton* pictures[kForms] = {};
    KitWindow* list = nullptr;

private:
    int* result = nullptr;
};

// The template of form 0-10 ("" beyond), and the conicsForm mode it is
// fitted with (a form above 10 is its own mode).
const char* ConicsFormTemplate(int form);
int ConicsFormMode(int form);
