// The text-file window (module type 226): a text program shown read-only
// beside the active window, or in place of an earlier text-file window.
// When it is left, the text is kept as "prg_mTxt" of "@APLWORK" and the
// name it came from as "prg_mNam", for the frame's "Text File Contents".
// An editable form (an edit box whose changes are stored back into the
// program) exists beside it; the system opens the read-only one only.
#pragma once

#include <string>

#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/kit/KitSignal.h"

class KitEditBox;
class KitTextBox;

class ProgTextOut : public QDModuleWindow {
public:
    static constexpr unsigned char kModuleType = 226;
    static constexpr unsigned int kTextMax = 61440;
    static constexpr unsigned short kEditId = 3022;
    // "Save", and the edit box's change signal.
    static constexpr unsigned short kSaveCommand = 48280;
    static constexpr unsigned short kTextEdited = SignalType(kEditId, 9);

    ProgTextOut(const KitRect& rect, QDMainFrame* frame, const char* folder, const char* name, bool readOnly = true);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Resize(KitRect r) override;
    KitStatusBar* CreateStatusBar() override;
    void AddUI() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override { return nullptr; }

    bool HasContent() const { return textBox || editBox; }
    std::string Text() const;
    const std::string& ShownName() const { return shownName; }
    bool Modified() const { return modified; }
    KitEditBox* EditBox() const { return editBox; }

    // The editable form's question before it is left: 1 when the caller
    // must not go on (cancelled, or the store failed and said so).
    int CloseFile();

private:
    void KeepCopy();
    // The edited text into the program; the store's error (0 stored).
    int StoreEdited();

    char folder[9] = {};
    char name[9] = {};
    int kind = 2;
    std::string shownName;
    KitTextBox* textBox = nullptr;
    KitEditBox* editBox = nullptr;
    bool firstFocus = true;
    bool modified = false;
};

// Opens the window for folder\name beside the active window, or in place
// of a text-file window. The CAS reaches it through its program-call hooks.
void ProgCom_DispTextOut(const char* folder, const char* name);
