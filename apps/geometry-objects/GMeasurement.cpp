/*
 * Turns the value of a selection of objects into a caption-and-value text, and handles the
 * drawing, picking, moving, copying and filing of that label. Many operations first ask the
 * attachment behaviour, which get_attachment_behavior makes on demand, and use the plain
 * gannotation handling when there is none or it returns false. create_display_object builds the
 * text to show, while GetValueAsString gives the bare value for further computation. The two
 * halves of an angle mark know each other through links that neither owns, so the destructor
 * clears the partner's link and the record stores both as object references.
 */
#include "apps/geometry-objects/GMeasurement.h"

#include "apps/geometry-engine/GobList.h"
#include "apps/geometry-objects/GAnnotation2D.h"
#include "apps/geometry-objects/GAttachedAngle.h"
#include "apps/geometry-objects/GExpression.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCWorldWindow.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/windows/SCWindow.h"
#include "mathedit/windows/UnitNames.h"
#include "numbers/format/DisplayFormat.h"
#include "numbers/format/LocalOBCDEmulation.h"
#include "system/GeometrySetupFlags.h"
#include "system/Messages.h"
#include "toolkit/widgets/QuickFlags.h"

namespace {

constexpr int kMeasuredDigits = 12;
// Selections of several polygons.
constexpr int kPolygonsKind = 21;
// The area title (message 1660) among the unit titles.
constexpr int kAreaTitleMessage = 1660;

// A thickness of 0 counts as 1, so a selected angle half of thickness 0 is drawn with width 1 + 2
// = 3.
int Pen(const gobject* o) { return o->thickness() == 0 ? 1 : o->thickness(); }

// The width stays on the window after the call, so draw and highlight set it back to 1 when they
// finish. Without a window the call does nothing.
void SetPen(SCWorldWindow* w, int pen) {
    if (w && w->window) w->window->lineWidth = static_cast<unsigned char>(pen);
}

QDString Pair(const QDString& x, const QDString& y) {
    QDString out("(");
    out += x;
    out += ",";
    out += y;
    out += ")";
    return out;
}

} // namespace

gmeasurement::gmeasurement(GeometrySelection* selection, const s_point& p, ATTACHMENT attachment)
    : gannotation(p), m_selection(selection), m_attachment(attachment) {
    name(QDString("0"));
}

gmeasurement::~gmeasurement() {
    // The partner of an angle mark keeps no link to a half that is gone.
    if (m_behavior) {
        // Reads the raw links, not label() and symbol(), because a partner flagged as deleted may
        // still point here. The partner's m_behavior is tested directly so that no behaviour gets
        // made during destruction.
        if (m_behavior->label_link && m_behavior->label_link->m_behavior)
            m_behavior->label_link->m_behavior->forget(this);
        if (m_behavior->symbol_link && m_behavior->symbol_link->m_behavior)
            m_behavior->symbol_link->m_behavior->forget(this);
    }
    delete m_behavior;
}

uint16_t gmeasurement::display_type() const { return m_selection ? m_selection->DisplayType() : 0; }

gmeasurement::AttachmentBehavior* gmeasurement::get_attachment_behavior() {
    // m_behavior is stored before Init runs, so a call back into this getter from Init finds the
    // same object and does not make a second one. A null result from MakeAttachedAngle is not
    // remembered, and the next call asks again.
    if (!m_behavior) {
        m_behavior = MakeAttachedAngle(m_attachment);
        if (m_behavior) m_behavior->Init(this);
    }
    return m_behavior;
}

// ---- record

void gmeasurement::Write(QDWriteFile& file) {
    // The order of the fields is the file format and must match Read: label record, selection,
    // attachment, then the behaviour's links if there is a behaviour.
    gannotation::Write(file);
    if (m_selection) {
        m_selection.Write(file);
    } else {
        // An empty selection record (no kind, no display type) keeps the
        // stream in line.
        file.WriteInt(0);
        file.WriteInt(0);
    }
    file.WriteInt(m_attachment);
    // A half whose behaviour was never needed still writes its record: the
    // reader makes the behaviour from the attachment and reads one.
    if (AttachmentBehavior* b = get_attachment_behavior()) b->Write(file);
}

void gmeasurement::Read(QDReadFile& file) {
    gannotation::Read(file);
    m_selection.DeleteSelection();
    m_selection.Read(file);
    const int attachment = file.ReadInt();
    // An unknown number becomes kNoAttachment, so the enum holds one of its three values whatever
    // the file contains.
    m_attachment = attachment == kAngleSymbol || attachment == kAngleLabel ? static_cast<ATTACHMENT>(attachment)
                                                                          : kNoAttachment;
    // The old behaviour belongs to the attachment held before reading. Dropping it makes the
    // getter below build one that fits the new value.
    delete m_behavior;
    m_behavior = nullptr;
    // A measured object that leads back here (a damaged record) would keep
    // itself and this measurement alive by their handles: each such hold is
    // dropped without freeing anything the stream may still name.
    if (LabelsLeadTo(this, this)) {
        file.SetErrorFlag(QDFile::ErrDataError);
        if (GeometrySelection* s = m_selection.Get()) {
            for (int i = 0; PQDLinkableObject* hold = s->Hold(i); ++i) {
                QDLinkableObject* o = hold->Get();
                auto* member = dynamic_cast<gobject*>(o);
                // Drops the holds on this measurement itself and on members whose labels lead back
                // to it; the others stay as read.
                if (!member || (member != this && !LabelsLeadTo(member, this))) continue;
                // The extra reference keeps the object alive while its handle is emptied. A count
                // of 1 goes to 2, back to 1 as the handle lets go, and to 0 by the plain
                // decrement, which frees nothing.
                o->AddReference();
                *hold = PQDLinkableObject();
                if (o->referenceCount > 0) --o->referenceCount;
            }
        }
    }
    // After an error the stream position means nothing, so the behaviour's links are not read.
    if (file.ErrorFlag()) return;
    if (AttachmentBehavior* b = get_attachment_behavior()) b->Read(file);
}

// ---- captions and texts

QDString gmeasurement::Caption() {
    QDString text;
    if (AttachmentBehavior* b = get_attachment_behavior(); b && b->Caption(this, text)) return text;
    return gannotation::Caption();
}

void gmeasurement::SetCaption(const QDString& text) {
    // The annotation stores the caption first and the behaviour is told afterwards; its return
    // value is not used, so it cannot stop the change.
    gannotation::SetCaption(text);
    if (AttachmentBehavior* b = get_attachment_behavior()) b->SetCaption(this, text);
}

QDString gmeasurement::CopyCaption() {
    QDString text;
    if (AttachmentBehavior* b = get_attachment_behavior(); b && b->CopyCaption(this, text)) return text;
    return DisplayString();
}

bool gmeasurement::preferred_selection() {
    AttachmentBehavior* b = get_attachment_behavior();
    return b && b->PreferredSelection();
}

bool gmeasurement::gets_button() {
    AttachmentBehavior* b = get_attachment_behavior();
    // A plain measurement gets a button; a half of an angle mark leaves the choice to its
    // behaviour. In preferred_selection the plain answer is the opposite, false.
    return !b || b->GetsButton();
}

void gmeasurement::create_display_object() {
    // The old text is kept for the comparison at the end: the object is marked as changed when its
    // text differs, not at each rebuild.
    const QDString previous = m_display;
    QDString value;
    if (m_selection) {
        int kind = 0, digits = 0;
        get_display_format(kind, digits, true);
        // The label's format must be in the flags before the value is turned into text below.
        QuickFlags flags;
        flags.SetFlag(0, kind);
        flags.SetFlag(1, digits);
        LocalOBCDEmulation builtin;
        const uint16_t shown = display_type();
        if (m_selection->IsScalar()) {
            SCReal v = m_selection->AsScalar(shown);
            v.Round();
            // A tiny remainder of the computation, such as -1E-12, is replaced by a true zero so
            // that the label shows 0.
            if (istiny(v)) v = SCReal();
            value = v.AsDisplayString();
        } else if (m_selection->IsVector()) {
            const s_vector v = m_selection->AsVector(shown);
            value = Pair(v.x.AsDisplayString(), v.y.AsDisplayString());
        } else {
            value = m_selection->AsString(shown);
        }
    }
    const QDString caption = Caption();
    // Without a selection the value is empty and the label shows its caption alone.
    m_display = caption.IsEmpty() ? value : caption + value;
    if (!(m_display == previous)) SetChangedByUser(true);
}

QDString gmeasurement::RoundedText(const SCReal& v, int digits) {
    SCReal r = v;
    // Rounding comes before printing: with 12 digits, 2/3 becomes 0.666666666667. Values that are
    // tiny or not finite, and those the 15-digit printer returns 0 for, go through AsString
    // instead.
    r.RoundFP(digits);
    if (!r.IsFinite() || istiny(r)) return r.AsString();
    char text[QD_TEXT_SIZE];
    const obcd x = r.Value();
    if (QD_15digit_OBC(&x, text) == 0) return r.AsString();
    return QDString(text);
}

QDString gmeasurement::GetValueAsString() {
    QDString text;
    // The behaviour gets the same digit count as the plain path, so that both kinds of measurement
    // give equally precise values.
    if (AttachmentBehavior* b = get_attachment_behavior(); b && b->GetValueAsString(this, kMeasuredDigits, text))
        return text;
    if (!m_selection) return QDString();
    const uint16_t shown = display_type();
    if (m_selection->IsScalar()) return RoundedText(m_selection->AsScalar(shown), kMeasuredDigits);
    if (m_selection->IsVector()) {
        const s_vector v = m_selection->AsVector(shown);
        return Pair(RoundedText(v.x, kMeasuredDigits), RoundedText(v.y, kMeasuredDigits));
    }
    return m_selection->AsString(shown);
}

// ---- drawing and picking

void gmeasurement::draw_pin(SCWorldWindow* w) {
    if (m_attachment != kNoAttachment) return;
    gannotation::draw_pin(w);
}

void gmeasurement::draw(SCWorldWindow* w) {
    if (!w || !exists() || !visible()) return;
    const int pen = Pen(this);
    if (AttachmentBehavior* b = get_attachment_behavior()) {
        // A selected half is drawn two units wider than its own pen. If the behaviour declines to
        // draw, the pen is set again below without that addition, and the annotation shows the
        // selection in its own way.
        SetPen(w, pen + (selected() ? 2 : 0));
        const bool done =
            b->Draw(this, w, selected() ? 1 : 0, m_attachment == kAngleLabel ? chara_color : line_color);
        SetPen(w, 1);
        if (done) return;
    }
    SetPen(w, pen);
    gannotation::draw(w, selected() ? 1 : 0, chara_color);
    SetPen(w, 1);
}

void gmeasurement::highlight(SCWorldWindow* w, bool on) {
    SetPen(w, Pen(this));
    AttachmentBehavior* b = get_attachment_behavior();
    if (!b || !b->Highlight(this, w, on)) gannotation::highlight(w, on);
    SetPen(w, 1);
}

bool gmeasurement::intersects_region(const s_region& r) {
    s_region box;
    AttachmentBehavior* b = get_attachment_behavior();
    // A behaviour that supplies a box replaces the annotation's hit test. The box is hit when it
    // contains the centre of r: for r from 2 to 4 in x and 6 to 8 in y, the point (3, 7) is
    // tested. An invalid box means the half cannot be hit at all.
    if (!b || !b->GetSelectionBoundingBox(box)) return gannotation::intersects_region(r);
    if (box.valid == 0) return false;
    const SCReal two = plane::Int(2);
    return box.contains(s_point((r.xmin + r.xmax) / two, (r.ymin + r.ymax) / two));
}

bool gmeasurement::is_selected_by_box(const s_region& box, const QDRect& pixels) {
    s_region own;
    AttachmentBehavior* b = get_attachment_behavior();
    // An invalid box from the behaviour rules the object out. With a valid box, or none, the
    // annotation's own test decides, and the behaviour's box is not compared with the selection
    // box.
    if (b && b->GetSelectionBoundingBox(own) && own.valid == 0) return false;
    return gannotation::is_selected_by_box(box, pixels);
}

bool gmeasurement::has_bounding_box(s_region& r, bool for_fit) {
    // The annotation is asked first because it fills r. For a fit, a behaviour's answer then
    // replaces the annotation's result, and the base behaviour answers false.
    const bool found = gannotation::has_bounding_box(r, for_fit);
    AttachmentBehavior* b = get_attachment_behavior();
    if (for_fit && b) return b->TakesPartInFit();
    return found;
}

// ---- moves, deletion, copies and undo

void gmeasurement::apply_movement(const std::function<s_point(const s_point&, const SCReal&)>& clean,
                                  const Movement& m) {
    if (AttachmentBehavior* b = get_attachment_behavior(); b && b->ApplyMovement(this, m)) return;
    // A drag from (1, 1) to (3, 2) gives the offset (2, 1), which clean may then round. An empty
    // std::function must not be called, hence the test.
    s_point offset = m.end - m.start;
    if (clean) offset = clean(offset, m.tolerance);
    apply_transform(translate(s_vector(offset.x, offset.y)));
}

void gmeasurement::perhaps_mark_for_deletion() {
    if (m_selection && m_selection->MemberIsMarkedForDeletion()) set_marked_for_deletion(true);
}

gobject* gmeasurement::copy_to_list(gob_list* target) {
    gmeasurement* source = this;
    if (AttachmentBehavior* b = get_attachment_behavior()) {
        // Copying the arc uses the text of its live label, since the label half carries the size.
        // CopyOK is asked of the half that was told to copy, and a refusal returns null with
        // nothing added to target.
        if (m_attachment == kAngleSymbol && b->label()) source = b->label();
        if (!b->CopyOK()) return nullptr;
    }
    if (IsUnit(source->kind_title())) {
        // The title is compared both bare and with a colon and space, as a caption may carry
        // either form. The result selects the area form of the unit over the plain one.
        const bool area = source->kind_title() == QDString(GetLang(kAreaTitleMessage)) ||
                          source->kind_title() == QDString(GetLang(kAreaTitleMessage)) + QDString(": ");
        source->m_display += GetUnitMain(GetGeometrySETUP_FLAG(1) - 1, area);
    }
    auto* copy = new gannotation2D(as_point(), source);
    if (target) target->add(copy);
    copy->set_selected(true);
    return copy;
}

void gmeasurement::copy_data(gobject* other) {
    gbasic_geomobj::copy_data(other);
    auto* m = dynamic_cast<gmeasurement*>(other);
    if (!m) return;
    m_selection = m->m_selection;
    // The behaviour is rebuilt only when the attachment differs; with equal attachments this
    // object keeps its own behaviour and partner links.
    if (m_attachment != m->m_attachment) {
        delete m_behavior;
        m_behavior = nullptr;
        m_attachment = m->m_attachment;
    }
}

void gmeasurement::clear_index_pointers() {
    index_pointer = nullptr;
    if (!m_selection) return;
    // Object gives null past the last member, which ends the loop. Stale pointers left on the
    // members would make a later copy_to_list, such as gngon's, return an old copy.
    for (int i = 0;; ++i) {
        gobject* o = m_selection->Object(i);
        if (!o) break;
        o->index_pointer = nullptr;
    }
}

void gmeasurement::perhaps_set_list(gob_list* list) {
    if (!m_selection || m_selection->type() != kPolygonsKind) return;
    // A list that is already set stays; the drawing's list only fills an empty one.
    if (auto* several = dynamic_cast<MultipleEntityGeometrySelection*>(m_selection.Get()); several && !several->m_objects)
        several->m_objects = list;
}

void gmeasurement::set_old_value() {
    if (AttachmentBehavior* b = get_attachment_behavior()) b->SetOldValue();
    gannotation::set_old_value();
}

void gmeasurement::swap_old_and_new_values() {
    if (AttachmentBehavior* b = get_attachment_behavior()) b->SwapOldAndNewValues();
    gannotation::swap_old_and_new_values();
}

// ---- the base behaviour

void gmeasurement::AttachmentBehavior::SetImpliedSelection() {
    if (gmeasurement* l = label()) l->set_selected_in_consequence(true);
    if (gmeasurement* s = symbol()) s->set_selected_in_consequence(true);
}

gmeasurement* gmeasurement::AttachmentBehavior::label() const {
    // The raw link is kept while the partner is flagged as deleted, so a partner whose deletion is
    // undone is found again.
    return label_link && !label_link->is_deleted() ? label_link : nullptr;
}

gmeasurement* gmeasurement::AttachmentBehavior::symbol() const {
    return symbol_link && !symbol_link->is_deleted() ? symbol_link : nullptr;
}

void gmeasurement::AttachmentBehavior::forget(gmeasurement* partner) {
    if (label_link == partner) label_link = nullptr;
    if (symbol_link == partner) symbol_link = nullptr;
}

void gmeasurement::AttachmentBehavior::Write(QDWriteFile& file) {
    file.WriteObject(label_link);
    file.WriteObject(symbol_link);
}

namespace {

// A link of the record: a measurement, or none.
gmeasurement* ReadLink(QDReadFile& file) {
    gobject* o = gobject::read_reference(file);
    auto* m = dynamic_cast<gmeasurement*>(o);
    // A null reference is a valid empty link. An object of another type is a data error, and the
    // link is then null.
    if (o && !m) file.SetErrorFlag(QDFile::ErrDataError);
    return m;
}

} // namespace

void gmeasurement::AttachmentBehavior::Read(QDReadFile& file) {
    label_link = ReadLink(file);
    symbol_link = ReadLink(file);
}
