#include "cas/solve/ProductCheck.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/linalg/ModularDeterminant.h"

namespace {

// Room for the symbols of one check, and bounds past which multiplying the
// trees out is left to the general way (a power's exponent, a polynomial's
// terms, the term products of the whole check).
constexpr int kSymbols = 6;
constexpr int kLargestExponent = 4096;
constexpr int kLargestPower = 64;
constexpr size_t kMostTerms = 20000;
constexpr long kMostProducts = 4000000;

using Exponents = std::array<uint16_t, kSymbols>;

// A whole exponent in 1..limit, else 0.
int whole_exponent(const alg_expr_node* n, int limit) {
    if (n->tag != TAG_INTEGER || ip_is_negative(alg_integer_of(n)) ||
        ip_unsigned_compare_long(alg_integer_of(n), static_cast<uint32_t>(limit)) == 1)
        return 0;
    int v = 0;
    const ip_integer* x = alg_integer_of(n);
    for (int i = x->length; i-- > 0;) v = v * 256 + x->digit[i];
    return v;
}

// A symbol or a whole power of one: the symbol and the power.
bool symbol_power(const alg_expr_node* n, const alg_expr_node** symbol, int* power) {
    *symbol = n;
    *power = 1;
    if (n->tag == TAG_POWER && n->count == 2) {
        *symbol = n->first;
        *power = whole_exponent(n->rest->operand, kLargestExponent);
        if (*power == 0) return false;
    }
    return (*symbol)->tag == TAG_SYMBOL;
}

// A polynomial: the nonzero coefficients (owned) by their exponents.
class SparsePolynomial {
public:
    SparsePolynomial() = default;
    SparsePolynomial(const SparsePolynomial&) = delete;
    SparsePolynomial& operator=(const SparsePolynomial&) = delete;
    SparsePolynomial(SparsePolynomial&& other) noexcept : terms_(std::move(other.terms_)) { other.terms_.clear(); }
    SparsePolynomial& operator=(SparsePolynomial&& other) noexcept {
        clear();
        terms_ = std::move(other.terms_);
        other.terms_.clear();
        return *this;
    }
    ~SparsePolynomial() { clear(); }

    const std::map<Exponents, ip_integer*>& terms() const { return terms_; }

    // Adds c (consumed) to the coefficient of e; false when a coefficient
    // outgrew the big integers.
    bool add(const Exponents& e, ip_integer* c) {
        auto [it, fresh] = terms_.try_emplace(e, nullptr);
        it->second = fresh ? c : ip_add(it->second, c);
        if (ip_status(it->second) != 0) return false;
        if (ip_is_zero(it->second)) {
            ip_delete(it->second);
            terms_.erase(it);
        }
        return true;
    }

private:
    void clear() {
        for (auto& term : terms_) ip_delete(term.second);
        terms_.clear();
    }
    std::map<Exponents, ip_integer*> terms_;
};

class Reader {
public:
    // Both sides of one check share the symbols, in the order met.
    bool polynomial(const alg_expr_node* n, SparsePolynomial* out) {
        if (n->tag != TAG_PLUS) return term(n, out);
        for (int i = 0; i < n->count; ++i) {
            const alg_expr_node* op = operandAt(n, i);
            if (!op || !term(op, out)) return false;
        }
        return true;
    }

    bool product(const alg_expr_node* n, SparsePolynomial* out) {
        if (!unit(out)) return false;
        if (n->tag != TAG_TIMES) return multiplyByFactor(n, out);
        for (int i = 0; i < n->count; ++i) {
            const alg_expr_node* op = operandAt(n, i);
            if (!op || !multiplyByFactor(op, out)) return false;
        }
        return true;
    }

    bool multiply(const SparsePolynomial& a, const SparsePolynomial& b, SparsePolynomial* out) {
        products_ += static_cast<long>(a.terms().size()) * static_cast<long>(b.terms().size());
        if (products_ > kMostProducts) return false;
        for (const auto& [ea, ca] : a.terms())
            for (const auto& [eb, cb] : b.terms()) {
                Exponents e;
                for (int k = 0; k < kSymbols; ++k) {
                    const int sum = ea[k] + eb[k];
                    if (sum > kLargestExponent) return false;
                    e[k] = static_cast<uint16_t>(sum);
                }
                if (!out->add(e, ip_multiply(ip_copy(ca), ip_copy(cb)))) return false;
            }
        return out->terms().size() <= kMostTerms;
    }

private:
    static const alg_expr_node* operandAt(const alg_expr_node* n, int i) {
        if (i == 0) return n->first;
        const alg_link_node* cell = n->rest;
        for (int k = 1; k < i && cell; ++k) cell = cell->next;
        return cell ? cell->operand : nullptr;
    }

    static bool unit(SparsePolynomial* out) { return out->add(Exponents{}, ip_integer_from_byte(1)); }

    // The index of a symbol, a new one taking the next place.
    int symbolIndex(const alg_expr_node* s) {
        for (size_t k = 0; k < symbols_.size(); ++k)
            if (alg_compare(symbols_[k], s) == 0) return static_cast<int>(k);
        if (symbols_.size() == kSymbols) return -1;
        symbols_.push_back(s);
        return static_cast<int>(symbols_.size() - 1);
    }

    // A symbol or a whole power of one, into e.
    bool symbolPower(const alg_expr_node* n, Exponents* e) {
        const alg_expr_node* base = nullptr;
        int power = 0;
        if (!symbol_power(n, &base, &power)) return false;
        const int k = symbolIndex(base);
        if (k < 0 || (*e)[k] + power > kLargestExponent) return false;
        (*e)[k] = static_cast<uint16_t>((*e)[k] + power);
        return true;
    }

    // An integer, a symbol power, or a product of those, added to out.
    bool term(const alg_expr_node* n, SparsePolynomial* out) {
        Exponents e{};
        ip_integer* c = ip_integer_from_byte(1);
        const auto factor = [&](const alg_expr_node* f) {
            if (f->tag == TAG_INTEGER) {
                c = ip_multiply(c, ip_copy(alg_integer_of(f)));
                return ip_status(c) == 0;
            }
            return symbolPower(f, &e);
        };
        bool ok = true;
        if (n->tag == TAG_TIMES) {
            for (int i = 0; ok && i < n->count; ++i) {
                const alg_expr_node* op = operandAt(n, i);
                ok = op && factor(op);
            }
        } else {
            ok = factor(n);
        }
        if (!ok) {
            ip_delete(c);
            return false;
        }
        return out->add(e, c);
    }

    // out times a factor of a product: a polynomial or a whole power of one.
    bool multiplyByFactor(const alg_expr_node* n, SparsePolynomial* out) {
        const alg_expr_node* base = n;
        int power = 1;
        if (n->tag == TAG_POWER && n->count == 2 && n->first->tag == TAG_PLUS) {
            base = n->first;
            power = whole_exponent(n->rest->operand, kLargestPower);
            if (power == 0) return false;
        }
        SparsePolynomial factor;
        if (!polynomial(base, &factor)) return false;
        for (int i = 0; i < power; ++i) {
            SparsePolynomial next;
            if (!multiply(*out, factor, &next)) return false;
            *out = std::move(next);
        }
        return true;
    }

    std::vector<const alg_expr_node*> symbols_;
    long products_ = 0;
};

// The univariate check: both sides in one symbol, read as lists of terms
// whose coefficients stay in the tree, and multiplied out modulo word primes
// instead of on big integers. The primes' product passes twice the sum of
// bounds of the two sides' coefficients (the product's by the product of its
// factors' coefficient sums), so the residues agreeing means the
// polynomials agree: the verdict is the exact one, at a fraction of the
// cost of the big-integer products (factor(x^n - 1) spent most of its time
// there).
struct Term {
    int exponent;
    const ip_integer* coefficient;  // null for 1
};

struct Factor {
    std::vector<Term> terms;
    int power = 1;
};

class UnivariateReader {
public:
    bool polynomial(const alg_expr_node* n, std::vector<Term>* out) {
        if (n->tag != TAG_PLUS) return term(n, out);
        bool ok = true;
        alg_any_operand(n, [&](const alg_expr_node* op) { return !(ok = op && term(op, out)); });
        return ok;
    }

    bool product(const alg_expr_node* n, std::vector<Factor>* out) {
        if (n->tag != TAG_TIMES) return factor(n, out);
        bool ok = true;
        alg_any_operand(n, [&](const alg_expr_node* op) { return !(ok = op && factor(op, out)); });
        return ok;
    }

private:
    bool symbolPower(const alg_expr_node* n, int* exponent) {
        const alg_expr_node* base = nullptr;
        int power = 0;
        if (!symbol_power(n, &base, &power)) return false;
        if (!symbol_) symbol_ = base;
        if (alg_compare(symbol_, base) != 0) return false;
        *exponent += power;
        return *exponent <= kLargestExponent;
    }

    // An integer, a symbol power, or an integer times a symbol power.
    bool term(const alg_expr_node* n, std::vector<Term>* out) {
        Term t{0, nullptr};
        const auto part = [&](const alg_expr_node* f) {
            if (f->tag == TAG_INTEGER) {
                if (t.coefficient) return false;
                t.coefficient = alg_integer_of(f);
                return true;
            }
            return symbolPower(f, &t.exponent);
        };
        bool ok = true;
        if (n->tag == TAG_TIMES)
            alg_any_operand(n, [&](const alg_expr_node* op) { return !(ok = op && part(op)); });
        else
            ok = part(n);
        if (ok) out->push_back(t);
        return ok;
    }

    bool factor(const alg_expr_node* n, std::vector<Factor>* out) {
        Factor f;
        const alg_expr_node* base = n;
        if (n->tag == TAG_POWER && n->count == 2 && n->first->tag == TAG_PLUS) {
            base = n->first;
            f.power = whole_exponent(n->rest->operand, kLargestPower);
            if (f.power == 0) return false;
        }
        if (!polynomial(base, &f.terms)) return false;
        out->push_back(std::move(f));
        return true;
    }

    const alg_expr_node* symbol_ = nullptr;
};

// log2 of an upper bound of |x|.
double log2_above(const ip_integer* x) {
    if (!x) return 0;
    int top = x->length - 1;
    while (top > 0 && x->digit[top] == 0) --top;
    return std::log2(x->digit[top] + 1.0) + 8.0 * top;
}

// log2 of an upper bound of the sum of the terms' magnitudes.
double log2_sum_above(const std::vector<Term>& terms) {
    double top = -1e300;
    std::vector<double> logs;
    logs.reserve(terms.size());
    for (const Term& t : terms) {
        logs.push_back(log2_above(t.coefficient));
        top = std::max(top, logs.back());
    }
    double sum = 0;
    for (double l : logs) sum += std::exp2(l - top);
    return top + std::log2(sum) + 1e-6;
}

uint64_t residue_of(const Term& t, uint64_t p) {
    if (!t.coefficient) return 1;
    uint64_t r = 0;
    for (int i = t.coefficient->length; i-- > 0;) r = (r * 256 + t.coefficient->digit[i]) % p;
    return ip_is_negative(t.coefficient) && r ? p - r : r;
}

ProductCheck univariate_check(const alg_expr_node* product, const alg_expr_node* polynomial, bool* decided) {
    *decided = false;
    UnivariateReader reader;
    std::vector<Factor> factors;
    std::vector<Term> target;
    if (!reader.product(product, &factors) || !reader.polynomial(polynomial, &target)) return ProductCheck::NotDecided;
    long degree = 0;
    double bits = 0;
    for (const Factor& f : factors) {
        int top = 0;
        for (const Term& t : f.terms) top = std::max(top, t.exponent);
        degree += static_cast<long>(top) * f.power;
        bits += f.power * log2_sum_above(f.terms);
    }
    int targetDegree = 0;
    for (const Term& t : target) targetDegree = std::max(targetDegree, t.exponent);
    if (degree > kLargestExponent || bits > 4096) return ProductCheck::NotDecided;
    *decided = true;
    // Twice the sum of the two bounds.
    bits = std::max(bits, log2_sum_above(target)) + 2;
    std::vector<uint64_t> have, want;
    const std::vector<uint32_t>& primes = word_primes_for_bits(bits);
    for (size_t k = 0; bits > 0; ++k) {
        const uint64_t p = primes[k];
        bits -= std::log2(static_cast<double>(p));
        have.assign(static_cast<size_t>(degree) + 1, 0);
        have[0] = 1;
        long reached = 0;
        for (const Factor& f : factors) {
            for (int k = 0; k < f.power; ++k) {
                int top = 0;
                for (const Term& t : f.terms) top = std::max(top, t.exponent);
                std::vector<uint64_t> next(static_cast<size_t>(reached + top) + 1, 0);
                for (const Term& t : f.terms) {
                    const uint64_t c = residue_of(t, p);
                    if (!c) continue;
                    for (long e = 0; e <= reached; ++e)
                        if (have[static_cast<size_t>(e)])
                            next[static_cast<size_t>(e + t.exponent)] =
                                (next[static_cast<size_t>(e + t.exponent)] + have[static_cast<size_t>(e)] * c) % p;
                }
                reached += top;
                std::copy(next.begin(), next.end(), have.begin());
            }
        }
        want.assign(have.size() > static_cast<size_t>(targetDegree) ? have.size() : static_cast<size_t>(targetDegree) + 1, 0);
        for (const Term& t : target) {
            const size_t e = static_cast<size_t>(t.exponent);
            want[e] = (want[e] + residue_of(t, p)) % p;
        }
        have.resize(want.size(), 0);
        if (have != want) return ProductCheck::Different;
    }
    return ProductCheck::Equal;
}

} // namespace

ProductCheck alg_product_check(const alg_expr_node* product, const alg_expr_node* polynomial) {
    if (!product || !polynomial) return ProductCheck::NotDecided;
    bool decided = false;
    const ProductCheck quick = univariate_check(product, polynomial, &decided);
    if (decided) return quick;
    Reader reader;
    SparsePolynomial left, right;
    if (!reader.product(product, &left) || !reader.polynomial(polynomial, &right)) return ProductCheck::NotDecided;
    if (left.terms().size() != right.terms().size()) return ProductCheck::Different;
    auto r = right.terms().begin();
    for (const auto& [e, c] : left.terms()) {
        if (r->first != e || ip_compare(r->second, c) != 0) return ProductCheck::Different;
        ++r;
    }
    return ProductCheck::Equal;
}
