// The selection kinds this application builds, by the kind code a
// selection record stores.
#pragma once

class GeometrySelection;

// A new, empty selection of the kind, or null for a kind not built here.
GeometrySelection* MakeGeometrySelection(int kind);
