/*
 * Runs one numbered line of a 3D sheet, holding either a single surface formula or the three
 * formulas of a parametric surface, each in its own math edit window. A contents message keeps the
 * has-text flags, labels and layout in step and drops stored data when a part is emptied. An
 * execute signal converts and stores the part together with its eight-byte graph record, then
 * tries to select the line and moves the focus on. Selecting a line unselects the others in its
 * notebook. Neighbours, scrolling and the kind for emptied lines come from the notebook, whose
 * lookup is checked for null at every use.
 */
#include "apps/conics3d/DDDLineControl.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "apps/conics3d/DDDGraphNoteBook.h"
#include "apps/conics3d/DDDGraphRecords.h"
#include "apps/graph-app/ColorSettings.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "cas/kernel/QDExpression.h"
#include "core/QDString.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/kit/KitSignal.h"

// Answers StyleDialog in place of the user when set; ColourDialog takes the colours only if it
// returns 1002.
int (*gDDDStyleDialog)(StyleSetting& setting) = nullptr;

namespace {

constexpr unsigned short kWhite = 0xFFFF;
constexpr unsigned short kCaptured = 0x8000;
// The index is the part number that Message passes to Exe, so the order must match that of the
// part windows.
constexpr unsigned short kExe[3] = {SignalType(2501), SignalType(2502), SignalType(2503)};

// The height of 20 and the full width are provisional: Place later sets the real left, top and
// right edges and keeps whatever height the window has.
TabArrowMathWindowQD* NewPartWindow(unsigned short id, const KitRect& r) {
    return new TabArrowMathWindowQD(KitRect(r.left, r.top, r.right, static_cast<short>(r.top + 20)),
                                    TabArrowMathWindowQD::JustifyLeft, id, KitThing::BorderNone, false,
                                    MathWindowSingleLine, 500, 500, 0, 0, 0);
}

// The focus goes to the inner math window if there is one, else to the wrapper. A null window is
// accepted and does nothing.
void FocusSelected(TabArrowMathWindowQD* w) {
    if (!w)
        return;
    MathWindowQD* inner = w->GetMathWindow();
    if (KitPresentationManager* pm = KitThing::Presentation())
        pm->MoveFocusTree(inner ? static_cast<KitThing*>(inner) : w);
    if (inner)
        inner->SelectAll();
}

int StyleDialog(StyleSetting& setting) {
    if (gDDDStyleDialog)
        return gDDDStyleDialog(setting);
    auto* dialog = new QDStyleSetting(&setting);
    const unsigned short answer = dialog->ExecuteFlush(true, false);
    delete dialog;
    return answer;
}

} // namespace

// Any kind other than kParametric becomes a surface. All three part windows are created whichever
// kind is chosen, and those not shown are merely left out of the children, so TypeChange can
// switch kinds by adding or removing them. Null texts count as empty.
DDDLineControl::DDDLineControl(const KitRect& rect, const char* a, const char* b, const char* c, int n, short k,
                               uint16_t fillColour, uint16_t lineColour)
    : KitWindow(rect, 1), KitTextThing(1, 0), number(n), kind(k == kParametric ? kParametric : kSurface),
      fill(fillColour), line(lineColour) {
    type = TypeLineControl;
    style |= 0x8000;
    status = static_cast<unsigned short>((status | 516) & ~64u);
    const char* texts[3] = {a, b, c};
    CalcBusyDispON();
    for (int i = 0; i < 3; ++i) {
        windows[i] = NewPartWindow(static_cast<unsigned short>(FirstId + i), rect);
        windows[i]->SetMathOrText(texts[i] ? texts[i] : "", true, false);
        hasText[i] = !RawText(i).empty();
        if (Shown(i)) {
            Add(windows[i], 0);
            windowAdded[i] = true;
        }
    }
    // The labels read the hasText flags set in the loop above, and Place measures the first label,
    // so this order must stay.
    for (int i = 0; i < 3; ++i)
        UpdateLabel(i);
    Place();
}

// Deletes the part windows that are not children at this moment, since they hang on no parent. The
// loop starts at 1 because TypeChange never takes part 0 out.
DDDLineControl::~DDDLineControl() {
    for (int i = 1; i < 3; ++i)
        if (!windowAdded[i])
            delete windows[i];
}

// The raw text decides whether a part is empty and bounds the cursor position in ShowError;
// storing and parsing use ExpressionText instead. A missing inner window reads as an empty text.
std::string DDDLineControl::RawText(int part) const {
    MathWindowQD* inner = windows[part] ? windows[part]->GetMathWindow() : nullptr;
    return inner ? std::string(inner->GetRawText(false).Text()) : std::string();
}

std::string DDDLineControl::ExpressionText(int part) const {
    MathWindowQD* inner = windows[part] ? windows[part]->GetMathWindow() : nullptr;
    return inner ? std::string(inner->GetExpressionText(false).Text()) : std::string();
}

// The result is both the label and the name of the stored variable. For number 3 a surface gives
// "z3" whatever the part, and a parametric line gives "Xst3", "Yst3" and "Zst3". It follows the
// current kind, so anything stored under the old names must be dealt with before the kind changes.
std::string DDDLineControl::Name(int part) const {
    static const char* const kParts[3] = {"Xst", "Yst", "Zst"};
    char name[16];
    std::snprintf(name, sizeof name, "%s%d", kind == kParametric ? kParts[part] : "z", number);
    return name;
}

// With text the label reads "z1=", without it "z1:". Part 0 is also handed to the text base class.
void DDDLineControl::UpdateLabel(int part) {
    labels[part] = Name(part) + (hasText[part] ? "=" : ":");
    if (part == 0)
        DataSet(labels[0].c_str());
}

// Heights are inclusive, hence the + 1. The 2 extra rows of a parametric line are the gaps Place
// leaves between three windows: three of 21 rows need 63 + 2 = 65. A lone 21-row window is raised
// to the minimum of 24.
void DDDLineControl::FitHeight() {
    short height = 0;
    for (int i = 0; i < 3; ++i)
        if (Shown(i))
            height = static_cast<short>(height + windows[i]->fullRect.bottom - windows[i]->fullRect.top + 1);
    if (kind == kParametric)
        height = static_cast<short>(height + 2);
    KitRect r = fullRect;
    r.bottom = static_cast<short>(r.top + std::max<short>(height, 24) - 1);
    if (r != fullRect)
        KitWindow::Resize(r);
}

// Stacks the part windows at one common left edge, set by the width of the first label. With the
// line from 0 to 299 and a label 20 wide, they start at 24 + 20 + 3 = 47, or at 52 while part 0 is
// empty, and end at 267. The 32 pixels on the right stay free for the colour sample. Windows not
// shown are moved too but take up no height.
void DDDLineControl::Place() {
    short top = fullRect.top;
    const short right = static_cast<short>(fullRect.right - 32);
    const short width = KitTextThing::TextWidth(labels[0].c_str(), font);
    for (int i = 0; i < 3; ++i) {
        short left = static_cast<short>(fullRect.left + 24 + width + 3 + (hasText[0] ? 0 : 5));
        // A long label or a narrow line must not squeeze the edit windows below 20 pixels.
        if (left > right - 20)
            left = static_cast<short>(right - 20);
        const KitRect old = windows[i]->fullRect;
        const KitRect r(left, top, right, static_cast<short>(top + old.bottom - old.top));
        if (r != old)
            windows[i]->Resize(r);
        if (Shown(i))
            top = static_cast<short>(r.bottom + 2);
    }
    FitHeight();
}

DDDLineControl* DDDLineControl::NextControl() const {
    DDDGraphNoteBook* book = DDDGraphNoteBook::Of(this);
    return book ? book->LineAfter(this) : nullptr;
}

DDDLineControl* DDDLineControl::PreviousControl() const {
    DDDGraphNoteBook* book = DDDGraphNoteBook::Of(this);
    return book ? book->LineBefore(this) : nullptr;
}

void DDDLineControl::Focus(int part) {
    FocusSelected(windows[part]);
    if (DDDGraphNoteBook* book = DDDGraphNoteBook::Of(this))
        book->Scroll(0);
}

// ---- storing -------------------------------------------------------------------

int DDDLineControl::StorePart(int part, int* position) {
    *position = 0;
    const std::string text = ExpressionText(part);
    // The text is checked before anything stored is touched: a text that
    // does not convert leaves the function as it was.
    int status = 0;
    ConvertToInterMediate(QDString(text.c_str()), &status);
    if (status)
        return status;
    int parseCode = 0, parsePosition = 0;
    // The expression is built just for its error code and position. A failed conversion above
    // returns with the position still 0, while a parse error can point into the text.
    const QDExpression parsed(QDString(text.c_str()), &parseCode, 0, &parsePosition, 0);
    if (parseCode) {
        *position = parsePosition;
        return parseCode;
    }
    // The line colour travels in the reserved field. The record is copied byte for byte as it lies
    // in memory, and WriteSelectedFlag later changes byte 3 alone, so the checked field has to
    // stay at that offset.
    _GRAPHTYPE g;
    g.type = kind;
    g.lineType = 0;
    g.checked = static_cast<uint8_t>(IsSelected() ? 1 : 0);
    g.color = fill;
    g.reserved = line;
    unsigned char bytes[8];
    std::memcpy(bytes, &g, 8);
    const std::string name = Name(part);
    return InterMediate_ConvertMacro2("system", name.c_str(), text.c_str(), InterMediate_GraphArg(name.c_str()), bytes,
                                      position);
}

// Reports a failed part, unselects the line and puts the cursor at the error.
void DDDLineControl::ShowError(int part, int code, int position) {
    if (KitScreen* scr = Screen())
        scr->EndDraw();
    ErrWin(code, 0);
    SetSelected(0);
    MathWindowQD* inner = windows[part]->GetMathWindow();
    if (inner) {
        if (KitPresentationManager* pm = Presentation())
            pm->MoveFocusTree(inner);
        // The position was counted in the expression text, which can differ from the raw text, so
        // it is limited to the raw length: position 9 in a raw text of 5 characters becomes 5.
        const int size = static_cast<int>(RawText(part).size());
        inner->SetCursorLocationToTextIndex(static_cast<short>(std::clamp(position, 0, size)), true);
    }
    if (DDDGraphNoteBook* book = DDDGraphNoteBook::Of(this))
        book->Scroll(0);
    Redraw();
}

// Stores the parts that hold text, in the order Zst, Yst, Xst for a parametric line, and returns 1
// at the first failure. If Yst fails, Zst is already stored and Xst is not tried. With check set,
// errors are shown and the windows are rebuilt from their text; with 0 it works silently.
int DDDLineControl::Save(int check) {
    static const int kSurfaceOrder[1] = {0};
    static const int kParametricOrder[3] = {2, 1, 0};
    const int* order = kind == kParametric ? kParametricOrder : kSurfaceOrder;
    const int count = kind == kParametric ? 3 : 1;
    for (int k = 0; k < count; ++k) {
        const int part = order[k];
        if (ExpressionText(part).empty())
            continue;
        int position = 0;
        if (const int e = StorePart(part, &position)) {
            if (check)
                ShowError(part, e, position);
            return 1;
        }
        if (!check)
            continue;
        CalcBusyDispON();
        MathWindowQD* inner = windows[part]->GetMathWindow();
        if (inner)
            inner->UnSelectAll();
        const std::string text = ExpressionText(part);
        int errorPosition = 0, error = 0;
        windows[part]->SetMath(text.c_str(), false, false, &errorPosition, &error);
        if (error) {
            ShowError(part, error, errorPosition);
            return 1;
        }
        Redraw();
    }
    return 0;
}

// Reads the stored record, changes the selection byte and writes it back, so the stored kind and
// colours survive. A part whose record cannot be read is passed over.
void DDDLineControl::WriteSelectedFlag() {
    for (int i = 0; i < (kind == kParametric ? 3 : 1); ++i) {
        const std::string name = Name(i);
        unsigned char bytes[8];
        if (InterMediate_GraphFlagRead("system", name.c_str(), bytes))
            continue;
        bytes[3] = static_cast<unsigned char>(selected ? 1 : 0);
        InterMediate_GraphFlagWrite("system", name.c_str(), bytes);
    }
}

// The other lines are called with 0, a path of SetSelected that does not come back here, so there
// is no recursion.
void DDDLineControl::UnselectSiblings() {
    DDDGraphNoteBook* book = DDDGraphNoteBook::Of(this);
    if (!book)
        return;
    for (int i = 0; i < book->LineCount(); ++i) {
        DDDLineControl* other = book->Line(i);
        if (other != this && other->IsSelected())
            other->SetSelected(0);
    }
}

// Selecting can be refused without a message, so a caller that needs the outcome must ask
// IsSelected. Each part of the kind has to convert to non-empty code and be accepted by SetMath2
// first. With Zst still empty, a parametric line returns in the third pass.
void DDDLineControl::SetSelected(int on) {
    if (on) {
        if (selected || !hasText[0])
            return;
        for (int i = 0; i < (kind == kParametric ? 3 : 1); ++i) {
            int status = 0;
            MathWindowQD* inner = windows[i]->GetMathWindow();
            if (!inner)
                return;
            const QDString code = ConvertToInterMediate(inner->GetRawText(false), &status);
            if (status || code.IsEmpty())
                return;
            int position = 0, error = 0;
            const std::string text = ExpressionText(i);
            windows[i]->SetMath2(text.c_str(), false, false, &position, &error);
            if (error)
                return;
        }
        // The siblings lose their selection only after all checks have passed, so a refused line
        // leaves the previous selection standing.
        UnselectSiblings();
        selected = 1;
        WriteSelectedFlag();
        Redraw();
        return;
    }
    if (!selected)
        return;
    selected = 0;
    WriteSelectedFlag();
    Redraw();
}

// ---- kinds and texts -------------------------------------------------------------

void DDDLineControl::TypeChange(short k) {
    if (k == kind)
        return;
    // A line with text keeps its kind, because the new kind would give its parts other variable
    // names.
    if (kind == kParametric && (hasText[0] || hasText[1] || hasText[2]))
        return;
    if (kind == kSurface && hasText[0])
        return;
    // Part 0 serves both kinds. windowAdded must follow every change here, since the destructor
    // uses it to decide what to delete.
    for (int i = 1; i < 3; ++i) {
        if (k == kParametric && !windowAdded[i]) {
            Add(windows[i], 0);
            windowAdded[i] = true;
        } else if (k != kParametric && windowAdded[i]) {
            Remove(windows[i], 0);
            windowAdded[i] = false;
        }
    }
    // The labels need the new kind and Place needs the new labels.
    kind = k == kParametric ? kParametric : kSurface;
    for (int i = 0; i < 3; ++i)
        UpdateLabel(i);
    Place();
}

// Unselecting comes first, while Name still yields the names under which the old kind was stored.
// The focus moves to part 0 before TypeChange, which may remove the window that holds it.
// TypeChange still refuses while another part has text, so a parametric line changes only once all
// three are empty.
void DDDLineControl::ResetToBookKind() {
    SetSelected(0);
    DDDGraphNoteBook* book = DDDGraphNoteBook::Of(this);
    if (book && book->NewKind() != kind) {
        Focus(0);
        TypeChange(book->NewKind());
        book->MoveChildrenR();
    }
}

// Acts only when a part turns from empty to filled or back; further typing in a filled part
// returns at once.
void DDDLineControl::TextChanged(int part) {
    const bool holds = !RawText(part).empty();
    if (holds == (hasText[part] != 0))
        return;
    hasText[part] = holds ? 1 : 0;
    // The stored data has to go here, because Save skips empty parts and would leave the old
    // function in place.
    if (!holds) {
        if (part == 0) {
            BMCSDeleteVariable("system", reinterpret_cast<const unsigned char*>(Name(0).c_str()));
            if (kind == kParametric) {
                DDDDeleteMCSGraph(number);
                if (!hasText[1] || !hasText[2])
                    ResetToBookKind();
            } else {
                DDDDeleteMCSGraph(number);
                ResetToBookKind();
            }
        } else {
            DDDDeleteMCSGraph(number);
            if (!hasText[0])
                ResetToBookKind();
        }
    }
    // The reset may have changed the kind or left it alone, so the label is rebuilt in either
    // case.
    UpdateLabel(part);
    Place();
    Redraw();
}

// An empty part is not an error: it is skipped and the focus moves on. A failing part keeps the
// focus, with the cursor at the reported position.
void DDDLineControl::Exe(int part) {
    KitScreen* scr = Screen();
    if (scr)
        scr->BeginDraw(this);
    CalcBusyDispON();
    if (!ExpressionText(part).empty()) {
        int position = 0;
        if (const int e = StorePart(part, &position)) {
            // Every exit has to end the drawing begun at the top, and the error paths do so before
            // the error window opens.
            if (scr)
                scr->EndDraw();
            ErrWin(e, 0);
            if (MathWindowQD* inner = windows[part]->GetMathWindow())
                inner->SetCursorLocationToTextIndex(static_cast<short>(position), true);
            return;
        }
        const std::string text = ExpressionText(part);
        int errorPosition = 0, error = 0;
        windows[part]->SetMath2(text.c_str(), false, false, &errorPosition, &error);
        if (error) {
            if (scr)
                scr->EndDraw();
            ErrWin(error, 0);
            if (MathWindowQD* inner = windows[part]->GetMathWindow())
                inner->SetCursorLocationToTextIndex(static_cast<short>(errorPosition), true);
            return;
        }
        // StorePart has just written the record with the old selection state, so the flag is
        // written again here. When the parts of a new parametric line are filled and executed in
        // turn, the first two calls change nothing, and the line becomes selected after Zst.
        SetSelected(1);
        windows[part]->SetMath(text.c_str(), false, false, &errorPosition, &error);
        Place();
        Redraw();
    }
    if (scr)
        scr->EndDraw();
    // On to the next part, or the next line.
    if (kind == kParametric && part < 2) {
        Focus(part + 1);
    } else if (DDDLineControl* next = NextControl()) {
        next->Focus(0);
    } else {
        // After the last line the focus goes to the frame's active module window instead of
        // wrapping to the first line.
        FocusSelected(windows[kind == kParametric ? 2 : 0]);
        if (QDMainFrame* frame = QDWindow::GetMainFrame())
            if (QDModuleWindow* active = frame->ActiveWindow())
                if (KitPresentationManager* pm = Presentation())
                    pm->MoveFocusTree(active);
    }
}

// In line and fill the value 0xFFFF means clear. It is turned into ColorClear for the dialog and
// back afterwards, so a fill of 0xFFFF goes in as clear with value 0.
void DDDLineControl::ColourDialog() {
    if (!hasText[0] && !(kind == kParametric && hasText[1] && hasText[2]))
        return;
    StyleSetting setting;
    setting.Set(StyleLineColor, line == 0xFFFF ? ColorClear : ColorFixed, line == 0xFFFF ? 0 : line);
    setting.Set(StyleAreaColor, fill == 0xFFFF ? ColorClear : ColorFixed, fill == 0xFFFF ? 0 : fill);
    if (StyleDialog(setting) != 1002)
        return;
    // One of the two colours has to remain. The message is shown and the function returns before
    // line and fill are touched.
    if (setting.line.kind == ColorClear && setting.area.kind == ColorClear) {
        KitMessageWindow box(GetLang(340), nullptr, GetLang(2135), 0x424, 0, nullptr, 0, MessageWindowPlain);
        box.Execute();
        return;
    }
    line = setting.line.kind == ColorClear ? 0xFFFF : setting.line.value;
    fill = setting.area.kind == ColorClear ? 0xFFFF : setting.area.value;
    // The colours are part of the stored record, so the parts are stored again, without messages
    // or rebuilding the windows.
    Save(0);
    Redraw();
}

// ---- messages and drawing ----------------------------------------------------------

unsigned short DDDLineControl::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgPointerMove:
    case MsgPointerExit:
        return 0;
    case MsgPointerDown:
        // With the pointer captured, the release arrives here even from outside the line, where
        // the Contains test below then ignores it.
        if (style & kCaptured)
            CapturePointer();
        return 0;
    case MsgPointerUp:
        if ((status & 0x400) && fullRect.Contains(m.point)) {
            if (m.point.x <= fullRect.left + kSelectWidth) {
                // A click on the ring never unselects; that happens when another line is selected,
                // the text is emptied or an error is shown.
                if (!selected)
                    SetSelected(1);
                Redraw();
            } else if (m.point.x >= fullRect.right - kIconWidth) {
                // The capture must end before the modal dialog runs, and the return avoids
                // releasing it a second time.
                ReleasePointer();
                ColourDialog();
                return 0;
            }
        }
        ReleasePointer();
        return 0;
    case MsgParentResized: {
        KitWindow::Message(m);
        if (parent) {
            KitRect r = fullRect;
            // The right edge follows the page, and Place must run afterwards because the part
            // windows take their right edge from this rectangle.
            r.right = static_cast<short>(parent->fullRect.right - kPageMargin);
            KitWindow::Resize(r);
        }
        Place();
        return 0;
    }
    case MsgKeyDown: {
        // The part is found from the sender, which may be the wrapper or its inner window. A key
        // from elsewhere counts as part 0.
        int part = 0;
        for (int i = 0; i < 3; ++i)
            if (m.source && (m.source == windows[i] || m.source == windows[i]->GetMathWindow()))
                part = i;
        if (m.data == 607) {
            if (kind == kParametric && part < 2)
                Focus(part + 1);
            else if (DDDLineControl* next = NextControl())
                next->Focus(0);
            return 0;
        }
        if (m.data == 606) {
            // Going up into a parametric line lands in Zst, its last part, so stepping up visits
            // the parts in the reverse order of stepping down.
            if (kind == kParametric && part > 0)
                Focus(part - 1);
            else if (DDDLineControl* previous = PreviousControl())
                previous->Focus(previous->kind == kParametric ? 2 : 0);
            return 0;
        }
        return KitWindow::Message(m);
    }
    case MathMsgResized:
        // The line fits its own height first, so that the notebook arranges its lines from the new
        // size.
        Place();
        if (DDDGraphNoteBook* book = DDDGraphNoteBook::Of(this)) {
            book->MoveChildren(this);
            book->Scroll(0);
        }
        return 0;
    case MathMsgContentsChanged:
        for (int i = 0; i < 3; ++i)
            if (m.source && (m.source == windows[i] || m.source == windows[i]->GetMathWindow()))
                TextChanged(i);
        return 0;
    default:
        break;
    }
    for (int i = 0; i < 3; ++i)
        if (m.type == kExe[i]) {
            Exe(i);
            return 0;
        }
    return KitWindow::Message(m);
}

void DDDLineControl::Draw() {
    KitScreen* scr = Screen();
    if (!scr)
        return;
    // The white background covers the whole line including the part windows, which is why the
    // children are drawn last.
    scr->BeginDraw(this);
    scr->Rectangle(this, fullRect, KitColor(kWhite, kWhite, KitColor::Fill), 0, 0, 0);
    const short firstMid = static_cast<short>((windows[0]->fullRect.top + windows[0]->fullRect.bottom) / 2);
    const short mid = static_cast<short>((fullRect.top + fullRect.bottom) / 2);
    // The selection button: a ring, filled while selected.
    const short bx = static_cast<short>(fullRect.left + 2 + 12), by = mid;
    const KitColor ring(0x0000, kWhite, 0);
    const KitRect outer(static_cast<short>(bx - 7), static_cast<short>(by - 7), static_cast<short>(bx + 7),
                        static_cast<short>(by + 7));
    scr->Rectangle(this, outer, ring, 1, 0, 0);
    if (selected)
        scr->Rectangle(this,
                       KitRect(static_cast<short>(bx - 3), static_cast<short>(by - 3), static_cast<short>(bx + 3),
                               static_cast<short>(by + 3)),
                       KitColor(0x0000, 0x0000, KitColor::Fill), 0, 0, 0);
    const KitColor ink(0x0000, kWhite, 0);
    const short th = KitTextThing::TextHeight("z", font);
    // The 27 equals the 24 + 3 that Place adds to the label width, so the edit windows begin right
    // where the label ends; change both together.
    const short labelX = static_cast<short>(fullRect.left + 27);
    KitColor text = ink;
    DrawText(KitPoint(labelX, static_cast<short>((kind == kParametric ? firstMid : mid) - th / 2)), labels[0].c_str(),
             text, font, -1);
    // Parametric labels are centred on their own windows, which can have different heights, while
    // a surface label is centred on the line.
    if (kind == kParametric)
        for (int i = 1; i < 3; ++i) {
            const short m2 = static_cast<short>((windows[i]->fullRect.top + windows[i]->fullRect.bottom) / 2);
            DrawText(KitPoint(labelX, static_cast<short>(m2 - th / 2)), labels[i].c_str(), text, font, -1);
        }
    // The colour sample while the line has text.
    const bool shown = kind == kParametric ? hasText[0] && hasText[1] && hasText[2] : hasText[0] != 0;
    if (shown) {
        const uint16_t colour = fill == 0xFFFF ? line : fill;
        const short left = static_cast<short>(fullRect.right - 30);
        scr->Rectangle(this,
                       KitRect(left, static_cast<short>(mid - 4), static_cast<short>(left + 30), static_cast<short>(mid + 4)),
                       KitColor(colour, colour, KitColor::Fill), 0, 0, 0);
    }
    DrawChildren();
    scr->EndDraw();
}
