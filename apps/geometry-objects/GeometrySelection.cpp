/*
 * Gives the default behaviour of a selection in a drawing, from its texts and values to locking,
 * and saves and restores selection records. Locking and its queries share one path:
 * CorrespondingConstraint builds a temporary edge for the current display type, and the engine is
 * asked for a constraint equal to it. Typed values are evaluated under a temporarily changed CAS
 * angle mode. A record is a kind code followed by that kind's data, and the installed maker turns
 * the code into an object that reads the rest.
 */
#include "apps/geometry-objects/GeometrySelection.h"

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/Edge.h"
#include "cas/kernel/Modes.h"
#include "core/streams/QDFile.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/CLinearMathObject.h"
#include "mathedit/StringMathObject.h"
#include "system/GeometrySetupFlags.h"

// ---- base ------------------------------------------------------------------

void GeometrySelection::SetDisplayType(uint16_t display_type) {
    // Stored before the hook runs, because an override such as that of RemembersDisplayType copies
    // m_display_type.
    m_display_type = display_type;
    OnChangedDisplayType();
}

// Empty answers for kinds that override nothing. The null from CorrespondingConstraint makes
// OnLockConstraint refuse and IsLocked answer false.
QDString GeometrySelection::AsString(uint16_t) { return QDString(); }
QDString GeometrySelection::Title(uint16_t) { return QDString(); }
SCReal GeometrySelection::AsScalar(uint16_t) { return SCReal(); }
s_vector GeometrySelection::AsVector(uint16_t) { return s_vector(); }
QDString GeometrySelection::StatusString() { return QDString(); }
gobject* GeometrySelection::Object(int) { return nullptr; }
edge* GeometrySelection::CorrespondingConstraint(QDString*) { return nullptr; }
edge* GeometrySelection::CreateAnimation(GeometryDocument*, const s_region&) { return nullptr; }

void GeometrySelection::AsMathInput(CLinearMathObject& result) {
    result = CLinearMathObject(new StringMathObject(DefaultString()));
}

bool GeometrySelection::OwnDisplay(GeometryModuleWindow*, QDString& text) {
    text = QDString();
    return false;
}

// Tries to hold the typed value in the drawing. The result and m_locked agree on every way out,
// and the new edge is either deleted here or handed to the engine.
bool GeometrySelection::OnLockConstraint(constraint_engine* engine, QDString* text) {
    edge* e = CorrespondingConstraint(text);
    if (!e || !engine) {
        delete e;
        m_locked = false;
        return false;
    }
    // An equal constraint is already there, so the lock counts as done and the new edge is dropped
    // rather than added twice.
    if (engine->HaveConstraint(e)) {
        delete e;
        m_locked = true;
        return true;
    }
    // From here on the engine has the edge, so the paths below do not delete it directly. A result
    // of 0 from resolve_constraints means the value holds.
    engine->add_no_display(e);
    if (engine->resolve_constraints() == 0) {
        m_locked = true;
        return true;
    }
    // The drawing cannot hold the value: take the edge out again, with what
    // came to depend on it, so the drawing keeps its earlier state.
    engine->totally_delete_object_only(e);
    m_locked = false;
    return false;
}

// The probe is built without text and serves just to find its equal in the engine. What leaves the
// drawing is the engine's object, while the probe is deleted here.
void GeometrySelection::OnUnlockConstraint(constraint_engine* engine) {
    if (edge* probe = CorrespondingConstraint(nullptr)) {
        if (engine)
            if (gobject* held = engine->HaveConstraint(probe)) engine->delete_object(held);
        delete probe;
    }
    m_locked = false;
}

// Asks the engine afresh and refreshes m_locked, whereas Locked() repeats the last stored answer.
bool GeometrySelection::IsLocked(constraint_engine* engine) {
    bool held = false;
    if (edge* probe = CorrespondingConstraint(nullptr)) {
        held = engine && engine->HaveConstraint(probe) != nullptr;
        delete probe;
    }
    m_locked = held;
    return held;
}

gobject* GeometrySelection::FindEquivalentConstraint(constraint_engine* engine) {
    edge* probe = CorrespondingConstraint(nullptr);
    gobject* held = probe && engine ? engine->HaveConstraint(probe) : nullptr;
    delete probe;
    return held;
}

// The lock state is not saved; IsLocked can find it again from the engine.
void GeometrySelection::Write(QDWriteFile& file) { file.WriteInt(m_display_type); }

// Sets the field directly, not through SetDisplayType, so reading a record does not run the change
// hook or alter the type remembered for the kind.
void GeometrySelection::Read(QDReadFile& file) { m_display_type = static_cast<uint16_t>(file.ReadInt()); }

namespace {

// The CAS angle mode of a geometry angle format (grads, radians or
// degrees) while a typed value is evaluated.
class GraphAngleMode {
public:
    explicit GraphAngleMode(int format) : m_saved(alg_get_angle_mode()) {
        // Format 2 becomes mode 2 and 0 stays 0; any other format, such as 1 or 3, becomes mode 1.
        alg_set_angle_mode(format == 2 ? 2 : format != 0 ? 1 : 0);
    }
    // Restoring in the destructor brings the earlier mode back even if the evaluation leaves by an
    // exception.
    ~GraphAngleMode() { alg_set_angle_mode(m_saved); }
    GraphAngleMode(const GraphAngleMode&) = delete;
    GraphAngleMode& operator=(const GraphAngleMode&) = delete;

private:
    int m_saved;
};

} // namespace

bool GeometrySelection::AsScalar(QDString* text, SCReal& value) {
    return AsScalar(text, value, GetGeometryGraphFormat());
}

bool GeometrySelection::AsScalar(QDString* text, SCReal& value, int format) {
    {
        // The mode must be set while the text is turned into a number. The inner block ends its
        // life before the finite test.
        GraphAngleMode mode(format);
        value = text ? SCReal(*text) : SCReal();
    }
    return value.IsFinite();
}

// ---- one object ------------------------------------------------------------

gobject* SingleEntityGeometrySelection::Object(int n) { return n == 0 ? as_gobject(m_object) : nullptr; }

bool SingleEntityGeometrySelection::MemberIsMarkedForDeletion() {
    gobject* o = as_gobject(m_object);
    return o && o->marked_for_deletion();
}

// A name is set on the object itself, without edge or engine, so this succeeds whenever there is
// an object. Null text gives an empty name.
bool SingleEntityGeometrySelection::OnLockConstraint(constraint_engine* engine, QDString* text) {
    if (m_display_type != kSelectName) return GeometrySelection::OnLockConstraint(engine, text);
    gobject* o = as_gobject(m_object);
    if (!o) {
        m_locked = false;
        return false;
    }
    o->name(text ? *text : QDString());
    o->set_ui(gobject::kNameShown, true);
    m_locked = true;
    return true;
}

bool SingleEntityGeometrySelection::IsLocked(constraint_engine* engine) {
    if (m_display_type != kSelectName) return GeometrySelection::IsLocked(engine);
    // A name is never held as a constraint.
    m_locked = false;
    return false;
}

// Keep the order of display type, then object: Read takes them back in the same order, and
// RecordShape counts on it to pass over the record.
void SingleEntityGeometrySelection::Write(QDWriteFile& file) {
    GeometrySelection::Write(file);
    file.WriteObject(as_gobject(m_object));
}

void SingleEntityGeometrySelection::Read(QDReadFile& file) {
    GeometrySelection::Read(file);
    m_object = gobject::read_reference(file);
}

// ---- handle ----------------------------------------------------------------

namespace {

// Null until SetKindMaker is called. Until then Read passes over the data of every valid kind.
PGeometrySelection::KindMaker g_kind_maker = nullptr;

// How many object references and flags follow the display type in the
// record of a kind; false for a code that is no kind.
bool RecordShape(int kind, int& objects, int& flags) {
    // The counts must match what a kind writes after its display type. Kind 15 falls in 13 to 19
    // and so has two references, then one flag; kind 16 has two of both. Kinds 0, 21 and 101 have
    // the display type alone, while 11 and 20 are refused.
    objects = 0;
    flags = 0;
    if ((kind >= 1 && kind <= 10) || kind == 12 || (kind >= 22 && kind <= 24)) objects = 1;
    else if ((kind >= 13 && kind <= 19) || kind == 25 || kind == 26) objects = 2;
    else if (kind != 0 && kind != 21 && kind != 101) return false;
    if (kind == 15) flags = 1;
    else if (kind == 16 || kind == 17) flags = 2;
    return true;
}

} // namespace

PGeometrySelection::KindMaker PGeometrySelection::SetKindMaker(KindMaker maker) {
    const KindMaker previous = g_kind_maker;
    g_kind_maker = maker;
    return previous;
}

// An empty handle writes nothing, not even a kind code, although Read expects one.
void PGeometrySelection::Write(QDWriteFile& file) {
    if (!Get()) return;
    file.WriteInt(Get()->type());
    Get()->Write(file);
}

void PGeometrySelection::Read(QDReadFile& file) {
    const int kind = file.ReadInt();
    if (file.ErrorFlag()) return;
    int objects = 0;
    int flags = 0;
    if (!RecordShape(kind, objects, flags)) {
        file.SetErrorFlag(QDFile::ErrDataError);
        return;
    }
    // Kinds 0 and 101 have a valid shape but are not offered to the maker, so their data is passed
    // over like that of a kind the maker declines.
    GeometrySelection* made = g_kind_maker && kind != 0 && kind != 101 ? g_kind_maker(kind) : nullptr;
    if (made) {
        Reset(made);
        made->Read(file);
        return;
    }
    // No selection of this kind: read past its data so that whatever the
    // stream holds after it still lines up.
    file.ReadInt();
    for (int i = 0; i < objects; ++i) {
        // An object first met here is left, like every other reference of
        // the record, to the reader's collection.
        gobject::read_reference(file);
    }
    for (int i = 0; i < flags; ++i) file.ReadInt();
}
