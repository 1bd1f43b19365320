// The check the 3D graph window makes of its view window before drawing:
// the values it draws with, or the error that stops the drawing.
#pragma once

struct _ViewWindow3D;

// The window's copy as the drawing uses it: whole grid counts and angles.
struct ViewWindow3DCounts {
    int xgrid = 0, ygrid = 0;
    int theta = 0, phi = 0;
};

// Checks w in the order the user learns the errors: 48 for a value that is
// not a finite number, 84 for an exponent of 998 or more (ranges, grids,
// angles, in field order); 81 unless every minimum is below its maximum;
// the grids rounded to whole counts (a parametric surface needs odd counts,
// so an even one is raised, which allows 101); φ in 0..360 and θ in
// (-180, 360], else 48; both grids in 2..100 (101 after a raise), else 84.
// The s and t ranges are not checked. Answers 0 and fills out, or the error.
int CheckViewWin3D(const _ViewWindow3D& w, bool parametric, ViewWindow3DCounts& out);
