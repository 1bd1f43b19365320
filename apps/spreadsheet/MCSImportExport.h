// Cells to and from main memory: the value of a variable (or any typed
// expression) imported into the sheet from a start cell (a list down a
// column, a matrix as a block, anything else into one cell), and a range
// exported as a list, a matrix or an expression variable.
#pragma once

#include "apps/spreadsheet/QDCellRange.h"
#include "core/QDString.h"

class QDSpreadSheetDocument;
struct alg_expr_node;

class MCSImport {
public:
    MCSImport(const QDString& text, short row, short column, QDSpreadSheetDocument* document);

    // 0, or the error to show (CAS codes, or 1623 when nothing came of the
    // text).
    int ImportFromMCS();
    int Import(alg_expr_node* node, int row, int column);
    // 2 when the list stopped at the picture plot's limits.
    int ImportList(alg_expr_node* node, int row, int column, bool nested);
    int ImportExpression(alg_expr_node* node, int row, int column);

    QDString text;
    short startRow;
    short startColumn;
    QDSpreadSheetDocument* document;
    // The area written, set once the import ended normally.
    QDCellReference firstCell{0, 0};
    QDCellReference lastCell{0, 0};
    short maxRow = 0;
    short maxColumn = 0;

private:
    // Past the sheet's limits: the pending "Data outside range".
    bool Outside(int row, int column);
    // The picture plot's sheet has its own row limit and two columns.
    int rowLimit;
    int columnLimit;
    bool picturePlot;
    bool stopped = false;
};

class MCSExport {
public:
    enum : int { TypeList = 0, TypeMatrix = 1, TypeExpression = 2 };
    enum : int { Failed = 0, Partly = 1, Exported = 2, TooLarge = 3, MatrixOfStrings = 4, NoMemory = 5 };

    MCSExport(const QDCellRange& range, const QDString& name, const QDString& folder, int type);
    ~MCSExport();
    MCSExport(const MCSExport&) = delete;
    MCSExport& operator=(const MCSExport&) = delete;

    // The status: the variable stored whole (or in part), or why not.
    int ExportToMCS();
    bool ExportExpression();
    // "list1" to "list6" name the system's built-in lists in "system".
    void SetSystemListName();

    alg_expr_node* tree = nullptr;
    QDString name;
    QDString folder;
    QDCellRange range;
    int type;
    int status = Exported;
};

// Appends a string node's text with its escapes taken out: a backslash
// makes the next character literal.
void UnescapeExpression(const alg_expr_node* node, QDString& text);
