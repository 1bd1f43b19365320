// The two numeric identities of every geometry object: its type code,
// stored at the head of its record and chosen by the factory when reading,
// and its constraint-engine class, which orders the solver's elimination
// list and every adjacency list. The codes are stored in files: never
// renumber them.
#pragma once

using geometry_type = int;
using graph_element_type = int;

namespace gtype {
inline constexpr geometry_type kBase = 0;
inline constexpr geometry_type kArc = 1;
// Not among the types that IsCountedClosedFigure accepts, unlike kEllipse3Points, so an object of
// this type adds nothing to the polygon count, area or perimeter.
inline constexpr geometry_type kEllipse = 2;
inline constexpr geometry_type kEllipse3Points = 3;
inline constexpr geometry_type kBasicCircle = 4;
inline constexpr geometry_type kCircle = 5;
inline constexpr geometry_type kLine = 6;
// gob_list::draw passes over this type and draw_point draws it, which is how points end up on top
// of the other figures.
inline constexpr geometry_type kPoint = 7;
inline constexpr geometry_type kPolygon = 8;
// LineLike in MeasuredEdges.cpp compares actual_type() with the literal 10, so that test depends
// on this value as well.
inline constexpr geometry_type kSegment = 10;
inline constexpr geometry_type kRay = 11;
inline constexpr geometry_type kVector = 13;
inline constexpr geometry_type kVector3D = 14;
inline constexpr geometry_type kExpression = 15;
inline constexpr geometry_type kGraph = 16;
inline constexpr geometry_type kFunction = 17;
inline constexpr geometry_type kPointPlot = 18;
inline constexpr geometry_type kPolar = 19;
inline constexpr geometry_type kParametric = 20;
inline constexpr geometry_type kTransform = 21;
inline constexpr geometry_type kTranslation = 22;
inline constexpr geometry_type kReflection = 23;
inline constexpr geometry_type kRotation = 24;
inline constexpr geometry_type kDilatation = 25;
// gob_list::have_intersection looks for this type on an edge. The class code cannot serve there,
// since tangency and distance share it.
inline constexpr geometry_type kIncidence = 27;
inline constexpr geometry_type kTangency = 28;
inline constexpr geometry_type kDistance = 29;
inline constexpr geometry_type kCongruence = 30;
// An edge with an end of this type or of kCongruence4 is refused by
// gdistance::should_use_for_scaling_drawing.
inline constexpr geometry_type kCongruence3 = 31;
inline constexpr geometry_type kCongruence4 = 32;
inline constexpr geometry_type kAngle = 33;
inline constexpr geometry_type kDirection = 34;
inline constexpr geometry_type kRadius = 36;
inline constexpr geometry_type kConcentric = 37;
inline constexpr geometry_type kImage = 40;
inline constexpr geometry_type kTransformDefinition = 41;
// The listing is not in numeric order: 38 and 39 stand after 41. Search the whole block before
// giving a number to a new type, because two equal constants would compile without complaint.
inline constexpr geometry_type kEllipseCenter = 38;
inline constexpr geometry_type kEllipseAxisPoint = 39;
inline constexpr geometry_type kPerpendicularBisector = 42;
inline constexpr geometry_type kAngleBisector = 43;
inline constexpr geometry_type kMidpoint = 44;
inline constexpr geometry_type kDependency = 46;
inline constexpr geometry_type kDefinition = 47;
inline constexpr geometry_type kVectorDifference = 48;
inline constexpr geometry_type kOnCurve = 49;
inline constexpr geometry_type kOpposite = 50;
inline constexpr geometry_type kCurveTangent = 51;
inline constexpr geometry_type kAnimation = 53;
inline constexpr geometry_type kNGon = 54;
inline constexpr geometry_type kNGonCenter = 55;
inline constexpr geometry_type kNGonPoint = 56;
inline constexpr geometry_type kMeasurement = 57;
inline constexpr geometry_type kAnnotation = 58;
inline constexpr geometry_type kMathAnnotation = 59;
inline constexpr geometry_type kConicFocus = 60;
// Counted as a closed figure in the polygon sums, together with kPolygon, kCircle and
// kEllipse3Points.
inline constexpr geometry_type kCentralConic = 61;
inline constexpr geometry_type kParabolaDirectrix = 62;
inline constexpr geometry_type kEllipseTangency = 63;
} // namespace gtype

namespace cetype {
// Both code families are plain int, so the compiler does not notice a mix-up, and equal names
// carry different numbers: kLine is 6 as a type and 9 as a class, kPoint 7 and 12. Compare type()
// with gtype and ce_type() with cetype. Being the lowest value, this class goes to the front of a
// list sorted by class.
inline constexpr graph_element_type kGeneral = 0;
inline constexpr graph_element_type kCongruence = 1;
// The basic class of figures constructed from others (midpoints, bisectors,
// curve tangents).
inline constexpr graph_element_type kConstructed = 2;
inline constexpr graph_element_type kDilatation = 6;
inline constexpr graph_element_type kRotation = 7;
// A gdistance whose two ends are both of this class gets 2 degrees of freedom, and any other pair
// gets 1.
inline constexpr graph_element_type kLine = 9;
inline constexpr graph_element_type kCircle = 10;
inline constexpr graph_element_type kConic = 11;
// The value is also a sort key: in a sorted_by_ce_type_gob_list a point (12) stands after lines,
// circles and conics (9 to 11) and before graphs (13).
inline constexpr graph_element_type kPoint = 12;
inline constexpr graph_element_type kGraph = 13;
inline constexpr graph_element_type kNGon = 14;
inline constexpr graph_element_type kMeasurement = 15;
// Labels: annotations, expressions.
inline constexpr graph_element_type kAnnotation = 16;
inline constexpr graph_element_type kConcentric = 18;
inline constexpr graph_element_type kEllipseCenter = 19;
inline constexpr graph_element_type kEllipseAxisPoint = 20;
// Edges of these three kinds sort as one group, so code that must tell them apart has to look at
// type().
inline constexpr graph_element_type kDistance = 21;  // incidence, tangency and distance
inline constexpr graph_element_type kAngle = 22;
inline constexpr graph_element_type kDirection = 23;
inline constexpr graph_element_type kDependency = 24;
inline constexpr graph_element_type kImage = 25;
inline constexpr graph_element_type kTransformDefinition = 26;
inline constexpr graph_element_type kRadius = 27;
inline constexpr graph_element_type kDefinition = 28;
inline constexpr graph_element_type kVectorDifference = 29;
inline constexpr graph_element_type kOnCurve = 30;
inline constexpr graph_element_type kAnimation = 31;
inline constexpr graph_element_type kOpposite = 32;
inline constexpr graph_element_type kNGonCenter = 33;
inline constexpr graph_element_type kNGonPoint = 34;
inline constexpr graph_element_type kConicFocus = 35;
inline constexpr graph_element_type kParabolaDirectrix = 36;
inline constexpr graph_element_type kEllipseTangency = 37;
} // namespace cetype
