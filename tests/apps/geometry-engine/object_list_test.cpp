// Lists of geometry objects: live iteration, handles, the deletion and
// undo rounds, selection copies, drawing order, polygon sums and the list
// record.
#include <gtest/gtest.h>

#include <string>

#include "GeometryTestSupport.h"
#include "apps/geometry-engine/GobList.h"
#include "apps/geometry-engine/MeasuredEdges.h"

using namespace geomtest;

namespace {

// Counts its destructions and logs what it is asked to draw.
class Tracked : public Figure {
public:
    // The counter is optional and not owned. It must outlive the object, because the destructor
    // writes to it.
    Tracked(const char* name, geometry_type t = gtype::kPoint, int* deaths = nullptr) : Figure(t), m_deaths(deaths) {
        // The parameter called name hides the member function, so the call has to be qualified to
        // compile.
        gobject::name(QDString(name));
    }
    ~Tracked() override {
        if (m_deaths) ++*m_deaths;
    }
    void draw(SCWorldWindow*) override { log() += std::string(name_buffer) + " "; }
    // The index pointer remembers the copy, so a second request returns the same object and edges
    // that share an end share its copy too. It stays set after the round and must be cleared
    // before copying into another list. The copy gets no death counter.
    gobject* copy_to_list(gob_list* target) override {
        if (index_pointer) return index_pointer;
        auto* copy = new Tracked(name_buffer, type());
        target->add(copy);
        index_pointer = copy;
        return copy;
    }
    // One log serves all objects of the class, so it shows the order between them. It outlasts a
    // test and has to be cleared before use.
    static std::string& log() {
        static std::string s;
        return s;
    }

private:
    int* m_deaths;
};

// A closed figure of a chosen area and perimeter.
class Closed : public Figure, public closed_figure {
public:
    // Area and perimeter are given freely, whatever the kind, so a test can tell whether a figure
    // was left out for its kind or for its state.
    Closed(geometry_type t, const char* area, const char* perimeter) : Figure(t), m_area(R(area)), m_perimeter(R(perimeter)) {}
    SCReal area() override { return m_area; }
    SCReal perimeter() override { return m_perimeter; }

private:
    SCReal m_area, m_perimeter;
};

std::string Names(gob_list& list) {
    std::string s;
    // This walk uses the list's built-in iterator, so a walk the caller has in progress loses its
    // place.
    for (gobject* o = list.head(); o; o = list.next()) s += std::string(o->name_buffer) + " ";
    return s;
}

// Records the names handed back.
class Names_ : public GeometryNameListener {
public:
    void ReleaseName(const QDString& n) override { seen += std::string(n.Text()) + " "; }
    std::string seen;
};

} // namespace

TEST(GeometryObjectList, IterationSkipsDeletedObjects) {
    gob_list list;
    for (const char* n : {"A", "B", "C", "D"}) list.add(new Tracked(n));
    list.at(0)->set_deletion_state(gobject::kDeleted);
    list.at(2)->set_deletion_state(gobject::kDeleted);
    EXPECT_EQ(Names(list), "B D ");
    EXPECT_EQ(list.count_live(), 2);
    EXPECT_STREQ(list.head_including_deleted_items()->name_buffer, "A");
    list.at(1)->set_eliminated(true);
    // A and C are deleted and B is eliminated, which leaves D as the first object that is neither.
    EXPECT_STREQ(list.unelim_head()->name_buffer, "D");
    // A free iterator does not move the built-in one.
    list.head();
    gob_list_iterator it(&list);
    // The first next of a new iterator returns the first live object, B. The iterator then steps
    // onto the deleted C, while the list's own position is still at B and moves on to D.
    EXPECT_STREQ(it.next()->name_buffer, "B");
    EXPECT_STREQ(it.next_including_deleted_items()->name_buffer, "C");
    EXPECT_STREQ(list.next()->name_buffer, "D");
}

TEST(GeometryObjectList, RemoveTwoHandsTheHandleToTheCallerOnce) {
    int deaths = 0;
    {
        gob_list list;
        auto* kept = new Tracked("K", gtype::kPoint, &deaths);
        auto* gone = new Tracked("G", gtype::kPoint, &deaths);
        list.add(kept);
        list.add(gone);
        {
            // With keep set, the list passes its handle to the caller, so the object outlives its
            // removal for as long as handed exists.
            SCGObject handed = list.remove2(kept, true);
            EXPECT_EQ(handed.Get(), kept);
            EXPECT_FALSE(list.contains(kept));
            EXPECT_EQ(deaths, 0);
            // The object is added again while handed still holds it. After the end of this block
            // it would already have been freed.
            list.add_to_head(kept);
        }
        EXPECT_EQ(deaths, 0);
        EXPECT_STREQ(list.head()->name_buffer, "K");
        // Without keep the list's handle is released and nothing handed.
        EXPECT_EQ(list.remove2(gone, false).Get(), nullptr);
        EXPECT_EQ(deaths, 1);
        // Taken out and never added again: freed when the caller lets go.
        { SCGObject last = list.remove2(kept, true); }
        EXPECT_EQ(deaths, 2);
        EXPECT_EQ(list.remove2(kept, true).Get(), nullptr);
    }
    // The list was empty when it was destroyed, so the count stays at 2 and nothing is freed
    // twice.
    EXPECT_EQ(deaths, 2);
}

TEST(GeometryObjectList, HandlesAreReplacedPoppedAndCopied) {
    int deaths = 0;
    gob_list list;
    list.add(new Tracked("A", gtype::kPoint, &deaths));
    list.add(new Tracked("B", gtype::kPoint, &deaths));
    list.at(1)->set_deletion_state(gobject::kDeleted);
    gob_list copy;
    copy.add(new Tracked("X", gtype::kPoint, &deaths));
    // The argument is the target. Its old content is released, which destroys X, and it then
    // shares the objects of the source, deleted ones included, instead of cloning them.
    list.copy(&copy);
    EXPECT_EQ(deaths, 1);
    ASSERT_EQ(copy.size(), 2);
    EXPECT_TRUE(copy.contains(list.at(1)));

    list.replace(list.at(0), new Tracked("C", gtype::kPoint, &deaths));
    EXPECT_EQ(deaths, 1);  // the copy still holds A
    copy.clear();
    // The last handle on A was in the copy. B survives because the first list still holds it.
    EXPECT_EQ(deaths, 2);
    SCGObject front;
    ASSERT_TRUE(list.pop(front));
    EXPECT_STREQ(as_gobject(front)->name_buffer, "C");
    // Unlike the normal iteration, pop does not skip deleted objects, so B is handed out too. Only
    // an empty list gives false.
    ASSERT_TRUE(list.pop(front));
    EXPECT_TRUE(as_gobject(front)->is_deleted());
    EXPECT_FALSE(list.pop(front));
}

TEST(GeometryObjectList, UndoSwapsDeletedAndAddedStates) {
    gob_list list;
    auto* p = new Tracked("P");
    list.add(p);
    p->set_deletion_state(gobject::kDeleted);
    // A deleted object becomes added and an added one becomes deleted, so repeated undo moves
    // between the two. The result tells whether anything was swapped; with live objects only, it
    // is false.
    EXPECT_TRUE(list.undo());
    EXPECT_EQ(p->deletion_state(), gobject::kAdded);
    EXPECT_TRUE(list.undo());
    EXPECT_EQ(p->deletion_state(), gobject::kDeleted);
    // Saving makes every object live again, deleted ones too.
    list.save_state_for_undo();
    EXPECT_EQ(p->deletion_state(), gobject::kLive);
    EXPECT_FALSE(list.undo());
}

TEST(GeometryObjectList, DeletionRoundsSpreadAlongEdgesAndHandBackNames) {
    constraint_engine engine;
    Names_ names;
    engine.set_name_listener(&names);
    gob_list list;
    auto* a = new Tracked("A");
    auto* b = new Tracked("B");
    auto* c = new Tracked("C");
    auto* ab = new gincidence(a, b);
    // The casts give the braced list a single element type; a range-based for cannot deduce one
    // from a mix of Tracked and gincidence pointers.
    for (gobject* o : {static_cast<gobject*>(a), static_cast<gobject*>(b), static_cast<gobject*>(c), static_cast<gobject*>(ab)})
        list.add(o);
    ab->add_to_adjacent_lists();
    // Old marks are cleared first, because the following steps build on whatever is marked.
    list.unmark_all();
    a->set_marked_for_deletion(true);
    // The mark spreads from A to the edge that depends on it, but not through the edge to B. Hence
    // the count of 2 further down: A and the edge.
    list.mark_dependents_for_deletion();
    list.mark_tentative_deletions();
    EXPECT_EQ(list.count_marked_for_deletion(), 2);
    list.unmark_used_tentative_deletions();
    list.make_tentative_deletions_permanent();
    // At this stage the objects are only flagged and still in the list. They must be examined now,
    // as the next step takes them out and the pointers may no longer be used.
    EXPECT_TRUE(a->is_deleted() && ab->is_deleted());
    EXPECT_FALSE(b->is_deleted() || c->is_deleted());
    EXPECT_TRUE(list.do_permanent_deletions(&engine));
    EXPECT_EQ(names.seen, "A ");
    EXPECT_EQ(list.size(), 2);
    // Removing the edge has also unhooked it from B, so the surviving end keeps no pointer to it.
    EXPECT_EQ(b->adjacent_count(), 0);
    EXPECT_FALSE(list.do_permanent_deletions(&engine));
}

TEST(GeometryObjectList, SelectionCopiesEdgesAfterTheirEndsAndSkipsUncopiedKinds) {
    gob_list list;
    auto* a = new Tracked("A");
    auto* b = new Tracked("B");
    auto* c = new Tracked("C");
    auto* ab = new gincidence(a, b);
    auto* r = new gradius(c, R("2"));
    // The edge is added before its two ends, so the order in the copy cannot simply be the order
    // of this list.
    for (gobject* o : {static_cast<gobject*>(ab), static_cast<gobject*>(a), static_cast<gobject*>(b),
                       static_cast<gobject*>(c), static_cast<gobject*>(r)})
        list.add(o);
    ab->add_to_adjacent_lists();
    r->add_to_adjacent_lists();
    a->set_selected(true);
    list.select_dependents();
    // With A alone selected the edge does not follow, since it needs both of its ends. The radius
    // concerns only C and follows as soon as that is selected.
    EXPECT_FALSE(ab->selected_in_consequence());
    b->set_selected(true);
    c->set_selected(true);
    list.select_dependents();
    EXPECT_TRUE(ab->selected_in_consequence());
    EXPECT_TRUE(r->selected_in_consequence());

    gob_list copy;
    list.copy_selected_entities(&copy);
    // Five objects are selected directly or in consequence but only four are copied: A, B, their
    // edge and C. The radius is the kind left out.
    ASSERT_EQ(copy.size(), 4);
    EXPECT_STREQ(copy.at(0)->name_buffer, "A");
    EXPECT_STREQ(copy.at(1)->name_buffer, "B");
    auto* edgeCopy = dynamic_cast<gincidence*>(copy.at(2));
    ASSERT_NE(edgeCopy, nullptr);
    // The copied edge joins the copied points. An end pointing back into the old list would tie
    // the two drawings together.
    EXPECT_EQ(edgeCopy->first, copy.at(0));
    EXPECT_EQ(edgeCopy->second, copy.at(1));
    EXPECT_EQ(edgeCopy->ui_flags, ab->ui_flags);
    EXPECT_STREQ(copy.at(3)->name_buffer, "C");
    list.select_all(false);
    list.set_selected_in_consequence(false);
    EXPECT_FALSE(a->selected() || ab->selected_in_consequence());
    // Index pointers left over from this copy would make the next one return objects of the old
    // target instead of making new ones.
    list.clear_index_pointers();
    EXPECT_EQ(a->index_pointer, nullptr);
}

TEST(GeometryObjectList, PointsAreDrawnAfterEverythingElse) {
    gob_list list;
    list.add(new Tracked("P"));
    list.add(new Tracked("s", gtype::kSegment));
    list.add(new Tracked("Q"));
    list.add(new Tracked("k", gtype::kCircle));
    list.add(new Tracked("gone", gtype::kLine));
    list.at(4)->set_deletion_state(gobject::kDeleted);
    Tracked::log().clear();
    // Drawing takes two passes, everything but points and then the points. Both keep the order of
    // the list and leave out the deleted line.
    list.draw(nullptr);
    list.draw_point(nullptr);
    EXPECT_EQ(Tracked::log(), "s k P Q ");
}

TEST(GeometryObjectList, PolygonSumsCountLiveVisibleClosedFigures) {
    gob_list list;
    list.add(new Closed(gtype::kPolygon, "3", "8"));
    list.add(new Closed(gtype::kCircle, "2", "5"));
    auto* hidden = new Closed(gtype::kPolygon, "100", "100");
    hidden->set_visible(false);
    list.add(hidden);
    auto* absent = new Closed(gtype::kCircle, "100", "100");
    absent->set_exists(false);
    list.add(absent);
    auto* deleted = new Closed(gtype::kCentralConic, "100", "100");
    deleted->set_deletion_state(gobject::kDeleted);
    list.add(deleted);
    // The segment has an area here and is live and visible, yet it does not count: the kind
    // decides. The figures of 100 make any wrongly included object obvious in the sums 3 + 2 = 5
    // and 8 + 5 = 13.
    list.add(new Closed(gtype::kSegment, "100", "100"));
    EXPECT_EQ(list.number_of_polygons(), 2);
    EXPECT_TRUE(Near(list.total_polygon_area(), "5"));
    EXPECT_TRUE(Near(list.total_polygon_perimeter(), "13"));
    // A circle of radius 2: 4 pi for both.
    gob_list circles;
    circles.add(new DrawnCircle(s_circle(R("1"), R("1"), R("2"))));
    EXPECT_EQ(circles.number_of_polygons(), 1);
    EXPECT_EQ(planetest::S(circles.total_polygon_area()), "1.25663706143592E1");
    EXPECT_EQ(planetest::S(circles.total_polygon_perimeter()), "1.25663706143592E1");
    gob_list none;
    EXPECT_EQ(none.number_of_polygons(), 0);
    EXPECT_TRUE(Near(none.total_polygon_area(), "0"));
}

TEST(GeometryObjectList, IntersectionsAreFoundByIncidenceWithBoth) {
    gob_list list;
    // These lines live on the stack and are not in the list. The list is searched only for an
    // object incident with both of them.
    Figure l1(gtype::kLine, cetype::kLine);
    Figure l2(gtype::kLine, cetype::kLine);
    Figure l3(gtype::kLine, cetype::kLine);
    auto* p = new Tracked("P");
    list.add(p);
    (new gincidence(p, &l1))->add_to_adjacent_lists();
    (new gincidence(p, &l2))->add_to_adjacent_lists();
    EXPECT_TRUE(list.have_intersection(&l1, &l2));
    EXPECT_FALSE(list.have_intersection(&l1, &l3));
    // The lines are destroyed before the list, being declared after it, so the edges have to be
    // unhooked while both ends still exist. Cleaning an edge takes it off the point's list, which
    // is what ends the loop that follows.
    p->clean_for_deletion();
    while (edge* e = p->adjacent_head()) e->clean_for_deletion();
}

TEST(GeometryObjectList, RecordLeavesDeletedObjectsOut) {
    EXPECT_EQ(Hex(Record([](QDWriteFile& f) {
                  gob_list empty;
                  empty.Write(f);
              })),
              "0A00000000");
    gob_list list;
    auto* a = new gpoint(planetest::P("1", "2"));
    auto* b = new gpoint(planetest::P("3", "4"));
    a->name(QDString("A"));
    b->name(QDString("B"));
    list.add(a);
    list.add(b);
    a->set_deletion_state(gobject::kDeleted);
    const Bytes bytes = Record([&](QDWriteFile& f) { list.Write(f); });
    GeometryReader in(bytes);
    gob_list back;
    back.Read(in.file(), true);
    ASSERT_TRUE(in.file().IsNotError());
    ASSERT_EQ(back.size(), 1);
    EXPECT_STREQ(back.at(0)->name_buffer, "B");
    // The first byte of the record, 0A, is the object version, and reading the list passes it on
    // to the stream for the objects that follow.
    EXPECT_EQ(in.file().GetObjectVersion(), 10);
}

TEST(GeometryObjectList, OldStreamsHaveNoVersionByte) {
    // Object version 3: the first int is already the empty list's end.
    GeometryReader in(FromHex("00000000" "0A"));
    in.file().SetObjectVersion(3);
    gob_list list;
    list.Read(in.file(), true);
    EXPECT_TRUE(in.file().IsNotError());
    EXPECT_EQ(list.size(), 0);
    // The byte 0A is still unread, so the list took exactly four bytes and did not mistake any of
    // them for a version.
    EXPECT_EQ(in.file().ReadByte(), 0x0A);
    EXPECT_EQ(in.file().GetObjectVersion(), 3);
}
