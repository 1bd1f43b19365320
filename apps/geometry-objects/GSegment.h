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

// A segment with a direction, from p1 to p2, drawn with an arrowhead. AB
// and BA are different vectors.
class gvector : public gsegment {
public:
    gvector() = default;
    gvector(gpoint* p1, gpoint* p2) : gsegment(p1, p2) {}

    geometry_type type() const override { return gtype::kVector; }
    bool is_duplicate(gobject* o) override;
    // The shaft; longer than 5 pixels also the two barbs and the name.
    void draw(SCWorldWindow* w) override;
    // "Vector r"; "Snap to Vectorr".
    QDString StringInfo() override;
    QDString SnapToString() override;
    // The barbs' outer ends for a pixel of that world length: 12 pixels
    // back from the tip and 6 to each side, times 1, 1.5 and 2 at
    // thickness 1, 3 and 5 (else the thickness). False for a vector of 5
    // pixels or less, which has none.
    bool barb_ends(const SCReal& pixel, s_point& left, s_point& right) const;
};

// The half-line from p1 through p2.
class gsemi_infinite_line : public gvector {
public:
    gsemi_infinite_line() = default;
    gsemi_infinite_line(gpoint* p1, gpoint* p2) : gvector(p1, p2) {}

    geometry_type type() const override { return gtype::kRay; }
    bool is_duplicate(gobject* o) override { return gsegment::is_duplicate(o); }
    // From p1 to the edge of the view, towards p2.
    void draw(SCWorldWindow* w) override;
    // Its line crosses the region, and the region's centre lies ahead of p1.
    bool intersects_region(const s_region& r) override;
    // "Ray r"; "Snap to Liner".
    QDString StringInfo() override;
    QDString SnapToString() override;
};
