// The statistics result window (module type 241; 246 for the picture
// plot's form): the results of one calculation made elsewhere as a
// scrolling column of lines, a result a line, beside the application that
// ran it. The lines are those the statistics application's result display
// lays out (SWDispStatBuilder takes them). With the output panel the window
// also pastes the result names, values and residuals into spreadsheet
// columns, and its Link box keeps the spreadsheet's statistics link.
#pragma once

#include <memory>

#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatResultLines.h"
#include "core/QDString.h"
#include "toolkit/widgets/QDModuleWindow.h"

class KitCheckBox;
class KitComboBox;
class KitTextButton;
class KitWindow;
class SWDispStatWindow;
class SWLabeledTextbox;

// Receives the result lines and keeps the names and values as list texts
// for the paste.
class SWDispStatBuilder : public StatResultLineSink {
public:
    explicit SWDispStatBuilder(SWDispStatWindow* window) : window(window) {}

    void MakeDisp(const char* title, const char* formula) override;
    void MakeDisp(const char* title, int kind, const char* formula) override;
    void MakeDispCopyFormula(const char* title, const char* formula) override;
    void PutAnswer(const char* name, const char* value, int condition) override;

    // Appends "," (unless list is empty) and text, in double quotes when
    // quoted.
    static void AddToString(QDString& list, const char* text, int quoted);

    QDString values;
    QDString names;

private:
    SWDispStatWindow* window;
};

class SWDispStatWindow : public QDModuleWindow {
public:
    static constexpr unsigned char kModuleType = 241, kPicturePlotType = 246;
    static constexpr short kPlainCode = 3208, kPanelCode = 3210;
    static constexpr unsigned short kPasteId = 501, kOutputId = 502, kCloseId = 503, kLabelsCheckId = 504,
                                    kResultsCheckId = 505, kResidualsCheckId = 506, kBackId = 507,
                                    kLinkId = 508, kFormBoxId = 509, kCopyFormulaBoxId = 510,
                                    kScatterId = 2255, kSheetButtonId = 2630;

    // withPanel: the output panel, its buttons and the Link box.
    SWDispStatWindow(const KitRect& r, QDMainFrame* frame, int withPanel);
    // The picture plot's form (module type 246): the list and "OK".
    SWDispStatWindow(const KitRect& r, QDMainFrame* frame, int withPanel, int unused);
    ~SWDispStatWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    KitThing* CreateUIWindow() override;
    void AddUI() override;

    // The lines (y: the next line position; each adds its height + 8).
    int AddLine(const unsigned char* text, int asMath);
    // The linear regression's form box, only for types 3 and 14.
    bool AddComboBox();
    bool AddComboBox(int kind);
    int AddLineCopyFormula(const unsigned char* text, int asMath);
    bool AddComboBoxCopyFormula();
    // A result row: name and condition sign right-aligned against x 130,
    // the value from there.
    void AddField(const unsigned char* name, const unsigned char* value, int condition);

    // Shows a calculation (kind: the picture plot's data kind).
    void AddCalcData(StatCalculation* calc, bool flag);
    void AddCalcData(StatCalculation* calc, int kind, bool flag);
    void AddCalcData(CalcResression* rec, short type);
    void AddCalcData(CalcResression* rec, short type, int kind);
    void AddCalcData(CalcOneVariable* rec);
    void AddCalcData(CalcTwoVariable* rec);
    // Ends a build: the scroll range reaches the last line, and the window
    // is drawn.
    void UpkeepScreen();
    void ActivateLinking(int on);
    static bool IsLinkable(int type) { return type < 100; }
    static bool HasResiduals(int type) { return type != 1 && type != 2 && type < 100; }
    void HideResiduals();

    int Linked() const { return linked; }
    short CalcType() const { return calcType; }
    bool HasPanel() const { return withPanel != 0; }
    bool PanelShown() const;
    KitWindow* ResultList() const { return resultList; }
    KitWindow* OutputPanel() const { return outputPanel; }
    KitComboBox* FormBox() const { return formBox; }
    KitComboBox* CopyFormulaBox() const { return copyFormulaBox; }
    KitCheckBox* LinkBox() const { return linkBox; }
    KitCheckBox* ResidualsBox() const { return residualsCheck; }
    KitTextButton* OutputButton() const { return outputButton; }
    KitTextButton* CloseButton() const { return closeButton; }
    SWLabeledTextbox* LabelsField() const { return labelsField.get(); }
    SWLabeledTextbox* ResultsField() const { return resultsField.get(); }
    SWLabeledTextbox* ResidualsField() const { return residualsField.get(); }
    const SWDispStatBuilder* Builder() const { return builder.get(); }
    // The next line position.
    int NextLinePosition() const { return nextLine; }

private:
    void Build(const KitRect& r, QDMainFrame* frame, int panel, bool picturePlot);
    void FillPanel();
    void Paste();
    void SwitchForm();
    void ShowPanel(bool show);
    void OpenSpreadsheet();
    void PlaceLinkBox();
    // The regression form box, of the kind's texts, over r.
    bool MakeFormBox(const KitRect& r, int kind);
    void SetLinked(int on, bool toSheet);

    std::unique_ptr<SWDispStatBuilder> builder;
    KitWindow* resultList = nullptr;
    KitWindow* outputPanel = nullptr;
    int nextLine = 0;
    int withPanel = 0;
    int linked = 1;
    KitComboBox* formBox = nullptr;
    KitComboBox* copyFormulaBox = nullptr;
    CalcResression regression{};
    short calcType = 3;
    int listStart = 0;
    int labelsWanted = 1, resultsWanted = 1, residualsWanted = 0;
    std::unique_ptr<SWLabeledTextbox> labelsField, resultsField, residualsField;
    KitTextButton* outputButton = nullptr;
    KitTextButton* backButton = nullptr;
    KitTextButton* pasteButton = nullptr;
    KitTextButton* panelCloseButton = nullptr;
    KitTextButton* closeButton = nullptr;
    KitCheckBox* labelsCheck = nullptr;
    KitCheckBox* resultsCheck = nullptr;
    KitCheckBox* residualsCheck = nullptr;
    KitCheckBox* linkBox = nullptr;
    int linkShift = 0;
    QDString sheetFolder, sheetName;
    int dataKind = 0;
    bool picturePlot = false;
};

// Shows calc's results in a new result window beside the active one,
// opened by code (3208 plain, 3210 with the output panel); activate: it
// takes the focus.
SWDispStatWindow* ShowStatResultWindow(StatCalculation* calc, int code, bool activate = true);
