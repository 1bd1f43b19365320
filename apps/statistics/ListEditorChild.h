// The body of the list editor window: the grid and, below it, the input
// line (a prompt naming the target and a one-line editor showing the
// current cell's full value). A committed entry means a list name on the
// name row, a value on an element row and a formula on the "Cal" row.
#pragma once

#include <string>

#include "numbers/obcd.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitWindow.h"

class KitPrompt;
class ListEditorWindow;
class QDMainFrame;

// A flat tree the CAS made, given back when it goes out of scope.
struct ListEntryTree {
    unsigned char* flat = nullptr;
    ListEntryTree() = default;
    ListEntryTree(const ListEntryTree&) = delete;
    ListEntryTree& operator=(const ListEntryTree&) = delete;
    ~ListEntryTree();
};

// Converts and evaluates a typed entry (decimal: the decimal mode): 0 with
// the result (*result 0 a number in *value, 1 a tree in *tree), or the
// syntax error (its byte position in *errorPosition) or evaluation error.
int EvaluateEntry(const std::string& text, int decimal, cbcd* value, ListEntryTree* tree, int* errorPosition,
                  int* result);

class ListLineEditor : public KitExpString {
public:
    ListLineEditor(const KitRect& r, unsigned short id);
    unsigned short Message(const KitMessage& m) override;
    // -1 selects the whole text; otherwise the cursor goes to the character
    // that starts at the byte index.
    void SetCursor(int byteIndex);

    // The text before the entry was saved for undo.
    bool undoSaved = false;
    // The user changed the text: leaving the line commits it.
    bool edited = false;
};

class ListEditorChild : public KitWindow {
public:
    static constexpr unsigned short kPromptId = 102;
    static constexpr unsigned short kEditorId = 101;

    // width 0: the width setting chooses.
    ListEditorChild(KitRect r, QDMainFrame* frame, short width, short column, short line);

    void Resize(KitRect r) override;
    unsigned short Message(const KitMessage& m) override;

    void TargetStringIndicate();
    // 0 or an error number; *errorPosition the byte position of a syntax
    // error, -1 otherwise.
    int LineEditDone(int* errorPosition);
    // 0 use the existing list, 1 create it, 2 failed (*error set), 3 not a
    // list, 4 the user declined.
    int SearchFullPathName(const char* text, char* folder, char* name, int* error);
    bool EditKaizyo(bool force);

    bool EditorHasFocus() const;

    ListEditorWindow* Grid() const { return grid; }
    ListLineEditor* Editor() const { return editor; }
    KitPrompt* Prompt() const { return prompt; }

    // Cleared while the overwrite question is shown.
    bool noOverwriteQuestion = true;

private:
    // Commits after the editor's up (606), down (607) or EXE key, or a
    // commit request (0).
    void Commit(int key);
    void SaveUndoOnce();
    void ResetEntry();
    void DrawGrid();

    KitPrompt* prompt = nullptr;
    ListEditorWindow* grid = nullptr;
    ListLineEditor* editor = nullptr;
    char promptText[16] = {};
};
