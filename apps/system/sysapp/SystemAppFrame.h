// The System application: a memory manager (a notebook of the Storage,
// Main Memory and eZettel pages, the free space and Delete or Select) and
// the hub of the system popups (reset, version, shift keys, ending screen,
// language, keyboard, imaginary unit). Commands that need the calculator
// hardware answer with the calculator-only message. The launcher's
// SystemAppMainFrame (apps/launcher) holds it.
#pragma once

#include <vector>

#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDModuleWindow.h"

class KitPrompt;
class KitResizableNotebook;
class KitTextButton;
class MainMemoryTabWindow;
class QDMainFrame;
class StorageTabWindow;
class eZetTabWindow;

class SystemApplicationStatusBar : public KitStatusBar {
public:
    SystemApplicationStatusBar();
    // The current language's display name.
    void UpdateStatus();
};

class SystemAppFrame : public QDModuleWindow {
public:
    enum : unsigned short { NotebookId = 1200, DeleteId = 100, SelectId = 101 };
    enum : int { PageStorage = 0, PageMainMemory = 1, PageEZettel = 2 };

    SystemAppFrame(const KitRect& rect, QDMainFrame* frame);
    ~SystemAppFrame() override;

    unsigned short Message(const KitMessage& m) override;
    KitThing* CreateUIWindow() override;
    KitStatusBar* CreateStatusBar() override;
    void AddUI() override;
    void OnAddToFrame() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;

    void ReDraw();
    void ReFreeSize();
    void UpdateSetup();
    unsigned short ExecuteFileDialog(int action, bool* changed);
    void SystemApplicationInitialize(int mode);

    // The command a menu item or toolbar button sends.
    void Command(unsigned short id);
    int CurrentPage() const { return currentPage; }

    KitResizableNotebook* notebook = nullptr;
    KitPrompt* numberPrompt = nullptr;
    KitPrompt* labelPrompt = nullptr;
    KitTextButton* deleteButton = nullptr;
    KitTextButton* selectButton = nullptr;
    MainMemoryTabWindow* mainPage = nullptr;
    eZetTabWindow* ezetPage = nullptr;
    StorageTabWindow* storagePage = nullptr;
    char numberText[16] = "0";
    int currentPage = 0;
    bool firstFocus = true;
    KitRect storageNotebookRect;
    KitRect otherNotebookRect;
    // Set while the free-space prompts are out of the frame (Storage page).
    static unsigned char removed_free;

private:
    void PageSwitch();
    KitRect PageRect() const;
    void ComputeNotebookRects();
    void MakeDeleteButton();
    void MakeSelectButton();
    void RunDelete();
    void RunReset();
    void RunShiftKeys();
    void RunSelect();
    void LayOut();

public:
    // The toolbar's buttons in their order (kept when not in the strip).
    std::vector<KitThing*> toolbarButtons;
};

// The menu bar and the toolbar's button ids of either model (the USA model
// has no keyboard choice and shows Battery before the touch panel).
KitMenuDescriptionML* SystemMenuDescription(bool usaModel);
std::vector<unsigned short> SystemToolbarIds(bool usaModel);
