// The sequence editor's notebook: the tabs Recursive and Explicit over one
// shared page client, whose lines are built again from the stored records
// whenever the tab, the recursion kind or the stored functions change.
#pragma once

#include <vector>

#include "apps/graph-app/LineNoteBook.h"

class SequenceLineControl;

class SequenceNoteBook : public LineNoteBook<SequenceLineControl> {
public:
    enum : unsigned short { NotebookStyle = 0x0502 };

    SequenceNoteBook(const KitRect& rect, KitWindow* pageClient);
    ~SequenceNoteBook() override;

    unsigned short Message(const KitMessage& m) override;
    int HasDefaultFocus() override { return 1; }
    KitThing* GetDefaultFocus() override;
    void SelectTab(unsigned char i) override;

    // Builds the lines of the current page from the records.
    void CreateLine();
    // Stores every line from the top: 0, or 1 when one failed (interactive:
    // a break or the first failure stops with its error shown).
    int SaveFunction(int interactive);
    void Scroll(bool upwards);
    // Stacks the lines below line (all lines when null) without gaps.
    void MoveChildren(SequenceLineControl* line);
    int GetTabIndexOfClick(KitPoint p) const { return TabAt(p); }

    int CurrentKind() const { return currentKind; }

private:
    void Rebuild();

    int currentKind = 3136;
    bool builtHidden = false;
    // The focus lay in the editor when a tab was picked (the rebuild comes
    // after the old page took the focus away).
    bool keysBeforeTab = false;
};
