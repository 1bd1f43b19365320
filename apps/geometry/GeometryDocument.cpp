/*
 * Keeps one geometry drawing: its display settings, the points, segments and circles made from pen
 * positions, and its versioned record in a stream. Figures take one path: the undo state is saved,
 * end points are found or made, the figure is added to the engine, and the constraints are
 * resolved. Display settings exist both as members and as global set-up flags, and separate
 * methods copy them in each direction. Undo covers the engine, the animation and the default
 * properties together. Reading branches on the record's version, filling in or keeping values for
 * fields that an older record lacks, and then adapts old objects.
 */
#include "apps/geometry/GeometryDocument.h"

#include "apps/geometry-objects/CurveEdges.h"
#include "apps/geometry-objects/GCircle.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/GeometryObjectFactory.h"
#include "apps/geometry/GeometryObjectSelector.h"
#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SWInterval.h"
#include "core/storage/MCSPrimitives.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "system/GeometrySetupFlags.h"

namespace {

SCReal Num(int n) { return plane::Int(n); }

// The saved copies hold set-up flags 0, 2, 3, 4, 5, 1 in this order.
constexpr unsigned kSavedFlagOrder[6] = {0, 2, 3, 4, 5, 1};

// Indexed by Property, so kThickness starts at 1 and kAreaColor at 254. ReadBody also uses these
// values for records older than version 10, which do not store the properties.
constexpr uint16_t kDefaultProperties[GeometryDocument::kProperties] = {0, 1, 0, 254, 1};

void WriteReal(QDWriteFile& file, const SCReal& r) { file.WriteDouble(r.Value()); }
SCReal ReadReal(QDReadFile& file) { return SCReal(file.ReadDouble()); }



// Field 4 is in every record from version 3 on, so it is written and read
// whether or not the stream compresses: a stream without compression
// carries the plain "no compression" byte.
COMPRESSION_Type WriteCompressionFlag(QDWriteFile& file) {
    // The result goes back to SetCompress at the end of Write, so the stream leaves the record in
    // the mode it had before.
    if (file.GetCompressor()) return file.WriteAndSetCompressionFlag(COMPRESSION_NONE);
    file.WriteByte(static_cast<int>(COMPRESSION_NONE));
    return COMPRESSION_NONE;
}

COMPRESSION_Type ReadCompressionFlag(QDReadFile& file) {
    if (file.GetCompressor()) return file.ReadAndSetCompressionFlag();
    // Without a compressor, any other byte announces data that cannot be unpacked, so it becomes a
    // data error and ReadBody stops. An error already set keeps its own code.
    if (file.ReadByte() != COMPRESSION_NONE && file.IsNotError()) file.SetErrorCode(QDFile::ErrDataError);
    return COMPRESSION_NONE;
}

} // namespace

GeometryDocument::GeometryDocument()
    : name_source(&generator), anim(ANIMATE_BACK_AND_FORTH), grid_spacing(Num(1)) {
    engine.set_name_listener(&generator);
    SetDefaults();
    // SetDefaults has already set flags_saved through FlagsToDocument, so an unforced call would
    // return without copying anything.
    SaveGeometryFlags(true);
    record_integer = 1;
}

GeometryDocument::~GeometryDocument() {
    // This needs the engine and the animation both alive, which holds in the destructor's body:
    // members are destroyed only after it.
    anim.clear_and_remove(&engine);
    DeleteHotLinks();
    FreeReadLeftovers();
}

// Runs before each body is read and again in the destructor, so leftovers of one read live until
// the next. Emptying m_foreign after the deletes keeps a later call from deleting the same objects
// twice.
void GeometryDocument::FreeReadLeftovers() {
    m_unheld.clear();
    for (QDSequenceableObject* o : m_foreign) delete o;
    m_foreign.clear();
}

QDObjectFactory* GeometryDocument::DocumentFactory() { return new gobject_factory; }

// ---- settings

void GeometryDocument::SetDefaults() {
    grid_spacing = Num(1);
    grid_shown = false;
    view_window = s_region(Num(-5), Num(-5), Num(5), Num(5));
    view_window.valid = 1;
    view_style = 0;
    snap_kinds = 511;
    write_hot_links = true;
    // Both columns get the same value, so an Undo before any SaveStateForUndo swaps equal numbers.
    for (int i = 0; i < kProperties; ++i) properties[i][0] = properties[i][1] = kDefaultProperties[i];
    // Comes last because the set-up flags decide: grid_shown and view_style set above are replaced
    // here.
    FlagsToDocument();
}

void GeometryDocument::FlagsToDocument() {
    grid_setting = GetGeometrySETUP_FLAG(5);
    // Bit 0 of grid_setting tells whether the grid is shown: 1 shows it, 2 hides it. ReadBody
    // applies the same rule, so the two members agree.
    grid_shown = (grid_setting & 1) != 0;
    view_style = GetGeometryAxesSetting();
    angle_unit_setting = GetGeometrySETUP_FLAG(2);
    graph_angle_unit_setting = GetGeometrySETUP_FLAG(3);
    number_format_index = GetGeometrySETUP_FLAG(0);
    length_unit_setting = GetGeometrySETUP_FLAG(1);
    for (int i = 0; i < 6; ++i) saved_flags[i] = static_cast<unsigned char>(GetGeometrySETUP_FLAG(kSavedFlagOrder[i]));
    flags_saved = true;
}

// Carries the members out to the global flags. grid_shown is not written, because it follows from
// grid_setting.
void GeometryDocument::DocumentToFlags() {
    PreserveRedrawFlags guard;
    SetGeometrySETUP_FLAG(5, grid_setting);
    {
        PreserveRedrawFlags inner;
        // Styles 0 and 1 pass unchanged and any other value, say 7 from a record, is set as 2.
        SetGeometryAxesSetting(view_style == 0 ? 0 : view_style == 1 ? 1 : 2);
    }
    SetGeometrySETUP_FLAG(2, angle_unit_setting);
    SetGeometrySETUP_FLAG(3, graph_angle_unit_setting);
    SetGeometrySETUP_FLAG(0, number_format_index);
    SetGeometrySETUP_FLAG(1, length_unit_setting);
}

void GeometryDocument::GraphStyleToFlags() {
    PreserveRedrawFlags guard;
    SetGeometryAxesSetting(view_style == 0 ? 0 : view_style == 1 ? 1 : 2);
}

void GeometryDocument::SaveGeometryFlags(bool force) {
    // Without force the first copy stands, so repeated calls do not overwrite the values that
    // RestoreGeometryFlags will put back.
    if (!force && flags_saved) return;
    for (int i = 0; i < 6; ++i) saved_flags[i] = static_cast<unsigned char>(GetGeometrySETUP_FLAG(kSavedFlagOrder[i]));
    flags_saved = true;
}

void GeometryDocument::RestoreGeometryFlags() {
    if (!flags_saved) return;
    PreserveRedrawFlags guard;
    // Walks kSavedFlagOrder just as the saving loop does, so entry 5 returns to flag 1. Only the
    // global flags change; the document's members keep their values.
    for (int i = 0; i < 6; ++i) SetGeometrySETUP_FLAG(kSavedFlagOrder[i], saved_flags[i]);
}

// Styles 0 and 1 answer themselves; for any other style the grid setting decides. Style 2 with
// grid_setting 1 gives 3, with grid_setting 2 gives 2, and with grid_setting 0 gives 4.
int GeometryDocument::GetNextToggleNumber() const {
    if (view_style == 0 || view_style == 1) return view_style;
    if (grid_setting == 2) return 2;
    if (grid_setting == 1) return 3;
    return 4;
}

void GeometryDocument::GetNumberFormat(int& format, int& digits) const {
    // These values stand if the call below leaves an argument untouched; what the caller passed in
    // is never used.
    format = 1;
    digits = 2;
    GetGeometryNumberFormat(&format, &digits);
}

// ---- properties

void GeometryDocument::SetDefaultColor(gobject* o) const {
    if (!o) return;
    o->chara_color = properties[kCharaColor][0];
    o->set_thickness(properties[kThickness][0]);
    o->line_color = properties[kLineColor][0];
    o->area_color = properties[kAreaColor][0];
    o->fill_pattern = properties[kFillPattern][0];
}

unsigned short GeometryDocument::GetNextObjectColor(unsigned short colour) {
    return vertex::GetNextObjectColor(colour);
}

// ---- undo and clearing

void GeometryDocument::SaveStateForUndo() {
    anim.save_state_for_undo();
    engine.save_state_for_undo();
    // Only one earlier set of properties is kept, so a second save replaces the first.
    for (auto& p : properties) p[1] = p[0];
}

void GeometryDocument::Undo() {
    // The selection may name objects the restored state does not hold.
    current_selection.DeleteSelection();
    engine.undo();
    anim.undo();
    // A swap rather than a copy makes a second Undo bring the properties back: with thickness 3
    // now and 1 saved, one Undo gives 1 and the next gives 3.
    for (auto& p : properties) std::swap(p[0], p[1]);
}

// Saves no undo state itself, so a caller that wants Clear to be undoable must save first.
// Settings and default properties stay as they are.
void GeometryDocument::Clear() {
    current_selection.DeleteSelection();
    DeleteHotLinks();
    engine.clear();
    generator.Reset();
}

void GeometryDocument::ClearConstraints() {
    SaveStateForUndo();
    anim.clear(&engine);
    engine.clear_constraints();
}

// ---- creating

gpoint* GeometryDocument::CreateNewPoint(const s_point& p) {
    auto* point = new gpoint(p);
    SetDefaultColor(point);
    return point;
}

gpoint* GeometryDocument::CreatePoint(const s_point& p, bool named) {
    gpoint* point = CreateNewPoint(p);
    // name_source may point to a generator other than the document's own, so names must be asked
    // of it and not of generator.
    if (named) point->name(name_source->NewName(GeometryNameGenerator::kPointName));
    engine.add(point);
    return point;
}

edge* GeometryDocument::CreateAnimation(gpoint* point, gobject* path) {
    return new ganimation(point, path, SCReal(), SCReal(), SCReal(real_one));
}

namespace {

// Chooses the edge AddIncidence makes: gon_curve for the types listed, gincidence for any other. A
// new curve type that needs gon_curve must be added here.
bool Curve(geometry_type t) {
    return t == gtype::kEllipse || t == gtype::kEllipse3Points || t == gtype::kFunction || t == gtype::kPointPlot ||
           t == gtype::kPolar || t == gtype::kParametric || t == gtype::kCentralConic;
}

} // namespace

int GeometryDocument::GetSnapObjects(const s_region& box, gobject*& first, gobject*& second) const {
    // The selector only reads the list.
    GeometryObjectSelector selector(const_cast<gob_list*>(&engine.display_list), static_cast<int>(snap_kinds));
    return selector.get_snap_objects(box, first, second);
}

void GeometryDocument::AddIncidence(gpoint* point, gobject* figure) {
    if (!point || !figure) return;
    if (Curve(figure->type())) engine.add_no_display(new gon_curve(point, figure));
    else engine.add_no_display(new gincidence(point, figure));
}

gpoint* GeometryDocument::CreateOrGetPointPrimitive(const s_point& p, const SCReal& pick, const SCReal& tolerance,
                                                    bool& created, bool named) {
    s_region box;
    // The two distances have different jobs: pick sizes the box that searches for objects, while
    // tolerance only limits how the position is cleaned.
    box.MakePickBox(p, pick);
    created = false;
    gobject* first = nullptr;
    gobject* second = nullptr;
    const int answer = GetSnapObjects(box, first, second);
    if (answer == 1) return static_cast<gpoint*>(first);
    // Cleaning can leave the point slightly off the figures in the box. The edges added below tie
    // it to them, and the caller must resolve the constraints afterwards.
    gpoint* point = CreatePoint(CleanPoint(p, tolerance), named);
    created = true;
    if (answer == 4) AddIncidence(point, second);
    if (answer == 3 || answer == 4) AddIncidence(point, first);
    return point;
}

gpoint* GeometryDocument::CreatePoint(const s_point& p, const SCReal& pick, const SCReal& tolerance) {
    // Saved before the search, so the undo state is replaced even when an existing point is the
    // answer.
    SaveStateForUndo();
    bool created = false;
    gpoint* point = CreateOrGetPoint(p, pick, tolerance, created, true);
    engine.resolve_constraints();
    return point;
}

s_point GeometryDocument::CleanPoint(const s_point& p, const SCReal& tolerance) const {
    // Rounds to the nearest grid line, halves going up: with spacing 1, 2.6 gives floor(3.1) = 3,
    // and -2.5 gives floor(-2) = -2. A tolerance equal to the spacing or larger skips the grid.
    if (grid_shown && tolerance < grid_spacing) {
        const SCReal half = Num(1) / Num(2);
        return s_point(grid_spacing * floor(p.x / grid_spacing + half),
                       grid_spacing * floor(p.y / grid_spacing + half));
    }
    // The coordinates are cleaned separately. An x of 2.97 with tolerance 0.05 is replaced by a
    // member of the interval from 2.92 to 3.02.
    return s_point(SWInterval(p.x - tolerance, p.x + tolerance).CleanestMember(),
                   SWInterval(p.y - tolerance, p.y + tolerance).CleanestMember());
}

gsegment* GeometryDocument::CreateSegment(gpoint* a, gpoint* b) {
    auto* s = new gsegment(a, b);
    SetDefaultColor(s);
    return s;
}

bool GeometryDocument::PointsOfTwoPens(const s_point& p1, const s_point& p2, const SCReal& pick,
                                       const SCReal& tolerance, bool named, gpoint*& a, gpoint*& b) {
    SaveStateForUndo();
    bool created = false;
    // The first point is in the engine before the second search starts, so two nearby positions
    // can both answer with the same new point.
    a = CreateOrGetPoint(p1, pick, tolerance, created, named);
    b = CreateOrGetPoint(p2, pick, tolerance, created, named);
    // On true nothing has been solved yet: the caller still has to add its figure and resolve the
    // constraints.
    if (a != b) return true;
    engine.resolve_constraints();
    return false;
}

gobject* GeometryDocument::FileAndSolve(gobject* f) {
    engine.add(f);
    engine.resolve_constraints();
    return f;
}

gobject* GeometryDocument::CreateSegment(const s_point& p1, const s_point& p2, const SCReal& pick,
                                         const SCReal& tolerance) {
    gpoint *a, *b;
    if (!PointsOfTwoPens(p1, p2, pick, tolerance, true, a, b)) return a;
    // A trial segment, made because is_duplicate compares two objects. It is not in the engine
    // yet, so on a match it must be deleted here.
    gsegment* s = CreateSegment(a, b);
    for (gobject* o : engine.display_list.live())
        if (o->is_duplicate(s)) {
            delete s;
            engine.resolve_constraints();
            return o;
        }
    return FileAndSolve(s);
}

gcircle* GeometryDocument::CreateCircle(gpoint* centre, gpoint* p) {
    auto* c = new gcircle(centre, p);
    SetDefaultColor(c);
    return c;
}

gobject* GeometryDocument::CreateCircle(const s_point& p1, const s_point& p2, const SCReal& pick,
                                        const SCReal& tolerance) {
    gpoint *centre, *p;
    if (!PointsOfTwoPens(p1, p2, pick, tolerance, true, centre, p)) return centre;
    // The order of the positions matters: p1 gives the centre and p2 the point the circle passes
    // through.
    return FileAndSolve(CreateCircle(centre, p));
}

// ---- strings

void GeometryDocument::WriteString(QDWriteFile& file, const uint8_t* text) { gobject::WriteString(file, text); }

void GeometryDocument::ReadString(QDReadFile& file, uint8_t* buffer, int capacity) {
    gobject::ReadString(file, buffer, capacity);
}

// ---- the record

void GeometryDocument::Write(QDWriteFile& file) {
    if (write_hot_links) {
        QDDocument::Write(file);
    } else {
        // Writes the record's head by hand, with 0 where the hot links would follow.
        file.WriteInt(DocType() & 0x7FFF);
        file.WriteWord(static_cast<unsigned short>(Version()));
        file.WriteInt(0);
    }
    const COMPRESSION_Type previous = WriteCompressionFlag(file);
    // From here on, order and width must match ReadBody: the two angle units are words, while
    // their neighbours are ints. A new field needs a higher kVersion and a version test on
    // reading.
    file.WriteInt(view_style);
    file.WriteInt(grid_shown ? 1 : 0);
    file.WriteWord(static_cast<unsigned short>(angle_unit_setting));
    file.WriteWord(static_cast<unsigned short>(graph_angle_unit_setting));
    file.WriteInt(number_format_index);
    WriteReal(file, view_window.xmin);
    WriteReal(file, view_window.ymin);
    WriteReal(file, view_window.xmax);
    WriteReal(file, view_window.ymax);
    file.WriteInt(record_integer);
    file.WriteInt(grid_setting);
    file.WriteInt(length_unit_setting);
    // Only the current column is stored; the values kept for undo do not reach the record.
    for (auto& p : properties) file.WriteInt(p[0]);
    WriteReal(file, slider_value);
    for (int i = 0; i < kSliders; ++i) {
        WriteReal(file, slider_min[i]);
        WriteReal(file, slider_max[i]);
        WriteReal(file, slider_step[i]);
    }
    for (int16_t v : slider_rect) file.WriteInt(v);
    file.WriteInt(slider_shown);
    generator.Write(file);
    engine.Write(file);
    anim.Write(file);
    if (file.GetCompressor()) file.SetCompress(previous);
}

// The stream must stand just past the type number, because the first thing taken from it is the
// version word.
void GeometryDocument::Read(QDReadFile& file) {
    QDObjectFactory* factory = DocumentFactory();
    const int factoryType = factory->Type();
    // A factory already registered for this type is kept and the new one deleted. Only a factory
    // added here is removed at the end, and its type is read beforehand because the object may be
    // gone by then.
    const bool ownFactory = !file.m_factory.HaveFactory(factoryType);
    if (ownFactory) file.m_factory.AddFactory(factory);
    else delete factory;

    // The version comes first: a newer record leaves the drawing alone.
    const unsigned short version = file.ReadWord();
    // Stays false for a version above 12 and when reading the version word itself fails; in both
    // cases the present objects are neither cleared nor converted.
    bool cleared = false;
    if (version > kVersion) {
        m_versionRead = version;
        file.SetDocumentVersion(version);
        file.SetErrorFlag(QDFile::ErrNewerVersion);
    } else if (file.IsNotError()) {
        engine.clear();
        cleared = true;
        ReadBody(file, version);
    }
    if (ownFactory) file.m_factory.RemoveFactory(factoryType);
    // Also after a read error in the body: whatever was read is shown the
    // present way. A drawing that was never replaced keeps its styles.
    if (cleared && version <= 9) ConvertOldObjects();
}

void GeometryDocument::ConvertOldObjects() {
    // Meant to run once per drawing read: a second pass would move pinned labels down another 24
    // pixels, though thicknesses 5 and 3 would no longer change.
    for (gobject* o : engine.display_list.live()) {
        const geometry_type type = o->type();
        int x = 0, y = 0;
        // Pinned labels: the old screen was half as wide and high, 24
        // pixels lower. The label keeps the pin point's low 16 bits.
        if ((type == gtype::kMeasurement || type == gtype::kAnnotation || type == gtype::kMathAnnotation ||
             type == gtype::kExpression) &&
            o->is_pinned() &&
            o->pin_point(x, y))
            o->move_pinned(x, y + 24);
        // The old thick lines to the present ones.
        const int t = o->thickness();
        if (t == 4) o->set_thickness(5);
        else if (t == 2) o->set_thickness(3);
        // Called for its effect on the polygon and its arcs; the answer is not needed.
        if (type == gtype::kPolygon) IsArcPolygon(o);
    }
}

bool GeometryDocument::IsArcPolygon(gobject* polygon) {
    gob_list* arcs = polygon ? polygon->arc_sides() : nullptr;
    // A null polygon, or one without a list of arc sides, is left unchanged.
    if (!arcs) return false;
    bool found = false;
    for (gobject* a : arcs->live()) {
        // Sides of other types keep their colour and shading.
        if (a->type() != gtype::kArc) continue;
        a->area_color = 0;
        a->set_shaded(false);
        found = true;
    }
    if (found) {
        polygon->area_color = 254;
        polygon->set_shaded(false);
        polygon->set_exists(false);
    }
    return found;
}

void GeometryDocument::ReadBody(QDReadFile& file, unsigned short version) {
    m_versionRead = version;
    file.SetDocumentVersion(version);
    FreeReadLeftovers();
    // Objects made while the hot links are read are collected between the begin and end calls.
    // Those of other kinds go to m_foreign, and those with a reference count of 0 to m_unheld, so
    // each has an owner that frees it later.
    gobject::begin_read_collection();
    ReadHotLinks(file);
    for (QDSequenceableObject* o : gobject::take_foreign()) m_foreign.push_back(o);
    for (gobject* o : gobject::end_read_collection())
        if (o->referenceCount == 0) m_unheld.add(o);
    const COMPRESSION_Type previous = version >= 3 ? ReadCompressionFlag(file) : COMPRESSION_NONE;
    // Leaves before any setting is replaced and before the object version is changed, so there is
    // nothing to put back. The engine has already been emptied by Read.
    if (!file.IsNotError()) return;
    const short objectVersion = file.SetObjectVersion(static_cast<short>(version));
    // Only members are filled from here on; the global set-up flags follow when DocumentToFlags is
    // called.
    view_style = file.ReadInt();
    grid_shown = file.ReadInt() != 0;
    // Records before version 5 go straight from the grid field to the view window, so reading
    // these three fields would shift everything after them.
    if (version < 5) {
        angle_unit_setting = 2;
        graph_angle_unit_setting = 1;
        number_format_index = 5;
    } else {
        angle_unit_setting = file.ReadWord();
        graph_angle_unit_setting = file.ReadWord();
        number_format_index = file.ReadInt();
    }
    view_window.xmin = ReadReal(file);
    view_window.ymin = ReadReal(file);
    view_window.xmax = ReadReal(file);
    view_window.ymax = ReadReal(file);
    view_window.valid = 1;
    if (version < 10) {
        record_integer = 1;
        // Builds the setting from the older yes-or-no field and keeps the bit 0 rule: shown gives
        // 1, hidden gives 2.
        grid_setting = grid_shown ? 1 : 2;
        length_unit_setting = 1;
        for (int i = 0; i < kProperties; ++i) properties[i][0] = kDefaultProperties[i];
    } else {
        record_integer = file.ReadInt();
        grid_setting = file.ReadInt();
        // From version 10 on the grid setting overrules the separate grid field read earlier.
        grid_shown = (grid_setting & 1) != 0;
        length_unit_setting = file.ReadInt();
        for (auto& p : properties) p[0] = static_cast<uint16_t>(file.ReadInt());
        // Versions 10 and 11 store no sliders; the slider members then keep the values they had.
        if (version >= 12) {
            slider_value = ReadReal(file);
            for (int i = 0; i < kSliders; ++i) {
                slider_min[i] = ReadReal(file);
                slider_max[i] = ReadReal(file);
                slider_step[i] = ReadReal(file);
            }
            for (int16_t& v : slider_rect) v = static_cast<int16_t>(file.ReadInt());
            slider_shown = file.ReadInt();
        }
    }
    // Names, engine and animation must be read in the order Write stores them.
    generator.Read(file);
    engine.Read(file);
    anim.Read(file);
    // Whatever source was set before, new names now come from the generator just read.
    name_source = &generator;
    file.SetObjectVersion(objectVersion);
    // Repeats the test made when the flag was read: before version 3 previous is only a
    // placeholder and must not be set on the stream.
    if (version >= 3 && file.GetCompressor()) file.SetCompress(previous);
}
