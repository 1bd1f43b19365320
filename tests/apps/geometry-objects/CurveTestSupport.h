// Shared pieces of the circle, arc and conic tests: a world window over
// the headless screen, objects of an engine by type, and records written
// and read back over memory.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "apps/geometry-engine/GeometryTestSupport.h"
#include "apps/graphics/WorldWindowFixture.h"

namespace curvetest {

using geomtest::Bytes;
using geomtest::R;

// "x,y" of a point.
inline std::string At(const s_point& p) { return planetest::S(p.x) + "," + planetest::S(p.y); }

// The live objects of a type in an engine.
inline std::vector<gobject*> OfType(constraint_engine& e, geometry_type t) {
    std::vector<gobject*> out;
    for (gobject* o : e.object_list.live())
        if (o->type() == t) out.push_back(o);
    return out;
}

// The engine written alone, read into a second engine and written again:
// both records must be the same bytes.
inline void ExpectEngineRoundTrip(constraint_engine& e, int document_version = 11) {
    const Bytes first = geomtest::Record([&](QDWriteFile& f) { e.Write(f); });
    geomtest::GeometryReader in(first);
    in.file().SetDocumentVersion(static_cast<unsigned short>(document_version));
    constraint_engine back;
    back.Read(in.file());
    ASSERT_FALSE(in.file().ErrorFlag());
    const Bytes again = geomtest::Record([&](QDWriteFile& f) { back.Write(f); });
    EXPECT_EQ(geomtest::Hex(first), geomtest::Hex(again));
}

// Ink drawn by a figure on a clean screen: the pixels that differ from
// paper inside the client area.
struct Canvas : planetest::WorldWindowFixture {
    std::unique_ptr<SCWorldWindow> world = Isotropic();
    template <typename Draw>
    int InkOf(Draw draw) {
        std::fill(kit.screen->Pixels(), kit.screen->Pixels() + 320 * 528, kPaper);
        Pass([&] { draw(world.get()); });
        return Ink(window->clientRect.left, window->clientRect.top, window->clientRect.right,
                   window->clientRect.bottom);
    }
    // The screen point of a world point.
    QDPoint Screen(const char* x, const char* y) { return world->WorldToScreen(planetest::P(x, y)); }
};

} // namespace curvetest
