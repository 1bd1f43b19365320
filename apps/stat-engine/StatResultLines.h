// The lines of a statistics result as the result display lays them out,
// handed to another window instead of the display's own dialog: the
// statistics result window beside the spreadsheet or the list editor takes
// them one by one. The statistics application, which knows the lines of
// every kind of result, fills the hooks when the program loads; an empty
// entry hands over nothing.
#pragma once

class StatCalculation;
struct CalcOneVariable;
struct CalcTwoVariable;
struct CalcResression;

class StatResultLineSink {
public:
    virtual ~StatResultLineSink() = default;
    // The heading of a result and its formula line (either may be null).
    virtual void MakeDisp(const char* title, const char* formula) = 0;
    // The same for a regression of data kind kind (0 y of x, 1 x of t,
    // 2 y of t).
    virtual void MakeDisp(const char* title, int kind, const char* formula) = 0;
    // The row offering to copy the regression formula.
    virtual void MakeDispCopyFormula(const char* title, const char* formula) = 0;
    // One result: its name, its value as text ("" for none) and the
    // condition sign before it (0 "=", 1 not equal, 2 ">", 3 "<", 4 none).
    virtual void PutAnswer(const char* name, const char* value, int condition) = 0;
};

struct StatResultDisplayHooks {
    // The lines of the results calc holds; kind, when given, is the data
    // kind of a regression.
    void (*calculation)(StatResultLineSink& sink, StatCalculation* calc, bool closeFlag, const int* kind) = nullptr;
    void (*regression)(StatResultLineSink& sink, const CalcResression* rec, short type, const int* kind) = nullptr;
    void (*oneVariable)(StatResultLineSink& sink, const CalcOneVariable* rec) = nullptr;
    void (*twoVariable)(StatResultLineSink& sink, const CalcTwoVariable* rec) = nullptr;
};

StatResultDisplayHooks& statResultDisplayHooks();

// Where the results of a calculation made elsewhere are shown: the
// statistics result window, which fills this when the program loads. code
// is the window code that opens it (3208 the plain window, 3210 the one
// with the output panel). Without it the caller shows its own display.
class KitThing;

struct StatResultWindowHooks {
    void (*show)(StatCalculation* calc, int code) = nullptr;
    // The picture plot's form of the window (made by its own window code):
    // the results of calc for its data kind (0 x-y, 1 t-x, 2 t-y), and the
    // window's link to the sheet switched on or off. Other windows are left
    // alone.
    void (*picturePlotData)(KitThing* window, StatCalculation* calc, int kind) = nullptr;
    void (*linking)(KitThing* window, int on) = nullptr;
};

StatResultWindowHooks& statResultWindowHooks();
