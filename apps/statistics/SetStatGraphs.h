// The StatGraph settings dialog "Set StatGraphs": nine tabs, one page that
// shows the StatGraph of the current tab (drawn or not, graph type, lists,
// frequency, mark, outliers) with only the rows its graph type uses. The
// changes go into the dialog's copies at once and into "STATSYS" on Set;
// Cancel changes nothing.
#pragma once

#include "apps/stat-engine/StatRecords.h"
#include "mathedit/windows/QDDialog.h"
#include "toolkit/kit/KitWindow.h"

class KitCheckBox;
class KitComboBox;
class KitNotebook;
class KitPrompt;
class KitRadioButton;
class ListSelectComboBox;
class MarkSelectComboBox;

class SetStatGraphWindow : public KitWindow {
public:
    enum : unsigned short {
        kTypeId = 100,
        kXListId = 101,
        kYListId = 102,
        kFreqId = 103,
        kMarkId = 104,
        kOutlierId = 105,
        kOnId = 1000,
        kOffId = 1001,
    };

    SetStatGraphWindow(KitRect rect, int, StatMCSSystemData* graph);

    unsigned short Message(const KitMessage& m) override;
    // Shows another StatGraph on the same page.
    void PageChange(StatMCSSystemData* graph);
    // Builds the optional rows (4 to 6) that graph type uses; 0 builds none.
    void SetSelectMenu(int type);
    // Each removes its row's prompt and control when present and, for row
    // 4, 5 or 6, builds them there (row 0 only removes).
    void SetYlist(int row);
    void SetFlist(int row);
    void SetMark(int row);
    void SetOutlierCheck(int row);
    // The prompt and box rectangles of row 4, 5 or 6; empty for others.
    void SetMessRect(KitRect* r, int row) const;
    void SetComboRect(KitRect* r, int row) const;

    // The item of the graph-type box that shows graph type t.
    static int TypeItemIndex(int type);

    KitRadioButton* onButton = nullptr;
    KitRadioButton* offButton = nullptr;
    KitComboBox* typeBox = nullptr;
    ListSelectComboBox* xBox = nullptr;
    ListSelectComboBox* yBox = nullptr;
    ListSelectComboBox* fBox = nullptr;
    MarkSelectComboBox* markBox = nullptr;
    KitCheckBox* outlierCheck = nullptr;

private:
    void BuildTypeBox();
    void BuildXBox();
    // Drops a row's control and prompt from the page; for row 4, 5 or 6
    // adds the prompt of message (none for 0) and gives the control's
    // rectangle (the prompt's own without one) and true.
    template <class Control>
    bool Row(Control*& control, KitPrompt*& prompt, int row, int message, KitRect* box);
    KitPrompt* AddPrompt(const KitRect& r, int message);

    KitPrompt* yPrompt = nullptr;
    KitPrompt* fPrompt = nullptr;
    KitPrompt* markPrompt = nullptr;
    KitPrompt* unusedPrompt = nullptr;
    StatMCSSystemData* graph = nullptr;
};

class SetStatGraphs : public QDDialog {
public:
    static constexpr unsigned short kNotebookId = 100;
    static constexpr unsigned short kSet = 1002;
    static constexpr unsigned short kCancel = 1003;

    SetStatGraphs(short, short);

    unsigned short Message(const KitMessage& m) override;

    KitNotebook* notebook = nullptr;
    SetStatGraphWindow* page = nullptr;
    // The copies of StatGraph1 to StatGraph9.
    StatMCSSystemData graphs[9];
    int currentTab = 0;
};

// Runs the dialog modally: 1002 after Set, 1003 after Cancel.
unsigned short RunSetStatGraphs();
