/*
 * Runs a page of equation lines whose control ids are the line numbers of the document. Typed text
 * stays in the math windows until Accepted or AcceptAllChanges writes it to the document, so
 * commands that rebuild the editor or change a line's kind collect the text first. extraLines
 * counts the numbered controls and gives the next line its number, so it has to change together
 * with them. Commands arrive in Message, and the graph is reached either by a queued redraw or
 * through SendToVFieldModule, which opens a graph window when it finds none.
 */
#include "apps/diffeq/QDEquationEditorWindow.h"

#include <string>

#include "apps/diffeq/VFieldDocument.h"
#include "apps/diffeq/VFieldModuleWindow.h"
#include "apps/graph-app/GraphStatusBar.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/shared/equation/LabeledMathWindow.h"
#include "apps/shared/equation/PositioningWindow.h"
#include "apps/shared/equation/QDEquationLineControl.h"
#include "cas/kernel/QDExpression.h"
#include "mathedit/windows/MathWindowQD.h"
#include "system/Messages.h"
#include "toolkit/widgets/ClearAll.h"
#include "toolkit/kit/KitDrawBracket.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/KitNotebook.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDMainFrame.h"

using namespace equationline;

namespace {

constexpr unsigned short kSettingsChanged = 3841;
constexpr unsigned short kClearAllCommand = 1031;
constexpr unsigned short kDeleteCommand = 1029;
constexpr unsigned short kViewWindowCommand = 1905;
constexpr unsigned short kRedrawCommand = 3097;
constexpr unsigned short kMainWindowCommand = 203;
constexpr unsigned short kRebuildCommand = 207;
constexpr unsigned short kDirectionCommand = 210;

void FlushQueue() {
    if (KitMessageQueue* q = KitThing::MessageQueue())
        q->Flush();
}

QDEquationLineControl* AsLine(KitThing* t) {
    return t && t->type == QDEquationLineControl::TypeLineControl ? static_cast<QDEquationLineControl*>(t) : nullptr;
}

// The type tag is the one of the base class AbstractMathWindowQD, so the tag alone does not prove
// a labelled window and the dynamic_cast decides.
LabeledMathWindow* AsLabeled(KitThing* t) {
    return t && t->type == AbstractMathWindowQD::TypeMathContainer ? dynamic_cast<LabeledMathWindow*>(t) : nullptr;
}

// The labelled window that holds thing (thing itself when it is one).
LabeledMathWindow* LabeledOf(KitThing* thing) {
    for (KitThing* t = thing; t; t = t->parent)
        if (LabeledMathWindow* w = AsLabeled(t))
            return w;
    return nullptr;
}

} // namespace

QDEquationEditorWindow::QDEquationEditorWindow(const KitRect& rect, QDModuleWindow* parent, QDMainFrame* frame)
    : QDModuleWindow(rect, parent, nullptr, frame) {
    fixedLines = 1;
    InitEditor();
}

QDEquationEditorWindow::QDEquationEditorWindow(const KitRect& rect, QDModuleWindow* parent,
                                               QDEquationDocument* doc, QDMainFrame* frame, bool fixed)
    : QDModuleWindow(rect, parent, doc, frame) {
    fixedLines = fixed ? 1 : 0;
    InitEditor();
}

// Covers an editor destroyed without a close message. Text still waiting in the math windows is
// not collected here, only what the document already holds is saved.
QDEquationEditorWindow::~QDEquationEditorWindow() { StoreOnce(); }

QDEquationDocument* QDEquationEditorWindow::Document() const {
    return dynamic_cast<QDEquationDocument*>(document.Get());
}

VFieldDocument* QDEquationEditorWindow::MainDocument() const {
    QDEquationDocument* d = Document();
    return d ? dynamic_cast<VFieldDocument*>(d->GetMainDocument()) : nullptr;
}

// The closed flag makes this a single save, whether the close message or the destructor comes
// first. AcceptAllChanges has to run before it, or the last typed text misses the save.
void QDEquationEditorWindow::StoreOnce() {
    if (closed)
        return;
    if (VFieldDocument* main = MainDocument())
        main->SaveLast();
    closed = 1;
}

KitStatusBar* QDEquationEditorWindow::CreateStatusBar() { return new GraphStatusBar(0); }

void QDEquationEditorWindow::InitEditor() {
    closed = 0;
    typeButton = nullptr;
    lineStyleButton = nullptr;
    typeDescription = nullptr;
    extraLines = 0;
    type = kModuleType;
    if (notebook) {
        KitThing* old = notebook;
        // Both pointers are cleared before Destroy, so that nothing running during the destruction
        // can reach the old notebook or its page through them.
        notebook = nullptr;
        page = nullptr;
        Destroy(old);
    }
    KitRect r = clientRect;
    notebook = new KitResizableNotebook(r, KitNotebook::StyleTextTabs | 0x101, 3, 8);
    notebook->id = kNotebookId;
    notebook->signalMask |= 0x0100;
    for (unsigned char i = 0; i < 3; ++i)
        notebook->SetTabString(i, GetLangText(1700 + i));
    if (QDEquationDocument* d = Document()) {
        const int tab = d->GetEditorTab();
        // A stored tab outside 0 to 2 falls back to the first one.
        notebook->currentPage = static_cast<unsigned char>(tab >= 0 && tab < 3 ? tab : 0);
    }
    notebook->CalculateTabPositions();
    page = new PositioningWindow(notebook->pageRect, KitThing::BorderNone);
    InitTabWindow();
    // The three tabs share this one page. Choosing another tab does not swap clients but goes
    // through Message to AddEditModule.
    for (unsigned char i = 0; i < 3; ++i)
        notebook->SetPageClient(i, page);
    Add(notebook, 0);
    notebook->AddCurrentPageClient(0);
}

// 0 stands for no button or no choice, and the callers then leave the line's kind as the document
// has it.
int QDEquationEditorWindow::TypeButtonId() { return typeButton ? typeButton->ButtonId() : 0; }

QDEquationLineControl* QDEquationEditorWindow::CreateLineControl(KitRect& rect, int line, bool applyType) {
    QDEquationDocument* d = Document();
    if (!d)
        return nullptr;
    // The kind has to be in the document before the control is made, because the document builds
    // the control from what it holds for that line. AppendLine passes false, having set the kind
    // already.
    if (applyType && TypeButtonId() != 0)
        d->ChangeGraphType(line, TypeButtonId());
    QDEquationLineControl* control = AsLine(d->CreateLineControl(rect, line));
    if (control)
        control->ChangeId(static_cast<unsigned short>(line));
    return control;
}

KitThing* QDEquationEditorWindow::InitTabWindow() {
    QDEquationDocument* d = Document();
    if (!d || !page)
        return nullptr;
    KitRect rect = page->clientRect;
    rect.right = static_cast<short>(rect.right - 2);
    const int count = d->GetCount();
    // One blank line is offered after the stored ones while the document has room. A fixed editor
    // gets it only when nothing is stored: 3 stored lines give n = 3 there and n = 4 otherwise.
    const int extra = fixedLines && count > 0 ? 0 : (d->CanAddToEnd() ? 1 : 0);
    const int n = count + extra;
    KitThing* firstBuilt = nullptr;
    for (int i = 0; i <= n; ++i) {
        // When the last stored line is itself empty it already serves as the blank one, so no
        // second blank follows it.
        if (i == n && extra == 1 && d->IsEmpty(n - 1))
            break;
        if (i == n && TypeButtonId() != 0)
            d->ChangeGraphType(n, TypeButtonId());
        // The document takes the rectangle by reference and may change it, so it gets a copy.
        KitRect r = rect;
        QDEquationLineControl* line = AsLine(d->CreateLineControl(r, i));
        if (!line)
            continue;
        line->id = static_cast<unsigned short>(i ? i : line->id);
        if (i != 0)
            ++extraLines;
        page->Add(line, 0);
        // The next line starts where this control really ends. The 30 is a starting height, and
        // the bottom is taken from the control again after it is built.
        rect.top = line->fullRect.bottom;
        rect.bottom = static_cast<short>(rect.top + 30);
        if (!firstBuilt)
            firstBuilt = line;
    }
    page->CheckAutoScroll();
    // Widths are set in a second pass, from the page's client area as it stands after
    // CheckAutoScroll.
    if (firstBuilt)
        ForEachLine([&](QDEquationLineControl* l) {
            KitRect wide = l->fullRect;
            wide.right = page->clientRect.right;
            l->Resize(wide);
        });
    SetDefaultFocus(firstBuilt);
    return firstBuilt;
}

template <typename F> void QDEquationEditorWindow::ForEachLine(F f) {
    if (!page)
        return;
    for (KitThing* c = page->first; c;) {
        // The next sibling is read before f runs, so f may destroy the line it is given, as
        // ClearAll does. It must not destroy the one after it.
        KitThing* next = c->next;
        if (QDEquationLineControl* line = AsLine(c))
            f(line);
        c = next;
    }
}

QDEquationLineControl* QDEquationEditorWindow::GetControl(int line) {
    QDEquationLineControl* found = nullptr;
    ForEachLine([&](QDEquationLineControl* l) {
        if (l->id == line && !found)
            found = l;
    });
    return found;
}

// Goes by position on the page, not by id or child order, since ReplaceLine adds its fresh control
// to the page anew and child order need not follow the screen.
QDEquationLineControl* QDEquationEditorWindow::GetLastControl() {
    QDEquationLineControl* lowest = nullptr;
    ForEachLine([&](QDEquationLineControl* l) {
        if (!lowest || l->fullRect.top > lowest->fullRect.top)
            lowest = l;
    });
    return lowest;
}

// Climbs from thing, or from the focused window when thing is null, to the nearest line control.
// The focus may lie in another window, so a line that is not inside this editor gives null.
QDEquationLineControl* QDEquationEditorWindow::GetCurrentControl(KitThing* thing) {
    KitPresentationManager* pm = Presentation();
    for (KitThing* t = thing ? thing : (pm ? pm->inputThing : nullptr); t; t = t->parent)
        if (QDEquationLineControl* line = AsLine(t))
            return IsChild(line) ? line : nullptr;
    return nullptr;
}

void QDEquationEditorWindow::SetLineFocus(int line) {
    if (line == 0)
        return;
    QDEquationLineControl* control = GetControl(line);
    if (!control)
        return;
    SetDefaultFocus(control);
    KitPresentationManager* pm = Presentation();
    if (!pm)
        return;
    // The focus moves only when it is somewhere in this editor and not yet in the wanted line. So
    // a call made while another window has the focus just changes the default, and a cursor
    // already in the line stays in its field.
    bool editorHasFocus = false, lineHasFocus = false;
    for (KitThing* t = pm->inputThing; t; t = t->parent) {
        editorHasFocus = editorHasFocus || t == this;
        lineHasFocus = lineHasFocus || t == control;
    }
    if (editorHasFocus && !lineHasFocus)
        if (LabeledMathWindow* first = control->GetMathWindow(0))
            pm->MoveFocusTree(first->GetMathWindow());
}

void QDEquationEditorWindow::AcceptAllChanges() {
    QDEquationDocument* d = Document();
    // Runs only while the page is the client of the notebook's current tab; otherwise nothing is
    // collected.
    if (!d || !notebook || !page || !IsChild(notebook) || notebook->GetPageClient(notebook->currentPage) != page)
        return;
    ForEachLine([&](QDEquationLineControl* line) {
        for (int i = 0; i < line->GetMathCount(); ++i) {
            LabeledMathWindow* w = line->GetMathWindow(i);
            if (!w || !(w->flags & LabeledMathWindow::FlagChanged))
                continue;
            // With the flag gone, a second call writes nothing for this window until its text
            // changes again, so callers may accept freely before each command.
            w->flags &= static_cast<unsigned char>(~LabeledMathWindow::FlagChanged);
            const std::string text = w->RawText();
            // An emptied field removes its expression instead of storing an empty one.
            if (text.empty()) {
                d->DeleteExpression(line->id, i);
                continue;
            }
            QDExpression e(text.c_str(), 0);
            // A text that does not parse is kept as it was typed.
            if (e.Tag() == 87)
                e.SetStringExpression(text.c_str());
            d->SetExpression(e, line->id, i, false);
        }
    });
}

void QDEquationEditorWindow::ResizeAndRedraw() {
    KitRect r = fullRect;
    Resize(r);
    if (KitScreen* screen = Screen())
        screen->Invalidate(fullRect);
    if (IsVisible())
        Draw();
}

// Adds a blank line under the lowest one, with the same height. If three lines end with one from
// 60 to 90, the new line is number 4 and spans 90 to 120. A fixed editor gets none.
void QDEquationEditorWindow::AppendLine(bool keepFocus) {
    QDEquationDocument* d = Document();
    if (fixedLines || !d || !page)
        return;
    KitPresentationManager* pm = Presentation();
    // The focus is noted before the control is added and put back afterwards, so that typing goes
    // on where it was.
    KitThing* remembered = keepFocus && pm ? pm->inputThing : nullptr;
    KitRect rect = page->clientRect;
    rect.right = static_cast<short>(rect.right - 2);
    int number = 1;
    if (QDEquationLineControl* last = GetLastControl()) {
        const short height = static_cast<short>(last->fullRect.bottom - last->fullRect.top);
        rect = last->fullRect;
        rect.top = last->fullRect.bottom;
        rect.bottom = static_cast<short>(rect.top + height);
        number = extraLines + 1;
    }
    if (TypeButtonId() != 0)
        d->ChangeGraphType(number, TypeButtonId());
    if (QDEquationLineControl* line = CreateLineControl(rect, number, false)) {
        line->id = static_cast<unsigned short>(number);
        ++extraLines;
        page->Add(line, 0);
        if (remembered && pm)
            pm->MoveFocusTree(remembered);
    }
    ResizeAndRedraw();
}

// Builds a new control for the same line number from the document's present state and destroys the
// old one. The caller's pointer is dead afterwards, so anything needed from the line has to be
// copied before the call.
void QDEquationEditorWindow::ReplaceLine(QDEquationLineControl* line) {
    QDEquationDocument* d = Document();
    if (!line || !d || !page)
        return;
    KitDrawBracket bracket(this);
    KitRect rect = line->fullRect;
    const int number = line->id;
    QDEquationLineControl* fresh = AsLine(d->CreateLineControl(rect, number));
    if (fresh)
        fresh->ChangeId(static_cast<unsigned short>(number));
    page->Destroy(line);
    if (fresh) {
        page->Add(fresh, 0);
        // The page is told through the queue about the fresh control, whose height may differ from
        // that of the old one.
        if (KitMessageQueue* q = MessageQueue()) {
            KitMessage m(Resized, page, fresh);
            q->Push(&m);
        }
    }
    ResizeAndRedraw();
}

// Removes the line in focus, or the one holding thing. Where the number of lines has to stay, the
// line is emptied in place and keeps its kind; otherwise its control goes and the lines below move
// up.
void QDEquationEditorWindow::DeleteLine(KitThing* thing) {
    QDEquationDocument* d = Document();
    QDEquationLineControl* line = GetCurrentControl(thing);
    {
        KitDrawBracket bracket(this);
        if (line && d && !fixedLines) {
            const int number = line->id;
            // Read before the deletion: afterwards the object is gone and the number may belong to
            // the next line or to none.
            const int kind = d->GetGraphType(number);
            if (number == 10 || extraLines < 2) {
                d->DeleteExpression(number, -1);
                line->ClearMath();
                if (d->ChangeGraphType(number, kind))
                    ReplaceLine(line);
            } else {
                // The neighbour that takes the focus is looked up while the deleted line still has
                // its place: the one below, or else the one above.
                QDEquationLineControl* next = AsLine(page->FindChildBelowBottom(line->fullRect.bottom));
                if (!next)
                    next = AsLine(page->FindChildAboveTop(line->fullRect.top));
                if (d->DeleteExpression(number, -1)) {
                    --extraLines;
                    const short height = static_cast<short>(line->fullRect.bottom - line->fullRect.top);
                    page->Destroy(line);
                    ForEachLine([&](QDEquationLineControl* l) {
                        if (l->id <= number)
                            return;
                        l->ChangeId(static_cast<unsigned short>(l->id - 1 > 0 ? l->id - 1 : 1));
                        l->SetLabel(true);
                        l->ResizeToFit();
                        KitRect r = l->fullRect;
                        r.top = static_cast<short>(r.top - height);
                        r.bottom = static_cast<short>(r.bottom - height);
                        l->Move(r);
                    });
                    if (extraLines == 9) {
                        int filled = 0;
                        ForEachLine([&](QDEquationLineControl* l) {
                            for (int i = 0; i < l->GetMathCount(); ++i)
                                if (l->GetMathWindow(i) && l->GetMathWindow(i)->HasContent()) {
                                    ++filled;
                                    break;
                                }
                        });
                        if (filled >= 9)
                            AppendLine(true);
                    }
                    if (next && IsChild(next))
                        if (LabeledMathWindow* w = next->GetMathWindow(0))
                            MoveFocusTree(w->GetMathWindow());
                }
            }
        } else if (line && d) {
            const int number = line->id;
            d->DeleteExpression(number, -1);
            line->ClearMath();
            if (d->ChangeGraphType(number, d->GetGraphType(number)))
                ReplaceLine(line);
        }
    }
    // Text still waiting in other lines is collected after the renumbering, so the control ids
    // used for storing it match the document's numbers after the deletion.
    AcceptAllChanges();
    ResizeAndRedraw();
}

void QDEquationEditorWindow::ClearExpression(KitThing* thing, bool wholeLine) {
    QDEquationDocument* d = Document();
    QDEquationLineControl* line = GetCurrentControl(thing);
    if (!d || !line)
        return;
    if (wholeLine) {
        d->DeleteExpression(line->id, -1);
        line->ClearMath();
        return;
    }
    // thing chooses the field as well as the line. The document's entry is deleted first, and then
    // the window's text is emptied to match.
    LabeledMathWindow* w = LabeledOf(thing);
    d->DeleteExpression(line->id, line->GetMathIndex(w));
    if (w && w->GetMathWindow())
        w->GetMathWindow()->SetMathObject(QDString(""), true);
}

void QDEquationEditorWindow::ClearAll() {
    QDEquationDocument* d = Document();
    if (!d || !page)
        return;
    {
        KitDrawBracket bracket(this);
        ForEachLine([&](QDEquationLineControl* l) {
            d->DeleteExpression(l->id, -1);
            page->Destroy(l);
        });
        // InitTabWindow counts up from the present value. Without the reset, four old lines and
        // one new one would give 5, and the next line would be numbered 6 instead of 2.
        extraLines = 0;
        KitThing* first = InitTabWindow();
        KitPresentationManager* pm = Presentation();
        if (first && pm) {
            // The focus goes to the first line unless it is already somewhere inside it.
            bool has = false;
            for (KitThing* t = pm->inputThing; t; t = t->parent)
                has = has || t == first;
            if (!has)
                pm->MoveFocusTree(first);
        }
    }
    ResizeAndRedraw();
}

void QDEquationEditorWindow::ChangeType(int kind) {
    FlushQueue();
    // Collected before the kind changes, so that the typed text is part of what the document
    // converts.
    AcceptAllChanges();
    QDEquationDocument* d = Document();
    QDEquationLineControl* line = GetCurrentControl(nullptr);
    // Copied here because ReplaceLine destroys line, and the message at the end still needs the
    // number.
    const int number = line ? line->id : 0;
    if (d && line && d->ChangeGraphType(number, kind)) {
        ReplaceLine(line);
        // The graph shows the new kind's equations now, not at the next
        // accepted line.
        RedrawGraph();
    }
    if (IsVisible())
        Draw();
    FlushQueue();
    // Queued, not handled at once: this command calls AddEditModule for the editor, which should
    // not happen while this method is still running in it. The line number travels in the data.
    if (KitMessageQueue* q = MessageQueue()) {
        KitMessage m(SignalType(kRebuildCommand), this, this, static_cast<unsigned short>(number));
        q->Push(&m);
    }
}

// Brings the two buttons in line with the line in focus. With no such line they keep what they
// show.
void QDEquationEditorWindow::CurrentObjectIndicator() {
    QDEquationDocument* d = Document();
    QDEquationLineControl* line = GetCurrentControl(nullptr);
    if (!d || !line)
        return;
    if (typeButton)
        typeButton->ButtonId(static_cast<unsigned short>(d->GetGraphType(line->id)), false);
    if (lineStyleButton)
        lineStyleButton->ButtonId(static_cast<unsigned short>(d->GetLineStyle(line->id)), false);
}

// Asks an open graph window to redraw and does nothing when there is none; unlike
// SendToVFieldModule it does not open one.
void QDEquationEditorWindow::RedrawGraph() {
    QDMainFrame* frame = mainFrame ? mainFrame : QDWindow::GetMainFrame();
    QDModuleWindow* graph = frame ? frame->GetModuleOfType(VFieldModuleWindow::kModuleType) : nullptr;
    KitMessageQueue* q = MessageQueue();
    if (!graph || !q)
        return;
    KitMessage m(SignalType(kRedrawCommand), graph, this, kRedrawCommand);
    q->Fold(&m);
}

void QDEquationEditorWindow::SendToVFieldModule(const KitMessage& m, bool show) {
    FlushQueue();
    AcceptAllChanges();
    QDMainFrame* frame = mainFrame ? mainFrame : QDWindow::GetMainFrame();
    if (!frame)
        return;
    // The graph is looked for first in the other window and then in the base window. When this
    // editor is itself the base, the choice falls back to the other one, and if that is no graph
    // either, a new window is made.
    QDModuleWindow* other = frame->OtherWindow(this);
    QDModuleWindow* target = nullptr;
    if (other && other->type == VFieldModuleWindow::kModuleType) {
        target = other;
    } else {
        QDModuleWindow* base = frame->BaseWindow();
        target = base && base != this ? base : other;
        if (!target || target->type != VFieldModuleWindow::kModuleType) {
            VFieldDocument* main = MainDocument();
            auto* window = new VFieldModuleWindow(frame->AccompanyWindowRectangle(this), frame, main,
                                                  main ? main->headerFlag != 0 : true);
            frame->AddWindow(window, false);
            target = window;
            // A redraw command ends here when the window has just been made; other commands go on
            // to it.
            if (m.type == SignalType(kRedrawCommand))
                return;
        }
    }
    KitMessage copy = m;
    copy.source = this;
    copy.target = target;
    // Read before HideKeypad, since afterwards it could no longer tell whether the keypad had been
    // up.
    const bool keypadWasOn = frame->KeypadOn();
    frame->HideKeypad();
    // With show the graph comes forward first and the command waits in the queue. Without it the
    // command is handled before this call returns, and the code after it relies on that.
    if (show) {
        frame->ShowWindow(target, true);
        if (KitMessageQueue* q = MessageQueue())
            q->Push(&copy);
    } else {
        target->Message(copy);
        // The graph window came into the keypad's room under the dialog:
        // the frame draws its borders and the rows between the windows,
        // where the dialog's buttons stayed.
        if (keypadWasOn)
            if (KitScreen* screen = Screen()) {
                screen->Invalidate(frame->fullRect);
                screen->BeginDraw(frame);
                frame->Draw();
                screen->EndDraw();
            }
    }
}

// A tab of -1 keeps the document's present tab. Typed text is collected first, since the editor
// may be replaced by the call.
void QDEquationEditorWindow::OnEditModule(int tab, int line) {
    QDEquationDocument* d = Document();
    if (!d)
        return;
    FlushQueue();
    AcceptAllChanges();
    AddEditModule(this, MainDocument(), tab == -1 ? d->GetEditorTab() : tab, true, true, line);
}

void QDEquationEditorWindow::Resize(KitRect r) {
    // The base class goes first, because the new clientRect is needed below. The notebook keeps
    // its top left corner and is stretched to the right and bottom edges.
    QDModuleWindow::Resize(r);
    if (notebook) {
        KitRect n = notebook->fullRect;
        n.right = clientRect.right;
        n.bottom = clientRect.bottom;
        notebook->Resize(n);
    }
}

void QDEquationEditorWindow::Selected(bool on, int line) {
    if (QDEquationDocument* d = Document())
        d->SelectAt(on, line);
    CurrentObjectIndicator();
    RedrawGraph();
}

// A labelled window accepted its content (data 1 parsed, 0 not).
void QDEquationEditorWindow::Accepted(const KitMessage& m) {
    QDEquationDocument* d = Document();
    QDEquationLineControl* line = GetCurrentControl(m.source);
    LabeledMathWindow* w = LabeledOf(m.source);
    if (!d || !line)
        return;
    const std::string text = w ? w->RawText() : std::string();
    QDExpression e(text.c_str(), 0);
    if (m.data == 0)
        e.SetStringExpression(text.c_str());
    // The expression is stored before the line style. GObListDocument replaces or creates the
    // object here, so a style set earlier would land on the old object, or on none.
    d->SetExpression(e, line->id, line->GetMathIndex(w), true);
    if (lineStyleButton)
        d->ChangeLineStyle(line->id, lineStyleButton->ButtonId());
    RedrawGraph();
    if (m.data == 1 && d->CanAddToEnd() && line == GetLastControl() && !text.empty())
        AppendLine(true);
}

unsigned short QDEquationEditorWindow::Message(const KitMessage& m) {
    // A command may replace this editor while it handles it.
    PQDModuleWindow self(this);
    switch (m.type) {
    case MsgClose:
    case MsgQuit:
        if (!closed) {
            // Accept before store: the save covers what the document holds, not what is still in
            // the windows.
            AcceptAllChanges();
            StoreOnce();
        }
        return QDModuleWindow::Message(m);
    case MsgPowerOff:
        // Saves without setting closed, so that the editor can go on after power returns and a
        // later close still saves what was typed since.
        if (!closed) {
            AcceptAllChanges();
            if (VFieldDocument* main = MainDocument())
                main->SaveLast();
        }
        return QDModuleWindow::Message(m);
    case MsgHide:
        FlushQueue();
        AcceptAllChanges();
        return QDModuleWindow::Message(m);
    case MsgShow:
        CurrentObjectIndicator();
        if (auto* bar = dynamic_cast<GraphStatusBar*>(statusBar))
            bar->UpdateStatus();
        return QDModuleWindow::Message(m);
    case kSettingsChanged:
        if (m.data == 1907 || m.data == 1911)
            if (auto* bar = dynamic_cast<GraphStatusBar*>(statusBar))
                bar->UpdateStatus();
        return 0;
    default:
        break;
    }
    QDEquationDocument* d = Document();
    const unsigned short t = m.type;
    if (t == SignalType(kMainWindowCommand)) {
        // Main takes the graph's half when it is not open yet.
        ReplaceModuleWindow(kMainWindowCommand, nullptr, 1, false);
        return 0;
    }
    // The command that ChangeType queues: the same tab is opened again, and the line number from
    // the data is passed along.
    if (t == SignalType(kRebuildCommand)) {
        FlushQueue();
        AcceptAllChanges();
        if (d)
            AddEditModule(this, MainDocument(), d->GetEditorTab(), true, true, static_cast<short>(m.data));
        return 0;
    }
    if (t == SignalType(208) || t == SignalType(209) || t == SignalType(211) || t == SignalType(kDirectionCommand)) {
        FlushQueue();
        AcceptAllChanges();
        // Three commands name their tab: 208 gives 2, 209 gives 1 and 211 gives 0. The direction
        // command gives -1 and so uses the tab stored in the document.
        const int tab = t == SignalType(208) ? 2 : t == SignalType(209) ? 1 : t == SignalType(211) ? 0 : -1;
        if (d)
            AddEditModule(this, MainDocument(), tab < 0 ? d->GetEditorTab() : tab, true, true, 0);
        return 0;
    }
    if (t == SignalType(kDeleteCommand)) {
        DeleteLine(nullptr);
        return 0;
    }
    if (t == SignalType(kClearAllCommand)) {
        // The shared confirmation, as the module window asks it: the box
        // this handler built itself ended in a double free once confirmed.
        if (::ClearAll() == 1002) {
            FlushQueue();
            ClearAll();
            RedrawGraph();
        }
        return 0;
    }
    if (t == SignalType(kViewWindowCommand)) {
        SendToVFieldModule(m, false);
        return 0;
    }
    if (t == SignalType(kRedrawCommand)) {
        SendToVFieldModule(m, true);
        return 0;
    }
    if (t == SignalType(1914) || t == SignalType(3154)) {
        // The copy carries this editor as its source, so if it comes back up from the page it is
        // not sent down again.
        if (m.source != this && page) {
            KitMessage copy = m;
            copy.source = this;
            page->Message(copy);
        }
        return 0;
    }
    if (t == SignalType(CheckId, Select) || t == SignalType(CheckId, Unselect)) {
        QDEquationLineControl* line = GetCurrentControl(nullptr);
        Selected(t == SignalType(CheckId, Select), line ? line->id : 0);
        return 0;
    }
    if (t == SignalType(MathId, 1)) {
        CurrentObjectIndicator();
        return 0;
    }
    if (t == SignalType(AcceptedId, 8)) {
        Accepted(m);
        return 0;
    }
    if (t == SignalType(kTypeButtonId)) {
        ChangeType(m.data);
        return 0;
    }
    // These three commands stand for the kinds 1, 2 and 0, while the type button passes its kind
    // in the data.
    if (t == SignalType(2257) || t == SignalType(2258) || t == SignalType(2259)) {
        ChangeType(t == SignalType(2257) ? 1 : t == SignalType(2258) ? 2 : 0);
        return 0;
    }
    if (t == SignalType(kClearWindowId)) {
        ClearExpression(m.source, false);
        return 0;
    }
    if (t == SignalType(kNotebookId)) {
        const int chosen = m.number;
        // Choosing the tab already open does nothing, so the editor is not rebuilt. A new tab has
        // to be stored before the direction command, which reads it back from the document.
        if (d && chosen != d->GetEditorTab()) {
            d->SetEditorTab(chosen);
            KitMessage direction(SignalType(kDirectionCommand), this, this, kDirectionCommand);
            Message(direction);
        }
        return 0;
    }
    if (t == SignalType(kLineStyleButtonId)) {
        QDEquationLineControl* line = GetCurrentControl(nullptr);
        if (d && line)
            d->ChangeLineStyle(line->id, m.data);
        RedrawGraph();
        return 0;
    }
    // Nothing is stored here, but a filled last line still gets a blank one below it while there
    // is room.
    if (t == SignalType(UnchangedId, 8)) {
        QDEquationLineControl* line = GetCurrentControl(m.source);
        LabeledMathWindow* w = LabeledOf(m.source);
        if (d && line && line == GetLastControl() && d->CanAddToEnd() && w && w->HasContent())
            AppendLine(true);
        return 0;
    }
    if (t == SignalType(SelectionId, Select) || t == SignalType(SelectionId, Unselect)) {
        // The number comes with the message; 0 means the line in focus.
        int number = static_cast<short>(m.data);
        if (!number)
            if (QDEquationLineControl* line = GetCurrentControl(nullptr))
                number = line->id;
        Selected(t == SignalType(SelectionId, Select), number);
        return 0;
    }
    return QDModuleWindow::Message(m);
}
