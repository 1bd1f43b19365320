// The sequence editor (module type 210): the notebook of the Recursive and
// Explicit tabs, with the Type, "n,a" and icon menus and a toolbar per tab.
// It keeps nothing of its own: the lines are the stored records, the tab
// is element 0 of "Sequence", the kind set-up flag 30. It stores every line
// before it hands over to another window of the application.
#pragma once

#include <vector>

#include "toolkit/widgets/QDModuleWindow.h"

class QDDropDownButton;
class SequenceNoteBook;

enum : unsigned char { ModuleTypeSequenceEditor = 210 };

class SequenceEditorWindow : public QDModuleWindow {
public:
    SequenceEditorWindow(const KitRect& rect, QDModuleWindow* owner, QDDocument* document, QDMainFrame* frame);
    ~SequenceEditorWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    void OnGetFocus() override;
    KitStatusBar* CreateStatusBar() override;
    void AddUI() override;
    void OnAddToFrame() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;

    void UpdateTypeMenu();
    void UpdateButtonBar();
    SequenceNoteBook* NoteBook() const;
    QDDropDownButton* TypeButton() const { return typeButton; }
    QDDropDownButton* TableButton() const { return tableButton; }

private:
    void Build();
    // Stores every line, then opens the window of code: false when a line
    // did not store.
    bool SaveAndOpen(unsigned short code);

    QDDropDownButton* typeButton = nullptr;
    QDDropDownButton* tableButton = nullptr;
    std::vector<KitThing*> buttons;
};

// Inserts the text of menu item id of the bar at the cursor of the entry
// math window that has the input (Σ as its template, rSolve with "("):
// 1 when the item was found and an entry window had the input, else 0.
int EchoMenuString(const KitMenuDescriptionML* bar, unsigned short id);
// The table drop-down of the sequence windows (modes 3104-3108).
QDDropDownButton* NewSequenceTableButton();
