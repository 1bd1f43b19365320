// The sliders that drive a locked angle, length or radius of the selection:
// their records in main memory ("SLD_GEO1".."SLD_GEO4", the angles kept in
// degrees) copied into the drawing and back, the slider window over the
// geometry window, each new value locked into the selection (a value the
// drawing cannot take closes the slider with error 154), and the slider's
// own animation up and down its range.
#include <cstring>

#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/geometry/GeometryWindowDrawing.h"
#include "apps/geometry-objects/GMExpressionString.h"
#include "apps/graph-app/QDFloatSliderWindowMain.h"
#include "apps/graph-app/SliderRecords.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/GeomWindow.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "core/SCReal.h"
#include "numbers/CalDigitRounding.h"
#include "numbers/format/DisplayFormat.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDMultiButton.h"
#include "runtime/HandOver.h"
#include "toolkit/kit/KitMessageQueue.h"

namespace geometry_sliders {

constexpr int kTicks = 9;

struct Defaults {
    int minimum, maximum, step;
};
// Angle, supplementary angle, length, radius (record digits 1-4).
constexpr Defaults kDefaults[GeometryDocument::kSliders] = {{30, 150, 30}, {30, 150, 30}, {1, 10, 1}, {1, 5, 1}};

// The record of slot 0-3; the defaults (angles in the geometry unit) when
// it is missing.
SLIDER_DATA Record(int slot) {
    // The name buffer holds eight characters and the terminator, as in "SLD_GEO1"; slots count
    // from 0 but record names from 1.
    SLIDER_DATA r;
    char name[9];
    SliderGeometryRecordName(slot + 1, name);
    if (MCSGetVarData(name, &r) != 0) {
        // Starts afresh, so nothing a failed read may have left in r survives. The current value
        // keeps its default-constructed state, since the table has only range and step.
        r = SLIDER_DATA();
        const Defaults& d = kDefaults[slot];
        r.min = plane::Int(d.minimum).Value();
        r.max = plane::Int(d.maximum).Value();
        r.step = plane::Int(d.step).Value();
        // Slots 0 and 1 are the angles, whose table values are degrees: 30 to 150 by 30. Length
        // and radius have no unit to convert.
        if (slot < 2) VarDataDegToOther(r);
    }
    return r;
}

// The slider labels: "Angle", "SuppAngl", "Length", "Radius".
constexpr int kLabel = 3142;
// A value the drawing cannot take: "Operation is disabled because object
// is locked."
constexpr int kErrorLocked = 154;
// Shown when the user breaks off an animation.
constexpr int kErrorBreak = 1;

QDString AsText(const obcd& v) {
    char text[QD_TEXT_SIZE] = {};
    QD_15digit_OBC(&v, text, sizeof text);
    return QDString(text);
}

// The text's value to 6 digits; false when it is no number.
bool Rounded(const QDString& text, obcd& out) {
    if (ExecuteToOBCD(text.Text(), out, 1) != 0) return false;
    Cal_roundupx_OBC(&out, 6);
    return true;
}

} // namespace geometry_sliders

unsigned short GeometryModuleWindow::GetMeasurementSelectType(unsigned short mode) {
    switch (mode) {
    case SliderKindAngle:
        return kSelectAngle;
    case SliderKindSuppAngle:
        return kSelectSuppAngle;
    case SliderKindLength:
        return kSelectLength;
    case SliderKindRadius:
        return kSelectRadius;
    default:
        return 0;
    }
}

// Returns the display type even when no slider fits it, and then sets the kind to 0. Without a
// selection the kind is left untouched, so callers must preset it to 0.
unsigned short GeometryModuleWindow::GetSliderMode(short* mode) const {
    GeometrySelection* s = CurrentSelection();
    if (!s) return 0;
    const unsigned short t = s->LastDisplayType();
    short kind = 0;
    // Inverts GetMeasurementSelectType by trying each kind, which relies on the four kinds being
    // consecutive numbers.
    for (unsigned short k = SliderKindAngle; k <= SliderKindRadius; ++k)
        if (GetMeasurementSelectType(k) == t) kind = static_cast<short>(k);
    if (mode) *mode = kind;
    return t;
}

void GeometryModuleWindow::SetSliderToDocument(bool closing) {
    GeometryDocument* d = Document();
    if (!d) return;
    for (int i = 0; i < GeometryDocument::kSliders; ++i) {
        const SLIDER_DATA r = geometry_sliders::Record(i);
        d->slider_min[i] = SCReal(r.min);
        d->slider_max[i] = SCReal(r.max);
        d->slider_step[i] = SCReal(r.step);
    }
    SLIDER_INFO info;
    if (MCSGetSliderInfo(kSliderInfoRecord, &info) != 0) info = SLIDER_INFO();
    d->slider_rect[0] = info.left;
    d->slider_rect[1] = info.top;
    d->slider_rect[2] = info.right;
    d->slider_rect[3] = info.bottom;
    // SliderClose calls this while the window still exists, so closing has to override the
    // window's own flag; otherwise the drawing would record an open slider.
    d->slider_shown = closing || !sliderWindow ? 0 : sliderWindow->shown;
}

// Runs v up to hi and back down to lo, and takes one off count at each return. With lo 1, hi 5,
// step 2 and v 4 going up: 6 is cut to 5 and the direction turns; then come 3 and 1; then -1 is
// cut to 1, the direction turns again and count drops from 2 to 1.
void GeometryModuleWindow::SliderAnimationStep(SCReal& v, const SCReal& lo, const SCReal& hi, const SCReal& s,
                                               int& direction, int& count) {
    if (direction > 0) {
        // The first step starts at the minimum when the value is below it.
        if (v < lo && count == 2) v = lo;
        else v = v + s;
        if (v > hi) {
            v = hi;
            direction = -1;
        }
    } else {
        v = v - s;
        if (v < lo) {
            v = lo;
            direction = 1;
            --count;
        }
    }
}

void GeometryModuleWindow::StartSliderModifyAnimation() {
    // Two round trips, beginning upwards. SliderAnimationStep recognises the first trip by the
    // count being 2, so changing this number means changing that test.
    sliderAnimation = 2;
    sliderDirection = 1;
    if (KitMessageQueue* q = MessageQueue()) q->SetTimer(this, kSliderTimer, geometry_sliders::kTicks,
                                                          geometry_sliders::kTicks);
}

// Locks the slider's recorded value into the selection; with animate it first moves the value one
// step. RefuseSliderValue may delete the slider window, so nothing here may touch the window after
// calling it.
void GeometryModuleWindow::ModifySlider(bool animate) {
    GeometryDocument* d = Document();
    GeometrySelection* s = CurrentSelection();
    short mode = 0;
    GetSliderMode(&mode);
    if (!d || !s || mode < SliderKindAngle || mode > SliderKindRadius) return;
    const int slot = mode - SliderKindAngle;
    char name[9];
    SliderGeometryRecordName(slot + 1, name);
    SLIDER_DATA r = geometry_sliders::Record(slot);
    SCReal v(r.value);
    if (animate) {
        SliderAnimationStep(v, SCReal(r.min), SCReal(r.max), SCReal(r.step), sliderDirection, sliderAnimation);
        r.value = v.Value();
        // The next tick reads the value back from the record, so it must be stored before any of
        // the early returns.
        MCSSetVarData(name, r);
    }
    const QDString text = geometry_sliders::AsText(v.Value());
    // Taken before locking changes the box, to tell below whether the drawing already had the
    // wanted value.
    const QDString shown(measurementBox && measurementBox->GetText() ? measurementBox->GetText() : "");
    d->slider_value = v;
    // A separate copy, because the call gets a pointer through which it can change the text, while
    // the original is still needed for locking and comparing.
    QDString typed = text;
    if (!s->OnLockConstraint(&d->engine, &typed)) {
        // On a break the timer and count are left alone: StepSliderModifyAnimation checks again,
        // stops the animation and reports the break instead of a locked object.
        if (animate && BreakCheck()) return;
        if (animate) StopSliderModifyAnimation();
        if (shown.Compare(text) != 0) RefuseSliderValue();
        return;
    }
    if (s->IsLocked(&d->engine)) {
        // Saved before the old lock is released, so that undo can return to the state with that
        // lock. The release must come before the new value is locked.
        d->SaveStateForUndo();
        s->OnUnlockConstraint(&d->engine);
        if (lockButton) lockButton->SetSelected(true);
        DoLock(text, false);
    } else {
        DoLock(text, true);
    }
    if (!animate) return;
    if (sliderWindow) sliderWindow->Draw();
    // The drawing did not follow the value: it is held by other locks.
    obcd now{}, wanted{};
    const QDString after(measurementBox && measurementBox->GetText() ? measurementBox->GetText() : "");
    const bool took = geometry_sliders::Rounded(after, now);
    // Compared as rounded numbers because the two texts need not match digit for digit. A box
    // whose text gives no number counts as refused too.
    if (!geometry_sliders::Rounded(text, wanted) || !took || !(SCReal(now) == SCReal(wanted))) RefuseSliderValue();
}

void GeometryModuleWindow::RefuseSliderValue() {
    GeometryDocument* d = Document();
    if (d) {
        // The selection is emptied and looked up again before the button and edit line are
        // refreshed, so both show the state after the refusal. The slider closes last, once the
        // error has been shown.
        d->engine.display_list.select_all(false);
        if (view) view->SetDirtyFlag();
        if (KitScreen* screen = Screen()) screen->Invalidate(fullRect);
        if (parent) Redraw();
        d->FindCurrentSelection();
    }
    UpdateMeasureButton();
    UpdateEditDisplay(false);
    ErrWin(geometry_sliders::kErrorLocked, 0);
    SliderClose();
}

void GeometryModuleWindow::OpenSliderWindow(unsigned short mode, bool force, bool recreate) {
    GeometryDocument* d = Document();
    if (!d || (d->slider_shown == 0 && !force)) return;
    // A positive maximum in the first slot is the sign that the drawing carries settings; they
    // then overwrite all four records and the window's place.
    if (d->slider_max[0] > SCReal()) {
        // The drawing brings its own slider settings.
        for (int i = 0; i < GeometryDocument::kSliders; ++i) {
            SLIDER_DATA r;
            std::strncpy(r.name, GetLang(geometry_sliders::kLabel + i), 8);
            // The drawing keeps no current value per slider, so each starts at its minimum.
            r.value = d->slider_min[i].Value();
            r.min = d->slider_min[i].Value();
            r.max = d->slider_max[i].Value();
            r.step = d->slider_step[i].Value();
            char name[9];
            SliderGeometryRecordName(i + 1, name);
            MCSSetVarData(name, r);
        }
        SLIDER_INFO info;
        info.left = static_cast<int16_t>(d->slider_rect[0]);
        info.top = static_cast<int16_t>(d->slider_rect[1]);
        info.right = static_cast<int16_t>(d->slider_rect[2]);
        info.bottom = static_cast<int16_t>(d->slider_rect[3]);
        MCSSetSliderInfo(kSliderInfoRecord, info);
    }
    if (recreate) sliderOpened = true;
    int status = 0;
    if (recreate || !sliderWindow) {
        // The measurement on display is the starting value; the drawing's last slider value serves
        // just when the box is empty.
        QDString start(measurementBox && measurementBox->GetText() ? measurementBox->GetText() : "");
        if (!start.IsEmpty()) {
            obcd value{};
            if (ExecuteToOBCD(start.Text(), value, 1) == 0) d->slider_value = SCReal(value);
        } else {
            start = geometry_sliders::AsText(d->slider_value.Value());
        }
        delete sliderWindow;
        // Cleared before the constructor runs, because that is given this window and may call back
        // into it; it must not find the deleted slider.
        sliderWindow = nullptr;
        sliderWindow = new QDFloatSliderWindowMain(fullRect, this, static_cast<short>(mode), 0, status, start);
        sliderOpened = false;
    }
    if (!sliderWindow) return;
    // The constructor reports failure through status. A window that was refused is closed again,
    // silently if the error is kErrorDeclined.
    if (status != 0) {
        SliderClose();
        if (status != QDFloatSliderWindowMain::kErrorDeclined) ErrWin(status, 0);
    } else if (!sliderWindow->shown) {
        sliderWindow->Show(true);
        sliderWindow->shown = 1;
        // Joining the presentation draws nothing: without this the window
        // takes the pen where the view still shows the drawing.
        sliderWindow->Draw();
    }
}

// The opposite direction to ModifySlider: the measured value goes into the record so the slider
// follows the drawing. A missing record is not created, and text that gives no number leaves the
// old value.
void GeometryModuleWindow::UpdateSliderCurrentData() {
    if (!sliderWindow || !sliderWindow->shown) return;
    short mode = 0;
    GetSliderMode(&mode);
    if (mode < SliderKindAngle || mode > SliderKindRadius) return;
    char name[9];
    SliderGeometryRecordName(mode - SliderKindAngle + 1, name);
    SLIDER_DATA r;
    if (MCSGetVarData(name, &r) != 0) return;
    obcd value{};
    if (!measurementBox || !measurementBox->GetText() ||
        ExecuteToOBCD(measurementBox->GetText(), value, 1) != 0)
        return;
    r.value = value;
    MCSSetVarData(name, r);
    sliderWindow->Draw();
}

bool GeometryModuleWindow::SliderWindowAnimating() const { return sliderWindow && sliderWindow->busy; }

void GeometryModuleWindow::StopSliderModifyAnimation() {
    // Does nothing unless the slider window is marked busy; a timer running without that mark is
    // stopped by StopSliderAnimation.
    if (!SliderWindowAnimating()) return;
    sliderAnimation = 0;
    if (KitMessageQueue* q = MessageQueue()) q->KillTimer(this, kSliderTimer);
    // Cleared before the redraw and the change notice, so that code they run no longer sees an
    // animation.
    sliderWindow->busy = 0;
    FullRedraw();
    if (GeometryDocument* d = Document()) d->OnChangedData(this);
}

void GeometryModuleWindow::StopSliderAnimation(bool whenDone) {
    // A count of 0 normally means nothing is left to stop. whenDone goes on regardless, for an
    // animation whose count has run out while its timer still runs.
    if (sliderAnimation == 0 && !whenDone) return;
    if (SliderWindowAnimating()) {
        StopSliderModifyAnimation();
        return;
    }
    sliderAnimation = 0;
    if (KitMessageQueue* q = MessageQueue()) q->KillTimer(this, kSliderTimer);
}

void GeometryModuleWindow::HideSliderWindow(bool hide) {
    if (!sliderWindow) return;
    KitMessage m(QDFloatSliderWindowMain::MsgSliderHide, sliderWindow, this, hide ? 1 : 0);
    sliderWindow->Message(m);
}

void GeometryModuleWindow::SliderClose() {
    // Comes first because it needs the window's busy mark, which goes with the window.
    StopSliderModifyAnimation();
    if (sliderWindow) {
        KitMessage hide(QDFloatSliderWindowMain::MsgSliderHide, sliderWindow, this, 0);
        sliderWindow->Message(hide);
        // The window pointer is tested again after the message, since handling it may already have
        // removed the window.
        if (sliderWindow) SetSliderToDocument(true);
        // A dialog of the slider window's own still runs from it.
        if (sliderWindow && sliderWindow->nestedRun) return;
        delete sliderWindow;
        sliderWindow = nullptr;
    }
    if (reopenSlider) {
        // Cleared before reopening: OpenSliderWindow calls SliderClose when it fails, and a flag
        // still set would make the two call each other without end. If the nested dialog made this
        // method return early, the request stays for the next close.
        reopenSlider = false;
        GeometrySelection* s = CurrentSelection();
        OpenSliderWindow(static_cast<unsigned short>(s ? geometry_window::SliderKindOf(s->LastDisplayType()) : 0),
                         true, true);
    }
}

void GeometryModuleWindow::StepSliderModifyAnimation() {
    ModifySlider(true);
    // If ModifySlider has already ended the animation, for instance after a refused value, the
    // count is 0 and no second error appears.
    if (sliderAnimation != 0 && BreakCheck()) {
        StopSliderAnimation();
        ErrWin(geometry_sliders::kErrorBreak, 0);
    }
}
