/*
 * Turns the type code of a stored geometry object into a new, still empty object of the matching
 * class. Install puts the factory into a stream's factory list, and CreateObjectOfType then makes
 * the object, reports it to gobject::note_created and returns it. It has to be installed before
 * the stream is asked for objects of this family.
 */
#include "apps/geometry-objects/GeometryObjectFactory.h"

#include "apps/geometry-engine/MeasuredEdges.h"
#include "apps/geometry-engine/StructuralEdges.h"
#include "apps/geometry-objects/CurveEdges.h"
#include "apps/geometry-objects/GAnnotation.h"
#include "apps/geometry-objects/GAnnotation2D.h"
#include "apps/geometry-objects/GArc.h"
#include "apps/geometry-objects/GCentralConic.h"
#include "apps/geometry-objects/GCircle.h"
#include "apps/geometry-objects/GCongruence.h"
#include "apps/geometry-objects/GConic.h"
#include "apps/geometry-objects/GEllipse3Points.h"
#include "apps/geometry-objects/GExpression.h"
#include "apps/geometry-objects/GFunction.h"
#include "apps/geometry-objects/GMeasurement.h"
#include "apps/geometry-objects/GNGon.h"
#include "apps/geometry-objects/GParametricCurve.h"
#include "apps/geometry-objects/GPoint.h"
#include "apps/geometry-objects/GPointPlot.h"
#include "apps/geometry-objects/GPolygon.h"
#include "apps/geometry-objects/GSegment.h"
#include "apps/geometry-objects/GTie.h"
#include "apps/geometry-objects/GTransform.h"
#include "core/streams/QDReadFile.h"

namespace {

// Each class is built with its default constructor, so nothing of the drawing is in the object
// yet. A class that is to be created from its code needs a case here, and two classes cannot share
// a code, since duplicate case labels do not compile.
gobject* Create(int code) {
    switch (code) {
    case gtype::kArc: return new garc();
    case gtype::kAnnotation: return new gannotation();
    case gtype::kMathAnnotation: return new gannotation2D();
    case gtype::kEllipse: return new gellipse();
    case gtype::kEllipse3Points: return new gellipse3points();
    case gtype::kCentralConic: return new gcentral_conic();
    case gtype::kNGon: return new gngon();
    case gtype::kMidpoint: return new gmidpoint();
    case gtype::kPerpendicularBisector: return new gperpendicular_bisector();
    case gtype::kAngleBisector: return new gangle_bisector();
    case gtype::kCurveTangent: return new gcurve_tangent();
    // GeomFactory makes this class, not gcircle, from the coefficients of a circle. The two have
    // separate codes, which must not be swapped.
    case gtype::kBasicCircle: return new gbasic_circle();
    case gtype::kCircle: return new gcircle();
    case gtype::kLine: return new gline();
    case gtype::kPoint: return new gpoint();
    case gtype::kSegment: return new gsegment();
    case gtype::kVector: return new gvector();
    case gtype::kRay: return new gsemi_infinite_line();
    // Made without the point count that GeomFactory::CreateDataPlot passes.
    case gtype::kPointPlot: return new gpointplot();
    // The three graph classes start here without trees or an interval, so no is_valid test is made
    // at this point, unlike in GeomFactory, which builds them complete and drops an invalid one.
    case gtype::kFunction: return new gfunction();
    case gtype::kMeasurement: return new gmeasurement();
    case gtype::kExpression: return new gexpression();
    case gtype::kPolar: return new gpolar_function();
    case gtype::kParametric: return new gparametric_curve();
    case gtype::kPolygon: return new gpolygon();
    case gtype::kTransform: return new gtransform();
    case gtype::kTranslation: return new gtranslation();
    case gtype::kReflection: return new greflection();
    case gtype::kRotation: return new grotation();
    case gtype::kDilatation: return new gdilatation();
    case gtype::kIncidence: return new gincidence();
    case gtype::kTangency: return new gtangency();
    case gtype::kDistance: return new gdistance();
    case gtype::kRadius: return new gradius();
    case gtype::kAngle: return new gangle();
    case gtype::kDirection: return new gdirection();
    case gtype::kConcentric: return new gconcentric();
    case gtype::kCongruence3: return new gcongruence3();
    case gtype::kCongruence4: return new gcongruence4();
    case gtype::kImage: return new gimage();
    case gtype::kTransformDefinition: return new gtransform_definition();
    case gtype::kVectorDifference: return new gvector_difference();
    case gtype::kOnCurve: return new gon_curve();
    case gtype::kAnimation: return new ganimation();
    case gtype::kEllipseCenter: return new gellipse_center();
    case gtype::kEllipseAxisPoint: return new gellipse_axis_point();
    case gtype::kDependency: return new gdependency();
    case gtype::kDefinition: return new gdefinition();
    case gtype::kOpposite: return new gopposite();
    case gtype::kNGonCenter: return new gngon_center();
    case gtype::kNGonPoint: return new gngon_point();
    case gtype::kConicFocus: return new gconic_focus();
    case gtype::kParabolaDirectrix: return new gparabola_directrix();
    case gtype::kEllipseTangency: return new gellipse_tangency();
    // A code with no case gives null instead of an object of some default class.
    default: return nullptr;
    }
}

} // namespace

QDSequenceableObject* gobject_factory::CreateObjectOfType(int code) {
    gobject* o = Create(code);
    // This call also runs for an unknown code, with o null; the caller gets that null back and has
    // to test for it.
    gobject::note_created(o);
    return o;
}

void gobject_factory::Install(QDReadFile& file) {
    // The check keeps one factory per stream under kType, so Install may be called again on the
    // same stream without adding a second.
    if (!file.m_factory.HaveFactory(kType)) file.m_factory.AddFactory(new gobject_factory);
}
