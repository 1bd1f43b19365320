// The numeric solver's dialogs: Convergence (the criterion as 1E-n for n
// from 1 to 13) and the question after a solve that did not converge. Every
// modal window of the solver runs through NumSolveRunModal, which a test
// may replace to answer in the user's place.
#pragma once

#include "mathedit/windows/QDDialog.h"
#include "numbers/obcd.h"

class KitString;
class KitWindow;

class NumsolvePopup : public QDDialog {
public:
    enum : unsigned short { IdEntry = 800 };

    // Shows the n of the criterion 1E-n.
    explicit NumsolvePopup(const obcd& criterion);

    unsigned short Message(const KitMessage& m) override;
    // Reads the entry into criterion: 0 (an empty entry leaves it as it
    // is), 43 for text that is no whole number, 16 for n outside 1-13.
    int GetString(obcd* criterion);

    KitString* entry = nullptr;
};

class NumSolvePopup1 : public QDDialog {
public:
    NumSolvePopup1(const char* title, const char* line1, const char* line2, const char* question);
    ~NumSolvePopup1() override;

private:
    char* questionText = nullptr;
};

// The n of a criterion 1E-n as text ("10" for 1E-10); for a value of
// another form, the n its exponent gives.
void NumSolveCriterionDigits(const obcd& criterion, char* text, int size);
// 1E-n.
obcd NumSolveCriterion(int n);

// Runs window modally: the id of the button that ended it. The caller
// still owns the window.
unsigned short NumSolveRunModal(KitWindow* window);
using NumSolveModalRunner = unsigned short (*)(KitWindow* window);
// Replaces the modal run (null restores it); the previous runner.
NumSolveModalRunner SetNumSolveModalRunner(NumSolveModalRunner runner);
