// The predicted-function dialog of the Deriv tab: a text explaining the
// task, one line "y=" for the prediction and OK and Cancel. OK checks the
// text (it may use x and no other undefined variable) and stores it as
// "iadcdete"; a text that fails a check is shown with its error and the
// dialog stays open.
#pragma once

#include <string>

#include "apps/shared/dialogs/QDAutoFitDialog.h"

class QDEquationLineControl;

class IADiffCalcGraphDialog : public QDAutoFitDialog {
public:
    static constexpr unsigned short kOkSignal = 16168;
    static constexpr unsigned short kCancelSignal = 16184;

    explicit IADiffCalcGraphDialog(int);

    unsigned short Message(const KitMessage& m) override;
    int HasDefaultFocus() override { return 1; }
    KitThing* GetDefaultFocus() override;

    void InitWindow();
    QDEquationLineControl* Line() const { return line; }
    // The prediction's text as OK takes it.
    std::string Text() const;

private:
    // 0 when stored, else the error shown.
    int Accept();

    QDEquationLineControl* line = nullptr;
};
