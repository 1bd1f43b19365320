/*
 * Keeps each transformation as a matrix with its inverse, beside the centre, line or vector that
 * some kinds are built from. Taking a definition or mapping the centre changes that parameter, and
 * recompute_transform then rebuilds the matrix from it. match_construction chooses how the solver
 * finds the transformation from its remaining edges. Saving and undoing handle the parameter and
 * the matrix together, so the two stay in step. Image edges work in pairs that point at each other
 * and are marked for deletion together.
 */
#include "apps/geometry-objects/GTransform.h"

#include <utility>
#include <vector>

#include "apps/geometry-engine/Construction.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/geometry-objects/DerivedConstructions.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

namespace {

void WriteMatrix(QDWriteFile& file, const SCReal* m) {
    for (int i = 0; i < 9; ++i) m[i].Write(file);
}

void ReadMatrix(QDReadFile& file, SCReal* m) {
    for (int i = 0; i < 9; ++i) m[i].Read(file);
}

} // namespace

gobject* gtransform::defining_object() {
    // The transformation is the first end of its definition edge, so the second end is the object
    // sought; image edges are passed over.
    for (edge* e : adjacent_edges_now())
        if (e->type() == gtype::kTransformDefinition && e->first == this) return e->second;
    return nullptr;
}

void gtransform::perhaps_mark_for_deletion() {
    for (edge* e : adjacent_edges_now())
        if (e->type() == gtype::kTransformDefinition && e->second && e->second->marked_for_deletion())
            set_marked_for_deletion(true);
}

bool gtransform::match_construction(construction*& out, bool create) {
    out = nullptr;
    std::vector<edge*> edges;
    // Edges already eliminated or without degrees of freedom are left out, so the entries below
    // are those still able to fix the transformation.
    for (edge* e : adjacent_edges_now())
        if (!e->eliminated() && e->dof() > 0) edges.push_back(e);
    construction* made = nullptr;
    const int t = type();
    if (load() == 0) {
        made = new null_construction(this);
    } else if (load() == 2 && !edges.empty() && edges[0]->type() == gtype::kTransformDefinition) {
        gobject* d = edges[0]->other_vertex(this);
        // A general transformation matches none of these kinds, so made stays null and the answer
        // is false.
        if (t == gtype::kRotation || t == gtype::kDilatation)
            made = new construct_central_transform_p(d, static_cast<gcentral_transform*>(this));
        else if (t == gtype::kReflection)
            made = new construct_reflection_l(d, static_cast<greflection*>(this));
        else if (t == gtype::kTranslation)
            made = new construct_translation_v(d, static_cast<gtranslation*>(this));
    } else if (load() == 4 && t == gtype::kReflection && edges.size() >= 2 && edges[0]->type() == gtype::kImage &&
               edges[1]->type() == gtype::kImage) {
        gobject* a = edges[0]->other_vertex(this);
        gobject* b = edges[1]->other_vertex(this);
        if (a && b && a->type() == gtype::kPoint && b->type() == gtype::kPoint) {
            // The two edges may come in either order. If the first has flag 0 it holds the image,
            // and the swap makes a the source and b the image.
            if (!static_cast<gimage*>(edges[0])->is_source) std::swap(a, b);
            made = new construct_reflection_p_p(a, b, static_cast<greflection*>(this));
        }
    }
    if (!made) return false;
    if (create) out = made;
    else delete made;
    return true;
}

void gtransform::Write(QDWriteFile& file) {
    gobject::Write(file);
    WriteMatrix(file, xform.fwd);
    WriteMatrix(file, xform.inv);
}

void gtransform::Read(QDReadFile& file) {
    gobject::Read(file);
    SCReal m[9], stored_inverse[9];
    ReadMatrix(file, m);
    // The second nine reals are read only to move the stream past them; what follows in the record
    // depends on that.
    ReadMatrix(file, stored_inverse);
    // The map is reset before any check, so each early return leaves a usable default and not a
    // half-read matrix.
    xform = transform();
    similarity = 0;
    if (!file.IsNotError()) return;
    int singular = 0;
    // The vectors come from entries 0 and 1, 3 and 4, then 2 and 5; the last row is ignored. The
    // rows 1 0 5, 0 1 7, 0 0 1 give (1, 0), (0, 1) and (5, 7).
    const transform read = createtransform(s_vector(m[0], m[1]), s_vector(m[3], m[4]), s_vector(m[2], m[5]), singular);
    bool finite = true;
    // Both matrices are tested, since a very small scale can be finite while its inverse
    // overflows.
    for (int i = 0; i < 9; ++i) finite = finite && read.fwd[i].IsFinite() && read.inv[i].IsFinite();
    if (singular || !finite) {
        file.SetErrorFlag(QDFile::ErrDataError);
        return;
    }
    xform = read;
    similarity = xform.is_similarity() ? 1 : 0;
}

void gtransform::save_state_for_undo() {
    old_xform = xform;
    set_old_ui_properties();
}

void gtransform::undo() {
    std::swap(xform, old_xform);
    swap_old_and_new_ui_properties();
}

void gcentral_transform::Write(QDWriteFile& file) {
    gtransform::Write(file);
    centre.x.Write(file);
    centre.y.Write(file);
    amount.Write(file);
}

void gcentral_transform::Read(QDReadFile& file) {
    // The parameter follows the matrix in the record. Nothing is recomputed here, so xform stays
    // as the matrix gave it.
    gtransform::Read(file);
    centre.x.Read(file);
    centre.y.Read(file);
    amount.Read(file);
}

// Only the centre changes; xform is out of date until recompute_transform runs.
void gcentral_transform::take_definition(gobject* o) { centre = o->as_point(); }

void gcentral_transform::save_state_for_undo() {
    old_centre = centre;
    old_amount = amount;
    gtransform::save_state_for_undo();
}

void gcentral_transform::undo() {
    std::swap(centre, old_centre);
    std::swap(amount, old_amount);
    gtransform::undo();
}

void gcentral_transform::apply_transform(const transform& m) {
    // Needs save_state_for_undo first. With a saved centre of (1, 0), shifts of 2 and then 3 along
    // x give (3, 0) and then (4, 0), not (6, 0).
    centre = m * old_centre;
    recompute_transform();
}

void greflection::save_state_for_undo() {
    old_mirror = mirror;
    gtransform::save_state_for_undo();
}

void greflection::undo() {
    std::swap(mirror, old_mirror);
    gtransform::undo();
}

void gtranslation::save_state_for_undo() {
    old_vector = vector;
    gtransform::save_state_for_undo();
}

void gtranslation::undo() {
    std::swap(vector, old_vector);
    gtransform::undo();
}

void grotation::recompute_transform() {
    xform = rotate(amount, centre);
    set_placed(true);
}

void gdilatation::recompute_transform() {
    xform = dilate(amount, centre);
    set_placed(true);
}

void greflection::Write(QDWriteFile& file) {
    gtransform::Write(file);
    mirror.a.Write(file);
    mirror.b.Write(file);
    mirror.c.Write(file);
}

void greflection::Read(QDReadFile& file) {
    gtransform::Read(file);
    mirror.a.Read(file);
    mirror.b.Read(file);
    mirror.c.Read(file);
}

void greflection::recompute_transform() {
    // A copy is normalised, so mirror keeps the coefficients it was given.
    s_line l = mirror;
    l.normalise();
    xform = reflect(l);
    set_placed(true);
}

void gtranslation::Write(QDWriteFile& file) {
    gtransform::Write(file);
    vector.x.Write(file);
    vector.y.Write(file);
}

void gtranslation::Read(QDReadFile& file) {
    gtransform::Read(file);
    vector.x.Read(file);
    vector.y.Read(file);
}

void gtranslation::recompute_transform() {
    xform = translate(vector);
    set_placed(true);
}

void gimage::Write(QDWriteFile& file) {
    edge::Write(file);
    file.WriteObject(m_partner);
    file.WriteInt(is_source);
}

void gimage::Read(QDReadFile& file) {
    edge::Read(file);
    gobject* o = gobject::read_reference(file);
    m_partner = dynamic_cast<gimage*>(o);
    // A null partner is allowed; an object of another class is an error and leaves the edge
    // unpaired.
    if (o && !m_partner) file.SetErrorFlag(QDFile::ErrDataError);
    is_source = file.ReadInt();
}

// An edge without a partner passes on the base test alone. A partner must be another edge, point
// back here and be in the list too.
bool gimage::links_within(const gob_list& list) {
    // Partners point at each other, so that either can let go of the other.
    return edge::links_within(list) &&
           (!m_partner || (m_partner != this && m_partner->m_partner == this && list.contains(m_partner)));
}

void gimage::mark_tentative_deletions() {
    if (marked_for_deletion() && m_partner) m_partner->set_marked_for_deletion(true);
}

void gimage::clean_for_deletion() {
    if (m_partner) {
        // The partner's pointer is cleared only if it still points here, so a partner since paired
        // with another edge keeps that link.
        if (m_partner->m_partner == this) m_partner->m_partner = nullptr;
        m_partner = nullptr;
    }
    edge::clean_for_deletion();
}
