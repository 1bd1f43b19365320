/*
 * Runs the editor of the stored graph functions and hands function objects made from them to the
 * caller. OnPPGraphDialog drives it: the lines are built from the stored records, and SaveFunction
 * writes their text back before the dialog closes or draws. After Draw or Dynamic, UpdateGObject
 * rebuilds the objects of the checked lines, and the pointers move into a PPGraphObjects. Records
 * and window ids count lines from 1, while the arrays and DefaultColor count from 0, so calls
 * between them shift by one.
 */
#include "apps/pictureplot/PPGraphDialog.h"

#include <string>

#include "apps/geometry-objects/GFunction.h"
#include "apps/graph-app/BuiltinDialog.h"
#include "apps/graph-app/ColorSettings.h"
#include "apps/pictureplot/PPGraphFunctions.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitColor.h"
#include "toolkit/kit/KitDrawBracket.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/ClearAll.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitSignal.h"

PPGraphDialog* pGraphEditorDlg = nullptr;

namespace {

constexpr int kGraphFunctionType = 17;
constexpr unsigned short kMenuStyle = 0x8000;
constexpr unsigned short kEditorSeparator = 0x100;
enum : unsigned short { kCut = 1026, kCopy = 1027, kPaste = 1028, kSelectAll = 1030, kClearAll = 1031 };
// A line's window asks for acceptance with this signal of the check box.
constexpr unsigned short kAccept = SignalType(equationline::CheckId, equationline::Accept);


void FlushQueue() {
    if (KitMessageQueue* q = KitThing::MessageQueue()) q->Flush();
}

// The Built-In menus show the templates with their "y=" (entries in the
// reverse of the order shown).
KitMenuDescriptionML kBuiltIn1[] = {
    {pBuiltInFunction[5], 0, KitMenuIdStyle(3148, kMenuStyle), nullptr},
    {pBuiltInFunction[4], 0, KitMenuIdStyle(3147, kMenuStyle), nullptr},
    {pBuiltInFunction[3], 0, KitMenuIdStyle(3146, kMenuStyle), nullptr},
    {pBuiltInFunction[2], 0, KitMenuIdStyle(3145, kMenuStyle), nullptr},
    {pBuiltInFunction[1], 0, KitMenuIdStyle(3144, kMenuStyle), nullptr},
    {pBuiltInFunction[0], 0, KitMenuIdStyle(3143, kMenuStyle), nullptr},
    {nullptr, 0, 0, nullptr},
};
// An entry's id is 3143 plus its index in pBuiltInFunction, so 3149 is entry 6. PPBuiltInFunction
// depends on this to get from the id back to the text, so ids and table order must change
// together.
KitMenuDescriptionML kBuiltIn2[] = {
    {pBuiltInFunction[10], 0, KitMenuIdStyle(3153, kMenuStyle), nullptr},
    {pBuiltInFunction[9], 0, KitMenuIdStyle(3152, kMenuStyle), nullptr},
    {pBuiltInFunction[8], 0, KitMenuIdStyle(3151, kMenuStyle), nullptr},
    {pBuiltInFunction[7], 0, KitMenuIdStyle(3150, kMenuStyle), nullptr},
    {pBuiltInFunction[6], 0, KitMenuIdStyle(3149, kMenuStyle), nullptr},
    {nullptr, 0, 0, nullptr},
};
// Entries of a menu in the reverse of the order shown.
KitMenuDescriptionML kEditMenu[] = {
    {nullptr, 48, KitMenuIdStyle(kClearAll, kMenuStyle), nullptr},
    {nullptr, 0, KitMenuIdStyle(0, kEditorSeparator), nullptr},
    {nullptr, 47, KitMenuIdStyle(kSelectAll, kMenuStyle), nullptr},
    {nullptr, 46, KitMenuIdStyle(kPaste, kMenuStyle), nullptr},
    {nullptr, 45, KitMenuIdStyle(kCopy, kMenuStyle), nullptr},
    {nullptr, 44, KitMenuIdStyle(kCut, kMenuStyle), nullptr},
    {nullptr, 0, KitMenuIdStyle(0, kEditorSeparator), nullptr},
    {"Built-In(2)", 3181, KitMenuIdStyle(0, kMenuStyle), kBuiltIn2},
    {"Built-In(1)", 3180, KitMenuIdStyle(0, kMenuStyle), kBuiltIn1},
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML kEditorBar[] = {
    {nullptr, 41, KitMenuIdStyle(0, kMenuStyle), kEditMenu},
    {nullptr, 0, 0, nullptr},
};

// The first n characters (one- or two-byte) of a calculator text.
std::string FirstCharacters(const char* text, int n) {
    std::string out;
    for (const char* p = text; p && *p && n > 0; --n) {
        // The count is in characters, not bytes: n = 2 on a two-byte character followed by "x"
        // copies three bytes. A lead byte right before the terminator counts as one byte, so p
        // never steps past the end of the text.
        const int width = KitTextThing::IsMBCSChar(p) && p[1] ? 2 : 1;
        out.append(p, static_cast<size_t>(width));
        p += width;
    }
    return out;
}

PicturePlotGraphModuleWindow* GraphWindowOfFrame() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    return frame ? dynamic_cast<PicturePlotGraphModuleWindow*>(
                       frame->GetModuleOfType(PicturePlotGraphModuleWindow::kModuleType))
                 : nullptr;
}

} // namespace

const char* PPBuiltInFunction(unsigned short id) {
    // The range check keeps the index inside the eleven templates: 3143 gives entry 0 and 3153
    // gives entry 10.
    if (id < PPGraphDialog::IdFirstTemplate || id > PPGraphDialog::IdLastTemplate) return nullptr;
    // The template's text from its second character on: without "y=".
    return pBuiltInFunction[id - PPGraphDialog::IdFirstTemplate] + 2;
}

PPGraphObjects::~PPGraphObjects() {
    for (gobject*& f : functions) {
        delete f;
        f = nullptr;
    }
}

// ---- one line's window -------------------------------------------------------------------

PPLabeledMathWindow::PPLabeledMathWindow(const KitRect& rect, int lineId, const char* text, const char* math,
                                         _GRAPHTYPE* type)
    : LabeledMathWindow(rect, static_cast<unsigned short>(lineId), text, math) {
    flags |= FlagPlainLabel;
    if (type) {
        colour = type->color;
        graphCode = type->type;
        lineStyle = type->lineType;
    } else {
        colour = DefaultColor(lineId - 1);
    }
    SetLabel(false);
}

void PPLabeledMathWindow::Draw() {
    LabeledMathWindow::Draw();
    KitScreen* screen = Screen();
    if (!screen || !IsVisible() || !HasContent()) return;
    // The line's colour as a short thick stroke at the right end.
    const short mid = static_cast<short>((clientRect.top + clientRect.bottom) / 2);
    // With clientRect.right at 150 the stroke runs from x 132 to 147, inside the strip right of x
    // 128 that Message takes as the tap target. Both come from kStyleWidth, so picture and target
    // move together.
    const KitRect stroke(static_cast<short>(clientRect.right - kStyleWidth + 4), static_cast<short>(mid - 1),
                         static_cast<short>(clientRect.right - 3), static_cast<short>(mid + 1));
    screen->BeginDraw(this);
    screen->Rectangle(this, stroke, KitColor(colour, colour, KitColor::Fill), 0, 0, 0);
    screen->EndDraw();
}

void PPLabeledMathWindow::ChangeColor(unsigned short newColour, int lineId) {
    graphCode = ppgraph::kGraphCode;
    colour = newColour;
    unsigned char* text = nullptr;
    unsigned char* second = nullptr;
    _GRAPHTYPE type{};
    if (PPGetMCSGraph(lineId, text, second, type)) {
        // The text written back is the window's current one, not the stored code. type was filled
        // from the record by PPGetMCSGraph, so fields not set below, such as the checked flag,
        // survive the change of colour.
        const std::string raw = RawText();
        if (!raw.empty()) {
            type.type = ppgraph::kGraphCode;
            type.lineType = 0;
            type.color = newColour;
            type.reserved = 0xFFFF;
            PPStoreMCSGraph(lineId, raw.c_str(), type);
        }
    }
    if (IsVisible()) {
        if (KitScreen* s = Screen()) s->Invalidate(fullRect);
        Draw();
    }
}

unsigned short PPLabeledMathWindow::Message(const KitMessage& m) {
    // A tap on the colour stroke of a line with text picks its colour.
    if (m.type == MsgPointerUp && HasContent() && m.point.x > clientRect.right - kStyleWidth &&
        clientRect.Contains(m.point)) {
        // The colour dialog works on a local copy, so leaving it without 1002 changes nothing.
        // After 1002 the line's text must be accepted too before ChangeColor stores anything. The
        // tap is used up in either case.
        ColorType chosen;
        chosen.Set(ColorFixed, colour);
        auto* dialog = new QDColorSetting(&chosen);
        const unsigned short answer = dialog->ExecuteFlush(true, false);
        delete dialog;
        if (answer == 1002 && AcceptMathWindow(false)) ChangeColor(chosen.value, id);
        return 0;
    }
    if (m.type == equationline::ContentChanged) {
        // The source is compared before the base class handles the message, and HasContent is
        // asked only afterwards, when it reflects the edit. A change reported by some other window
        // must not delete this line's function.
        const bool own = m.source && (m.source == GetMathWindow() || m.source == entry);
        const unsigned short r = LabeledMathWindow::Message(m);
        // An emptied line loses its stored function at once and takes its
        // default colour back.
        if (own && !HasContent() && IsVisible()) {
            DeleteMCSGraphPy(id);
            colour = DefaultColor(id - 1);
            graphCode = ppgraph::kGraphCode;
            RedrawLineParent(this);
        }
        return r;
    }
    return LabeledMathWindow::Message(m);
}

// ---- the line control --------------------------------------------------------------------

PPQDEquationLineControl::PPQDEquationLineControl(const KitRect& rect, const char* text, int lineId, int kind)
    : QDEquationLineControl(rect, text, static_cast<unsigned short>(lineId), kind) {}

// Gives null when the first window is missing or is of another class, so callers test the result
// before using it.
PPLabeledMathWindow* PPQDEquationLineControl::Window() const {
    return dynamic_cast<PPLabeledMathWindow*>(GetMathWindow(0));
}

// Puts a new window in the place of the old one, taking over its rectangle, or the control's
// client area if there was none. The unnamed text parameter is ignored; what is shown comes from
// content. A null type gives the line its default colour.
void PPQDEquationLineControl::SetMath(int index, const char* label, const char* suffix, const char*,
                                      QDString content, _GRAPHTYPE* type, bool plainLabel, bool valueOnly) {
    LabeledMathWindow* old = GetMathWindow(index);
    auto* w = new PPLabeledMathWindow(old ? old->fullRect : clientRect, id, label, content.Text() ? content.Text() : "",
                                      type);
    if (!plainLabel) w->flags &= static_cast<unsigned char>(~LabeledMathWindow::FlagPlainLabel);
    if (valueOnly) w->flags |= LabeledMathWindow::FlagValueOnly;
    w->suffix = suffix ? suffix : "";
    // The constructor has already set the label once, but before the suffix and the final flags
    // were known, so it is set again here.
    w->SetLabel(false);
    if (MathWindowQD* math = w->GetMathWindow()) math->SetCursorLocationToTextIndex(0, false);
    SetMathWindow(index, w);
}

unsigned short PPQDEquationLineControl::Message(const KitMessage& m) {
    // The flag is updated before the base class sees the message, so SelectedLine already gives
    // the right answer during its handling. Messages 50 and 49 count as gaining and losing focus.
    switch (m.type) {
    case MsgGainFocus:
    case 50: focused = 1; break;
    case MsgLoseFocus:
    case 49: focused = 0; break;
    default: break;
    }
    return QDEquationLineControl::Message(m);
}

PPQDEquationLineControl* PPCreateGFunctionLineControl(gobject*, KitRect& rect, int line) {
    auto* control = new PPQDEquationLineControl(rect, "", line + 1, 0);
    const std::string label = "py" + std::to_string(line + 1);
    unsigned char* code = nullptr;
    unsigned char* second = nullptr;
    _GRAPHTYPE type{};
    QDString content;
    if (PPGetMCSGraph(line + 1, code, second, type)) {
        const QDString text = ConvertToAscii(code);
        content = QDString(FirstCharacters(text.Text(), PPGraphDialog::kShownText).c_str());
    }
    // type is usable even without a stored function, since PPGetMCSGraph then fills in the default
    // colour and an unchecked state.
    control->SetMath(0, label.c_str(), "", nullptr, content, &type, true, false);
    control->SetSelected(type.checked != 0);
    return control;
}

// ---- the dialog --------------------------------------------------------------------------

PPGraphDialog::PPGraphDialog(int type) : QDAutoFitDialog(1, 0, GetLangText(22), 1) {
    // The order matters: ChangeType rebuilds the lines inside rows, which InitWindow creates, and
    // it converts only objects that exist, so the slots are filled with empty functions first.
    InitWindow();
    for (gobject*& f : functions) f = PPCopyGFunction(nullptr);
    ChangeType(type);
}

PPGraphDialog::~PPGraphDialog() {
    if (pGraphEditorDlg == this) pGraphEditorDlg = nullptr;
    // Objects handed out by OnPPGraphDialog have left null slots behind, so only those still owned
    // here are deleted.
    for (gobject*& f : functions) {
        delete f;
        f = nullptr;
    }
}

void PPGraphDialog::InitWindow() {
    menu = new KitMenuBar(kEditorBar, KitMenuBar::TypeDialogBar);
    QDDialog::Add(menu, 0);
    KitRect r = clientRect;
    r.top = static_cast<short>(r.top + menu->HeightForType() + 1);
    r.right = static_cast<short>(r.right - 4);
    // The 40 taken off the bottom leave room for the buttons, which AddDrawDynamicCloseButtons
    // places from 35 above the bottom edge.
    r.bottom = static_cast<short>(r.bottom - 40);
    rows = new ValidatingPositioningWindow(r);
    rows->scrollMode = 1;
    short top = rows->clientRect.top;
    for (int line = 0; line < ppgraph::kFunctions; ++line) {
        KitRect place(rows->clientRect.left, top, rows->clientRect.right, static_cast<short>(top + 30));
        lines[line] = PPCreateGFunctionLineControl(nullptr, place, line);
        rows->Add(lines[line], 0);
        // The height of 30 is only a starting value. The next line begins one below the real
        // bottom of this one, so a taller control pushes the following lines down instead of being
        // covered.
        top = static_cast<short>(lines[line]->fullRect.bottom + 1);
    }
    window->AddDialogRow(0, rows, 2);
    AddDrawDynamicCloseButtons();
}

void PPGraphDialog::AddDrawDynamicCloseButtons() {
    const KitRect c = window->clientRect;
    const short top = static_cast<short>(c.bottom - 35), bottom = static_cast<short>(c.bottom - 1);
    // The three buttons are 97 wide each. In a client area from 0 to 320 they lie at 2 to 99, 112
    // to 209 and 223 to 320.
    const short centre = static_cast<short>((c.left + c.right) / 2);
    auto button = [&](short left, short right, const char* text, unsigned short id) {
        window->AddToEnd(new KitTextButton(KitRect(left, top, right, bottom), text, id, 0x8080, 0xFFFF), 0);
    };
    button(static_cast<short>(c.left + 2), static_cast<short>(c.left + 99), GetLangText(845), IdDraw);
    button(static_cast<short>(centre - 48), static_cast<short>(centre + 49), GetLangText(752), IdDynamic);
    button(static_cast<short>(c.right - 97), c.right, GetLangText(105), IdClose);
}

void PPGraphDialog::ChangeType(int type) {
    KitDrawBracket bracket(this);
    // A null result means that the object already fits or cannot be converted, and the old one
    // stays. It is deleted only once its replacement exists.
    for (gobject*& f : functions)
        if (gobject* fresh = PPChangeGFunctionType(f, type)) {
            delete f;
            f = fresh;
        }
    UpdateWindow();
    if (IsVisible()) Draw();
}

void PPGraphDialog::UpdateWindow() {
    if (!rows) return;
    // The queue is flushed while the old lines still exist, so that no message queued for them is
    // left when they are destroyed below.
    FlushQueue();
    short top = rows->clientRect.top;
    for (int line = 0; line < ppgraph::kFunctions; ++line) {
        if (lines[line]) rows->Destroy(lines[line]);
        KitRect place(rows->clientRect.left, top, rows->clientRect.right, static_cast<short>(top + 30));
        // The new control reads the store, not the line it replaces, so text appears here only
        // after SaveFunction or another store call has written it.
        lines[line] = PPCreateGFunctionLineControl(functions[line], place, line);
        rows->AddToEnd(lines[line], 0);
        top = static_cast<short>(lines[line]->fullRect.bottom + 1);
    }
}

KitThing* PPGraphDialog::GetDefaultFocus() {
    if (lines[0])
        if (KitThing* f = lines[0]->GetDefaultFocus()) return f;
    return QDAutoFitDialog::GetDefaultFocus();
}

PPQDEquationLineControl* PPGraphDialog::SelectedLine() const {
    for (PPQDEquationLineControl* line : lines)
        if (line && line->focused) return line;
    // The focus may sit in a line whose control was not told.
    KitPresentationManager* pm = Presentation();
    // Climbs from the thing with the input through its parents until one is a line control, so
    // focus deep inside a math window still leads to its line.
    for (KitThing* t = pm ? pm->inputThing : nullptr; t; t = t->parent)
        for (PPQDEquationLineControl* line : lines)
            if (line == t) return line;
    return nullptr;
}

int PPGraphDialog::SaveFunction() {
    int error = 0;
    for (int line = 0; line < ppgraph::kFunctions; ++line) {
        PPLabeledMathWindow* w = lines[line] ? lines[line]->Window() : nullptr;
        MathWindowQD* math = w ? w->GetMathWindow() : nullptr;
        if (!math) continue;
        const QDString text = math->GetExpressionText(false);
        // An empty line is passed over, not stored as an empty function. Its record was already
        // deleted when the line was emptied, in PPLabeledMathWindow::Message.
        if (!text.Text() || !*text.Text()) continue;
        _GRAPHTYPE type{};
        type.type = ppgraph::kGraphCode;
        type.lineType = 0;
        type.checked = lines[line]->IsSelected() ? 1 : 0;
        type.color = w->colour;
        type.reserved = 0;
        error = PPStoreMCSGraph(line + 1, text.Text(), type);
    }
    return error;
}

void PPGraphDialog::UpdateGObject() {
    for (int line = 0; line < ppgraph::kFunctions; ++line) {
        PPLabeledMathWindow* w = lines[line] ? lines[line]->Window() : nullptr;
        // Unchecked lines keep the object they already have, so a slot is not null merely because
        // its line was left out.
        if (!w || !lines[line]->IsSelected()) continue;
        QDString text(w->RawText().c_str());
        // The old object supplies the type, so it may be deleted only after the new one is made.
        // Text that does not parse still gives an object, but one without an expression.
        gfunction* fresh = PPCreateGFunction(functions[line] ? functions[line]->type() : kGraphFunctionType, &text);
        if (!fresh) continue;
        fresh->line_color = w->colour;
        fresh->chara_color = w->colour;
        delete functions[line];
        functions[line] = fresh;
    }
}

unsigned short PPGraphDialog::Message(const KitMessage& m) {
    switch (m.type) {
    case 6:
    case 44:
    case 45:
    case 3881:
        // Stored before the base class gets the message, while the line windows are certain to be
        // there still. The same order is used for IdClose below.
        SaveFunction();
        return QDAutoFitDialog::Message(m);
    case MsgGainFocus:
        // Focus given to the dialog itself is passed on to the first line, so that typing goes
        // into an editor at once.
        if (lines[0])
            if (KitThing* f = lines[0]->GetDefaultFocus())
                if (KitPresentationManager* pm = Presentation()) pm->MoveFocusTree(f);
        return 0;
    case equationline::Resized:
        for (PPQDEquationLineControl* line : lines)
            if (line) line->ResizeToFit();
        return 0;
    default: break;
    }
    if (m.type == SignalType(IdClose)) {
        SaveFunction();
        return QDAutoFitDialog::Message(m);
    }
    if (m.type == SignalType(kCut) || m.type == SignalType(kCopy) || m.type == SignalType(kPaste) ||
        m.type == SignalType(kSelectAll)) {
        PPQDEquationLineControl* line = SelectedLine();
        PPLabeledMathWindow* w = line ? line->Window() : nullptr;
        MathWindowQD* math = w ? w->GetMathWindow() : nullptr;
        if (!math) return 0;
        if (m.type == SignalType(kCut)) math->OnCut();
        else if (m.type == SignalType(kCopy)) math->OnCopy();
        else if (m.type == SignalType(kPaste)) math->OnPaste();
        else math->SelectAll();
        // Cutting and pasting alter the text, so the window is asked to accept it. Copying and
        // selecting leave it as it was and need no acceptance.
        if (m.type == SignalType(kCut) || m.type == SignalType(kPaste)) w->Message(KitMessage(kAccept, w, this, equationline::CheckId));
        return 0;
    }
    if (m.type == SignalType(kClearAll)) {
        if (ClearAll() != 1002) return 0;
        KitDrawBracket bracket(this);
        for (PPQDEquationLineControl* line : lines) {
            PPLabeledMathWindow* w = line ? line->Window() : nullptr;
            MathWindowQD* math = w ? w->GetMathWindow() : nullptr;
            if (!math) continue;
            // Undo state is saved per line before the text goes, because each math window is
            // cleared separately. The selection must cover the whole text before DeleteSelection
            // runs.
            math->SaveUndoState();
            math->SelectAll();
            math->DeleteSelection();
            // SelectAll was called on lines without focus as well; only the focused one should go
            // on showing a cursor or selection.
            if (!line->focused) math->HideSelectionOrCursor(false);
        }
        return 0;
    }
    for (unsigned short id = IdFirstTemplate; id <= IdLastTemplate; ++id)
        if (m.type == SignalType(id)) {
            PPQDEquationLineControl* line = SelectedLine();
            PPLabeledMathWindow* w = line ? line->Window() : nullptr;
            // The template goes into the focused line. With no such line the command does nothing
            // but is still used up.
            if (MathWindowQD* math = w ? w->GetMathWindow() : nullptr) math->AddText(QDString(PPBuiltInFunction(id)));
            return 0;
        }
    if (m.type == SignalType(IdDraw) || m.type == SignalType(IdDynamic)) {
        // The lines are stored before the slider opens, so that it finds the functions as they now
        // stand in the editor.
        SaveFunction();
        if (m.type == SignalType(IdDynamic)) {
            PicturePlotGraphModuleWindow* graph = GraphWindowOfFrame();
            const int error = graph ? graph->OpenVariableSlider() : 0;
            // An error returns before Destroy, so the editor stays open with its lines for
            // correction. Error 24 gets no message here. Without a graph window the error counts
            // as 0 and the dialog ends normally.
            if (error != 0) {
                if (error != 24) ErrWin(error, 0);
                return QDDialog::Message(m);
            }
            if (KitPresentationManager* pm = Presentation()) pm->MoveFocusTree(this);
        }
        // The run ends with the button's id, as OK ends it with its own.
        Destroy(this);
        return m.type == SignalType(IdDraw) ? IdDraw : IdDynamic;
    }
    return QDAutoFitDialog::Message(m);
}

PPGraphObjects* OnPPGraphDialog(int type, int& cursorState) {
    auto* dialog = new PPGraphDialog(type);
    pGraphEditorDlg = dialog;
    const unsigned short answer = dialog->ExecuteFlush(true, false);
    PPGraphObjects* out = nullptr;
    if (answer == PPGraphDialog::IdDraw || answer == PPGraphDialog::IdDynamic) {
        // Needs the line windows, so it runs after the dialog has ended but before it is deleted.
        dialog->UpdateGObject();
        out = new PPGraphObjects;
        for (int i = 0; i < ppgraph::kFunctions; ++i) {
            out->functions[i] = dialog->functions[i];
            // The pointer is moved, not copied: without the null here the dialog's destructor
            // would delete an object the caller now owns.
            dialog->functions[i] = nullptr;
        }
        // Draw leaves cursorState as the caller set it.
        if (answer == PPGraphDialog::IdDynamic) cursorState = 38;
    }
    pGraphEditorDlg = nullptr;
    delete dialog;
    FlushQueue();
    return out;
}
