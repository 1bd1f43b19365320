// The text-file window (module type 226): a text program shown read-only
// beside the active window, or in place of an earlier text-file window.
// When it is left, the text is kept as "prg_mTxt" of "@APLWORK" and the
// name it came from as "prg_mNam", for the frame's "Text File Contents".
#pragma once

#include <string>

#include "toolkit/widgets/QDModuleWindow.h"

class KitTextBox;

class ProgTextOut : public QDModuleWindow {
public:
    static constexpr unsigned char kModuleType = 226;
    static constexpr unsigned int kTextMax = 61440;

    ProgTextOut(const KitRect& rect, QDMainFrame* frame, const char* folder, const char* name);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Resize(KitRect r) override;
    KitStatusBar* CreateStatusBar() override;
    void AddUI() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override { return nullptr; }

    bool HasContent() const { return textBox != nullptr; }
    std::string Text() const;
    const std::string& ShownName() const { return shownName; }

private:
    void KeepCopy();

    char folder[9] = {};
    char name[9] = {};
    int kind = 2;
    std::string shownName;
    KitTextBox* textBox = nullptr;
};

// ProgCom_DispTextOut (cas/kernel/ProgramCalls.h) opens the window for
// folder\name beside the active window, or in place of a text-file window.
