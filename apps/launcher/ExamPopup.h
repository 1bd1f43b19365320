// The exam-mode dialogs of the communication application: a standard-size
// dialog at the top with a title, a scrolling text and OK (and Cancel);
// the warning form adds an icon and the line "Are you sure?" above the
// text. Run with Execute: 1002 for OK, 1003 for Cancel.
#pragma once

#include "mathedit/windows/QDDialog.h"

class KitTextBox;

class ExamPopup : public QDDialog {
public:
    ExamPopup(DialogSize size, DialogPosition position, const char* title, const char* text, int okOnly);

    KitWindow* textWindow = nullptr;
    KitTextBox* textBox = nullptr;

protected:
    // textTop: the text window's distance below the dialog's top.
    ExamPopup(DialogSize size, DialogPosition position, const char* title, const char* text, int okOnly,
              short textTop);

private:
    void Layout(const char* text, int okOnly, short textTop);
};

class ExamPopupWarning : public ExamPopup {
public:
    ExamPopupWarning(DialogSize size, DialogPosition position, const char* title, const char* text, int okOnly);
    void Draw() override;
};
