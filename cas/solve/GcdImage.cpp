#include "cas/solve/GcdImage.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <numeric>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "cas/kernel/BaseConvert.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/solve/ExpressionCoefficientLists.h"

namespace {

// 2^31 - 1: residues multiply in 64 bits.
constexpr uint64_t kGiPrime = 2147483647u;
// Images of higher degree are left to the subresultant sequence.
constexpr int kGiMaxDegree = 1000;
// A symbol's name, as the order compares it.
constexpr size_t kGiNameBytes = 8;
// Points tried before giving up on a vanishing leading coefficient.
constexpr int kGiPoints = 3;

// A polynomial's image, lowest power first, no zero at the top.
using GiImage = std::vector<uint64_t>;

// A short list kept on the stack up to N items and on the heap past them:
// the coprimality tests run on every derivative quotient, nearly always
// with one or two symbols, where the heap would cost more than the test.
template <class T, size_t N>
class GiShortList {
public:
    GiShortList() = default;
    GiShortList(size_t n, const T& v) {
        for (size_t i = 0; i < n; ++i) push_back(v);
    }

    void push_back(const T& v) {
        if (n_ < N) {
            few_[n_++] = v;
            return;
        }
        if (n_ == N) many_.assign(few_, few_ + N);
        many_.push_back(v);
        ++n_;
    }
    size_t size() const { return n_; }
    bool empty() const { return n_ == 0; }
    T* data() { return n_ <= N ? few_ : many_.data(); }
    const T* data() const { return n_ <= N ? few_ : many_.data(); }
    T& operator[](size_t i) { return data()[i]; }
    const T& operator[](size_t i) const { return data()[i]; }
    T* begin() { return data(); }
    T* end() { return data() + n_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + n_; }
    std::span<const T> view() const { return {data(), n_}; }

private:
    T few_[N]{};
    std::vector<T> many_;
    size_t n_ = 0;
};

using GiSymbols = GiShortList<const alg_expr_node*, 8>;
using GiPolys = std::span<const alg_expr_node* const>;

void gi_trim(GiImage& p) {
    while (!p.empty() && p.back() == 0) p.pop_back();
}

uint64_t gi_mul(uint64_t a, uint64_t b) { return a * b % kGiPrime; }
uint64_t gi_add(uint64_t a, uint64_t b) { return (a + b) % kGiPrime; }
uint64_t gi_sub(uint64_t a, uint64_t b) { return (a + kGiPrime - b) % kGiPrime; }

uint64_t gi_pow(uint64_t b, uint64_t e) {
    uint64_t r = 1;
    for (; e; e >>= 1, b = gi_mul(b, b))
        if (e & 1) r = gi_mul(r, b);
    return r;
}

uint64_t gi_inverse(uint64_t a) { return gi_pow(a, kGiPrime - 2); }

// Two symbols: a name of the same bytes is the same symbol, which the
// order's own test finds at many times the cost; every evaluation at a
// point looks its symbols up this way.
bool gi_same_symbol(const alg_expr_node* a, const alg_expr_node* b) {
    return a == b || std::memcmp(alg_symbol_name(a), alg_symbol_name(b), kGiNameBytes) == 0 || alg_are_same(a, b);
}

std::optional<uint64_t> gi_integer(const alg_expr_node* n) {
    const ip_integer* x = alg_integer_of(n);
    if (!x || ip_status(x) != 0) return std::nullopt;
    uint64_t r = 0;
    for (int i = x->length - 1; i >= 0; --i) r = (r * 256 + x->digit[i]) % kGiPrime;
    return ip_is_negative(x) ? gi_sub(0, r) : r;
}

// The value of a polynomial expression at the point, each symbol getting a
// value of its own when first met.
class GiPoint {
public:
    explicit GiPoint(uint64_t seed) : state_(seed) {}

    std::optional<uint64_t> value(const alg_expr_node* n) {
        if (!n) return std::nullopt;
        switch (n->tag) {
        case TAG_INTEGER:
            return gi_integer(n);
        case TAG_RATIONAL: {
            if (n->count != 2 || n->first->tag != TAG_INTEGER || n->rest->operand->tag != TAG_INTEGER) return std::nullopt;
            const auto p = gi_integer(n->first);
            const auto q = gi_integer(n->rest->operand);
            if (!p || !q || *q == 0) return std::nullopt;
            return gi_mul(*p, gi_inverse(*q));
        }
        case TAG_SYMBOL:
            return symbol(n);
        case TAG_PLUS:
        case TAG_TIMES: {
            if (n->count == 0) return std::nullopt;
            auto r = value(n->first);
            for (const alg_link_node* c = n->rest; c && r; c = c->next) {
                const auto v = value(c->operand);
                if (!v) return std::nullopt;
                r = n->tag == TAG_PLUS ? gi_add(*r, *v) : gi_mul(*r, *v);
            }
            return r;
        }
        case TAG_POWER: {
            if (n->count != 2 || n->rest->operand->tag != TAG_INTEGER) return std::nullopt;
            const ip_integer* e = alg_integer_of(n->rest->operand);
            if (ip_status(e) != 0 || ip_is_negative(e) || ip_unsigned_compare_long(e, 65535) == 1) return std::nullopt;
            const auto b = value(n->first);
            if (!b) return std::nullopt;
            return gi_pow(*b, static_cast<uint64_t>(ip_integer_to_long(e)));
        }
        default:
            return std::nullopt;
        }
    }

private:
    uint64_t symbol(const alg_expr_node* s) {
        for (const auto& [known, v] : symbols_)
            if (gi_same_symbol(known, s)) return v;
        // A linear congruential step; 0 and 1 are avoided as values.
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        const uint64_t v = 2 + (state_ >> 33) % (kGiPrime - 2);
        symbols_.push_back({s, v});
        return v;
    }

    uint64_t state_;
    GiShortList<std::pair<const alg_expr_node*, uint64_t>, 8> symbols_;
};

// The dense image of a coefficient list (its top may be zero); empty when a
// coefficient or exponent has no image.
GiImage gi_image(const alg_expr_node* list, GiPoint& point) {
    GiImage out;
    const alg_expr_node* c = nullptr;
    const ip_integer* e = nullptr;
    for (const alg_link_node* link = alg_cl_ex_first(list, &c, &e);; link = alg_cl_ex_next(link, &c, &e)) {
        if (!c || !e) break;
        if (ip_status(e) != 0 || ip_is_negative(e) || ip_unsigned_compare_long(e, kGiMaxDegree) == 1) return {};
        const auto k = static_cast<size_t>(ip_integer_to_long(e));
        const auto v = point.value(c);
        if (!v) return {};
        if (out.empty()) out.assign(k + 1, 0);
        if (k >= out.size()) return {};  // exponents out of order
        out[k] = *v;
        if (!link) break;
    }
    return out;
}

// The gcd of two images, not made monic; empty when both are zero.
GiImage gi_gcd(GiImage a, GiImage b) {
    if (a.size() < b.size()) std::swap(a, b);
    while (!b.empty()) {
        const uint64_t inv = gi_inverse(b.back());
        while (a.size() >= b.size()) {
            const uint64_t f = gi_mul(a.back(), inv);
            const size_t shift = a.size() - b.size();
            for (size_t i = 0; i < b.size(); ++i) a[shift + i] = gi_sub(a[shift + i], gi_mul(f, b[i]));
            a.pop_back();
            gi_trim(a);
            if (a.empty()) break;
        }
        std::swap(a, b);
    }
    return a;
}

GiImage gi_add_images(GiImage a, const GiImage& b) {
    if (a.size() < b.size()) a.resize(b.size(), 0);
    for (size_t i = 0; i < b.size(); ++i) a[i] = gi_add(a[i], b[i]);
    gi_trim(a);
    return a;
}

GiImage gi_multiply_images(const GiImage& a, const GiImage& b) {
    if (a.empty() || b.empty()) return {};
    GiImage r(a.size() + b.size() - 1, 0);
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j) r[i + j] = gi_add(r[i + j], gi_mul(a[i], b[j]));
    gi_trim(r);
    return r;
}

// The degree in v of a sum of products of integers and symbols as written,
// which no cancellation lowers; -1 for other trees and past the image limit.
int gi_written_degree(const alg_expr_node* n, const alg_expr_node* v) {
    switch (n->tag) {
    case TAG_INTEGER:
        return 0;
    case TAG_SYMBOL:
        return gi_same_symbol(n, v) ? 1 : 0;
    case TAG_PLUS:
    case TAG_TIMES: {
        if (n->count == 0 || !n->first) return -1;
        int d = 0;
        auto take = [&](const alg_expr_node* op) {
            const int k = op ? gi_written_degree(op, v) : -1;
            if (k < 0) return false;
            d = n->tag == TAG_PLUS ? std::max(d, k) : d + k;
            return d <= kGiMaxDegree;
        };
        if (!take(n->first)) return -1;
        for (const alg_link_node* c = n->rest; c; c = c->next)
            if (!take(c->operand)) return -1;
        return d;
    }
    case TAG_POWER: {
        if (n->count != 2 || n->rest->operand->tag != TAG_INTEGER) return -1;
        const ip_integer* e = alg_integer_of(n->rest->operand);
        if (ip_status(e) != 0 || ip_is_negative(e) || ip_unsigned_compare_long(e, kGiMaxDegree) == 1) return -1;
        const int k = gi_written_degree(n->first, v);
        if (k < 0) return -1;
        const long d = static_cast<long>(k) * ip_integer_to_long(e);
        return d > kGiMaxDegree ? -1 : static_cast<int>(d);
    }
    default:
        return -1;
    }
}

// The image of a polynomial with integer coefficients as a polynomial in v,
// the other symbols at the point; empty when n is no such polynomial.
std::optional<GiImage> gi_variable_image(const alg_expr_node* n, const alg_expr_node* v, GiPoint& point) {
    switch (n->tag) {
    case TAG_INTEGER: {
        const auto c = gi_integer(n);
        if (!c) return std::nullopt;
        GiImage r{*c};
        gi_trim(r);
        return r;
    }
    case TAG_SYMBOL: {
        if (gi_same_symbol(n, v)) return GiImage{0, 1};
        const auto c = point.value(n);
        if (!c) return std::nullopt;
        GiImage r{*c};
        gi_trim(r);
        return r;
    }
    case TAG_PLUS:
    case TAG_TIMES: {
        if (n->count == 0) return std::nullopt;
        auto r = gi_variable_image(n->first, v, point);
        for (const alg_link_node* c = n->rest; c && r; c = c->next) {
            const auto x = gi_variable_image(c->operand, v, point);
            if (!x) return std::nullopt;
            r = n->tag == TAG_PLUS ? gi_add_images(std::move(*r), *x) : gi_multiply_images(*r, *x);
        }
        return r;
    }
    case TAG_POWER: {
        // Exponents were checked by gi_written_degree.
        auto b = gi_variable_image(n->first, v, point);
        if (!b) return std::nullopt;
        GiImage r{1};
        for (long e = ip_integer_to_long(alg_integer_of(n->rest->operand)); e > 0; --e) r = gi_multiply_images(r, *b);
        return r;
    }
    default:
        return std::nullopt;
    }
}

void gi_collect_symbols(const alg_expr_node* n, GiSymbols& out) {
    if (n->tag == TAG_SYMBOL) {
        for (const alg_expr_node* s : out)
            if (gi_same_symbol(s, n)) return;
        out.push_back(n);
        return;
    }
    if (n->tag != TAG_PLUS && n->tag != TAG_TIMES && n->tag != TAG_POWER) return;
    if (n->first) gi_collect_symbols(n->first, out);
    for (const alg_link_node* c = n->rest; c; c = c->next)
        if (c->operand) gi_collect_symbols(c->operand, out);
}

// Whether the polynomials share no factor of positive degree in v; nullopt
// when no point was found where one of them keeps its degree.
std::optional<bool> gi_coprime_in(GiPolys polys, const alg_expr_node* v) {
    GiShortList<int, 4> degrees;
    for (const alg_expr_node* p : polys) {
        const int d = gi_written_degree(p, v);
        if (d < 0) return std::nullopt;
        degrees.push_back(d);
    }
    // A common factor in v would raise every degree in v.
    if (std::find(degrees.begin(), degrees.end(), 0) != degrees.end()) return true;
    for (int attempt = 0; attempt < kGiPoints; ++attempt) {
        GiPoint point(0x9E3779B97F4A7C15ULL * static_cast<uint64_t>(attempt + 1));
        GiImage g;
        // The image of a common factor keeps its degree when the leading
        // coefficient of one of the polynomials does not vanish.
        bool kept = false;
        for (size_t i = 0; i < polys.size(); ++i) {
            auto image = gi_variable_image(polys[i], v, point);
            if (!image) return std::nullopt;
            kept = kept || image->size() == static_cast<size_t>(degrees[i]) + 1;
            g = gi_gcd(std::move(g), std::move(*image));
        }
        if (kept) return g.size() == 1;
    }
    return std::nullopt;
}

// The value of a polynomial with integer coefficients at the point where
// symbol i of the list takes values[i]; nullopt for other trees and for a
// value beyond 64 bits.
std::optional<int64_t> gi_integer_value(const alg_expr_node* n, std::span<const alg_expr_node* const> symbols,
                                        std::span<const int64_t> values) {
    switch (n->tag) {
    case TAG_INTEGER: {
        int64_t v = 0;
        if (!ip_integer_to_i64(alg_integer_of(n), &v)) return std::nullopt;
        return v;
    }
    case TAG_SYMBOL:
        for (size_t i = 0; i < symbols.size(); ++i)
            if (gi_same_symbol(symbols[i], n)) return values[i];
        return std::nullopt;
    case TAG_PLUS:
    case TAG_TIMES: {
        if (n->count == 0 || !n->first) return std::nullopt;
        auto r = gi_integer_value(n->first, symbols, values);
        for (const alg_link_node* c = n->rest; c && r; c = c->next) {
            const auto v = c->operand ? gi_integer_value(c->operand, symbols, values) : std::nullopt;
            int64_t out = 0;
            if (!v || (n->tag == TAG_PLUS ? __builtin_add_overflow(*r, *v, &out) : __builtin_mul_overflow(*r, *v, &out)))
                return std::nullopt;
            r = out;
        }
        return r;
    }
    case TAG_POWER: {
        if (n->count != 2 || n->rest->operand->tag != TAG_INTEGER) return std::nullopt;
        int64_t e = 0;
        if (!ip_integer_to_i64(alg_integer_of(n->rest->operand), &e) || e < 0) return std::nullopt;
        const auto b = gi_integer_value(n->first, symbols, values);
        if (!b) return std::nullopt;
        // 0, 1 and -1 stay small at any power; anything else overflows
        // within 64 steps.
        int64_t r = 1;
        for (int64_t i = 0; i < e; ++i) {
            if (*b == 1 || *b == 0) return e == 0 ? 1 : *b;
            if (*b == -1) return (e & 1) ? -1 : 1;
            if (__builtin_mul_overflow(r, *b, &r)) return std::nullopt;
        }
        return r;
    }
    default:
        return std::nullopt;
    }
}

// Whether a and b have coprime values, neither 0, at one of a few integer
// points: then an integer dividing both polynomials is 1 or -1, and neither
// is the zero polynomial, which every polynomial divides.
bool gi_coprime_values(const alg_expr_node* a, const alg_expr_node* b, const GiSymbols& symbols) {
    for (const int64_t start : {1, 2, -1, 3, 0}) {
        GiShortList<int64_t, 8> values(symbols.size(), 0);
        // Past the first point the symbols take different values.
        for (size_t i = 0; i < values.size(); ++i) values[i] = start == 0 ? 0 : start + static_cast<int64_t>(i);
        const auto va = gi_integer_value(a, symbols.view(), values.view());
        const auto vb = gi_integer_value(b, symbols.view(), values.view());
        if (!va || !vb) return false;
        // The magnitudes as unsigned: -2^63 has none as a signed value.
        const uint64_t ua = *va < 0 ? 0 - static_cast<uint64_t>(*va) : static_cast<uint64_t>(*va);
        const uint64_t ub = *vb < 0 ? 0 - static_cast<uint64_t>(*vb) : static_cast<uint64_t>(*vb);
        if (ua != 0 && ub != 0 && std::gcd(ua, ub) == 1) return true;
    }
    return false;
}

// One term c*x^k of a univariate polynomial as written: its exponent and
// its coefficient (null for 1); false for any other tree.
bool gi_univariate_term(const alg_expr_node* t, const alg_expr_node* x, int* k, const alg_expr_node** c) {
    *c = nullptr;
    if (t->tag == TAG_INTEGER) {
        *k = 0;
        *c = t;
        return true;
    }
    if (t->tag == TAG_TIMES) {
        if (t->count != 2 || t->first->tag != TAG_INTEGER) return false;
        *c = t->first;
        t = t->rest->operand;
    }
    if (t->tag == TAG_SYMBOL) {
        *k = 1;
        return gi_same_symbol(t, x);
    }
    if (t->tag != TAG_POWER || t->count != 2 || !alg_are_same(t->first, x)) return false;
    const alg_expr_node* e = t->rest->operand;
    if (e->tag != TAG_INTEGER || ip_status(alg_integer_of(e)) != 0 || ip_is_negative(alg_integer_of(e)) ||
        ip_unsigned_compare_long(alg_integer_of(e), kGiMaxDegree) == 1)
        return false;
    *k = static_cast<int>(ip_integer_to_long(alg_integer_of(e)));
    return true;
}

// Whether one polynomial in the one symbol is c*v^k (k > 0, c not 0) and
// another has an integer value other than 0 at v = 0: a factor of positive
// degree of the first is a power of v up to a constant, which the second
// cannot have. Saves the modular images of the derivative quotients'
// usual x against x^2 + 1.
bool gi_monomial_beside_constant(GiPolys polys, const GiSymbols& symbols) {
    const alg_expr_node* v = symbols[0];
    size_t monomial = polys.size();
    for (size_t i = 0; i < polys.size() && monomial == polys.size(); ++i) {
        int k = 0;
        const alg_expr_node* c = nullptr;
        if (gi_univariate_term(polys[i], v, &k, &c) && k > 0 && !(c && alg_is_numeric_zero(c))) monomial = i;
    }
    if (monomial == polys.size()) return false;
    const int64_t zero[1] = {0};
    for (size_t i = 0; i < polys.size(); ++i) {
        if (i == monomial) continue;
        const auto value = gi_integer_value(polys[i], symbols.view(), zero);
        if (value && *value != 0) return true;
    }
    return false;
}

// The images' test of the polynomials, whose symbols are gathered in order.
bool gi_coprime_images(GiPolys polys, const GiSymbols& symbols) {
    if (polys.size() < 2) return false;
    if (symbols.empty()) return false;
    if (symbols.size() == 1 && gi_monomial_beside_constant(polys, symbols)) return true;
    for (const alg_expr_node* v : symbols) {
        const auto coprime = gi_coprime_in(polys, v);
        if (!coprime || !*coprime) return false;
    }
    return true;
}

GiSymbols gi_symbols_of(GiPolys polys) {
    GiSymbols symbols;
    for (const alg_expr_node* p : polys) gi_collect_symbols(p, symbols);
    return symbols;
}

} // namespace

bool alg_coprime_over_integers(const alg_expr_node* a, const alg_expr_node* b) {
    const alg_expr_node* const polys[2] = {a, b};
    const GiSymbols symbols = gi_symbols_of(polys);
    return gi_coprime_values(a, b, symbols) && gi_coprime_images(polys, symbols);
}

bool alg_coprime_images(const std::vector<const alg_expr_node*>& polys) {
    return gi_coprime_images(polys, gi_symbols_of(polys));
}

bool alg_coprime_image(const alg_expr_node* a, const alg_expr_node* b) {
    const alg_expr_node* const polys[2] = {a, b};
    return gi_coprime_images(polys, gi_symbols_of(polys));
}

bool alg_cl_ex_coprime_image(const alg_expr_node* a, const alg_expr_node* b) {
    const int da = alg_cl_ex_degree(a);
    const int db = alg_cl_ex_degree(b);
    if (da < 1 || db < 1 || da > kGiMaxDegree || db > kGiMaxDegree) return false;
    for (int attempt = 0; attempt < kGiPoints; ++attempt) {
        GiPoint point(0x9E3779B97F4A7C15ULL * static_cast<uint64_t>(attempt + 1));
        GiImage ia = gi_image(a, point);
        GiImage ib = gi_image(b, point);
        if (ia.empty() || ib.empty()) return false;
        // A vanishing leading coefficient could lower the degree of the
        // gcd's image: another point is tried.
        if (ia.back() == 0 || ib.back() == 0) continue;
        return gi_gcd(std::move(ia), std::move(ib)).size() == 1;
    }
    return false;
}

bool alg_square_free_primitive_image(const alg_expr_node* p, const alg_expr_node* x) {
    if (!p || !x || x->tag != TAG_SYMBOL) return false;
    const int n = p->tag == TAG_PLUS ? p->count : 1;
    GiImage image;
    std::vector<bool> seen;
    bool unit = false;
    ip_integer* content = nullptr;
    bool ok = true;
    for (int i = 1; i <= n && ok; ++i) {
        const alg_expr_node* t = p->tag == TAG_PLUS ? alg_operand(p, i) : p;
        int k = 0;
        const alg_expr_node* c = nullptr;
        ok = gi_univariate_term(t, x, &k, &c);
        if (!ok) break;
        const auto v = c ? gi_integer(c) : std::optional<uint64_t>(1);
        if (!v) {
            ok = false;
            break;
        }
        if (static_cast<size_t>(k) >= image.size()) {
            image.resize(static_cast<size_t>(k) + 1, 0);
            seen.resize(static_cast<size_t>(k) + 1, false);
        }
        // Two terms of one power would be one coefficient.
        if (seen[static_cast<size_t>(k)]) ok = false;
        seen[static_cast<size_t>(k)] = true;
        image[static_cast<size_t>(k)] = *v;
        if (unit) continue;
        if (!c || ip_unsigned_compare_byte(alg_integer_of(c), 1) == 0) {
            unit = true;
            continue;
        }
        content = content ? ip_gcd(content, ip_copy(alg_integer_of(c))) : ip_abs(ip_copy(alg_integer_of(c)));
        unit = ip_compare_byte(content, 1) == 0;
    }
    if (content) ip_delete(content);
    // The top coefficient must not vanish modulo the prime: the image of a
    // repeated factor then keeps its degree.
    if (!ok || !unit || image.size() < 2 || image.back() == 0) return false;
    GiImage derivative(image.size() - 1);
    for (size_t k = 1; k < image.size(); ++k) derivative[k - 1] = gi_mul(image[k], k % kGiPrime);
    gi_trim(derivative);
    return gi_gcd(std::move(image), std::move(derivative)).size() == 1;
}
