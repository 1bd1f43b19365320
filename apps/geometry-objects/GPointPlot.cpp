/*
 * Keeps a growing list of (x, y) points in a DataPlot and converts it to records, a matrix and
 * text. The x and y arrays and the parameter count of the plot describe the same points and must
 * stay in step. Changes to the points either install a new plot or reset the cached drawing.
 */
#include "apps/geometry-objects/GPointPlot.h"

#include "apps/graphics/GraphKinds.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MatrixMathObject.h"
#include "mathedit/StringMathObject.h"

namespace {

// One shared array stands in for a missing plot. It is emptied on each call, so nothing written
// into it lasts.
OBCDArray& NoValues() {
    static OBCDArray none;
    none.Clear();
    return none;
}

} // namespace

gpointplot::gpointplot(int n) { set_graph(new DataPlot(n > 0 ? n : 0)); }

// The cast relies on the graph being a DataPlot, which is what the constructor, Read and resize
// install.
DataPlot* gpointplot::plot() const { return static_cast<DataPlot*>(graph()); }

OBCDArray& gpointplot::xs() { return plot() ? plot()->xs->values : NoValues(); }

OBCDArray& gpointplot::ys() { return plot() ? plot()->ys->values : NoValues(); }

int gpointplot::point_count() const { return plot() ? plot()->parameters->count : 0; }

void gpointplot::Write(QDWriteFile& file) {
    gobject::Write(file);
    xs().Write(file);
    ys().Write(file);
}

void gpointplot::Read(QDReadFile& file) {
    gobject::Read(file);
    auto* fresh = new DataPlot(0);
    OBCDArray& x = fresh->xs->values;
    OBCDArray& y = fresh->ys->values;
    x.Read(file);
    y.Read(file);
    // Both lists describe the same points.
    if (x.count != y.count || x.capacity != y.capacity) {
        file.SetErrorFlag(QDFile::ErrDataError);
        x.Clear();
        y.Clear();
    }
    // The values were read straight into the arrays, bypassing AddPoint, so the count behind
    // point_count() is set by hand. After a mismatch it is 0.
    fresh->parameters->count = x.count;
    set_graph(fresh);
}

void gpointplot::add_point(SCReal x, SCReal y) {
    DataPlot* p = plot();
    if (!p || p->xs->values.count >= p->xs->values.capacity || p->ys->values.count >= p->ys->values.capacity) return;
    p->AddPoint(x, y);
    // The cached drawing no longer shows every point.
    reset_cache();
}

void gpointplot::resize(int n) {
    // Compares with the points held, not with the room: with 3 points, resize(3) changes nothing
    // and resize(50) drops all three.
    if (point_count() >= n) return;
    set_graph(new DataPlot(n));
}

void gpointplot::clear() {
    if (plot()) plot()->clear();
    reset_cache();
}

s_point gpointplot::point_at(int i) const {
    if (!plot()) return s_point();
    return s_point((*plot()->xs)(i), (*plot()->ys)(i));
}

CLinearMathObject gpointplot::AsMathInput() {
    const int rows = xs().count < ys().count ? xs().count : ys().count;
    // Without points the result is an empty text, not a matrix of no rows.
    if (rows <= 0) return CLinearMathObject(new StringMathObject(""));
    auto* cells = new SMathInputArray(static_cast<short>(rows), 2);
    for (int i = 0; i < rows; ++i) {
        SCReal x, y;
        xs().GetAt(i, x);
        ys().GetAt(i, y);
        cells->SetElement(static_cast<short>(i), 0, CLinearMathObject(new StringMathObject(x.AsRoundedString(4))));
        cells->SetElement(static_cast<short>(i), 1, CLinearMathObject(new StringMathObject(y.AsRoundedString(4))));
    }
    return CLinearMathObject(new MatrixMathObject(CLinearMathObject(cells)));
}

QDString gpointplot::AsString() {
    CLinearMathObject m = AsMathInput();
    return m.Object() ? m->ConvertToText(nullptr) : QDString();
}
