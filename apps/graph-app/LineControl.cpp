/*
 * Runs one editor line for a graph function: check box, name label, one or two math windows and a
 * picture of the line style. Message sends content changes to ContentChanged, which updates the
 * label and deletes an emptied function, and the exe messages to Confirm, which stores the text
 * through StoreExpression, ticks the line and moves the focus on. Colour, line type and check mark
 * live in members, and WriteFlags copies them to the stored record. A change of height goes from
 * FitToWindows to the notebook through RelayoutBelow, in that order.
 */
#include "apps/graph-app/LineControl.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "apps/graph-app/GraphNoteBook.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/ModuleWindowHooks.h"
#include "apps/graph-app/ProgramDrawCommands.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphLineDialogs.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "cas/kernel/QDExpression.h"
#include "core/QDString.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "runtime/ErrWin.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

constexpr unsigned short kWhite = 0xFFFF;
constexpr unsigned char kNumberTableType = 205;
constexpr unsigned short kPointerCaptured = 0x8000;

// The window starts 20 pixels high. FitToWindows later keeps whatever height the window has by
// then and moves only its top.
TabArrowMathWindowQD* NewLineWindow(unsigned short id, short left, short top, short right) {
    return new TabArrowMathWindowQD(KitRect(left, top, right, static_cast<short>(top + 20)),
                                    TabArrowMathWindowQD::JustifyLeft, id, KitThing::BorderNone, false,
                                    MathWindowSingleLine, 0x7800, 0x7800, 0, 0, 0);
}

// A missing window gives an empty string, the same as an empty one. Raw text serves to detect
// content and edits; the text from ExpressionText is what gets stored.
std::string RawText(TabArrowMathWindowQD* w) {
    MathWindowQD* inner = w ? w->GetMathWindow() : nullptr;
    return inner ? std::string(inner->GetRawText(false).Text()) : std::string();
}

std::string ExpressionText(TabArrowMathWindowQD* w) {
    MathWindowQD* inner = w ? w->GetMathWindow() : nullptr;
    return inner ? std::string(inner->GetExpressionText(false).Text()) : std::string();
}

// A message can name the outer window or the math window inside it as its source, so either one
// counts as a match.
bool SameWindow(const KitThing* source, TabArrowMathWindowQD* w) {
    return w && source && (source == w || source == w->GetMathWindow());
}

// Clears the frame's graph window when its last command drew one of the
// plots named: a plot of a table's or sequence's old values.
void ClearGraphAfter(std::initializer_list<unsigned short> plotCommands) {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame || !frame->CheckForModuleType(GraphWindow::kModuleType))
        return;
    auto* graph = dynamic_cast<GraphWindow*>(frame->GetModuleOfType(GraphWindow::kModuleType));
    if (!graph)
        return;
    // One match is enough: the screen is cleared once and the rest of the list is skipped.
    for (const unsigned short c : plotCommands)
        if (graph->lastCommand == c) {
            GraphClearScreen();
            return;
        }
}

} // namespace

void RefreshBesideEditor() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame)
        return;
    // A graph window that is not a child of the frame is not redrawn now but marked, so that the
    // work is left for when it is shown.
    if (auto* graph = dynamic_cast<GraphWindow*>(frame->GetModuleOfType(GraphWindow::kModuleType))) {
        if (graph->parent == frame)
            graph->RedrawChangedFunctions();
        else
            graph->redrawWhenShown = 1;
    }
    // The hook is a function pointer that may be unset, so it is tested before the call.
    if (QDModuleWindow* table = frame->GetModuleOfType(kNumberTableType))
        if (moduleWindowHooks().RefreshChangedFunctions)
            moduleWindowHooks().RefreshChangedFunctions(table);
}

void FocusMathWindowSelected(TabArrowMathWindowQD* window) {
    if (!window)
        return;
    // Focus goes to the inner math window, with the outer window as the fallback when there is
    // none.
    MathWindowQD* inner = window->GetMathWindow();
    KitThing* target = inner ? static_cast<KitThing*>(inner) : window;
    if (KitPresentationManager* pm = KitThing::Presentation())
        pm->MoveFocusTree(target);
    if (inner)
        inner->SelectAll();
}

// Both math windows are made whatever the type, but the second becomes a child only for a pair.
// While secondShown is false the line itself owns that window, which the destructor and TypeChange
// rely on.
LineControl::LineControl(const KitRect& rect, const char* first, const char* second, int n, short code,
                         uint16_t lineColour)
    : KitWindow(rect, KitThing::BorderNone), KitTextThing(1, 0), graphType(code), number(n), colour(lineColour) {
    type = TypeLineControl;
    hasFirst = first && *first ? 1 : 0;
    hasSecond = second && *second ? 1 : 0;
    firstWindow = NewLineWindow(FirstWindowId, rect.left, rect.top, rect.right);
    firstWindow->SetMathOrText(first ? first : "", false, false);
    Add(firstWindow, 0);
    secondWindow = NewLineWindow(SecondWindowId, rect.left, rect.top, rect.right);
    secondWindow->SetMathOrText(second ? second : "", false, false);
    if (graphType == GRAPH_TYPE_PARAM) {
        Add(secondWindow, 0);
        secondShown = true;
    }
    // Taken after the texts are set: TextToStore compares the windows with these copies to tell
    // whether the user has edited them.
    shownFirst = RawText(firstWindow);
    shownSecond = RawText(secondWindow);
    checked = 0;
    lineType = GetSetupLineType();
    // Labels come first because RepositionChildControls measures their text to place the windows.
    // FitToWindows comes last and takes the line's height from the windows.
    UpdateLabels();
    RepositionChildControls();
    FitToWindows();
}

// Deletes the second window only while it is not a child. One that has been added is left to the
// window's own handling of its children.
LineControl::~LineControl() {
    if (!secondShown)
        delete secondWindow;
}

// Call this once the windows hold their texts, since it records what they show at that moment. A
// null text counts as empty, and an empty loaded text makes TextToStore read the window.
void LineControl::SetLoadedTexts(const char* first, const char* second) {
    loadedFirst = first ? first : "";
    loadedSecond = second ? second : "";
    shownFirst = RawText(firstWindow);
    shownSecond = RawText(secondWindow);
}

// Say the loaded text has 300 characters and the window shows the first 250. While the raw text
// still equals those 250, all 300 are returned; after one typed character the window's own text is
// returned.
std::string LineControl::TextToStore(bool second) const {
    TabArrowMathWindowQD* w = second ? secondWindow : firstWindow;
    const std::string& loaded = second ? loadedSecond : loadedFirst;
    const std::string& shown = second ? shownSecond : shownFirst;
    // A long stored expression is shown cut; unless the user changed it,
    // the whole stored text is written back, never the cut one.
    if (!loaded.empty() && loaded != shown && RawText(w) == shown)
        return loaded;
    return ExpressionText(w);
}

// ---- names and flags ---------------------------------------------------------

void LineControl::UpdateLabels() {
    unsigned char name[24] = {};
    // The bare name is copied to base before AddFunctionString works on the buffer, because the
    // label of an empty line and the second label both start from it.
    SetFunctionString(name, graphType, number);
    std::string base(reinterpret_cast<char*>(name));
    if (hasFirst) {
        AddFunctionString(name, graphType);
        DataSet(reinterpret_cast<char*>(name));
    } else {
        DataSet((base + ":").c_str());
    }
    // The second half has the same name with y as its first letter, the rule RecordNames follows
    // too.
    if (!base.empty())
        base[0] = 'y';
    unsigned char second[24] = {};
    std::snprintf(reinterpret_cast<char*>(second), sizeof second, "%s", base.c_str());
    if (hasSecond) {
        AddFunctionString(second, graphType);
        secondLabel = reinterpret_cast<char*>(second);
    } else {
        secondLabel = base + ":";
    }
}

// Both buffers must hold 12 bytes, as that many are copied whatever the length of the name. A name
// that already starts with y comes out the same in both, and the callers then handle one record
// twice.
void LineControl::RecordNames(unsigned char* first, unsigned char* second) const {
    SetFunctionString(first, graphType, number);
    std::memcpy(second, first, 12);
    if (second[0])
        second[0] = 'y';
}

// Reads each record before writing it, so that fields other than these three keep their stored
// values. A name without a readable record is skipped, and the settings then stay in the members
// until StoreExpression saves them with the text.
void LineControl::WriteFlags() {
    unsigned char names[2][12];
    RecordNames(names[0], names[1]);
    for (auto* name : names) {
        _GRAPHTYPE flags;
        if (!name[0] || ReadGraphFlags(name, &flags))
            continue;
        flags.checked = static_cast<uint8_t>(checked ? 1 : 0);
        flags.color = colour;
        flags.lineType = lineType;
        WriteGraphFlags(name, flags);
    }
}

// Changes only the type in the stored records. The names are built from the current graphType, so
// the records must still be filed under that type.
void LineControl::WriteType(short code) {
    unsigned char names[2][12];
    RecordNames(names[0], names[1]);
    for (auto* name : names) {
        _GRAPHTYPE flags;
        if (!name[0] || ReadGraphFlags(name, &flags))
            continue;
        flags.type = code;
        WriteGraphFlags(name, flags);
    }
}

void LineControl::ChangeColor(uint16_t c) {
    colour = c;
    WriteFlags();
}

void LineControl::ChangeLineType(unsigned char t) {
    lineType = t;
    WriteFlags();
}

void LineControl::ChangeFunctionType(short code) {
    // The records are looked up before graphType changes, because their names depend on it. Unlike
    // TypeChange, this is for a line that holds an expression, and it leaves the windows as they
    // are.
    WriteType(code);
    graphType = code;
    UpdateLabels();
}

// Only a line without a first expression follows a new default line type. Nothing is written here;
// the type is stored along with the line's flags later.
void LineControl::LineTypeChange(unsigned char t) {
    if (!hasFirst)
        lineType = t;
}

// Asks for the colour by type and number instead of returning the colour member.
uint16_t LineControl::GetColor() const { return GetGraphFunctionColor(graphType, number); }

void LineControl::DeleteTablePlot() {
    // A table plot shows the table's old values.
    ClearGraphAfter({3109, 3110});
}

void DeleteRecTablePlot() { ClearGraphAfter({3135, 3183, 3184, 3185}); }

// ---- layout --------------------------------------------------------------------

void LineControl::RepositionChildControls() {
    KitFont* f = font;
    const short labelLeft = static_cast<short>(fullRect.left + CheckBoxSize + 3);
    const short right = static_cast<short>(fullRect.right - StylePictureWidth - 1);
    // The math window starts right after the label, one pixel further on when the label is that of
    // an empty line.
    short left = static_cast<short>(labelLeft + KitTextThing::TextWidth(GetText(), f) + (hasFirst ? 0 : 1));
    // A long label may not squeeze the window below 20 pixels: with right at 200, left is at most
    // 180. The second window follows the same rule with its own label.
    if (left > right - 20)
        left = static_cast<short>(right - 20);
    const KitRect r1 = firstWindow->fullRect;
    firstWindow->Resize(KitRect(left, r1.top, right, r1.bottom));
    if (secondShown) {
        short left2 = static_cast<short>(labelLeft + KitTextThing::TextWidth(secondLabel.c_str(), f) + (hasSecond ? 0 : 1));
        if (left2 > right - 20)
            left2 = static_cast<short>(right - 20);
        const KitRect r2 = secondWindow->fullRect;
        secondWindow->Resize(KitRect(left2, r2.top, right, r2.bottom));
    }
}

// Stacks the windows from the line's top and takes the line's height from them. With the top at
// 100 and two windows 20 high, the first spans 100 to 120, the second 121 to 141, and the line
// ends at 141. Rectangles that already fit are not resized.
void LineControl::FitToWindows() {
    const short h1 = static_cast<short>(firstWindow->fullRect.bottom - firstWindow->fullRect.top);
    KitRect r1 = firstWindow->fullRect;
    r1.top = fullRect.top;
    r1.bottom = static_cast<short>(fullRect.top + h1);
    if (r1 != firstWindow->fullRect)
        firstWindow->Resize(r1);
    short bottom = r1.bottom;
    if (secondShown) {
        const short h2 = static_cast<short>(secondWindow->fullRect.bottom - secondWindow->fullRect.top);
        KitRect r2 = secondWindow->fullRect;
        r2.top = static_cast<short>(r1.bottom + 1);
        r2.bottom = static_cast<short>(r2.top + h2);
        if (r2 != secondWindow->fullRect)
            secondWindow->Resize(r2);
        bottom = r2.bottom;
    }
    if (bottom != fullRect.bottom) {
        KitRect r = fullRect;
        r.bottom = bottom;
        KitWindow::Resize(r);
    }
}

// The notebook is two levels up, above the page that holds the line. A line not placed in one
// gives null, and the callers then do nothing.
static GraphNoteBook* NotebookOf(const KitThing* line) {
    const KitThing* page = line ? line->parent : nullptr;
    return page ? dynamic_cast<GraphNoteBook*>(page->parent) : nullptr;
}

void LineControl::RelayoutBelow() {
    if (GraphNoteBook* book = NotebookOf(this))
        book->MoveChildren(this);
}

void LineControl::ScrollPage(bool top) {
    if (GraphNoteBook* book = NotebookOf(this))
        book->Scroll(top);
}

LineControl* LineControl::NextLine() const {
    GraphNoteBook* book = NotebookOf(this);
    if (!book)
        return nullptr;
    const int count = book->LineCount();
    // Stops one short of the end, so the last line has no next line and gives null.
    for (int i = 0; i + 1 < count; ++i)
        if (book->Line(i) == this)
            return book->Line(i + 1);
    return nullptr;
}

LineControl* LineControl::PreviousLine() const {
    GraphNoteBook* book = NotebookOf(this);
    if (!book)
        return nullptr;
    // Starts at 1, so the first line gives null.
    for (int i = 1; i < book->LineCount(); ++i)
        if (book->Line(i) == this)
            return book->Line(i - 1);
    return nullptr;
}

// Works only on a line without text; a line that holds an expression goes through
// ChangeFunctionType instead. It may add or remove the second window, so labels, widths and height
// are all worked out again at the end.
void LineControl::TypeChange(short code) {
    if (code == graphType || hasFirst || (graphType == GRAPH_TYPE_PARAM && hasSecond))
        return;
    const bool wasPair = graphType == GRAPH_TYPE_PARAM;
    graphType = code;
    const bool isPair = graphType == GRAPH_TYPE_PARAM;
    if (wasPair && !isPair && secondShown) {
        // Once removed, the window belongs to the line again, and secondShown must be cleared so
        // that the destructor deletes it.
        Remove(secondWindow, 0);
        secondShown = false;
    } else if (!wasPair && isPair && !secondShown) {
        // The hidden window still has its old position, so it is put just under the first one,
        // with its height kept, before it is added.
        KitRect r = secondWindow->fullRect;
        const short h = static_cast<short>(r.bottom - r.top);
        r.top = static_cast<short>(firstWindow->fullRect.bottom + 1);
        r.bottom = static_cast<short>(r.top + h);
        secondWindow->Resize(r);
        // Added as a plain child: a window's Add would hand it the focus
        // of a current line, and the x(t) half is typed first.
        KitThing::Add(secondWindow, 0);
        secondShown = true;
    }
    UpdateLabels();
    RepositionChildControls();
    FitToWindows();
}

// ---- storing -------------------------------------------------------------------

int LineControl::StoreExpression(bool second, bool wipe, int* errorPosition) {
    *errorPosition = 0;
    // Returns 0 on success and an error code otherwise. The text comes from TextToStore, so a long
    // expression shown cut is stored whole.
    const std::string text = TextToStore(second);
    _GRAPHTYPE flags;
    flags.type = graphType;
    flags.lineType = lineType;
    flags.checked = static_cast<uint8_t>(IsChecked() ? 1 : 0);
    flags.color = colour;
    unsigned char name[12];
    SetFunctionString(name, graphType, number);
    // Turns the name into that of the y(t) half, in step with RecordNames.
    if (second)
        name[0] = 'y';
    if (wipe) {
        DeleteMCSGraphSub(number);
        unsigned char other[12];
        GraphFunctionName(second ? "yt" : "xt", number, other);
        BMCSDeleteVariable("system", other);
    }
    // A text the calculator cannot read as a formula is refused before it
    // replaces the stored one.
    int status = 0;
    ConvertToInterMediate(QDString(text.c_str()), &status);
    // A refusal at this stage leaves the error position at 0; only the parser and the final
    // conversion below can report a place in the text.
    if (status)
        return status;
    int parseCode = 0, parsePosition = 0;
    const QDExpression parsed(QDString(text.c_str()), &parseCode, 0, &parsePosition, 0);
    if (parseCode) {
        *errorPosition = parsePosition;
        return parseCode;
    }
    unsigned char bytes[8];
    // The flags travel with the expression as 8 raw bytes, so _GRAPHTYPE must be at least that
    // long.
    std::memcpy(bytes, &flags, 8);
    const char* nameText = reinterpret_cast<const char*>(name);
    const int e = InterMediate_ConvertMacro2("system", nameText, text.c_str(), InterMediate_GraphArg(nameText), bytes,
                                             errorPosition);
    // With the loaded text cleared, TextToStore reads the window from now on. After a failure it
    // is kept, and another attempt starts from the same text.
    if (!e) {
        // The stored text is what the line now stands for.
        if (second)
            loadedSecond.clear();
        else
            loadedFirst.clear();
    }
    return e;
}

// Puts the user back at the fault: the message comes first, then the line is unticked and the
// cursor set in the half that failed.
void LineControl::ShowError(int code, bool second, int position) {
    // Confirm has a drawing open when it calls this, and it is ended here before the message
    // window comes up.
    if (KitScreen* scr = Screen())
        scr->EndDraw();
    ErrWin(code, 0);
    SetChecked(0);
    TabArrowMathWindowQD* w = second ? secondWindow : firstWindow;
    MathWindowQD* inner = w ? w->GetMathWindow() : nullptr;
    if (inner) {
        if (KitPresentationManager* pm = Presentation())
            pm->MoveFocusTree(inner);
        const std::string raw = RawText(w);
        // The position is held within the raw text: for a text of 5 characters, -1 becomes 0 and 9
        // becomes 5.
        if (position < 0)
            position = 0;
        if (position > static_cast<int>(raw.size()))
            position = static_cast<int>(raw.size());
        inner->SetCursorLocationToTextIndex(static_cast<short>(position), true);
    }
    ScrollPage(false);
    Redraw();
}

bool LineControl::ExpressionChecks(MathWindowQD* window) const {
    if (!window)
        return false;
    int status = 0;
    const QDString code = ConvertToInterMediate(window->GetRawText(false), &status);
    // A text that fails to convert, or converts to nothing, does not pass.
    if (status || code.IsEmpty())
        return false;
    int position = 0, error = 0;
    const QDString text = window->GetExpressionText(false);
    const_cast<LineControl*>(this)->firstWindow->SetMath2(text.Text(), false, false, &position, &error);
    return error == 0;
}

// Returns true when a half could not be stored or shown again, and false when all went well.
// Without interactive it only stores: no message, no redisplay and no change of focus.
bool LineControl::Save(bool interactive, bool wipe) {
    for (const bool second : {false, true}) {
        if (second && graphType != GRAPH_TYPE_PARAM)
            break;
        TabArrowMathWindowQD* w = second ? secondWindow : firstWindow;
        // An empty half is passed over and is no error, so a pair with only x(t) typed can still
        // be saved.
        if (ExpressionText(w).empty())
            continue;
        int position = 0;
        const int e = StoreExpression(second, wipe, &position);
        if (e) {
            if (interactive)
                ShowError(e, second, position);
            return true;
        }
        if (!interactive)
            continue;
        // The height is noted before the redisplay, because the lines below need moving only if
        // this one grew or shrank.
        const short before = static_cast<short>(fullRect.bottom - fullRect.top);
        int errorPosition = 0, error = 0;
        const std::string text = ExpressionText(w);
        if (MathWindowQD* inner = w->GetMathWindow())
            inner->UnSelectAll();
        w->SetMath2(text.c_str(), false, false, &errorPosition, &error);
        if (error) {
            ShowError(error, second, errorPosition);
            return true;
        }
        w->SetMath(text.c_str(), false, false, &errorPosition, &error);
        // The redisplayed text may differ from the typed one, so it becomes the new reference by
        // which TextToStore spots edits.
        if (second)
            shownSecond = RawText(w);
        else
            shownFirst = RawText(w);
        FitToWindows();
        if (static_cast<short>(fullRect.bottom - fullRect.top) != before)
            RelayoutBelow();
        Redraw();
    }
    return false;
}

// Stores one half and, with redisplay, shows it again, ticks the line and moves the focus on. An
// empty half returns 0 at once. Only a failure to store returns an error code; an error found
// during the redisplay is reported to the user here, and the result is still 0.
int LineControl::Confirm(bool second, bool redisplay) {
    TabArrowMathWindowQD* w = second ? secondWindow : firstWindow;
    if (ExpressionText(w).empty())
        return 0;
    KitScreen* scr = Screen();
    if (scr)
        scr->BeginDraw(this);
    int position = 0;
    const int e = StoreExpression(second, false, &position);
    // ShowError ends the drawing begun above, so this branch has no EndDraw of its own.
    if (e) {
        ShowError(e, second, position);
        return e;
    }
    // OpenStylePicker needs only the stored record, so focus, layout and graph stay as they are.
    if (!redisplay) {
        if (scr)
            scr->EndDraw();
        return 0;
    }
    const std::string text = ExpressionText(w);
    int errorPosition = 0, error = 0;
    w->SetMath2(text.c_str(), false, false, &errorPosition, &error);
    if (error) {
        if (scr)
            scr->EndDraw();
        ErrWin(error, 0);
        if (MathWindowQD* inner = w->GetMathWindow())
            inner->SetCursorLocationToTextIndex(static_cast<short>(errorPosition), true);
    } else {
        // This is a request that SetChecked may turn down. When x(t) of a pair is confirmed while
        // y(t) is still empty, the line stays unticked until y(t) is confirmed too.
        SetChecked(1);
        w->SetMath(text.c_str(), false, false, &errorPosition, &error);
        if (second)
            shownSecond = RawText(w);
        else
            shownFirst = RawText(w);
    }
    // The line takes its new height first, since the notebook places the lines below according to
    // it.
    FitToWindows();
    RelayoutBelow();
    Redraw();
    DeleteTablePlot();
    RefreshBesideEditor();
    if (error) {
        if (scr)
            scr->EndDraw();
        return 0;
    }
    if (scr)
        scr->EndDraw();
    // On to the next window: y(t) of a pair, else the next line.
    if (!second && graphType == GRAPH_TYPE_PARAM) {
        FocusMathWindowSelected(secondWindow);
    } else if (LineControl* next = NextLine()) {
        FocusMathWindowSelected(next->firstWindow);
    } else {
        // On the last line the focus first returns to the first window and then goes to the
        // frame's active window, if there is one.
        FocusMathWindowSelected(firstWindow);
        if (QDMainFrame* frame = QDWindow::GetMainFrame())
            if (QDModuleWindow* active = frame->ActiveWindow())
                if (KitPresentationManager* pm = Presentation())
                    pm->MoveFocusTree(active);
    }
    ScrollPage(false);
    return 0;
}

int LineControl::SetFunctionXt(bool redisplay) { return Confirm(false, redisplay); }

int LineControl::SetFunctionYt(bool redisplay) { return Confirm(true, redisplay); }

// Ticking is refused without a message when an expression is missing or does not check, and a pair
// needs both halves. Unticking always succeeds. A line that is already ticked is not checked
// again, only its flags are written.
void LineControl::SetChecked(int c) {
    if (c && !checked) {
        if (!hasFirst || !ExpressionChecks(firstWindow->GetMathWindow()))
            return;
        if (graphType == GRAPH_TYPE_PARAM && (!hasSecond || !ExpressionChecks(secondWindow->GetMathWindow())))
            return;
    }
    checked = c ? 1 : 0;
    WriteFlags();
}

// ---- content changes -------------------------------------------------------------

void LineControl::ResetEmptyLine() {
    // Gives a line that has lost its last expression the defaults of a fresh one: unticked, the
    // set-up line type, the notebook's current type and the default colour for its number.
    SetChecked(0);
    lineType = GetSetupLineType();
    GraphNoteBook* book = NotebookOf(this);
    // TypeChange acts only on a line without text, so hasFirst and hasSecond must be 0 by now.
    // ContentChanged clears them before it calls this.
    if (book && book->CurrentType() != graphType) {
        TypeChange(book->CurrentType());
        book->MoveChildrenR();
    }
    colour = SetDefaultGraphColor(number);
    WriteFlags();
}

// Acts only when a half goes from empty to filled or back. Further typing in a filled half returns
// early, so labels are not rebuilt and records not touched at each key.
void LineControl::ContentChanged(bool second) {
    TabArrowMathWindowQD* w = second ? secondWindow : firstWindow;
    const bool holds = !RawText(w).empty();
    // A reference, so that setting flag below updates the member itself before SetChecked and
    // TypeChange read it.
    int& flag = second ? hasSecond : hasFirst;
    if (holds && !flag) {
        flag = 1;
    } else if (!holds && flag) {
        flag = 0;
        if (second)
            loadedSecond.clear();
        else
            loadedFirst.clear();
        // Emptying one half of a pair deletes only that half. The line keeps its type, colour and
        // tick until the other half is empty as well.
        if (graphType == GRAPH_TYPE_PARAM) {
            if (second)
                DeleteMCSGraphYt(number);
            else
                DeleteMCSGraphXt(number);
            if (!hasFirst && !hasSecond) {
                // The focus leaves the second window first, because ResetEmptyLine may change the
                // type and take that window out of the line.
                if (second)
                    FocusMathWindowSelected(firstWindow);
                ResetEmptyLine();
            }
        } else {
            // Colour and tick are written while the function has not yet been deleted. The line
            // type set afterwards stays in the member until the next write.
            colour = SetDefaultGraphColor(number);
            WriteFlags();
            SetChecked(0);
            DeleteMCSGraph(number);
            lineType = GetSetupLineType();
            GraphNoteBook* book = NotebookOf(this);
            if (book && book->CurrentType() != graphType) {
                TypeChange(book->CurrentType());
                book->MoveChildrenR();
            }
        }
    } else {
        return;
    }
    UpdateLabels();
    RepositionChildControls();
    Redraw();
    // Only a deletion changes what the graph and the table should show at this point. New text
    // counts once it is confirmed, and Confirm does its own refresh.
    if (!holds)
        RefreshBesideEditor();
}

// ---- pen and keys -----------------------------------------------------------------

void LineControl::OpenStylePicker() {
    // The same condition under which Draw paints the style picture, so a tap on the blank space of
    // an empty line does nothing.
    if (!hasFirst && !(graphType == GRAPH_TYPE_PARAM && hasSecond))
        return;
    uint16_t chosenColour = colour;
    unsigned char chosenType = lineType;
    if (RunGraphStyleSetting(colour, lineType, &chosenColour, &chosenType) != 1002)
        return;
    // The text is stored before the new style is taken over, so that WriteFlags finds a record to
    // write to. An empty half returns 0 and does not stop the change; a refused text does, and the
    // old style stays.
    if (SetFunctionXt(false) || SetFunctionYt(false))
        return;
    lineType = chosenType;
    colour = chosenColour;
    WriteFlags();
    RepositionChildControls();
    Redraw();
    RefreshBesideEditor();
}

// Needs a first expression, and is closed to pairs and to GRAPH_TYPE_R.
void LineControl::OpenTypeChange() {
    if (!hasFirst || graphType == GRAPH_TYPE_PARAM || graphType == GRAPH_TYPE_R)
        return;
    short chosen = graphType;
    if (TypeChangeDialog::Run(graphType, &chosen) != 1002)
        return;
    // Types from GRAPH_TYPE_Y_GT to GRAPH_TYPE_X_LT start out dotted and all others normal,
    // whatever line type was set before. The test relies on those codes being consecutive.
    lineType = chosen >= GRAPH_TYPE_Y_GT && chosen <= GRAPH_TYPE_X_LT ? LINE_DOTTED : LINE_NORMAL;
    // Written under the old type's names, before ChangeFunctionType switches the line to the new
    // type.
    WriteFlags();
    ChangeFunctionType(chosen);
    RepositionChildControls();
    Redraw();
    RefreshBesideEditor();
}

// Divides the line by x: the check box on the left, the style picture on the right, and a narrow
// strip before the math window that opens the type dialog. A pen lifted outside the line does
// nothing, which lets the user slide off to cancel.
void LineControl::PenUp(KitPoint p) {
    if (!fullRect.Contains(p))
        return;
    if (p.x <= fullRect.left + CheckBoxSize + 2) {
        SetChecked(!checked);
        Redraw();
        RefreshBesideEditor();
        return;
    }
    if (p.x >= fullRect.right + 4 - StylePictureWidth) {
        OpenStylePicker();
        return;
    }
    // For a math window that starts at 60, the strip runs from 50 to 57, at the end of the label.
    const short mathLeft = firstWindow->fullRect.left;
    if (p.x >= mathLeft - 10 && p.x <= mathLeft - 3)
        OpenTypeChange();
}

// From the first half of a pair the focus goes to its second half, otherwise to the next line. On
// the last line it stays where it is, but the page still scrolls.
void LineControl::MoveFocusDown(bool fromFirst) {
    if (fromFirst && graphType == GRAPH_TYPE_PARAM) {
        FocusMathWindowSelected(secondWindow);
    } else if (LineControl* next = NextLine()) {
        FocusMathWindowSelected(next->firstWindow);
    }
    ScrollPage(false);
}

void LineControl::MoveFocusUp(bool fromSecond) {
    if (fromSecond) {
        FocusMathWindowSelected(firstWindow);
    } else if (LineControl* previous = PreviousLine()) {
        // Moving up enters a pair from below, so its second half comes first.
        FocusMathWindowSelected(previous->graphType == GRAPH_TYPE_PARAM ? previous->secondWindow
                                                                         : previous->firstWindow);
    }
    ScrollPage(true);
}

unsigned short LineControl::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgPointerMove:
    case MsgPointerExit:
        return 0;
    case MsgPointerDown:
        // The bit marks a press that began on this line. Without it a pointer-up is ignored.
        style |= kPointerCaptured;
        CapturePointer();
        return 0;
    case MsgPointerUp:
        if (style & kPointerCaptured) {
            // The bit and the capture are given up before PenUp runs, since PenUp may open a
            // dialog.
            style &= static_cast<unsigned short>(~kPointerCaptured);
            ReleasePointer();
            PenUp(m.point);
        }
        return 0;
    case MsgParentResized: {
        // The base class handles the message first; then the right edge is set from the page's,
        // less the margin, and the math windows are fitted to the new width.
        KitWindow::Message(m);
        if (parent) {
            KitRect r = fullRect;
            r.right = static_cast<short>(parent->fullRect.right - PageMargin);
            KitWindow::Resize(r);
        }
        RepositionChildControls();
        return 0;
    }
    case MsgKeyDown:
        // 607 moves the focus down and 606 up. The source tells which half the key came from, and
        // so whether the move stays inside a pair.
        if (m.data == 607) {
            MoveFocusDown(SameWindow(m.source, firstWindow));
            return 0;
        }
        if (m.data == 606) {
            MoveFocusUp(SameWindow(m.source, secondWindow));
            return 0;
        }
        return KitWindow::Message(m);
    case MathMsgResized:
        // A math window has changed its height: the line adapts first, then the lines below it
        // move.
        FitToWindows();
        RelayoutBelow();
        ScrollPage(false);
        return 0;
    case MathMsgContentsChanged:
        if (SameWindow(m.source, firstWindow))
            ContentChanged(false);
        else if (SameWindow(m.source, secondWindow))
            ContentChanged(true);
        return 0;
    case FirstWindowExe:
        SetFunctionXt(true);
        return 0;
    case SecondWindowExe:
        SetFunctionYt(true);
        return 0;
    default:
        return KitWindow::Message(m);
    }
}

// ---- drawing -------------------------------------------------------------------

void LineControl::Draw() {
    KitScreen* scr = Screen();
    if (!scr)
        return;
    scr->BeginDraw(this);
    // Screen coordinates throughout: the ...R helpers add the client origin,
    // which fullRect already holds, and would draw off the line.
    scr->Rectangle(this, fullRect, KitColor(kWhite, kWhite, KitColor::Fill), 0, 0, 0);
    const short cx = static_cast<short>(fullRect.left + 2);
    const short firstMid = static_cast<short>((firstWindow->fullRect.top + firstWindow->fullRect.bottom) / 2);
    // In a pair the check box and first label stand beside the first window; a single expression
    // has them at the middle of the whole line.
    const short mid = secondShown ? firstMid : static_cast<short>((fullRect.top + fullRect.bottom) / 2);
    // The check box.
    const KitRect box(cx, static_cast<short>(mid - CheckBoxSize / 2), static_cast<short>(cx + CheckBoxSize - 1),
                      static_cast<short>(mid - CheckBoxSize / 2 + CheckBoxSize - 1));
    // The edges are inclusive, hence the -1: a CheckBoxSize of 13 with mid at 50 gives a box from
    // 44 to 56.
    scr->Rectangle(this, box, KitColor(0x0000, kWhite, 0), 1, 0, 0);
    if (checked) {
        const KitColor ink(0x0000, kWhite, 0);
        scr->Line(this, static_cast<short>(box.left + 2), static_cast<short>(box.top + 6), static_cast<short>(box.left + 5),
              static_cast<short>(box.bottom - 2), ink, 2, 0);
        scr->Line(this, static_cast<short>(box.left + 5), static_cast<short>(box.bottom - 2), static_cast<short>(box.right - 2),
              static_cast<short>(box.top + 2), ink, 2, 0);
    }
    // The name labels in the line's colour.
    KitColor ink(colour, kWhite, 0);
    const short labelX = static_cast<short>(fullRect.left + CheckBoxSize + 3);
    // Without a label the letter y stands in, so the second label still has a height to be centred
    // by.
    const short th = KitTextThing::TextHeight(GetText() ? GetText() : "y", font);
    if (GetText())
        DrawText(KitPoint(labelX, static_cast<short>(mid - th / 2)), GetText(), ink, font, -1);
    if (secondShown) {
        const short mid2 = static_cast<short>((secondWindow->fullRect.top + secondWindow->fullRect.bottom) / 2);
        DrawText(KitPoint(labelX, static_cast<short>(mid2 - th / 2)), secondLabel.c_str(), ink, font, -1);
    }
    // The line style in the line's colour, flush right.
    if (hasFirst || (graphType == GRAPH_TYPE_PARAM && hasSecond)) {
        const short right = static_cast<short>(fullRect.right - 2);
        const short left = static_cast<short>(fullRect.right - StylePictureWidth + 3);
        const short y = static_cast<short>((fullRect.top + fullRect.bottom) / 2);
        const KitColor pen(colour, kWhite, 0);
        switch (lineType) {
        case LINE_THICK:
            scr->Line(this, left, y, right, y, pen, 3, 0);
            break;
        case LINE_BROKEN:
            // Dashes start every 6 pixels, and the last one is cut at the right edge: from 100 to
            // 108 they run 100 to 103 and 106 to 108.
            for (short x = left; x < right; x = static_cast<short>(x + 6))
                scr->Line(this, x, y, static_cast<short>(std::min<int>(x + 3, right)), y, pen, 3, 0);
            break;
        case LINE_SQUARE_MARKS:
            // Only whole marks are drawn, one every 7 pixels: from 100 to 117 they start at 100,
            // 107 and 114.
            for (short x = left; x + 3 <= right; x = static_cast<short>(x + 7))
                scr->Rectangle(this,
                               KitRect(x, static_cast<short>(y - 1), static_cast<short>(x + 2), static_cast<short>(y + 1)),
                               KitColor(colour, colour, KitColor::Fill), 0, 0, 0);
            break;
        case LINE_CROSS_MARKS:
            // A cross is wider than a square, so between 100 and 117 only those at 100 and 107
            // fit; one at 114 would reach 118.
            for (short x = left; x + 4 <= right; x = static_cast<short>(x + 7)) {
                scr->Line(this, x, static_cast<short>(y - 2), static_cast<short>(x + 4), static_cast<short>(y + 2), pen, 1, 0);
                scr->Line(this, x, static_cast<short>(y + 2), static_cast<short>(x + 4), static_cast<short>(y - 2), pen, 1, 0);
            }
            break;
        case LINE_DOTTED:
            for (short x = left; x <= right; x = static_cast<short>(x + 3))
                scr->Line(this, x, y, x, y, pen, 1, 0);
            break;
        case LINE_THIN:
            scr->Line(this, left, y, right, y, pen, 1, 0);
            break;
        default:
            // Any other type, the normal one included, gets a solid line of width 2, between the 3
            // of a thick and the 1 of a thin line.
            scr->Line(this, left, y, right, y, pen, 2, 0);
            break;
        }
    }
    // The math windows are drawn last, because the white fill at the start covers the whole line,
    // their area included.
    DrawChildren();
    scr->EndDraw();
}
