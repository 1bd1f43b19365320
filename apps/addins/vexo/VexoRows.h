// One row of the tutor's worksheet (a line of working with its mark, or a
// separator between zones) and the ordered list of rows. A row owns its
// widgets; with a module window they are its children.
#pragma once

#include <memory>
#include <vector>

#include "core/QDString.h"

class KitPrompt;
class VexoModule;
class VexoSeparatorWindow;
class VexoTabArrowMathWindow;

enum rowType { mathsRow = 0, separatorRow = 1 };

// Marks: 0 none, 1 "=>", 2 "X", 3 "?" (relations); 4 "=", 5 "X", 6 "?",
// 7 "?" (expressions).
class Row {
public:
    Row(rowType type, VexoModule* module);
    ~Row();
    Row(const Row&) = delete;
    Row& operator=(const Row&) = delete;

    rowType GetRowType() const { return type; }
    VexoTabArrowMathWindow* GetMathsObject() const { return maths; }
    VexoSeparatorWindow* GetSeparatorObject() const { return separator; }
    KitPrompt* GetMarkObject() const { return markObject; }
    int GetMark() const { return mark; }
    bool SetMark(int mark);
    const QDString& GetReasonString() const { return reason; }
    bool SetReasonString(const QDString& text);
    // The line's calculator text (empty for a separator).
    QDString GetMathsString() const;
    bool UnselectMathsText();
    bool ConvertRowType(rowType to);
    void DestroyObjects();
    // Writes text at the cursor: "or" alternatives become math pieces with
    // the plain text " or " between them. The write is marked as the
    // worksheet's own, so it does not clear the zone's answers.
    void AddTextToLine(const QDString& text);
    // Empties the line (a worksheet write).
    void ClearLine();

private:
    void CreateObjects();

    rowType type;
    VexoTabArrowMathWindow* maths = nullptr;
    int mark = 0;
    KitPrompt* markObject = nullptr;
    QDString reason;
    VexoSeparatorWindow* separator = nullptr;
    VexoModule* module = nullptr;
};

class RowArray {
public:
    int GetNumRows() const { return static_cast<int>(rows.size()); }
    Row* GetRowObject(int i) const;
    void AddNewRowToEnd(rowType type, VexoModule* module);
    void InsertNewRow(rowType type, int index, VexoModule* module);
    bool RemoveRow(int i);
    void RemoveAllRows();
    bool UnselectMathsText(int i);
    int GetIndexOfCurrentFocusRow() const;
    int IndexOf(const Row* row) const;
    bool MakeRowIdenticalToAnotherRow(int dest, int src);

private:
    std::vector<std::unique_ptr<Row>> rows;
};
