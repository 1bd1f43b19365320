// The sequence editor's notebook: the tabs Recursive and Explicit over one
// shared page client, whose lines are built again from the stored records
// whenever the tab, the recursion kind or the stored functions change.
#pragma once

#include <vector>

#include "toolkit/widgets/KitNotebook.h"

class SequenceLineControl;
class KitWindow;

class SequenceNoteBook : public KitResizableNotebook {
public:
    enum : unsigned short { NotebookId = 2550, NotebookStyle = 0x0502 };

    SequenceNoteBook(const KitRect& rect, KitWindow* pageClient);
    ~SequenceNoteBook() override;

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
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
    // The tab under the point, or -1 on or below the tab row's bottom or
    // beyond the last tab.
    int GetTabIndexOfClick(KitPoint p) const;

    int CurrentKind() const { return currentKind; }
    KitWindow* PageClient() const { return pageClient; }
    int LineCount() const { return static_cast<int>(lines.size()); }
    SequenceLineControl* Line(int i) const;
    SequenceLineControl* LineAfter(const SequenceLineControl* line) const;
    SequenceLineControl* LineBefore(const SequenceLineControl* line) const;

private:
    void Rebuild();
    void DeleteLines();

    KitWindow* pageClient;
    std::vector<SequenceLineControl*> lines;
    int currentKind = 3136;
};
