// The size dialog of New and Resize: a width and a height of 1 to 1000
// pixels, refused while memory cannot hold a picture of that size.
#pragma once

#include "apps/shared/dialogs/QDAutoFitDialog.h"

class QDIntEdit;

class BitmapSizeDialog : public QDAutoFitDialog {
public:
    BitmapSizeDialog(int titleMessage, int width, int height);
    // The fields' own checks first; then 134 (the memory check told the
    // user) when memory is short for the entered size, else 0.
    unsigned short ValidateItems() override;

    QDIntEdit* widthField = nullptr;
    QDIntEdit* heightField = nullptr;
};

// Runs the dialog; on OK stores the entered size and answers true, else
// leaves width and height as they were.
bool InputBitmapSize(int titleMessage, int& width, int& height);
