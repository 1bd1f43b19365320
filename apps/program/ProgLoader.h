// The program loader (module type 213), the program application's first
// window: a folder, a program and a parameter list are chosen and the
// program is run; from here the editor, the output window, the text-file
// window and Main open. It shows the end of a run, the error window and
// the editor at an error's line, and continues or abandons a paused run.
#pragma once

#include <string>
#include <vector>

#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/kit/KitSignal.h"

class KitString;
class ProgFileComboBox;
class ProgFolderComboBox;

class ProgLoader : public QDModuleWindow {
public:
    static constexpr unsigned char kModuleType = 213;
    // Command ids (message type 136 + 16 x id).
    enum : unsigned short {
        kClearAll = 3000,
        kOpenEditor = 3001,
        kTextOutput = 3002,
        kMain = 3003,
        kErrorEditor = 3004,
        kVariableManager = 3005,
        kRun = 3006,
        kNewFile = 3007,
        kOpenFile = 3008,
        kFolderCombo = 3019,
        kFileCombo = 3020,
        kRefresh = 3023,
    };

    ProgLoader(const KitRect& rect, QDMainFrame* frame);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Resize(KitRect r) override;
    KitStatusBar* CreateStatusBar() override;
    void AddUI() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;

    void SetFileName(const char* name);
    const std::string& CurrentName() const { return currentName; }
    ProgFolderComboBox* FolderCombo() const { return folderCombo; }
    ProgFileComboBox* FileCombo() const { return fileCombo; }
    KitString* ParameterField() const { return parameterField; }
    int ErrorLine() const { return errorLine; }
    // The last run's result (for tests and the status of the screen).
    int LastResult() const { return lastResult; }

private:
    void Run(bool resume);
    void HandleResult(int result);
    void Refresh();
    void OpenEditor(const char* folder, const char* name, int line, int create, int headerWord);
    void EditorCommand();
    void FileCommand(bool open);
    void ClearAll();
    // Folder and the program chosen in the list (empty without programs).
    void Chosen(char* folder, char* name);
    void FocusParameter();
    void CloseSecondWindow();

    std::string currentName;
    char lastFolder[9] = {};
    char lastName[9] = {};
    std::vector<unsigned char> arguments;
    int errorLine = 0;
    int lastResult = 0;
    bool skipRefresh = true;
    bool refreshPending = true;
    ProgFolderComboBox* folderCombo = nullptr;
    ProgFileComboBox* fileCombo = nullptr;
    KitString* parameterField = nullptr;
};
