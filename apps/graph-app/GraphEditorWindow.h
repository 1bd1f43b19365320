// The graph editor (module type 208): a notebook of five sheets of twenty
// function lines, with its menus, toolbar and status bar. It keeps no
// functions of its own: every line is loaded from and saved to the stored
// graph functions, and the current sheet is the "Graph2D" flag. It opens
// the graph, table and range windows after saving the current sheet.
#pragma once

#include "toolkit/widgets/QDModuleWindow.h"

class GraphNoteBook;
class GraphStatusBar;
class KitWindow;
class QDDropDownButton;
class QDWindow;

enum : unsigned char { ModuleTypeGraphEditor = 208 };

class GraphEditorWindow : public QDModuleWindow {
public:
    GraphEditorWindow(const KitRect& rect, QDModuleWindow* owner, QDDocument* document, QDMainFrame* frame);

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    void OnGetFocus() override;
    void OnLoseFocus() override;
    void AddUI() override;
    KitStatusBar* CreateStatusBar() override;
    void OnAddToFrame() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;
    void UpdateMenu();

    GraphNoteBook* Notebook() const;
    // The type drop-down's picture of set-up flag 31.
    void FollowTypeFlag();
    // Saves the current sheet, then opens the window of code beside the
    // editor; false when a line did not save.
    bool SaveAndOpen(unsigned short code);

    // The built-in function texts, as the menu shows them (with "y=").
    static const char* BuiltInText(unsigned short command);

protected:
    // The type drop-down, added to the toolbar at side (0 or 1) and kept as
    // the editor's type button.
    void AddTypeButton(QDWindow* toolbar, int side);

private:
    void Rebuild();
    void InsertBuiltIn(unsigned short command);
    void ChooseType(unsigned short code);
    GraphStatusBar* Bar() const;

    QDDropDownButton* typeButton = nullptr;
    unsigned char sidewaysMark = 0;
};

GraphEditorWindow* CreateGraphEditorWindow(const KitRect& rect, QDMainFrame* frame);
