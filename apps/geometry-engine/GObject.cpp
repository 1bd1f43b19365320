/*
 * Keeps the state that geometry objects have in common: two packed flag words, the display words,
 * a short name and the list of edges that touch the object. Setters change single fields of the
 * packed words, and the solver queries work on a filtered snapshot of the edge list. Write and
 * Read must agree bit by bit, because a record carries no field names; Read also accepts an older
 * layout and a raw one. Between begin_read_collection and end_read_collection, file-level statics
 * note the objects being created, and the destructor takes a dying object out of them.
 */
#include "apps/geometry-engine/GObject.h"

#include <algorithm>
#include <cstring>

#include "apps/geometry-engine/Edge.h"
#include "apps/geometry-engine/GeometryText.h"
#include "apps/geometry-engine/GobList.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDSequenceableObject.h"
#include "core/streams/QDWriteFile.h"

namespace {

// The index in this table is the colour code that Write stores in four bits, so moving or
// inserting an entry would change the colours of saved drawings. The default area colour 254
// (0x00FE) has index 9.
const unsigned short kColorConvert[11] = {0x0000, 0x633F, 0x0660, 0x07FF, 0xF986, 0xF99B,
                                          0xFFE0, 0xFFFF, 0x00FC, 0x00FE, 0x00FF};

// The objects created by the geometry factory while a record is read.
std::vector<gobject*>* g_collected = nullptr;
// Filled by read_reference and emptied by take_foreign, not by the end of a collection, so the
// objects wait here until a caller takes them.
std::vector<QDSequenceableObject*> g_foreign;
// A nesting depth, not a flag. g_collected is non-null while this is above zero, so the other
// functions test it before they touch the list.
int g_collecting = 0;

// Entries of the reader's object table.
int TableCount(const QDReadFile& file) {
    const QDMap& table = file.ObjectTable();
    int n = 0;
    for (int i = 0; i < table.GetSize(); ++i)
        if (table[i]) ++n;
    return n;
}

// Reduces a masked flag to 0 or 1 whatever its position; without this, kQueued would reach a
// one-bit field as 256.
int bit(uint32_t word, uint32_t mask) { return (word & mask) ? 1 : 0; }

} // namespace

gobject::gobject() = default;

gobject::~gobject() {
    // A reader may free an object it has just created (a record it refuses).
    if (g_collecting) g_collected->erase(std::remove(g_collected->begin(), g_collected->end(), this), g_collected->end());
    delete adjacent_edges;
}

void gobject::begin_read_collection() {
    if (g_collecting++ == 0) g_collected = new std::vector<gobject*>;
}

// Nested collections share one list. An inner end returns a copy of what was noted since the
// outermost begin and leaves the list in place; the outermost end frees it. An end without a begin
// gives an empty vector.
std::vector<gobject*> gobject::end_read_collection() {
    std::vector<gobject*> out;
    if (g_collecting == 0) return out;
    out = *g_collected;
    if (--g_collecting == 0) {
        delete g_collected;
        g_collected = nullptr;
    }
    return out;
}

std::vector<QDSequenceableObject*> gobject::take_foreign() {
    std::vector<QDSequenceableObject*> out;
    out.swap(g_foreign);
    return out;
}

// Null has two meanings here: a null entry sets no error, while an object of another kind sets
// ErrDataError. A caller that must tell them apart has to look at the stream's error state.
gobject* gobject::read_reference(QDReadFile& file) {
    // Counted before ReadObject, since that call can add entries. A foreign object that was
    // already in the table leaves the count unchanged and is not queued again, so its pointer does
    // not enter g_foreign twice.
    const int before = g_collecting ? TableCount(file) : 0;
    QDSequenceableObject* o = file.ReadObject();
    if (!o) return nullptr;
    if (auto* g = dynamic_cast<gobject*>(o)) return g;
    // Made by this read (the table grew): nobody else will free it.
    if (g_collecting && TableCount(file) > before) g_foreign.push_back(o);
    file.SetErrorFlag(QDFile::ErrDataError);
    return nullptr;
}

void gobject::note_created(gobject* o) {
    if (g_collecting && o) g_collected->push_back(o);
}

void gobject::set_solver(uint16_t b, bool on) {
    // The bit operators work on int, hence the cast back to 16 bits. Clearing kPlaced in the
    // default word 9 leaves 8, the dof field untouched.
    solver_flags = static_cast<uint16_t>(on ? (solver_flags | b) : (solver_flags & ~b));
}

void gobject::set_ui(uint32_t b, bool on) { ui_flags = on ? (ui_flags | b) : (ui_flags & ~b); }

// n is cut to four bits, so 15 is the largest count and 16 becomes 0. The default word 9 is
// kPlaced plus a count of 2 (2 << 2 = 8); set_dof(1) turns it into 1 | 4 = 5.
void gobject::set_dof(int n) {
    solver_flags = static_cast<uint16_t>((solver_flags & ~kDofMask) | ((n & 0xF) << kDofShift));
}

// kDeleted becomes 0x2000 in bits 13 to 15. This field is what is_deleted reads;
// kMarkedForDeletion and kTentativeDeletion are separate bits and do not change its answer.
void gobject::set_deletion_state(int s) {
    solver_flags = static_cast<uint16_t>((solver_flags & ~kDeletionMask) | ((s & 7) << kDeletionShift));
}

s_vector gobject::as_vector() const { return s_vector(SCReal(real_one), SCReal()); }

bool gobject::match_construction(construction*& out, bool) {
    out = nullptr;
    return false;
}

int gobject::reset_for_constraint_solution() {
    set_eliminated(false);
    set_queued(false);
    return set_graph_degree();
}

// Masking after the shift keeps an oversized value out of kVisible, the next bit up: 9 is stored
// as 1.
void gobject::set_thickness(int t) {
    ui_flags = (ui_flags & ~kThicknessMask) | ((static_cast<uint32_t>(t) << kThicknessShift) & kThicknessMask);
}

// The slot order of old_colors must match swap_old_and_new_ui_properties. The solver word is not
// saved, so undo here leaves it alone.
void gobject::set_old_ui_properties() {
    old_ui_flags = ui_flags;
    old_colors[0] = chara_color;
    old_colors[1] = line_color;
    old_colors[2] = area_color;
    old_colors[3] = fill_pattern;
    old_colors[4] = spare_style;
    std::memcpy(old_name, name_buffer, sizeof old_name);
}

// An exchange, not a restore: the old fields end up holding the state just replaced, so a second
// undo brings it back.
void gobject::swap_old_and_new_ui_properties() {
    std::swap(old_ui_flags, ui_flags);
    std::swap(old_colors[0], chara_color);
    std::swap(old_colors[1], line_color);
    std::swap(old_colors[2], area_color);
    std::swap(old_colors[3], fill_pattern);
    std::swap(old_colors[4], spare_style);
    char t[kNameBytes + 1];
    std::memcpy(t, name_buffer, sizeof t);
    std::memcpy(name_buffer, old_name, sizeof t);
    std::memcpy(old_name, t, sizeof t);
}

void gobject::save_state_for_undo() { set_old_ui_properties(); }

void gobject::undo() { swap_old_and_new_ui_properties(); }

void gobject::name(const QDString& text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.Text());
    const int n = CcodeFitBytes(bytes, kNameBytes);
    // Clearing all 15 bytes before copying at most 14 guarantees the terminator and removes the
    // tail of a longer earlier name.
    std::memset(name_buffer, 0, sizeof name_buffer);
    if (n > 0) std::memcpy(name_buffer, bytes, static_cast<size_t>(n));
}

void gobject::copy_name_added_dash(gobject* source) {
    if (!source || source->name_buffer[0] == 0) return;
    QDString n(source->name_buffer);
    // The mark needs a byte of its own: a 13-byte name grows to 14, while a 14-byte name is taken
    // over unchanged.
    if (n.ByteLength() <= kNameBytes - 1) n += "'";
    name(n);
}

void gobject::copy_properties(gobject* source) {
    if (!source) return;
    // Bits outside this mask, such as kSelected and kLocked, keep this object's own values.
    const uint32_t mask = kNameShown | kThicknessMask | kVisible;
    ui_flags = (ui_flags & ~mask) | (source->ui_flags & mask);
}

void gobject::copy_flags_and_colours(const gobject* source) {
    if (!source) return;
    solver_flags = source->solver_flags;
    ui_flags = source->ui_flags;
    chara_color = source->chara_color;
    line_color = source->line_color;
    area_color = source->area_color;
    fill_pattern = source->fill_pattern;
    spare_style = source->spare_style;
}

// Flags and name are set before the list takes the copy, so add sees it complete, including the
// eliminated and deletion bits carried over from this object. A null copy files nothing.
gobject* gobject::file_copy(gob_list* target, gobject* copy) {
    if (!copy) return nullptr;
    copy->copy_flags_and_colours(this);
    copy->name(get_name());
    if (target) target->add(copy);
    keep_copy(target, copy);
    return copy;
}

void gobject::keep_copy(gob_list* target, gobject* copy) {
    if (target)
        target->remember_copy(this, copy);
    else
        index_pointer = copy;
}

void gobject::set_style(unsigned short chara, unsigned short line, unsigned short area) {
    chara_color = chara;
    line_color = line;
    area_color = area;
}

// Searches by value and falls back to 0, the code of black. 0xFFE0 gives 6, and ToColor(6) gives
// 0xFFE0 back.
int gobject::ToCode(int colour) {
    for (int i = 0; i <= 9; ++i)
        if (kColorConvert[i] == colour) return i;
    return 0;
}

// Read passes raw four-bit values, and 11 to 15 have no table entry; the range check turns them
// into 0.
int gobject::ToColor(int code) { return code >= 0 && code <= 10 ? kColorConvert[code] : 0; }

void gobject::WriteString(QDWriteFile& file, const unsigned char* s) {
    const int n = s ? CcodeBLen(s) : 0;
    // The length field has 16 bits, so longer text is cut to fit it. The same count drives the
    // length and the bytes, which keeps the record consistent; a null pointer is written as length
    // 0.
    const int stored = n > 0xFFFF ? CcodeFitBytes(s, 0xFFFF) : n;
    file.WriteWord(static_cast<unsigned short>(stored));
    if (stored > 0) file.WriteBytes(s, stored);
}

void gobject::ReadString(QDReadFile& file, unsigned char* buffer, int room) {
    if (!buffer || room <= 0) return;
    // Terminated before the first read, so the early returns below leave an empty string.
    buffer[0] = 0;
    const int length = file.ReadWord();
    if (!file.IsNotError() || length == 0) return;
    // The whole stored text, of which the buffer keeps what fits.
    std::vector<unsigned char> text(static_cast<size_t>(length) + 1, 0);
    file.ReadBytes(text.data(), length);
    if (!file.IsNotError()) return;
    const int kept = CcodeFitBytes(text.data(), room - 1);
    std::memcpy(buffer, text.data(), static_cast<size_t>(kept));
    buffer[kept] = 0;
}

bool gobject::accepts_data(gobject* other) { return other && other->ce_type() == ce_type() && !locked(); }

void gobject::draw_highlights(SCWorldWindow* w) {
    if (exists() && visible() && (selected() || highlighted())) highlight(w, true);
}

unsigned short vertex::GetNextObjectColor(unsigned short c) {
    switch (c) {
    case 0x0000: return 0x0660;
    case 0x0660: return 0x633F;
    case 0x633F: return 0x07FF;
    case 0x07FF: return 0xF986;
    case 0xF986: return 0xFFE0;
    case 0xFFE0: return 0xF99B;
    case 254:
    case 255: return c;
    default: return 0x0000;
    }
}

// The shifted colour is worked out at each call and never stored, so deselecting needs no restore.
// The object must not be null.
unsigned short vertex::Get_chara_color(gobject* o) {
    return o->selected() ? GetNextObjectColor(o->chara_color) : o->chara_color;
}
unsigned short vertex::Get_line_color(gobject* o) {
    return o->selected() ? GetNextObjectColor(o->line_color) : o->line_color;
}
unsigned short vertex::Get_area_color(gobject* o) {
    return o->selected() ? GetNextObjectColor(o->area_color) : o->area_color;
}

void gobject::add_adjacent_edge(edge* e) {
    if (!adjacent_edges) adjacent_edges = new sorted_by_ce_type_gob_list;
    adjacent_edges->add(e);
}

void gobject::create_adjacent_edges() { adjacent_edges = new sorted_by_ce_type_gob_list; }

void gobject::remove_from_adjacent_list(edge* e) {
    if (adjacent_edges) adjacent_edges->remove(e);
}

// No position is passed in or kept here, so the walk depends on the list itself; use
// adjacent_edges_now when the loop body may start another walk or change the list.
edge* gobject::adjacent_head() { return adjacent_edges ? static_cast<edge*>(adjacent_edges->head()) : nullptr; }
edge* gobject::adjacent_next() { return adjacent_edges ? static_cast<edge*>(adjacent_edges->next()) : nullptr; }
edge* gobject::unelim_adjacent_head() {
    return adjacent_edges ? static_cast<edge*>(adjacent_edges->unelim_head()) : nullptr;
}
edge* gobject::unelim_adjacent_next() {
    return adjacent_edges ? static_cast<edge*>(adjacent_edges->unelim_next()) : nullptr;
}

// Drops edges in state kDeleted but keeps those in kAdded and those the solver has eliminated;
// callers that want the solver's view test eliminated() themselves.
std::vector<edge*> gobject::adjacent_edges_now() const {
    std::vector<edge*> out;
    if (!adjacent_edges) return out;
    for (gobject* o : adjacent_edges->items())
        if (!o->is_deleted()) out.push_back(static_cast<edge*>(o));
    return out;
}

int gobject::adjacent_count() const { return adjacent_edges ? adjacent_edges->count_live() : 0; }

// Eliminated edges count here, unlike in is_adjacent_to, so a tangency is still found after the
// solver has set it aside.
bool gobject::has_constraint_with(gobject* other, geometry_type kind) {
    for (edge* e : adjacent_edges_now())
        if (e->type() == kind && e->other_vertex(this) == other) return true;
    return false;
}

edge* gobject::get_adjacent_object(graph_element_type kind) {
    for (edge* e : adjacent_edges_now())
        if (e->ce_type() == kind) return e;
    return nullptr;
}

bool gobject::is_adjacent_to(gobject* other) {
    for (edge* e : adjacent_edges_now())
        if (!e->eliminated() && e->other_vertex(this) == other) return true;
    return false;
}

// The answer comes from the partner of an image edge: its second end is compared with other, and
// its first end is the transformation returned. Image edges without a partner are passed over.
gobject* gobject::get_transform(gobject* other) {
    for (edge* e : adjacent_edges_now()) {
        if (e->type() != gtype::kImage) continue;
        edge* linked = e->partner_edge();
        if (linked && linked->second == other) return linked->first;
    }
    return nullptr;
}

// Edges of dof 1 and 2 on a locked object give 1 + 2 + 2 = 5; being locked and temporarily fixed
// at once still adds 2 once. Eliminated edges are included.
int gobject::set_graph_degree() {
    int sum = 0;
    for (edge* e : adjacent_edges_now()) sum += e->dof();
    if (locked() || temporarily_fixed()) sum += 2;
    graph_degree = sum;
    return sum;
}

// Leaves graph_degree as it was. In the same example, with the dof 2 edge eliminated, the result
// is 1 + 2 = 3.
int gobject::unelim_graph_degree() {
    int sum = 0;
    for (edge* e : adjacent_edges_now())
        if (!e->eliminated()) sum += e->dof();
    if (locked() || temporarily_fixed()) sum += 2;
    return sum;
}

void gobject::Write(QDWriteFile& file) {
    // Read does not consume this code, so it must already have been taken from the stream when
    // Read is called.
    file.WriteInt(type());
    QDBitFieldWriteBuffer& bits = file.BitFields();
    // These 16 slots follow the solver word from bit 0 upwards, except that slot 9 carries
    // kRadiusFixed and slot 12 carries kNameShown from the display word.
    bits.Start(2);
    bits.WriteFlags(bit(solver_flags, kPlaced), 1);
    bits.WriteFlags(bit(solver_flags, kEliminated), 1);
    bits.WriteFlags(dof(), 4);
    bits.WriteFlags((solver_flags >> 6) & 3, 2);
    bits.WriteFlags(bit(solver_flags, kQueued), 1);
    bits.WriteFlags(bit(ui_flags, kRadiusFixed), 1);
    bits.WriteFlags(bit(solver_flags, kMarkedForDeletion), 1);
    bits.WriteFlags(bit(solver_flags, kTentativeDeletion), 1);
    bits.WriteFlags(bit(ui_flags, kNameShown), 1);
    bits.WriteFlags(deletion_state(), 3);
    bits.Flush();
    bits.Start(2);
    // The first 20 slots follow the display word. Slots 5 and 6 belong to kNameShown and
    // kRadiusFixed, which are already written, so slot 5 is 0 and slot 6 carries solver bit 9.
    // Display bits 7 and 8 are written as 0 and do not survive a save.
    for (int b = 0; b <= 4; ++b) bits.WriteFlags(bit(ui_flags, 1u << b), 1);
    bits.WriteFlags(0, 1);
    bits.WriteFlags(bit(solver_flags, 1u << 9), 1);
    bits.WriteFlags(0, 1);
    bits.WriteFlags(0, 1);
    for (int b = 9; b <= 11; ++b) bits.WriteFlags(bit(ui_flags, 1u << b), 1);
    bits.WriteFlags(static_cast<int>((ui_flags & kThicknessMask) >> kThicknessShift), 3);
    for (int b = 15; b <= 19; ++b) bits.WriteFlags(bit(ui_flags, 1u << b), 1);
    bits.WriteFlags(ToCode(chara_color), 4);
    bits.WriteFlags(ToCode(line_color), 4);
    bits.WriteFlags(ToCode(area_color), 4);
    bits.WriteFlags(fill_pattern & 0xF, 4);
    bits.WriteFlags(spare_style & 0xF, 4);
    bits.Flush();
    get_name().Write(file);
}

// A record written in little-endian order carries the words as they lay in
// memory; the name-shown bit sat in bit 12 of the solver word there.
void gobject::ReadRaw(QDReadFile& file) {
    // Everything is read into locals and assigned after the error test, so a failed read leaves
    // the flags, colours and name as they were.
    uint16_t s = file.ReadWord();
    uint32_t u = static_cast<uint32_t>(file.ReadInt());
    unsigned short words[5];
    for (unsigned short& w : words) w = file.ReadWord();
    QDString n;
    n.Read(file);
    if (!file.IsNotError()) return;
    // A stored solver word of 0x1009 becomes 9, and kNameShown (0x20) is set in the display word.
    if (s & (1u << 12)) u |= kNameShown;
    else u &= ~kNameShown;
    solver_flags = static_cast<uint16_t>(s & ~(1u << 12));
    ui_flags = u;
    chara_color = words[0];
    line_color = words[1];
    area_color = words[2];
    fill_pattern = words[3];
    spare_style = words[4];
    name(n);
}

void gobject::Read(QDReadFile& file) {
    // Cleared ahead of the error test, so even a refused read leaves no adjacency. The record
    // holds no edge list; edges have to be added again afterwards.
    adjacent_edges = nullptr;
    graph_degree = 0;
    if (file.ErrorFlag()) return;
    if (QDFile::ReadByteSwappingDisabled()) {
        ReadRaw(file);
        return;
    }
    QDBitFieldReadBuffer& bits = file.BitFields();
    bits.Start(2);
    uint16_t s = 0;
    uint32_t u = ui_flags & ~(kRadiusFixed | kNameShown);
    if (bits.ReadFlags(1)) s |= kPlaced;
    if (bits.ReadFlags(1)) s |= kEliminated;
    s = static_cast<uint16_t>(s | (bits.ReadFlags(4) << kDofShift));
    s = static_cast<uint16_t>(s | (bits.ReadFlags(2) << 6));
    if (bits.ReadFlags(1)) s |= kQueued;
    if (bits.ReadFlags(1)) u |= kRadiusFixed;
    if (bits.ReadFlags(1)) s |= kMarkedForDeletion;
    if (bits.ReadFlags(1)) s |= kTentativeDeletion;
    if (bits.ReadFlags(1)) u |= kNameShown;
    s = static_cast<uint16_t>(s | (bits.ReadFlags(3) << kDeletionShift));
    bits.Flush();
    bits.Start(2);
    // Keeps just the two display bits that the first group delivered, so no other display flag
    // from before the read survives.
    u &= kRadiusFixed | kNameShown;
    for (int b = 0; b <= 4; ++b)
        if (bits.ReadFlags(1)) u |= 1u << b;
    bits.ReadFlags(1);
    if (bits.ReadFlags(1)) s |= 1u << 9;
    bits.ReadFlags(1);
    bits.ReadFlags(1);
    for (int b = 9; b <= 11; ++b)
        if (bits.ReadFlags(1)) u |= 1u << b;
    u |= static_cast<uint32_t>(bits.ReadFlags(3)) << kThicknessShift;
    for (int b = 15; b <= 18; ++b)
        if (bits.ReadFlags(1)) u |= 1u << b;
    // The short circuit matters: for object version 2 or lower this bit is not consumed, and the
    // next field starts in its place.
    if (file.GetObjectVersion() > 2 && bits.ReadFlags(1)) u |= kShaded;
    if (file.GetDocumentVersion() >= 10) {
        chara_color = static_cast<unsigned short>(ToColor(bits.ReadFlags(4)));
        line_color = static_cast<unsigned short>(ToColor(bits.ReadFlags(4)));
        area_color = static_cast<unsigned short>(ToColor(bits.ReadFlags(4)));
        fill_pattern = static_cast<unsigned short>(bits.ReadFlags(4));
        spare_style = static_cast<unsigned short>(bits.ReadFlags(4));
    } else {
        // Documents below version 10 carry no colour codes, so the words are derived. A shaded
        // figure outside the three listed kinds gets area colour 0 and loses kShaded; an unshaded
        // one gets 254.
        chara_color = line_color = 0;
        const geometry_type t = type();
        if (t == gtype::kPolygon || t == gtype::kCongruence3 || t == gtype::kCongruence4) {
            area_color = 0;
        } else if (u & kShaded) {
            area_color = 0;
            u &= ~kShaded;
        } else {
            area_color = 254;
        }
        fill_pattern = 1;
        spare_style = 0;
    }
    bits.Flush();
    solver_flags = s;
    ui_flags = u;
    QDString n;
    n.Read(file);
    name(n);
}
