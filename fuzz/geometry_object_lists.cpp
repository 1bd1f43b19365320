// The object lists and records of a geometry drawing, as a document reads
// them: the constraint engine's object and display lists of arbitrary
// records, then every list round the window and clipboard run over them
// (selection, copies, polygon sums, adjacency queries, moving an object to
// the front), and the lists written again. Raw little-endian records of
// points and lines, and counted strings into a name's room, are read too.
//
// Byte 0: bit 0 reads with the versions of a current document (else an old
// one without version bytes); bit 1 reads a counted string into a name's
// room first; bit 2 reads a raw point and a raw line record first. The rest
// is the record.
#include <cstring>
#include <vector>

#include "FuzzSupport.h"
#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GeometryObjectFactory.h"
#include "apps/graphics/SRegion.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

namespace {

void Write(constraint_engine& engine) {
    auto* out = new fuzz::OutputBackEnd;
    QDWriteFile file(out);
    file.Set("geometry", "fuzz");
    for (int pass = 0; pass < 2; ++pass) {
        engine.Write(file);
        if (pass == 0) file.Realize();
    }
}

// A name's room with a guard behind it that must stay untouched.
void ReadName(QDReadFile& file) {
    unsigned char room[gobject::kNameBytes + 1 + 8];
    std::memset(room, 0xA5, sizeof room);
    gobject::ReadString(file, room, gobject::kNameBytes + 1);
    for (size_t i = gobject::kNameBytes + 1; i < sizeof room; ++i)
        if (room[i] != 0xA5) __builtin_trap();
    if (std::strlen(reinterpret_cast<char*>(room)) > static_cast<size_t>(gobject::kNameBytes)) __builtin_trap();
}

void ReadRaw(QDReadFile& file) {
    file.ReadBytes(nullptr, 0);  // opening the stream resets the byte order
    QDFile::DisableReadByteSwapping(true);
    gpoint p;
    p.Read(file);
    gline l;
    l.Read(file);
    QDFile::ResetByteSwapping();
    if (std::strlen(p.name_buffer) > static_cast<size_t>(gobject::kNameBytes)) __builtin_trap();
    p.StringInfo();
    l.as_line();
}

void Rounds(gob_list& objects) {
    objects.select_all(true);
    objects.select_dependents();
    objects.set_implied_selections();
    {
        gob_list copy;
        objects.copy_selected_entities(&copy);
        copy.count_live();
    }
    objects.clear_index_pointers();
    objects.number_of_polygons();
    objects.total_polygon_area();
    objects.total_polygon_perimeter();
    s_region box;
    objects.has_bounding_box(box, true, false);
    const std::vector<gobject*> all = objects.live();
    for (size_t i = 0; i < all.size(); ++i) {
        gobject* o = all[i];
        gobject* other = all[(i + 1) % all.size()];
        o->StringInfo();
        o->get_adjacent_object(o->ce_type());
        o->is_adjacent_to(other);
        o->get_transform(other);
        o->accepts_data(other);
    }
    if (all.size() >= 2) objects.have_intersection(all[0], all[1]);
    // The window's bring-to-front: out with keep, in again at the head.
    if (!all.empty()) {
        SCGObject moved = objects.remove2(all.back(), true);
        objects.add_to_head(as_gobject(moved));
    }
    objects.select_all(false);
    objects.set_selected_in_consequence(false);
    objects.save_state_for_undo();
    objects.undo();
    objects.undo();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 8192) return 0;
    const bool current = data[0] & 1;
    constraint_engine engine;
    {
        QDReadFile file(new fuzz::InputBackEnd(data + 1, size - 1, false));
        file.Set("geometry", "fuzz");
        gobject_factory::Install(file);
        file.SetObjectVersion(current ? 10 : 3);
        file.SetDocumentVersion(current ? 10 : 9);
        if (data[0] & 2) ReadName(file);
        if (data[0] & 4) ReadRaw(file);
        engine.Read(file);
    }
    Rounds(engine.object_list);
    Rounds(engine.display_list);
    engine.resolve_constraints();
    Write(engine);
    engine.delete_selected_objects();
    engine.save_state_for_undo();
    Write(engine);
    return 0;
}
