#include "cas/linalg/EigenIteration.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/linalg/ListEditing.h"
#include "cas/linalg/MatrixAccess.h"
#include "numbers/CalArith.h"

namespace {

// Deflation steps allowed after each split before the iteration gives up.
constexpr int kStepLimit = 29;

struct Cx {
    obcd re;
    obcd im;
};

using CxMatrix = std::vector<std::vector<Cx>>;
using CxVector = std::vector<Cx>;

// Overflow in any operation of one run; the result is then no use.
struct Flow {
    int err = 0;
    obcd add(obcd a, obcd b) { return keep(real_add(a, b, &e_), e_); }
    obcd sub(obcd a, obcd b) { return keep(real_sub(a, b, &e_), e_); }
    obcd mul(obcd a, obcd b) { return keep(real_mult(a, b, &e_), e_); }
    obcd div(obcd a, obcd b) { return keep(real_div(a, b, &e_), e_); }
    obcd sqrt(obcd a) { return keep(real_sqrt(a, &e_), e_); }

private:
    int e_ = 0;
    obcd keep(obcd r, int e) {
        if (e) err = e;
        e_ = 0;
        return r;
    }
};

Flow* g_flow = nullptr;

Cx cx(obcd re, obcd im) { return Cx{re, im}; }
Cx cx_zero() { return cx(real_0(), real_0()); }
Cx cx_real(obcd x) { return cx(x, real_0()); }
Cx operator+(Cx a, Cx b) { return cx(g_flow->add(a.re, b.re), g_flow->add(a.im, b.im)); }
Cx operator-(Cx a, Cx b) { return cx(g_flow->sub(a.re, b.re), g_flow->sub(a.im, b.im)); }
Cx operator*(Cx a, Cx b) {
    return cx(g_flow->sub(g_flow->mul(a.re, b.re), g_flow->mul(a.im, b.im)),
              g_flow->add(g_flow->mul(a.re, b.im), g_flow->mul(a.im, b.re)));
}
Cx conj(Cx a) { return cx(a.re, real_neg(a.im)); }
Cx scale(Cx a, obcd s) { return cx(g_flow->mul(a.re, s), g_flow->mul(a.im, s)); }
bool is_zero(Cx a) { return real_is_zero(a.re) && real_is_zero(a.im); }

// |a|, scaled so that the squares cannot overflow.
obcd modulus(Cx a) {
    const obcd x = real_fabs(a.re), y = real_fabs(a.im);
    const obcd m = real_is_greater(x, y) ? x : y;
    if (real_is_zero(m)) return real_0();
    const obcd p = g_flow->div(x, m), q = g_flow->div(y, m);
    return g_flow->mul(m, g_flow->sqrt(g_flow->add(g_flow->mul(p, p), g_flow->mul(q, q))));
}

Cx operator/(Cx a, Cx b) {
    if (real_is_zero(b.im)) return cx(g_flow->div(a.re, b.re), g_flow->div(a.im, b.re));
    const obcd d = g_flow->add(g_flow->mul(b.re, b.re), g_flow->mul(b.im, b.im));
    const Cx n = a * conj(b);
    return cx(g_flow->div(n.re, d), g_flow->div(n.im, d));
}

// The principal square root.
Cx cx_sqrt(Cx a) {
    if (real_is_zero(a.im)) {
        if (!real_is_less(a.re, real_0())) return cx_real(g_flow->sqrt(a.re));
        return cx(real_0(), g_flow->sqrt(real_neg(a.re)));
    }
    const obcd r = modulus(a);
    const obcd re = g_flow->sqrt(g_flow->mul(g_flow->add(r, a.re), real_half()));
    obcd im = g_flow->sqrt(g_flow->mul(g_flow->sub(r, a.re), real_half()));
    if (real_is_less(a.im, real_0())) im = real_neg(im);
    return cx(re, im);
}

// A modulus negligible in the tolerance of 1E-6.
bool is_small(Cx a) { return is_tiny(a.re) && is_tiny(a.im); }

bool cx_from_node(const alg_expr_node* x, Cx* out) {
    if (x->tag == TAG_REAL) {
        *out = cx_real(alg_real_of(x));
        return true;
    }
    if (x->tag == TAG_INTEGER && alg_is_numeric_zero(x)) {
        *out = cx_zero();
        return true;
    }
    if (x->tag == TAG_COMPLEX && x->count == 2 && x->first->tag == TAG_REAL && x->rest->operand->tag == TAG_REAL) {
        *out = cx(alg_real_of(x->first), alg_real_of(x->rest->operand));
        return true;
    }
    return false;
}

alg_expr_node* cx_to_node(Cx a) {
    if (real_is_zero(a.im)) return exCreateReal(a.re);
    alg_expr_node* z = exCreateRealComplex(a.re, a.im);
    z->flags = ALG_NUMERIC;
    return z;
}

// The reflector I - beta v v^H that takes x to a multiple of e1.
CxVector Householder_Complex(const CxVector& x, obcd* beta) {
    Cx sum = cx_zero();
    for (const Cx& t : x) sum = sum + t * conj(t);
    const obcd norm = g_flow->sqrt(sum.re);
    const bool firstZero = is_zero(x[0]);
    // e^(i arg x1) as x1 / |x1|, without the round trip through angles.
    const Cx phase = firstZero ? cx_real(real_1()) : x[0] / cx_real(modulus(x[0]));
    CxVector plus = x, minus = x;
    plus[0] = firstZero ? cx_zero() : x[0] + scale(phase, norm);
    minus[0] = x[0] - scale(phase, norm);
    auto square = [](const CxVector& v) {
        Cx s = cx_zero();
        for (const Cx& t : v) s = s + t * conj(t);
        return s.re;
    };
    const obcd sp = square(plus), sm = square(minus);
    const bool takeMinus = real_is_less(sp, sm);
    *beta = real_is_zero(norm) ? real_0() : g_flow->div(real_2(), takeMinus ? sm : sp);
    return takeMinus ? minus : plus;
}

// A := (I - beta v v^H) A on rows r0.. and columns c0..c1 (0-based, v
// laid over rows r0..).
void Pre_Multiply(CxMatrix& a, const CxVector& v, obcd beta, int r0, int c0, int c1) {
    for (int k = c0; k <= c1; ++k) {
        Cx w = cx_zero();
        for (size_t t = 0; t < v.size(); ++t) w = w + a[r0 + t][k] * conj(v[t]);
        w = scale(w, beta);
        for (size_t j = 0; j < v.size(); ++j) a[r0 + j][k] = a[r0 + j][k] - v[j] * w;
    }
}

// A := A (I - beta v v^H) on rows r0..r1 and columns c0.. (v laid over
// columns c0..).
void Post_Multiply(CxMatrix& a, const CxVector& v, obcd beta, int r0, int r1, int c0) {
    for (int j = r0; j <= r1; ++j) {
        Cx w = cx_zero();
        for (size_t t = 0; t < v.size(); ++t) w = w + a[j][c0 + t] * v[t];
        w = scale(w, beta);
        for (size_t k = 0; k < v.size(); ++k) a[j][c0 + k] = a[j][c0 + k] - w * conj(v[k]);
    }
}

void Reduce_To_Hessenberg(CxMatrix& a) {
    const int n = static_cast<int>(a.size());
    for (int b = 0; b + 2 < n; ++b) {
        CxVector x;
        for (int i = b + 1; i < n; ++i) x.push_back(a[i][b]);
        obcd beta;
        const CxVector v = Householder_Complex(x, &beta);
        Pre_Multiply(a, v, beta, b + 1, b, n - 1);
        Post_Multiply(a, v, beta, 0, n - 1, b + 1);
    }
    for (int i = 0; i < n; ++i)
        for (int j = 0; j + 1 < i; ++j) a[i][j] = cx_zero();
}

Cx Inner_Product(const CxVector& u, const CxVector& v) {
    Cx s = cx_zero();
    for (size_t i = 0; i < u.size(); ++i) s = s + u[i] * v[i];
    return s;
}

// The first column of (H - s1 I)(H - s2 I) for the two shifts of the
// trailing 2 x 2 block, without forming either product.
CxVector Get_Alpha_2(const CxMatrix& h) {
    const int n = static_cast<int>(h.size());
    auto H = [&](int i, int j) -> const Cx& { return h[i - 1][j - 1]; };
    const Cx s = H(n - 1, n - 1) + H(n, n);
    const Cx p = H(n - 1, n - 1) * H(n, n) - H(n - 1, n) * H(n, n - 1);
    return {H(1, 1) * H(1, 1) + H(1, 2) * H(2, 1) - s * H(1, 1) + p, H(2, 1) * (H(1, 1) + H(2, 2) - s),
            H(2, 1) * H(3, 2)};
}

void Francis_QR_Complex(CxMatrix& h) {
    const int n = static_cast<int>(h.size());
    auto H = [&](int i, int j) -> Cx& { return h[i - 1][j - 1]; };
    CxVector x = Get_Alpha_2(h);
    for (int k = 0; k + 3 <= n; ++k) {
        obcd beta;
        const CxVector v = Householder_Complex(x, &beta);
        if (!is_zero(Inner_Product(v, v))) {
            Pre_Multiply(h, v, beta, k, k > 0 ? k - 1 : 0, n - 1);
            Post_Multiply(h, v, beta, 0, std::min(n, k + 4) - 1, k);
        }
        x = {H(k + 2, k + 1), H(k + 3, k + 1)};
        if (k < n - 3) x.push_back(H(k + 4, k + 1));
    }
    x.resize(2);
    obcd beta;
    const CxVector v = Householder_Complex(x, &beta);
    if (!is_zero(Inner_Product(v, v))) {
        Pre_Multiply(h, v, beta, n - 2, std::max(n - 3, 0), n - 1);
        Post_Multiply(h, v, beta, 0, n - 1, n - 2);
    }
}

struct Rotation {
    Cx c, s, r;
};

Rotation Get_Rotation(Cx a, Cx b) {
    const obcd ma = modulus(a), mb = modulus(b);
    const obcd m = real_is_greater(ma, mb) ? ma : mb;
    if (real_is_zero(m)) return {cx_real(real_1()), cx_zero(), cx_zero()};
    const Cx a1 = a / cx_real(m), b1 = b / cx_real(m);
    const Cx t = cx_sqrt(a1 * a1 + b1 * b1);
    return {a1 / t, b1 / t, cx_real(m) * t};
}

// One QR step with a shift from the trailing block, taken when the double
// shift stalls.
void Qh_A_Q_Random_Shift(CxMatrix& a) {
    const int n = static_cast<int>(a.size());
    auto A = [&](int i, int j) -> Cx& { return a[i - 1][j - 1]; };
    const Cx mu = (A(n, n) + A(n - 1, n - 1) + A(n - 1, n) + A(n, n - 1)) * cx_real(g_flow->div(real_1(), real_2())) *
                  cx_real(real_half());
    A(1, 1) = A(1, 1) - mu;
    std::vector<Rotation> rot(n);
    for (int i = 1; i <= n; ++i) {
        if (i < n) {
            rot[i - 1] = Get_Rotation(A(i, i), A(i + 1, i));
            const Rotation& g = rot[i - 1];
            A(i, i) = g.r;
            A(i + 1, i) = cx_zero();
            A(i + 1, i + 1) = A(i + 1, i + 1) - mu;
            for (int k = i + 1; k <= n; ++k) {
                const Cx u = A(i, k), w = A(i + 1, k);
                A(i, k) = g.c * u + g.s * w;
                A(i + 1, k) = g.c * w - g.s * u;
            }
        }
        if (i > 1) {
            const Rotation& g = rot[i - 2];
            for (int l = 1; l <= i; ++l) {
                const Cx u = A(l, i - 1), w = A(l, i);
                A(l, i - 1) = g.c * u + g.s * w;
                A(l, i) = g.c * w - g.s * u;
            }
            A(i - 1, i - 1) = A(i - 1, i - 1) + mu;
        }
    }
    A(n, n) = A(n, n) + mu;
}

void Quadratic_Roots(const CxMatrix& m, int a, CxVector& values) {
    const Cx p = m[a][a], q = m[a][a + 1], r = m[a + 1][a], d = m[a + 1][a + 1];
    const Cx root = cx_sqrt((p - d) * (p - d) + cx_real(real_2()) * cx_real(real_2()) * q * r);
    values.push_back((p + d + root) * cx_real(real_half()));
    values.push_back((p + d - root) * cx_real(real_half()));
}

bool negligible(const CxMatrix& w, int i) {
    const Cx sub = w[i + 1][i];
    if (is_small(sub)) return true;
    const obcd a = modulus(w[i + 1][i + 1]), b = modulus(w[i][i]);
    const obcd bound = g_flow->mul(smallnumber(), real_is_less(a, b) ? a : b);
    return real_is_greater(bound, modulus(sub));
}

// Zeroes the negligible subdiagonal entries; the block boundaries they
// leave, from 0 to n.
std::vector<int> Scan_Sub_Diagonal(CxMatrix& active) {
    const int n = static_cast<int>(active.size());
    std::vector<int> cuts = {0};
    for (int i = 0; i + 1 < n; ++i)
        if (negligible(active, i)) {
            active[i + 1][i] = cx_zero();
            cuts.push_back(i + 1);
        }
    cuts.push_back(n);
    return cuts;
}

// The pending block with the most rows, taken out of the list.
CxMatrix Matrix_Sort(std::vector<CxMatrix>& pending) {
    size_t largest = 0;
    for (size_t k = 1; k < pending.size(); ++k)
        if (pending[k].size() > pending[largest].size()) largest = k;
    CxMatrix block = std::move(pending[largest]);
    pending.erase(pending.begin() + static_cast<long>(largest));
    return block;
}

// Splits the active matrix at negligible subdiagonal entries; true when it
// shrank or was used up.
bool Deflate_Matrix_2(CxMatrix& active, std::vector<CxMatrix>& pending, CxVector& values) {
    const int n = static_cast<int>(active.size());
    const std::vector<int> cuts = Scan_Sub_Diagonal(active);
    for (size_t s = 0; s + 1 < cuts.size(); ++s) {
        const int from = cuts[s], size = cuts[s + 1] - cuts[s];
        if (size == 1) {
            values.push_back(active[from][from]);
        } else if (size == 2) {
            Quadratic_Roots(active, from, values);
        } else {
            CxMatrix block(size, CxVector(size));
            for (int i = 0; i < size; ++i)
                for (int j = 0; j < size; ++j) block[i][j] = active[from + i][from + j];
            pending.push_back(std::move(block));
        }
    }
    if (pending.empty()) {
        active.clear();
        return true;
    }
    active = Matrix_Sort(pending);
    return static_cast<int>(active.size()) < n;
}

// True when the trailing diagonal of a has the moduli of the reference block's.
bool Equality(const CxMatrix& a, const CxMatrix& reference) {
    const int n = static_cast<int>(a.size());
    for (int k = 0; k < 2; ++k) {
        const obcd d = real_sub(modulus(a[n - 2 + k][n - 2 + k]), modulus(reference[k][k]), &g_flow->err);
        if (!is_tiny(d)) return false;
    }
    return true;
}

// The iteration stalls when the trailing block keeps the diagonal moduli of
// the reference block; one step with another shift breaks the cycle.
void Test_For_Non_Convergence(CxMatrix& a, const CxMatrix& reference) {
    if (Equality(a, reference)) Qh_A_Q_Random_Shift(a);
}

// The Newton step f/f' for f(λ) = det(H - λI) of the Hessenberg matrix H:
// f'/f = Σ p'/p over the pivots p of the elimination of H - λI (rows k and
// k + 1 exchanged for the larger), their λ-derivatives carried along. False
// when a pivot or f'/f vanishes.
bool newton_step(const CxMatrix& h, Cx lambda, Cx* step) {
    const int n = static_cast<int>(h.size());
    CxMatrix m = h, d(n, CxVector(n, cx_zero()));
    for (int i = 0; i < n; ++i) {
        m[i][i] = m[i][i] - lambda;
        d[i][i] = cx_real(real_minus_1());
    }
    Cx sum = cx_zero();
    for (int k = 0; k < n; ++k) {
        if (k + 1 < n && real_is_greater(modulus(m[k + 1][k]), modulus(m[k][k]))) {
            std::swap(m[k], m[k + 1]);
            std::swap(d[k], d[k + 1]);
        }
        const Cx p = m[k][k];
        if (is_zero(p)) return false;
        sum = sum + d[k][k] / p;
        if (k + 1 == n) break;
        const Cx factor = m[k + 1][k] / p;
        const Cx dfactor = (d[k + 1][k] - factor * d[k][k]) / p;
        for (int j = k; j < n; ++j) {
            d[k + 1][j] = d[k + 1][j] - dfactor * m[k][j] - factor * d[k][j];
            m[k + 1][j] = m[k + 1][j] - factor * m[k][j];
        }
    }
    if (is_zero(sum)) return false;
    *step = cx_real(real_1()) / sum;
    return true;
}

// Each eigenvalue polished by Newton's method on det(H - λI) with the
// Hessenberg form of the matrix: the iteration deflates at 1E-6, which
// leaves about 7 right digits. A value is kept as found when its Newton
// walk strays beyond a quarter of the distance to the nearest other one
// (a multiple or clustered eigenvalue) or meets an overflow. For a real
// matrix the value of a complex pair with the positive imaginary part is
// polished and its partner made its conjugate.
void polish(const CxMatrix& h, CxVector& values) {
    bool realMatrix = true;
    for (const CxVector& row : h)
        for (const Cx& v : row) realMatrix = realMatrix && real_is_zero(v.im);
    obcd settled = real_1();
    Cal_shift_OBC(&settled, -15);
    Flow* outer = g_flow;
    for (size_t i = 0; i < values.size(); ++i) {
        const Cx start = values[i];
        if (realMatrix && real_is_less(start.im, real_0())) continue;
        Flow flow;
        g_flow = &flow;
        obcd gap = real_0();
        bool first = true;
        for (size_t j = 0; j < values.size(); ++j) {
            if (j == i) continue;
            const obcd dist = modulus(values[j] - start);
            if (first || real_is_less(dist, gap)) gap = dist;
            first = false;
        }
        const obcd reach = g_flow->mul(gap, g_flow->mul(real_half(), real_half()));
        Cx z = start;
        bool kept = true;
        for (int iteration = 0; iteration < 12; ++iteration) {
            Cx step;
            if (!newton_step(h, z, &step)) break;
            z = z - step;
            if (flow.err || (!first && !real_is_less(modulus(z - start), reach))) {
                kept = false;
                break;
            }
            const obcd size = modulus(z);
            if (!real_is_greater(modulus(step), g_flow->mul(settled, size))) break;
        }
        g_flow = outer;
        if (!kept || flow.err) continue;
        values[i] = z;
        if (!realMatrix || real_is_zero(start.im)) continue;
        // The partner: the value nearest to the conjugate of the start.
        size_t partner = values.size();
        obcd best = real_0();
        for (size_t j = 0; j < values.size(); ++j) {
            if (j == i || !real_is_less(values[j].im, real_0())) continue;
            const obcd dist = modulus(values[j] - conj(start));
            if (partner == values.size() || real_is_less(dist, best)) {
                partner = j;
                best = dist;
            }
        }
        if (partner < values.size()) values[partner] = conj(z);
    }
}

// The error flow of one computation, the previous one put back afterwards.
struct FlowScope {
    Flow flow;
    Flow* saved = g_flow;
    FlowScope() { g_flow = &flow; }
    ~FlowScope() { g_flow = saved; }
    FlowScope(const FlowScope&) = delete;
    FlowScope& operator=(const FlowScope&) = delete;
};

} // namespace

alg_expr_node* Complex_QR_2(alg_expr_node* m, int n, int* stalled) {
    *stalled = 0;
    FlowScope scope;
    const Flow& flow = scope.flow;
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    CxMatrix a(n, CxVector(n));
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (!cx_from_node(alg_mat_entry(m, i, j), &a[i - 1][j - 1])) {
                alg_delete(m);
                *stalled = 1;
                return list;
            }
    alg_delete(m);
    Reduce_To_Hessenberg(a);
    const CxMatrix hessenberg = a;
    CxMatrix reference = {{a[n - 2][n - 2], a[n - 2][n - 1]}, {a[n - 1][n - 2], a[n - 1][n - 1]}};
    std::vector<CxMatrix> pending;
    CxVector values;
    int counter = 1;
    bool tested = false;
    for (;;) {
        if (Deflate_Matrix_2(a, pending, values)) {
            tested = false;
            counter = 1;
        } else if (counter != 1 && !tested) {
            Test_For_Non_Convergence(a, reference);
            tested = true;
        }
        if (a.empty()) break;
        CASBreakCheck0();
        Francis_QR_Complex(a);
        if (++counter > kStepLimit) {
            *stalled = 1;
            break;
        }
    }
    if (flow.err) *stalled = 1;
    if (!*stalled) polish(hessenberg, values);
    for (const Cx& v : values) alg_append(list, cx_to_node(v));
    return list;
}

alg_expr_node* alg_polish_eigenvalues(const alg_expr_node* m, int n, alg_expr_node* list) {
    if (!list || list->tag != TAG_LIST || n < 2) return list;
    FlowScope scope;
    const Flow& flow = scope.flow;
    alg_expr_node* approximated = alg_approximate(alg_copy(m));
    CxMatrix a(n, CxVector(n));
    bool numbers = true;
    for (int i = 1; i <= n && numbers; ++i)
        for (int j = 1; j <= n && numbers; ++j) numbers = cx_from_node(alg_mat_entry(approximated, i, j), &a[i - 1][j - 1]);
    alg_delete(approximated);
    CxVector values;
    for (int k = 1; k <= list->count && numbers; ++k) {
        alg_expr_node* v = alg_approximate(alg_copy(alg_operand(list, k)));
        Cx z;
        numbers = cx_from_node(v, &z);
        alg_delete(v);
        values.push_back(z);
    }
    if (!numbers || flow.err) return list;
    Reduce_To_Hessenberg(a);
    if (flow.err) return list;
    const CxVector found = values;
    polish(a, values);
    for (int k = 1; k <= list->count; ++k) {
        const Cx& z = values[k - 1];
        const Cx& before = found[k - 1];
        if (real_is_equal(z.re, before.re) && real_is_equal(z.im, before.im)) continue;
        alg_rset_list(list, cx_to_node(z), k - 1);
    }
    return list;
}
