// The integer geometry of the 3D graph: evaluated grid points in scaled
// units (each axis range mapped to -2048..2048), their projection with the
// view angles and zoom, the faces of the mesh with their depth keys, the
// depth sort, the shading by drawing order, and a small rasteriser that
// writes faces and lines into a 16-bit off-screen picture (RGB565, low byte
// first). Kept apart from the window so that it can be tested and timed on
// its own.
#pragma once

#include <cstddef>
#include <cstdint>

// One grid point: scaled x, y, z, its screen position and whether it is
// undefined (nonzero: not drawn).
struct DDDPoint {
    int16_t x = 0, y = 0, z = 0;
    int16_t sx = 0, sy = 0;
    int16_t undefined = 0;
};
static_assert(sizeof(DDDPoint) == 12);

// One face: four screen points (a triangle repeats a vertex as its fourth),
// the depth key and its colours (0xFFFF: none).
struct _DISPCOORD3D {
    int16_t x[4] = {}, y[4] = {};
    int32_t key = 0;
    uint16_t fill = 0, line = 0;
};
static_assert(sizeof(_DISPCOORD3D) == 24);

// One point through the projection: the point, the view factors and the
// screen position that Convert2D writes.
struct _CALC3D {
    int x = 0, y = 0, z = 0;
    int sphi = 0, stheta = 0, ctheta = 0, cc = 0, cs = 0;
    int sx = 0, sy = 0;
};

// The view: angles in whole degrees, zoom divisor and projection centre.
struct DDDProjection {
    static constexpr int F = 32768;
    int sphi = 0, cphi = 0, stheta = 0, ctheta = 0, cc = 0, cs = 0;
    int q = 32, cx = 0, cy = 0;

    // Sines and cosines once per redraw.
    void Init(int phi, int theta, int zoom, int centreX, int centreY);
    void Project(int x, int y, int z, int& sx, int& sy) const;
};

// trunc(F sin(degrees)) and trunc(F cos(degrees)), exact at whole values.
int DDDScaledSin(int degrees);
int DDDScaledCos(int degrees);

void Convert2D(_CALC3D& c, int q, int cx, int cy);

// The axis that orders the faces: 0 x, 1 y, 2 z.
int DDDDepthAxis(int phi, int theta);

// Appends the faces of one function's grid (rows along x or s, columns
// along y or t) to out, which has room for (xgrid - 1) x (ygrid - 1) faces;
// answers the faces written.
int DDDBuildFaces(const DDDPoint* points, int xgrid, int ygrid, int phi, int theta, uint16_t fill, uint16_t line,
                  _DISPCOORD3D* out);

int mean4(int a, int b, int c, int d);
int mean3(int a, int b, int c);

// Sorts faces [first, end] ascending by depth key (not stable).
int pivot(const _DISPCOORD3D* faces, int first, int end);
int partition(_DISPCOORD3D* faces, int first, int end, int32_t pivotKey);
void quickSort(_DISPCOORD3D* faces, int first, int end);

// The percentage toward white of face k of n in drawing order.
int DDDShadePercent(int k, int n, int phi);

// A 16-bit picture that faces and lines are drawn into, clipped to a
// rectangle.
class DDDRaster {
public:
    DDDRaster(unsigned char* pixels, int width, int height);
    void SetClip(int left, int top, int right, int bottom);

    // Writes one pixel when it lies in the clip (and in the picture).
    void Plot(int x, int y, uint16_t colour);
    // One-pixel line; both ends must lie in the clip widened by 20 pixels,
    // else nothing is drawn.
    void Line(int x1, int y1, int x2, int y2, uint16_t colour);
    // A filled polygon of 3 or 4 points (fill 0xFFFF: outline only), with
    // its outline in line (0xFFFF: none).
    void Face(const int* xs, const int* ys, int count, uint16_t fill, uint16_t line);
    uint16_t Pixel(int x, int y) const;
    void Clear();

private:
    void Span(int y, int x1, int x2, uint16_t colour);
    unsigned char* pixels;
    int width, height;
    int clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
};

// Draws the faces in their order, shaded by their place in it (or as plain
// outlines when the first face has no fill). Answers the faces drawn.
int DDDDrawFaces(DDDRaster& raster, const _DISPCOORD3D* faces, int n, int phi);
