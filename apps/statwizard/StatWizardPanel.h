// The statistics wizard (module type 242): one test, interval or
// distribution in steps, each a page over the window's upper part with
// the buttons, the Help check box and the help box below it. Step 1 is the
// start page, 2 (and 3 for pages with a second part) the arguments, 4 the
// results, 5 the output to a spreadsheet.
#pragma once

#include "apps/statwizard/SWStartPanel.h"
#include "core/QDString.h"
#include "toolkit/widgets/QDModuleWindow.h"

class KitCheckBox;
class SWArgPanel;
class SWOutputPanel;
class SWResultPanel;
class KitTextBox;
class KitTextButton;

class StatWizardPanel : public QDModuleWindow {
public:
    static constexpr unsigned char kModuleType = 242;
    // The opening codes and the kind each opens on.
    static constexpr short kTestCode = 3200, kIntervalCode = 3201, kDistributionCode = 3202,
                           kInverseCode = 3211;
    static constexpr unsigned short kCloseId = 501, kNextId = 502, kBackId = 503, kOutputId = 2001,
                                    kPasteId = 2002, kHelpId = 546;
    // Toolbar commands: draw the result, show the spreadsheet.
    static constexpr unsigned short kGraphCommand = 3097, kSheetCommand = 2630;
    static constexpr int kMargin = 50, kHelpMargin = 176;
    // A client area this high or lower has no room for the help box.
    static constexpr int kHelpMinHeight = 336;

    // kind: 0 Test, 1 Interval, 2 Distribution, 3 Inv. Distribution.
    StatWizardPanel(const KitRect& r, QDMainFrame* frame, int kind);
    ~StatWizardPanel() override;

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    KitThing* CreateUIWindow() override;

    // A new toolbar with the graph button (graph) and, in a sheet, the
    // spreadsheet button (sheet).
    void ResetToolbar(bool graph, bool sheet);
    void RealignPanelControls();
    void ShowHelp();
    void HideHelp();
    void SetHelpText();
    void SetStatusBarText(const char* text);
    void RefreshPanel();

    void AddNextButton();
    void RemoveNextButton();
    void AddOutputButton();
    void RemoveOutputButton();
    void AddOutputPanelButtons();
    void RemoveOutputPanelButtons();
    void UpdateBackButton(int step);
    void ChangePanels(SWPanel* panel, int step);

    void LaunchArgumentsPanel();
    // The argument page of the chosen operation.
    SWArgPanel* CreateArgPanel();
    // Runs the calculation of the argument page and shows its results; an
    // error is shown and the wizard stays on the argument page.
    void LaunchResultsPanel();
    // The output page for the results shown (built anew each time).
    void LaunchOutputPanel();

    // The kind a code opens on (0 for other codes).
    static int KindOfCode(short code);

    int Step() const { return step; }
    bool HelpShown() const { return helpShown; }
    bool SheetMode() const { return sheetMode; }
    int Operation() const { return operation; }
    int ArgumentMode() const { return argumentMode; }
    SWPanel* CurrentPanel() const { return currentPanel; }
    SWStartPanel* StartPanel() const { return startPanel; }
    SWArgPanel* ArgPanel() const { return argPanel; }
    SWResultPanel* ResultPanel() const { return resultPanel; }
    SWOutputPanel* OutputPanel() const { return outputPanel; }
    const KitRect& PageRect() const { return pageRect; }
    KitTextButton* BackButton() const { return backButton; }
    KitTextButton* NextButton() const { return nextButton; }
    KitTextButton* OutputButton() const { return outputButton; }
    KitTextButton* PasteButton() const { return pasteButton; }
    KitTextButton* CloseButton() const { return closeButton; }
    KitCheckBox* HelpCheck() const { return helpCheck; }
    KitTextBox* HelpBox() const { return helpBox; }

private:
    void Back();
    void Next();
    void OpenSpreadsheet();
    // A graph window shown beside follows the result page just made.
    void FollowShownGraph();
    void SetAlpha(bool open);
    // Adds or removes a widget unless it already is, or is not, a child.
    void Show(KitThing* thing);
    void Hide(KitThing* thing);
    int ClientHeight() const { return clientRect.bottom + 1 - clientRect.top; }

    int step = 1;
    bool helpShown = false;
    SWStartPanel* startPanel = nullptr;
    SWArgPanel* argPanel = nullptr;
    SWResultPanel* resultPanel = nullptr;
    SWOutputPanel* outputPanel = nullptr;
    SWPanel* currentPanel = nullptr;
    int operation = 0;
    int argumentMode = SWStartPanel::kListMode;
    // The argument page was built for these.
    int argOperation = -1;
    int argMode = 0;
    KitRect pageRect;
    KitTextButton* backButton = nullptr;
    KitTextButton* nextButton = nullptr;
    KitTextButton* outputButton = nullptr;
    KitTextButton* pasteButton = nullptr;
    KitTextButton* closeButton = nullptr;
    KitCheckBox* helpCheck = nullptr;
    int bottomMargin = kMargin;
    KitTextBox* helpBox = nullptr;
    QDString sheetFolder, sheetName;
    bool sheetMode = false;
    bool helpWasShown = false;
};

// The wizard opened by one of the codes 3200-3202 and 3211 over r.
QDModuleWindow* CreateStatWizard(short code, const KitRect& r, QDMainFrame* frame);
