// The algebra tutor's application window: it shows the worksheet, carries
// the File, Edit, Check, Help and symbol menus and the toolbar, saves the
// worksheet as "autosave" when the application is left and brings it back
// at the next start, and puts the user's calculation settings (set-up
// flags 2, 3 and 4), which the zones change while it runs, back as they
// were.
#pragma once

#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/QDModuleWindow.h"

class KitStatusBar;
class QDMainFrame;

class VexoModule : public QDModuleWindow {
public:
    enum : unsigned short {
        CmdVsTop = 2002, CmdVsPrevious = 2003, CmdAllVsTop = 2004, CmdAllVsPrevious = 2005,
        CmdClearMarks = 2006, CmdClearAllMarks = 2007, CmdNew = 2010, CmdOpen = 2011, CmdSave = 2012,
        CmdCut = 2021, CmdCopy = 2022, CmdPaste = 2023, CmdInsertLine = 2024, CmdDeleteLine = 2025,
        CmdNewZone = 2030, CmdClearZone = 2031, CmdInsertZone = 2032, CmdDeleteZone = 2033,
        CmdDuplicateZone = 2034, CmdClearVariables = 2035, CmdClearAll = 2036, CmdHelp = 2040,
        CmdAnd = 2051, CmdOr = 2052, CmdNoSolution = 2053, CmdXinR = 2054,
        CmdMode1 = 2062, CmdMode2 = 2063, CmdMode3 = 2064, CmdLineGained = 2071, CmdLineLost = 2072,
        CmdSymbolFirst = 2081, CmdSymbolLast = 2091,
    };
    // The message that brings the saved worksheet back, one tick after start.
    static constexpr unsigned short kStartTimer = 1;

    VexoModule(KitRect rect, QDMainFrame* frame, bool restored);
    ~VexoModule() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    KitStatusBar* CreateStatusBar() override;
    void AddUI() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;

    KitStatusBar* getStatusBar() const { return statusBar; }
    void saveGlobalFlags();
    void restoreGlobalFlags();
    void ClearAllVariables(bool confirm);
    void sendMessage(KitThing* thing, unsigned short type);
    void startOneShotTimer(unsigned short id, int ticks);
    // The text a symbol-menu item inserts.
    static const char* SymbolText(unsigned short id);

    // Saves, destroys the worksheet and restores the flags; a save that
    // fails is shown and leaves its error as the quit code. Held while a
    // command is running, and then done when it ends.
    void Quit();
    static void FinishHeldQuit();

    // The flags as they were at start (as zone modes) and their raw values.
    int savedMode1 = 1, savedMode2 = 1, savedMode3 = 2;
    int savedFlags[3] = {0, 0, 0};  // flags 2, 3, 4

private:
    // Whether the keys go to the worksheet (not to a menu or a window
    // opened over it).
    bool keysInWorksheet();

    bool quitDone = false;
    // The start (the last worksheet loaded, the first line given the keys)
    // is still to come.
    bool startPending = false;
};

// The launcher's module window for the tutor.
QDModuleWindow* CreateVexoModule(const KitRect& rect, QDMainFrame* frame);
