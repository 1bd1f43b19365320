/*
 * Turns pen positions, drags and drops into what a graph window needs. Pick boxes are built in
 * world units and in screen pixels, moved values are rounded to what a pixel can tell apart, and a
 * drag source or a pasted text is asked for its content.
 */
#include "apps/charts/CalcGraphPointerTarget.h"

#include "apps/geometry-objects/GFunction.h"
#include "apps/geometry-objects/GeomFactory.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "apps/graphics/SWInterval.h"
#include "core/QDClipboard.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitThing.h"

namespace {

constexpr unsigned short kAskDragObject = 3854;

} // namespace

s_region GraphPickBox(SCWorldWindow* world, const s_point& p, int radius) {
    const SCReal r = plane::Int(radius);
    const SCReal dx = r / world->xPixelsPerUnit, dy = r / world->yPixelsPerUnit;
    return s_region(p.x - dx, p.y - dy, p.x + dx, p.y + dy);
}

QDRect GraphScreenPickBox(const QDPoint& a, int radius) {
    return QDRect(static_cast<short>(a.x - radius), static_cast<short>(a.y - radius), static_cast<short>(a.x + radius),
                  static_cast<short>(a.y + radius));
}

SCReal CleanMovedValue(const SCReal& from, const SCReal& moved, const SCReal& pixel, SCReal& delta) {
    // With from 1, moved 0.52 and pixel 0.05 the range is 1.47 to 1.57; if its cleanest member is
    // 1.5, delta becomes 0.5, not 0.52.
    const SCReal v = from + moved;
    const SCReal clean = SWInterval(v - pixel, v + pixel).CleanestMember();
    delta = clean - from;
    return clean;
}

bool AskDragSource(KitThing* self, QDDragAndDropObject& slot) {
    KitPresentationManager* pm = KitThing::Presentation();
    KitThing* source = pm ? pm->GetDragObject() : nullptr;
    if (!source || source == self) return false;
    KitMessage request(kAskDragObject, source, self);
    request.pointer = &slot;
    source->Message(request);
    // True tells that the request was sent, not that slot was filled.
    return true;
}

QDString PastedFunctionText(QDClipboard* item) {
    QDString text;
    if (!item || !item->FormatIsAvailable(QDClipboard::FormatText) || !item->AsString(text)) return QDString();
    const char* typed = text.Text();
    // One leading '=' is dropped before parsing; a text that parses to another kind of object
    // gives the empty string.
    if (*typed == '=') ++typed;
    GeomFactory factory(typed, true, false);
    gobject* made = factory.CreateObject();
    // The parsed object only tells the kind; it goes in every case.
    SCGObject discarded(made);
    auto* f = dynamic_cast<gfunction*>(made);
    if (!f || made->type() != gtype::kFunction) return QDString();
    return f->AsString();
}
