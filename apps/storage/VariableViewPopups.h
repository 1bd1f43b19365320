// The variable manager's views of one value: its text in a scrolling box,
// or an expression or matrix laid out in two dimensions. Both close on OK
// (1002); the picture view is ViewBitmapPOPUP.
#pragma once

#include <string>

#include "mathedit/windows/QDDialog.h"

class KitTextBox;
class MathWindowQD;

class ViewValDataPOPUP : public QDDialog {
public:
    enum : unsigned short { MaxShown = 1000 };
    ViewValDataPOPUP(const char* title, const char* text);

    // What the view was given; the box shows its first MaxShown bytes.
    std::string title, text;
    KitTextBox* box = nullptr;
};

class ViewNaturalDisplayPOPUP : public QDDialog {
public:
    // dialogSize: 1 on the sideways display, else 2.
    ViewNaturalDisplayPOPUP(const char* title, const char* text, int dialogSize);

    std::string title, text;
    MathWindowQD* math = nullptr;
};
