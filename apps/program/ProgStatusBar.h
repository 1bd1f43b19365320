// The status bar of the program application's windows: one text field
// with the window's name.
#pragma once

#include "toolkit/widgets/KitStatusBar.h"

class ProgStatusBar : public KitStatusBar {
public:
    explicit ProgStatusBar(const char* text);
};
