// The 3D graph editor (module type 209): a notebook of five sheets of twenty
// 3D function lines, with its toolbar, menus and status bar. It keeps no
// functions of its own: every line is loaded from and stored to main
// memory. Its draw command stores and checks the sheet, then opens the 3D
// graph window.
#pragma once

#include "toolkit/widgets/QDModuleWindow.h"

class DDDGraphNoteBook;
class QDMultiButton;
class KitThing;

class DDDGraphEditorWindow : public QDModuleWindow {
public:
    static constexpr unsigned char kModuleType = 209;

    DDDGraphEditorWindow(const KitRect& rect, QDModuleWindow* owner, QDDocument* document, QDMainFrame* frame);

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    void OnGetFocus() override;
    KitStatusBar* CreateStatusBar() override;
    void AddUI() override;
    void OnAddToFrame() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;

    DDDGraphNoteBook* NoteBook() const;
    // Types the s or t parameter character into the focused math window;
    // 1 when typed.
    int EchoString(short id);
    // The check pass: every line stored with checks; false on a break or
    // a failing line (its error shown).
    bool CheckPass();

private:
    void Rebuild();
    QDMultiButton* typeButton = nullptr;
};

DDDGraphEditorWindow* CreateDDDGraphEditorWindow(const KitRect& rect, QDMainFrame* frame);

// Posts the click signal of control id to target.
void PushMessage(int id, KitThing* target);
// The last thing of a thing's child chain.
KitThing* End(KitThing* thing);
