// The document of one geometry drawing: the constraint engine with every
// object and constraint, the automatic names, the point animation, the view
// window, the application's display settings (mirrored to the geometry
// set-up flags), the display properties new objects take, the sliders'
// state, and the document record (type 206, version 12).
#pragma once

#include <cstdint>
#include <vector>

#include "apps/geometry-engine/ConstraintEngine.h"
#include "apps/geometry-objects/Animation.h"
#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/geometry-objects/GeometryNameGenerator.h"
#include "apps/graphics/SEllipse.h"
#include "apps/graphics/SLine.h"
#include "apps/graphics/SRegion.h"
#include "core/SCReal.h"
#include "core/streams/QDDocument.h"
#include "mathedit/CLinearMathObject.h"

class QDClipboard;
class QDModuleWindow;
class QDObjectFactory;
class PGeometryObjectSelector;
class QDRect;
class CLinearMathObject;
class gmeasurement;
struct Movement;
class gobject;
class gpoint;
class gcircle;
class gsegment;
class gvector;
class gsemi_infinite_line;
class gline;
class garc;
class gellipse3points;
class gcentral_conic;
class gmidpoint;
class gtransform;
class gperpendicular_bisector;
class gangle_bisector;
class gcurve_tangent;
class greflection;

class GeometryDocument : public QDDocument {
public:
    static constexpr int kDocType = 206;
    static constexpr int kVersion = 12;
    static constexpr int kSliders = 4;
    // The default display properties, in record order.
    enum Property { kCharaColor, kThickness, kLineColor, kAreaColor, kFillPattern, kProperties };

    GeometryDocument();
    ~GeometryDocument() override;

    void Write(QDWriteFile& file) override;
    // A newer record (1511) is refused before anything is cleared: the
    // drawing stays as it was.
    void Read(QDReadFile& file) override;
    int DocType() override { return kDocType; }
    int Version() override { return kVersion; }
    // A write leaves the undo state alone: the last drawing is saved at the
    // end of changes, and Undo must still reach the state before them.
    void AboutToWrite() override {}
    // The factory of the objects read with the document; the caller owns it.
    virtual QDObjectFactory* DocumentFactory();

    // ---- settings and the set-up flags
    void SetDefaults();
    void FlagsToDocument();
    void DocumentToFlags();
    void GraphStyleToFlags();
    void SaveGeometryFlags(bool force);
    void RestoreGeometryFlags();
    int GetNextToggleNumber() const;
    void GetNumberFormat(int& format, int& digits) const;

    // ---- properties of new objects
    void SetDefaultColor(gobject* o) const;
    static unsigned short GetNextObjectColor(unsigned short colour);

    // A polygon with arcs among its sides, as a drawing older than version
    // 10 holds it: its arcs lose fill and shading, and the polygon, which
    // such a drawing never showed, its fill, shading and existence. True
    // when an arc was found.
    static bool IsArcPolygon(gobject* polygon);
    // Brings the shown objects of a drawing read from a record older than
    // version 10 to the present screen and styles (Read does it).
    void ConvertOldObjects();

    // ---- undo and clearing
    void SaveStateForUndo();
    void Undo();
    void Clear();
    void ClearConstraints();

    // ---- the selection (GeometryDocumentSelection.cpp)
    // The typed selection the selected objects make now, or none.
    virtual void FindCurrentSelection();
    // Selects or deselects every object, then finds the selection.
    void SelectAll(bool on);
    // The same without finding the selection.
    void SelectAll0() { engine.display_list.select_all(false); }
    void SelectAll1() { engine.display_list.select_all(true); }
    // The object under the pen (region in the world, rect on the screen),
    // or null.
    gobject* SelectObject(const s_region& region, const QDRect& rect);
    void MakeSelectionVisible(bool show);
    void MakeAllVisible();
    void DisplaySelectionName(bool show, bool all);
    // Thickness steps by 2 per step, kept within 1..4.
    void MakeSelectionThicker(int step, bool all);
    // Over the selected (or all) objects with a display format: the first
    // one's pair, whether every other has the same, and how many there are.
    int GetSelectionDisplayFormat(int& format, int& digits, bool& same, bool all);
    bool SetSelectionDisplayFormat(int format, int digits, bool all);
    // A measurement of the current selection at p (null without one),
    // shown as display type t (0: as the selection shows it), filed and
    // solved.
    gmeasurement* CreateMeasurement(const s_point& p, int attachment, uint16_t t, const QDString& caption,
                                    bool saveUndo);
    // ---- the selection's edits (GeometryDocumentEdits.cpp)
    // A new selector over the shown objects with the snap kinds.
    PGeometryObjectSelector Selector();
    int GetSelected(gobject*& first, gobject*& second);
    void GetSelectedObject(gob_list* out);
    int GetSelectedCount();
    // The items the selection stands for (every shown object without a
    // selection): objects and their edges, labels not counted.
    int SelectedObjectsCount();
    // Shown objects other than points that do not exist.
    int NonexistentObjectCount();
    bool SelectedEntitiesBoundingBox(s_region& region);
    int ShadeSelectedEntities();
    // The selection and what depends on it, attached angle halves included.
    void DeleteSelectedEntities();
    // A locked point stays; a point its constraints hold drags its figure.
    void MovePoint(gpoint* point, const s_vector& offset, const SCReal& tolerance);
    // A drag of the selection, undone as a whole when the drawing cannot
    // follow (or, for one point, when a figure stops existing).
    void MoveSelectedEntities(const Movement& movement);
    // The selection copied, displaced by (dx, dy) cleaned with tolerance.
    void CopySelectedEntities(const SCReal& dx, const SCReal& dy, const SCReal& tolerance);
    // The selection and what it needs, copied onto a new clipboard item
    // (the caller's).
    QDClipboard* Copy();
    // Copies of the source list's selected items: displaced by offset in
    // the document they came from, renamed, filed and solved.
    void Paste(gob_list* source, bool sameDocument, const s_vector& offset);
    // Geometry objects, a figure described by math input or text, else a
    // label at (region xmin, region ymax) + position.
    void Paste(QDClipboard* clipboard, const s_vector& position, const s_region& region);
    void Paste(QDClipboard* clipboard, const s_vector& position);
    // A hot link dropped on the drawing with the item: the dragged figure
    // becomes a linked object here, unless it is linked here already. None
    // when the item brings no link or no object is made of it: the drop
    // pastes the item instead. The window tells the data of the change.
    enum class DroppedLink { None, AlreadyLinked, Linked };
    DroppedLink TakeDroppedLink(QDClipboard* item, QDModuleWindow* window);
    // Pasted math input that makes no figure becomes a label unless it is
    // an array.
    static bool ShouldCreateAnnotation(const CLinearMathObject& math);
    // The images of the selection (with nothing selected, of the whole
    // drawing but the map's defining object) under the map, each in the
    // colours after its own; an explicit polygon's image is a polygon too.
    void CreateTransformOfSelection(gtransform* t, gobject* defining);
    // Puts back the state saved before a change the drawing could not
    // take, and saves it again for the user's Undo.
    void UndoFailedChange();

    // ---- creating (the point and segment tools)
    // A point at p with the default properties; not filed.
    gpoint* CreateNewPoint(const s_point& p);
    // A new point at p, named from the point names when named, filed.
    gpoint* CreatePoint(const s_point& p, bool named);
    // A new animation of the point along the path over [0, 1]; the caller
    // adds it.
    edge* CreateAnimation(gpoint* point, gobject* path);
    // The pen's point: a shown point within pick of p is taken as it is;
    // otherwise a new named point at the cleaned position. Solves.
    gpoint* CreatePoint(const s_point& p, const SCReal& pick, const SCReal& tolerance);
    // The point the pen gives at p, without undo or solving: a point in the
    // pick box is taken as it is; otherwise a new point at the cleaned
    // position, tied to the one figure in the box or to the two whose
    // meeting is meant. created tells whether it is new.
    gpoint* CreateOrGetPointPrimitive(const s_point& p, const SCReal& pick, const SCReal& tolerance,
                                      bool& created, bool named);
    gpoint* CreateOrGetPoint(const s_point& p, const SCReal& pick, const SCReal& tolerance, bool& created,
                             bool named) {
        return CreateOrGetPointPrimitive(p, pick, tolerance, created, named);
    }
    // Ties a point to a figure: an on-curve edge for curves (ellipses,
    // graphs, point plots, central conics), an incidence edge otherwise.
    void AddIncidence(gpoint* point, gobject* figure);
    // What a new point at the box would snap to, among the shown objects of
    // the kinds snap_kinds allows: 1 a point (first), 3 one figure (first),
    // 4 two figures that can meet (first, second), 0 nothing.
    int GetSnapObjects(const s_region& box, gobject*& first, gobject*& second) const;
    // A pen position made short: onto the grid when it is shown and the
    // tolerance is finer than the grid, else each coordinate the cleanest
    // number within the tolerance.
    s_point CleanPoint(const s_point& p, const SCReal& tolerance) const;
    // The undo state saved, then the points a figure between the pen's
    // positions p1 and p2 stands on (each found near its position or made;
    // named when named). False when both are one point: the drawing is then
    // solved and a holds that point, the whole answer.
    bool PointsOfTwoPens(const s_point& p1, const s_point& p2, const SCReal& pick, const SCReal& tolerance,
                         bool named, gpoint*& a, gpoint*& b);
    // Files figure f and solves the drawing; answers f.
    gobject* FileAndSolve(gobject* f);
    // The segment from a to b with the default properties; not filed.
    virtual gsegment* CreateSegment(gpoint* a, gpoint* b);
    // The segment between the pen's points at p1 and p2, filed and solved.
    // Both positions on one point give that point; a segment between two
    // points that already have one (AB is BA) gives the existing segment.
    gobject* CreateSegment(const s_point& p1, const s_point& p2, const SCReal& pick, const SCReal& tolerance);
    // The circle about centre through p with the default properties; not
    // filed.
    virtual gcircle* CreateCircle(gpoint* centre, gpoint* p);
    // The circle about the pen's point at p1 through its point at p2,
    // filed and solved; both positions on one point give that point.
    gobject* CreateCircle(const s_point& p1, const s_point& p2, const SCReal& pick, const SCReal& tolerance);

    // ---- creating: single objects with the default properties, not filed
    // (a vector or ray shows its name)
    gvector* CreateVector(gpoint* a, gpoint* b);
    gsemi_infinite_line* CreateRay(gpoint* a, gpoint* b);
    // A free line on l.
    gline* CreateLine(const s_line& l);
    garc* CreateArc(gpoint* a, gpoint* b, gpoint* c, int i, int j);
    gellipse3points* CreateEllipse(gpoint* a, gpoint* b, gpoint* c);
    // Conics and ties take no default properties.
    gcentral_conic* CreateCentralConic(gpoint* a, gpoint* b, gpoint* c, conic_type kind);
    gcentral_conic* CreateParabola(gline* line, gpoint* point);
    gmidpoint* CreateMidpoint(gpoint* a, gpoint* b, gpoint* m);
    gperpendicular_bisector* CreatePerpendicularBisector(gpoint* a, gpoint* b);
    gangle_bisector* CreateAngleBisector(gobject* l1, gobject* l2, int n);
    gcurve_tangent* CreateCurveTangent(gobject* curve, gpoint* point, gobject* line);
    edge* CreateIncidence(gobject* point, gobject* object);
    edge* CreateTangency(gobject* a, gobject* b);
    edge* CreateOnCurve(gobject* point, gobject* curve);
    // The reflection in the line's value, filed with its definition.
    greflection* CreateReflection(gobject* line);

    // ---- creating from the pen's positions (undo state saved first, then
    // filed and solved). Both first positions on one point give that point
    // and no figure.
    // The ends of a vector are unnamed; the vector takes a vector name.
    gobject* CreateVector(const s_point& p1, const s_point& p2, const SCReal& pick, const SCReal& tolerance);
    gobject* CreateRay(const s_point& p1, const s_point& p2, const SCReal& pick, const SCReal& tolerance);
    // The line through both points, tied to them.
    gobject* CreateLine(const s_point& p1, const s_point& p2, const SCReal& pick, const SCReal& tolerance);
    // The arc about the first position from the second towards the third.
    // Null, with the points made for it taken away again, when the drawing
    // has that arc already or cannot hold it even with a free end point.
    gobject* CreateArc(const s_point& p1, const s_point& p2, const s_point& p3, const SCReal& pick,
                       const SCReal& tolerance);
    // The third position is always a new point: it never snaps.
    gobject* CreateEllipse(const s_point& p1, const s_point& p2, const s_point& p3, const SCReal& pick,
                           const SCReal& tolerance);
    // A third position on one of the first two points becomes a point of
    // its own.
    gobject* CreateCentralConic(const s_point& p1, const s_point& p2, const s_point& p3, conic_type kind,
                                const SCReal& pick, const SCReal& tolerance);
    // The directrix through the first two positions, the focus at the third.
    gobject* CreateParabola(const s_point& p1, const s_point& p2, const s_point& p3, const SCReal& pick,
                            const SCReal& tolerance);
    // The tangent of a circle at a point, which is tied to the circle.
    gobject* CreateCircleTangent(gobject* circle, gpoint* point);
    gobject* CreateCircleTangent(gobject* circle, const s_point& position);
    // The tangent of a curve at a new point on it, or at an existing point.
    gobject* CreateCurveTangent(gobject* curve, const s_point& position, const SCReal& tolerance);
    gobject* CreateCurveTangent(gobject* curve, gpoint* point);

    // ---- labels, expressions and figures from text
    // A label of plain text at the position.
    gobject* CreateAnnotation(const s_point& position, const QDString& text);
    // A label (math annotation) holding its own copy of the math object.
    gobject* CreateAnnotation2D(const s_point& position, const CLinearMathObject& math);
    // An expression label named as measurements are, captioned "EXPR=", in
    // the drawing's measurement format.
    gobject* CreateExpression(const s_point& position);
    // The figure the text describes, filed; false when it describes none.
    bool CreateObject(const QDString& text);

    // The document's string form, that of the objects: a 16-bit byte
    // count, then the bytes. The count ends at the terminator even when a
    // lead byte precedes it.
    static void WriteString(QDWriteFile& file, const uint8_t* text);
    // Keeps at most capacity - 1 bytes, cut by whole characters, and skips
    // the rest of a longer stored text.
    static void ReadString(QDReadFile& file, uint8_t* buffer, int capacity);

    constraint_engine engine;
    GeometryNameGenerator* name_source;
    GeometryNameGenerator generator;
    animation anim;
    SCReal grid_spacing;
    bool grid_shown = false;
    int32_t grid_setting = 2;
    int32_t view_style = 0;
    int32_t angle_unit_setting = 0;
    int32_t graph_angle_unit_setting = 0;
    int32_t number_format_index = 0;
    int32_t length_unit_setting = 1;
    int32_t measurement_format[2] = {-1, -1};
    SCReal slider_value;
    SCReal slider_min[kSliders];
    SCReal slider_max[kSliders];
    SCReal slider_step[kSliders];
    int16_t slider_rect[4] = {};
    int32_t slider_shown = 0;
    bool flags_saved = false;
    // Set-up flags 0, 2, 3, 4, 5, 1 in that order.
    unsigned char saved_flags[6] = {};
    s_region view_window;
    bool write_hot_links = true;
    uint32_t snap_kinds = 511;
    // What the selected objects are, as the measurement box shows it.
    PGeometrySelection current_selection;
    // Current value, then saved value.
    uint16_t properties[kProperties][2] = {};
    int32_t record_integer = 1;

    // The objects of other kinds a damaged record made (see m_foreign): the
    // drawing frees them.
    const std::vector<QDSequenceableObject*>& ReadLeftovers() const { return m_foreign; }

private:
    void ReadBody(QDReadFile& file, unsigned short version);
    void FreeReadLeftovers();

    // Objects a damaged record made while its hot links were read that no
    // list took: kept while the stream's object table may still name them.
    gob_list m_unheld;
    std::vector<QDSequenceableObject*> m_foreign;
};
