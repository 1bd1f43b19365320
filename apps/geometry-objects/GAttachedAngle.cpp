/*
 * Computes, draws and edits an angle mark made of an arc symbol and a separate label. The symbol
 * holds one piece of state, a quadrant number from 0 to 3, and GetArcValues turns that number and
 * the two selected lines into a centre, a radius and three directions. Drawing, dragging, value
 * text and the label all start from that result, the label by asking its symbol for it. The label
 * stores its own place as an angle from the arc's middle direction and a distance in pixels. Its
 * Draw records the window scale that a later drag needs to convert back to pixels.
 */
#include "apps/geometry-objects/GAttachedAngle.h"

#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/graphics/GraphAngles.h"
#include "apps/graphics/LineMeets.h"
#include "apps/graphics/PlaneDistances.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "cas/kernel/QDExpression.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/windows/SCWindow.h"
#include "numbers/format/LocalOBCDEmulation.h"
#include "toolkit/widgets/QuickFlags.h"

namespace {

// Selections of two segments.
constexpr int kSegmentPairKind = 17;
// Divided by yPixelsPerUnit to give the arc radius in world units, so the arc keeps its screen
// size when the window is zoomed.
constexpr int kSymbolPixels = 20;
// Half the side of the handle's square, which therefore spans 6 pixels; Highlight passes the same
// number on to DragHandle.
constexpr int kHandlePixels = 3;

using Arc = gmeasurement::AttachedAngleBase::ArcValues;

SCReal TwoPi() { return plane::Int(2) * SCReal(QDString("3.14159265358979")); }

// The direction of v counter-clockwise from (1, 0), in [0, 2π).
SCReal Direction(const s_vector& v) { return angle(s_vector(SCReal(real_one), SCReal()), v); }

s_point Along(const s_point& c, const SCReal& r, const SCReal& a) { return s_point(c.x + r * cos(a), c.y + r * sin(a)); }

// For a line ax + by + c = 0 this vector is perpendicular to the line and points to the side where
// the expression is positive. The quadrant bits are defined by that side, so negating a line's
// coefficients would change which angle a stored quadrant means.
s_vector Normal(const s_line& l) { return s_vector(l.a, l.b); }

// The counter-clockwise angle of the arc, from its first arm to its second.
SCReal ArcRadians(const Arc& arc) {
    // Both differences start at the centre and have the same length, so the radius has no effect
    // on the angle. That is why callers that need just the value can pass no window.
    return angle(arc.first - arc.centre, arc.second - arc.centre);
}

// Null when there is no measurement or when its behaviour is of another kind, so callers need a
// single test.
gmeasurement::AttachedAngleSymbol* SymbolOf(gmeasurement* m) {
    return m ? dynamic_cast<gmeasurement::AttachedAngleSymbol*>(m->get_attachment_behavior()) : nullptr;
}

} // namespace

// The object is allocated with new and handed to the caller; any other attachment code gives null.
gmeasurement::AttachmentBehavior* MakeAttachedAngle(int attachment) {
    switch (attachment) {
    case gmeasurement::kAngleSymbol: return new gmeasurement::AttachedAngleSymbol;
    case gmeasurement::kAngleLabel: return new gmeasurement::AttachedAngleLabel;
    default: return nullptr;
    }
}

// ---- base

SCReal gmeasurement::AttachedAngleBase::GetValue(const ArcValues& arc) { return RadiansToDisplay(ArcRadians(arc)); }

void gmeasurement::AttachedAngleBase::GetArcValueAsString(const ArcValues& arc, int digits, QDString& text) {
    text = gmeasurement::RoundedText(GetValue(arc), digits);
}

// ---- symbol

void gmeasurement::AttachedAngleSymbol::SwapOldAndNewValues() { std::swap(m_quadrant, m_old_quadrant); }

// A refused number leaves the present quadrant unchanged, which lets Read report bad data without
// storing it.
bool gmeasurement::AttachedAngleSymbol::SetQuadrant(int q) {
    if (q < 0 || q > 3) return false;
    m_quadrant = q;
    return true;
}

void gmeasurement::AttachedAngleSymbol::SetQuadrant(const s_line& line0, const s_line& line1, int q, s_vector& u,
                                                    s_vector& w) {
    const SCReal zero;
    if (((q & 1) != 0) != (w * Normal(line0) < zero)) w = -w;
    if (((q & 2) != 0) != (u * Normal(line1) < zero)) u = -u;
}

int gmeasurement::AttachedAngleSymbol::DetermineQuadrant(const s_line& line0, const s_line& line1, const s_vector& u,
                                                         const s_vector& w) {
    const SCReal zero;
    return (w * Normal(line0) < zero ? 1 : 0) | (u * Normal(line1) < zero ? 2 : 0);
}

int gmeasurement::AttachedAngleSymbol::DetermineQuadrant(const s_line& line0, const s_line& line1, const s_point& p) {
    const SCReal zero;
    const SCReal d0 = line0.a * p.x + line0.b * p.y + line0.c;
    const SCReal d1 = line1.a * p.x + line1.b * p.y + line1.c;
    return (d0 < zero ? 1 : 0) | (d1 < zero ? 2 : 0);
}

int gmeasurement::AttachedAngleSymbol::DetermineQuadrant(gmeasurement* m, const s_point& p) {
    GeometrySelection* s = m ? m->selection() : nullptr;
    gobject* a = s ? s->Object(0) : nullptr;
    gobject* b = a ? s->Object(1) : nullptr;
    if (!b) return -1;
    return DetermineQuadrant(a->as_line(), b->as_line(), p);
}

// Quadrant 0 stands unless both members are segments with a common end and all four end points are
// present.
void gmeasurement::AttachedAngleSymbol::Init(gmeasurement* m) {
    m_quadrant = 0;
    GeometrySelection* s = m ? m->selection() : nullptr;
    gobject* a = s ? s->Object(0) : nullptr;
    gobject* b = a ? s->Object(1) : nullptr;
    if (!b || a->type() != gtype::kSegment || b->type() != gtype::kSegment) return;
    auto* sa = static_cast<gsegment*>(a);
    auto* sb = static_cast<gsegment*>(b);
    gpoint* p = sa->shares_point(sb);
    if (!p || !sa->p1() || !sa->p2() || !sb->p1() || !sb->p2()) return;
    const s_point at = p->as_point();
    // The arms must point away from the common end, whichever end of its segment that is; a
    // reversed arm would select a neighbouring angle.
    const s_point far_a = sa->p1() == p ? sa->p2()->as_point() : sa->p1()->as_point();
    const s_point far_b = sb->p1() == p ? sb->p2()->as_point() : sb->p1()->as_point();
    m_quadrant = DetermineQuadrant(a->as_line(), b->as_line(), far_a - at, far_b - at);
}

// The centre and radius are written before the last test, so arc may be partly filled when the
// result is false and must not be used then.
bool gmeasurement::AttachedAngleSymbol::GetArcValues(gmeasurement* m, SCWorldWindow* w, ArcValues& arc) {
    GeometrySelection* s = m ? m->selection() : nullptr;
    gobject* a = s ? s->Object(0) : nullptr;
    gobject* b = a ? s->Object(1) : nullptr;
    if (!b) return false;
    const s_line line0 = a->as_line();
    const s_line line1 = b->as_line();
    bool centred = false;
    // A common end point is used directly as the centre. This also provides a centre for two
    // segments lying on one line, where the intersection below has no single answer.
    if (s->type() == kSegmentPairKind && a->type() == gtype::kSegment && b->type() == gtype::kSegment) {
        if (gpoint* p = static_cast<gsegment*>(a)->shared_point(static_cast<gsegment*>(b))) {
            arc.centre = p->as_point();
            centred = true;
        }
    }
    if (!centred) {
        int fail = 0;
        arc.centre = point_tl_tl(line0, line1, fail, s_point());
        if (fail != 0) return false;
    }
    // At 10 pixels per unit the radius is 2 units. Without a window the arc has unit radius, which
    // is enough for its directions and its value.
    arc.radius = w ? plane::Int(kSymbolPixels) / w->yPixelsPerUnit : SCReal(real_one);
    s_vector u = a->as_vector();
    s_vector v = b->as_vector();
    // A zero-length member has no direction, so the angles below would be meaningless.
    if (istiny(u.length()) || istiny(v.length())) return false;
    SetQuadrant(line0, line1, m_quadrant, u, v);
    // Orders the arms so that the counter-clockwise turn from the first to the second is at most
    // π; without the swap the arc could cover the reflex angle instead.
    if ((u ^ v) < SCReal()) std::swap(u, v);
    arc.first_angle = Direction(u);
    arc.second_angle = Direction(v);
    const SCReal two = plane::Int(2);
    // When the arc crosses the positive x axis, the second direction is smaller than the first and
    // a plain average would point to the opposite side. With first 3π/2 and second 0, the second
    // branch gives 3π/2 + (π/2)/2 = 7π/4, whereas the average would be 3π/4.
    arc.middle_angle = arc.first_angle < arc.second_angle
                           ? (arc.first_angle + arc.second_angle) / two
                           : arc.first_angle + (TwoPi() - arc.first_angle + arc.second_angle) / two;
    arc.first = Along(arc.centre, arc.radius, arc.first_angle);
    arc.middle = Along(arc.centre, arc.radius, arc.middle_angle);
    arc.second = Along(arc.centre, arc.radius, arc.second_angle);
    return true;
}

// Besides drawing, this refreshes the measurement's text box and m_symbol_box, which
// GetSelectionBoundingBox returns later. If no arc can be formed, both keep their earlier values.
bool gmeasurement::AttachedAngleSymbol::Draw(gmeasurement* m, SCWorldWindow* w, int, unsigned short colour) {
    ArcValues arc;
    if (!w || !GetArcValues(m, w, arc)) return true;
    w->DrawArc(arc.centre, arc.radius, arc.first_angle, arc.second_angle, colour);
    // The arms run a fifth of the radius past the arc: 20 pixels of arc give arms of 24.
    const SCReal arm = arc.radius + arc.radius / plane::Int(5);
    w->DrawLine(arc.centre, Along(arc.centre, arm, arc.first_angle), colour);
    w->DrawLine(arc.centre, Along(arc.centre, arm, arc.second_angle), colour);
    const SCReal dx = plane::Int(kHandlePixels) / w->xPixelsPerUnit;
    const s_region handle(s_point(arc.middle.x - dx, arc.middle.y - dx), s_point(arc.middle.x + dx, arc.middle.y + dx));
    m->set_text_box(handle);
    m_symbol_box = s_region(arc.first, arc.second);
    m_symbol_box.augment(arc.middle);
    m_symbol_box.augment(arc.centre);
    m_symbol_box.augment(handle);
    return true;
}

bool gmeasurement::AttachedAngleSymbol::Highlight(gmeasurement* m, SCWorldWindow* w, bool on) {
    ArcValues arc;
    if (w && GetArcValues(m, w, arc)) w->DragHandle(arc.middle, on, kHandlePixels);
    return true;
}

// Just the end of the movement counts, as the arc itself cannot be placed freely. The range test
// keeps the -1 for missing members out of m_quadrant. The old quadrant is not saved here, so
// SetOldValue has to be called before the drag if it is to be swapped back.
bool gmeasurement::AttachedAngleSymbol::ApplyMovement(gmeasurement* m, const Movement& movement) {
    ArcValues arc;
    if (!GetArcValues(m, nullptr, arc)) return true;
    const int q = DetermineQuadrant(m, movement.end);
    if (q >= 0 && q <= 3 && q != m_quadrant) m_quadrant = q;
    return true;
}

// The box is the one left by the last Draw. It is filled in only if the label is linked and an arc
// can be formed through it; the result is true in either case, so the caller's box may come back
// unchanged.
bool gmeasurement::AttachedAngleSymbol::GetSelectionBoundingBox(s_region& box) {
    gmeasurement* l = label();
    auto* lb = l ? dynamic_cast<AttachedAngleLabel*>(l->get_attachment_behavior()) : nullptr;
    ArcValues arc;
    if (!lb || !lb->GetArcValues(l, nullptr, arc)) return true;
    box = m_symbol_box;
    return true;
}

bool gmeasurement::AttachedAngleSymbol::Caption(gmeasurement*, QDString& text) {
    gmeasurement* l = label();
    if (!l) return false;
    text = l->Caption();
    return true;
}

bool gmeasurement::AttachedAngleSymbol::SetCaption(gmeasurement*, const QDString& text) {
    gmeasurement* l = label();
    if (!l) return false;
    l->SetCaption(text);
    return true;
}

// Gives the label's whole display string, number included, where Caption gives just the text set
// by the user.
bool gmeasurement::AttachedAngleSymbol::CopyCaption(gmeasurement*, QDString& text) {
    gmeasurement* l = label();
    if (!l) return false;
    text = l->DisplayString();
    return true;
}

bool gmeasurement::AttachedAngleSymbol::GetValueAsString(gmeasurement* m, int digits, QDString& text) {
    ArcValues arc;
    if (!GetArcValues(m, nullptr, arc)) return false;
    GetArcValueAsString(arc, digits, text);
    return true;
}

void gmeasurement::AttachedAngleSymbol::Write(QDWriteFile& file) {
    AttachmentBehavior::Write(file);
    file.WriteInt(m_quadrant);
}

void gmeasurement::AttachedAngleSymbol::Read(QDReadFile& file) {
    AttachmentBehavior::Read(file);
    const int q = file.ReadInt();
    // The error flag is tested first, so a value from a failed read is never stored. A readable
    // number outside 0 to 3 marks the file as bad data and leaves the quadrant as it was.
    if (!file.ErrorFlag() && !SetQuadrant(q)) file.SetErrorFlag(QDFile::ErrDataError);
}

// ---- label

gmeasurement::AttachedAngleLabel::AttachedAngleLabel() : distance(plane::Int(40)), m_old_distance(plane::Int(40)) {}

// Offset and distance describe one position, so they are saved and swapped together; a second swap
// restores the state before the first.
void gmeasurement::AttachedAngleLabel::SetOldValue() {
    m_old_angle_offset = angle_offset;
    m_old_distance = distance;
}

void gmeasurement::AttachedAngleLabel::SwapOldAndNewValues() {
    std::swap(angle_offset, m_old_angle_offset);
    std::swap(distance, m_old_distance);
}

bool gmeasurement::AttachedAngleLabel::CopyCaption(gmeasurement* m, QDString& text) {
    text = m->DisplayString();
    return true;
}

bool gmeasurement::AttachedAngleLabel::CopyOK() {
    gmeasurement* s = symbol();
    return !(s && s->exists() && s->selected());
}

// The first argument is ignored and the symbol's own measurement is used, so both halves always
// work from the same quadrant. This is also why GetSelectionBoundingBox can pass null for it.
bool gmeasurement::AttachedAngleLabel::GetArcValues(gmeasurement*, SCWorldWindow* w, ArcValues& arc) {
    gmeasurement* s = symbol();
    AttachedAngleSymbol* b = SymbolOf(s);
    return b && b->GetArcValues(s, w, arc);
}

QDString gmeasurement::AttachedAngleLabel::GetDisplayString(gmeasurement* m, const ArcValues& arc) {
    QDString number;
    {
        // The inner block limits the life of flags and builtin: both are destroyed once the number
        // has become text, before the caption is joined to it.
        int kind = 0, digits = 0;
        m->get_display_format(kind, digits, true);
        QuickFlags flags;
        flags.SetFlag(0, kind);
        flags.SetFlag(1, digits);
        LocalOBCDEmulation builtin;
        SCReal v = GetValue(arc);
        v.Round();
        // A tiny remainder is replaced by a plain zero so that it does not show up as a very small
        // number.
        if (istiny(v)) v = SCReal();
        QDExpression(v).GetStringValue(&number);
    }
    return m->Caption() + number;
}

bool gmeasurement::AttachedAngleLabel::Draw(gmeasurement* m, SCWorldWindow* w, int, unsigned short colour) {
    if (!w || !w->window) return true;
    // Kept for ApplyMovement, which has no window and multiplies by this scale to get pixels, so a
    // drag relies on an earlier Draw.
    scale = w->yPixelsPerUnit;
    ArcValues arc;
    if (!m->exists() || !m->visible() || !symbol() || !GetArcValues(m, w, arc)) return true;
    // Only the direction of the arc's middle is used. The length comes from distance: 40 pixels at
    // 10 pixels per unit put the label 4 units from the vertex, turned by angle_offset from the
    // middle direction.
    s_vector u = arc.middle - arc.centre;
    u.normalise();
    u = rotate(angle_offset) * (u * (distance / w->yPixelsPerUnit));
    const s_point p = arc.centre + u;
    m->set_point(p);
    m->SetChangedByUser(true);
    const QDString text = GetDisplayString(m, arc);
    m->SetDisplayString(text);
    int width = 0, height = 0;
    w->window->GetTextSize(text, width, height, nullptr);
    const SCReal two = plane::Int(2);
    // The lower left corner of the text centred on p (the text stands
    // above its anchor).
    const s_point anchor(p.x - plane::Int(width) / two / w->xPixelsPerUnit,
                         p.y - plane::Int(height) / two / w->yPixelsPerUnit);
    w->AnnotateOpaque(anchor, text, NorthEast, 0, colour, 0, false);
    const QDPoint at = w->WorldToScreen(anchor);
    QDRect box;
    // Screen y grows downwards and the text stands above its anchor. With the anchor at (100, 50)
    // and a text of 30 by 12, the box runs from (100, 38) to (130, 49).
    box.SetInts(at.x, at.y - height, at.x + width, at.y - 1);
    m->set_text_box(w->ScreenToWorld(box));
    return true;
}

// Draws nothing. The result is false when the label is shown and has an arc, and true when there
// is nothing to highlight.
bool gmeasurement::AttachedAngleLabel::Highlight(gmeasurement* m, SCWorldWindow* w, bool) {
    if (!m->exists() || !m->visible() || !SymbolOf(symbol())) return true;
    ArcValues arc;
    return !GetArcValues(m, w, arc);
}

// The inverse of the placing in Draw: the point is moved first, then read back and expressed
// relative to the vertex. A label 4 units away at scale 10 is stored as 40 pixels. Since the angle
// is measured from the arc's middle, the label follows when the lines turn.
bool gmeasurement::AttachedAngleLabel::ApplyMovement(gmeasurement* m, const Movement& movement) {
    ArcValues arc;
    if (!GetArcValues(m, nullptr, arc)) return true;
    const s_point offset = movement.end - movement.start;
    m->apply_transform(translate(s_vector(offset.x, offset.y)));
    const s_point p = m->as_point();
    angle_offset = angle(arc.middle - arc.centre, p - arc.centre);
    distance = (p - arc.centre).length() * scale;
    return true;
}

// An empty region is returned, with true, only when a symbol is linked but yields no arc;
// otherwise the result is false and box is untouched.
bool gmeasurement::AttachedAngleLabel::GetSelectionBoundingBox(s_region& box) {
    if (!symbol_link) return false;
    ArcValues arc;
    if (GetArcValues(nullptr, nullptr, arc)) return false;
    box = s_region();
    return true;
}

bool gmeasurement::AttachedAngleLabel::GetValueAsString(gmeasurement* m, int digits, QDString& text) {
    ArcValues arc;
    if (!GetArcValues(m, nullptr, arc)) return false;
    GetArcValueAsString(arc, digits, text);
    return true;
}

// Both values are written as doubles, in the order Read takes them; the saved old values and the
// scale are not stored.
void gmeasurement::AttachedAngleLabel::Write(QDWriteFile& file) {
    AttachmentBehavior::Write(file);
    const obcd a = angle_offset.Value();
    const obcd d = distance.Value();
    file.WriteDouble(a);
    file.WriteDouble(d);
}

void gmeasurement::AttachedAngleLabel::Read(QDReadFile& file) {
    AttachmentBehavior::Read(file);
    angle_offset = SCReal(file.ReadDouble());
    distance = SCReal(file.ReadDouble());
}
