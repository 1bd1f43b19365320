// The recursion table of the sequence application (table kind 3003): n and,
// for each ticked sequence, its terms with the running sums and the
// columns of the table mode, as the recursion engine leaves them in the
// matrix 0xE4 0x47. The number table's drawing, cursor, delete and list
// commands work on it unchanged; building, heads and the formula line are
// its own.
#pragma once

#include "apps/table/TableWindow.h"

class RecursionTableWindow : public TableWindow {
public:
    RecursionTableWindow(KitRect rect, QDModuleWindow* owner, QDDocument* document, QDMainFrame* frame);

    unsigned short Message(const KitMessage& m) override;
    void AddUI() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;
    // The ticked sequences of the current sheet and kind: 0, or 52 when
    // none is ticked.
    int SetFunction() override;
    int TableConvert(int column) override;
    int TableConvertR(int index) override;
    void ShikiDispT(int column, unsigned short colour) override;
    void DispTableSub(int column, unsigned char* text) override;
    // Runs the recursion engine: 0 or its error (no table then).
    int SetTable() override;

    // Builds the table again from the formulas; 0, or 1 after an error
    // shown (the table cleared).
    int Rebuild();
    // The same without a word: a table that cannot be built is emptied
    // (its formulas were changed in the editor, which shows their errors).
    void RebuildOrClear();
    int Mode() const { return tableMode; }
    bool Sums() const { return (flagWord & 2) != 0; }

private:
    int BuildAndShow();
    int ColumnsPerSequence() const;
    int tableMode = 0;
};
