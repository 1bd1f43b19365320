// The picture plot's Graph Editor: five lines py1..py5, each a check box
// and a labelled math window ("py1:" while empty, "py1=" with a function),
// with the line's colour shown at its right. Draw stores the lines and
// hands back their function objects; Dynamic does the same and opens the
// variable slider over the graph; Close only stores. Emptying a line deletes
// its function at once; an empty line cannot be checked.
#pragma once

#include "apps/geometry-objects/GeoGraphDialog.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/shared/dialogs/QDAutoFitDialog.h"
#include "apps/shared/equation/LabeledMathWindow.h"
#include "apps/shared/equation/QDEquationLineControl.h"
#include "core/QDString.h"

class gobject;
class gfunction;
class KitMenuBar;

// The labelled window of one line: id is the line number 1..5.
class PPLabeledMathWindow : public LabeledMathWindow {
public:
    static constexpr short kStyleWidth = 22;

    PPLabeledMathWindow(const KitRect& rect, int id, const char* label, const char* text, _GRAPHTYPE* type);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void PositionChildren();

    // The new colour of the line; the stored function, when there is one,
    // is written again with it.
    void ChangeColor(unsigned short colour, int id);

    unsigned short colour = 0;
    short graphCode = 0;
    unsigned char lineStyle = 0;
};

class PPQDEquationLineControl : public QDEquationLineControl {
public:
    PPQDEquationLineControl(const KitRect& rect, const char* text, int id, int kind);

    unsigned short Message(const KitMessage& m) override;

    void SetMath(int index, const char* label, const char* suffix, const char* text, QDString content,
                 _GRAPHTYPE* type, bool plainLabel, bool valueOnly);
    PPLabeledMathWindow* Window() const;

    // Set while the line holds the focus.
    unsigned char focused = 0;
};

// The five function objects the editor hands back (owned; null slots
// allowed).
struct PPGraphObjects {
    gobject* functions[5] = {};
    PPGraphObjects() = default;
    PPGraphObjects(const PPGraphObjects&) = delete;
    PPGraphObjects& operator=(const PPGraphObjects&) = delete;
    ~PPGraphObjects();
};

class PPGraphDialog : public QDAutoFitDialog {
public:
    enum : unsigned short { IdDraw = 2050, IdDynamic = 2051, IdClose = 1000 };
    // The Built-In templates.
    enum : unsigned short { IdFirstTemplate = 3143, IdLastTemplate = 3153 };
    static constexpr int kShownText = 500;

    explicit PPGraphDialog(int type);
    ~PPGraphDialog() override;

    unsigned short Message(const KitMessage& m) override;
    int HasDefaultFocus() override { return 1; }
    KitThing* GetDefaultFocus() override;

    void InitWindow();
    void AddDrawDynamicCloseButtons();
    void ChangeType(int type);
    void UpdateWindow();
    // Every line with text stored as its function; the last conversion's
    // error number.
    int SaveFunction();
    // Checked lines give new function objects of their text.
    void UpdateGObject();
    // The line that holds the focus, or null.
    PPQDEquationLineControl* SelectedLine() const;

    PPQDEquationLineControl* lines[5] = {};
    gobject* functions[5] = {};
    ValidatingPositioningWindow* rows = nullptr;
    KitMenuBar* menu = nullptr;
};

// The running dialog, while it runs.
extern PPGraphDialog* pGraphEditorDlg;

// Runs the editor; after Draw or Dynamic the five function objects (the
// caller's), after Dynamic with cursorState 38; null otherwise.
PPGraphObjects* OnPPGraphDialog(int type, int& cursorState);

PPQDEquationLineControl* PPCreateGFunctionLineControl(gobject* function, KitRect& rect, int line);

// The text of Built-In template id as the editor inserts it (without "y="),
// or null for another id.
const char* PPBuiltInFunction(unsigned short id);
