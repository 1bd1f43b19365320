// The geometry window's measurement box (the value of the current
// selection and its lock), the measure select button, the status text of
// the selection, new measurements, text and expression labels (placed in
// the first free text row at the top of the view), the number and text
// dialogs, and the commands that install the basic drawing modes.
#include <string>

#include "apps/geometry/GeometryCreationModes.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/geometry/GeometryWindowDrawing.h"
#include "apps/geometry-objects/GAnnotation.h"
#include "apps/geometry-objects/GMExpressionString.h"
#include "apps/geometry-objects/GMeasurement.h"
#include "apps/geometry-objects/GeometryView.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/graphics/GeomWindow.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/shared/dialogs/QDAutoFitDialog.h"
#include "apps/shared/dialogs/QDPositioningWindow.h"
#include "apps/shared/dialogs/QDValidateString.h"
#include "apps/graph-app/QDFloatSliderWindowMain.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/QDExpression.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/windows/MathWindowQD.h"
#include "mathedit/windows/ScrollableMathWindowQD.h"
#include "numbers/CalIntegerConversions.h"
#include "system/GeometrySetupFlags.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDMultiButton.h"
#include "toolkit/widgets/QDTabbedWindow.h"

using geometry_window::ScreenDrawing;
using geometry_window::SliderKindOf;

namespace geometry_measurements {

// Two display kinds get special treatment. UpdateMeasurementFocus moves the focus to the box for
// either of them, and the second also decides whether UpdateMeasurementButtons adds or removes the
// extra buttons.
constexpr unsigned short kNameDisplay = 2073, kExpressionShown = 2068;
// "ERROR!" and "Invalid Measurement".
constexpr int kErrorTitle = 340, kInvalidMeasurement = 1668;
// "Only values that keep the drawing within -100000 and 100000 are taken."
constexpr int kValuesTaken = 3222;

// Null is accepted because a button such as animationButton may not exist at the moment. A thing
// without a parent has its area invalidated but is not redrawn.
void RedrawThing(KitThing* t) {
    if (!t) return;
    if (KitScreen* s = KitThing::Screen()) s->Invalidate(t->fullRect);
    if (t->parent) t->Redraw();
}

// A measurement goes by two numbers: its display kind, and its menu id, which is 144 higher. Both
// 2057 and 2201 pass. The two ranges do not meet, since the lowest menu id, 2201, lies above the
// highest display kind, 2077.
bool Measurable(unsigned short kind) {
    static constexpr unsigned short kKinds[] = {2057, 2059, 2060, 2063, 2066, 2067, 2070, 2074, 2076, 2077};
    for (unsigned short k : kKinds)
        if (kind == k || kind == k + 144) return true;
    return false;
}

// The calculator's angle signs.
constexpr char kAngleSign[] = "\xEE\x0B";
constexpr char kSupplementarySign[] = "\xEE\x12";

} // namespace geometry_measurements


// Null means either no document or no typed selection, so callers test one pointer. Read it again
// after a call that deletes or finds the selection anew, because the old pointer may then be
// stale; UpdateEditDisplay does so right after OwnDisplay.
GeometrySelection* GeometryModuleWindow::CurrentSelection() const {
    GeometryDocument* d = Document();
    return d ? d->current_selection.Get() : nullptr;
}

// ---- the measurement box

void GeometryModuleWindow::UpdateEditDisplay(bool report) {
    // AddUI makes the lock and the box. Until both exist there is nothing to show, and calls made
    // before that return here.
    if (!lockButton || !measurementBox) return;
    // A call from inside one already running changes nothing.
    if (editDisplayBusy) {
        editDisplayBusy = false;
        return;
    }
    editDisplayBusy = true;
    GeometryDocument* d = Document();
    GeometrySelection* s = CurrentSelection();
    QDString text("");
    if (d && s && GetSelectedCount() > 0) {
        // An open slider serves one kind of value. When the selection now shows another kind, the
        // slider is closed rather than left working on a value the box no longer shows.
        if (sliderWindow && SliderKindOf(s->LastDisplayType()) != sliderWindow->kind) SliderClose();
        if (report) {
            const bool kept = keepStateOnFocus;
            // With report set, the selection runs its own display step, which may refuse the value
            // with a message or mark a member for deletion. The message is held back until the
            // selection and the lock are settled, so the error window opens over a consistent
            // state. The focus flag is read before that step and set again just before the window
            // opens.
            QDString message;
            const bool acceptable = s->OwnDisplay(this, message);
            if (s->MemberIsMarkedForDeletion()) {
                // The typed selection goes first, because the engine is about to delete one of its
                // members. FindCurrentSelection then looks at what is still selected, which is why
                // s is fetched again below and may be null.
                d->current_selection.DeleteSelection();
                d->engine.delete_marked_objects();
                d->FindCurrentSelection();
                FullRedraw();
            }
            s = CurrentSelection();
            lockButton->SetSelected(s && s->IsLocked(&d->engine));
            if (s) text = s->AsString(s->LastDisplayType());
            if (!acceptable && !message.IsEmpty()) {
                if (kept) keepStateOnFocus = true;
                ErrorWindow(GetLang(340), message.Text(), true);
            }
        } else {
            lockButton->SetSelected(s->IsLocked(&d->engine));
            text = s->AsString(s->LastDisplayType());
        }
    } else {
        lockButton->SetSelected(false);
    }
    if (mainFrame) mainFrame->ReleaseUndoThing(measurementBox);
    UpdatePropertiesMenu();
    {
        ScreenDrawing drawing(this);
        measurementBox->DataSet(text.Text());
        KitPresentationManager* pm = Presentation();
        // When the box has the input, the mark runs over the whole new text. Its end is a byte
        // length, not a count of signs: the angle sign alone takes two bytes.
        if (pm && pm->inputThing == measurementBox) measurementBox->SetMark(0, static_cast<short>(text.ByteLength()));
        geometry_measurements::RedrawThing(measurementBox);
        geometry_measurements::RedrawThing(lockButton);
        geometry_measurements::RedrawThing(animationButton);
    }
    editDisplayBusy = false;
}

// Asks the selection for a new selector button and sets it to the kind shown last. If the button
// does not offer that kind, it keeps its own entry, and the kind that entry stands for becomes the
// selection's display type. Call this before UpdateEditDisplay, which writes the value of that
// type. The new button is handed to SetMeasureSelectButton, which keeps or deletes it.
void GeometryModuleWindow::UpdateMeasureButton() {
    ModifyUIForAnimation();
    GeometrySelection* s = CurrentSelection();
    QDDropDownButton* button = s && !animationUIShown && GetSelectedCount() > 0 ? s->GetSelectorButton() : nullptr;
    if (button) {
        const int index = button->GetIndex(static_cast<short>(s->LastDisplayType()));
        if (index >= 0) button->SetIndex(index);
        s->SetDisplayType(button->ButtonId());
        // The button is moved to 0, 0 at its own size because SetMeasureSelectButton adds the
        // place to these coordinates. With the lock's right edge at 297, a button from 0 to 40
        // ends up from 298 to 338.
        KitRect origin(0, 0, static_cast<short>(button->fullRect.right - button->fullRect.left),
                       static_cast<short>(button->fullRect.bottom - button->fullRect.top));
        button->Move(origin);
        UpdateMeasurementMenu(button);
        SetMeasureSelectButton(button);
        geometry_measurements::RedrawThing(this);
    } else {
        SetMeasureSelectButton(nullptr);
    }
}

// Takes over the button it is given. With a toolbar, the old button is deleted and the new one put
// to the right of the lock; without one, the new button is deleted. Passing null takes the present
// button away, and passing the present one changes nothing but the measurement buttons.
void GeometryModuleWindow::SetMeasureSelectButton(QDDropDownButton* button) {
    auto* panel = dynamic_cast<QDTabbedWindow*>(uiWindow);
    if (panel && panel->firstPane && button != measureSelectButton) {
        ScreenDrawing drawing(this);
        if (measureSelectButton) {
            // The pane has to let go of the button before it is deleted, or it would keep a
            // pointer to freed memory.
            panel->firstPane->Remove(measureSelectButton, 0);
            delete measureSelectButton;
        }
        measureSelectButton = button;
        if (button) {
            KitRect at = button->fullRect;
            const KitRect& pane = panel->firstPane->fullRect;
            const short left = lockButton ? static_cast<short>(lockButton->fullRect.right + 1) : pane.left;
            at.left = static_cast<short>(at.left + left);
            at.right = static_cast<short>(at.right + left);
            at.top = static_cast<short>(at.top + pane.top);
            at.bottom = static_cast<short>(at.bottom + pane.top);
            button->Move(at);
            panel->firstPane->Add(button, 0);
        }
        // The toolbar makes room for it, or takes the room back.
        ModifyUIForAnimation();
    } else if (button != measureSelectButton) {
        // Without a toolbar the button has nowhere to go.
        delete button;
        button = nullptr;
    }
    if (!button) {
        // Without a selector no kind is on offer, so null turns the measurement and slider menu
        // items off and an open slider is closed.
        UpdateMeasurementMenu(nullptr);
        if (sliderWindow) SliderClose();
    }
    UpdateMeasurementButtons();
}

// The extra buttons depend on the selector alone: it must exist, be visible and stand on the
// expression kind. In any other case they are removed, so this can be called after every change of
// the selector.
void GeometryModuleWindow::UpdateMeasurementButtons() {
    if (measureSelectButton && (measureSelectButton->status & StatusVisible) &&
        measureSelectButton->ButtonId() == geometry_measurements::kExpressionShown)
        AddMeasurementButtons();
    else
        RemoveMeasurementButtons();
}

// Takes each button out of its parent before deleting it. The list is emptied afterwards, so a
// second call finds nothing to delete.
void GeometryModuleWindow::RemoveMeasurementButtons() {
    for (KitThing* b : measurementButtons) {
        if (b->parent) b->parent->Remove(b, 0);
        delete b;
    }
    measurementButtons.clear();
}

void GeometryModuleWindow::ClearEditExpressionMode() {
    if (measurementBox) measurementBox->expression_mode = 0;
    RemoveMeasurementButtons();
}

// The focus moves for the two display kinds named at the top of the namespace. For the other kinds
// it stays where the user left it, for instance on the drawing.
void GeometryModuleWindow::UpdateMeasurementFocus() {
    GeometrySelection* s = CurrentSelection();
    if (!s || !measurementBox) return;
    const unsigned short t = s->LastDisplayType();
    if (t == geometry_measurements::kNameDisplay || t == geometry_measurements::kExpressionShown)
        if (KitPresentationManager* pm = Presentation()) pm->MoveFocusTree(measurementBox);
}

// The selected marks are cleared first, since FindCurrentSelection works from them, and the button
// and box then follow the empty selection. While the animation UI is up, the button and box are
// left alone.
void GeometryModuleWindow::UnselectAll() {
    GeometryDocument* d = Document();
    if (!d) return;
    d->engine.display_list.select_all(false);
    d->FindCurrentSelection();
    if (!animationUIShown) {
        SetMeasureSelectButton(nullptr);
        UpdateEditDisplay(false);
    }
}

void GeometryModuleWindow::UpdateStatusFromSelection() {
    GeometrySelection* s = CurrentSelection();
    SetStatusText(s ? s->StatusString() : QDString(""));
    CheckEditExpressionMode();
}

// Applies the typed value first and judges it afterwards. Two flags carry the verdict: the world
// window's overflow, for a drawing grown too large, and lockRefused, for a value the lock did not
// take. Depending on them the change is undone, a message is shown, or both.
void GeometryModuleWindow::OnMeasurementBoxConfirmed() {
    GeometryDocument* d = Document();
    ClearStatusBar();
    GeometrySelection* s = CurrentSelection();
    const QDString text(measurementBox ? measurementBox->GetText() : "");
    // Cleared so that the flag read further down comes from this value and not from an earlier
    // one.
    if (view && view->worldWindow) view->worldWindow->overflow = 0;
    // The view before the value, for a value taken back.
    const s_region viewBefore = view && view->worldWindow ? view->worldWindow->world : s_region();
    // Whether Zoom to Fit shows the whole drawing.
    auto fits = [d] {
        s_region box;
        // No document, or a drawing without a bounding box, counts as fitting, so an empty drawing
        // does not lead to an overflow.
        return !d || !d->engine.display_list.has_bounding_box(box, false, true) || GeometryView::CanFit(box);
    };
    // A drawing that was already too large before is not held against the new value: the later
    // test sets overflow only when the drawing went from fitting to not fitting.
    const bool fittedBefore = fits();
    const bool locked = d && s && s->IsLocked(&d->engine);
    // Asked now, because the selection may have been replaced by the time the message is due.
    const bool reportsItself = s && s->ReportsRefusedLock();
    if (locked) {
        // The undo state is saved while the old lock still stands, so that Undo can bring back
        // both the value and the lock. As it is saved here, DoLock gets false, where the other
        // branch passes true.
        d->SaveStateForUndo();
        s->OnUnlockConstraint(&d->engine);
        if (lockButton) lockButton->SetSelected(true);
        DoLock(text, false);
    } else {
        DoLock(text, true);
    }
    const bool refused = s && lockRefused;
    // Once the drawing's scale is set, a length moves an end instead of
    // scaling the drawing: one that moves it past what Zoom to Fit shows
    // is taken back as a scale past it is.
    if (fittedBefore && !fits() && view && view->worldWindow) view->worldWindow->overflow = 1;
    SetCongruenceEditColor();
    UpdateEditDisplay(false);
    // A value that puts the drawing out of the screen's coordinates is
    // taken back, and so is the unlocking of a locked value whose new value
    // was refused: the drawing stays as it was, lock and all.
    const bool overflow = d && view && view->worldWindow && view->worldWindow->overflow;
    // Three cases: an overflow is undone; a refusal of a value that was locked is undone, because
    // its lock has already been taken off; a refusal of a value that was not locked goes straight
    // on to the message.
    if (overflow || (d && locked && refused)) {
        if (view && view->worldWindow) view->worldWindow->overflow = 0;
        ScreenDrawing drawing(this);
        // Undo returns to the state saved before the value. Saving once more makes the restored
        // drawing the state held for undo. The typed selection is then found again, since the
        // objects behind it may have changed.
        d->Undo();
        d->SaveStateForUndo();
        // The old view is restored after an overflow only, and only if it can be shown: viewBefore
        // is an empty region when there was no world window. The document's copy of the view is
        // set along with it so that the two agree.
        if (overflow && view && GeomWindow::CanShow(viewBefore)) {
            view->Zoom(viewBefore);
            d->view_window = viewBefore;
        }
        d->FindCurrentSelection();
        // The selection found again shows the kind shown before.
        UpdateMeasureButton();
        UpdateEditDisplay(false);
        FullRedraw();
    }
    // A value the drawing cannot take is told of, as the formula kinds tell
    // of theirs.
    if ((overflow || refused) && !reportsItself) {
        // The box gives the focus back to whoever had it. Only when that is
        // this window is its next focus gain the box's return; kept for the
        // measurement box, the flag spoilt the user's next tap on the
        // drawing, which then found the view still waiting for a drop and
        // picked nothing until a tool was chosen again.
        const KitPresentationManager* pm = Presentation();
        if (!(pm && measurementBox && pm->inputThing == measurementBox)) keepStateOnFocus = true;
        // A value refused for the drawing's extent says which are taken.
        std::string text = GetLangText(geometry_measurements::kInvalidMeasurement);
        if (overflow) text += std::string("\r\n") + GetLangText(geometry_measurements::kValuesTaken);
        ErrorWindow(GetLang(geometry_measurements::kErrorTitle), text.c_str(), true);
    }
}

// Locking uses the text now in the box, so a typed value that was not yet confirmed is the one
// locked, and DoLock is passed true instead of a state being saved here. Unlocking ignores the
// text; its state is saved before the constraint goes, so that Undo can restore it.
void GeometryModuleWindow::OnLockToggled(bool on) {
    if (on) {
        CalcBusyDispON();
        DoLock(QDString(measurementBox ? measurementBox->GetText() : ""), true);
        return;
    }
    GeometryDocument* d = Document();
    GeometrySelection* s = CurrentSelection();
    if (!d || !s) return;
    d->SaveStateForUndo();
    s->OnUnlockConstraint(&d->engine);
    d->engine.resolve_constraints();
    FullRedraw();
    UpdateEditDisplay(false);
    ActivateUndo();
}

// ---- new labels

s_point GeometryModuleWindow::GetInitialAnnotationPosition() {
    if (!view || !view->worldWindow) return s_point();
    SCWorldWindow* w = view->worldWindow;
    const KitRect r = view->clientRect;
    const KitPoint p(static_cast<short>(r.left + 2 + 5 * gbUnpinnedBitmap.width), static_cast<short>(r.top + 2));
    s_point result = w->ScreenToWorld(p);
    GeometryDocument* d = Document();
    if (!d) return result;
    // The height of an X in the view's font stands for the height of a text row.
    int width = 0, h = 0;
    view->GetTextSize(QDString("X"), width, h, nullptr);
    // Rows are h + 2 apart. In a view 150 high with h at 13, n is 10 and the rows start 2, 17, 32
    // and so on below the top. If not even one row fits, or if all are taken, the first row's
    // place is returned.
    const int n = h + 2 > 0 ? (r.bottom - r.top) / (h + 2) : 0;
    if (n <= 0) return result;
    QDRect row;
    // The tested row spans the whole width although a new label starts further in, so text
    // anywhere on the row makes it taken.
    row.left = r.left;
    row.right = r.right;
    row.top = p.y;
    row.bottom = static_cast<short>(p.y + h);
    for (int i = 0; i < n; ++i) {
        const s_region world = w->ScreenToWorld(row);
        bool taken = false;
        for (gobject* o : d->engine.display_list.live()) {
            // Only visible text and measurements block a row. Points, lines and curves may lie
            // under a new label.
            const int t = o->type();
            if (o->visible() &&
                (t == gtype::kExpression || t == gtype::kMeasurement || t == gtype::kAnnotation ||
                 t == gtype::kMathAnnotation) &&
                o->intersects_region(world, row)) {
                taken = true;
                break;
            }
        }
        if (!taken) {
            // World y grows upward, so the top edge of the screen row is the region's ymax. The x
            // found for the first row is kept.
            result.y = world.ymax;
            return result;
        }
        row.top = static_cast<short>(row.top + h + 2);
        row.bottom = static_cast<short>(row.bottom + h + 2);
    }
    return result;
}

QDString GeometryModuleWindow::GetInitialMeasurementName(unsigned short kind) {
    // Both numberings lead to one index: 2074 gives 17, while 2218 gives 161, which is over 20,
    // and is then taken from 2201 to give 17 as well. An index without a case, or a kind out of
    // range, yields the bare ": ".
    int k = kind - 2057;
    if (k > 20) k = kind - 2201;
    QDString caption("");
    if (k >= 0 && k <= 20) {
        GeometrySelection* s = CurrentSelection();
        switch (k) {
        case 0: caption = QDString(geometry_measurements::kAngleSign); break;
        case 2: caption = QDString(GetLang(1660)); break;
        case 3: caption = QDString(GetLang(s && (s->type() == 4 || s->type() == 5) ? 2125 : 2608)); break;
        case 6: caption = QDString(GetLang(2126)); break;
        case 9: caption = QDString(GetLang(2127)); break;
        case 10: caption = QDString(GetLang(2128)); break;
        case 13: caption = QDString(GetLang(1655)); break;
        case 17: caption = QDString(GetLang(1654)); break;
        case 19: caption = QDString(GetLang(1653)); break;
        case 20: caption = QDString(geometry_measurements::kSupplementarySign); break;
        default: break;
        }
    }
    caption += ": ";
    return caption;
}

// Makes the label, then leaves it as the sole selection. A kind that is neither measurable nor the
// attached angle returns false before anything is changed, and so does a failed creation, so the
// old selection survives both.
bool GeometryModuleWindow::CreateMeasurement(unsigned short kind, bool menuId, const s_point& position) {
    GeometryDocument* d = Document();
    if (!d) return false;
    gobject* made = nullptr;
    if (geometry_measurements::Measurable(kind)) {
        const QDString caption = GetInitialMeasurementName(kind);
        // The flag alone decides the subtraction: 2201 with menuId becomes 2057. The caller must
        // pass a flag that matches the number, since Measurable accepts both forms.
        const uint16_t shown = static_cast<uint16_t>(menuId ? kind - 144 : kind);
        gmeasurement* m = d->CreateMeasurement(position, gmeasurement::kNoAttachment, shown, caption, true);
        if (m) m->get_display_format(d->measurement_format[0], d->measurement_format[1], false);
        made = m;
    } else if (kind == CmdAttachedAngle) {
        made = CreateAttachedAngle(position);
    } else {
        return false;
    }
    if (!made) return false;
    // The order matters: the marks are set, the typed selection is found from them, the selector
    // settles the display type, and then the box shows the value of that type and may get the
    // focus.
    UnselectAll();
    made->set_selected(true);
    d->FindCurrentSelection();
    UpdateMeasureButton();
    UpdateEditDisplay(false);
    UpdateMeasurementFocus();
    FullRedraw();
    ActivateUndo();
    return true;
}

bool GeometryModuleWindow::CreateMeasurement(unsigned short kind, bool menuId) {
    return CreateMeasurement(kind, menuId, GetInitialAnnotationPosition());
}

// An attached angle is two measurements, a symbol and a label, each holding a link to the other.
// Only the symbol is returned, and so selected; the label is reached through it. Selection types
// other than 16 and 17 give a status message and null.
gmeasurement* GeometryModuleWindow::CreateAttachedAngle(const s_point& position) {
    GeometryDocument* d = Document();
    GeometrySelection* s = CurrentSelection();
    if (!d || !s || (s->type() != 16 && s->type() != 17)) {
        SetStatusMessage(1176);
        return nullptr;
    }
    gmeasurement* symbol = d->CreateMeasurement(position, gmeasurement::kAngleSymbol, 2057, QDString(""), true);
    if (!symbol) return nullptr;
    gmeasurement* label = d->CreateMeasurement(position, gmeasurement::kAngleLabel, 2057, QDString(""), false);
    auto* a = symbol->get_attachment_behavior();
    auto* b = label ? label->get_attachment_behavior() : nullptr;
    if (a && b) {
        a->label_link = label;
        b->symbol_link = symbol;
        return symbol;
    }
    // No half mark stays.
    symbol->set_marked_for_deletion(true);
    if (label) label->set_marked_for_deletion(true);
    return nullptr;
}

bool GeometryModuleWindow::CreateAnnotation2D() {
    GeometryDocument* d = Document();
    if (!d) return false;
    CLinearMathObject object(new StringMathObject(""));
    if (AnnotationDialog(object) != 1002 || !object.IsValidObject()) return false;
    QDString text = object.Get()->ConvertToText();
    QDString kept("");
    // The copy without spaces only tests for content. Text of nothing but spaces makes no
    // annotation, while " a b " is stored from the object with its spaces intact.
    for (const char* c = text.Text(); c && *c; ++c)
        if (*c != ' ') {
            const char one[2] = {*c, 0};
            kept += one;
        }
    if (kept.IsEmpty()) return false;
    if (!d->CreateAnnotation2D(GetInitialAnnotationPosition(), object)) return false;
    UnselectAll();
    FullRedraw();
    ActivateUndo();
    return true;
}

// The object fills the editor and is overwritten only on answer 1002, so a cancelled dialog leaves
// the caller's content as it was. The content is copied while the dialog, and the editor in it,
// still exist.
unsigned short GeometryModuleWindow::AnnotationDialog(CLinearMathObject& object) {
    dialogOpen = true;
    QDAutoFitDialog dialog(1, 0, GetLang(1641), 1);
    KitRect r = dialog.clientRect;
    r.left = static_cast<short>(r.left + 2);
    r.right = static_cast<short>(r.right - 2);
    r.top = static_cast<short>(r.top + 3);
    // The lower 39 rows stay free for the button row added below.
    r.bottom = static_cast<short>(r.bottom - 39);
    auto* math = new ScrollableMathWindowQD(r, 1, 0, false, MathWindowMultiLine);
    math->SetScrollMode(10);
    if (MathWindowQD* inner = math->GetMathWindow()) inner->SetMathObject(object, true);
    dialog.Add(math, 0);
    if (dialog.window) dialog.window->AddOkCancelButtons();
    const unsigned short answer = dialog.ExecuteFlush(true, false);
    if (answer == 1002)
        if (MathWindowQD* inner = math->GetMathWindow()) object = inner->content;
    dialogOpen = false;
    return answer;
}

bool GeometryModuleWindow::CreateExpression() {
    GeometryDocument* d = Document();
    if (!d) return false;
    gobject* e = d->CreateExpression(GetInitialAnnotationPosition());
    if (!e) return false;
    {
        ScreenDrawing drawing(this);
        UnselectAll();
        e->set_selected(true);
        d->FindCurrentSelection();
        // The display type is set before UpdateMeasureButton, which looks it up in the selector.
        // The selector then stands on the expression kind, which is what brings up the extra
        // buttons.
        if (GeometrySelection* s = CurrentSelection()) s->SetDisplayType(geometry_measurements::kExpressionShown);
        UpdateMeasureButton();
        UpdateEditDisplay(false);
        UpdateMeasurementFocus();
        FullRedraw();
        UpdateMeasureButton();
    }
    ActivateUndo();
    return true;
}

// The value is taken over for any answer but 0, so a caller that needs a confirmed value must test
// the answer itself, as GetSides does with 1002. The range applies only when both ends are given.
unsigned short GeometryModuleWindow::GetUserInput(int title, int prompt, obcd& value, obcd* minimum, obcd* maximum) {
    dialogOpen = true;
    QDAutoFitDialog dialog(0, 1, GetLang(title), 0);
    auto* field = new QDOBCDEdit(static_cast<short>(dialog.clientRect.right - dialog.clientRect.left - 7), value, 1);
    if (minimum && maximum) field->SetValidRange(*minimum, *maximum);
    if (dialog.window) {
        // The prompt has a row of its own: beside the full-width field it
        // would be squeezed to nothing.
        dialog.window->AddDialogRow(prompt, nullptr, 1);
        dialog.window->AddDialogRow(nullptr, field, 2);
        dialog.window->FitOkCancelButtons();
    }
    dialog.SetDefaultFocus(field);
    const unsigned short answer = dialog.ExecuteFlush(true, false);
    if (answer != 0) value = field->value;
    dialogOpen = false;
    return answer;
}

unsigned short GeometryModuleWindow::GetUserInput(int title, int prompt, QDString& text) {
    dialogOpen = true;
    QDAutoFitDialog dialog(0, 1, GetLang(title), 0);
    auto* field = new QDExpressionEdit(static_cast<short>(dialog.clientRect.right - dialog.clientRect.left - 7),
                                       QDExpression(text, 0), 1);
    field->DataSet(text.Text());
    if (dialog.window) {
        // The prompt has a row of its own: beside the full-width field it
        // would be squeezed to nothing.
        dialog.window->AddDialogRow(prompt, nullptr, 1);
        dialog.window->AddDialogRow(nullptr, field, 2);
        dialog.window->FitOkCancelButtons();
    }
    dialog.SetDefaultFocus(field);
    const unsigned short answer = dialog.ExecuteFlush(true, false);
    // The text comes from the field's expression, not from the characters as typed, so its form
    // may differ from the input.
    if (answer != 0) text = field->expression.AsString();
    dialogOpen = false;
    return answer;
}

// Offers 6, accepts 3 to 20, and returns -1 for any answer but 1002.
int GeometryModuleWindow::GetSides() {
    obcd value{}, low{}, high{};
    Cal_longto_OBC(6, &value);
    Cal_longto_OBC(3, &low);
    Cal_longto_OBC(20, &high);
    const int kept = alg_get_angle_mode();
    const int format = GetGeometryGraphFormat();
    // The number field works under the geometry format's angle mode: format 2 gives mode 2, 0
    // gives 0 and any other gives 1. The calculator's own mode is put back before the answer is
    // looked at, so cancelling restores it too.
    alg_set_angle_mode(format == 2 ? 2 : format != 0 ? 1 : 0);
    const unsigned short answer = GetUserInput(1178, 1179, value, &low, &high);
    alg_set_angle_mode(kept);
    if (answer != 1002) return -1;
    int32_t n = 0;
    Cal_tolong_OBC(&value, &n);
    return static_cast<int>(n);
}

// ---- drawing modes

void GeometryModuleWindow::OnLineTypePoint() { InstallMode(new CreatePointMode(this)); }
// One mode class serves segment, line, vector and ray, told apart by the second argument alone.
void GeometryModuleWindow::OnLineTypeSegment() { InstallMode(new CreateLineMode(this, 10)); }
void GeometryModuleWindow::OnLineTypeInfinite() { InstallMode(new CreateLineMode(this, 6)); }
void GeometryModuleWindow::OnLineTypeVector() { InstallMode(new CreateLineMode(this, 13)); }
void GeometryModuleWindow::OnLineTypeRay() { InstallMode(new CreateLineMode(this, 11)); }
void GeometryModuleWindow::OnCurveTypeCircle() { InstallMode(new CreateCircleMode(this)); }
