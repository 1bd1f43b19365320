// The argument pages that build their own data: the chi-square test (a
// matrix, or a block of spreadsheet cells), the one-way analysis of
// variance (up to six samples) and the two-way one (a table of samples of
// a size chosen first). The analyses hand their commands a factor list
// (the level of each observation) and a data list, made as work lists.
#pragma once

#include <string>

#include "apps/statwizard/SWArgPanel.h"
#include "apps/statwizard/SWWorkLists.h"

class SWChiSquaredPanel : public SWArgPanel {
public:
    SWChiSquaredPanel(const KitRect& r, bool sheet);
    int Calculate(StatCalculation*& out, int& count) override;
    void GetDefaultsFromSpreadSheet() override;
};

class SWOneWayAnovaPanel : public SWArgPanel {
public:
    SWOneWayAnovaPanel(const KitRect& r, bool sheet);
    int Calculate(StatCalculation*& out, int& count) override;

    // The names the last calculation gave its factor and data lists.
    const std::string& FactorList() const { return factorName; }
    const std::string& DataList() const { return dataName; }

private:
    int CreateListsFromData();
    int CreateListsFromSpreadsheet();
    int AppendListToTempLists(const char* folder, const char* name, int level, int& position);

    SWWorkLists workLists;
    std::string factorName, dataName;
};

class SWTwoWayAnovaPanel : public SWArgPanel {
public:
    SWTwoWayAnovaPanel(const KitRect& r, bool sheet);
    int Calculate(StatCalculation*& out, int& count) override;
    bool HasModes() override { return true; }
    void NextMode() override;
    void PrevMode() override;
    const char* GetDescription() override;
    unsigned short Message(const KitMessage& m) override;

    int TableMode() const { return tableMode; }
    int Rows() const { return rows; }
    int Columns() const { return columns; }
    // The size button's id for a table of r rows and c columns.
    static int MakeRCID(int r, int c) { return 500 + 10 * r + c; }

private:
    void BuildCellPickMode();
    // One row of size buttons: tableRows x firstColumns onwards, count of
    // them, from (x, y) to the right.
    void AddTableRadioButtons(short x, short y, int tableRows, int firstColumns, int count);
    void SelectRadioButton(int tableRows, int tableColumns);
    // The table size a size button's id stands for.
    void AssignRowColFromID(int id);
    void BuildListMode();
    void BuildListModeSpreadsheet();
    // Deletes the page's widgets but its scroll bars.
    void DestroyChildren();
    int CreateListsFromData();
    int CreateListsFromSpreadsheet();
    int AppendListToTempLists(const char* folder, const char* name, int row, int column, int& position);

    int tableMode = 0;
    int rows = 2;
    int columns = 2;
    SWWorkLists workLists;
    std::string factorA, factorB, dataName;
};
