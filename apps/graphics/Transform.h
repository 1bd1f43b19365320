// Plane affine maps kept together with their inverses, the builders of the
// usual maps (shifts, scalings, turns, reflections, alignments, maps from
// point pairs and typed matrices) and their images of points, vectors,
// lines, circles and regions. Every builder writes its inverse in closed
// form, so a map and its inverse never drift apart through rounding.
// Angles are in radians whatever the angle unit.
#pragma once

#include "apps/graphics/SCircle.h"
#include "apps/graphics/SLine.h"
#include "apps/graphics/SVector.h"
#include "core/SCReal.h"

class s_region;

class transform {
public:
    // The identity.
    transform();
    // Rows (u.x, u.y, w.x), (v.x, v.y, w.y), (0, 0, 1) and the same for the
    // inverse from iu, iv, iw; the caller vouches that they are inverses.
    transform(const s_vector& u, const s_vector& v, const s_vector& w, const s_vector& iu, const s_vector& iv,
              const s_vector& iw);

    // Exchanges the map and its inverse.
    void invert();
    transform inverse() const;
    // det from the linear part; scl = sqrt|det|, or 0 when |det| <= 1e-10.
    void setdetandscale();
    SCReal determinant() const { return det; }
    SCReal scale() const { return scl; }
    // The map takes circles to circles (the image of the unit circle has
    // equal square terms and no cross term within 1e-10).
    bool is_similarity() const;
    // The nine entries of the map (of its inverse), row by row.
    void getarray(SCReal* out) const;
    void getinversearray(SCReal* out) const;

    SCReal fwd[9];
    SCReal inv[9];
    SCReal det;
    SCReal scl;
};

// A applied after B.
transform operator*(const transform& a, const transform& b);

transform translate(s_vector v);
// A zero factor leaves an undefined entry in the inverse.
transform scalexy(SCReal kx, SCReal ky);
transform dilate(SCReal k);
transform dilate(SCReal k, s_point centre);
// Counter-clockwise about the origin.
transform rotate(SCReal a);
// From a cosine and a sine.
transform rotate(SCReal c, SCReal s);
transform rotate(SCReal a, s_point centre);
// The turn taking the unit direction b onto the unit direction a.
transform aligndirections(s_vector a, s_vector b);
// The rigid map taking a normalised line onto the y axis.
transform align_with_y_axis(s_line l);
// Reflection in a normalised line.
transform reflect(s_line l);
transform reflect_in_x_axis();
transform reflect_in_y_axis();
transform reflect_in_x_equals_y();
// A rigid map taking the normalised line l onto m: a turn about their
// crossing, a shift between parallels of one direction, a reflection
// between parallels of opposite directions.
transform align(s_line l, s_line m);
// The turn, uniform scale and shift taking p to r and q to s; fail 1 and
// the identity when p = q or r = s.
transform similarity(s_point p, s_point q, s_point r, s_point s, int& fail);
// The axis-parallel scaling and shift taking p to r and q to s; fail 1 and
// the identity when a difference has a zero coordinate. fail is not
// written on success.
transform affine(s_point p, s_point q, s_point r, s_point s, int& fail);
// Rows (u.x, u.y, w.x), (v.x, v.y, w.y) with the computed inverse; a
// singular matrix gives fail 1 and the adjugate as its inverse.
transform createtransform(const s_vector& u, const s_vector& v, const s_vector& w, int& fail);

s_point operator*(const transform& t, s_point p);
// The linear part only.
s_vector operator*(const transform& t, s_vector v);
// The image line, normalised.
s_line operator*(const transform& t, s_line l);
// Exact for similarities only: the centre's image and the radius times scl.
s_circle operator*(const transform& t, s_circle c);
// The bounding box of the image.
s_region operator*(const transform& t, const s_region& r);

// The direction of v in [0, 2π).
SCReal angle(s_vector v);
// Counter-clockwise from l's normal to m's normal, in [0, 2π).
SCReal angle(s_line l, s_line m);
