// The graph editor's notebook: five sheets of twenty function lines. Only
// the current sheet's lines exist; they are built again from the stored
// functions whenever a sheet is shown. Leaving a sheet saves its lines
// first, and a line that does not save keeps the sheet where it is.
#pragma once

#include <string>
#include <vector>

#include "apps/graph-app/LineNoteBook.h"

class LineControl;

class GraphNoteBook : public LineNoteBook<LineControl> {
public:
    enum : unsigned short { NotebookStyle = 0x0502 };
    static constexpr int kSheets = 5;
    static constexpr int kLines = 20;

    // rect: the editor's area; pageClient: the window shared by the pages.
    GraphNoteBook(const KitRect& rect, KitWindow* pageClient);

    unsigned short Message(const KitMessage& m) override;
    int HasDefaultFocus() override { return 1; }
    KitThing* GetDefaultFocus() override;
    int CheckTabClick(KitPoint p) override;

    // Builds the lines of the current sheet from the stored functions.
    void CreateLine();
    // Saves the current sheet's lines; 1 when one failed (an interactive
    // save stops at it and shows its error), 0 when all were saved.
    int SaveFunction(bool interactive, bool wipe);
    void Scroll(bool top);
    // Stacks the lines below line (all lines when null) without gaps.
    void MoveChildren(LineControl* line);
    void MoveChildrenR();
    // Changes the type that new and emptied lines take.
    void ChangeCurrentType(short code);

    short CurrentType() const { return currentType; }
    void SetCurrentType(short code) { currentType = code; }

private:
    void ShowSheet(int sheet);
    void SetDefaultName(int sheet);
    void ClearAll();
    void Rename();
    void ClearSheet();

    short currentType = 3123;
    int builtSheet = -1;
};

// The type that set-up flag 31 stands for (type index 12 is the shade).
short GraphTypeOfSetupFlag(int flag);
