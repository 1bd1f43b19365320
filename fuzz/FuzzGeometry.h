// What the geometry fuzz targets share: a drawing window of the headless
// toolkit for their world windows, and an engine written out twice as the
// document's writer does (sizes, then data).
#pragma once

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/geometry-engine/ConstraintEngine.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/windows/SCWindow.h"

namespace fuzz {

inline SCWindow* geometryView() {
    static SCWindow* window = [] {
        startToolkit();
        auto* w = new SCWindow(KitRect(0, 28, 308, 213), 0, 0, KitThing::BorderNone);
        KitThing::Presentation()->Add(w, 0);
        return w;
    }();
    return window;
}

inline void writeEngine(constraint_engine& engine) {
    auto* out = new OutputBackEnd;
    QDWriteFile file(out);
    file.Set("geometry", "fuzz");
    for (int pass = 0; pass < 2; ++pass) {
        engine.Write(file);
        if (pass == 0) file.Realize();
    }
}

} // namespace fuzz
