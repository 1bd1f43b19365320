// The sliders that drive a locked angle, length or radius of the selection:
// their records in main memory ("SLD_GEO1".."SLD_GEO4", the angles kept in
// degrees) copied into the drawing, each new value locked into the
// selection, and the slider's own animation up and down its range.
#include <cstring>

#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/GeometryModuleWindow.h"
#include "apps/graph-app/QDFloatSliderWindowMain.h"
#include "apps/graph-app/SliderRecords.h"
#include "apps/graphics/PlaneReals.h"
#include "core/SCReal.h"
#include "runtime/ErrWin.h"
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
    SLIDER_DATA r;
    char name[9];
    SliderGeometryRecordName(slot + 1, name);
    if (MCSGetVarData(name, &r) != 0) {
        r = SLIDER_DATA();
        const Defaults& d = kDefaults[slot];
        r.min = plane::Int(d.minimum).Value();
        r.max = plane::Int(d.maximum).Value();
        r.step = plane::Int(d.step).Value();
        if (slot < 2) VarDataDegToOther(r);
    }
    return r;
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

unsigned short GeometryModuleWindow::GetSliderMode(short* mode) const {
    GeometrySelection* s = CurrentSelection();
    if (!s) return 0;
    const unsigned short t = s->LastDisplayType();
    short kind = 0;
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
    d->slider_shown = closing || !sliderWindow ? 0 : sliderWindow->shown;
}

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
    sliderAnimation = 2;
    sliderDirection = 1;
    if (KitMessageQueue* q = MessageQueue()) q->SetTimer(this, kSliderTimer, geometry_sliders::kTicks,
                                                          geometry_sliders::kTicks);
}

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
        MCSSetVarData(name, r);
    }
    QDString text = v.AsString();
    d->slider_value = v;
    if (s->OnLockConstraint(&d->engine, &text)) {
        if (s->IsLocked(&d->engine)) {
            d->SaveStateForUndo();
            s->OnUnlockConstraint(&d->engine);
            DoLock(text, false);
        } else {
            DoLock(text, true);
        }
        return;
    }
    if (animate && BreakCheck()) return;
    StopSliderAnimation();
}

void GeometryModuleWindow::StepSliderModifyAnimation() {
    ModifySlider(true);
    if (sliderAnimation != 0 && BreakCheck()) {
        StopSliderAnimation();
        ErrWin(1, 0);
    }
}
