// The sheet commands' small modal dialogs: go to a cell, column width,
// select and fill a range, fill a sequence, find, sort, import, export, the
// options, the number format and the cell colours. Each free function builds its dialog, runs it, copies what
// was entered into the caller's variables when the user confirms (false or
// 0 when cancelled, the variables unchanged) and deletes it. While a sheet
// dialog is open the spreadsheet's toolbar shows its letter pane.
#pragma once

#include "apps/shared/dialogs/QDAutoFitDialog.h"
#include "apps/spreadsheet/QDCellRange.h"
#include "cas/kernel/QDExpression.h"
#include "core/QDString.h"

class KitCheckBox;
class KitComboBox;
class KitRadioButton;
class KitVertList;
class SpreadSheetWindow;
class QDSpreadSheetDocument;
struct ColorType;
struct StyleSetting;
class QDAbsRangeEdit;
class QDAbsReferenceEdit;
class QDAlphaToolbar;
class QDExpressionEdit;
class QDFormulaEdit;
class QDFormulaExpression;
class QDIntEdit;
class QDMCSImportEdit;
class QDMCSVarEdit;
class QDRangeEdit;
class QDValidateString;

class SheetDialog : public QDAutoFitDialog {
public:
    SheetDialog(DialogSize size, DialogPosition position, const char* title, KeypadState keypad);
    ~SheetDialog() override;
    // Pen input over the toolbar strip goes on while the dialog is modal,
    // so the letter pane can be used.
    bool ShouldDispatchMessage(KitPoint& p) override;
    // Draws the letter pane with the dialog.
    void Draw() override;
    void InitToolbar();
    // The spreadsheet's toolbar of the main frame's active window, or null.
    static QDAlphaToolbar* GetAlphaToolbar();

    bool alphaOpened = false;
};

class SheetGotoCellDialog : public SheetDialog {
public:
    explicit SheetGotoCellDialog(QDCellReference cell);
    QDAbsReferenceEdit* cellField = nullptr;
};

class SheetColumnWidthDialog : public SheetDialog {
public:
    SheetColumnWidthDialog(const QDCellRange& range, int width);
    QDIntEdit* widthField = nullptr;
    QDAbsRangeEdit* rangeField = nullptr;
};

class SheetSelectRangeDialog : public SheetDialog {
public:
    explicit SheetSelectRangeDialog(const QDCellRange& range);
    QDAbsRangeEdit* rangeField = nullptr;
};

class SheetFillRangeDialog : public SheetDialog {
public:
    static constexpr unsigned kLargestFill = 500;
    SheetFillRangeDialog(QDCellRange range, const QDString& text);
    QDFormulaEdit* formulaField = nullptr;
    QDAbsRangeEdit* rangeField = nullptr;
};

class SheetSequenceDialog : public SheetDialog {
public:
    explicit SheetSequenceDialog(QDCellReference start);
    unsigned short ValidateControl(short id, KitThing* control) override;
    // Every field checked: the list is computed; a failure is shown and the
    // dialog stays open.
    unsigned short ValidateItems() override;

    QDFormulaExpression* exprField = nullptr;
    QDExpressionEdit* varField = nullptr;
    QDExpressionEdit* lowField = nullptr;
    QDExpressionEdit* highField = nullptr;
    QDExpressionEdit* stepField = nullptr;
    QDAbsReferenceEdit* startField = nullptr;
    QDExpression list;
};

// The values of a sequence dialog's fields (the high end cut so that the
// last value lands on row 999); an error or undefined value as the CAS
// gives it, null text when nothing could be made.
QDExpression SheetSequence(SheetSequenceDialog* dialog);

class SheetFindCellDialog : public SheetDialog {
public:
    SheetFindCellDialog(QDCellRange range, const QDString& text);
    void SetMatchCase(bool on);
    void SetMatchCell(bool on);
    void SetSearchByCols(bool on);
    void SetLookInValue(bool on);
    bool GetSearchForValue();
    bool GetSearchByCols();
    bool GetMatchCase();
    bool GetMatchEntireCell();

    QDValidateString* textField = nullptr;
    QDRangeEdit* rangeField = nullptr;
    KitComboBox* searchBy = nullptr;
    KitComboBox* lookIn = nullptr;
    KitCheckBox* matchCase = nullptr;
    KitCheckBox* matchEntireCell = nullptr;
};

class SheetSortColDialog : public SheetDialog {
public:
    SheetSortColDialog(QDCellRange range, bool ascending);
    // The range's first column plus the chosen entry.
    int GetKeyColumn(const QDCellRange& range);
    bool GetAscending();

    QDRangeEdit* rangeField = nullptr;
    KitComboBox* keyColumn = nullptr;
    KitRadioButton* ascendingButton = nullptr;
    KitRadioButton* descendingButton = nullptr;
};

class SheetImportDialog : public SheetDialog {
public:
    static constexpr unsigned short kBrowse = 2637;
    explicit SheetImportDialog(QDCellReference cell);
    unsigned short Message(const KitMessage& m) override;
    unsigned short ValidateItems() override;
    QDMCSImportEdit* variableField = nullptr;
    QDAbsReferenceEdit* cellField = nullptr;
};

class SheetExportDialog : public SheetDialog {
public:
    explicit SheetExportDialog(const QDCellRange& range);
    unsigned short Message(const KitMessage& m) override;
    unsigned short ValidateItems() override;
    // 0 list, 1 matrix, 2 expression.
    int GetType();
    // True when the variable is not there or may be replaced.
    bool OverwriteWarning();
    QDMCSVarEdit* variableField = nullptr;
    KitComboBox* typeList = nullptr;
    QDRangeEdit* rangeField = nullptr;
};

class SheetFormatOptionsDialog : public QDAutoFitDialog {
public:
    SheetFormatOptionsDialog(bool* scrollBars, int* cursorMove);
    unsigned short ValidateControl(short id, KitThing* control) override;
    bool* scrollBars;
    int* cursorMove;
    KitComboBox* scrollList = nullptr;
    KitComboBox* moveList = nullptr;
};

// The number formats as one list: System (or Default), Normal 1 and 2, Fix
// 0-9 and Sci 0-9.
class SheetNumberFormatDialog : public QDAutoFitDialog {
public:
    SheetNumberFormatDialog(int kind, int number, bool defaultLabel);
    // A keypad shown or hidden gives the dialog the new application area.
    unsigned short Message(const KitMessage& m) override;
    KitVertList* list = nullptr;
};

// The closing button's id (1002 for OK); kind and number change only on OK.
unsigned short NumberFormatDialog(int& kind, int& number, bool defaultLabel);
// The format of the cursor cell (the system's for an empty one) offered,
// the chosen one applied to the grid's selection with an undo step; 0 when
// cancelled.
int NumberFormatDialog(SpreadSheetWindow* grid);
// The cells' character and area colours: bit 0 when the character colour
// was chosen, bit 1 the area colour; 0 when cancelled.
int StyleSettingDialog(StyleSetting& setting);
bool ColorSettingDialog(ColorType& colour);

bool GotoCellDialog(QDCellReference& cell);
bool ColumnWidthDialog(QDCellRange& range, int& width);
bool SelectRangeDialog(QDCellRange& range);
bool FillRangeDialog(QDCellRange& range, QDString& text);
bool SequenceDialog(QDCellReference& start, QDExpression& list);
bool FindCellDialog(QDCellRange& range, QDString& text, bool& matchCase, bool& matchEntireCell,
                    bool& searchByColumns, bool& lookInValues);
bool SortColDialog(QDCellRange& range, bool& ascending, int& keyColumn);
bool ImportDialog(QDCellReference& cell, QDString& path);
bool ExportDialog(QDCellRange& range, QDString& folder, QDString& name, int& type);
// Exports the range chosen in ExportDialog into main memory, the values as
// the grid shows them: a warning when the range holds nothing or only part
// of it went, an error window when it failed; what went is selected.
void ExportRangeToMCS(QDSpreadSheetDocument* d, SpreadSheetWindow* grid, const QDCellRange& range,
                      const QDString& folder, const QDString& name, int type);
// The closing button's id (1002 for OK).
unsigned short SheetOptionsDialog(bool& scrollBars, int& cursorMove);
