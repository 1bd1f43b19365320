// Small readers of the counted handles that construction steps hold.
#pragma once

#include "apps/geometry-engine/BasicGeomobj.h"
#include "apps/geometry-engine/Edge.h"

namespace gstep {

inline gobject* G(const SCGObject& h) { return as_gobject(h); }
inline gbasic_geomobj* B(const SCGObject& h) { return dynamic_cast<gbasic_geomobj*>(as_gobject(h)); }
inline edge* E(const SCGObject& h) { return static_cast<edge*>(as_gobject(h)); }
inline bool Defined(const SCGObject& h) { return G(h) && G(h)->defined(); }
inline bool Exists(const SCGObject& h) { return G(h) && G(h)->exists(); }
// Clears the defined and exists flags.
inline void Clear(const SCGObject& h) {
    if (gobject* o = G(h)) o->set_placed(false);
}

} // namespace gstep
