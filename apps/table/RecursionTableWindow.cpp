/*
 * Shows the recursion table and rebuilds it when its mode, the set-up or the formulas change.
 * BuildAndShow is the common path: SetFunction lists the ticked sequences, SetTable runs the
 * engine, which fills the matrix, and then the view is created and drawn. The function list,
 * tableMode and the sum bit of flagWord together decide what each column means, so they must agree
 * with the matrix on show. Message turns commands into a rebuild or opens another module window.
 */
#include "apps/table/RecursionTableWindow.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "apps/graph-app/GraphEditorArt.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/graph/SequenceGetMCSGraph.h"
#include "apps/shared/SequenceToolbarArt.h"
#include "apps/table/Recursion.h"
#include "apps/table/SequenceMenus.h"
#include "apps/table/TableScrollWindow.h"
#include "core/storage/ClibFolders.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/widgets/ToolbarButtons.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// Serves both as a command id and as the value of pending while a table is shown; Message answers
// the command with a rebuild.
constexpr unsigned short kRecReTable = 3115;

// The term's name of sequence n (1-3): "a" with subscript n, "E" after it
// for an explicit one.
std::string RecTermName(int n, bool explicitKind) {
    std::string name(1, static_cast<char>('a' + std::clamp(n, 1, 3) - 1));
    name += "\xEC\xFE";
    if (explicitKind)
        name += "E";
    return name;
}

const char* RecLang(int message, const char* fallback) {
    const char* text = GetLang(message);
    return text && *text ? text : fallback;
}

// Pairs BeginDraw with EndDraw over a scope, so an early return cannot leave drawing open. Without
// a screen both ends do nothing.
struct RecDrawBracket {
    KitScreen* scr;
    explicit RecDrawBracket(KitThing* t) : scr(KitThing::Screen()) {
        if (scr)
            scr->BeginDraw(t);
    }
    ~RecDrawBracket() {
        if (scr)
            scr->EndDraw();
    }
};

} // namespace

RecursionTableWindow::RecursionTableWindow(KitRect rect, QDModuleWindow* owner, QDDocument* document,
                                           QDMainFrame* frame)
    : TableWindow(rect, owner, document, frame, KindRecursion) {
    // Three bytes are copied: the two of the name and the closing zero.
    std::memcpy(matrixName, "\xE4\x47", 3);
    // This has to come before HasMatrix(), whose answer selects between showing the old table and
    // starting empty.
    if (ClibReDrawCheck(kModuleType))
        DeleteMatrix();
    if (HasMatrix()) {
        // The matrix is shown as it stands, without running the engine. The function list, the
        // mode and the sum bit are still read first, because heads and column positions are worked
        // out from them.
        SetFunction();
        pending = kRecReTable;
        tableMode = std::clamp(Table(), 0, 4);
        flagWord = static_cast<uint16_t>(GetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY) == 1 ? flagWord | 2 : flagWord & ~2);
    } else {
        DeleteAllGraph();
        pending = 0;
        tableMode = 0;
    }
    RecDrawBracket bracket(this);
    CreateTable();
    DispTable();
}

int RecursionTableWindow::SetFunction() {
    DeleteAllGraph();
    const int type = Recursion::CurrentType();
    // The list holds only ticked sequences, so a position in it is not the sequence number. With a
    // and c ticked, c is the second entry but keeps itemNumber 3, from which its letter is made.
    for (int n = 1; n <= 3; ++n) {
        char* text = nullptr;
        int selected = 0;
        if (!SequenceGetMCSGraph(n, &text, &selected, type) || !selected)
            continue;
        AddGraph(new GraphFunction(text, n, type, 0, 0, 0, 0, 5, 0xBDE0));
    }
    return FunctionCount() ? 0 : 52;
}

int RecursionTableWindow::ColumnsPerSequence() const { return Recursion::ColumnsPerSequence(tableMode, Sums()); }

// Column 0 holds n and belongs to no sequence, so callers test for it first. With three columns
// per sequence, columns 1 to 3 give index 0 and columns 4 to 6 give index 1.
int RecursionTableWindow::TableConvert(int column) { return (column - 1) / ColumnsPerSequence(); }

// Gives the first column of a sequence, its term: with three columns each, index 1 starts at
// column 4.
int RecursionTableWindow::TableConvertR(int index) { return index * ColumnsPerSequence() + 1; }

void RecursionTableWindow::DispTableSub(int column, unsigned char* text) {
    std::string head;
    if (column == 0) {
        head = "n";
    } else if (!FunctionCount()) {
        head = RecTermName(1, GetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE) == 4);
    } else {
        GraphFunction* f = Function(TableConvert(column));
        const std::string term = f ? RecTermName(f->itemNumber, f->NameKind() == 11) : RecTermName(1, false);
        const std::string sum = "\xEC\x78" + term;
        const char* extra = tableMode == 1 ? RecLang(798, "Dfrn") : tableMode == 2 ? RecLang(799, "Quot") : RecLang(800, "Sum");
        const bool sums = Sums();
        // The remainders rely on the same layout as ColumnsPerSequence: term, then the sum when
        // shown, then the extra columns of the mode. In mode 3 with sums a sequence takes four
        // columns, so column 7 leaves 3 and is headed as the difference.
        switch (tableMode) {
        case 0:
            head = sums && column % 2 == 0 ? sum : term;
            break;
        case 3: {
            const char* dfrn = RecLang(798, "Dfrn");
            const char* quot = RecLang(799, "Quot");
            if (sums) {
                const int at = column % 4;
                head = at == 1 ? term : at == 2 ? sum : at == 3 ? std::string(dfrn) : std::string(quot);
            } else {
                const int at = column % 3;
                head = at == 1 ? term : at == 2 ? std::string(dfrn) : std::string(quot);
            }
            break;
        }
        default:
            if (sums) {
                const int at = column % 3;
                head = at == 1 ? term : at == 2 ? sum : std::string(extra);
            } else {
                head = column % 2 == 1 ? term : std::string(extra);
            }
            break;
        }
    }
    // The head is cut to 31 bytes plus the closing zero, so text must have room for 32.
    const size_t n = std::min<size_t>(head.size(), 31);
    std::memcpy(text, head.data(), n);
    text[n] = 0;
}

void RecursionTableWindow::ShikiDispT(int column, unsigned short colour) {
    KitPrompt* line = ScrollArea() ? ScrollArea()->Formula(0) : nullptr;
    if (!line)
        return;
    // The text stays empty for column 0, on the variable or without a function, and drawing it
    // then clears the formula line.
    std::string text;
    if (column > 0 && !onVariable && FunctionCount())
        if (GraphFunction* f = Function(TableConvert(column))) {
            text = std::string(1, static_cast<char>('a' + std::clamp(f->itemNumber, 1, 3) - 1)) + "\xEC\xFE";
            if (f->NameKind() == 9)
                text += "\xEC\xFA\xEC\xF1";
            else if (f->NameKind() == 10)
                text += "\xEC\xFA\xEC\xF2";
            else
                text += "E";
            // The record holds calculator text already.
            text += "=";
            text += f->text ? f->text : "";
        }
    line->colors[2] = colour;
    line->DataSet(text.c_str());
    if (KitScreen* scr = Screen()) {
        scr->Invalidate(line->fullRect);
        line->Draw();
    }
}

int RecursionTableWindow::SetTable() {
    // The mode and the sum bit are taken over just before the engine runs, so that the heads drawn
    // later fit the columns it writes.
    flagWord = static_cast<uint16_t>(GetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY) == 1 ? flagWord | 2 : flagWord & ~2);
    tableMode = std::clamp(Table(), 0, 4);
    return Recursion().recursion();
}

// The function and the table worked out and shown; on an error the table
// is cleared and the error returned.
int RecursionTableWindow::BuildAndShow() {
    // When no sequence is ticked, error 52 ends the build before the engine is started.
    int e = SetFunction();
    if (!e)
        e = SetTable();
    if (e) {
        ClearTable();
        return e;
    }
    RecDrawBracket bracket(this);
    ResetView();
    CreateTable();
    DispTable();
    return 0;
}

int RecursionTableWindow::Rebuild() {
    // BuildAndShow skips SetTable when no sequence is ticked; setting the bit here keeps Sums()
    // current in that case too.
    flagWord = static_cast<uint16_t>(GetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY) == 1 ? flagWord | 2 : flagWord & ~2);
    if (const int e = BuildAndShow()) {
        ShowError(e);
        pending = 0;
        return 1;
    }
    pending = kRecReTable;
    return 0;
}

void RecursionTableWindow::RebuildOrClear() { BuildAndShow(); }

unsigned short RecursionTableWindow::Message(const KitMessage& m) {
    const unsigned short t = m.type;
    // The command id sits above the low four bits, offset by 128, and the low bits must be 8. Id
    // 3104 arrives as 128 + 3104 * 16 + 8 = 49800.
    if (t >= 128 && (t & 15) == 8) {
        const unsigned short id = static_cast<unsigned short>((t - 128) >> 4);
        switch (id) {
        case 210:
        case 216:
        case 3006:
        case 3111:
        case 3112:
        case 3189:
            ReplaceModuleWindow(static_cast<short>(id), nullptr, 1, false);
            return 0;
        case 3104:
        case 3105:
        case 3106:
        case 3107:
        case 3108:
            // The mode must be stored before the rebuild, since SetTable reads it back through
            // Table().
            Table(id - 3104);
            tableMode = id - 3104;
            return static_cast<unsigned short>(Rebuild());
        case kRecReTable:
            GraphWindowCloseEvent();
            return static_cast<unsigned short>(Rebuild());
        case 3102:
        case kRebuild:
            return static_cast<unsigned short>(Rebuild());
        case 3116:
        case 3117:
        case 3118:
            // Rows come from the formulas alone.
            return 0;
        default:
            break;
        }
    }
    if (t == 3841) {
        const unsigned short setting = m.data;
        if (setting == 1904 || setting == 1910 || setting == 1914 || setting == 1907 || setting == 1911) {
            // Only the active window reacts to a changed setting. It queues the rebuild instead of
            // running it inside this message, and closes the graph window at once.
            if (mainFrame && mainFrame->ActiveWindow() == this) {
                if (KitMessageQueue* queue = MessageQueue()) {
                    KitMessage rebuild(SignalType(kRecReTable), this, this, kRecReTable);
                    queue->Push(&rebuild);
                }
                GraphWindowCloseEvent();
            }
        }
        return 0;
    }
    return TableWindow::Message(m);
}

void RecursionTableWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar)
        return;
    AddToolbarButtons(toolbar, {
        {3111, &gbGraphDraw, "DrawGraph"},       {3112, &gbb_0163Bitmap, "G_Plot"},
        {3189, &gbWebDrawBitmap, "WebDraw"},       {210, &gbSequenceEditor, "ModSeqEditor"},
        {1905, &gbGraphViewWindow, "VWindow"},   {3006, &gbGraphTableRange, "TableRange"},
        {216, &gbb_0014Bitmap, "ModRecursionCal"},
    }, 1);
}

KitMenuDescriptionML* RecursionTableWindow::GetMenuDescriptionML() {
    // The menu is built on the first call and the same description is returned from then on.
    static KitMenuDescriptionML* bar = BuildSequenceMenu({
        SequenceSub("\xEE\x83", 0,
                    {SequenceItemM(760, 3010), SequenceSeparator(), SequenceItemM(797, 3113),
                     SequenceItemM(794, kRecReTable), SequenceSeparator(), SequenceItemM(766, 3119)}),
        SequenceSub(nullptr, 19, {SequenceItemM(793, 3112), SequenceItemM(792, 3111)}),
        SequenceEditMenu(),
    });
    return bar;
}
