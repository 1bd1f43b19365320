/*
 * Runs the Main window's column of calculations: entry lines, each followed by a read-only result
 * line, with an entry line at the end. Messages go first to the Action and Interactive commands
 * and then to the switch in Message, which moves the focus, deletes lines or starts an evaluation.
 * An evaluation stores the last result above as the answer, evaluates the entry, and then replaces
 * the result below it or appends a new result and an empty entry. The lines vector, lineCount and
 * the window's children describe the same column and must change together, and the history is
 * written back after changes.
 */
#include "apps/main/RUNCASModuleWindow.h"
#include "apps/main/DrawBracket.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "apps/main/BaseModeEval.h"
#include "apps/main/InteractiveCommand.h"
#include "apps/main/RUNCASMenus.h"
#include "apps/main/RUNCASStatusBar.h"
#include "apps/shared/TextToMath.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasErrWin.h"
#include "cas/kernel/ErrorFrames.h"
#include "core/QDString.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/StringMathObject.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ClearAll.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

constexpr size_t kBaseNBuffer = 3072;
// Checked after a result is appended and before the new entry line follows. At rest the count is
// odd: from 59 lines a calculation goes to 60 and then 61. The next one reaches 62, drops the two
// oldest lines to get 60, and ends at 61 again, where the column stays.
constexpr int kDeleteFirstAbove = 60;


CLinearMathObject emptyText() { return CLinearMathObject(new StringMathObject(QDString(""))); }

// "The calculation result cannot be displayed.", the first line of the
// message the box shows for a result too large to lay out.
constexpr int kMsgResultNotShown = 2776;

// What a line shows in place of a result too large to lay out (a built-up
// row wider than the window's coordinates reach): what the box said, not
// "Insufficient Memory". The calculation did its work, a store in it
// included, within the limits of the lists and of main memory; only its
// picture does not fit.
CLinearMathObject resultNotShown() {
    // Only the text up to the first carriage return is kept. Without one, find gives npos and the
    // whole message is used; a null message gives an empty line.
    const char* message = GetLangText(kMsgResultNotShown);
    std::string first = message ? message : "";
    first = first.substr(0, first.find('\r'));
    return CLinearMathObject(new StringMathObject(QDString(first.c_str())));
}


void copyName(char* to, const char* from) {
    // The target must hold 9 bytes: up to 8 characters and the zero that the fill leaves behind
    // them. "@APLWORK" uses all 8, and a longer name is cut. The source must not be null.
    std::memset(to, 0, 9);
    std::memcpy(to, from, strnlen(from, 8));
}

} // namespace

int& RunCasBaseRadix() {
    // One value for the whole program, changed through the returned reference. 0 means that no
    // base is chosen and lines are evaluated in the normal way.
    static int radix = 0;
    return radix;
}

uint8_t RadixToEvalMode(int radix) {
    // Inverse of EvalModeToRadix for the four bases: 16 gives EvalBaseHex, which gives 16 again.
    // Other values, 0 included, follow the setup.
    switch (radix) {
    case 10: return EvalBaseDec;
    case 2: return EvalBaseBin;
    case 8: return EvalBaseOct;
    case 16: return EvalBaseHex;
    default: return EvalFollowSetup;
    }
}

int EvalModeToRadix(int mode) {
    switch (mode) {
    case EvalBaseDec: return 10;
    case EvalBaseBin: return 2;
    case EvalBaseOct: return 8;
    case EvalBaseHex: return 16;
    default: return 0;
    }
}

// ---- construction -----------------------------------------------------------

RUNCASModuleWindow::RUNCASModuleWindow(const KitRect& rect, QDMainFrame* frame, const char* folder, const char* name)
    : QDModuleWindow(rect, nullptr, nullptr, frame) {
    type = ModuleTypeRunCas;
    // The history's name is settled in three steps, each overriding the one before: the arguments
    // or their defaults, the name stored in an interactive document, and last a pending import.
    copyName(historyFolder, folder ? folder : "@APLWORK");
    copyName(historyName, name ? name : "History");
    // An interactive document's Main strip names its own history.
    unsigned char varType = 0;
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable("@REV2", "@RUNCAS", &varType, &entry, &data, &size) == 0 && data && size >= 8) {
        copyName(historyFolder, "@REV2");
        // The variable's 8 bytes need not end with a zero, so they pass through a buffer one byte
        // longer that is already cleared.
        char stored[9] = {};
        std::memcpy(stored, data, 8);
        copyName(historyName, stored);
    }
    const char* importFolder = KitAppGetImportFolder();
    const char* importFile = KitAppGetImportFile();
    if (importFolder && importFile) {
        copyName(historyFolder, importFolder);
        copyName(historyName, importFile);
        // Clears the import path once both names are copied, so that a window made later does not
        // open the same import again.
        KitAppSetInitPath(nullptr, nullptr);
    }
    SetScrollMode(ScrollVertical);
    // A record that stopped early keeps the lines read so far; those always
    // end with an entry line.
    if (!RecallHistory() && lines.empty())
        AddMathWindow(emptyText(), EZettelMathWindowQD::StyleEntry, EvalFollowSetup);
    PositionChildren();
    Resize(fullRect);
    if (KitScreen* scr = Screen()) scr->Invalidate(fullRect);
}

RUNCASModuleWindow::~RUNCASModuleWindow() {
    // Written while the lines still exist; this is the last chance to keep edits made since the
    // last evaluation.
    StoreHistory();
    // The launcher not shown in the toolbar is still ours.
    delete (shownLauncher == 0 ? reinterpret_cast<KitThing*>(sidewaysLauncher)
                               : reinterpret_cast<KitThing*>(uprightLauncher));
}

RUNCASModuleWindow* CreateRunCasWindow(const KitRect& rect, QDMainFrame* frame) {
    return new RUNCASModuleWindow(rect, frame, nullptr, nullptr);
}

// ---- lines ------------------------------------------------------------------

int RUNCASModuleWindow::indexOf(const KitThing* line) const {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == line) return static_cast<int>(i);
    return -1;
}

KitThing* RUNCASModuleWindow::GetPrevious(KitThing* line) const {
    // An unknown line has index -1 and is caught by the same test as the first line; both have no
    // predecessor.
    const int i = indexOf(line);
    return i > 0 ? lines[static_cast<size_t>(i - 1)] : nullptr;
}

KitThing* RUNCASModuleWindow::GetNext(KitThing* line) const {
    const int i = indexOf(line);
    // The test for i >= 0 matters: for an unknown line, -1 + 1 would pass the size check and
    // return the first line.
    return i >= 0 && i + 1 < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(i + 1)] : nullptr;
}

bool RUNCASModuleWindow::IsMathWindowType(const KitThing* t) {
    return t && (t->type == KindCalculationLine || t->type == KindTextLine || t->type == KindHotLinkLine);
}

MathWindowQD* RUNCASModuleWindow::GetMathWindow(KitThing* line) {
    if (!IsMathWindowType(line)) return nullptr;
    return static_cast<AbstractMathWindowQD*>(line)->GetMathWindow();
}

bool RUNCASModuleWindow::IsInputMathWindow(KitThing* t) {
    return t && t->type == KindCalculationLine && !static_cast<EZettelMathWindowQD*>(t)->IsReadOnlyLine();
}

bool RUNCASModuleWindow::IsOutputMathWindow(KitThing* t) {
    return t && t->type == KindCalculationLine && static_cast<EZettelMathWindowQD*>(t)->IsReadOnlyLine();
}

KitThing* RUNCASModuleWindow::FindDocumentObject(KitThing* inner) const {
    for (EZettelMathWindowQD* line : lines)
        if (line->GetMathWindow() == inner) return line;
    return nullptr;
}

KitThing* RUNCASModuleWindow::FindDocumentObject(const KitPoint& p) const {
    // Picks the last line whose top is not below the point, which relies on the lines being stored
    // from top to bottom. With tops at 10, 40 and 70, y = 55 gives the second line, y = 200 the
    // third, and y = 5 still the first. Only an empty column gives null.
    KitThing* found = lines.empty() ? nullptr : lines.front();
    for (EZettelMathWindowQD* line : lines)
        if (line->fullRect.top <= p.y) found = line;
    return found;
}

// The leading :: is needed: without it the name would find this method itself and recurse without
// end.
QDString RUNCASModuleWindow::RemoveSelect(const QDString& text) { return ::RemoveSelect(text); }

KitRect RUNCASModuleWindow::ChildrenBoundBox() const {
    // Starts as an empty box at the window's top left corner, so a window without lines gives a
    // usable bottom for placing the first one. Children of other kinds are left out.
    KitRect box(fullRect.left, fullRect.top, fullRect.left, fullRect.top);
    for (KitThing* c = first; c; c = c->next) {
        if (c->type != KindCalculationLine) continue;
        box.left = std::min(box.left, c->fullRect.left);
        box.top = std::min(box.top, c->fullRect.top);
        box.right = std::max(box.right, c->fullRect.right);
        box.bottom = std::max(box.bottom, c->fullRect.bottom);
    }
    return box;
}

EZettelMathWindowQD* RUNCASModuleWindow::AddMathWindow(CLinearMathObject object, int style, unsigned char mode) {
    // Read before the new line is added, or its own rectangle would count. A box ending at 40 puts
    // the line at 41, with no height until ResizeToFitMath has measured the content.
    const short top = static_cast<short>(ChildrenBoundBox().bottom + 1);
    const KitRect r(static_cast<short>(clientRect.left + 3), top, static_cast<short>(clientRect.right - 1), top);
    auto* line = new EZettelMathWindowQD(r, style, 0, 1, false, 0x7800, 0x7800);
    line->evalMode = mode;
    MathWindowQD* inner = line->GetMathWindow();
    inner->id = CalculationLineMathId;
    if (style == EZettelMathWindowQD::StyleResult) inner->SetReadOnly(true);
    // A result that cannot be laid out is replaced by the message text, so the column keeps its
    // pair of entry and result. The error box is shown outside the drawing bracket that the
    // evaluation opened, and the bracket is opened again afterwards for the caller to close.
    if (!inner->SetMathObject(object, true)) {
        if (IsVisible()) {
            mainapp::EndDraw();
            CasErrWin(152);
            mainapp::BeginDraw(this);
        }
        inner->SetMathObject(resultNotShown(), true);
    }
    line->ResizeToFitMath();
    Add(line, 0);
    // Must come before SetFocus, which looks the line up in this vector to scroll it into view.
    lines.push_back(line);
    SetFocus(line);
    ++lineCount;
    return line;
}

void RUNCASModuleWindow::ChangeMathWindow(KitThing* thing, CLinearMathObject object, char mode) {
    if (!thing || thing->type != KindCalculationLine) return;
    auto* line = static_cast<EZettelMathWindowQD*>(thing);
    MathWindowQD* inner = line->GetMathWindow();
    // Taken back to the start while the old content is still in place, so the cursor is not left
    // at a position the new content may not have.
    inner->SetCursorLocationToTextIndex(0, true);
    if (!inner->SetMathObject(object, true)) {
        mainapp::EndDraw();
        CasErrWin(152);
        mainapp::BeginDraw(this);
        inner->SetMathObject(resultNotShown(), true);
    }
    line->evalMode = static_cast<uint8_t>(mode);
    line->ResizeToFitMath();
}

void RUNCASModuleWindow::DeleteFirstMathWindow() {
    // Removes the oldest entry together with its result, so the column still begins with an entry.
    // Each line leaves the vector and the window before it is deleted, so neither keeps a dangling
    // pointer.
    if (lines.size() < 2) return;
    lineCount -= 2;
    for (int k = 0; k < 2; ++k) {
        EZettelMathWindowQD* line = lines.front();
        lines.erase(lines.begin());
        Remove(line, 0);
        delete line;
    }
}

void RUNCASModuleWindow::PositionChildren() {
    if (lines.size() < 2 && !first) return;
    bool changed = false;
    // A column that is scrolled keeps its place, since the first line then stands above the client
    // area. With the client top at 20, a first line at -100 stays there, while one at 50 is pulled
    // up to 21.
    short top = lines.empty() ? 0 : std::min<short>(static_cast<short>(clientRect.top + 1), lines.front()->fullRect.top);
    // Both edges follow the client area as a new line's do: lines made
    // before the window took its place (the kept history) stood a pixel
    // right of the lines entered later.
    const short left = static_cast<short>(clientRect.left + 3);
    for (EZettelMathWindowQD* line : lines) {
        KitRect r = line->fullRect;
        const short height = static_cast<short>(r.bottom - r.top);
        // Lines already in place are skipped, which saves repainting. For the others both the old
        // and the new area are marked, otherwise a trace of the line would stay where it was.
        if (r.top != top || r.left != left || r.right != clientRect.right - 1) {
            KitRect next(left, top, static_cast<short>(clientRect.right - 1), static_cast<short>(top + height));
            if (KitScreen* scr = Screen()) {
                scr->Invalidate(r);
                scr->Invalidate(next);
            }
            line->Resize(next);
            changed = true;
        }
        // Read back from the line after resizing, so the next one follows its real height, one
        // pixel below.
        top = static_cast<short>(line->fullRect.bottom + 1);
    }
    // CheckAutoScroll can change the client area the lines were just fitted to, so they are laid
    // out again. The recursion ends as soon as a pass moves nothing or the check returns 0.
    if (changed && CheckAutoScroll()) PositionChildren();
    PutMathWindowCursorOnScreen();
}

void RUNCASModuleWindow::SetFocus(KitThing* thing) {
    // Callers rely on this: they pass the result of GetNext without testing it, and at the end of
    // the column the focus simply stays where it is.
    if (!thing) return;
    if (thing->type == KindCalculationLine) {
        // Focus goes to the math window inside the line, which is what takes the keys. It is
        // remembered so that the window can return to it when it gains the focus again.
        defaultFocus = static_cast<EZettelMathWindowQD*>(thing)->GetMathWindow();
        MoveFocusTree(defaultFocus);
    } else {
        MoveFocusTree(thing);
    }
    PutMathWindowCursorOnScreen();
}

KitThing* RUNCASModuleWindow::GetFocus() {
    // Has a side effect: when a line holds the focus, currentIndex is set to its position counted
    // from 1, which MakeOutputMathWindow compares with lineCount. When no line holds it,
    // currentIndex is unchanged.
    KitPresentationManager* pm = Presentation();
    KitThing* input = pm ? pm->inputThing : nullptr;
    if (!input) return nullptr;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i]->GetMathWindow() == input) {
            currentIndex = static_cast<int>(i) + 1;
            return lines[i];
        }
    return nullptr;
}

void RUNCASModuleWindow::PutMathWindowCursorOnScreen() {
    KitPresentationManager* pm = Presentation();
    KitThing* input = pm ? pm->inputThing : nullptr;
    KitThing* line = FindDocumentObject(input);
    if (line && IsVisible()) ScrollRectOnScreen(line->fullRect);
}

void RUNCASModuleWindow::layoutAndDraw() {
    PositionChildren();
    Resize(fullRect);
    if (KitScreen* scr = Screen()) scr->Invalidate(fullRect);
    if (IsVisible()) Draw();
}

// ---- evaluation -----------------------------------------------------------------

int RUNCASModuleWindow::EvaluateMathWindow(EZettelMathWindowQD* line) {
    // Returns 1 when the caller may go on to the next line and 0 when the evaluation has to stop,
    // be it for an error, an empty answer or a failed check.
    if (!line) return 0;
    MathWindowQD* inner = line->GetMathWindow();
    KitThing* next = first && first->next ? GetNext(line) : nullptr;
    KitThing* second = next ? GetNext(next) : nullptr;

    // A result line is not computed; its text becomes the answer. When a sheet is evaluated from
    // top to bottom, this is how each entry sees the result just above it.
    if (line->IsReadOnlyLine()) {
        const QDString text = RemoveSelect(inner->GetRawText(true));
        if (store_answer(text.Text()) != 0) {
            ErrWin(4, 0);
            return 0;
        }
        SetFocus(next);
        return 1;
    }
    // Noted before evaluating and compared afterwards: if the check fails by then, the method
    // leaves without touching the lines.
    const unsigned char moduleType = ModuleType();
    QDString text = inner->GetRawText(true);
    QDString answer;
    unsigned char mode = line->evalMode;
    const int radix = RunCasBaseRadix();
    bool copied = false;

    if (text.IsEmpty()) {
        // Tells the end of a run from a run started on the empty last line. After a calculation in
        // the same run evaluated is 1, and the empty entry just ends the walk. When the run begins
        // there, evaluated is still 0 and the previous calculation is repeated.
        if (!second && evaluated) {
            SetFocus(next);
            return 1;
        }
        // An emptied line takes the previous calculation again.
        const int i = indexOf(line);
        const int n = static_cast<int>(lines.size());
        // Entries are two lines apart, so the previous one stands at i - 2. The double modulo
        // keeps the index in range near the top: in a column of 3 lines, i = 0 gives 1 instead of
        // -2. A single line finds itself, is empty, and ends the evaluation.
        EZettelMathWindowQD* previous = lines[static_cast<size_t>(((i - 2) % n + n) % n)];
        mainapp::BeginDraw(this);
        if (previous->GetMathWindow()->GetRawText(true).IsEmpty()) {
            mainapp::EndDraw();
            return 0;
        }
        inner->SetCursorLocationToTextIndex(0, true);
        // Takes a clone, so that the two lines do not share one content that both would own and
        // edit.
        inner->SetMathObject(CLinearMathObject(previous->GetMathWindow()->content->Clone()), true);
        inner->SetCursorLocationToTextIndex(0, true);
        mainapp::EndDraw();
        inner->HideCursor();
        text = inner->GetRawText(true);
        copied = true;
    }
    text = RemoveSelect(text);
    if (!copied) inner->HideCursor();
    if (radix) {
        inner->SetCursorLocationToTextIndex(0, true);
        // Both the line and the result to come are marked with the base, so the result line
        // records how it was computed.
        line->evalMode = mode = RadixToEvalMode(radix);
        std::vector<char> buffer(kBaseNBuffer, 0);
        if (const int code = QD_BaseModeEval(text.Text(), buffer.data(), radix)) {
            ErrWin(code, 0);
            return 0;
        }
        answer = QDString(buffer.data());
    } else {
        // The result line keeps the mode the line was evaluated in.
        if (!line->Evaluate_AssistantOK(answer, false, true)) return 0;
        // The mode was read before the evaluation, so resetting the line here does not change what
        // the result line receives. A repeated calculation keeps its mode.
        if (!copied) {
            line->evalMode = EvalFollowSetup;
            inner->SetCursorLocationToTextIndex(0, true);
        }
    }

    if (answer.IsEmpty()) return 0;
    if (mainFrame && !mainFrame->CheckForModuleType(moduleType)) return 0;
    // An answer in a chosen base is shown as plain text, as it came from the base evaluation; any
    // other answer is parsed into built-up math.
    CLinearMathObject result = radix ? CLinearMathObject(new StringMathObject(answer))
                                     : QDString_to_LinearMathObject(answer, false, true, false);
    if (!result.IsValidObject()) return 0;
    // Asked before the column changes, so a refusal leaves the lines as they were.
    if (!CheckHistory(0, answer.CharCount(), next, result)) return 0;
    evaluated = 1;
    mainapp::BeginDraw(this);
    const int shown = MakeOutputMathWindow(next, result, mode);
    mainapp::EndDraw();
    // The column changed (and the check deleted the variable): written back
    // at once, so that a save or a stop at any moment keeps it.
    StoreHistory();
    // With 1 the focus and the layout are already done. Otherwise the focus moves to the result
    // that was replaced; if lines were appended, next is null, SetFocus ignores it and the new
    // entry line keeps the focus.
    if (shown == 1) return 1;
    SetFocus(next);
    return 1;
}

int RUNCASModuleWindow::MakeOutputMathWindow(KitThing* after, CLinearMathObject object, unsigned char mode) {
    // An entry that already has a result below it gets that line updated in place, so evaluating
    // again does not lengthen the column.
    if (IsOutputMathWindow(after)) {
        ChangeMathWindow(after, object, static_cast<char>(mode));
        // currentIndex counts from 1, so in a column of 5 lines this holds from position 4 on. The
        // layout is then done here, and the 1 tells the caller to leave the focus alone.
        if (currentIndex >= lineCount - 1) {
            SetFocus(after);
            layoutAndDraw();
            return 1;
        }
        return 0;
    }
    AddMathWindow(object, EZettelMathWindowQD::StyleResult, mode);
    if (lineCount > kDeleteFirstAbove) DeleteFirstMathWindow();
    // Added last because each new line takes the focus: the user ends up on the empty entry, not
    // on the result.
    AddMathWindow(emptyText(), EZettelMathWindowQD::StyleEntry, mode);
    return 0;
}

int RUNCASModuleWindow::ResetModeAndEvaluateMathWindow(EZettelMathWindowQD* line) {
    line->ResetEvalMode();
    return EvaluateMathWindow(line);
}

void RUNCASModuleWindow::RefreshAns(KitThing* focus, KitThing** start) {
    // Prepares an evaluation that begins at the focused line. The answer is set to the nearest
    // result above it, as if the lines before had just been run. With the focus on the last of 5
    // lines, four are passed, the fourth is the result used, and currentIndex ends at 5.
    currentIndex = 1;
    KitThing* line = focus ? FindDocumentObject(focus) : nullptr;
    if (line && line != lines.front()) {
        EZettelMathWindowQD* lastResult = nullptr;
        for (EZettelMathWindowQD* l : lines) {
            if (l == line) break;
            ++currentIndex;
            if (l->IsReadOnlyLine()) lastResult = l;
        }
        if (lastResult) {
            store_answer(lastResult->GetMathWindow()->GetRawText(true).Text());
            *start = line;
            return;
        }
    }
    // Reached when no line has the focus, when it is the first line, or when no result stands
    // above it. Evaluation then starts from the top with an answer of 0.
    store_answer("0");
    currentIndex = 1;
    *start = lines.empty() ? nullptr : lines.front();
    if (*start) MoveFocusTree(lines.front()->GetMathWindow());
}

void RUNCASModuleWindow::EvaluateSheet(KitThing* focus) {
    const unsigned char moduleType = ModuleType();
    KitThing* start = nullptr;
    RefreshAns(focus, &start);
    // Goes down to the end of the column, including lines added on the way. A single entry 1+1
    // appends its result and an empty entry; the walk then stores the result as the answer, passes
    // the empty entry and stops.
    for (KitThing* line = start; line;) {
        if (line->type == KindCalculationLine) {
            auto* l = static_cast<EZettelMathWindowQD*>(line);
            // The first failure ends the run, so the lines below keep their earlier results.
            if (!ResetModeAndEvaluateMathWindow(l)) break;
            ++currentIndex;
        }
        // Looked up only after the evaluation, which may have appended the very line that comes
        // next.
        line = GetNext(line);
    }
    if (!mainFrame || mainFrame->CheckForModuleType(moduleType)) {
        mainapp::BeginDraw(this);
        layoutAndDraw();
        mainapp::EndDraw();
    }
}

void RUNCASModuleWindow::EvaluateIntractiveMathWindow(KitThing* focus) {
    KitThing* start = nullptr;
    RefreshAns(focus, &start);
    // Unlike EvaluateSheet this runs one line only. On success the focus skips the result and goes
    // to the entry after it; on failure it is not moved on.
    if (start && start->type == KindCalculationLine &&
        ResetModeAndEvaluateMathWindow(static_cast<EZettelMathWindowQD*>(start)))
        if (KitThing* next = GetNext(start))
            if (KitThing* entry = GetNext(next)) SetFocus(entry);
    mainapp::BeginDraw(this);
    layoutAndDraw();
    mainapp::EndDraw();
}

// ---- deleting and moving ------------------------------------------------------

void RUNCASModuleWindow::storeLastResultAsAnswer() {
    // Searches from the bottom up, so after a deletion the answer matches the last result still
    // shown, or 0 when none is left.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if ((*it)->IsReadOnlyLine()) {
            store_answer((*it)->GetMathWindow()->GetRawText(true).Text());
            return;
        }
    store_answer("0");
}

void RUNCASModuleWindow::DeleteMathWindow() {
    KitThing* focus = GetFocus();
    if (!focus) return;
    mainapp::BeginDraw(this);
    const int i = indexOf(focus);
    KitThing* target = nullptr;
    // Keeps the vector and the window's children in step but not lineCount, which each branch
    // below adjusts itself.
    auto removeAt = [&](int at) {
        EZettelMathWindowQD* line = lines[static_cast<size_t>(at)];
        lines.erase(lines.begin() + at);
        Remove(line, 0);
        delete line;
    };
    if (IsOutputMathWindow(focus)) {
        // The line to focus next is found before anything is deleted. The result goes first and
        // its entry second, so that index i - 1 is still right when it is used.
        target = GetNext(focus);
        removeAt(i);
        removeAt(i - 1);
        lineCount -= 2;
    } else if (GetNext(focus)) {
        KitThing* afterNext = GetNext(GetNext(focus));
        target = afterNext;
        removeAt(i + 1);
        removeAt(i);
        lineCount -= 2;
    } else {
        // The last entry has no result to take along. It is replaced by an empty one, which takes
        // the focus as it is added; target stays null and does not disturb that.
        removeAt(i);
        --lineCount;
        AddMathWindow(emptyText(), EZettelMathWindowQD::StyleEntry, EvalFollowSetup);
    }
    SetFocus(target);
    layoutAndDraw();
    mainapp::EndDraw();
    storeLastResultAsAnswer();
    StoreHistory();
}

void RUNCASModuleWindow::DeleteAllMathWindow() {
    mainapp::BeginDraw(this);
    for (EZettelMathWindowQD* line : lines) {
        Remove(line, 0);
        delete line;
    }
    // Cleared before AddMathWindow runs, because setting the focus there walks this vector and
    // would otherwise follow pointers to deleted lines.
    lines.clear();
    BMCSDeleteVariable(historyFolder, historyName);
    store_answer("0");
    // Has to be 0 before the new line is added, as AddMathWindow counts it: the cleared window
    // ends with one line and a count of 1.
    lineCount = 0;
    AddMathWindow(emptyText(), EZettelMathWindowQD::StyleEntry, EvalFollowSetup);
    layoutAndDraw();
    mainapp::EndDraw();
}

void RUNCASModuleWindow::selectLine(KitThing* line) {
    MathWindowQD* inner = GetMathWindow(line);
    if (!inner) return;
    inner->SetCursorLocationToTextIndex(0, true);
    if (!inner->GetRawText(false).IsEmpty()) inner->SelectAll();
    SetFocus(line);
}

// The lines' rectangles are screen points, as the pen's is: a tap below the
// lines goes to the last one. (Taken inside the client area, the point
// stood some 70 pixels higher and picked the line above the tap: a result,
// which takes no keys, or an earlier entry.)
void RUNCASModuleWindow::penDown(const KitMessage& m) { SetFocus(FindDocumentObject(m.point)); }

void RUNCASModuleWindow::penUp(const KitMessage& m) { SetFocus(FindDocumentObject(m.point)); }

// ---- messages -------------------------------------------------------------------

unsigned short RUNCASModuleWindow::Message(const KitMessage& m) {
    KitThing* focus = Presentation() ? Presentation()->inputThing : nullptr;
    // Command messages are tried before the switch, so a type claimed by either menu does not
    // reach the cases below or the base class.
    if (RUNCASCommand(focus, m.type)) return 0;
    if (RUNCASIntractiveCommand(focus, m.type)) {
        // Evaluating makes sense only if the command got its text into the line, so a memory error
        // shows the box and leaves the sheet alone.
        if (interactive_is_meory_error())
            ErrWin(4, 0);
        else
            EvaluateIntractiveMathWindow(focus);
        return 0;
    }
    switch (m.type) {
    case MsgPointerDown:
        penDown(m);
        return 0;
    case MsgPointerUp:
        penUp(m);
        return 0;
    case MsgGainFocus: {
        UpdateMenu();
        ChangeObject(m.source);
        const unsigned short r = QDModuleWindow::Message(m);
        // Keys belong in a line: the focus goes on to the last line that
        // had it (the last line at first).
        if (Presentation() && Presentation()->inputThing == this) {
            // The remembered line may have been deleted meanwhile. The lookup only compares
            // pointers, so a stale one is not followed and the last line is used instead.
            KitThing* inner = FindDocumentObject(defaultFocus) ? defaultFocus : nullptr;
            if (!inner && !lines.empty()) inner = lines.back()->GetMathWindow();
            if (inner) MoveFocusTree(inner);
        }
        PutMathWindowCursorOnScreen();
        return r;
    }
    case MsgParentResized:
        PositionChildren();
        return KitThing::Message(m);
    case MsgKeyDown:
        // 607 moves to the next line and 606 to the previous one. At either end nothing happens,
        // and the key is still taken.
        if (m.data == 607 || m.data == 606) {
            KitThing* line = GetFocus();
            KitThing* to = line ? (m.data == 607 ? GetNext(line) : GetPrevious(line)) : nullptr;
            if (!to) return 0;
            mainapp::BeginDraw(this);
            if (m.data == 606) {
                MathWindowQD* inner = GetMathWindow(to);
                SetFocus(to);
                // Read after the focus has moved to the line above. If that line has a selection,
                // the step goes one line further up; if there is none further, the focus stays
                // where it now is, and the drawing bracket is closed before leaving.
                if (inner && inner->hasSelection) {
                    KitThing* further = GetPrevious(to);
                    if (!further) {
                        mainapp::EndDraw();
                        return 0;
                    }
                    to = further;
                }
            }
            SetFocus(to);
            selectLine(to);
            layoutAndDraw();
            mainapp::EndDraw();
            return 0;
        }
        break;
    case 44:
    case 45:
        // Saves the column and then lets the base class handle the message as well.
        StoreHistory();
        break;
    case 3841:
        if (m.data == 1911 || m.data == 1907) {
            UpdateDecimalDisplay();
            UpdateSetup();
        }
        return 0;
    case MathMsgResized:
        // One line's content has changed its height, so the lines below it have to move.
        mainapp::BeginDraw(this);
        layoutAndDraw();
        mainapp::EndDraw();
        break;
    case MathMsgFocusGained:
        ChangeObject(m.source);
        UpdateSetup();
        break;
    case MsgRunCasDelete:
        DeleteMathWindow();
        return 0;
    case MsgRunCasSelectAll:
        if (KitThing* line = GetFocus()) {
            GetMathWindow(line)->SetCursorLocationToTextIndex(0, true);
            GetMathWindow(line)->SelectAll();
        }
        return 0;
    case MsgRunCasClearAll:
        // Any answer other than 1002 leaves the lines, the history and the chosen base untouched.
        if (ClearAll() != 1002) return 0;
        DeleteAllMathWindow();
        RunCasBaseRadix() = 0;
        if (!lines.empty()) SetFocus(lines.front());
        ChangeObjectMode(Presentation() ? Presentation()->inputThing : nullptr);
        UpdateSetup();
        return 0;
    case MsgRunCasExe:
        // Marks the start of a run, so that an empty last line repeats the previous calculation
        // instead of being passed over. It is set back to 1 afterwards even if the run failed
        // early.
        evaluated = 0;
        EvaluateSheet(focus);
        evaluated = 1;
        return 0;
    case MsgRunCasModule:
    case MsgRunCasBaseN:
    case MsgRunCasClearVars:
    case MsgRunCasUnEval:
    case MsgRunCasApprox:
    case MsgRunCasReevaluate:
    case MsgRunCasSimplify:
        applyToolbarCommand(m);
        return 0;
    case MsgRedraw:
    case 66:
    case 68:
        // Here the toolbar handler may decline: a 0 sends the message on to the base class,
        // whereas the commands above end here whatever it returns.
        if (applyToolbarCommand(m)) return 0;
        break;
    default: break;
    }
    return QDModuleWindow::Message(m);
}
