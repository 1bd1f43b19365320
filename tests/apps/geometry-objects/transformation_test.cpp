// Transformations as objects: their maps, similarity, undo of moved
// centres, and records that never trust a stored inverse.
#include <gtest/gtest.h>

#include <string>

#include "CurveTestSupport.h"
#include "apps/geometry-objects/GTransform.h"
#include "numbers/format/RealConstants.h"

using namespace geomtest;
using namespace curvetest;
using planetest::P;
using planetest::S;

namespace {

bool NearPoint(const s_point& p, const char* x, const char* y) { return Near(p.x, x, "1E-12") && Near(p.y, y, "1E-12"); }

// A transformation written alone and read back.
SCGObject ReadBack(const Bytes& bytes, bool& error) {
    GeometryReader in(bytes);
    in.file().SetDocumentVersion(11);
    gobject::begin_read_collection();
    SCGObject back(gobject::read_reference(in.file()));
    for (gobject* o : gobject::end_read_collection()) SCGObject settle(o);
    error = in.file().ErrorFlag();
    return back;
}

} // namespace

TEST(Transformation, MapsAndSimilarity) {
    grotation quarter(P("1", "0"), SCReal(piby2));
    EXPECT_TRUE(NearPoint(quarter.xform * P("2", "0"), "1", "1")) << At(quarter.xform * P("2", "0"));
    gdilatation half_turn(P("0", "0"), R("-1"));
    EXPECT_TRUE(NearPoint(half_turn.xform * P("2", "3"), "-2", "-3"));
    EXPECT_TRUE(half_turn.is_similarity());
    EXPECT_TRUE(quarter.is_similarity());
    EXPECT_TRUE(gtranslation(s_vector(R("1"), R("2"))).is_similarity());
    EXPECT_TRUE(greflection(s_line(R("1"), R("0"), R("0"))).is_similarity());
    // A general map answers what it was made with.
    EXPECT_FALSE(gtransform(scalexy(R("2"), R("1"))).is_similarity());
    EXPECT_TRUE(gtransform(translate(s_vector(R("1"), R("0"))), 1).is_similarity());
}

TEST(Transformation, UndoOfAMovedCentreRestoresCentreAndMapAndRedoes) {
    grotation r(P("0", "0"), SCReal(piby2));
    r.save_state_for_undo();
    // Two steps of one drag both map from the saved centre.
    r.apply_transform(translate(s_vector(R("1"), R("0"))));
    r.apply_transform(translate(s_vector(R("2"), R("0"))));
    EXPECT_TRUE(NearPoint(r.centre, "2", "0"));
    EXPECT_TRUE(NearPoint(r.xform * P("3", "0"), "2", "1"));
    r.undo();
    EXPECT_TRUE(NearPoint(r.centre, "0", "0"));
    EXPECT_TRUE(NearPoint(r.xform * P("1", "0"), "0", "1"));
    r.undo();
    EXPECT_TRUE(NearPoint(r.centre, "2", "0"));
    EXPECT_TRUE(NearPoint(r.xform * P("3", "0"), "2", "1"));
}

TEST(Transformation, RecordsKeepTheMatrixAndWorkOutInverseAndSimilarity) {
    struct Case {
        const char* name;
        transform t;
        int similar_flag;
        bool similar_after;
    };
    const Case cases[] = {
        // Entered as a matrix: a shift stays a similarity after reading.
        {"shift", translate(s_vector(R("3"), R("-1"))), 1, true},
        {"stretch", scalexy(R("2"), R("1")), 0, false},
        {"turn entered as a matrix", rotate(R("0.5")), 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* t = new gtransform(c.t, c.similar_flag);
        // A stored inverse is never trusted: spoil it before writing.
        t->xform.inv[0] = R("99");
        SCGObject hold(t);
        const Bytes bytes = Record([&](QDWriteFile& f) { f.WriteObject(t); });
        bool error = true;
        SCGObject back = ReadBack(bytes, error);
        auto* read = dynamic_cast<gtransform*>(as_gobject(back));
        ASSERT_NE(read, nullptr);
        EXPECT_FALSE(error);
        EXPECT_EQ(read->is_similarity(), c.similar_after);
        for (int i = 0; i < 9; ++i) EXPECT_TRUE(Near(read->xform.fwd[i], c.t.fwd[i])) << i;
        for (int i = 0; i < 9; ++i) EXPECT_TRUE(Near(read->xform.inv[i], c.t.inv[i])) << i;
    }

    // A singular matrix is a stream error and leaves the identity.
    auto* flat = new gtransform(scalexy(R("1"), R("0")));
    SCGObject hold(flat);
    const Bytes bytes = Record([&](QDWriteFile& f) { f.WriteObject(flat); });
    bool error = false;
    SCGObject back = ReadBack(bytes, error);
    auto* read = dynamic_cast<gtransform*>(as_gobject(back));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(error);
    EXPECT_TRUE(NearPoint(read->xform * P("2", "3"), "2", "3"));
    EXPECT_FALSE(read->is_similarity());
}
