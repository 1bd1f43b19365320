// The basic format dialog: the current folder, the number format, the angle
// unit and the calculation switches (complex format, decimal calculation,
// assistant, descending order, real variables, quartiles on data).
#pragma once

#include "apps/system/setup/SetupDialog.h"

struct _FOLDERDISPLISTSTRUCT;

class SETupBFMain : public SetupDialog {
public:
    static constexpr unsigned short FolderId = 1083;
    static constexpr unsigned short NumberFormatId = 1084;
    static constexpr unsigned short AngleId = 1085;
    static constexpr unsigned short FirstCheckId = 1094;
    static constexpr int CheckCount = 6;
    static constexpr unsigned short NotebookId = 3002;

    SETupBFMain();
    // The CAS re-reads the angle unit whichever button ended the dialog.
    ~SETupBFMain() override;

    // Fills the folder list and selects the current folder; the error of
    // reading the current folder, 0 when it succeeds.
    int SetCurrentComboBox();
    void SetDataComboBox();
    void SetDefaultComboBox();

    void WriteSettings() override;
    void ShowDefaults() override;

    KitComboBox* FolderBox() const { return folderBox; }
    KitComboBox* NumberFormatBox() const { return formatBox; }
    KitComboBox* AngleBox() const { return angleBox; }
    KitCheckBox* CheckBox(int i) const { return i >= 0 && i < CheckCount ? checks[i] : nullptr; }
    // The error of the last Set's folder change, 0 when it took.
    int FolderError() const { return folderError; }

private:
    void SelectFolder(const char* name);

    _FOLDERDISPLISTSTRUCT* folders = nullptr;
    KitComboBox* folderBox = nullptr;
    KitComboBox* formatBox = nullptr;
    KitComboBox* angleBox = nullptr;
    KitCheckBox* checks[CheckCount] = {};
    int folderError = 0;
};
