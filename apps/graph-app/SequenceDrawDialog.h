// How a sequence is drawn: as connected points of a_n (0) or as the web
// of a_n+1 against a_n (1).
#pragma once

#include "mathedit/windows/QDDialog.h"

class KitRadioButton;

class SequenceDrawDialog : public QDDialog {
public:
    explicit SequenceDrawDialog(int& result);
    unsigned short Message(const KitMessage& m) override;

private:
    int* result = nullptr;
    KitRadioButton* first = nullptr;
};
