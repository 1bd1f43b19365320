// What the program language's statistics commands ask of the list editor,
// which belongs to the Statistics application beside the program language:
// that application fills this table when the program loads. An empty entry
// does nothing.
#pragma once

class StatCalculation;

struct StatListEditorHooks {
    // Shows the results the calculation loaded back (DispStat).
    void (*showResults)(StatCalculation* calculation) = nullptr;
    // The open list editors' menu checks, width button and status bar
    // brought in step with the records (after StatGraphSel).
    void (*resetSwitches)() = nullptr;
    // The open list editors end any cell entry and redraw their cells
    // (after the lists changed under them, as a sort does).
    void (*listsChanged)() = nullptr;
    // The open list editor moves to the first cell of the first column
    // and shows it (DefaultListEditor).
    void (*toFirstCell)() = nullptr;
};

StatListEditorHooks& statListEditorHooks();
