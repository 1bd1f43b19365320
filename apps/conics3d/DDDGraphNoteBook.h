// The 3D graph editor's notebook: five sheets of twenty 3D function lines.
// Only the current sheet's lines exist; they are built again from the
// stored functions whenever a sheet is shown. Leaving a sheet stores its
// lines first, and a line that does not store keeps the sheet where it is.
#pragma once

#include <vector>

#include "apps/graph-app/LineNoteBook.h"

class DDDLineControl;

class DDDGraphNoteBook : public LineNoteBook<DDDLineControl> {
public:
    enum : unsigned short { NotebookStyle = 1282 };
    static constexpr int kSheets = 5;
    static constexpr int kLines = 20;

    DDDGraphNoteBook(const KitRect& rect, KitWindow* pageClient);

    unsigned short Message(const KitMessage& m) override;
    int HasDefaultFocus() override { return 1; }
    KitThing* GetDefaultFocus() override;
    int CheckTabClick(KitPoint p) override;

    void CreateLine();
    // The store pass over the current page; 1 when a line failed.
    int SaveFunction(int check);
    void Scroll(int top);
    void MoveChildren(DDDLineControl* after);
    void MoveChildrenR();
    // Kind of new lines: 3123 or 3124.
    short NewKind() const { return newKind; }
    void ChangeKind(short kind);
    void ClearAll();
    void ClearSheet();
    void SetDefaultName(int sheet);
    void Rename(const char* answer);

    // The notebook that holds line, or null.
    static DDDGraphNoteBook* Of(const KitThing* line);

private:
    void ShowSheet(int sheet);
    void RenameDialog();

    short newKind = 3123;
    int builtSheet = -1;
};
