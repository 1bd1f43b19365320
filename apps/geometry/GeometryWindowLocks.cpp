// Locking and unlocking the selection's measurement, the measurement kind
// the measure select button shows, the number format of measurements, and
// the measurement box's expression mode with its measurement buttons: one
// small key per measurement on the drawing that types its token into the
// box.
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/geometry/GeometryWindowDrawing.h"
#include "apps/geometry/PairGeometrySelections.h"
#include "apps/geometry-objects/GExpression.h"
#include "apps/geometry-objects/GMExpressionString.h"
#include "apps/geometry-objects/GMeasurement.h"
#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/graphics/GeomWindow.h"
#include "apps/graphics/Graph.h"
#include "apps/graphics/SCWorldWindow.h"
#include "system/GeometrySetupFlags.h"
#include "system/NumberFormatIndex.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDDropDownButton.h"
#include "toolkit/widgets/QDMultiButton.h"

using geometry_window::ScreenDrawing;

namespace geometry_locks {

// These are display types, compared with LastDisplayType() or with the id of the measure button.
// The next line holds values of a selection's type(), a separate numbering, so the two groups must
// not be mixed.
constexpr unsigned short kExpressionShown = 2068, kNameShown = 2073, kMathTextShown = 2058;
constexpr int kPointSelection = 7, kMathAnnotationSelection = 24, kCircleCircleSelection = 15;
constexpr unsigned short kMeasurementKeyId = 2056, kMeasurementKeyStyle = 0xA000;

// Works on a copy, so the caller's text keeps its spaces. An empty text and one of spaces alone
// are both blank; a text with a tab is not.
bool Blank(const QDString& text) {
    QDString stripped = text;
    stripped.StripChar(' ');
    return stripped.IsEmpty();
}

bool Shown(const KitThing* t) { return t && (t->status & KitThing::StatusVisible); }

// The measurement keys' font: small, so that they sit by their labels.
KitFont* GMExpressionFont() { return KitTextThing::GetBasicMiniFont(); }

} // namespace geometry_locks

// ---- the measurement keys

GeometryModuleWindow::GMTextKey::GMTextKey(const KitRect& rect, const char* caption, const char* text,
                                           unsigned short id, unsigned short style, GeometryModuleWindow* owner)
    : QDTextKey(rect, caption, text, id, style), owner(owner) {
    // Set in the constructor so that it is in place before CreateMeasurementButton fits the key's
    // width to its caption.
    font = geometry_locks::GMExpressionFont();
}

// A press does nothing when the key has no owner or the measurement box is hidden. Otherwise the
// focus goes to the box before the signal is sent, so that the token is typed there.
void GeometryModuleWindow::GMTextKey::SendSignal(unsigned char signal) {
    GMExpressionString* box = owner ? owner->measurementBox : nullptr;
    if (!geometry_locks::Shown(box)) return;
    if (KitPresentationManager* pm = Presentation()) pm->MoveFocusTree(box);
    QDTextKey::SendSignal(signal);
}

// ---- locks

void GeometryModuleWindow::DoLock() { DoLock(QDString(measurementBox ? measurementBox->GetText() : ""), true); }

// Applies the text as a constraint on the current selection and leaves the outcome in lockRefused.
// With saveUndo false the caller must already have saved a state, because a lock that is taken
// back relies on Undo.
void GeometryModuleWindow::DoLock(const QDString& text, bool saveUndo) {
    GeometryDocument* d = Document();
    GeometrySelection* s = CurrentSelection();
    lockRefused = false;
    if (!d || !s) {
        UpdateEditDisplay(false);
        UpdateSliderCurrentData();
        return;
    }
    if (saveUndo) d->SaveStateForUndo();
    // Only a rise in this count refuses the lock. With 2 objects already missing, a lock that
    // leaves 2 missing stands and one that leaves 3 is taken back.
    const int missingBefore = d->NonexistentObjectCount();
    // OnLockConstraint gets a pointer and may change the string, so it works on this copy; the
    // original text is still needed for the blank test below.
    QDString typed = text;
    if (s->OnLockConstraint(&d->engine, &typed)) {
        // AfterLock is skipped in one case, two circles whose selection reports a length. For
        // other selections circles is null and AfterLock runs.
        auto* circles = s->type() == geometry_locks::kCircleCircleSelection
                            ? dynamic_cast<CircleAndCircleGeometrySelection*>(s)
                            : nullptr;
        if (!circles || !circles->IsLength()) s->AfterLock(this);
        // A lock that makes a figure stop existing is taken back whole.
        if (d->NonexistentObjectCount() > missingBefore) {
            lockRefused = true;
            d->Undo();
            d->SaveStateForUndo();
            // After Undo the selection is looked up again, and s is not used past this point
            // because it may belong to the state that was dropped.
            d->FindCurrentSelection();
            FullRedraw();
            UpdateEditDisplay(false);
            UpdateSliderCurrentData();
            return;
        }
        GetAllCongruenceColor();
        FullRedraw();
        UpdateStatusFromSelection();
        // Read again because AfterLock and the updates above may have changed the current
        // selection; the old pointer must not be trusted here.
        s = CurrentSelection();
        const unsigned short shown = s ? s->LastDisplayType() : 0;
        if (s && s->type() == geometry_locks::kPointSelection && shown == geometry_locks::kNameShown) {
            // The animation editor shows the point's new name.
            d->anim.changed = true;
        } else if (s && s->type() == geometry_locks::kMathAnnotationSelection &&
                   shown == geometry_locks::kMathTextShown && geometry_locks::Blank(text)) {
            // A math label emptied of text goes away.
            if (gobject* o = s->Object(0)) o->set_marked_for_deletion(true);
            // The label was marked just before, and the selection is cleared right after, so that
            // nothing stays selected that has been deleted.
            d->DeleteSelectedEntities();
            UnselectAll();
            FullRedraw();
        }
        d->OnChangedData(this);
    } else {
        lockRefused = true;
    }
    // After a refusal this puts the selection's real value back in the box in place of the text
    // that was typed.
    UpdateEditDisplay(false);
    ActivateUndo();
    UpdateSliderCurrentData();
}

// With resolve false just the constraint is released; solving, redrawing and offering Undo are
// then left to the caller. The undo state is saved either way.
void GeometryModuleWindow::DoUnlock(bool resolve) {
    GeometryDocument* d = Document();
    GeometrySelection* s = CurrentSelection();
    if (!d || !s) return;
    d->SaveStateForUndo();
    s->OnUnlockConstraint(&d->engine);
    if (!resolve) return;
    d->engine.resolve_constraints();
    FullRedraw();
    UpdateEditDisplay(false);
    ActivateUndo();
}

// ---- the measurement kind

void GeometryModuleWindow::OnMeasurementSelectionChanged(unsigned short type) {
    GeometrySelection* s = CurrentSelection();
    if (!s) return;
    // The kind already shown is put into the drawing as a label.
    if (s->LastDisplayType() == type) CreateMeasurement(type, false, GetInitialAnnotationPosition());
    else s->SetDisplayType(type);
    UpdateEditDisplay(true);
    CheckEditExpressionMode();
    UpdateMeasurementButtons();
    // Creating a label may change the selection, so it is read again before its kind is tested. A
    // name or an expression is meant to be typed, so the focus then moves to the measurement box.
    s = CurrentSelection();
    const unsigned short shown = s ? s->LastDisplayType() : 0;
    if (shown == geometry_locks::kNameShown || shown == geometry_locks::kExpressionShown) SetEditExpressionFocus();
}

// Shows the selector button that belongs to the current selection and sets the selection's display
// type to match it.
void GeometryModuleWindow::UpdateMeasureButton(unsigned short type) {
    ModifyUIForAnimation();
    GeometrySelection* s = CurrentSelection();
    // The button is null without a selection, while the animation controls are shown, or when
    // nothing is selected in the document; the slot in the toolbar is then emptied.
    QDDropDownButton* button = s && !animationUIShown && GetSelectedCount() > 0 ? s->GetSelectorButton() : nullptr;
    if (!button) {
        SetMeasureSelectButton(nullptr);
        return;
    }
    // A negative index means the selection does not offer this kind. The button then keeps its own
    // choice, and the selection takes that one.
    const int index = button->GetIndex(static_cast<short>(type));
    if (index >= 0) button->SetIndex(index);
    s->SetDisplayType(button->ButtonId());
    // Keeps the size and moves the button to the origin: one reaching from 10 to 50 across becomes
    // 0 to 40.
    KitRect origin(0, 0, static_cast<short>(button->fullRect.right - button->fullRect.left),
                   static_cast<short>(button->fullRect.bottom - button->fullRect.top));
    button->Move(origin);
    UpdateMeasurementMenu(button);
    SetMeasureSelectButton(button);
    if (KitScreen* screen = Screen()) screen->Invalidate(fullRect);
    if (parent) Redraw();
}

unsigned short GeometryModuleWindow::GetGeoDisplayType(bool last) {
    GeometrySelection* s = CurrentSelection();
    if (!s) return 0;
    return last ? s->LastDisplayType() : s->DisplayType();
}

void GeometryModuleWindow::SetNumberFormat(bool all) {
    GeometryDocument* d = Document();
    if (!d) return;
    int format = 0, digits = 0;
    // One stored index stands for both the format and the digit count. They go to the selected
    // measurements, or to all of them when nothing is selected, and are kept in the document as
    // well.
    NumberFormatFromIndex(GetGeometrySETUP_FLAG(0), &format, &digits);
    d->SetSelectionDisplayFormat(format, digits, all || GetSelectedCount() == 0);
    d->measurement_format[0] = format;
    d->measurement_format[1] = digits;
}

// ---- the expression mode of the measurement box

void GeometryModuleWindow::CheckEditExpressionMode() {
    // While the button is hidden, as when there is no selection to show, the mode and the keys
    // stay as they are.
    if (!geometry_locks::Shown(measureSelectButton)) return;
    if (measureSelectButton->ButtonId() == geometry_locks::kExpressionShown) {
        if (measurementBox) measurementBox->expression_mode = 1;
        return;
    }
    if (measurementBox) measurementBox->expression_mode = 0;
    RemoveMeasurementButtons();
}

void GeometryModuleWindow::SetEditExpressionMode() {
    if (measurementBox) measurementBox->expression_mode = 1;
}

// Answers from the visible button and not from the box's expression_mode, which
// SetEditExpressionMode can raise on its own.
bool GeometryModuleWindow::EditingExpression() {
    return geometry_locks::Shown(measureSelectButton) &&
           measureSelectButton->ButtonId() == geometry_locks::kExpressionShown;
}

// The result says whether the box is visible. It is true even when no presentation manager was
// there to move the focus.
bool GeometryModuleWindow::SetEditExpressionFocus() {
    if (!geometry_locks::Shown(measurementBox)) return false;
    if (KitPresentationManager* pm = Presentation()) pm->MoveFocusTree(measurementBox);
    return true;
}

void GeometryModuleWindow::PerhapsGetFocusFromEdit() { ClaimFocus(); }

// ---- measurement buttons

GeometryModuleWindow::GMTextKey* GeometryModuleWindow::CreateMeasurementButton(const QDPoint& anchor, int height,
                                                                               const QDString& caption,
                                                                               const QDString& text,
                                                                               bool rightAlign) {
    // The width of 1 is a placeholder; FitWidthToText sets the real one, and only then can the key
    // be placed.
    const KitRect r(0, 0, 1, static_cast<short>(height));
    auto* key = new GMTextKey(r, caption.Text(), text.Text(), geometry_locks::kMeasurementKeyId,
                              geometry_locks::kMeasurementKeyStyle, this);
    key->FitWidthToText();
    const short width = static_cast<short>(key->fullRect.right - key->fullRect.left);
    // Right aligned, the key ends one pixel before the anchor: with the anchor at 100 and a width
    // of 20 it runs from 79 to 99. Otherwise it starts at the anchor.
    const short left = rightAlign ? static_cast<short>(anchor.x - 1 - width) : anchor.x;
    KitRect at(left, anchor.y, static_cast<short>(left + width),
               static_cast<short>(anchor.y + key->fullRect.bottom - key->fullRect.top));
    key->Move(at);
    key->RemoveStatus(0x40);
    key->AddStatus(0x1020);
    // Its typing goes where the window sends it, not to the focused field.
    key->sendToFocus = 0;
    return key;
}

void GeometryModuleWindow::AddMeasurementButtons() {
    // The old keys go first, so a second call cannot leave two keys for one measurement, and an
    // early return below leaves none.
    RemoveMeasurementButtons();
    GeometryDocument* d = Document();
    if (!d || !view || !view->worldWindow) return;
    SCWorldWindow* world = view->worldWindow;
    // Remembered so that RefreshMeasurementButtons can tell whether the view has moved since the
    // keys were placed.
    buttonRegion = world->world;
    buttonsUnplaced = false;
    // The mapping is adjusted before the loop, because each WorldToScreen call below depends on
    // it.
    if (view->graph) view->graph->AdjustMapping(*world);
    int width = 0, height = 0;
    view->GetTextSize(QDString("0"), width, height, nullptr);
    for (gobject* o : d->engine.display_list.live()) {
        if (!o->exists() || !o->visible()) continue;
        bool scalar = false;
        if (o->type() == gtype::kMeasurement) {
            auto* m = static_cast<gmeasurement*>(o);
            GeometrySelection* s = m->selection();
            // A measurement gets a key only if its selection yields a number or a vector and the
            // measurement itself asks for one. Expressions always count as scalar.
            if (!s || !(s->IsScalar() || s->IsVector()) || !m->gets_button()) continue;
            scalar = s->IsScalar();
        } else if (o->type() == gtype::kExpression) {
            scalar = true;
        } else {
            continue;
        }
        const QDString caption = o->get_name();
        const QDString text = gexpression::CreateMeasurementToken(o);
        s_region box;
        QDPoint anchor = world->WorldToScreen(o->as_point());
        if (o->has_bounding_box(box, false)) {
            if (box.xmin == box.xmax && box.ymin == box.ymax) {
                // A label not drawn yet has an empty box at the world's
                // origin; its text will start at its anchor (a pinned one's
                // at the pin), so the key goes there now and is placed
                // again after the view has drawn it.
                int x = 0, y = 0;
                if (o->pin_point(x, y)) anchor = QDPoint(static_cast<short>(x), static_cast<short>(y));
                buttonsUnplaced = true;
            } else {
                // In the world y grows upwards, so xmin with ymax is the label's upper left
                // corner, and the key ends up to its left.
                anchor = world->WorldToScreen(s_point(box.xmin, box.ymax));
            }
        }
        if (scalar) {
            GMTextKey* key = CreateMeasurementButton(anchor, height, caption, text, true);
            view->Add(key, 0);
            measurementButtons.push_back(key);
            continue;
        }
        // A vector gets two keys, one per component: a name v gives vY and vX, and the tokens get
        // the same letters added.
        QDString yCaption = caption, yText = text, xCaption = caption, xText = text;
        yCaption += "Y";
        yText += "Y";
        xCaption += "X";
        xText += "X";
        GMTextKey* y = CreateMeasurementButton(anchor, height, yCaption, yText, true);
        view->Add(y, 0);
        measurementButtons.push_back(y);
        // The X key is anchored at the left edge of the Y key, so they sit side by side. With the
        // anchor at 100 and both 20 wide, Y covers 79 to 99 and X covers 58 to 78.
        GMTextKey* x = CreateMeasurementButton(QDPoint(y->fullRect.left, anchor.y), height, xCaption, xText, true);
        view->Add(x, 0);
        measurementButtons.push_back(x);
    }
}

// Runs when the view reports that it has drawn. Without keys there is nothing to move.
void GeometryModuleWindow::RefreshMeasurementButtons() {
    if (measurementButtons.empty() || !view || !view->worldWindow) return;
    const s_region& now = view->worldWindow->world;
    // Exact comparison is enough because buttonRegion is a plain copy of the same values. A key
    // placed before its label was drawn forces an update even when the view stood still.
    if (!buttonsUnplaced && now.xmin == buttonRegion.xmin && now.ymin == buttonRegion.ymin &&
        now.xmax == buttonRegion.xmax && now.ymax == buttonRegion.ymax)
        return;
    UpdateMeasurementButtons();
}
