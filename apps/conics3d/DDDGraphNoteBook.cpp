/*
 * Shows one sheet of 3D function lines at a time and rebuilds the line controls from the stored
 * records whenever the sheet shown changes. The tabs share one page client, so CreateLine deletes
 * the old lines and makes new ones for currentPage, then notes that page in builtSheet. Tab
 * clicks, menu signals and clearing all end in that rebuild, and comparing builtSheet with
 * currentPage avoids doing it twice. Edits go back through SaveFunction, which a tab click runs
 * before it leaves the sheet. newKind holds the type given to lines that have no record.
 */
#include "apps/conics3d/DDDGraphNoteBook.h"

#include <string>

#include "apps/conics3d/DDDGraphRecords.h"
#include "apps/conics3d/DDDLineControl.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphLineDialogs.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "core/CalculatorCharset.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "runtime/ErrWin.h"
#include "runtime/HandOver.h"
#include "system/Messages.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ClearAll.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// At most n calculator characters of text.
std::string FirstCharacters(const std::string& text, int n) {
    size_t i = 0;
    // A lead byte and its follower count as one character, so with n = 2 a two-byte character
    // followed by "ab" is cut after 3 bytes. A lead byte at the very end counts as one byte, which
    // keeps i within the text.
    for (int count = 0; i < text.size() && count < n; ++count)
        i += IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    return text.substr(0, i);
}

std::string Shown(const unsigned char* code) {
    return code ? FirstCharacters(ConvertToAscii(code).Text(), DDDLineControl::kMaxShown) : std::string();
}

} // namespace

// Climbs the parent chain, starting above the line itself. Null comes back for a null line or one
// that is not inside such a notebook.
DDDGraphNoteBook* DDDGraphNoteBook::Of(const KitThing* line) {
    for (const KitThing* t = line ? line->parent : nullptr; t; t = t->parent)
        if (auto* book = dynamic_cast<DDDGraphNoteBook*>(const_cast<KitThing*>(t)))
            return book;
    return nullptr;
}

DDDGraphNoteBook::DDDGraphNoteBook(const KitRect& rect, KitWindow* client)
    : LineNoteBook(rect, NotebookStyle, kSheets, client) {
    status = static_cast<unsigned short>((status & ~704u) | 0x4000);
    const int sheet = Sheet3();
    // A stored sheet number outside the range falls back to the first sheet.
    currentPage = static_cast<unsigned char>(sheet >= 0 && sheet < kSheets ? sheet : 0);
    char word[kSheetNameSize];
    // Element 5 lies just past the five sheet names and holds a word, not a name. It must be read
    // and handed to SheetNameConvert before the current language's word replaces it, and the tab
    // names are read only after both.
    GetSheetNameElement("Sheet3D", 5, word);
    SheetNameConvert(word);
    const char* now = GetLang(774);
    SetSheetNameElement("Sheet3D", 5, now ? now : "");
    for (int i = 0; i < kSheets; ++i) {
        char name[kSheetNameSize];
        GetSheetNameElement("Sheet3D", i, name);
        SetTabString(static_cast<unsigned char>(i), name);
        SetPageClient(static_cast<unsigned char>(i), pageClient);
    }
}

void DDDGraphNoteBook::CreateLine() {
    KitScreen* scr = Screen();
    if (scr)
        scr->BeginDraw(this);
    // Deleting the focused line leaves the keys to nobody: the first new
    // line takes them (after a cleared sheet the user types on).
    const bool hadFocus = FocusInEditor();
    DeleteLines();
    const KitRect client = pageClient->clientRect;
    KitRect r(client.left, client.top, static_cast<short>(client.right - DDDLineControl::kPageMargin),
              static_cast<short>(client.top + 24));
    for (int i = 1; i <= kLines; ++i) {
        const int n = i + kLines * currentPage;
        unsigned char *a = nullptr, *b = nullptr, *c = nullptr;
        _GRAPHTYPE g;
        DDDLineControl* line = nullptr;
        if (DDDGetMCSGraph(n, a, b, c, g)) {
            // Converted at once: the pointers go stale with the next store.
            const std::string ta = Shown(a), tb = Shown(b), tc = Shown(c);
            line = new DDDLineControl(r, ta.c_str(), tb.c_str(), tc.c_str(), n, g.type, g.color, g.reserved);
            line->SetSelectedField(g.checked);
        } else {
            // No record: an empty line of the current kind. The colour follows the row i, not the
            // record n, so a row starts with the same default on every sheet.
            line = new DDDLineControl(r, nullptr, nullptr, nullptr, n, newKind, SetDefaultGraphColor(i), 0);
        }
        pageClient->Add(line, 0);
        lines.push_back(line);
        // The next line starts from the bottom this one really has after it was added, so a line
        // taller than 24 pushes the rest down.
        r.top = static_cast<short>(line->fullRect.bottom + 1);
        r.bottom = static_cast<short>(r.top + 24);
    }
    builtSheet = currentPage;
    pageClient->CheckAutoScroll();
    if (scr)
        scr->EndDraw();
    FocusFirstLine(false, hadFocus);
}

KitThing* DDDGraphNoteBook::GetDefaultFocus() {
    if (lines.empty())
        return nullptr;
    // Prefers the inner math window, and falls back to its holder, which may be null.
    TabArrowMathWindowQD* w = lines.front()->Window(0);
    return w && w->GetMathWindow() ? static_cast<KitThing*>(w->GetMathWindow()) : w;
}

// A nonzero result makes CheckTabClick stay on the sheet.
int DDDGraphNoteBook::SaveFunction(int check) {
    return SaveLines(check != 0, [check](DDDLineControl* line) { return line->Save(check); });
}

void DDDGraphNoteBook::MoveChildren(DDDLineControl* from) {
    StackLines(from);
    pageClient->Redraw();
}

void DDDGraphNoteBook::MoveChildrenR() {
    if (lines.empty())
        return;
    if (DDDLineControl* anchor = AnchorLine())
        StackAround(anchor);
}

void DDDGraphNoteBook::Scroll(int top) {
    KitPresentationManager* pm = Presentation();
    // Does nothing unless the focus is in a math window that belongs to one of this notebook's
    // lines.
    if (pm && pm->inputThing && dynamic_cast<MathWindowQD*>(pm->inputThing) && LineOf(pm->inputThing))
        ScrollInto(pm->inputThing, top != 0);
}

// Works in a fixed order: the window to focus is picked while newKind still holds the old kind,
// then the lines change type, then the focus moves and the lines are stacked again.
void DDDGraphNoteBook::ChangeKind(short kind) {
    KitScreen* scr = Screen();
    if (scr)
        scr->BeginDraw(this);
    TabArrowMathWindowQD* keep = nullptr;
    KitPresentationManager* pm = Presentation();
    if (pm && pm->inputThing && dynamic_cast<MathWindowQD*>(pm->inputThing))
        if (DDDLineControl* line = LineOf(pm->inputThing)) {
            for (int part = 0; part < 3; ++part) {
                TabArrowMathWindowQD* w = line->Window(part);
                const bool inside = w && (pm->inputThing == w || pm->inputThing->parent == w ||
                                          pm->inputThing == w->GetMathWindow());
                if (!inside)
                    continue;
                // Going to 3124 keeps the focus in the same part. Leaving it from part 1 or 2
                // moves the focus to part 0; in the other cases keep stays null and the focus is
                // not moved here.
                if (kind == 3124 && newKind != 3124)
                    keep = w;
                else if (kind != 3124 && newKind == 3124 && part > 0)
                    keep = line->Window(0);
            }
        }
    // Every kind other than 3124 is taken as 3123.
    newKind = kind == 3124 ? 3124 : 3123;
    for (DDDLineControl* line : lines)
        line->TypeChange(newKind);
    if (keep && pm) {
        MathWindowQD* inner = keep->GetMathWindow();
        pm->MoveFocusTree(inner ? static_cast<KitThing*>(inner) : keep);
    }
    MoveChildrenR();
    if (scr)
        scr->EndDraw();
}

void DDDGraphNoteBook::ShowSheet(int sheet) {
    Sheet3(sheet);
    // Must be set before CreateLine, which works out its record numbers from it.
    currentPage = static_cast<unsigned char>(sheet);
    CreateLine();
    Redraw();
}

int DDDGraphNoteBook::CheckTabClick(KitPoint p) {
    if (p.y >= pageRect.top || tabWidth <= 0 || p.x < fullRect.left)
        return 0;
    // Runs before the tab is worked out, so a failed save also blocks a click on the current tab.
    if (SaveFunction(1))
        return 0;
    // With firstVisibleTab 1, tabs 40 wide and a click 95 from the left edge, this gives 1 + 2 =
    // tab 3.
    const int i = firstVisibleTab + (p.x - fullRect.left) / tabWidth;
    if (i >= pageCount)
        return 0;
    if (i == currentPage) {
        renameArmed = true;
        return 0;
    }
    SelectTab(static_cast<unsigned char>(i));
    // Skipped when the notebook signal handled in Message has already built the new sheet.
    if (builtSheet != currentPage)
        ShowSheet(currentPage);
    return 1;
}

void DDDGraphNoteBook::SetDefaultName(int sheet) {
    unsigned char name[16];
    // SetSheetName counts sheets from 1, the stored name elements from 0.
    SetSheetName(sheet + 1, name);
    NameSheet("Sheet3D", sheet, reinterpret_cast<const char*>(name));
    RedrawTabs();
}

void DDDGraphNoteBook::ClearAll() {
    for (int n = 1; n <= kSheets * kLines; ++n)
        DDDDeleteMCSGraph(n);
    for (int k = 0; k < kSheets; ++k) {
        unsigned char name[16];
        SetSheetName(k + 1, name);
        NameSheet("Sheet3D", k, reinterpret_cast<const char*>(name));
    }
    Sheet3(0);
    if (currentPage != 0)
        SelectTab(0);
    // Called even when page 0 was already showing, because its lines still display the deleted
    // records.
    ShowSheet(0);
}

void DDDGraphNoteBook::ClearSheet() {
    for (int i = 1; i <= kLines; ++i)
        DDDDeleteMCSGraph(currentPage * kLines + i);
    // The records are gone by now, so the rebuild gives empty lines.
    CreateLine();
    Redraw();
    SetDefaultName(currentPage);
}

void DDDGraphNoteBook::Rename(const char* answer) {
    // An empty answer brings back the default name.
    if (!answer || !*answer) {
        SetDefaultName(currentPage);
        return;
    }
    // The element keeps at most 15 bytes and its terminator, cut between
    // characters.
    NameSheet("Sheet3D", currentPage, answer);
    RedrawTabs();
}

void DDDGraphNoteBook::RenameDialog() {
    std::string answer;
    char current[kSheetNameSize];
    GetSheetNameElement("Sheet3D", currentPage, current);
    // Any result but 1002 leaves the name as it was.
    if (RunSheetNameDialog(current, &answer) != 1002)
        return;
    Rename(answer.c_str());
}

unsigned short DDDGraphNoteBook::Message(const KitMessage& m) {
    if (unsigned short result = 0; SheetTabMessage(m, result))
        return result;
    if (m.type == SignalType(NotebookId)) {
        Sheet3(currentPage);
        if (builtSheet != currentPage) {
            CreateLine();
            Redraw();
        }
        return 0;
    }
    // Rebuilds without comparing builtSheet, so the same sheet is read again from its records.
    if (m.type == SignalType(3121)) {
        CreateLine();
        Redraw();
        return 0;
    }
    if (m.type == SignalType(1914)) {
        // The :: is needed: a plain ClearAll here would name the member, which deletes without
        // asking for the 1002 answer.
        if (::ClearAll() == 1002)
            ClearAll();
        return 0;
    }
    if (m.type == SignalType(3123) || m.type == SignalType(3124)) {
        ChangeKind(m.type == SignalType(3124) ? 3124 : 3123);
        return 0;
    }
    if (m.type == SignalType(3154)) {
        SetDefaultName(currentPage);
        return 0;
    }
    if (m.type == SignalType(3155)) {
        RenameDialog();
        return 0;
    }
    if (m.type == SignalType(3157)) {
        ClearSheet();
        return 0;
    }
    return KitResizableNotebook::Message(m);
}

