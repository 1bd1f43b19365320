// The Deriv tab's module (type 197): a number table of the plotted x
// values ("iadctblx") and f'(x) at each, beside the graph on which the
// user plots the points. Its menus delete points, fit a regression through
// them and open the predicted-function dialog; the graph module does the
// work and the table follows it.
#pragma once

#include "apps/diffcalc/IADiffCalcBaseWindow.h"
#include "apps/table/TableWindow.h"

class IADiffCalcDocument;
class IADiffCalcNoteBook;
class IADiffCalcDerivativeMenu;

// The empty page of the Deriv tab.
class IADiffCalcDerivativeWindow : public IADiffCalcBaseWindow {
public:
    using IADiffCalcBaseWindow::IADiffCalcBaseWindow;
};

class IADiffCalcDerivativeModule : public TableWindow {
public:
    static constexpr short kNoteBookHeight = 27;

    IADiffCalcDerivativeModule(const KitRect& rect, QDModuleWindow* owner, IADiffCalcDocument* document,
                               QDMainFrame* frame);
    ~IADiffCalcDerivativeModule() override;

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    void AddUI() override;
    KitMenuDescriptionML* GetMenuDescriptionML() override;
    void ShikiDispT(int column, unsigned short colour) override;
    // Builds "iadctble": one row per plotted x, f' beside it. 0, 33 without
    // plotted points, 4 without memory, or the failing row's error.
    int SetTable() override;
    void UpdateMenu() {}

    void AddFormula();
    // The number of plotted points, and the list information's error.
    int CheckTableData(int* count);
    int DelTable(int index);
    int DelAllTable();
    void MoveTableScroll();
    int RowCount();
    IADiffCalcDerivativeMenu* Menu() const { return menu; }

private:
    IADiffCalcDocument* document = nullptr;
    IADiffCalcNoteBook* notebook = nullptr;
    IADiffCalcDerivativeMenu* menu = nullptr;
    int savedDerivativeFlag = 0;
};
