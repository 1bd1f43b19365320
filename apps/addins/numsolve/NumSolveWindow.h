// The numeric solver (module type 217): an equation typed on one line; on
// EXE each of its variables gets a row (a radio button that chooses the
// variable to solve for and a field with its value, the start value), and
// two rows hold the search's lower and upper bounds. Solve finds a root
// for the chosen variable, stores it and reports it with the difference of
// the two sides.
#pragma once

#include <string>
#include <vector>

#include "core/QDString.h"
#include "numbers/obcd.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/QDModuleWindow.h"

class KitPrompt;
class KitRadioButton;
class NumSolveString;
class TabArrowMathWindowQD;

class NumSolveWindow : public QDModuleWindow {
public:
    static constexpr unsigned char kModuleType = 217;
    // At most this many variables get rows.
    static constexpr int kMaxRows = 99;
    enum : unsigned short {
        IdPrompt = 1,
        IdEquation = 3000,
        IdValue = 3001,
        IdClearAll = 3005,
        IdExecute = 3006,
        IdClearAZ = 3007,
        IdInitBounds = 3008,
        IdSolve = 3009,
        IdConvergence = 3011,
    };

    NumSolveWindow(const KitRect& rect, QDMainFrame* frame);
    ~NumSolveWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    KitStatusBar* CreateStatusBar() override;
    void AddUI() override;
    void OnAddToFrame() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;
    void AddStatusBarFields(KitStatusBar*) override {}

    // Rebuilds the rows from the equation; showErrors reports what stops
    // the layout, refreshOnly keeps the focus where it is.
    void ReSetItems(int showErrors, int refreshOnly);
    // Stores the equation line as "SolveEq": 0, or 4 (after the error
    // window) when that failed.
    int CreateSolveExpression();
    // Evaluates one field and stores it in its variable or bound: 0, the
    // error number (47 for a locked variable), or kNrRefused when the user
    // kept a variable of another kind (nothing more to show).
    static constexpr int kNrRefused = -1;
    int ReSetValData(NumSolveString* field);
    // Stores every field that holds text; the first error but 47 takes the
    // focus to its field and is returned.
    int ReSetValDataAll();
    void DeleteValItems();
    // One solve for the chosen variable: 1 when the user asked to go on
    // with a calculation that did not converge.
    int SolveExecute();
    void UpdateSetup();
    void ReDrawItems(int refreshOnly);

    // The equation as typed, and setting it (as text, shown in 2D).
    QDString Equation() const;
    void SetEquation(const char* text);
    TabArrowMathWindowQD* EquationLine() const { return line; }
    // The row children in creation order.
    const std::vector<KitThing*>& Rows() const { return rows; }
    // The value field of row (1-99, or 3002 and 3003 for the bounds).
    NumSolveString* Field(unsigned short row) const;
    KitRadioButton* Radio(int index) const;
    KitRadioButton* SelectedRadio() const;
    bool LockMarked(int index) const;
    const obcd& Criterion() const { return criterion; }
    // The lines of the last result box.
    const std::string& ResultLine1() const { return resultLine1; }
    const std::string& ResultLine2() const { return resultLine2; }

private:
    // What stopped a layout: an error number for ErrWin, or a storage code
    // for the exception window; both 0 when nothing did.
    struct NrLayoutError {
        int code = 0;
        int exception = 0;
    };
    // The rows from the equation, inside the caller's drawing pass.
    NrLayoutError LayOutRows(int refreshOnly);
    void EquationExe();
    void SolveCommand();
    void ClearAToZ();
    void ClearEverything();
    void ConvergenceCommand();
    void FieldKey(const KitMessage& m, int n);
    void MoveToField(KitThing* target);
    void FocusLine();
    void FocusOn(KitThing* t);
    void Refresh();
    void FrameResized();
    NumSolveString* SignallingField(const KitMessage& m) const;
    // The field before or after field in creation order.
    NumSolveString* Neighbour(NumSolveString* field, int step) const;

    obcd criterion{};
    KitPrompt* prompt = nullptr;
    TabArrowMathWindowQD* line = nullptr;
    char solvedName[9] = {};
    int firstFocus = 1;
    std::vector<KitThing*> rows;
    std::string resultLine1, resultLine2;
};
