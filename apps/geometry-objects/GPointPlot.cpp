#include "apps/geometry-objects/GPointPlot.h"

#include "apps/geometry-engine/Construction.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

bool ggraph::match_construction(construction*& out, bool create) {
    out = nullptr;
    if (load() != 0) return false;
    if (create) out = new null_construction(this);
    return true;
}

void gpointplot::Write(QDWriteFile& file) {
    gobject::Write(file);
    xs.Write(file);
    ys.Write(file);
}

void gpointplot::Read(QDReadFile& file) {
    gobject::Read(file);
    xs.Read(file);
    ys.Read(file);
    // Both lists describe the same points.
    if (xs.count != ys.count || xs.capacity != ys.capacity) {
        file.SetErrorFlag(QDFile::ErrDataError);
        xs.Clear();
        ys.Clear();
    }
}

void gpointplot::add_point(SCReal x, SCReal y) {
    if (xs.count >= xs.capacity) return;
    xs.AddDataPoint(x);
    ys.AddDataPoint(y);
}

void gpointplot::resize(int n) {
    xs.Resize(n);
    ys.Resize(n);
}

void gpointplot::clear() {
    xs.count = 0;
    ys.count = 0;
    reset_cache();
}

s_point gpointplot::point_at(int i) const {
    SCReal x, y;
    xs.GetAt(i, x);
    ys.GetAt(i, y);
    return s_point(x, y);
}
