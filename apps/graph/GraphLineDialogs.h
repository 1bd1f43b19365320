// The dialogs a graph editor line opens: moving a function to another type
// of its family, the five-style line type list, and the style picker of
// the system settings restricted to the line colours.
#pragma once

#include <cstdint>
#include <string>

#include "mathedit/windows/QDDialog.h"

class KitRadioButton;

// Moves a y-family function to another y-family type (or the shade type),
// an x-family one to another x-family type.
class TypeChangeDialog : public QDDialog {
public:
    explicit TypeChangeDialog(short code);
    unsigned short Message(const KitMessage& m) override;

    // The types offered for code, in the dialog's order.
    static int Choices(short code, const short** codes);
    // Runs the dialog: 1002 with *chosen set, else 1003.
    static int Run(short code, short* chosen);

    short result = 0;

private:
    KitRadioButton* buttons[6] = {};
    const short* codes = nullptr;
    int count = 0;
};

// The five line styles as a radio list (ids 1280..1284).
class LineTypeDialog : public QDDialog {
public:
    explicit LineTypeDialog(unsigned char lineType);
    unsigned short Message(const KitMessage& m) override;
    static int Run(unsigned char lineType, unsigned char* chosen);

    unsigned char result = 0;

private:
    KitRadioButton* buttons[5] = {};
};

// The seven colours a graph line may take, in the picker's order.
int GraphLineColours(const uint16_t** colours);

// Answers that stand in for the user in the modal runs (tests): when set,
// the dialog is not shown and the function's answer is taken.
struct GraphLineDialogHooks {
    int (*sheetName)(const char* current, std::string* answer) = nullptr;
    int (*typeChange)(short code, short* chosen) = nullptr;
    int (*styleSetting)(uint16_t colour, unsigned char lineType, uint16_t* chosenColour,
                        unsigned char* chosenType) = nullptr;
};
GraphLineDialogHooks& graphLineDialogHooks();

// The system's style dialog sits above the engine: Graph&Table fills this
// when the program loads. Without it the picker answers 1003.
using GraphStylePicker = int (*)(uint16_t colour, unsigned char lineType, uint16_t* chosenColour,
                                 unsigned char* chosenType);
GraphStylePicker& graphStylePicker();

// The style picker for a graph line: line style and one of the seven line
// colours. 1002 with the choices set, else 1003.
int RunGraphStyleSetting(uint16_t colour, unsigned char lineType, uint16_t* chosenColour, unsigned char* chosenType);

// Asks for a sheet name of at most 8 characters: 1002 with the answer,
// else 1003.
int RunSheetNameDialog(const char* current, std::string* answer);
