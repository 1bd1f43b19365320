/*
 * Shows one sheet of graph functions at a time as editable lines and moves them to and from the
 * stored functions. Function numbers run from 1 to 100, sheet times 20 plus the line, and tie each
 * line to its stored record. Tab clicks and command signals lead to a save, a rebuild by
 * CreateLine or a change of type. CreateLine throws the old lines away, so texts worth keeping
 * must go through SaveFunction first. builtSheet records which sheet the lines belong to and is
 * compared with currentPage to tell whether a rebuild is due.
 */
#include "apps/graph-app/GraphNoteBook.h"

#include <cstdio>
#include <string>
#include <vector>

#include "apps/graph-app/GraphMemory.h"
#include "apps/graph-app/LineControl.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphLineDialogs.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "runtime/ErrWin.h"
#include "runtime/HandOver.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr unsigned short kPageSelected = SignalType(GraphNoteBook::NotebookId);
constexpr unsigned short kRename = SignalType(3155);
constexpr unsigned short kClearSheetConfirmed = SignalType(3157);

// A null record, as in a function without a second expression, gives an empty text.
std::string TextOfRecord(const unsigned char* code) {
    if (!code)
        return std::string();
    return std::string(ConvertToAscii(code).Text());
}

// At most n calculator characters of text.
std::string FirstCharacters(const std::string& text, int n) {
    size_t i = 0;
    // A lead byte and its successor count as one character, so a pair is never split: with n = 2,
    // a pair followed by "xy" gives i = 3. A lone lead byte at the end steps by one, which keeps i
    // within the text.
    for (int count = 0; i < text.size() && count < n; ++count)
        i += IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    return text.substr(0, i);
}

} // namespace

// Flags 0 to 11 are offsets from GRAPH_TYPE_Y, so 3 gives GRAPH_TYPE_Y + 3. The shade has a code
// outside that run and needs its own case; other values fall back to GRAPH_TYPE_Y.
short GraphTypeOfSetupFlag(int flag) {
    if (flag == 12)
        return GRAPH_TYPE_SHADE;
    if (flag < 0 || flag > 11)
        return GRAPH_TYPE_Y;
    return static_cast<short>(GRAPH_TYPE_Y + flag);
}

GraphNoteBook::GraphNoteBook(const KitRect& rect, KitWindow* client)
    : LineNoteBook(rect, NotebookStyle, kSheets, client) {
    // A stored sheet number outside 0 to 4 opens the first sheet.
    currentPage = static_cast<unsigned char>(Sheet() >= 0 && Sheet() < kSheets ? Sheet() : 0);
    char word[kSheetNameSize];
    GetSheetNameElement("Sheet", 5, word);
    SheetNameConvert(word);
    const char* current = GetLang(774);
    // Element 5 lies behind the five sheets' own names, 0 to 4, and takes the word in the current
    // language.
    SetSheetNameElement("Sheet", 5, current ? current : "");
    for (int i = 0; i < kSheets; ++i) {
        char name[kSheetNameSize];
        GetSheetNameElement("Sheet", i, name);
        SetTabString(static_cast<unsigned char>(i), name);
    }
    // All pages share one client window, so changing the tab alone leaves the old sheet's lines in
    // it until CreateLine runs.
    for (int i = 0; i < kSheets; ++i)
        SetPageClient(static_cast<unsigned char>(i), pageClient);
    currentType = GraphTypeOfSetupFlag(GetGSETUP_FLAG(GSETUP_GRAPH_TYPE));
}

// Rebuilds from the stored functions alone; whatever was typed and not saved is lost. The drawing
// bracket spans the deletion and the rebuilding.
void GraphNoteBook::CreateLine() {
    KitScreen* scr = Screen();
    if (scr)
        scr->BeginDraw(this);
    DeleteLines();
    const int sheet = currentPage;
    const KitRect client = pageClient->clientRect;
    // The height of 10 is only a start value: each further line is placed by the bottom that the
    // line before it really took.
    KitRect r(client.left, client.top, static_cast<short>(client.right - LineControl::PageMargin),
              static_cast<short>(client.top + 10));
    for (int i = 1; i <= kLines; ++i) {
        const int n = sheet * kLines + i;
        const unsigned char* first = nullptr;
        const unsigned char* second = nullptr;
        _GRAPHTYPE flags;
        LineControl* line = nullptr;
        if (GetMCSGraph(n, &first, &second, &flags)) {
            const std::string a = TextOfRecord(first);
            const std::string b = TextOfRecord(second);
            line = new LineControl(r, FirstCharacters(a, LineControl::MaxShownCharacters).c_str(),
                                   FirstCharacters(b, LineControl::MaxShownCharacters).c_str(), n, flags.type,
                                   flags.color);
            // The constructor got texts cut to MaxShownCharacters; the full ones are handed over
            // here, so the line also knows what was cut.
            line->SetLoadedTexts(a.c_str(), b.c_str());
            // Lines with square or cross marks appear in the editor as normal lines.
            line->SetLineTypeField(flags.lineType == LINE_SQUARE_MARKS || flags.lineType == LINE_CROSS_MARKS
                                       ? static_cast<unsigned char>(LINE_NORMAL)
                                       : flags.lineType);
            line->SetColourField(flags.color);
            line->SetCheckedField(flags.checked ? 1 : 0);
        } else {
            // A number without a stored function gets an empty line of the current type, with the
            // default colour for its number.
            line = new LineControl(r, nullptr, nullptr, n, currentType, SetDefaultGraphColor(n));
        }
        r.top = static_cast<short>(line->fullRect.bottom + 1);
        r.bottom = static_cast<short>(r.top + 10);
        pageClient->Add(line, 0);
        lines.push_back(line);
    }
    builtSheet = sheet;
    pageClient->CheckAutoScroll();
    if (scr)
        scr->EndDraw();
    FocusFirstLine(false);
}

// Prefers the math window inside the first line's first entry and falls back to the entry itself;
// null when there are no lines.
KitThing* GraphNoteBook::GetDefaultFocus() {
    if (lines.empty())
        return nullptr;
    TabArrowMathWindowQD* w = lines.front()->FirstWindow();
    return w && w->GetMathWindow() ? static_cast<KitThing*>(w->GetMathWindow()) : w;
}

// An interactive save stops at the first line that fails. Otherwise the loop goes on through the
// remaining lines and reports the failure at the end.
int GraphNoteBook::SaveFunction(bool interactive, bool wipe) {
    KitScreen* scr = Screen();
    if (scr)
        scr->BeginDraw(this);
    int failed = 0;
    // The loop runs over a copy of the list, so a Save that alters lines cannot invalidate the
    // iteration.
    for (LineControl* line : std::vector<LineControl*>(lines)) {
        // A break counts as a failure, but the lines before it are already saved. Drawing is
        // closed before the error appears, as every way out must match BeginDraw.
        if (interactive && BreakCheck()) {
            if (scr)
                scr->EndDraw();
            ErrWin(1, 0);
            return 1;
        }
        if (line->Save(interactive, wipe)) {
            failed = 1;
            if (interactive) {
                if (scr)
                    scr->EndDraw();
                return 1;
            }
        }
    }
    if (scr)
        scr->EndDraw();
    return failed;
}

void GraphNoteBook::MoveChildren(LineControl* from) {
    StackLines(from);
    pageClient->Redraw();
}

void GraphNoteBook::MoveChildrenR() {
    if (lines.empty())
        return;
    // Without an anchor line the first line takes its place.
    LineControl* anchor = AnchorLine();
    StackAround(anchor ? anchor : lines.front());
}

void GraphNoteBook::Scroll(bool top) {
    KitPresentationManager* pm = Presentation();
    // Does nothing unless the input is inside one of the lines.
    if (pm && pm->inputThing && LineOf(pm->inputThing))
        ScrollInto(pm->inputThing, top);
}

void GraphNoteBook::ChangeCurrentType(short code) {
    bool keepFocus = true;
    TabArrowMathWindowQD* focusTo = nullptr;
    KitPresentationManager* pm = Presentation();
    // This test needs the old currentType and so comes before the assignment below. When the
    // parametric type is left while the input is in a line's second window, the focus is to move
    // to the first window of the same line.
    if (pm && pm->inputThing && code != GRAPH_TYPE_PARAM && currentType == GRAPH_TYPE_PARAM) {
        if (LineControl* line = LineOf(pm->inputThing)) {
            TabArrowMathWindowQD* second = line->SecondWindow();
            // The input may be nested deep inside the second window, hence the climb through the
            // parents.
            for (KitThing* t = pm->inputThing; t; t = t->parent)
                if (t == second) {
                    focusTo = line->FirstWindow();
                    keepFocus = false;
                }
        }
    }
    currentType = code;
    // The codes from GRAPH_TYPE_Y_GT to GRAPH_TYPE_X_LT start dotted, the others normal.
    const unsigned char defaultLine =
        code >= GRAPH_TYPE_Y_GT && code <= GRAPH_TYPE_X_LT ? LINE_DOTTED : LINE_NORMAL;
    for (LineControl* line : lines) {
        line->TypeChange(code);
        // Only lines without a first expression take the new default style; filled ones keep
        // theirs.
        if (!line->HasFirst())
            line->SetLineTypeField(defaultLine);
    }
    if (!keepFocus && focusTo)
        FocusMathWindowSelected(focusTo);
    MoveChildrenR();
}

// Rebuilds without saving, so a caller that leaves an edited sheet must save before this.
void GraphNoteBook::ShowSheet(int sheet) {
    Sheet(sheet);
    currentPage = static_cast<unsigned char>(sheet);
    CreateLine();
    Redraw();
}

// Answers 1 only when the sheet was changed. A click on the current tab just arms renaming.
int GraphNoteBook::CheckTabClick(KitPoint p) {
    // The check of tabWidth also guards the division below.
    if (p.y >= pageRect.top || tabWidth <= 0 || p.x < fullRect.left)
        return 0;
    // With firstVisibleTab 1, tabs 60 wide and a click 130 from the left edge, i = 1 + 130 / 60 =
    // 3.
    const int i = firstVisibleTab + (p.x - fullRect.left) / tabWidth;
    if (i >= pageCount)
        return 0;
    if (i == currentPage) {
        renameArmed = true;
        return 0;
    }
    if (SaveFunction(true, false))
        return 0;
    SelectTab(static_cast<unsigned char>(i));
    // The page-selected signal makes the same comparison, so whichever of the two comes first
    // builds the lines and the other finds nothing to do.
    if (builtSheet != currentPage)
        ShowSheet(currentPage);
    RefreshBesideEditor();
    return 1;
}

void GraphNoteBook::SetDefaultName(int sheet) {
    char name[kSheetNameSize];
    // Sheets count from 0, default names from 1.
    DefaultSheetName(sheet + 1, name);
    NameSheet("Sheet", sheet, name);
    RedrawTabs();
}

void GraphNoteBook::ClearAll() {
    for (int n = 1; n <= kSheets * kLines; ++n)
        DeleteMCSGraph(n);
    for (int k = 0; k < kSheets; ++k) {
        char name[kSheetNameSize];
        DefaultSheetName(k + 1, name);
        NameSheet("Sheet", k, name);
    }
    // Set before the sheet is shown, because the empty lines built there take this type.
    currentType = GRAPH_TYPE_Y;
    if (currentPage != 0)
        SelectTab(0);
    // Unconditional: even if the first sheet was already shown, its lines still hold the deleted
    // functions.
    ShowSheet(0);
}

void GraphNoteBook::ClearSheet() {
    // With currentPage 1 this deletes functions 21 to 40.
    for (int i = 1; i <= kLines; ++i)
        DeleteMCSGraph(currentPage * kLines + i);
    CreateLine();
    Redraw();
    SetDefaultName(currentPage);
}

void GraphNoteBook::Rename() {
    std::string answer;
    char current[kSheetNameSize];
    GetSheetNameElement("Sheet", currentPage, current);
    // Any answer but 1002 leaves the name as it is; an accepted empty text brings back the default
    // name.
    if (RunSheetNameDialog(current, &answer) != 1002)
        return;
    if (answer.empty()) {
        SetDefaultName(currentPage);
        return;
    }
    NameSheet("Sheet", currentPage, answer.c_str());
    RedrawTabs();
}

unsigned short GraphNoteBook::Message(const KitMessage& m) {
    if (unsigned short result = 0; SheetTabMessage(m, result))
        return result;
    switch (m.type) {
    case kPageSelected:
        if (builtSheet != currentPage) {
            ShowSheet(currentPage);
            RefreshBesideEditor();
        }
        return 0;
    case SignalType(kCommandRefreshEditor):
        // Rebuilds even when the sheet is unchanged, since the stored functions may differ from
        // the lines.
        CreateLine();
        Redraw();
        return 0;
    case SignalType(1914):
        ClearAll();
        return 0;
    case SignalType(3154):
        SetDefaultName(currentPage);
        return 0;
    case kRename:
        Rename();
        return 0;
    case kClearSheetConfirmed:
        ClearSheet();
        return 0;
    case SignalType(3141):
        // The recalled functions replace every sheet: the editor rebuilds.
        if (OpenGraphMemoryCommand() == 0)
            if (KitMessageQueue* q = MessageQueue(); q && parent) {
                // The rebuild goes through the message queue to the parent instead of being run
                // from inside this handler.
                KitMessage rebuild(SignalType(kCommandRebuildEditor), parent, this, kCommandRebuildEditor);
                q->Push(&rebuild);
            }
        return 0;
    case SignalType(3142):
        // The graph memory holds the sheet as shown.
        if (SaveFunction(true, false) == 0)
            SaveGraphMemoryCommand();
        return 0;
    default:
        break;
    }
    // These type codes are consecutive, so one loop covers them; the shade is tested separately
    // below.
    for (short code = GRAPH_TYPE_Y; code <= GRAPH_TYPE_X_LE; ++code)
        if (m.type == SignalType(static_cast<unsigned short>(code))) {
            ChangeCurrentType(code);
            return 0;
        }
    if (m.type == SignalType(GRAPH_TYPE_SHADE)) {
        ChangeCurrentType(GRAPH_TYPE_SHADE);
        return 0;
    }
    return KitResizableNotebook::Message(m);
}

