#include "cas/solve/GcdImage.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/solve/ExpressionCoefficientLists.h"

namespace {

// 2^31 - 1: residues multiply in 64 bits.
constexpr uint64_t kPrime = 2147483647u;
// Images of higher degree are left to the subresultant sequence.
constexpr int kMaxImageDegree = 1000;
// Points tried before giving up on a vanishing leading coefficient.
constexpr int kPoints = 3;

uint64_t gi_mul(uint64_t a, uint64_t b) { return a * b % kPrime; }
uint64_t gi_add(uint64_t a, uint64_t b) { return (a + b) % kPrime; }
uint64_t gi_sub(uint64_t a, uint64_t b) { return (a + kPrime - b) % kPrime; }

uint64_t gi_pow(uint64_t b, uint64_t e) {
    uint64_t r = 1;
    for (; e; e >>= 1, b = gi_mul(b, b))
        if (e & 1) r = gi_mul(r, b);
    return r;
}

uint64_t gi_inverse(uint64_t a) { return gi_pow(a, kPrime - 2); }

std::optional<uint64_t> gi_integer(const alg_expr_node* n) {
    const ip_integer* x = alg_integer_of(n);
    if (!x || ip_status(x) != 0) return std::nullopt;
    uint64_t r = 0;
    for (int i = x->length - 1; i >= 0; --i) r = (r * 256 + x->digit[i]) % kPrime;
    return ip_is_negative(x) ? gi_sub(0, r) : r;
}

// The value of a polynomial expression at the point, each symbol getting a
// value of its own when first met.
class PointImage {
public:
    explicit PointImage(uint64_t seed) : state_(seed) {}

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
            if (alg_are_same(known, s)) return v;
        // A linear congruential step; 0 and 1 are avoided as values.
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        const uint64_t v = 2 + (state_ >> 33) % (kPrime - 2);
        symbols_.push_back({s, v});
        return v;
    }

    uint64_t state_;
    std::vector<std::pair<const alg_expr_node*, uint64_t>> symbols_;
};

// The dense image of a coefficient list, highest power last; empty when a
// coefficient or exponent has no image.
std::vector<uint64_t> gi_image(const alg_expr_node* list, PointImage& point) {
    std::vector<uint64_t> out;
    const alg_expr_node* c = nullptr;
    const ip_integer* e = nullptr;
    for (const alg_link_node* link = alg_cl_ex_first(list, &c, &e);; link = alg_cl_ex_next(link, &c, &e)) {
        if (!c || !e) break;
        if (ip_status(e) != 0 || ip_is_negative(e) || ip_unsigned_compare_long(e, kMaxImageDegree) == 1) return {};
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

void gi_trim(std::vector<uint64_t>& p) {
    while (!p.empty() && p.back() == 0) p.pop_back();
}

// Degree of the gcd of two images (neither zero).
size_t gi_gcd_degree(std::vector<uint64_t> a, std::vector<uint64_t> b) {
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
    return a.size() - 1;
}

} // namespace

bool alg_cl_ex_coprime_image(const alg_expr_node* a, const alg_expr_node* b) {
    const int da = alg_cl_ex_degree(a);
    const int db = alg_cl_ex_degree(b);
    if (da < 1 || db < 1 || da > kMaxImageDegree || db > kMaxImageDegree) return false;
    for (int attempt = 0; attempt < kPoints; ++attempt) {
        PointImage point(0x9E3779B97F4A7C15ULL * static_cast<uint64_t>(attempt + 1));
        std::vector<uint64_t> ia = gi_image(a, point);
        std::vector<uint64_t> ib = gi_image(b, point);
        if (ia.empty() || ib.empty()) return false;
        // A vanishing leading coefficient could lower the degree of the
        // gcd's image: another point is tried.
        if (ia.back() == 0 || ib.back() == 0) continue;
        return gi_gcd_degree(std::move(ia), std::move(ib)) == 0;
    }
    return false;
}
