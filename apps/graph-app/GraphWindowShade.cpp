// The graph window's Draw Shade command: the shade dialog is asked until it
// is cancelled or a shade is drawn; a drawn shade is kept as a graph
// function of the first free line from the editor's current sheet on.
#include <cstdio>
#include <cstring>

#include "apps/graph-app/GraphEditorWindow.h"
#include "apps/graph-app/GraphModifyDialogs.h"
#include "apps/graph-app/GraphNoteBook.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/GraphWindowCommandCodes.h"
#include "apps/graph-app/ProgramDrawCommands.h"
#include "apps/graph/DrawShadePopUp.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "runtime/ErrWin.h"
#include "toolkit/widgets/QDMainFrame.h"

using namespace graph_window_codes;

namespace {

constexpr int kErrSyntax = 2;
constexpr short kShadeType = 3199;

// The graph editor beside the graph window: the frame's base window, or the
// active window's other window, when it is one.
GraphEditorWindow* EditorBeside(QDMainFrame* frame) {
    if (!frame || !frame->CheckForModuleType(ModuleTypeGraphEditor))
        return nullptr;
    if (auto* base = dynamic_cast<GraphEditorWindow*>(frame->BaseWindow()))
        return base;
    return dynamic_cast<GraphEditorWindow*>(frame->OtherWindow(frame->ActiveWindow()));
}

// Stores the shade as the first free graph function from the editor's
// current sheet on; the editor then shows the sheet that holds it. False
// when every line from there is in use.
bool StoreShade(const QDString& expression, int type, unsigned short colour, QDMainFrame* frame) {
    GraphEditorWindow* editor = EditorBeside(frame);
    GraphNoteBook* book = editor ? editor->Notebook() : nullptr;
    const int sheet = book ? book->currentPage : 0;
    for (int n = sheet * GraphNoteBook::kLines + 1; n <= GraphNoteBook::kSheets * GraphNoteBook::kLines; ++n) {
        const unsigned char* first = nullptr;
        const unsigned char* second = nullptr;
        _GRAPHTYPE flags{};
        if (GetMCSGraph(n, &first, &second, &flags))
            continue;
        char name[16] = {};
        std::snprintf(name, sizeof name, "\xED\xB9%d", n);
        _GRAPHTYPE record{};
        record.type = kShadeType;
        record.lineType = static_cast<uint8_t>(type);
        record.checked = 1;
        record.color = colour;
        unsigned char bytes[8];
        std::memcpy(bytes, &record, sizeof bytes);
        int position = 0;
        if (InterMediate_ConvertMacro2("system", name, expression.Text(), InterMediate_GraphArg(name), bytes,
                                       &position) == 0) {
            const int lineSheet = (n - 1) / GraphNoteBook::kLines;
            if (book && lineSheet != sheet)
                Sheet(lineSheet);
            GraphFunctionChanged(1);
        }
        return true;
    }
    return false;
}

} // namespace

unsigned short RunDrawShadePopUp(ShadeEntries& entries) {
    if (graphModifyDialogHooks().shade)
        return graphModifyDialogHooks().shade(entries);
    auto* dialog = new DrawShadePopUp(entries.lower, entries.upper, entries.xMin, entries.xMax, entries.type,
                                      entries.colour);
    const unsigned short answer = dialog->ExecuteFlush(true, false);
    if (answer == 1002)
        entries.expression = dialog->GetData(&entries.type, &entries.colour, &entries.lower, &entries.upper,
                                             &entries.xMin, &entries.xMax);
    delete dialog;
    return answer;
}

bool GraphWindow::ShadeCommand(unsigned short code, unsigned short* answer) {
    if (code != kDrawShade)
        return false;
    *answer = 0;
    ShadeEntries entries;
    for (;;) {
        if (RunDrawShadePopUp(entries) != 1002) {
            CloseEvent(0, true, false, false);
            return true;
        }
        if (entries.expression.IsEmpty()) {
            ErrWin(kErrSyntax, 0);
            continue;
        }
        // Converted first: a text that does not convert is not stored.
        int e = 0;
        const QDString converted = ConvertToInterMediate(entries.expression, &e);
        if (e != 0) {
            ErrWin(e, 0);
            continue;
        }
        StoreShade(entries.expression, entries.type, entries.colour, mainFrame);
        e = DrawShadeGraph(converted.Text(), nullptr, nullptr, entries.type, this, entries.colour, true, 6, true);
        if (e == 0) {
            lastCommand = kDrawGraph;
            CloseEvent(0, true, false, false);
            return true;
        }
        ErrWin(e, 0);
        return true;
    }
}
