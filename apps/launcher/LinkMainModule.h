// The communication application. On the calculator it transfers data over
// a cable and runs the exam mode; here it is a status screen: it shows the
// communication settings (set-up flags 47-49), opens their set-up dialog,
// and answers every transfer, update and exam-mode action with the message
// that the feature needs the calculator hardware. The exam-mode menu still
// walks through its confirmation dialogs first; no exam mode is entered.
#pragma once

#include "apps/launcher/AppFrame.h"
#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/widgets/QDModuleWindow.h"

class KitBitmapButton;
class KitPresentationManager;
class KitPrompt;

// Command ids of the window's menus and toolbar.
enum : unsigned short {
    LinkCmdRedraw = 3201,
    LinkCmdSetup = 3212,
    LinkCmdTransmit = 3300,
    LinkCmdReceive = 3400,
    LinkCmdReceive2 = 3402,
    LinkCmdNothing = 3500,
    LinkCmdOSUpdate = 4007,
    LinkCmdEnterExam = 4010,
    LinkCmdUnlockExam = 4011,
    LinkCmdExamHelp = 4013,
    LinkCmdVariableManager = 1904,
};

class LinkAplStatusBar : public KitStatusBar {
public:
    LinkAplStatusBar();
    void UpdateStatus();
};

class LinkMainModule : public QDModuleWindow {
public:
    LinkMainModule(const KitRect& rect, QDMainFrame* frame);
    ~LinkMainModule() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    KitStatusBar* CreateStatusBar() override;
    void AddUI() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;

    // The four lines from the cached flags (out-of-range values are put
    // right in the cache and the flags); an absent line is null.
    void GetCableSelectText(char** heading, char** cable, char** speed, char** wakeup);

    KitPrompt* headingPrompt = nullptr;
    KitPrompt* cablePrompt = nullptr;
    KitPrompt* speedPrompt = nullptr;
    KitPrompt* wakeupPrompt = nullptr;
    KitBitmapButton* transmitButton = nullptr;
    KitBitmapButton* receiveButton = nullptr;
    KitBitmapButton* variableButton = nullptr;
    int cableType = 0;
    int speed = 0;
    int wakeup = 0;
    const char* shownHeading = nullptr;
    const char* shownCable = nullptr;
    bool firstShow = true;

private:
    void ReadFlags();
    void RunExamCommand(unsigned short command);
};

class LinkAPPFrame : public AppFrame {
public:
    explicit LinkAPPFrame(const KitRect& rect);
    LinkMainModule* Module() const { return module; }

private:
    LinkMainModule* module = nullptr;
};
