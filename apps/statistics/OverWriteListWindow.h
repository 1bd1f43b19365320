// The question asked before a list replaces a variable of another kind:
// OK (1002) deletes it, Cancel (1003) keeps it.
#pragma once

#include <string>

#include "mathedit/windows/QDDialog.h"

class OverWriteListWindow : public QDDialog {
public:
    static constexpr unsigned short kOk = 1002;
    static constexpr unsigned short kCancel = 1003;

    OverWriteListWindow();
    ~OverWriteListWindow() override;

private:
    // The text box reads it until the box is gone.
    std::string question;
};
