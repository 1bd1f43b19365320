#include "apps/geometry-objects/GPointPlot.h"

#include "apps/geometry-engine/Construction.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MatrixMathObject.h"
#include "mathedit/StringMathObject.h"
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
    if (point_count() >= n) return;
    xs.Clear();
    ys.Clear();
    xs.Resize(n);
    ys.Resize(n);
    reset_cache();
}

CLinearMathObject gpointplot::AsMathInput() const {
    const int rows = xs.count < ys.count ? xs.count : ys.count;
    if (rows <= 0) return CLinearMathObject(new StringMathObject(""));
    auto* cells = new SMathInputArray(static_cast<short>(rows), 2);
    for (int i = 0; i < rows; ++i) {
        SCReal x, y;
        xs.GetAt(i, x);
        ys.GetAt(i, y);
        cells->SetElement(static_cast<short>(i), 0, CLinearMathObject(new StringMathObject(x.AsRoundedString(4))));
        cells->SetElement(static_cast<short>(i), 1, CLinearMathObject(new StringMathObject(y.AsRoundedString(4))));
    }
    return CLinearMathObject(new MatrixMathObject(CLinearMathObject(cells)));
}

QDString gpointplot::AsString() const {
    CLinearMathObject m = AsMathInput();
    return m.Object() ? m->ConvertToText(nullptr) : QDString();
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
