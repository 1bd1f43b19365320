#include <gtest/gtest.h>

#include <string>

#include "GeometryTestSupport.h"

using namespace geomtest;

namespace {

// A step that records its phases and its deletion.
class Recorder : public construction {
public:
    Recorder(std::string* log, char id, int* deleted, bool exists = true)
        : m_log(log), m_id(id), m_deleted(deleted), m_exists(exists) {}
    ~Recorder() override { ++*m_deleted; }
    bool inputs_exist() override { return m_exists; }
    void make_outputs_non_existant() override { *m_log += std::string("-") + m_id; }
    void do_construction() override { *m_log += std::string("+") + m_id; }
    void set_output_dof() override { *m_log += std::string("d") + m_id; }
    void prepare_construction() override { *m_log += std::string("p") + m_id; }

private:
    std::string* m_log;
    char m_id;
    int* m_deleted;
    bool m_exists;
};

} // namespace

TEST(ConstructionList, StepsRunFrontToBackInTheOrderOppositeToTheirFiling) {
    std::string log;
    int deleted = 0;
    {
        construction_list list;
        list.add_to_head(new Recorder(&log, 'c', &deleted));
        list.add_to_head(new Recorder(&log, 'b', &deleted, false));
        list.add_to_head(new Recorder(&log, 'a', &deleted));
        list.add_to_head(nullptr);
        EXPECT_EQ(list.count(), 3);
        list.set_output_dof();
        list.prepare_constructions();
        list.do_constructions();
        EXPECT_EQ(log, "dadbdcpapbpc+a-b+c");
        int walked = 0;
        for (construction* c = list.head(); c; c = list.next()) ++walked;
        EXPECT_EQ(walked, 3);
        list.clear();
        EXPECT_EQ(deleted, 3);
        list.add_to_head(new Recorder(&log, 'x', &deleted));
        list.add_to_head(new Recorder(&log, 'y', &deleted));
    }
    EXPECT_EQ(deleted, 5);
}

TEST(ConstructionList, TheNullStepPlacesItsObjectWhereItIs) {
    gpoint* p = Pt("2", "-1");
    p->set_placed(false);
    p->set_dof(0);
    {
        null_construction step(p);
        EXPECT_FALSE(step.seek_early_resolution());
        EXPECT_TRUE(step.is_constructible());
        step.set_output_dof();
        step.prepare_construction();
        step.perhaps_do_construction();
        EXPECT_EQ(p->dof(), 2);
        EXPECT_TRUE(p->exists());
        EXPECT_TRUE(p->defined());
        EXPECT_EQ(XY(p), "2,-1");
        // The step holds its output and frees it with its last reference.
        EXPECT_EQ(p->referenceCount, 1);
    }
}

TEST(ConstructionList, StepsKeepTheirObjectsAliveAfterTheEngineLetsGo) {
    construction_list* kept = nullptr;
    gpoint* a = nullptr;
    {
        constraint_engine e;
        a = Pt("4", "4");
        e.add(a);
        ASSERT_EQ(e.resolve_constraints(), 0);
        // Steal the sequence by building another one in its place.
        construction* c = nullptr;
        ASSERT_TRUE(a->match_construction(c, true));
        kept = new construction_list;
        kept->add_to_head(c);
        e.totally_delete_object(a);
    }
    // The engine is gone; the step still holds the point.
    kept->do_constructions();
    EXPECT_EQ(XY(a), "4,4");
    delete kept;
}
