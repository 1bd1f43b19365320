// A stored geometry drawing: the document record from its version word on
// (settings, view, defaults, sliders, names, the engine's lists and the
// animation), read as the geometry window reads it, then solved, drawn into
// a world window over the stored view, extended with the pen's point and
// segment, written, read back and freed. A newer or damaged record must
// leave a drawing that does all of this without reading freed objects.
//
// Byte 0: bit 0 reads in stages (the stream hands out few bytes at a time).
#include <cstdlib>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/geometry/GeometryDocument.h"
#include "apps/graphics/SCWorldWindow.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/windows/SCWindow.h"

namespace {

void WriteDocument(GeometryDocument& d) {
    auto* out = new fuzz::OutputBackEnd;
    QDWriteFile file(out);
    file.Set("geometry", "fuzz");
    for (int pass = 0; pass < 2; ++pass) {
        file.WriteObject(&d);
        if (pass == 0) file.Realize();
    }
}

void Draw(GeometryDocument& d, SCWindow* window) {
    s_region view = d.view_window;
    view.MakeNonZero();
    SCWorldWindow world(window, view, 0);
    for (gobject* o : d.engine.display_list.live()) {
        o->draw(&world);
        o->highlight(&world, true);
        o->StringInfo();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 8192) return 0;
    static SCWindow* window = [] {
        fuzz::startToolkit();
        return new SCWindow(KitRect(0, 0, 319, 400), 0, 0, 0);
    }();
    GeometryDocument d;
    {
        QDReadFile file(new fuzz::InputBackEnd(data + 1, size - 1, data[0] & 1));
        file.Set("geometry", "fuzz");
        d.Read(file);
    }
    d.engine.resolve_constraints();
    Draw(d, window);
    const SCReal pick = d.view_window.xmax - d.view_window.xmin;
    d.CreatePoint(s_point(), pick, pick);
    d.CreateSegment(s_point(d.view_window.xmin, d.view_window.ymin), s_point(d.view_window.xmax, d.view_window.ymax),
                    pick, pick);
    Draw(d, window);
    WriteDocument(d);
    d.SaveStateForUndo();
    d.Undo();
    d.ClearConstraints();
    d.Clear();
    return 0;
}
