/*
 * Shows the graph's window settings as two tabbed pages of controls and turns the controls back
 * into settings. CopyFromSettings builds the pages from the settings member and CopyToSettings
 * reads them back, so that member is the one state both share. Choosing another direction,
 * independent variable or axis runs CopyToSettings and then Rebuild, since these choices decide
 * which rows exist. The pointer of a row that is not built stays null, and readers then keep the
 * stored value. OK gets through only when ValidateItems returns 0; after that VFieldViewWindow
 * copies the result into the graph.
 */
#include "apps/diffeq/VFieldWindowDialog.h"

#include <algorithm>

#include "apps/diffeq/VFieldDocument.h"
#include "apps/diffeq/VFieldGraph.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/shared/dialogs/QDValidateString.h"
#include "cas/kernel/CasErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitDrawBracket.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDWindowServices.h"

namespace {

constexpr short kEditWidth = 150;
// A row's control keeps its width and the label takes what is left: the
// boxes of a page end in one line instead of following their labels'
// widths.
constexpr int kBoxInLine = 2;
constexpr unsigned short kPageChanged = 152;

void ShowError(int message) { ErrorWindow(GetLangText(340), GetLangText(message), true); }

// The number an edit shows; an edit that is not shown gives fallback.
obcd ValueOf(QDOBCDEdit* edit, const obcd& fallback) {
    if (!edit || !edit->GetText())
        return fallback;
    // A result of 0 means the text was evaluated. Text that fails gives fallback too, so reading a
    // half-typed edit leaves its setting unchanged.
    obcd v{};
    return ExecuteToOBCD(edit->GetText(), v, 1) == 0 ? v : fallback;
}

SCReal Real(QDOBCDEdit* edit, const SCReal& fallback) { return SCReal(ValueOf(edit, fallback.Value())); }

// The variable a chooser shows: its selected entry's id less one; a fixed
// text keeps the old one.
int Chosen(KitThing* chooser, int fallback) {
    // The chooser may be a list or some other control, and the cast gives null for the latter as
    // well as for a null chooser. Ids count from 1 and 0 means nothing is selected: id 3 gives
    // variable 2.
    auto* list = dynamic_cast<KitList*>(chooser);
    return list && list->GetSelectedId() ? list->GetSelectedId() - 1 : fallback;
}

void Focus(KitThing* t) {
    if (KitPresentationManager* pm = KitThing::Presentation(); pm && t)
        pm->MoveFocusTree(t);
}

} // namespace

// ---- validating notebook

QDValidateNotebook::QDValidateNotebook(const KitRect& rect, unsigned short style, unsigned char pageCount,
                                       unsigned char tabExtra)
    : KitNotebook(rect, style, pageCount, tabExtra) {
    // The dialog's Message handler answers the signal of this id, SignalType(1), by moving the
    // focus.
    id = 1;
}

// Asks the control itself by message. The answer is 0 for a valid entry, ValidReported when the
// control has already shown its error, or otherwise the number of an error the caller has to show.
// A control without an id counts as valid.
unsigned short QDValidateNotebook::ValidateControl(unsigned short controlId, KitThing* thing) {
    if (!controlId || !thing)
        return 0;
    return thing->Message(KitMessage(MsgValidate, thing, this, controlId));
}

// Checks a single control and returns its own code, where the other two checks return
// ValidReported once the error has been shown. The focus moves before the error window opens.
unsigned short QDValidateNotebook::ValidateThing(KitThing* thing) {
    if (!thing || !thing->id)
        return 0;
    const unsigned short r = ValidateControl(thing->id, thing);
    if (r == 0)
        return 0;
    Focus(thing);
    if (r != ValidReported)
        CasErrWin(r);
    return r == ValidReported ? ValidReported : r;
}

// Walks the direct children in order and stops at the first failure, so the user sees one error at
// a time. The error has been shown by the time ValidReported is returned, so a caller must not
// show it again.
unsigned short QDValidateNotebook::ValidateItems(KitThing* container) {
    for (KitThing* c = container ? container->first : nullptr; c; c = c->next) {
        if (!c->id)
            continue;
        if (const unsigned short r = ValidateControl(c->id, c)) {
            Focus(c);
            if (r != ValidReported)
                CasErrWin(r);
            return ValidReported;
        }
    }
    return 0;
}

// Handles just the validate message addressed to the notebook itself and leaves everything else to
// KitNotebook. It checks all pages, not only the visible one.
unsigned short QDValidateNotebook::Message(const KitMessage& m) {
    if (m.type != MsgValidate || m.target != this)
        return KitNotebook::Message(m);
    for (unsigned char i = 0; i < pageCount; ++i) {
        KitThing* page = GetPageClient(i);
        if (!page || page->type != QDPositioningWindow::TypePositioningWindow)
            continue;
        for (KitThing* c = page->first; c; c = c->next) {
            if (!c->id)
                continue;
            const unsigned short r = ValidateControl(c->id, c);
            if (!r)
                continue;
            // The failing control may be on a hidden page, so its tab is selected before it gets
            // the focus.
            SelectTab(i);
            Focus(c);
            if (r != ValidReported)
                CasErrWin(r);
            return ValidReported;
        }
    }
    return 0;
}

// ---- dialog

VFieldWindowDialog::VFieldWindowDialog(VFieldGraph* g, int startTab)
    // Its pages are taller than the room above the keypad: the keypad stays
    // behind the dialog rather than over its buttons.
    : QDAutoFitDialog(1, 0, GetLangText(155), KeypadBehind), graph(g), tab(static_cast<unsigned char>(startTab == 1 ? 1 : 0)) {
    // Without a graph the settings keep their initial values.
    if (graph)
        settings.CopyFromGraph(*graph);
    KitRect r = clientRect;
    // Leaves 40 rows below the notebook for the buttons, which are 34 high.
    r.bottom = static_cast<short>(r.bottom - 40);
    notebook = new QDValidateNotebook(r, KitNotebook::StyleTextTabs | 0x104, 2, 8);
    notebook->SetTabString(0, GetLangText(1711));
    notebook->SetTabString(1, GetLangText(1712));
    notebook->CalculateTabPositions();
    QDDialog::Add(notebook, 0);
    // OK, Cancel and Default on the bottom line, in the dialog's own window:
    // beside it they would lie under that window's background.
    const int texts[3] = {93, 94, 2109};
    const unsigned short ids[3] = {1002, 1003, IdDefault};
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new KitTextButton(KitRect(0, 0, 97, 34), GetLangText(texts[i]), ids[i], 0x8080, 0xFFFF);
        Add(buttons[i], 0);
    }
    // Has to come last: it fills the notebook made above, and through FitToPages it moves the
    // buttons from their provisional place at 0, 0.
    CopyFromSettings();
}

void VFieldWindowDialog::FitToPages() {
    // CopyFromSettings calls this after PositionItems, because the measuring below relies on rows
    // that already have their places.
    if (!notebook || !window)
        return;
    // The taller page's rows decide the notebook's height: a row past its
    // bottom would be cut. The dialog grows or shrinks with it, within the
    // screen.
    short need = 0;
    for (QDPositioningWindow* page : pages)
        if (page && page->first)
            need = std::max<short>(need, static_cast<short>(page->ChildrenRect().bottom - page->fullRect.top + 6));
    // A negative delta shrinks the dialog and a positive one is capped by the room left under it.
    // If the rows need 180 and the page has 150, delta is 30; with only 20 left down to the
    // screen's bottom it becomes 20.
    short delta = static_cast<short>(need - notebook->pageRect.Height());
    if (KitPresentationManager* pm = Presentation())
        delta = std::min<short>(delta, static_cast<short>(pm->fullRect.bottom - fullRect.bottom));
    if (need > 0 && delta != 0) {
        // Dialog, window and notebook take the same delta, from the outside in, which keeps the
        // margins between them. The pages follow last because pageRect is read from the resized
        // notebook.
        KitRect r = fullRect;
        r.bottom = static_cast<short>(r.bottom + delta);
        Resize(r);
        r = window->fullRect;
        r.bottom = static_cast<short>(r.bottom + delta);
        window->Resize(r);
        r = notebook->fullRect;
        r.bottom = static_cast<short>(r.bottom + delta);
        notebook->Resize(r);
        notebook->CalculateTabPositions();
        for (QDPositioningWindow* page : pages)
            if (page)
                page->Resize(notebook->pageRect);
    }
    // The buttons go under the notebook once its size is known.
    const KitRect c = window->clientRect;
    const short top = static_cast<short>(c.bottom - 35), bottom = static_cast<short>(c.bottom - 1);
    // Left, centred and right. In a client area from 0 to 300 the buttons, 97 wide, start at 2,
    // 102 and 203.
    const short lefts[3] = {static_cast<short>(c.left + 2), static_cast<short>(c.left + c.Width() / 2 - 48),
                            static_cast<short>(c.right - 97)};
    for (int i = 0; i < 3; ++i)
        if (buttons[i])
            buttons[i]->Resize(KitRect(lefts[i], top, static_cast<short>(lefts[i] + 97), bottom));
}

void VFieldWindowDialog::CopyFromGraph(VFieldGraph* g) {
    if (g)
        settings.CopyFromGraph(*g);
    CopyFromSettings();
}

void VFieldWindowDialog::CopyFromSettings() {
    // Some rows below are built only under a condition. Without this reset, their pointers would
    // still refer to controls of the previous pages.
    xMin = xMax = yMin = yMax = t0 = tMin = tMax = nullptr;
    steps = nullptr;
    field = direction = nullptr;
    independent = xAxis = yAxis = nullptr;
    for (int i = 0; i < 2; ++i) {
        auto* page = new QDPositioningWindow(notebook->pageRect);
        page->container = page;
        pages[i] = page;
    }
    QDPositioningWindow* window = pages[0];
    xMin = new QDOBCDEdit(kEditWidth, settings.xMin.Value(), IdXMin);
    xMax = new QDOBCDEdit(kEditWidth, settings.xMax.Value(), IdXMax);
    yMin = new QDOBCDEdit(kEditWidth, settings.yMin.Value(), IdYMin);
    yMax = new QDOBCDEdit(kEditWidth, settings.yMax.Value(), IdYMax);
    window->AddDialogRow(1721, xMin, kBoxInLine);
    window->AddDialogRow(1722, xMax, kBoxInLine);
    window->AddDialogRow(1723, yMin, kBoxInLine);
    window->AddDialogRow(1724, yMax, kBoxInLine);
    field = new QDAutoComboBox(kEditWidth, 110, IdField, 8);
    static const unsigned short kFieldTexts[] = {698, 1708, 2133, 0};
    field->LoadPrompts(kFieldTexts);
    field->AutoFitHeight(false);
    // SetSelected takes an index from 0 while the Field constants are ids from 1, hence the - 1.
    // Arrow styles 1 and 2 both show as arrows: with the field on, style 2 selects index 1, the
    // second entry.
    field->SetSelected(static_cast<short>(!settings.fieldOn ? FieldNone - 1
                                          : (settings.arrowStyle == 1 || settings.arrowStyle == 2) ? FieldArrows - 1
                                                                                                    : FieldLine - 1));
    window->AddDialogRow(2132, field, kBoxInLine);
    steps = new QDIntEdit(kEditWidth, settings.steps, IdSteps);
    // The same bounds that VFieldWindowSettings::CopyToGraph requires before it takes the steps
    // over.
    steps->SetValidRange(1, VFieldGraph::kMaxSteps);
    window->AddDialogRow(1713, steps, kBoxInLine);

    window = pages[1];
    direction = new QDAutoComboBox(kEditWidth, 110, IdDirection, 8);
    static const unsigned short kDirections[] = {1715, 1716, 1717, 0};
    direction->LoadPrompts(kDirections);
    direction->AutoFitHeight(false);
    // A stored direction outside 0 to 2 shows as the first entry.
    direction->SetSelected(static_cast<short>(settings.direction >= 0 && settings.direction <= 2 ? settings.direction : 0));
    window->AddDialogRow(1714, direction, kBoxInLine);
    if (graph) {
        independent = graph->IndependList(settings.independent);
        window->AddDialogRow(1718, independent, kBoxInLine);
    }
    if (settings.UseTMinMax()) {
        QDString name;
        if (graph && graph->CurrentList())
            graph->CurrentList()->GetVarLabel(settings.independent, name);
        // The start value is labelled with the independent variable's name, so x gives "x0"; with
        // no name available the label is "t0".
        const std::string label = std::string(name.Text() ? name.Text() : "t") + "0";
        t0 = new QDOBCDEdit(kEditWidth, settings.t0, IdT0);
        window->AddDialogRow(label.c_str(), t0, kBoxInLine);
        const bool x = settings.independent == 1;
        // Direction 1 has no row for the lower limit and direction 2 none for the upper one. The
        // limit left out keeps its stored value when the page is read back.
        if (settings.direction != 1) {
            tMin = new QDOBCDEdit(kEditWidth, settings.tMin, IdTMin);
            window->AddDialogRow(x ? 1721 : 1725, tMin, kBoxInLine);
        }
        if (settings.direction != 2) {
            tMax = new QDOBCDEdit(kEditWidth, settings.tMax, IdTMax);
            window->AddDialogRow(x ? 1722 : 1726, tMax, kBoxInLine);
        }
    }
    if (graph) {
        xAxis = graph->AxisList(settings.GetXAxis(), settings.independent, IdXAxis);
        window->AddDialogRow(1719, xAxis, kBoxInLine);
        yAxis = graph->AxisList(settings.GetYAxis(), settings.independent, IdYAxis);
        window->AddDialogRow(1720, yAxis, kBoxInLine);
    }
    for (int i = 0; i < 2; ++i) {
        // The rows are placed before FitToPages measures them.
        pages[i]->PositionItems();
        notebook->SetPageClient(static_cast<unsigned char>(i), pages[i]);
    }
    FitToPages();
    // SelectTab is used only for a real change of page. When the wanted page is already current,
    // its new client is added directly.
    if (notebook->currentPage != tab)
        notebook->SelectTab(tab);
    else
        notebook->AddCurrentPageClient(0);
}

void VFieldWindowDialog::CopyToSettings() {
    settings.xMin = Real(xMin, settings.xMin);
    settings.xMax = Real(xMax, settings.xMax);
    settings.yMin = Real(yMin, settings.yMin);
    settings.yMax = Real(yMax, settings.yMax);
    // The conversion to an integer drops any fraction, and text that does not evaluate leaves the
    // old step count.
    if (steps && steps->GetText()) {
        obcd v{};
        if (ExecuteToOBCD(steps->GetText(), v, 1) == 0)
            settings.steps = static_cast<int32_t>(NormalOBCDToDouble_(&v));
    }
    switch (field ? field->GetSelectedId() : 0) {
    // arrowStyle is left alone here, so switching the field off does not lose it.
    case FieldNone: settings.fieldOn = 0; break;
    case FieldArrows:
        settings.fieldOn = 1;
        settings.arrowStyle = 1;
        break;
    case FieldLine:
        settings.fieldOn = 1;
        settings.arrowStyle = 0;
        break;
    default: break;
    }
    if (direction && direction->GetSelectedId())
        settings.direction = direction->GetSelectedId() - 1;
    settings.independent = Chosen(independent, settings.independent);
    settings.xAxis = Chosen(xAxis, settings.xAxis);
    settings.yAxis = Chosen(yAxis, settings.yAxis);
    settings.t0 = ValueOf(t0, settings.t0);
    settings.tMin = ValueOf(tMin, settings.tMin);
    settings.tMax = ValueOf(tMax, settings.tMax);
    tab = notebook ? notebook->currentPage : tab;
}

void VFieldWindowDialog::CopyToGraph(VFieldGraph* g) {
    CopyToSettings();
    if (g)
        settings.CopyToGraph(*g);
}

KitThing* VFieldWindowDialog::GetDefaultTabFocus() {
    if (!notebook || notebook->currentPage == 0)
        return xMin;
    // The row of t0 exists only while UseTMinMax holds; otherwise the direction chooser, the
    // page's first row, takes the focus.
    return t0 ? static_cast<KitThing*>(t0) : direction;
}

unsigned short VFieldWindowDialog::ValidateItems() {
    // The controls of both pages are checked one by one first; the comparisons between fields
    // below rely on each of them being valid.
    for (QDPositioningWindow* page : pages)
        if (page)
            if (const unsigned short r = notebook->ValidateItems(page))
                return r;
    auto fail = [](int message) {
        ShowError(message);
        return static_cast<unsigned short>(message);
    };
    const SCReal x0 = Real(xMin, settings.xMin), x1 = Real(xMax, settings.xMax);
    const SCReal y0 = Real(yMin, settings.yMin), y1 = Real(yMax, settings.yMax);
    // Equal bounds are refused too, as with 2 and 2. This also keeps dx and dy from being zero in
    // the division further down.
    if (!(x0 < x1))
        return fail(407);
    if (!(y0 < y1))
        return fail(407);
    // Applies only when both limit rows are shown, that is, when the direction is neither 1 nor 2.
    if (tMin && tMax && !(Real(tMin, SCReal()) < Real(tMax, SCReal())))
        return fail(407);
    if (t0 && tMin && tMax) {
        const SCReal t = Real(t0, SCReal());
        // The start must lie strictly inside: limits 0 and 10 accept 5 but refuse 0 and 10.
        if (!(Real(tMin, SCReal()) < t && t < Real(tMax, SCReal())))
            return fail(2134);
    }
    const SCReal dx = x1 - x0, dy = y1 - y0;
    // Dividing the larger extent by the smaller covers a window too wide and one too tall with one
    // test. Extents of 1000000 and 5 give 200000 and are refused, while exactly 100000 passes.
    const SCReal ratio = dx > dy ? dx / dy : dy / dx;
    if (ratio > plane::Int(100000))
        return fail(359);
    return 0;
}

// Changes only the settings; the caller has to run Rebuild to show them.
void VFieldWindowDialog::SetDefaults() {
    const SWInterval x = VFieldGraph::DefaultXRange(), y = VFieldGraph::DefaultYRange();
    settings.xMin = x.lo;
    settings.xMax = x.hi;
    settings.tMin = x.lo.Value();
    settings.tMax = x.hi.Value();
    // The middle of the x range: 2 to 10 gives 2 + 8 / 2 = 6, which meets the check that the start
    // lies between the limits.
    settings.t0 = (x.lo + (x.hi - x.lo) / plane::Int(2)).Value();
    settings.yMin = y.lo;
    settings.yMax = y.hi;
    settings.fieldOn = 1;
    settings.arrowStyle = 1;
    settings.steps = 12;
    settings.direction = 0;
    // Kind 2, the phase plane, starts with variable 0 as the independent one, the other kinds with
    // variable 1.
    settings.independent = settings.kind == 2 ? 0 : 1;
    // An axis is reset only where the user can choose it; one shown as fixed text keeps its
    // variable.
    if (dynamic_cast<KitList*>(xAxis))
        settings.xAxis = 1;
    if (dynamic_cast<KitList*>(yAxis))
        settings.yAxis = settings.kind == 0 ? 3 : 2;
}

void VFieldWindowDialog::Rebuild() {
    // Messages still waiting may be meant for controls that are about to be replaced, so the queue
    // is emptied first.
    if (KitMessageQueue* q = MessageQueue())
        q->Flush();
    KitDrawBracket bracket(this);
    // CopyFromSettings selects the page given by tab, so the current page is noted before the
    // pages are built anew.
    tab = notebook->currentPage;
    CopyFromSettings();
    if (KitScreen* screen = Screen())
        screen->Invalidate(fullRect);
    if (IsVisible())
        Draw();
}

unsigned short VFieldWindowDialog::Message(const KitMessage& m) {
    const unsigned short t = m.type;
    if (t == MsgGainFocus) {
        const unsigned short r = QDAutoFitDialog::Message(m);
        // The base class deals with the focus first; moving it earlier could be undone by that
        // handling.
        Focus(GetDefaultTabFocus());
        return r;
    }
    if (t == kPageChanged || t == SignalType(1)) {
        Focus(GetDefaultTabFocus());
        return 0;
    }
    if (t == SignalType(IdDirection, 13) || t == SignalType(IdIndependent, 13) || t == SignalType(IdXAxis, 13) ||
        t == SignalType(IdYAxis, 13)) {
        // The pages are read back before they are rebuilt, otherwise numbers typed but not yet
        // stored would be lost.
        CopyToSettings();
        Rebuild();
        return 0;
    }
    if (t == SignalType(IdDefault)) {
        SetDefaults();
        Rebuild();
        return 0;
    }
    // A failed check swallows the OK signal, so the dialog stays open for a correction.
    if (t == SignalType(1002) && ValidateItems() != 0)
        return 0;
    return QDAutoFitDialog::Message(m);
}

bool VFieldViewWindow(VFieldDocument* document, int& tab) {
    VFieldGraph* graph = document ? document->GetGraph() : nullptr;
    if (!graph)
        return false;
    auto* dialog = new VFieldWindowDialog(graph, tab);
    const unsigned short answer = dialog->ExecuteFlush(true, false);
    // Noted after Cancel as well as OK, and before the dialog is deleted.
    tab = dialog->notebook ? dialog->notebook->currentPage : tab;
    const bool ok = answer == 1002;
    if (ok) {
        // The controls are read here, so this must precede the delete. The change is announced
        // once the graph holds the new values.
        dialog->CopyToGraph(graph);
        PushSysChangedMessage(1905);
    }
    delete dialog;
    return ok;
}
