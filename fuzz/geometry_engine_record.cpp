// The records of a geometry document: the constraint engine's object and
// display lists, then the animation. A damaged record puts the stream in
// error and is read as far as it goes; whatever was read must then solve,
// animate and write without reading freed objects, and free everything once.
//
// Byte 0: bit 0 reads the stream with the object version of a current
// document (else an old one without version bytes), bit 1 reads the
// animation after the engine; the rest is the record.
#include <vector>

#include "FuzzSupport.h"
#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-objects/Animation.h"
#include "apps/geometry-objects/GeometryObjectFactory.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

namespace {

void WriteBoth(constraint_engine& engine, animation& anim, bool withAnimation) {
    auto* out = new fuzz::OutputBackEnd;
    QDWriteFile file(out);
    file.Set("geometry", "fuzz");
    for (int pass = 0; pass < 2; ++pass) {
        engine.Write(file);
        if (withAnimation) anim.Write(file);
        if (pass == 0) file.Realize();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 8192) return 0;
    const bool current = data[0] & 1;
    const bool withAnimation = data[0] & 2;
    constraint_engine engine;
    animation anim;
    {
        QDReadFile file(new fuzz::InputBackEnd(data + 1, size - 1, false));
        file.Set("geometry", "fuzz");
        gobject_factory::Install(file);
        file.SetObjectVersion(current ? 10 : 3);
        file.SetDocumentVersion(current ? 10 : 9);
        engine.Read(file);
        if (withAnimation) anim.Read(file);
    }
    engine.resolve_constraints();
    anim.initialize(&engine);
    for (int i = 0; i < 24; ++i) {
        anim.increment();
        engine.resolve_constraints();
    }
    anim.set_position(anim.get_position());
    engine.save_state_for_undo();
    anim.save_state_for_undo();
    engine.undo();
    anim.undo();
    engine.resolve_constraints();
    WriteBoth(engine, anim, withAnimation);
    anim.clear(&engine);
    engine.delete_selected_objects();
    engine.clear_constraints();
    engine.resolve_constraints();
    return 0;
}
