// The entry line of the spreadsheet window: a one-line text field with a
// check button (accept, as EXE) and a cancel button (as ESC). It tells the
// window when it gains and loses the focus, so that the window opens and
// closes its edit state.
#pragma once

#include <memory>

#include "core/QDString.h"
#include "toolkit/widgets/QDKitString.h"
#include "toolkit/widgets/QDWindow.h"

class KitTextButton;

class QDSpreadString : public QDKitString {
public:
    static constexpr short kMaxLength = 1365;

    QDSpreadString(const KitRect& rect, unsigned short id);
    unsigned short Message(const KitMessage& m) override;
    // Undo goes back to the text and cursor the field had when it
    // took the focus (or when the grid began typing into it); a second
    // undo returns to the text before the first.
    void Undo() override;
    void Release() override;
    // The state undo goes back to is taken now.
    void UpdateUndoState();

    // True when the text is not empty and wholly marked.
    bool IsSelectAll() const;
    // A text of more than one character ending with "(" and not beginning
    // with "=" gets "=" in front; true when it did.
    static bool InsertFormulaChar(QDString& text);
    void AutoFormulaDataSet(const char* text);
    // Whether a tapped cell goes into the text as a reference.
    bool ShouldInsertCellText();

private:
    // What undo goes back to: the text and the cursor.
    struct Snapshot {
        QDString text;
        short cursor = 0;
    };
    std::unique_ptr<Snapshot> snapshot;
};

class QDSpreadSheetEdit : public QDWindow {
public:
    static constexpr unsigned short kTextId = 101;
    static constexpr unsigned short kCheckId = 1002;
    static constexpr unsigned short kCancelId = 1003;

    QDSpreadSheetEdit(const KitRect& rect, unsigned short id);
    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;

    void DataSet(const char* text);
    QDString DataGet() const;
    void MakeFocus();
    void SetCursorPosByIndex(int index);
    bool ShouldInsertCellText() { return text && text->ShouldInsertCellText(); }

    QDSpreadString* text = nullptr;
    KitTextButton* checkButton = nullptr;
    KitTextButton* cancelButton = nullptr;
};
