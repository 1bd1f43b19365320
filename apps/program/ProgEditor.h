// The program editor (module type 214): a header line with the name, the
// kind letter and the parameter list over a multi-line edit box with the
// text of one program or function of main memory. File commands, kind
// changes, compress, search and jumps, keyword menus, the output window,
// and RTF output of its pages. Unsaved work survives leaving the
// application in the temporary record of "@REV3".
#pragma once

#include <string>

#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/kit/KitSignal.h"

class KitEditBox;
class KitPrompt;
class KitString;
class ProgFileComboBox;

class ProgEditor : public QDModuleWindow {
public:
    static constexpr unsigned char kModuleType = 214;
    enum : unsigned short {
        kClearAll = 3000,
        kTextOutput = 3002,
        kNewFile = 3007,
        kOpenFile = 3008,
        kSave = 3009,
        kSaveAs = 3010,
        kModeNormal = 3011,
        kModeText = 3012,
        kCompress = 3013,
        kCloseFile = 3014,
        kNewSearch = 3015,
        kSearchNext = 3016,
        kJumpTop = 3017,
        kJumpBottom = 3018,
        kParameterId = 3021,
        kEditId = 3022,
        kGoto = 3023,
        kCloseWindow = 3845,
        kSelectAll = 3847,
    };

    // create: a name that does not exist is a new program (unsaved from the
    // start) of the header word's kind; gotoLine: the text line shown
    // first.
    ProgEditor(const KitRect& rect, QDModuleWindow* owner, QDMainFrame* frame, const char* folder, const char* name,
               ProgFileComboBox* fileCombo, int gotoLine, int create, int headerWord);
    ~ProgEditor() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Resize(KitRect r) override;
    KitStatusBar* CreateStatusBar() override;
    void AddUI() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;
    int OutputToRTF(RTFHandler& writer) override;

    // 1 when the caller may go on (nothing to save, saved or discarded).
    int ConfirmAndSave(int* button, bool quitting);
    int DoSave(const char* folder, const char* name, int kind, int* error);
    void ReOpenEditor();
    void ReCloseEditor();
    void ProgSvErrWin(int error, int position);
    int ProgLineCountAdjust(int line);
    // The kind shown for the header word: 0 a text program (2), 2 to 4 the
    // function kinds (3 to 5), anything else a normal program (0).
    int GetDispType() const;

    // The state, for tests and the frame.
    const char* Folder() const { return folder; }
    const char* Name() const { return name; }
    int Kind() const { return kind; }
    bool IsOpen() const { return editBox != nullptr; }
    bool Modified() const { return modified; }
    KitEditBox* EditBox() const { return editBox; }
    KitString* ParameterField() const { return parameterField; }
    std::string Text() const;
    std::string GetProgTypeLangStr() const;

private:
    void Build(const std::string& parameters, const std::string& text);
    void SetHeader();
    void Load(const char* newFolder, const char* newName, int newKind, bool exists);
    void NewOrOpen(bool open);
    void Save();
    void SaveAs();
    void CloseFile();
    void Compress();
    void ModeChange(int newKind);
    void ClearAll();
    void Search(bool next);
    void Jump(bool bottom);
    void SelectAll();
    void InsertKeyword(unsigned short messageType);
    void GotoLine();
    void WriteTemporary();
    bool Leave(const KitMessage& m, unsigned short* answer);
    void UsingOn();
    void UsingOff();
    bool Exists() const;

    char folder[9] = {};
    char name[9] = {};
    int kind = 0;
    int headerWord = 1;
    bool modified = false;
    bool noSearchWord = true;
    bool gotoPending = true;
    int gotoLine = 1;
    bool left = false;
    std::string searchWord;
    KitPrompt* namePrompt = nullptr;
    KitPrompt* kindPrompt = nullptr;
    KitString* parameterField = nullptr;
    KitString* parameterPlaceholder = nullptr;
    KitEditBox* editBox = nullptr;
    KitPrompt* noFilePrompt = nullptr;
    ProgFileComboBox* fileCombo = nullptr;
};

// Deletes the temporary record of the editor in "@REV3".
void ProgTempFileDelete();
// The first carriage return or the terminating NUL of a text.
const char* ProgLineCountAdjustSub(const char* text);
