// The financial application's window (module type 236): the current
// calculation page in a scrolling host, the sliding notebook with the Help
// and Format tabs below it, the Edit, Calc(1) and Calc(2) menus, Back and
// Forward through the pages opened, and the status fields of the page's
// Solve button and settings. The history of pages is kept in a main-memory
// variable ("finance" in "system" unless told otherwise) while the window
// is closed.
#pragma once

#include "apps/financial/FinancialDocument.h"
#include "apps/financial/FinancialInfo.h"
#include "core/QDString.h"
#include "toolkit/widgets/QDModuleWindow.h"

class FinancialPage;
class KitBitmapButton;
class KitTextBox;
class KitWindow;
class QDSpringLoadedNotebook;

class FinancialModuleWindow : public QDModuleWindow, public FinancialWindowServices, private FinancialInfo {
public:
    static constexpr unsigned char kModuleType = 236;
    static constexpr int kPageCount = 16, kMenuPage = 15;
    enum : unsigned short {
        IdCut = 1026,
        IdCopy = 1027,
        IdPaste = 1028,
        IdDelete = 1029,
        IdClearAll = 1031,
        IdNotebook = 1994,
        IdClearPage = 1995,
        IdDeletePage = 1996,
        IdForward = 1997,
        IdBack = 1998,
        IdStatus = 2200,
        IdOpenPage = 2900,
    };

    // A null or empty folder is "system", a null or empty name "finance".
    FinancialModuleWindow(const KitRect& rect, QDModuleWindow* partner, QDDocument* document, QDMainFrame* frame,
                          const char* folder = nullptr, const char* name = nullptr);
    ~FinancialModuleWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    KitThing* GetDefaultFocus() override;
    KitStatusBar* CreateStatusBar() override;
    void AddUI() override;
    void OnAddToFrame() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;
    void AddStatusBarFields(KitStatusBar* bar) override;

    void ConstructPages();
    FinancialPage* ConstructPage(int type, const KitRect& rect);
    void SetActivePage(int type);
    FinancialPage* GetActivePage() const { return activePage; }
    FinancialPage* GetPage(int type) const;
    FinancialDocument* GetDocument() const;
    // A new page of the type after the current one.
    void OpenPage(int type);
    void NextPage();
    void PreviousPage();
    void UpdateNavigation();
    void ClearPages();
    void DeleteCurrentPage();

    // The state into the main-memory variable: 0, or the storage error.
    // The variable is replaced only once the new state is written whole.
    int SaveLast();
    // Reads the state and shows the current page; the variable stays.
    void LoadLast();

    void SetHelpMessage(int message, bool open) override;
    void SetStatusButton(int index, const char* text) override;
    void ClearStatusButton(int index) override;

    QDSpringLoadedNotebook* Notebook() const { return notebook; }
    KitTextBox* HelpBox() const { return helpBox; }
    KitWindow* FormatWindow() const { return formatWindow; }
    KitBitmapButton* ForwardButton() const { return forwardButton; }
    KitBitmapButton* BackButton() const { return backButton; }
    const char* FolderName() const { return folderName.Text(); }
    const char* VariableName() const { return variableName.Text(); }
    // The variable a save writes first.
    static constexpr const char* kScratchName = "finaswap";

private:
    void ClearAll();
    void DeleteKey();
    void ValidateActivePage();
    // The focused field's typed value into the current calculation, before
    // the page goes or the state is written.
    void KeepTypedText();

    int loadPending = 1;
    KitWindow* pageHost = nullptr;
    FinancialPage* activePage = nullptr;
    FinancialPage* pages[kPageCount] = {};
    KitTextBox* helpBox = nullptr;
    KitWindow* formatWindow = nullptr;
    QDSpringLoadedNotebook* notebook = nullptr;
    KitBitmapButton* forwardButton = nullptr;
    KitBitmapButton* backButton = nullptr;
    QDString folderName;
    QDString variableName;
    unsigned char closed = 0;
};
