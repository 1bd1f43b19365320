// Maps a rectangle of the world plane onto the client area of a drawing
// window and back, and draws world figures there: clipped segments, lines
// and rays, wide lines, arcs, circles, dots, drag handles, XOR feedback,
// labels beside a point, and polygon and disc fills. The mapping is affine
// with a flipped y axis (world y grows upwards); screen points are absolute
// 16-bit pixels. The graph window base owns one and deletes it through the
// virtual destructor; the drawing window is not owned.
#pragma once

#include "apps/graphics/SRegion.h"
#include "apps/graphics/SVector.h"
#include "apps/graphics/SWLine.h"
#include "core/QDString.h"
#include "core/SCReal.h"
#include "toolkit/kit/QDGeometry.h"

class SCWindow;
struct KitCapture;

// The side of a point on which a label goes.
enum CompassDirection : int {
    North = 0,
    East = 1,
    South = 2,
    West = 3,
    NorthWest = 4,
    NorthEast = 5,
    SouthWest = 6,
    SouthEast = 7,
    Automatic = 8,
};

class SCWorldWindow {
public:
    // The fill colour that means no fill.
    static constexpr unsigned short NoFill = 254;

    SCWorldWindow(SCWindow* window, const s_region& region, int isotropic);
    SCWorldWindow(const SCWorldWindow&) = delete;
    SCWorldWindow& operator=(const SCWorldWindow&) = delete;

    // Refits the current world rectangle to the window's client area after
    // it moved or changed size; the rectangle argument is not used.
    virtual void Move(const KitRect& rect, int isotropic);
    virtual void MappingChanged() {}
    virtual QDPoint WorldToScreen(const s_point& p);
    virtual QDRect WorldToScreen(const s_region& r);
    virtual QDLine WorldToScreen(const SWLine& l);
    virtual s_point ScreenToWorld(const KitPoint& p);
    virtual s_region ScreenToWorld(const QDRect& r);
    virtual SWLine ScreenToWorld(const QDLine& l);
    virtual ~SCWorldWindow();
    // Called with 0 before and 1 after a curve draws its adornments.
    virtual void AdornmentsHook(int) {}
    virtual void SpareHook1() {}
    virtual void SpareHook2() {}

    // ---- mapping (SCWorldWindow.cpp)
    void FitWorldRectangle(const s_region& region, int isotropic);
    // Stretches the region onto the client area, each axis on its own.
    void FitWorldRectangleAnisotropic(const s_region& region);
    // Equal scales from the region's width, centred on the region; or, with
    // keepScale or a region of the current size, a plain move.
    void MakeWorldInclude(const s_region& region, bool keepScale);
    // Keeps centre and scales for a graph area of a new size.
    void ResizeWorldRectangleAnisotropic(const KitRect& newRect);
    // Truncating form, without the rounding offset of the point form.
    QDPoint WorldToScreen(const SCReal& x, const SCReal& y);
    // A screen position held as reals; exact, not rounded to pixels.
    s_point ScreenToWorld(const s_point& p);
    s_region ScreenToWorld(const s_region& r);
    // Moves the origin so that the world point w lands on the screen
    // position s; the scales stay.
    void MakePointsCorrespond(const s_point& w, const s_point& s);
    void MakePointsCorrespond(const s_point& w, const KitPoint& s);

    // ---- drawing (SCWorldWindowDraw.cpp). Screen inputs are absolute
    // pixels unless said otherwise; world inputs are mapped first.
    void Draw(const QDLine& line, unsigned short colour);
    void Draw(const KitPoint& a, const KitPoint& b, unsigned short colour);
    void DrawClippedLine3(QDLine line, unsigned short colour);
    void Draw_Offset(const QDLine& line, unsigned short colour, int k);
    void DrawArrow(const QDLine& line, unsigned short colour);
    void DrawXOR(const QDLine& line, unsigned short colour);
    void DrawXOR2(int x1, int y1, int x2, int y2, unsigned short colour);
    void DrawLine(const s_point& a, const s_point& b, unsigned short colour);
    // Screen positions held as reals.
    void DrawLine2(const s_point& a, const s_point& b, unsigned short colour);
    void DrawXORLine(const s_point& a, const s_point& b, unsigned short colour);
    void DrawClippedLine2(SWLine segment, unsigned short colour);
    void DrawClippedLine(SWLine segment, unsigned short colour);
    // The chain of n world points joined as by DrawClippedLine, each point
    // mapped once; a piece with both ends in view is not clipped.
    void DrawClippedPolyline(const s_point* points, int n, unsigned short colour);
    void DrawClippedLine2(const SCReal& a, const SCReal& b, const SCReal& c, unsigned short colour);
    void DrawClippedLine(const SCReal& a, const SCReal& b, const SCReal& c, unsigned short colour);
    void DrawClippedRay2(s_point& start, const SCReal& a, const SCReal& b, const SCReal& c, unsigned short colour);
    void DrawClippedRay(s_point& start, const SCReal& a, const SCReal& b, const SCReal& c, unsigned short colour);
    // The far end, in x and y, of the ray from start along the line in the
    // direction (b, -a); 0 when the ray leaves the view at once.
    int ClippedRay(const s_point& start, const SCReal& a, const SCReal& b, const SCReal& c, SCReal& x, SCReal& y);
    void DrawClippedArrow(SWLine segment, unsigned short colour);
    // Clips in place and draws at once in its own draw pass; 1 when the two
    // ends land on different pixels.
    int DrawLineOnScreen(SWLine& segment);
    void Draw(const QDRect& rect, unsigned short colour);
    void DrawFill(const QDRect& rect, unsigned short colour);
    void DrawReverse(QDRect rect, unsigned short colour);
    // Relative to the client area, as the window's own XOR rectangles.
    void FillRectXOR2(QDRect rect, unsigned short colour, bool drawing);
    // Angles in radians, drawn to whole degrees.
    void DrawArc(const s_point& centre, SCReal radius, SCReal start, SCReal end, unsigned short colour);
    void DrawCircle(const s_point& centre, SCReal radius, unsigned short colour);
    void DrawCircle2(const s_point& centre, int radius, unsigned short colour);
    // Only points inside the view; a size of 0 or less is one pixel.
    void DrawDot(s_point p, int size, unsigned short colour);
    void DrawHollowDot(s_point p, int size, unsigned short colour);
    void DragHandle(s_point p, bool drawing, int halfSize);

    void DrawText(QDRect& rect, const QDString& text, unsigned short colour);
    void DrawTextTrans(QDRect& rect, const QDString& text, unsigned short colour);
    void DrawTextInverse(QDRect& rect, const QDString& text, unsigned short colour);
    // The direction from a point towards the middle of the view.
    CompassDirection ComputeDirection(s_point p);
    // The sector of an angle in radians, counter-clockwise from East.
    CompassDirection AngleToCompassDirection(SCReal& angle);
    // The diagonal of the view's quadrant in which the point lies.
    CompassDirection GetQuadrant(s_point p);
    QDRect AnnotationRectangle(s_point p, const QDString& text, CompassDirection direction, int gap);
    void Annotate(s_point p, const QDString& text, CompassDirection direction, int gap, unsigned short colour, int,
                  bool);
    void AnnotateOpaque(s_point p, const QDString& text, CompassDirection direction, int gap,
                        unsigned short colour, int, bool);
    void AnnotateByQuadrant(s_point p, const QDString& text, int gap, unsigned short colour);
    void CaptureScreen(KitCapture* capture);
    void RestoreScreen(KitCapture* capture, int direct);

    // ---- fills (SCWorldWindowFill.cpp)
    // One scan-line edge of the polygon fill.
    struct Edge {
        Edge(int x, int yTop, int dx, int dy);
        Edge* next = nullptr;
        int x;
        int yTop;
        int step = 0;
        int direction;
        int error;
        int remainder = 0;
        int height;
        int linesLeft;
    };
    void DrawPolygon_inner(const s_point* points, int n, unsigned short colour, int);
    void FillPolygon(KitPoint* points, short n, unsigned short colour, int);
    // Even-odd scan-line fill of a closed outline, spans clipped to view.
    void FillPolygonView(const KitRect& view, KitPoint* points, short n, unsigned short colour, int);
    // A disc of horizontal spans clipped to the client area.
    void FillCircleFast(short cx, short cy, short r, unsigned short colour, int, bool);

    SCWindow* window = nullptr;
    s_region world;
    SCReal xPixelsPerUnit;
    SCReal yPixelsPerUnit;
    s_vector origin;
    // Set when a mapping saturated at the 16-bit limits or a disc radius was
    // refused; the graph windows clear it.
    unsigned char overflow = 0;
    unsigned char redrawRequested = 0;
    unsigned char fineCurveSteps = 0;

private:
    KitRect client() const;
    // One screen line of the given width and raster operation.
    void line(int x1, int y1, int x2, int y2, unsigned short colour, int width, unsigned char rop);
    // Offset strokes of a wide line drawn as a width-1 line.
    void offsetStrokes(const QDLine& line, unsigned short colour, int thickness, bool clippedRules);
    void annotate(s_point p, const QDString& text, CompassDirection direction, int gap, unsigned short colour,
                  bool opaque);
    // A horizontal span drawn as the fills draw them.
    void span(int x1, int y, int x2, unsigned short colour);
    // Both rows cy + h and cy - h, clipped to the client area.
    void clippedRows(int cx, int cy, int h, int w, unsigned short colour);
};
