// The dialogs of the variable-slider window. "Slider Settings" shows one tab
// per slider (graph and conics: the variable, value, range and step; the
// four geometry measures: range and step), checks every tab and only then
// writes the records and the variables. "Parameter" lists the variables of
// the drawn items and hands the choice back through the record "SLD_GRAS".
#pragma once

#include <string>

#include "apps/graph-app/SliderRecords.h"
#include "core/QDString.h"
#include "mathedit/windows/QDDialog.h"

class KitRadioButton;
class KitResizableNotebook;
class KitTextButton;
class LineEdit;
class QDFloatSliderWindowMain;

class SliderSettingDialog : public QDDialog {
public:
    static constexpr unsigned short kOk = 1002;
    static constexpr unsigned short kCancel = 1003;
    static constexpr unsigned short kDefault = 1034;
    static constexpr unsigned short kParameter = 1045;
    static constexpr unsigned short kEditId = 3000;

    // The record argument is not used.
    SliderSettingDialog(const SLIDER_DATA& record, QDFloatSliderWindowMain* owner, short count, short kind);

    unsigned short Message(const KitMessage& m) override;
    // An edit's text as one real: 0, or -1 after showing why not.
    int StringToOBCD(LineEdit* edit, obcd& value);
    bool IsGeometry() const { return IsGeometrySliderKind(kind); }
    int TabCount() const { return IsGeometry() ? 4 : count; }
    // Makes a tab current (its page shown).
    void SelectTab(int tab);

    QDFloatSliderWindowMain* owner = nullptr;
    KitResizableNotebook* notebook = nullptr;
    KitWindow* page[4] = {};
    unsigned char currentTab = 0;
    KitTextButton* parameterButton[4] = {};
    LineEdit* valueEdit[4] = {};
    LineEdit* minEdit[4] = {};
    LineEdit* maxEdit[4] = {};
    LineEdit* stepEdit[4] = {};
    short count = 0;
    short kind = 0;
    // Each tab's value as shown from its record, and that text: OK takes
    // the value whole, and leaves the variable alone, unless the user
    // typed another.
    obcd shownValue[4] = {};
    std::string shownValueText[4];

private:
    void BuildPage(int tab);
    void ShowRecord(int tab, const SLIDER_DATA& r);
    // OK: true when every tab passed and the records were written.
    bool Ok();
    // Reads and checks tab u into r; false after showing the fault. typed
    // tells whether the value edit holds a value the user typed.
    bool CheckTab(int u, SLIDER_DATA& r, bool& typed);
    void Fail(int tab, LineEdit* edit, int error);
    void Default();
    void Parameter();
    void Enter(LineEdit* edit);
    void FocusEdit(LineEdit* edit);
    LineEdit* NextEdit(LineEdit* edit, int direction) const;
    void RecordName(int tab, char out[9]) const;
};

class SliderVariablesDialog : public QDDialog {
public:
    explicit SliderVariablesDialog(SliderSettingDialog* owner);
    ~SliderVariablesDialog() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;

    SliderSettingDialog* owner = nullptr;
    QDString* names = nullptr;
    int nameCount = 0;
    KitWindow* list = nullptr;
    QDFloatSliderWindowMain* sliderWindow = nullptr;
    char selected[9] = {};
};

// The "a,b," lists of every drawn item of the current sheet; 0, a listing
// error, or -1 for a negative sheet.
int SetVariables_GraphApp(QDString& text, int kind);
// Splits a comma list into distinct names sorted byte-wise; their number.
int MakeVariablesList(const QDString& text, QDString*& names);
// The distinct comma-ended runs of text, in order; their number.
int DeleteUnnecessaryData(const QDString& text, QDString* names);
// Number of "," in the text, two-byte characters skipped whole.
int GetDataNum(const QDString& text);
int sortstr(const void* a, const void* b);
