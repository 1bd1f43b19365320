// Regular n-gons as relations: chosen with all of their corners, deleted
// with any one, copied over their centre and first corner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CurveTestSupport.h"
#include "apps/geometry-objects/GNGon.h"

using namespace geomtest;
using namespace curvetest;
using planetest::P;

TEST(RegularNGon, ChosenWithAllOfItsCornersOnly) {
    struct Case {
        int chosen;
        bool consequence;
    };
    for (const Case& c : {Case{6, true}, Case{5, false}, Case{0, false}}) {
        constraint_engine e;
        std::vector<gpoint*> corners;
        gngon* hexagon = add_regular_ngon(e, P("0", "0"), P("2", "0"), 6, &corners);
        ASSERT_EQ(corners.size(), 6u);
        // The last corners by implication, the first ones picked.
        for (int i = 0; i < c.chosen; ++i) {
            if (i % 2) corners[static_cast<size_t>(i)]->set_selected(true);
            else corners[static_cast<size_t>(i)]->set_selected_in_consequence(true);
        }
        hexagon->perhaps_select();
        EXPECT_EQ(hexagon->selected_in_consequence(), c.consequence) << c.chosen;
    }
    // Without corner edges it is never chosen by implication, even with
    // its centre and first corner chosen.
    gpoint* centre = Pt("0", "0");
    gpoint* first = Pt("1", "0");
    SCGObject held(new gngon(centre, first, 5));
    centre->set_selected(true);
    first->set_selected(true);
    as_gobject(held)->perhaps_select();
    EXPECT_FALSE(as_gobject(held)->selected_in_consequence());
    // Chosen itself, it chooses its centre.
    as_gobject(held)->set_selected(true);
    centre->set_selected(false);
    as_gobject(held)->set_implied_selections();
    EXPECT_TRUE(centre->selected_in_consequence());
}

TEST(RegularNGon, GoesWithAnyCornerAndCopiesOverItsCentreAndFirstCorner) {
    for (size_t gone : {size_t{0}, size_t{3}}) {
        constraint_engine e;
        std::vector<gpoint*> corners;
        gngon* hexagon = add_regular_ngon(e, P("0", "0"), P("2", "0"), 6, &corners);
        e.delete_object(corners[gone]);
        EXPECT_TRUE(hexagon->is_deleted()) << gone;
    }

    constraint_engine e;
    std::vector<gpoint*> corners;
    gngon* square = add_regular_ngon(e, P("1", "1"), P("3", "1"), 4, &corners);
    square->name(QDString("n"));
    gob_list copies;
    auto* copy = dynamic_cast<gngon*>(square->copy_to_list(&copies));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(square->copy_to_list(&copies), copy);
    EXPECT_EQ(copy->sides(), 4);
    EXPECT_EQ(copy->centre(), square->centre()->index_pointer);
    EXPECT_EQ(copy->corner(), corners[0]->index_pointer);
    EXPECT_TRUE(copies.contains(copy));
    EXPECT_EQ(std::string(copy->get_name().Text()), "");
    EXPECT_EQ(copy->adjacent_count(), 0);
    e.object_list.clear_index_pointers();

    gngon other(nullptr, nullptr, 7);
    copy->copy_data(&other);
    EXPECT_EQ(copy->sides(), 7);
}
