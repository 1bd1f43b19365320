// The graph-object page of the equation editor: line n edits graph object
// n - 1 (function, polar or parametric) of the main document's graph, at
// most ten; the graph is shared, never owned.
#pragma once

#include "apps/diffeq/VFieldDocument.h"

class ggraph;
class gob_list;

class GObListDocument : public VFieldDocument {
public:
    static constexpr int kMaxObjects = 10;

    explicit GObListDocument(VFieldDocument* main);

    KitThing* CreateLineControl(KitRect& rect, int line) override;
    int GetCount() override;
    bool CanAddToEnd() override { return GetCount() < kMaxObjects; }
    bool IsEmpty(int line) override;
    int GetGraphType(int line) override;
    bool SetExpression(const QDExpression& e, int line, int column, bool clear) override;
    bool ChangeGraphType(int line, int kind) override;
    bool DeleteExpression(int line, int column) override;
    bool SelectAt(bool on, int line) override;
    int GetLineStyle(int line) override;
    void ChangeLineStyle(int line, int style) override;

    // Object line - 1, or null.
    ggraph* ObjectAt(int line);

    gob_list* objects = nullptr;

private:
    // Puts fresh in place of old in the list (old goes) and marks the graph.
    void Replace(ggraph* old, ggraph* fresh);
};
