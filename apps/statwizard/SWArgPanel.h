// The wizard's argument page: one labelled control per argument of the
// operation the start page chose (lists, values, the condition, Pooled,
// the tail), the program command line made from them, and the
// calculation that line runs. In a spreadsheet the arguments may be cell
// ranges; the calculation then runs once per row.
#pragma once

#include <memory>
#include <vector>

#include "apps/statwizard/SWPanel.h"
#include "apps/statwizard/SWTestTable.h"
#include "apps/statwizard/SWWorkLists.h"
#include "core/QDString.h"

class SWLabeledThing;
class StatCalculation;

class SWArgPanel : public SWPanel {
public:
    static constexpr int kSlots = 20;
    static constexpr int kChoosers = 26;
    // The code for an argument text that would end its argument in the
    // command line (a "," or ":" typed into a field).
    static constexpr int kArgumentError = 2;

    // A page built from the operation's arguments.
    SWArgPanel(const KitRect& r, int operation, int mode, bool sheet);
    // A page without arguments, for pages that build their own controls.
    SWArgPanel(const KitRect& r, int mode, bool sheet);
    ~SWArgPanel() override;

    // Runs the operation: out receives the array of calculations (the
    // caller's to delete[]), count their number. 0 or an error code.
    virtual int Calculate(StatCalculation*& out, int& count);
    virtual bool HasModes() { return false; }
    virtual void NextMode() {}
    virtual void PrevMode() {}
    // Ranges selected in the sheet go into the range arguments, a column
    // each.
    virtual void GetDefaultsFromSpreadSheet();

    unsigned short Message(const KitMessage& m) override;
    const char* GetDescription() override;
    void FocusCurrentThing() override;
    void ResetComboBoxHeights() override;

    // The text of the shown argument with that table label ("" for none).
    QDString GetArgText(const QDString& label, int calc);
    int GetCondition() const { return condition; }
    // The Pooled choice (0 Off, 1 On); 0 without one.
    int GetOptionFlag();
    int GetRangedResults() const;
    bool IsPanelType(int op, int argMode) const { return op == operation && argMode == mode; }
    SWLabeledThing* FindArgName(const QDString& label);
    bool IsComboBox(int type) const;
    void GiveTopArgFocus();
    // After a calculation that failed: the first shown number field left
    // empty becomes current (scrolled into view, its help shown), so the
    // error points at what is missing. False when every one holds text.
    bool FocusEmptyField();
    // Moves the current control by step over empty slots: 2 past the last.
    int SelectFromCurrentControl(int step);
    // The arguments of calculation calc in command (functionForm 0) or
    // formula form, "," between them. kArgumentError for a typed text
    // that would end its argument.
    int AppendArgsToOpString(const SWOperationInfo& entry, int calc, QDString& out, int functionForm);
    // The sheet's ranges typed into arguments turned into cell lists: 0, 8
    // for an empty cell between values or no sheet, 9 for multi-value
    // ranges of different lengths.
    int ConvertRangesToLists();
    // Argument i of calculation calc as its cell list gives it: a value
    // (command form) or a cell reference (formula form); for the
    // operations over whole lists the list itself.
    QDString GetCellArgument(int i, int calc, int functionForm);
    // Element calc (0 for a single cell) of argument i's cell list as
    // number text: 0, or 4 when it cannot be read.
    int GetRangedArgumentFromList(int i, int calc, QDString& out);
    int GetRangedArgumentMapping(int i) const;
    // Sample i (0-5) of the one-way analysis of variance: 1 with the list
    // holding it.
    int GetOptionalListInfo(int i, unsigned char* folder, unsigned char* name);
    // The list, folder and name, chosen for the argument labelled
    // labelMessage; true when it is "1".
    int GetFileArgInfo(int labelMessage, unsigned char* folder, unsigned char* name);
    // The list chosen in list-chooser slot i, as that chooser answers it;
    // 0 for an empty slot.
    int GetFileArgInfoIdx(int i, unsigned char* folder, unsigned char* name);

    int Operation() const { return operation; }
    int Mode() const { return mode; }
    SWLabeledThing* Slot(int i) const { return i >= 0 && i < kSlots ? controls[i].get() : nullptr; }
    int CurrentSlot() const { return currentSlot; }
    const std::vector<QDString>& CommandTexts() const { return commands; }
    const std::vector<QDString>& FunctionTexts() const { return functions; }

    // Control ids are slot + 1.
    static int GetControlIDFromIdx(int i) { return i + 1; }
    static int GetIdxFromControlID(int id) { return id > 0 ? id - 1 : 0; }

protected:
    // One calculation: the command line run and its results loaded.
    int RunCommandLine(const QDString& command, StatCalculation*& out, int& count);
    void AddArgList(const SWOperationInfo& entry);
    SWLabeledThing* CreateArgCombo(const SWArgument& argument, int y, int id, int& chooser);
    // The next (step 1) or previous (step -1) slot holding a control; -1
    // for none.
    int NextFilledSlot(int from, int step) const;
    void MakeCurrent(int slot);

    int operation = 0;
    int mode = 0;
    std::unique_ptr<SWLabeledThing> controls[kSlots];
    unsigned char singleValue[kSlots] = {};
    int slotCount = 0;
    std::vector<QDString> commands, functions;
    int currentSlot = 0;
    int condition = 3;
    int navigation = 1;
    bool sheet = false;
    // List choosers by creation order (0-19), list-or-Off ones at 20-25;
    // they point into the slots.
    SWLabeledThing* choosers[kChoosers] = {};
    // How far the page was scrolled before it scrolled to show an open
    // list, -1 while no list it scrolled for is open.
    int scrolledForList = -1;
    int rangedResults = 0;
    int cellListCounter = 0;
    int cellLists[kSlots] = {};
    SWWorkLists workCells;
};

// Whether arguments of the type may come from a sheet range.
bool TakesDefaultFromSpreadSheet(int type);
// Whether the operation runs once per row of its ranges (not the linear
// regression t test and the goodness of fit, which take whole lists).
bool IsRangeableOperation(int operation);

// The text field's default of an argument ("" for most).
const char* GetArgumentDefault(int operation, const SWArgument& argument);
// Whether a typed argument text would end its argument in a command line:
// a comma outside brackets, a colon, a double quote, a line end or a
// closing bracket without its opening one.
bool EndsArgument(const char* text);
