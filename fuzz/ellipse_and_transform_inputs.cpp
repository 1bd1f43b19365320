// Conics, affine maps and the dense solvers on reals as geometry documents
// and regressions hand them over: a conic's six coefficients or its three
// points and kind, a map's six vectors (its matrix and inverse as stored),
// lines, regions and small linear systems, all from the input with no
// checks. Every operation must answer with a value, a flag or an invalid
// conic, never crash or hang.
//
// Byte 0 picks the conic kind (low three bits), the back-substitution
// threshold (bit 3), the system size and shape (bits 4-7); the rest are up
// to 24 reals in their stored form, missing ones 0. A hash of the input
// picks the conic's construction.
#include <cstdint>

#include "FuzzSupport.h"
#include "apps/graphics/ConicMeasures.h"
#include "apps/graphics/DenseSolvers.h"
#include "apps/graphics/QuadraticForm.h"
#include "apps/graphics/SCircle.h"
#include "apps/graphics/SEllipse.h"
#include "apps/graphics/SRegion.h"
#include "apps/graphics/Transform.h"
#include "core/streams/QDReadFile.h"

namespace {

constexpr int kReals = 24;

void exercise(s_ellipse e, const SCReal* r) {
    const s_point p(r[0], r[1]), q(r[2], r[3]);
    const s_line l(r[4], r[5], r[6]);
    (void)e.equation_as_string();
    int fail = 0;
    (void)e.evaluate(e.get_parameter(p), fail);
    (void)e.project_point_on_curve(q);
    (void)e.is_tangent(l);
    s_point f1, f2;
    e.get_foci(f1, f2);
    s_line d;
    e.get_focus_directrix(f1, d);
    (void)e.semi_minor_axis();
    const s_region box(p, q);
    (void)box.intersects(e);
    (void)box.intersects_parabola(e);
    quadratic_form form;
    e.get_quadratic_form(form);
    s_point r1, r2;
    (void)intersects(p, q, form, r1, r2);
    (void)e.is_close_to(s_ellipse(), r[7]);
    s_ellipse moved = e;
    moved.apply_transform(rotate(r[8], p));
    moved.move(q);
    (void)(moved == e);
}

void solve(unsigned pick, SCReal* r) {
    const int n = 1 + (int)((pick >> 4) & 3) % 3;
    SCReal a[9], b[3], x[3];
    for (int i = 0; i < n * n; ++i) a[i] = r[i];
    for (int i = 0; i < n; ++i) b[i] = r[9 + i];
    int singular = 0;
    UseNormalTiny = (pick & 8) == 0;
    (void)s_newgauss(n, a, b, x, &singular, n);
    UseNormalTiny = true;

    // A line or plane with a circle, sphere, cylinder or hyperboloid.
    const int unknowns = 2 + (int)((pick >> 6) & 1);
    const int fixed = (int)((pick >> 7) & 1);
    const int rowsUsed = unknowns - fixed - 1;
    SCReal A[3][5], rhs[3], centre[5], x1[5], x2[5];
    for (int i = 1; i <= rowsUsed && i <= 2; ++i) {
        for (int j = 1; j <= unknowns; ++j) A[i][j] = r[3 * i + j];
        rhs[i] = r[12 + i];
    }
    for (int i = 1; i <= unknowns; ++i) centre[i] = r[15 + i];
    const int k = (int)(pick & 3) % (unknowns + 1);
    int fail = 0;
    if (rowsUsed >= 1) {
        SCReal A2[3][5], rhs2[3], centre2[5];
        for (int i = 0; i < 3; ++i) {
            rhs2[i] = rhs[i];
            for (int j = 0; j < 5; ++j) A2[i][j] = A[i][j];
        }
        for (int i = 0; i < 5; ++i) centre2[i] = centre[i];
        (void)s_spherechord(unknowns, A, rhs, x1, x2, &fail, fixed, k, centre, r[20]);
        (void)s_hyperboloidchord(unknowns, A2, rhs2, x1, x2, &fail, fixed, k, centre2, r[21]);
    }
    SCReal t1, t2;
    int degenerate = 0;
    (void)s_solvequad(r[0], r[1], r[2], &t1, &t2, degenerate);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 4096) return 0;
    const unsigned pick = data[0];
    QDReadFile file(new fuzz::InputBackEnd(data + 1, size - 1, false));
    file.Set("conic", "fuzz");
    SCReal r[kReals];
    for (int i = 0; i < kReals; ++i) {
        SCReal v;
        v.Read(file);
        if (file.GetErrorCode() != 0) break;
        r[i] = v;
    }

    // One way to a conic per input (by its hash): each is a long walk.
    switch (fuzz::inputHash(data, size) & 3) {
    case 0: exercise(s_ellipse(r[0], r[1], r[2], r[3], r[4], r[5]), r + 6); break;
    case 1:
        exercise(s_ellipse(s_point(r[6], r[7]), s_point(r[8], r[9]), s_point(r[10], r[11]), conic_type(pick % 5)), r);
        break;
    case 2: exercise(s_ellipse(s_point(r[0], r[1]), s_line(r[2], r[3], r[4])), r + 5); break;
    default: exercise(s_circle(r[0], r[1], r[2]).as_ellipse(), r + 3); break;
    }

    quadratic_form q(r[0], r[1], r[2], r[3], r[4], r[5]);
    quadratic_form dual;
    (void)q.find_inverse(dual);
    int fail = 0;
    s_vector p1, p2;
    (void)q.solve_linear(r[6], r[7], r[8], p1, p2, fail);
    s_vector3D h1, h2;
    (void)q.solve_linear(r[6], r[7], r[8], h1, h2, fail);
    (void)q.solve_linears(r[6], r[7], r[8], r[9], r[10], r[11], r[12], r[13], h1, h2, fail);

    // A stored map: both matrices read back as written, unchecked.
    transform t(s_vector(r[12], r[13]), s_vector(r[14], r[15]), s_vector(r[16], r[17]), s_vector(r[18], r[19]),
                s_vector(r[20], r[21]), s_vector(r[22], r[23]));
    (void)t.is_similarity();
    (void)(t * s_line(r[0], r[1], r[2]));
    (void)(t * s_circle(r[0], r[1], r[2]));
    (void)(t * s_region(s_point(r[3], r[4]), s_point(r[5], r[6])));
    (void)(t * s_ellipse(r[0], r[1], r[2], r[3], r[4], r[5]));
    (void)(t.inverse() * s_point(r[7], r[8]));
    (void)createtransform(s_vector(r[0], r[1]), s_vector(r[2], r[3]), s_vector(r[4], r[5]), fail);
    (void)similarity(s_point(r[0], r[1]), s_point(r[2], r[3]), s_point(r[4], r[5]), s_point(r[6], r[7]), fail);
    (void)affine(s_point(r[0], r[1]), s_point(r[2], r[3]), s_point(r[4], r[5]), s_point(r[6], r[7]), fail);
    (void)align(s_line(r[0], r[1], r[2]), s_line(r[3], r[4], r[5]));

    solve(pick, r);
    return 0;
}
