// A segment between two points. Its value is the line through its ends;
// it carries the congruence number that the engine gives the segments that
// congruence marks declare equal (0: in no class).
#pragma once

#include "apps/geometry-engine/BasicGeomobj.h"

class gpoint;

class gsegment : public gbasic_geomobj {
public:
    gsegment() { value.set_line(s_line()); }
    gsegment(gpoint* p1, gpoint* p2);

    // The value record, the two ends and the two incidence edges as
    // object-graph entries, then the congruence number.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    geometry_type type() const override { return gtype::kSegment; }
    graph_element_type ce_type() const override { return cetype::kLine; }
    bool exists() const override;
    void perhaps_mark_for_deletion() override;
    void unmark_used_tentative_deletions() override;
    bool is_duplicate(gobject* o) override;
    // With nothing on it, the segment follows its ends.
    bool match_construction(construction*& out, bool create) override;

    gpoint* p1() const;
    gpoint* p2() const;
    // The end shared with another segment, or null.
    gpoint* shared_point(gsegment* other) const;
    // The line through the ends now.
    void update_from_ends();

    // The piece between the ends, clipped to the view, the name by its
    // middle.
    void draw(SCWorldWindow* w) override;
    bool intersects_region(const s_region& r) override;
    bool intersects_region(const s_region& r, const QDRect&) override { return intersects_region(r); }
    // Handles at the one-third points.
    void highlight(SCWorldWindow* w, bool on) override;
    // The ends' names joined ("AB"); "Snap toAB".
    QDString StringInfo() override;
    QDString SnapToString() override;

    int congruence_number = 0;

private:
    SCGObject m_p1;
    SCGObject m_p2;
    SCGObject m_incidence1;
    SCGObject m_incidence2;
};
