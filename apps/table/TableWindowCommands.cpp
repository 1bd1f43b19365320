// The table's commands, keys, cursor, row commands, Table to List and the
// link with a graph window beside it.
#include <algorithm>
#include <cstring>

#include "apps/graph-app/GraphStatusBar.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/shared/dialogs/InputDialog.h"
#include "apps/shared/dialogs/StoreDialog.h"
#include "apps/table/TableDialogHooks.h"
#include "apps/table/TableScrollWindow.h"
#include "apps/table/TableWindow.h"
#include "cas/kernel/BcdTrees.h"
#include "cas/kernel/FlatTree.h"
#include "core/storage/ClibFolders.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSVariables.h"
#include "runtime/ErrWin.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitDrawingPause.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/ClearAll.h"
#include "toolkit/widgets/DroppedText.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDResizableLineEdit.h"
#include "toolkit/kit/KitSignal.h"

// Turns the table window's messages, keys, touches and drops into changes of its matrix, its
// cursor and the graph window beside it. Message() sorts the input: command signals rebuild,
// clear, edit rows or store a list, while TableKey(), TouchCell() and Command3186() take the rest.
// They share a cursor kept as a scroll position (firstRow, firstColumn) plus a place in the view
// (cursorRow, cursorColumn, onVariable). Found points of the graph remember table rows counted
// from 1, so row changes must renumber or forget them. Hooks that are set answer in place of the
// dialogs.
TableDialogHooks& tableDialogHooks() {
    static TableDialogHooks hooks;
    return hooks;
}

namespace {

// TableKey() tests for the arrows as one range from kKeyUp to kKeyRight, so the four values must
// stay next to one another.
constexpr unsigned short kKeyUp = 606, kKeyDown = 607, kKeyLeft = 608, kKeyRight = 609;

// Takes the numbers of two language texts and returns the box's answer; the callers go ahead on
// 1002 and treat anything else as a refusal.
unsigned short AskYesNo(int title, int text) {
    KitMessageWindow box(GetLang(title), nullptr, GetLang(text), 0x424, 0, nullptr, 0, MessageWindowPlain);
    return box.Execute();
}

// Draws inside one bracket of the screen.
struct DrawBracket {
    KitScreen* scr;
    // The screen is looked up once and kept, so that EndDraw() reaches the same screen as
    // BeginDraw(). Without a screen both are skipped.
    explicit DrawBracket(KitThing* t) : scr(KitThing::Screen()) {
        if (scr)
            scr->BeginDraw(t);
    }
    // Ending the bracket here covers early returns too; its scope therefore decides what is drawn
    // inside it.
    ~DrawBracket() {
        if (scr)
            scr->EndDraw();
    }
};

} // namespace

// Code 0 means no error and shows nothing, so a status can be passed on unchecked.
void TableWindow::ShowError(int code) {
    if (!code)
        return;
    // The row commands fail inside their drawing bracket.
    KitDrawingPause pause;
    ErrWin(code, 0);
}

// Looks at the active window first and then at the one beside it, so with two windows of the
// wanted type the active one is returned. Callers must expect null.
QDModuleWindow* TableWindow::GetWindow(int wanted) {
    if (!mainFrame)
        return nullptr;
    QDModuleWindow* active = mainFrame->ActiveWindow();
    if (active && active->ModuleType() == wanted)
        return active;
    QDModuleWindow* other = active ? mainFrame->OtherWindow(active) : nullptr;
    if (other && other->ModuleType() == wanted)
        return other;
    return nullptr;
}

// Queues the message rather than calling the graph, so the graph acts on it after the present
// handler. Without a graph window or a queue nothing is sent.
void TableWindow::SendMessage(int function, int row, int flag) {
    QDModuleWindow* graph = GetWindow(GraphWindow::kModuleType);
    KitMessageQueue* queue = MessageQueue();
    if (!graph || !queue)
        return;
    KitMessage m(SignalType(3120), graph, this, 3120);
    // The receiver has to read the three values in this order, function, row and flag, as 16-bit
    // words from the start of raw.
    const uint16_t words[3] = {static_cast<uint16_t>(function), static_cast<uint16_t>(row),
                               static_cast<uint16_t>(flag)};
    std::memcpy(&m.raw, words, sizeof words);
    queue->Push(&m);
}

// Calls the graph's Message() directly, unlike SendMessage(), so the graph has dealt with it
// before this returns. The result is the graph's answer, or 0 when there is no graph window.
int TableWindow::GraphWindowCloseEvent() {
    QDModuleWindow* graph = GetWindow(GraphWindow::kModuleType);
    if (!graph)
        return 0;
    KitMessage m(SignalType(3187), graph, this, 3187);
    return graph->Message(m);
}

void TableWindow::GraphRedraw() {
    auto* graph = dynamic_cast<GraphWindow*>(GetWindow(GraphWindow::kModuleType));
    if (!graph || !graph->drawEngine)
        return;
    // Only a plot of the table follows its rows; a graph of the functions
    // beside it has nothing of the table to draw again.
    const int plot = graph->lastCommand;
    if (plot != 3109 && plot != 3110)
        return;
    GraphDraw& g = *graph->drawEngine;
    const bool tracing = g.coordRecord != nullptr;
    // The traced item is noted before plotting because the record is deleted further down, and the
    // last message still needs it.
    const int item = tracing ? g.coordRecord->item : 0;
    if (g.TablePlot(plot == 3109 ? 1 : 0, Derivative()) != 0)
        return;
    if (!tracing)
        return;
    // A linked trace goes on over the new points, at the row just changed;
    // it starts from a record of its own.
    delete g.coordRecord;
    // Cleared before Trace(), which would otherwise find a pointer to the deleted record.
    g.coordRecord = nullptr;
    // If the trace cannot start again, the graph is closed through CloseEvent() and gets no row
    // message.
    if (g.Trace(3009, -1, true, true) != 0) {
        graph->CloseEvent(0, true, false, false);
        return;
    }
    SendMessage(item, CursorRow(), 0);
}

// Must run while the cursor is still on the inserted row, so TableRowOperation() calls it before
// moving the cursor.
void TableWindow::IncRowMax() {
    auto* graph = dynamic_cast<GraphWindow*>(GetWindow(GraphWindow::kModuleType));
    if (!graph || !graph->drawEngine)
        return;
    // The row under the cursor was inserted: the points of it and of the
    // rows below move down with them.
    GraphDraw& g = *graph->drawEngine;
    const int inserted = CursorRow();
    for (int i = 0; i < g.intersectionCount; ++i)
        if (g.intersectionData[i].tableRow >= inserted)
            ++g.intersectionData[i].tableRow;
}

// Row 0 serves as "no row": table rows start at 1, so IncRowMax() and DeleteRowPoint() pass over
// such points.
void TableWindow::ForgetRowPoints() {
    auto* graph = dynamic_cast<GraphWindow*>(GetWindow(GraphWindow::kModuleType));
    if (!graph || !graph->drawEngine)
        return;
    GraphDraw& g = *graph->drawEngine;
    for (int i = 0; i < g.intersectionCount; ++i)
        g.intersectionData[i].tableRow = 0;
}

// Removes the points of the given 1-based row and moves those of lower rows up by one. Deleting
// row 3 with points at 2, 3 and 5 leaves points at 2 and 4.
void TableWindow::DeleteRowPoint(int row) {
    auto* graph = dynamic_cast<GraphWindow*>(GetWindow(GraphWindow::kModuleType));
    if (!graph || !graph->drawEngine)
        return;
    GraphDraw& g = *graph->drawEngine;
    bool deleted = false;
    // Runs from the end so that removing an item leaves the indices still to be visited, those
    // below i, as they were.
    for (int i = g.intersectionCount - 1; i >= 0; --i) {
        int& at = g.intersectionData[i].tableRow;
        if (at == row) {
            g.DeleteIntersectionItem(i);
            deleted = true;
        } else if (at > row) {
            --at;
        }
    }
    // Points that were merely renumbered look the same on the graph, so it is drawn again only
    // after a real deletion.
    if (!deleted || !graph->bitmapWindow)
        return;
    // The marks are drawn again without the point's.
    GraphBitmapWindow* bitmap = graph->bitmapWindow;
    bitmap->ClearLayer(GraphLayerMark);
    bitmap->ClearLayer(GraphLayerLabel);
    bitmap->foundPointsPresent = 0;
    graph->DrawIntersection();
    if (KitScreen* scr = Screen())
        scr->Invalidate(bitmap->fullRect);
    bitmap->Draw();
}

// Adds the dropped text as a function and rebuilds the table. A result of 0 means that the table
// was built or that the drop was ignored; other values are the error already shown.
int TableWindow::DropText(const QDString& dropped) {
    if (std::strcmp(matrixName, "\xE4\x2F") != 0 || functionCount >= 30)
        return 0;
    int status = 0;
    const QDString text = ConvertToInterMediate(dropped, &status);
    // Text that converts without an error but comes out empty is reported too, with code 2.
    if (status || !text.Text()[0]) {
        if (KitPresentationManager* pm = Presentation())
            pm->MoveFocusTree(this);
        ShowError(status ? status : 2);
        return status ? status : 2;
    }
    // A dropped function takes its kind from the first function in the table, because RowCalc()
    // uses that one's width for the whole row. With an empty table the graph type in the setup
    // decides.
    const unsigned kindBits = GK_X | GK_Y | GK_T | GK_PARAMETRIC | GK_POLAR;
    const unsigned flags = functionCount ? (functions[0]->kindFlags & kindBits)
                                         : KindFlagsForType(GetGSETUP_FLAG(GSETUP_GRAPH_TYPE));
    if (!flags || (flags & (GK_T | GK_PARAMETRIC)) == (GK_T | GK_PARAMETRIC))
        return 0;
    AddGraph(new GraphFunction((flags & kindBits) | GK_OWNS_TEXT | 0x8, text.Text(), 0, 0, 0xBDE0));
    int e = SetTable();
    // The new function stays in the list only if the whole table can be computed; ClearTable()
    // runs before the error is shown.
    if (e) {
        ClearTable();
        ShowError(e);
    } else {
        ResetView();
        CreateTable();
        DispTable();
    }
    if (KitPresentationManager* pm = Presentation())
        pm->MoveFocusTree(this);
    if (KitMessageQueue* queue = MessageQueue())
        queue->Purge(this);
    return e;
}

void TableWindow::ShowCurrentRow() {
    CreateTable();
    DispTable();
}

// Handles command signals first, then plain message types, and leaves what it does not know to
// QDModuleWindow. The cases that call the base class at their end do their own work before it.
unsigned short TableWindow::Message(const KitMessage& m) {
    const unsigned short t = m.type;
    if (t == MsgShow && refreshWhenShown) {
        // Cleared before the call below, which passes the same message in again; with the flag
        // still set it would call itself without end.
        refreshWhenShown = 0;
        const unsigned short answer = Message(m);
        RefreshChangedFunctions();
        return answer;
    }
    // A signal holds its id above the low four bits, offset by 128. Type 49768 ends in 8, and
    // (49768 - 128) >> 4 gives id 3102.
    if (t >= 128 && (t & 15) == 8) {
        const unsigned short id = static_cast<unsigned short>((t - 128) >> 4);
        switch (id) {
        // Builds everything anew: the functions first, then the matrix from them, then the view.
        // Answers 0 on success and 1 after an error, when the table has been cleared.
        case 3102: {
            if (auto* graph = dynamic_cast<GraphWindow*>(GetWindow(GraphWindow::kModuleType)))
                graph->SliderClose(true);
            // The rows built anew stand for no found point of the graph.
            ForgetRowPoints();
            int e = SetFunction();
            if (!e)
                e = SetTable();
            if (!e) {
                ResetView();
                CreateTable();
                DispTable();
                pending = kRebuild;
                return 0;
            }
            ClearTable();
            ShowError(e);
            pending = 0;
            return 1;
        }
        // Closes the graph's link first and then runs the 3102 case at once, handing back its
        // answer. The source of the original message is passed along.
        case kRebuild: {
            // A table whose functions changed is rebuilt too: closing the
            // link alone would leave it stale.
            GraphWindowCloseEvent();
            KitMessage build(SignalType(3102), this, m.source, 3102);
            return Message(build);
        }
        // Clears the table on answer 1002 alone; any other answer leaves it and pending untouched.
        case 3113: {
            const unsigned short answer =
                tableDialogHooks().confirmDelete ? tableDialogHooks().confirmDelete() : AskYesNo(123, 161);
            if (answer == 1002) {
                ClearTable();
                pending = 0;
            }
            return 0;
        }
        case 1914: {
            const unsigned short answer =
                tableDialogHooks().confirmClearAll ? tableDialogHooks().confirmClearAll() : ClearAll();
            if (answer == 1002) {
                ClearTable();
                pending = 0;
            }
            return 0;
        }
        case 3116:
        case 3117:
        case 3118:
            if (functionCount) {
                // One bracket spans the change and the new display, so both are drawn together. An
                // error box raised in between relies on the pause in ShowError().
                DrawBracket bracket(this);
                TableRowOperation(id);
                CreateTable();
                DispTable();
            }
            return 0;
        case 3119:
            if (functionCount)
                TableToList();
            return 0;
        case 3009:
            // One function with itemNumber 0 is enough to refuse this command; 3010 below has no
            // such condition.
            for (int i = 0; i < functionCount; ++i)
                if (functions[i]->itemNumber == 0)
                    return 0;
            ReplaceModuleWindow(3009, nullptr, 0, false);
            return 0;
        case 3010:
            ReplaceModuleWindow(3010, nullptr, 0, false);
            return 0;
        case 208:
        case 3005:
        case 3109:
        case 3110:
            ReplaceModuleWindow(static_cast<short>(id), nullptr, 1, false);
            return 0;
        case 3186:
            Command3186(m);
            return 0;
        // Copies the formula's text to the entry line. An empty formula leaves the entry line as
        // it is.
        case TableScrollWindow::kFormulaId:
            if (m.source && m.source->type == 22)
                if (auto* prompt = dynamic_cast<KitPrompt*>(m.source))
                    if (prompt->GetText() && prompt->GetText()[0]) {
                        entryLine->DataSet(prompt->GetText());
                        entryLine->Redraw();
                    }
            return 0;
        case 3881:
            return 0;
        default:
            // Six ids in a row belong to the cells, one for each view column from the variable on;
            // TouchCell() works the column out of the id.
            if (id >= kFirstCellId && id <= kFirstCellId + 5) {
                TouchCell(m);
                return 0;
            }
            break;
        }
    }
    switch (t) {
    case 3841: {
        // The changed setting arrives in m.data. The 1914 tested here is therefore not the signal
        // id 1914 above, which clears the table.
        const unsigned short setting = m.data;
        if (setting == 1907 || setting == 1911)
            if (auto* bar = dynamic_cast<GraphStatusBar*>(statusBar))
                bar->UpdateStatus();
        if (setting == 1904 || setting == 1910 || setting == 1914 || setting == 1907 || setting == 1911) {
            // A table that is not the active window does not rebuild on a changed setting here.
            if (mainFrame && mainFrame->ActiveWindow() == this) {
                pending = 0;
                if (KitMessageQueue* queue = MessageQueue()) {
                    // The rebuild is queued while the graph's link is closed directly below, so
                    // the closing comes first.
                    KitMessage rebuild(SignalType(kRebuild), this, this, kRebuild);
                    queue->Push(&rebuild);
                }
                GraphWindowCloseEvent();
            }
        }
        return 0;
    }
    case 31:
        return static_cast<unsigned short>(TableKey(m));
    case MsgPointerUp:
        // A pen lifted over the number table while another window has the
        // focus drops what was dragged from there; a plain tap goes on.
        if (focusLost && std::strcmp(matrixName, "\xE4\x2F") == 0 && functionCount < 30) {
            const QDString text = DroppedText(this);
            if (!text.IsEmpty()) {
                DropText(text);
                return 0;
            }
        }
        return QDModuleWindow::Message(m);
    case 16:
        // Regaining the focus is acted on only after a loss noted by message 17, so a repeated 16
        // does not draw the table again.
        if (focusLost) {
            DrawBracket bracket(this);
            UpdateMenu();
            // The matrix may have gone while another window had the focus. Functions without a
            // matrix have no rows to show, so they are dropped and an empty table is set up.
            if (!HasMatrix() && functionCount) {
                DeleteAllGraph();
                pending = 0;
                ResetView();
                CreateTable();
            }
            DispTable();
        }
        focusLost = 0;
        return QDModuleWindow::Message(m);
    case 17:
        focusLost = 1;
        return QDModuleWindow::Message(m);
    case 66:
        // Turning the display: the turn comes back as a resize, then 14.
        if (mainFrame && mainFrame->CheckModuleTypeForSideway()) {
            mainFrame->HideKeypad();
            if (KitMessageQueue* queue = MessageQueue()) {
                // The flag set below ties three messages together: 67 is queued here, a following
                // 4 queues 14, and 14 clears the flag and updates the menu.
                KitMessage turn(67, this, this);
                queue->Push(&turn);
            }
            sidewayPending = 1;
        } else {
            SidewayErrWin(1);
        }
        return 0;
    case 4:
        // The flag stays set here, since the queued 14 still has to find it.
        if (sidewayPending)
            if (KitMessageQueue* queue = MessageQueue()) {
                KitMessage done(14, this, this);
                queue->Push(&done);
            }
        return QDModuleWindow::Message(m);
    case 14:
        if (sidewayPending) {
            sidewayPending = 0;
            UpdateMenu();
        }
        return QDModuleWindow::Message(m);
    default:
        break;
    }
    return QDModuleWindow::Message(m);
}

void TableWindow::TouchCell(const KitMessage& m) {
    // The first cell id gives view column 1, the variable; the id two higher gives column 3, the
    // second function column in view.
    const int view = (m.type - 128) / 16 - kFirstCellId + 1;
    int row = 1;
    // Searches the column for the touched prompt until CellPrompt() returns null. A source that is
    // not found leaves row 1.
    for (int r = 1; CellPrompt(view - 1, r); ++r)
        if (CellPrompt(view - 1, r) == m.source)
            row = r;
    cursorColumn = view;
    cursorRow = row;
    onVariable = view == 1 ? 1 : 0;
    if (functionCount && !onVariable)
        SendMessage(TableConvert(CursorColumn()), CursorRow(), 0);
    if (!functionCount) {
        entryLine->DataSet("");
        if (KitPrompt* formula = scrollArea->Formula(0))
            formula->DataSet("");
    }
    DispTable();
}

// Adds the value traced on the graph as the table's last row, making a table of one row first when
// there are no functions yet. The message must come from a graph window with a drawing engine.
void TableWindow::Command3186(const KitMessage& m) {
    if (std::strcmp(matrixName, "\xE4\x2F") != 0)
        return;
    auto* graph = dynamic_cast<GraphWindow*>(m.source);
    if (!graph || !graph->drawEngine)
        return;
    int rows = 0, columns = 0;
    if (functionCount) {
        if (GetMatSize(rows, columns))
            return;
        if (rows >= kMaxRows)
            return;
        // The row index counts from 0, so the old row count as index puts the new row after the
        // last one.
        if (ClibInsMatRow(folder, matrixName, sizeof(obcd), static_cast<uint32_t>(rows), 1)) {
            ShowError(4);
            return;
        }
    } else {
        if (SetFunction())
            return;
        // The derivative bit is brought up to date before Derivative() is asked, as SetTable()
        // does, so that the width fits the present setting.
        flagWord = static_cast<uint16_t>(GetGSETUP_FLAG(GSETUP_DERIVATIVE) == 1 ? flagWord | 2 : flagWord & ~2);
        const int w = TableWidth(functions[0]->kindFlags, Derivative());
        // One column for the variable and w for each function: 3 functions of width 2 need 7
        // columns.
        if (ClibCreateMatrix(folder, matrixName, sizeof(obcd), 1, static_cast<uint32_t>(w * functionCount + 1), 1))
            return;
    }
    // Read again so that rows is the 1-based number of the new row, 6 after adding to 5 rows, or 1
    // in a new table.
    GetMatSize(rows, columns);
    GraphDraw& g = *graph->drawEngine;
    obcd x = g.traceValue;
    // A failure here has already deleted the matrix, not just the new row, so the window is
    // cleared to match.
    if (int e = TableDataCalc(x, rows)) {
        ClearTable();
        ShowError(e);
        return;
    }
    // The point stored with the value stands for the new row.
    if (g.traceFoundPoint >= 0 && g.traceFoundPoint < g.intersectionCount)
        g.intersectionData[g.traceFoundPoint].tableRow = rows;
    // Reset after use, so that a later value is not tied to the same point.
    g.traceFoundPoint = -1;
    onVariable = 1;
    cursorColumn = 1;
    // Places the cursor on the new last row. With 12 rows and 7 visible, firstRow becomes 6 and
    // cursorRow 7, and 6 + 7 - 1 is row 12.
    if (rows <= visibleRows) {
        firstRow = 1;
        cursorRow = rows;
    } else {
        firstRow = rows - visibleRows + 1;
        cursorRow = visibleRows;
    }
    CreateTable();
    DispTable();
    ClibReDrawCheck(kModuleType);
}

// Moves the cursor, or opens the input of a new value when a character is typed on the variable.
// Keys it does not use go to the base class; those it handles return 0.
int TableWindow::TableKey(const KitMessage& m) {
    int rows = 0, columns = 0;
    GetMatSize(rows, columns);
    const unsigned short key = m.data;
    if (key >= kKeyUp && key <= kKeyRight) {
        {
            // The inner block closes the bracket before the graph is told of the new position.
            DrawBracket bracket(this);
            TableCursor(static_cast<short>(key), rows, columns);
            DispTable();
        }
    } else if (key == 27) {
        // Flag 1 marks this message apart from the position messages, which send 0.
        SendMessage(0, 0, 1);
        return 0;
    } else if (key != 602) {
        // The upper bound keeps the codes of special keys, such as the arrows from 606, from being
        // taken as characters.
        const bool drawable = key < 600 && KitTextThing::IsDrawableChar(key);
        if (!drawable || std::strcmp(matrixName, "\xE4\x2F") != 0 || !onVariable || !functionCount)
            return QDModuleWindow::Message(m);
        const int k = TableGraphKind(functions[0]->kindFlags);
        std::string prompt = k == 0 ? GetLang(157) : k == 1 ? GetLang(158) : k == 2 ? GetLang(153)
                                                   : std::string("\xED\x6E") + GetLang(776);
        obcd value{};
        unsigned short answer;
        if (tableDialogHooks().enterValue) {
            answer = tableDialogHooks().enterValue(prompt.c_str(), key, value);
        } else {
            // The typed key is handed to the dialog so that the first character is not lost.
            auto* dialog = new InputDialog(GetLangText(86), prompt.c_str(), value, static_cast<short>(key));
            answer = dialog->ExecuteFlush(true, false);
            delete dialog;
        }
        if (answer != 1002)
            return 0;
        // The whole row is computed for the new value. If one function fails, the matrix is gone,
        // so the table is cleared rather than left half shown.
        if (int e = TableDataCalc(value, CursorRow())) {
            ClearTable();
            ShowError(e);
            return 0;
        }
        DispTable();
        // Comes after the row has been stored, since the graph plots the table's new values.
        GraphRedraw();
        return 0;
    }
    // Reached after an arrow key or key 602. On a function column the graph is told the item and
    // row under the cursor.
    if (!onVariable && functionCount)
        SendMessage(TableConvert(CursorColumn()), CursorRow(), 0);
    return 0;
}

// Moves the cursor one cell, scrolling when it stands at the edge of the view. Left and right run
// on across row ends; the steps after the switch bring the place back into the view.
void TableWindow::TableCursor(short key, int rows, int columns) {
    // Function columns shown: the view shows the variable and then
    // visibleColumns - 1 function columns from firstColumn.
    const int functionColumns = columns - 1;
    const int shownFunctions = visibleColumns - 1;
    // With no rows this is true as well, so the cursor cannot move down in an empty table.
    const int lastRow = CursorRow() >= rows;
    // Counts function columns from 1, with scrolling included, whereas cursorColumn is the place
    // in the view, where the first function stands at 2.
    const int cursorStored = CursorColumn();
    switch (key) {
    case kKeyUp:
        if (cursorRow <= 1) {
            if (firstRow > 1)
                --firstRow;
        } else {
            --cursorRow;
        }
        break;
    case kKeyDown:
        if (lastRow)
            break;
        if (cursorRow >= visibleRows)
            ++firstRow;
        else
            ++cursorRow;
        break;
    case kKeyLeft:
        if (onVariable) {
            // Stops in the first row; for any other row the line above exists, so firstRow cannot
            // fall below 1.
            if (CursorRow() <= 1)
                break;
            if (cursorRow <= 1)
                --firstRow;
            else
                --cursorRow;
            onVariable = 0;
            if (functionColumns > shownFunctions)
                firstColumn = functionColumns - shownFunctions + 1;
            cursorColumn = std::min(functionColumns, shownFunctions) + 1;
        } else if (cursorColumn == 2) {
            // In the first function place the view scrolls back while functions are hidden on the
            // left; the variable is reached only from function 1.
            if (firstColumn == 1) {
                onVariable = 1;
                cursorColumn = 1;
            } else {
                --firstColumn;
            }
        } else {
            --cursorColumn;
        }
        break;
    case kKeyRight: {
        const bool atLast = cursorStored >= functionColumns;
        const bool atEdge = !onVariable && cursorColumn >= visibleColumns;
        // After the last function the cursor goes on to the variable of the next row. With no
        // function columns, right simply moves down.
        if (atLast || functionColumns == 0) {
            if (lastRow)
                break;
            onVariable = 1;
            cursorColumn = 1;
            firstColumn = 1;
            if (cursorRow >= visibleRows)
                ++firstRow;
            else
                ++cursorRow;
        } else if (atEdge) {
            ++firstColumn;
        } else if (onVariable) {
            onVariable = 0;
            cursorColumn = 2;
        } else {
            ++cursorColumn;
        }
        break;
    }
    default:
        break;
    }
    // Normalise the position into the view.
    if (cursorRow > visibleRows) {
        // Keeps the stored row the same while shifting the view: firstRow 1 and cursorRow 9 with 7
        // visible rows become 3 and 7, still row 9.
        firstRow += cursorRow - visibleRows;
        cursorRow = visibleRows;
    }
    if (cursorRow < 1) {
        firstRow = std::max(1, firstRow + cursorRow - 1);
        cursorRow = 1;
    }
    if (cursorColumn > visibleColumns) {
        firstColumn += cursorColumn - visibleColumns;
        cursorColumn = visibleColumns;
    }
    // Place 1 belongs to the variable, so a function cursor there is moved to place 2 and the
    // scroll position takes up the difference, down to 1 at the least.
    if (cursorColumn <= 1 && !onVariable) {
        firstColumn = std::max(1, firstColumn + cursorColumn - 2);
        cursorColumn = 2;
    }
    if (onVariable)
        cursorColumn = 1;
    // Runs last, when the final position is known.
    scrollArea->CheckAutoScroll(this);
}

// Inserts a copy of the cursor's row for 3116 and 3117, or deletes that row for 3118. The caller
// shows the result and holds the drawing bracket.
void TableWindow::TableRowOperation(int id) {
    int rows = 0, columns = 0;
    if (GetMatSize(rows, columns))
        return;
    const int r = CursorRow() - 1; // 0-based
    if (id == 3116 || id == 3117) {
        if (rows >= kMaxRows)
            return;
        obcd x{};
        // The value is read before the insertion, which pushes its row down.
        GetMatBCD(r + 1, 1, x);
        if (ClibInsMatRow(folder, matrixName, sizeof(obcd), static_cast<uint32_t>(r), 1)) {
            ShowError(4);
            return;
        }
        IncRowMax();
        // A row that cannot be computed goes again, and the table stays as
        // it was.
        if (int e = RowCalc(matrixName, x, r + 1)) {
            ClibDelMatRow(folder, matrixName, static_cast<uint32_t>(r));
            ShowError(e);
            return;
        }
        // Both commands insert at the cursor's place; 3116 then steps down to the row that was
        // there before, while 3117 stays on the new one.
        if (id == 3116) {
            if (cursorRow >= visibleRows)
                ++firstRow;
            else
                ++cursorRow;
        }
        GetMatSize(rows, columns);
        return;
    }
    if (id != 3118)
        return;
    // The last remaining row is not deleted singly. For KindDerivative the matrix and functions go
    // with it; other kinds keep the row.
    if (rows <= 1) {
        if (kind == KindDerivative) {
            DeleteMatrix();
            DeleteAllGraph();
            pending = 0;
        }
        return;
    }
    if (ClibDelMatRow(folder, matrixName, static_cast<uint32_t>(r)))
        return;
    // Follows the successful deletion from the matrix and takes a 1-based row, hence r + 1.
    DeleteRowPoint(r + 1);
    GetMatSize(rows, columns);
    // The bottom row was deleted, so the cursor would stand below the table. With 5 rows and r =
    // 4, 4 rows remain and the cursor moves to row 4.
    if (r >= rows) {
        if (firstRow > 1)
            --firstRow;
        else if (cursorRow > 1)
            --cursorRow;
    } else if (firstRow > 1 && rows - firstRow + 1 < visibleRows) {
        --firstRow;
        ++cursorRow;
        if (cursorRow > visibleRows)
            cursorRow = visibleRows;
    }
}

// Stores the column under the cursor as a list. The questions come first, and the list is created
// with one real per row before ListMemory() fills it.
void TableWindow::TableToList() {
    unsigned char listFolder[9] = {}, listName[9] = {};
    unsigned short answer;
    if (tableDialogHooks().listName)
        answer = tableDialogHooks().listName(listFolder, listName);
    else
        // The table asks about any existing variable itself, below.
        answer = static_cast<unsigned short>(RunStoreDialog(GetLangText(2589), listFolder, listName, 10, 0, false,
                                                            [](const char*, const char*) { return true; }));
    if (answer != 1002)
        return;
    // An existing variable is replaced only when the user agrees.
    if (Exist(listFolder, listName)) {
        // A protected variable is refused before the question about replacing it is asked.
        if (MCSProtectCheck(listFolder, listName))
            return;
        const unsigned short replace = tableDialogHooks().confirmReplace
                                           ? tableDialogHooks().confirmReplace(listFolder, listName)
                                           : AskYesNo(2589, 1626);
        if (replace != 1002)
            return;
    }
    int rows = 0, columns = 0;
    if (GetMatSize(rows, columns))
        return;
    if (ClibCreateList(listFolder, listName, sizeof(obcd), static_cast<uint32_t>(rows), 1)) {
        ShowError(4);
        return;
    }
    ListMemory(listFolder, listName);
}

// Fills a list that must already have one element per table row. A break or an error deletes the
// list, so no partly filled one is left behind.
int TableWindow::ListMemory(const unsigned char* listFolder, const unsigned char* listName) {
    CalcBusyDispON();
    int rows = 0, columns = 0;
    GetMatSize(rows, columns);
    // Column 1 of the matrix is the variable, so the functions, counted from 1, start at matrix
    // column 2.
    const int column = CursorColumn() + 1;
    auto fail = [&](int e) {
        BMCSDeleteVariable(listFolder, listName);
        ShowError(e);
        return 1;
    };
    for (int i = 0; i < rows; ++i) {
        if (BreakCheck())
            return fail(1);
        obcd v{};
        const int type = GetMatType(i + 1, column);
        GetMatBCD(i + 1, column, v);
        if (type == 1 && graphbcd::IsNumber(v)) {
            if (ClibSetListData(listFolder, listName, sizeof(obcd), static_cast<uint32_t>(i), 1, &v))
                return fail(4);
            continue;
        }
        // Undefined cells are stored as the CAS's undefined value.
        cbcd value{};
        Cal_setundef_OBC(&value.re);
        unsigned char* flat = nullptr;
        if (convert_flat_cbcd(&flat, &value, 2) != 0 || !flat)
            return fail(4);
        const int bytes = alg_get_size_flat(flat);
        // The element's size is rounded up to a multiple of 4: 13 bytes take 16, and 12 stay 12.
        const uint32_t size = static_cast<uint32_t>((bytes + 3) / 4 * 4);
        // The element was created for a real, so it is resized and given type 18 before the data
        // of that type is written. The short-circuit keeps a failed resize from being written to.
        if (bytes < 5 || ClibReSizeListElement(listFolder, listName, size, static_cast<uint32_t>(i), 18) ||
            ClibSetListData(listFolder, listName, static_cast<uint32_t>(bytes), static_cast<uint32_t>(i), 18, flat))
            return fail(4);
    }
    return 0;
}
