// Figures of a drawing made from an expression (dropped or pasted text, a
// typed equation, a linked expression): alg2geom classifies it into a
// record, and the factory builds the line, conic, graph, point, polygon or
// data plot the record describes. A factory lives for one call; it owns the
// record's trees and frees them when it goes.
#pragma once

#include "apps/geometry-objects/Alg2Geom.h"

class constraint_engine;
class gobject;
struct alg_expr_node;

class GeomFactory {
public:
    // A caller-owned tree (from malloc), consumed. functionsOnly leaves out
    // lines and conics; asEquation reads y = f(x) as an equation in x and y.
    GeomFactory(alg_expr_node* tree, bool functionsOnly, bool asEquation);
    // The text parsed without evaluation; text that does not parse gives
    // kind 0.
    GeomFactory(const char* text, bool functionsOnly, bool asEquation);
    // A record made elsewhere, copied whole; the factory takes its trees.
    explicit GeomFactory(const Alg2GeomRecord& record) : m_record(record) {}
    ~GeomFactory();
    GeomFactory(const GeomFactory&) = delete;
    GeomFactory& operator=(const GeomFactory&) = delete;

    int Kind() const { return m_record.kind; }
    const Alg2GeomRecord& Record() const { return m_record; }

    // A new object of a line, conic, graph or point record, or null; the
    // caller owns it.
    gobject* CreateObject();
    // The objects of any kind added to the engine; false when nothing
    // could be made.
    bool CreateObject(constraint_engine* engine);

    gobject* CreateLine();
    gobject* CreateEllipse();
    gobject* CreateFunction();
    gobject* CreatePolarFunction();
    gobject* CreateCurve();
    gobject* CreatePoint();
    bool CanCreatePolygon();
    void CreatePolygon(constraint_engine* engine);
    void CreateDataPlot(constraint_engine* engine);

private:
    Alg2GeomRecord m_record;
};
