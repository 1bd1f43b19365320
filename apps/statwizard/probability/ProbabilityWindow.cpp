/*
 * Shows probability runs as a stack of read-only lines and stores them as a variable. RunOnce asks
 * for a run through the popup, has ProbabilitySimulate carry it out and appends its lines: a
 * description, for a container also its contents and trials, and then the two results, one shown
 * and one hidden. historyLines holds shown and hidden lines in that order, and deleting, swapping
 * and recalling runs depend on the pattern. A change to the lines is followed by PositionChildren,
 * which places the shown ones, and by Redraw. Store and Recall write and read the same sequence,
 * under a default name when the window has no variable of its own.
 */
#include "apps/statwizard/probability/ProbabilityWindow.h"

#include <algorithm>
#include <memory>
#include <string>

#include "apps/main/EZettelMathWindowQD.h"
#include "apps/shared/TextToMath.h"
#include "apps/shared/WindowLineFocus.h"
#include "apps/statwizard/probability/ProbabilityArt.h"
#include "apps/statwizard/probability/ProbabilityInputPopup.h"
#include "apps/storage/StorageManager.h"
#include "cas/kernel/CasErrWin.h"
#include "core/storage/FileValidater.h"
#include "core/storage/MCSVariables.h"
#include "core/streams/MemTypeValidator.h"
#include "core/streams/QDMCSFiles.h"
#include "core/streams/QDMEMFileHeader.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/windows/MathWindowQD.h"
#include "system/Messages.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/ClearAll.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDWindowServices.h"
#include "toolkit/kit/KitDrawBracket.h"

namespace {

using PW = ProbabilityWindow;

// The last two are message numbers: RecallHistory returns them and ExecuteFileDialog looks them up
// with GetLangText. The first is an error code for CasErrWin.
constexpr int kPwWrongType = 43, kPwNotFound = 370, kPwInvalidType = 366;
// These frame a stored history. The end byte is read at the place where a line type could stand,
// so no line type may be 0.
constexpr unsigned char kPwStartByte = 3, kPwEndByte = 0;
// Marks the line with a container's contents, so that it is not taken for one of the run's two
// results, whose mode is 0.
constexpr unsigned char kPwContainerMode = 3;
constexpr unsigned short kPwMenuStyle = 0x8000;
// "Probability": the storage dialog says whose histories it lists.
constexpr int kPwTitleMessage = 1547;
constexpr unsigned short kPwKeyUp = 606, kPwKeyDown = 607;
constexpr unsigned short kPwQuit = 44, kPwReload = 45, kPwLayout = 23, kPwSystemRedraw = 3848;
// Indexed by kind. The popup has one container button, but here kinds 3 and 4 have a title each.
const int kPwKindMessages[5] = {1550, 1551, 1552, 2770, 2771};

// Used for writing and for reading. The same two names are given to CheckMemType and to the
// storage dialog's validator, so a change here has to be made there too.
QDMEMFileHeader PwHeader() { return QDMEMFileHeader("Probability", "Prob", 1, 0); }

constexpr KitMenuDescriptionML PwItem(uint32_t message, unsigned short id) {
    return {nullptr, message, 0x80000000u | id, nullptr};
}
constexpr KitMenuDescriptionML PwSub(uint32_t message, KitMenuDescriptionML* sub) {
    return {nullptr, message, 0x80000000u, sub};
}
constexpr KitMenuDescriptionML PwSeparator() { return {nullptr, 0xFFFFFFFFu, KitMenuIdStyle(0, 0x0100), nullptr}; }
constexpr KitMenuDescriptionML PwEnd() { return {nullptr, 0, 0, nullptr}; }

// Each table lists its entries bottom first: the builder adds each in front
// of the ones before.
KitMenuDescriptionML gPwDisplay[] = {PwItem(1548, PW::kSampleDataId), PwItem(1549, PW::kDistributionId), PwEnd()};
// Read from the bottom up: copy, add, delete, a separator, and clear all at the foot of the menu.
KitMenuDescriptionML gPwEdit[] = {PwItem(48, PW::kClearAllId), PwSeparator(), PwItem(123, PW::kDeleteId),
                                  PwItem(111, PW::kAddId), PwItem(45, PW::kCopyId), PwEnd()};
KitMenuDescriptionML gPwFile[] = {PwItem(1194, PW::kSaveId), PwItem(143, PW::kOpenId), PwItem(137, PW::kNewId),
                                  PwEnd()};
KitMenuDescriptionML gPwMenus[] = {PwSub(229, gPwDisplay), PwSub(41, gPwEdit), PwSub(53, gPwFile), PwEnd()};


// Nothing is drawn for a window not placed yet.
struct PwDrawPass : KitDrawBracket {
    explicit PwDrawPass(KitThing* t) : KitDrawBracket(t, t && t->parent) {}
};

// One line of a stored history, read before anything is replaced.
struct PwStoredLine {
    unsigned char type = 0;
    unsigned char mode = 0;
    CLinearMathObject object;
};

} // namespace

// ---- status bar -----------------------------------------------------------------------------

ProbabilityStatusBar::ProbabilityStatusBar() { AddTextField(280, 1, ""); }

void ProbabilityStatusBar::SetEqField(const QDString& text) { SetTextField(1, text.Text()); }

// ---- construction ---------------------------------------------------------------------------

ProbabilityWindow::ProbabilityWindow(KitRect r, QDMainFrame* frame, QDString folder, QDString name)
    : QDModuleWindow(r, nullptr, nullptr, frame), folderName(folder), variableName(name) {
    type = kModuleType;
    SetScrollMode(ScrollVertical);
    // With a folder the named variable is loaded, without one the history kept at an earlier quit.
    // The popup for a first run opens only if that fails.
    if (!folderName.IsEmpty() ? RecallHistory(folderName, variableName) == 0 : RecallKeptHistory()) return;
    bool added = false;
    while (!RunOnce(&added)) {
    }
    PositionChildren();
    if (runs) SetFocus(LastShownLine());
}

ProbabilityWindow::~ProbabilityWindow() {
    // Hidden results have no parent that would delete them, so the window does. Shown lines are
    // its children and are left to the base class.
    for (KitThing* line : historyLines)
        if (!line->parent) delete line;
}

KitStatusBar* ProbabilityWindow::CreateStatusBar() { return new ProbabilityStatusBar(); }

ProbabilityStatusBar* ProbabilityWindow::StatusBar() const { return dynamic_cast<ProbabilityStatusBar*>(statusBar); }

void ProbabilityWindow::OnAddToFrame() {
    QDModuleWindow::OnAddToFrame();
    if (ProbabilityStatusBar* bar = StatusBar()) bar->SetEqField(title);
    // A history that came back shows its newest run, as after a run: laid
    // out and scrolled once the window has its place.
    if (showNewest) {
        // Cleared so that a later call leaves the scroll position and the focus as they are.
        showNewest = false;
        StackLines(true);
        SetFocus(LastShownLine());
    }
}

void ProbabilityWindow::AddUI() {
    auto* toolbar = dynamic_cast<QDWindow*>(uiWindow);
    if (!toolbar) return;
    struct Button {
        KitBitmap* picture;
        unsigned short id;
        const char* name;
    };
    static char kNewName[] = "NewFile", kAddName[] = "OpenEditor", kSaveName[] = "Save";
    const Button buttons[] = {{&gbb_0035Bitmap, kNewId, kNewName},
                              {&gbb_0036Bitmap, kAddId, kAddName},
                              {&gbb_0037Bitmap, kToolbarSaveId, kSaveName}};
    for (const Button& b : buttons) {
        KitRect r = GetToolbarButtonRect();
        toolbar->AddToolbarButton(new KitBitmapButton(r, b.picture, b.id, const_cast<char*>(b.name), kPwMenuStyle,
                                                      KitBitmapButton::TypeToolbarButton, 1),
                                  0);
    }
}

KitMenuDescriptionML* ProbabilityWindow::GetMenuDescriptionML() { return gPwMenus; }

// The text is kept in title even while there is no status bar, as OnAddToFrame passes it on later.
void ProbabilityWindow::SetTitle(const QDString& text) {
    title = text;
    if (ProbabilityStatusBar* bar = StatusBar()) bar->SetEqField(title);
}

// ---- runs -----------------------------------------------------------------------------------

CLinearMathObject ProbabilityWindow::Probability_eval(unsigned char* trials, unsigned char* faces, int* error,
                                                      int runKind, CLinearMathObject* second) {
    // Both results are made whatever the view is. With view 1 the table is returned, to be shown,
    // and the sample goes to second, to be hidden; with view 0 it is the other way round. After an
    // error second is left as it was.
    QDString table, sample;
    *error = ProbabilitySimulate(reinterpret_cast<const char*>(trials), reinterpret_cast<const char*>(faces),
                                 runKind, counts, &table, &sample);
    if (*error) return CLinearMathObject();
    const QDString& first = view ? table : sample;
    const QDString& other = view ? sample : table;
    *second = QDString_to_LinearMathObject(other, false, false, false);
    return QDString_to_LinearMathObject(first, false, false, false);
}

CLinearMathObject ProbabilityWindow::ContainerMatrix() {
    return QDString_to_LinearMathObject(ProbabilityContainerText(counts), false, false, false);
}

// True means that the asking is over, after a run or a cancel, and added tells which. False
// follows an error, so that the caller's loop opens the popup again.
bool ProbabilityWindow::RunOnce(bool* added) {
    *added = false;
    std::unique_ptr<ProbabilityInputPopup> popup(new ProbabilityInputPopup(
        kind, trialsText, facesText, counts.n[0], counts.n[1], counts.n[2], counts.n[3], counts.n[4], counts.n[5], 0));
    if (popup->ExecuteFlush(true, false) != 1002) return true;
    // Kind, texts and counts are taken over before the error is looked at, so the next popup
    // starts from the entries just made, with 0 for an empty field. A dice run leaves the
    // container's counts alone.
    kind = popup->Kind();
    int error = 0;
    popup->GetString(&trialsText, &facesText, &error);
    if (kind == kProbWithReplacement || kind == kProbWithoutReplacement)
        std::copy(popup->Counts(), popup->Counts() + 6, counts.n);
    // The popup has been read completely and goes before an error window opens or the run starts.
    popup.reset();
    if (error) {
        CasErrWin(error);
        return false;
    }
    if (trialsText.IsEmpty() || facesText.IsEmpty()) {
        trialsText = QDString("1");
        facesText = QDString("6");
        CasErrWin(kPwWrongType);
        return false;
    }
    CLinearMathObject second;
    PwDrawPass pass(this);
    const CLinearMathObject first =
        Probability_eval(reinterpret_cast<unsigned char*>(const_cast<char*>(trialsText.Text())),
                         reinterpret_cast<unsigned char*>(const_cast<char*>(facesText.Text())), &error, kind, &second);
    if (error) {
        // The drawing bracket is closed first, so that the error window does not open inside it.
        pass.End();
        CasErrWin(error);
        return false;
    }
    SetTitle(QDString(GetLangText(kPwKindMessages[std::clamp<int>(kind, 0, 4)])));
    if (kind == kProbWithReplacement || kind == kProbWithoutReplacement) {
        // A container run has five lines: name, contents, trials and two results. RunLength knows
        // it by the text line in third place, so a line added or moved here needs a change there.
        AddTextWindow(title);
        AddMathWindow(ContainerMatrix(), 1, static_cast<char>(kPwContainerMode));
        AddTextWindow(QDString((std::string(GetLangText(2206)) + trialsText.Text()).c_str()));
    } else {
        // Name, trials and faces make one text line, so a dice run has three lines in all. The
        // name must come first and end at a carriage return, because NameNewestRun cuts the text
        // there to get the title back.
        AddTextWindow(QDString((std::string(title.Text()) + "\r" + GetLangText(1562) + trialsText.Text() + "\r" +
                                GetLangText(1561) + facesText.Text())
                                   .c_str()));
    }
    // The two results must be neighbours, the shown one first: GetFocusSet finds the partner by
    // position, and Recall shows and hides results in turn.
    AddMathWindow(first, 1, 0);
    AddMathWindow(second, 0, 0);
    ++runs;
    CheckHistoryNum();
    *added = true;
    return true;
}

void ProbabilityWindow::New() {
    // The status line names this call's run only: a cancelled popup leaves
    // it empty rather than naming an earlier run.
    title = QDString("");
    // A new run opens with its frequency table, even if the sample was the last view chosen.
    view = 1;
    bool added = false;
    while (!RunOnce(&added)) {
    }
    PwDrawPass pass(this);
    if (ProbabilityStatusBar* bar = StatusBar()) bar->SetEqField(title);
    PositionChildren();
    // The newest run's result is brought into view (its other result is
    // kept hidden and cannot take the focus).
    if (runs) SetFocus(LastShownLine());
    Redraw();
}

// The box starts empty at the window's top left corner, so without children its bottom is
// fullRect.top. Hidden results are not children and do not count.
KitRect ProbabilityWindow::ChildrenBoundBox() {
    KitRect box(fullRect.left, fullRect.top, fullRect.left, fullRect.top);
    for (KitThing* c = first; c; c = c->next) {
        if (c->type == 7) continue;
        box.left = std::min(box.left, c->fullRect.left);
        box.top = std::min(box.top, c->fullRect.top);
        box.right = std::max(box.right, c->fullRect.right);
        box.bottom = std::max(box.bottom, c->fullRect.bottom);
    }
    return box;
}

// The rectangle is provisional, a strip below the lowest child. ResizeToFitMath gives the line its
// height, and StackLines later its final place.
KitThing* ProbabilityWindow::AddTextWindow(const QDString& text) {
    const short b = static_cast<short>(ChildrenBoundBox().bottom);
    const KitRect r(clientRect.left, static_cast<short>(b + 1), clientRect.right, static_cast<short>(b + 2));
    auto* line = new EZettelTextWindowQD(r, 0, 1, static_cast<MathWindowType>(1));
    if (MathWindowQD* inner = line->GetMathWindow()) {
        inner->id = TextLineMathId;
        inner->SetMathObject(CLinearMathObject(new StringMathObject(text, static_cast<StringMathObject::FontSize>(1), 1)), true);
        inner->SetReadOnly(true);
    }
    line->ResizeToFitMath();
    Add(line, 0);
    historyLines.push_back(line);
    return line->GetMathWindow();
}

// A shown line becomes a child of the window, a hidden one goes into hiddenLines; both enter
// historyLines at the end. An object the math window does not accept is replaced by an error text,
// so the run still has its full number of lines.
KitThing* ProbabilityWindow::AddMathWindow(CLinearMathObject object, char shown, char mode) {
    const short b = static_cast<short>(ChildrenBoundBox().bottom);
    const KitRect r(clientRect.left, static_cast<short>(b + 2), clientRect.right, static_cast<short>(b + 4));
    auto* line = new EZettelMathWindowQD(r, 0, 0, 1, false, 0x7800, 0x7800);
    line->evalMode = static_cast<uint8_t>(mode);
    if (MathWindowQD* inner = line->GetMathWindow()) {
        inner->id = CalculationLineMathId;
        if (!inner->SetMathObject(object, true)) inner->SetMathObject(ErrorTextObject(4), true);
        inner->SetReadOnly(true);
    }
    line->ResizeToFitMath();
    if (shown) Add(line, 0);
    else hiddenLines.push_back(line);
    historyLines.push_back(line);
    return line->GetMathWindow();
}

// Text lines give 0 as well, the mode of a result, so a caller looking for results has to test the
// line's type too.
unsigned char ProbabilityWindow::EvalModeOf(const KitThing* line) {
    const auto* math = dynamic_cast<const EZettelMathWindowQD*>(line);
    return math ? math->evalMode : 0;
}

// i must be the first line of a run. For a container, line i + 2 is the trials text and the answer
// is 5; for dice it is the second result and the answer is 3. The sum i + 3 can lie past the end
// of a short list, so callers have to clamp or compare it.
size_t ProbabilityWindow::RunLength(size_t i) const {
    // A dice run is three lines; a container run five (its third line is a
    // text line).
    if (i + 2 < historyLines.size() && historyLines[i + 2]->type == kTextLine) return 5;
    return 3;
}

// Erases the lines from from up to, but not including, to. A line leaves hiddenLines and the
// window before it is deleted, so neither keeps a dead pointer. historyLines holds dead pointers
// until the last statement, so the loop must not call anything that walks it.
void ProbabilityWindow::EraseLines(size_t from, size_t to) {
    to = std::min(to, historyLines.size());
    for (size_t i = from; i < to; ++i) {
        KitThing* line = historyLines[i];
        hiddenLines.erase(std::remove(hiddenLines.begin(), hiddenLines.end(), line), hiddenLines.end());
        if (line->parent) SafeRemove(line);
        delete line;
    }
    historyLines.erase(historyLines.begin() + static_cast<long>(from), historyLines.begin() + static_cast<long>(to));
}

void ProbabilityWindow::CheckHistoryNum() {
    if (runs <= kMaxRuns || historyLines.empty()) return;
    EraseLines(0, RunLength(0));
}

void ProbabilityWindow::DeleteAllMath() {
    EraseLines(0, historyLines.size());
    runs = 0;
    PositionChildren();
    Redraw();
}

void ProbabilityWindow::DeleteAllMathWindow() {
    DeleteAllMath();
    New();
}

KitThing* ProbabilityWindow::InnerOf(KitThing* line) const {
    auto* math = dynamic_cast<TabArrowMathWindowQD*>(line);
    return math ? math->GetMathWindow() : nullptr;
}

KitThing* ProbabilityWindow::GetFocus() {
    return LineWithInputFocus(historyLines, [this](KitThing* line) { return InnerOf(line); });
}

// The line is scrolled into view only if it took the focus.
void ProbabilityWindow::SetFocus(KitThing* line) {
    if (FocusLineInner(this, line, InnerOf(line))) ScrollRectOnScreen(line->fullRect);
}

void ProbabilityWindow::DeleteMathWindow() {
    KitThing* focused = GetFocus();
    if (!focused) return;
    // A line does not know its run, so the search steps from run to run. Starting at 0 keeps i on
    // first lines: with a dice run followed by a container run it goes 0, 3, 8.
    for (size_t i = 0; i < historyLines.size();) {
        const size_t n = RunLength(i);
        const auto end = historyLines.begin() + static_cast<long>(std::min(i + n, historyLines.size()));
        if (std::find(historyLines.begin() + static_cast<long>(i), end, focused) != end) {
            PwDrawPass pass(this);
            EraseLines(i, i + n);
            --runs;
            // The status line named the newest run, perhaps the one just
            // gone.
            NameNewestRun();
            PositionChildren();
            // The focus was in a line that is now deleted. It goes to the frame's active window
            // first and then, if runs are left, to the newest shown line.
            if (mainFrame && mainFrame->ActiveWindow()) MoveFocusTree(mainFrame->ActiveWindow());
            if (runs) SetFocus(LastShownLine());
            Redraw();
            return;
        }
        i += n;
    }
}

// Returns the focused line and, when that is a result, the other result of its run in partner. For
// a text line or a container's contents partner stays null.
KitThing* ProbabilityWindow::GetFocusSet(KitThing** partner) {
    *partner = nullptr;
    KitThing* focused = GetFocus();
    if (!focused || !IsMathControlType(focused) || EvalModeOf(focused) == kPwContainerMode) return focused;
    const auto at = std::find(historyLines.begin(), historyLines.end(), focused);
    if (at != historyLines.begin() && IsMathControlType(*(at - 1)) && EvalModeOf(*(at - 1)) != kPwContainerMode)
        *partner = *(at - 1);
    // The line after is looked at last and wins. For a shown result that is its hidden partner;
    // the line before it is a text line. No mode test is needed here, because a container's
    // contents follow a text line, not a result.
    if (at + 1 != historyLines.end() && IsMathControlType(*(at + 1))) *partner = *(at + 1);
    return focused;
}

// Brings the result chosen by view into the shown line of one run: the focused one, or the newest
// if no result has the focus. Other runs keep what they show.
void ProbabilityWindow::ChangeMathWindow() {
    KitThing* partner = nullptr;
    KitThing* focused = GetFocusSet(&partner);
    if (!focused || !partner) {
        // The newest run when no result line has the focus.
        for (auto it = historyLines.rbegin(); it != historyLines.rend(); ++it)
            if ((*it)->parent == this && IsMathControlType(*it) && EvalModeOf(*it) != kPwContainerMode) {
                SetFocus(*it);
                break;
            }
        focused = GetFocusSet(&partner);
        if (!focused || !partner) return;
    }
    auto* line = dynamic_cast<EZettelMathWindowQD*>(focused);
    auto* other = dynamic_cast<EZettelMathWindowQD*>(partner);
    if (!line || !other || !line->GetMathWindow() || !other->GetMathWindow()) return;
    const std::string text = line->GetMathWindow()->GetRawText(false).Text();
    // A frequency table is a matrix, so its raw text begins with two brackets, either bare or
    // inside select. The sample list does not.
    const bool table = text.rfind("[[", 0) == 0 || text.rfind("select([[", 0) == 0;
    // Nothing is done if the wanted result is already shown. With view 1 and a table in the line,
    // false differs from true and the function returns; with view 0 and a table the two sides
    // agree and the swap goes on.
    if ((view == 0) != table) return;
    PwDrawPass pass(this);
    // The contents change places, not the lines, so the shown line stays ahead of the hidden one
    // as GetFocusSet and Recall expect. Both are taken before either is set, since setting the
    // first replaces its content.
    const CLinearMathObject mine = line->GetMathWindow()->content;
    const CLinearMathObject theirs = other->GetMathWindow()->content;
    line->GetMathWindow()->SetMathObject(theirs, true);
    other->GetMathWindow()->SetMathObject(mine, true);
    line->evalMode = 0;
    line->ResizeToFitMath();
    PositionChildren();
    Redraw();
}

void ProbabilityWindow::PositionChildren() { StackLines(false); }

// Places the shown lines under one another with a step of 1 between them. With toEnd the last line
// is brought to the bottom of the client area; otherwise the present scroll position is kept where
// it can be.
void ProbabilityWindow::StackLines(bool toEnd) {
    // Hidden results take no room: the shown lines are stacked, from where
    // the scroll bar has put the first of them.
    const short home = static_cast<short>(clientRect.top + 1);
    int offset = 0, extent = 0;
    bool any = false;
    for (KitThing* line : historyLines) {
        if (line->parent != this) continue;
        if (!any) offset = std::min(0, line->fullRect.top - home);
        // Heights plus a gap of 1 between lines: two lines of 20 and 30 give 20 + 1 + 30 = 51.
        extent += (any ? 1 : 0) + line->fullRect.bottom - line->fullRect.top;
        any = true;
    }
    // A scrolled history leaves no room empty below its last line (after
    // a run is deleted or the window grows).
    if (toEnd || home + offset + extent < clientRect.bottom) offset = std::min(0, clientRect.bottom - home - extent);
    // With home 1, a client bottom of 100 and an extent of 150, scrolling to the end gives an
    // offset of 100 - 1 - 150 = -51, so the last line ends at 1 - 51 + 150 = 100. An extent of 51
    // would give 48, which is cut to 0: a short history stays at the top.
    short top = static_cast<short>(home + offset);
    bool changed = false;
    for (KitThing* line : historyLines) {
        if (line->parent != this) continue;
        const KitRect r = line->fullRect;
        const KitRect next(clientRect.left, top, static_cast<short>(clientRect.right - 1),
                           static_cast<short>(top + r.bottom - r.top));
        if (!(next == r)) {
            // The old place is invalidated before the line moves, as afterwards its rectangle is
            // no longer known.
            if (KitScreen* screen = Screen()) screen->Invalidate(r);
            line->Resize(next);
            changed = true;
        }
        // Taken from the line itself after Resize, so the next one still follows it if the line
        // settled on another height.
        top = static_cast<short>(line->fullRect.bottom + 1);
    }
    // CheckAutoScroll can call for another pass with the client area as it then is. A pass that
    // moves no line ends the recursion, and the last pass is the one that resets the bar.
    if (changed && CheckAutoScroll()) {
        StackLines(toEnd);
        return;
    }
    // The bar follows the history's length and place.
    if (vScroll) vScroll->Reset();
}

// Searches from the end and passes over the newest run's hidden result. Null if no line is shown.
KitThing* ProbabilityWindow::LastShownLine() const {
    for (auto it = historyLines.rbegin(); it != historyLines.rend(); ++it)
        if ((*it)->parent == this) return *it;
    return nullptr;
}

void ProbabilityWindow::Redraw() {
    if (KitScreen* screen = Screen()) screen->Invalidate(fullRect);
    if (IsVisible()) Draw();
}

// Moves the focus by one shown line. Up without a focused line starts at the last one; up from the
// first, down from the last and down without a focus do nothing.
void ProbabilityWindow::MoveLine(int step) {
    std::vector<KitThing*> shown;
    for (KitThing* line : historyLines)
        if (line->parent == this) shown.push_back(line);
    if (shown.empty()) return;
    KitThing* focused = GetFocus();
    const auto at = std::find(shown.begin(), shown.end(), focused);
    auto target = shown.end();
    if (step < 0) {
        if (at == shown.end()) target = shown.end() - 1;
        else if (at != shown.begin()) target = at - 1;
    } else if (at != shown.end() && at + 1 != shown.end()) {
        target = at + 1;
    }
    if (target == shown.end()) return;
    // A line that already shows its selection is passed over.
    auto* reached = dynamic_cast<MathWindowQD*>(InnerOf(*target));
    if (reached && reached->IsSelectAll()) {
        if (step < 0 && target != shown.begin()) --target;
        else if (step > 0 && target + 1 != shown.end()) ++target;
    }
    PwDrawPass pass(this);
    SetFocus(*target);
    if (auto* inner = dynamic_cast<MathWindowQD*>(InnerOf(*target))) {
        inner->SetCursorLocationToTextIndex(0, true);
        if (!inner->GetRawText(false).IsEmpty()) inner->SelectAll();
    }
    Redraw();
}

void ProbabilityWindow::Resize(KitRect r) {
    // Kept before the base call so that the old size can be compared with the new one.
    const KitRect old = fullRect;
    QDModuleWindow::Resize(r);
    if ((old.right - old.left) + (old.bottom - old.top) != (r.right - r.left) + (r.bottom - r.top))
        PositionChildren();
    if (vScroll) vScroll->Message(KitMessage(kPwLayout, vScroll));
}

// ---- storing --------------------------------------------------------------------------------

bool ProbabilityWindow::Store(QDWriteFile& file) {
    // A dice run is written as start byte, text type, text, result type, mode 0, first result,
    // result type, mode 0, second result, end byte. Recall reads in this order, so both have to
    // change together.
    file.WriteByte(static_cast<int>(kPwStartByte));
    for (KitThing* line : historyLines) {
        if (!file.IsNotError()) break;
        auto* inner = dynamic_cast<MathWindowQD*>(InnerOf(line));
        if (!inner) continue;
        file.WriteByte(static_cast<int>(line->type));
        if (line->type == kResultLine) file.WriteByte(static_cast<int>(EvalModeOf(line)));
        // An invalid object is written as an empty text, because Recall needs an object after each
        // line type and gives up on the record without one.
        CLinearMathObject object = inner->content;
        if (object.IsValidObject()) object->Write(file);
        else CLinearMathObject(new StringMathObject("")).Object()->Write(file);
    }
    file.WriteByte(static_cast<int>(kPwEndByte));
    return file.IsNotError();
}

bool ProbabilityWindow::StoreHistory(const QDString& folder, const QDString& name) {
    QDString f = folder, n = name;
    if (f.IsEmpty() || n.IsEmpty()) {
        // A window opened without a variable keeps its history in the
        // system's folder, never over an item of the user's nor over a
        // variable of another kind.
        f = QDString(kDefaultFolder);
        n = QDString(kDefaultName);
        QDReadMCSFile existing(n.Text(), f.Text(), kHistoryType);
        if (existing.FileExists() && !FileValidater::CheckMemType(f.Text(), n.Text(), "Probability", "Prob"))
            return false;
    }
    QDWriteMCSFile file(n.Text(), f.Text(), kHistoryType);
    QDMEMFileHeader header = PwHeader();
    // Header and record are written once before Realize and again after it. The first result is
    // not looked at: success is judged by IsOpen after Realize and by the second Store.
    header.Write(file);
    Store(file);
    file.Realize();
    if (!file.IsOpen()) return false;
    header.Write(file);
    return Store(file);
}

// Returns 0, or 1 for a record that does not start properly, breaks off or has an unreadable
// object. In those cases the lines in the window are untouched.
int ProbabilityWindow::Recall(QDReadFile& file) {
    if (static_cast<unsigned char>(file.ReadByte()) != kPwStartByte || !file.IsNotError()) return 1;
    // The whole record first: the history is replaced only by a good one.
    std::vector<PwStoredLine> read;
    for (;;) {
        const auto lineType = static_cast<unsigned char>(file.ReadByte());
        if (!file.IsNotError()) return 1;
        if (lineType == kPwEndByte) break;
        if (lineType != kTextLine && lineType != kResultLine) continue;
        PwStoredLine line;
        line.type = lineType;
        if (lineType == kResultLine) line.mode = static_cast<unsigned char>(file.ReadByte());
        LinearMathObject* object = file.IsNotError() ? LinearMathObject::Read(file) : nullptr;
        if (!object || !file.IsNotError()) {
            if (object) CLinearMathObject(object).DeleteLinearMathObject();
            return 1;
        }
        line.object = CLinearMathObject(object);
        read.push_back(line);
    }
    DeleteAllMath();
    // Says whether the next result is to be shown. Results alternate, so each run comes back with
    // its first result shown and its second hidden.
    bool shown = true;
    for (const PwStoredLine& line : read) {
        if (line.type == kTextLine) {
            AddTextWindow(line.object.Object()->ConvertToText());
            continue;
        }
        AddMathWindow(line.object, shown ? 1 : 0, static_cast<char>(line.mode));
        // A container's contents have mode 3 and neither count as a run nor turn the flag. For a
        // container run the contents are shown, the first result is shown and counted, and the
        // second is hidden, after which the flag is true again.
        if (line.mode == 0) {
            if (shown) ++runs;
            shown = !shown;
        }
    }
    // The status line names the newest run, as after a run.
    NameNewestRun();
    return 0;
}

void ProbabilityWindow::NameNewestRun() {
    // Stays at the size if there are no lines, and the title then becomes empty. Otherwise the
    // loop leaves it at the first line of the last run.
    size_t newest = historyLines.size();
    for (size_t i = 0; i < historyLines.size(); i += RunLength(i))
        newest = i;
    std::string text;
    if (newest < historyLines.size() && historyLines[newest]->type == kTextLine)
        if (auto* inner = dynamic_cast<MathWindowQD*>(InnerOf(historyLines[newest])))
            if (inner->content.IsValidObject()) {
                const QDString whole = inner->content.Object()->ConvertToText();
                text = whole.Text() ? whole.Text() : "";
            }
    // A dice run's first line goes on with its trials and faces.
    SetTitle(QDString(text.substr(0, text.find('\r')).c_str()));
}

// Gives 0 on success or a message number: one for a missing variable, another for a header or
// record that cannot be read. Deleting the old lines is left to Recall, which does it once the
// record has been read whole.
int ProbabilityWindow::RecallHistory(const QDString& folder, const QDString& name) {
    QDReadMCSFile file(name.Text(), folder.Text(), kHistoryType);
    if (!file.FileExists()) return kPwNotFound;
    QDMEMFileHeader header = PwHeader();
    header.Read(file);
    if (!file.IsNotError()) return kPwInvalidType;
    return Recall(file) ? kPwInvalidType : 0;
}

bool ProbabilityWindow::RecallKeptHistory() {
    if (RecallHistory(QDString(kDefaultFolder), QDString(kDefaultName)) != 0) return false;
    // Taken once: a later window of this run starts anew, and the history
    // is kept again at the next quit from the window that has it.
    BMCSDeleteVariable(kDefaultFolder, kDefaultName);
    // A history emptied before the quit gives nothing to show: the popup
    // asks for the first run, as in a new window.
    if (!runs) return false;
    PositionChildren();
    showNewest = true;
    return true;
}

void ProbabilityWindow::ExecuteFileDialog(int action) {
    QDString name, folder;
    auto* dialog = new StorageManager(&name, &folder, action, kHistoryType, GetLangText(kPwTitleMessage));
    // Histories only.
    dialog->SetFileValidator(new MemTypeValidator("Probability", "Prob"));
    const unsigned short answer = dialog->Execute();
    if (answer == StorageManager::IdSave) {
        StoreHistory(folder, name);
        return;
    }
    if (answer != StorageManager::IdOpen || name.IsEmpty()) return;
    // Opening replaces the history, so the user is asked first if there are runs; an answer other
    // than 1002 keeps them.
    if (runs && ClearAll() != 1002) return;
    PwDrawPass pass(this);
    if (const int error = RecallHistory(folder, name)) {
        pass.End();
        ErrorWindow(GetLangText(340), GetLangText(error), true);
        return;
    }
    PositionChildren();
    // The size is the same, so the lines are not stacked again; the call serves the base class's
    // Resize and the scroll bar's layout message.
    Resize(fullRect);
    Redraw();
}

// ---- messages -------------------------------------------------------------------------------

unsigned short ProbabilityWindow::Message(const KitMessage& m) {
    switch (m.type) {
    case kPwLayout:
        PositionChildren();
        // Goes straight to KitWindow, past QDModuleWindow's own handling.
        return KitWindow::Message(m);
    case MsgKeyDown:
        // The arrow keys end here and do not reach the base class, even when MoveLine finds no
        // line to go to.
        if (m.data == kPwKeyUp || m.data == kPwKeyDown) {
            MoveLine(m.data == kPwKeyUp ? -1 : 1);
            return 0;
        }
        break;
    case kPwQuit:
    // The history is stored and the message still goes on to the base class. StoreHistory chooses
    // the default place if the window has no variable.
    case kPwReload: StoreHistory(folderName, variableName); break;
    case kPwSystemRedraw:
        PositionChildren();
        Redraw();
        break;
    case SignalType(kDeleteId): DeleteMathWindow(); return 0;
    case SignalType(kToolbarSaveId): ExecuteFileDialog(2); return 0;
    case SignalType(kNewId):
    case SignalType(kClearAllId):
        if (runs && ClearAll() != 1002) return 0;
        // The old lines go before the popup opens, so cancelling it leaves an empty window. kAddId
        // below calls New alone and so adds to the history.
        DeleteAllMath();
        New();
        if (mainFrame && mainFrame->ActiveWindow()) MoveFocusTree(mainFrame->ActiveWindow());
        if (runs) SetFocus(LastShownLine());
        return 0;
    case SignalType(kOpenId): ExecuteFileDialog(0); return 0;
    case SignalType(kSaveId): ExecuteFileDialog(1); return 0;
    case SignalType(kDistributionId):
        // view must be set first, as ChangeMathWindow compares it with what the line shows.
        view = 1;
        ChangeMathWindow();
        return 0;
    case SignalType(kSampleDataId):
        view = 0;
        ChangeMathWindow();
        return 0;
    case SignalType(kAddId): New(); return 0;
    default: break;
    }
    return QDModuleWindow::Message(m);
}
