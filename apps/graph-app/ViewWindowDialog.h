// The View Window dialog: the 2D view window (x and y ranges, scales and
// dot sizes, the t/θ range) with its log-axis and undefined flags, or in
// its second form the 3D view window. It edits private copies; only an OK
// whose checks all pass stores them, and the 2D window then becomes the
// one zoom returns to. Its Memory menu fills presets and its File menu
// keeps view windows in list variables.
#pragma once

#include "apps/graph-app/ViewWindowDialog3D.h"
#include "apps/graph/ViewWindow.h"
#include "mathedit/windows/QDDialog.h"

class KitCheckBox;
class KitMenuBar;
class KitWindow;
class LineEdit;

class ViewWindowDialog_ : public QDDialog {
public:
    static constexpr int kRows2D = 11;
    static constexpr int kRows3D = 14;
    static constexpr unsigned short kXLogId = 2500;
    static constexpr unsigned short kYLogId = 2501;

    ViewWindowDialog_(int fullScreen, int form3D);
    ~ViewWindowDialog_() override;

    unsigned short Message(const KitMessage& m) override;
    // (Re)builds menu bar, client window, rows and fields for the form.
    void SetViewWindowDialog_();
    // Checks one 2D value and updates what derives from it in the 2D copy:
    // 0 or 84. The caller stores the value.
    int SetVWinData(obcd& value, int row);
    // OK: reads and checks every field; 0 after storing, 1 after an error
    // was shown.
    int StoreViewWindowData();
    // Whether the focus lies inside the differential-calculus application.
    int IsDiffCalcApp();
    // Whether the frame's graph window shows a picture, and whether that
    // picture carries a view window.
    static int IsOpenedPicture();
    static int IsPictureViewWindowData();

    // What the dialog shows and holds.
    int RowCount() const { return rowCount; }
    LineEdit* RowField(int row) const { return row >= 0 && row < rowCount ? fields[row] : nullptr; }
    bool RowEditable(int row) const;
    const _ViewWindow& Copy() const { return copy; }
    const _ViewWindow3D& Copy3D() const { return copy3D; }
    int XLogChecked() const;
    int YLogChecked() const;
    int Undefined() const { return undefinedFlag; }
    KitCheckBox* XLogBox() const { return xlogBox; }
    KitCheckBox* YLogBox() const { return ylogBox; }
    KitMenuBar* MenuBar() const { return menuBar; }

private:
    void BuildButtons();
    void Fill2DField(int row);
    void RefillFields();
    int RowOf(const KitThing* field) const;
    void FocusRow(int row);
    void FocusNextBelow(int row);
    void FocusAbove(int row);
    void Commit(int row);
    void RestoreEmpty(int row);
    void LogBoxChanged(unsigned short id, bool on);
    void ToggleUndefined();
    void Preset(unsigned short command);
    void SaveFile();
    void OpenFile();
    // The sideways layout keeps the hidden boxes in step with the Scale
    // menu's check items.
    void BoxesFromMenu();
    void SetBox(KitCheckBox* box, bool on, bool signal);
    void EnableBoxes(bool on);
    void ShowError(int error, int row);
    int Ny() const;

    KitWindow* client = nullptr;
    KitCheckBox* xlogBox = nullptr;
    KitCheckBox* ylogBox = nullptr;
    KitMenuBar* menuBar = nullptr;
    int undefinedFlag = 0;
    int fullScreen = 0;
    _ViewWindow copy{};
    _ViewWindow3D copy3D{};
    int form3D = 0;
    int diffCalc = 0;
    bool sideways = false;
    bool boxesAdded = false;
    LineEdit* fields[kRows3D] = {};
    int rowCount = 0;
};

// Runs the dialog modally; the button id that ended it (1002 after OK,
// when everything has been stored).
int RunViewWindowDialog(int fullScreen, int form3D);

// Answers that stand in for the user in the modal runs (tests).
struct ViewWindowDialogHooks {
    int (*run)(int fullScreen, int form3D) = nullptr;
};
ViewWindowDialogHooks& viewWindowDialogHooks();
