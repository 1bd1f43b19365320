/*
 * Edits the graph's object list through the line calls of the equation editor. Lines count from 1
 * and objects from 0; ObjectAt makes that shift and gives null for a line with no object. A new
 * text or kind builds a fresh object and swaps it in, so a ggraph pointer taken before such an
 * edit must not be used after it. Edits of the data end in SetDataChanged, while a line style ends
 * in SetDirty.
 */
#include "apps/diffeq/GObListDocument.h"

#include "apps/geometry-objects/GGraph.h"
#include "apps/geometry-objects/GGraphFunctions.h"
#include "apps/shared/equation/QDEquationLineControl.h"
#include "cas/kernel/QDExpression.h"

namespace {

constexpr uint32_t kThickShift = gobject::kThicknessShift;
constexpr uint32_t kThickMask = gobject::kThicknessMask;

} // namespace

GObListDocument::GObListDocument(VFieldDocument* main) : VFieldDocument(main) {
    objects = graph ? &graph->objects : nullptr;
}

// Counted by probing from 0 until the graph gives null, so the result follows changes made to the
// shared graph elsewhere.
int GObListDocument::GetCount() {
    int n = 0;
    while (graph && graph->GetGGraphObject(n))
        ++n;
    return n;
}

ggraph* GObListDocument::ObjectAt(int line) {
    return graph && line >= 1 && line <= GetCount() ? graph->GetGGraphObject(line - 1) : nullptr;
}

bool GObListDocument::IsEmpty(int line) {
    if (line == 0)
        return false;
    if (line > GetCount())
        return true;
    return IsEmptyGraph(ObjectAt(line));
}

int GObListDocument::GetGraphType(int line) {
    ggraph* g = ObjectAt(line);
    return g ? g->type() : gtype::kFunction;
}

void GObListDocument::Replace(ggraph* old, ggraph* fresh) {
    if (!objects || !old || !fresh)
        return;
    objects->replace(old, fresh);
    graph->SetDataChanged();
}

bool GObListDocument::SetExpression(const QDExpression& e, int line, int column, bool) {
    if (line <= 0 || !graph || !objects)
        return true;
    const QDString text = e.AsString();
    if (ggraph* old = ObjectAt(line)) {
        ggraph* fresh = ChangeGFunctionEquation(old, text, column < 0 ? 0 : column);
        if (!fresh)
            return true;
        // The switch stays on only for an object that was drawable.
        fresh->set_ui(gobject::kVisible, old->visible() && IsGFunctionValid(old));
        // The swap comes last because old is still read just above and goes with it.
        Replace(old, fresh);
    } else if (CanAddToEnd()) {
        QDString texts[4] = {text, QDString(""), QDString(""), QDString("")};
        ggraph* fresh = CreateGFunction(gtype::kFunction, texts);
        fresh->set_ui(gobject::kVisible, false);
        objects->add(fresh);
        graph->SetDataChanged();
    }
    return true;
}

bool GObListDocument::ChangeGraphType(int line, int kind) {
    if (!graph || !objects)
        return false;
    if (ggraph* old = ObjectAt(line)) {
        ggraph* fresh = ChangeGFunctionType(old, kind);
        if (!fresh)
            return false;
        fresh->set_ui(gobject::kVisible, old->visible());
        Replace(old, fresh);
        return true;
    }
    if (line <= GetCount() || !CanAddToEnd())
        return false;
    const QDString empty[4] = {QDString(""), QDString(""), QDString(""), QDString("")};
    ggraph* fresh = CreateGFunction(kind, empty);
    if (!fresh)
        return false;
    fresh->set_ui(gobject::kVisible, false);
    objects->add(fresh);
    graph->SetDataChanged();
    return true;
}

bool GObListDocument::DeleteExpression(int line, int) {
    ggraph* g = ObjectAt(line);
    if (!g || !objects)
        return false;
    objects->remove(g);
    graph->SetDataChanged();
    return true;
}

bool GObListDocument::SelectAt(bool on, int line) {
    ggraph* g = ObjectAt(line);
    if (!g)
        return false;
    if (g->visible() != on) {
        g->set_ui(gobject::kVisible, on);
        graph->SetDataChanged();
    }
    return on;
}

int GObListDocument::GetLineStyle(int line) {
    ggraph* g = ObjectAt(line);
    const uint32_t style = g ? (g->ui_flags & kThickMask) >> kThickShift : 0;
    // Thickness 1 has neither bit of 6 set and gives 1; thickness 2 (binary 010) gives 2.
    return (style & 6) ? 2 : 1;
}

void GObListDocument::ChangeLineStyle(int line, int style) {
    if (ggraph* g = ObjectAt(line)) {
        // The shifted style is masked again, so a value too large for the field cannot spill into
        // the other flags.
        g->ui_flags = (g->ui_flags & ~kThickMask) | ((static_cast<uint32_t>(style) << kThickShift) & kThickMask);
        graph->SetDirty();
    }
}

KitThing* GObListDocument::CreateLineControl(KitRect& rect, int line) {
    if (line <= 0)
        return nullptr;
    ggraph* g = ObjectAt(line);
    QDEquationLineControl* control = CreateGFunctionLineControl(g, rect, line);
    control->SetSelected(g && g->visible());
    return control;
}
