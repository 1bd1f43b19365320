// Selections of two objects: distances, angles and relations (tangency,
// incidence, concentric circles, congruence) of the pair, shown in the
// measurement box and locked as constraints; the pair as a system of
// equations; and the sums of the closed figures when nothing is selected.
#pragma once

#include "apps/geometry-objects/GeometrySelection.h"

class gtransform;

class TwoEntityGeometrySelection : public GeometrySelection {
public:
    TwoEntityGeometrySelection() = default;
    TwoEntityGeometrySelection(gobject* first, gobject* second) : m_first(first), m_second(second) {}

    gobject* Object(int n) override;
    PQDLinkableObject* Hold(int n) override { return n == 0 ? &m_first : n == 1 ? &m_second : nullptr; }
    bool MemberIsMarkedForDeletion() override;
    // The display type, then both objects.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    // The two equations as a system in x and y.
    void AsSimultaneousEquations(const QDString& first, const QDString& second, CLinearMathObject& result);

protected:
    // Both objects are there and exist.
    bool BothExist();

    PQDLinkableObject m_first;
    PQDLinkableObject m_second;
};

class PointAndLinearGeometrySelection
    : public RemembersDisplayType<TwoEntityGeometrySelection, kSelectLength> {
public:
    using RemembersDisplayType::RemembersDisplayType;

    int type() override { return 13; }
    QDDropDownButton* GetSelectorButton() override;
    // The distance from the point to the line, segment, ray, circle or arc.
    SCReal AsScalar(uint16_t display_type) override;
    QDString AsString(uint16_t display_type) override;
    QDString Title(uint16_t display_type) override;
    bool IsScalar() override { return m_display_type == kSelectLength; }
    edge* CorrespondingConstraint(QDString* text) override;
    // An incidence the object needs (an end of a segment) stays.
    void OnUnlockConstraint(constraint_engine* engine) override;
    edge* CreateAnimation(GeometryDocument* document, const s_region& region) override;

    using GeometrySelection::AsScalar;
};

class LineAndCircleGeometrySelection : public RemembersDisplayType<TwoEntityGeometrySelection, kSelectTangent> {
public:
    using RemembersDisplayType::RemembersDisplayType;

    int type() override { return 14; }
    QDDropDownButton* GetSelectorButton() override;
    // Signed: negative when the line cuts the circle.
    SCReal AsScalar(uint16_t display_type) override;
    QDString AsString(uint16_t display_type) override;
    QDString Title(uint16_t display_type) override;
    bool IsScalar() override { return m_display_type == kSelectLength; }
    void AsMathInput(CLinearMathObject& result) override;
    edge* CorrespondingConstraint(QDString* text) override;
    // A line made to touch the circle gets its point of contact, unless a
    // point already lies on both.
    void AfterLock(GeometryModuleWindow* window) override;

    using GeometrySelection::AsScalar;
};

class CircleAndCircleGeometrySelection
    : public RemembersDisplayType<TwoEntityGeometrySelection, kSelectTangent> {
public:
    using RemembersDisplayType::RemembersDisplayType;

    int type() override { return 15; }
    QDDropDownButton* GetSelectorButton() override;
    // The gap between the pair (a circle given as a line reads as one);
    // sets the both-circles flag.
    SCReal AsScalar(uint16_t display_type) override;
    QDString AsString(uint16_t display_type) override;
    QDString Title(uint16_t display_type) override;
    bool IsScalar() override { return IsLength(); }
    bool IsLength() const { return m_display_type == kSelectLength; }
    void AsMathInput(CLinearMathObject& result) override;
    edge* CorrespondingConstraint(QDString* text) override;
    // Circles locked together get a common point, unless a point already
    // lies on both.
    void AfterLock(GeometryModuleWindow* window) override;
    // The pair's record and the both-circles flag.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;

    using GeometrySelection::AsScalar;

    bool m_both_circles = false;
};

class LineAndLineGeometrySelection : public RemembersDisplayType<TwoEntityGeometrySelection, kSelectAngle> {
public:
    LineAndLineGeometrySelection() = default;
    LineAndLineGeometrySelection(gobject* first, gobject* second, bool acute)
        : RemembersDisplayType(first, second), m_acute(acute) {}

    int type() override { return 16; }
    QDDropDownButton* GetSelectorButton() override;
    // The angle (acute when asked; the supplementary one) in the geometry
    // angle unit, or the distance of parallel lines.
    SCReal AsScalar(uint16_t display_type) override;
    QDString AsString(uint16_t display_type) override;
    QDString Title(uint16_t display_type) override;
    bool IsScalar() override;
    void AsMathInput(CLinearMathObject& result) override;
    // A typed angle becomes the angle the edge keeps between the lines, as
    // the last shown angle was folded.
    edge* CorrespondingConstraint(QDString* text) override;
    // The pair's record, then the acute and folded flags.
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;

    using GeometrySelection::AsScalar;

    bool m_acute = false;
    bool m_folded = false;

protected:
    SCReal LineAngle(uint16_t display_type);
};

class SegmentAndSegmentGeometrySelection
    : public RemembersDisplayType<LineAndLineGeometrySelection, kSelectAngle> {
public:
    using RemembersDisplayType::RemembersDisplayType;

    int type() override { return 17; }
    QDDropDownButton* GetSelectorButton() override;
    // At a common end, the angle between the segments themselves.
    SCReal AsScalar(uint16_t display_type) override;
    QDString AsString(uint16_t display_type) override;
    bool OnLockConstraint(constraint_engine* engine, QDString* text) override;
    void OnUnlockConstraint(constraint_engine* engine) override;
    bool IsLocked(constraint_engine* engine) override;

    using GeometrySelection::AsScalar;
};

class PointAndPointGeometrySelection : public RemembersDisplayType<TwoEntityGeometrySelection, kSelectLength> {
public:
    using RemembersDisplayType::RemembersDisplayType;

    int type() override { return 18; }
    QDDropDownButton* GetSelectorButton() override;
    SCReal AsScalar(uint16_t display_type) override;
    // The distance; the angle or factor of the rotation or dilatation that
    // maps the first point onto the second.
    QDString AsString(uint16_t display_type) override;
    QDString Title(uint16_t display_type) override;
    bool IsScalar() override { return m_display_type == kSelectLength; }
    edge* CorrespondingConstraint(QDString* text) override;
    // A typed angle or factor becomes the transformation's; when the drawing
    // cannot take it the old one comes back.
    bool OnLockConstraint(constraint_engine* engine, QDString* text) override;

    using GeometrySelection::AsScalar;

    // The transformation whose image of the first point is the second.
    gtransform* Transform();
};

class PointAndCurveGeometrySelection : public RemembersDisplayType<TwoEntityGeometrySelection, kSelectIncidence> {
public:
    using RemembersDisplayType::RemembersDisplayType;

    int type() override { return 19; }
    QDDropDownButton* GetSelectorButton() override;
    QDString AsString(uint16_t display_type) override;
    edge* CorrespondingConstraint(QDString* text) override;
    // The tangent point of a curve tangent, or a point the curve needs,
    // stays on it.
    void OnUnlockConstraint(constraint_engine* engine) override;
    edge* CreateAnimation(GeometryDocument* document, const s_region& region) override;

    // Whether the drawing holds the point on the curve by an edge.
    bool HeldOnCurve();
};

class LineAndConicGeometrySelection : public RemembersDisplayType<TwoEntityGeometrySelection, kSelectTangent> {
public:
    using RemembersDisplayType::RemembersDisplayType;

    int type() override { return 25; }
    QDDropDownButton* GetSelectorButton() override;
    QDString AsString(uint16_t display_type) override;
    void AsMathInput(CLinearMathObject& result) override;
    edge* CorrespondingConstraint(QDString* text) override;
};

class CircleAndConicGeometrySelection : public TwoEntityGeometrySelection {
public:
    using TwoEntityGeometrySelection::TwoEntityGeometrySelection;

    int type() override { return 26; }
    void AsMathInput(CLinearMathObject& result) override;
};

// Nothing selected in a drawing with closed figures: their total area and
// perimeter.
class MultiPolygonGeometrySelection : public RemembersDisplayType<GeometrySelection, kSelectArea> {
public:
    explicit MultiPolygonGeometrySelection(gob_list* objects = nullptr) { m_objects = objects; }

    int type() override { return 21; }
    QDDropDownButton* GetSelectorButton() override;
    SCReal AsScalar(uint16_t display_type) override;
    QDString AsString(uint16_t display_type) override;
    QDString Title(uint16_t display_type) override;
    bool IsScalar() override;

    using GeometrySelection::AsScalar;

    // The drawing's list; not owned, and none when read back.
    gob_list* m_objects = nullptr;
};
