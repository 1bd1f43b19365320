#include "cas/solve/IntegerCoefficientLists.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cas/support/StartedCasFixture.h"

using namespace castest;

namespace {

class IntegerLists : public StartedCasTest {
protected:
    // A list from (exponent, coefficient) pairs, taken as they stand.
    static alg_expr_node* L(std::initializer_list<std::pair<const char*, const char*>> pairs) {
        alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
        for (const auto& [e, c] : pairs) alg_append(list, alg_create_binary(TAG_LIST, Int(e), Int(c)));
        return list;
    }
    // "e:c e:c ..." of a list, which is freed; "" for the empty list.
    static std::string S(alg_expr_node* list) {
        std::string s;
        for (int i = 1; i <= list->count; ++i) {
            const alg_expr_node* pair = alg_operand(list, i);
            s += (s.empty() ? "" : " ") + Text(pair->first) + ":" + Text(pair->rest->operand);
        }
        alg_delete(list);
        return s;
    }
    static ip_integer* P(const char* p) { return Big(p); }
    // The code a call stops with, 0 when it completes.
    template <class Body>
    static int Code(Body&& body) {
        return alg_run_guarded(body);
    }
};

// Guards against zero pairs left behind and broken exponent order.
TEST_F(IntegerLists, SettingCoefficientsKeepsOrderAndDropsZeros) {
    alg_expr_node* l = L({{"3", "2"}, {"0", "5"}});
    alg_cl_set_coefficient(l, 1, Big("0"));
    EXPECT_EQ(S(alg_copy(l)), "3:2 0:5");
    alg_cl_set_coefficient(l, 1, Big("7"));
    alg_cl_set_coefficient(l, 4, Big("-1"));
    EXPECT_EQ(S(alg_copy(l)), "4:-1 3:2 1:7 0:5");
    alg_cl_set_coefficient(l, 3, Big("0"));
    ip_integer* e = Big("0");
    alg_cl_add_to_coefficient_ip(l, e, Big("-5"));
    ip_delete(e);
    EXPECT_EQ(S(alg_copy(l)), "4:-1 1:7");
    EXPECT_EQ(DecFree(alg_cl_coefficient(l, 1)), "7");
    EXPECT_EQ(DecFree(alg_cl_coefficient(l, 2)), "0");
    EXPECT_EQ(DecFree(alg_cl_leading_coefficient(l)), "-1");
    EXPECT_EQ(alg_cl_degree(l), 4);
    alg_delete(l);
    alg_expr_node* empty = L({});
    EXPECT_EQ(alg_cl_degree(empty), 0);
    EXPECT_EQ(DecFree(alg_cl_leading_coefficient(empty)), "0");
    alg_delete(empty);
}

// Guards against cancelling terms surviving a product or a sum.
TEST_F(IntegerLists, SumsAndProductsOverTheIntegers) {
    EXPECT_EQ(S(alg_cl_multiply(L({{"2", "1"}, {"0", "-1"}}), L({{"2", "1"}, {"0", "1"}}))), "4:1 0:-1");
    EXPECT_EQ(S(alg_cl_multiply(L({}), L({{"1", "3"}}))), "");
    EXPECT_EQ(S(alg_cl_add(L({{"1", "3"}, {"0", "1"}}), L({{"1", "-3"}, {"0", "2"}}))), "0:3");
    EXPECT_EQ(S(alg_cl_add(L({}), L({{"1", "3"}}))), "1:3");
    // a - b*c: x^2 - (x-1)(x+1) leaves 1.
    EXPECT_EQ(S(alg_cl_a_minus_b_times_c(L({{"2", "1"}}), L({{"1", "1"}, {"0", "-1"}}), L({{"1", "1"}, {"0", "1"}}))), "0:1");
    EXPECT_EQ(S(alg_cl_a_plus_b_times_c(L({{"0", "1"}}), L({}), L({{"1", "1"}}))), "0:1");
}

// Guards against a wrong content, and reading past the end of an empty list.
TEST_F(IntegerLists, ContentAndPrimitivePart) {
    alg_expr_node* l = L({{"2", "6"}, {"1", "-4"}, {"0", "10"}});
    EXPECT_EQ(DecFree(ip_content_primitive_list(l)), "2");
    EXPECT_EQ(S(l), "2:3 1:-2 0:5");
    alg_expr_node* one = L({{"3", "-6"}});
    EXPECT_EQ(DecFree(ip_content_primitive_list(one)), "-6");
    EXPECT_EQ(S(one), "3:1");
    alg_expr_node* empty = L({});
    EXPECT_EQ(DecFree(ip_content_primitive_list(empty)), "1");
    alg_delete(empty);
    EXPECT_EQ(DecFree(ip_content_primitive_list(nullptr)), "1");
}

// Guards against residues outside the asked range.
TEST_F(IntegerLists, ResiduesModuloAPrime) {
    EXPECT_EQ(S(alg_cl_mod(L({{"2", "7"}, {"0", "-1"}}), P("7"))), "0:6");
    EXPECT_EQ(S(alg_cl_mod_make_symmetric(L({{"1", "6"}, {"0", "3"}}), P("7"))), "1:-1 0:3");
    // (x + 3)(x + 4) = x^2 + 7x + 12 = x^2 + 5 modulo 7: the sum 12 is
    // reduced too, so the symmetric step that follows gives -2, not 5.
    alg_expr_node* prod = alg_cl_mod_multiply(L({{"1", "1"}, {"0", "3"}}), L({{"1", "1"}, {"0", "4"}}), P("7"));
    EXPECT_EQ(S(alg_cl_mod_make_symmetric(prod, P("7"))), "2:1 0:-2");
    EXPECT_EQ(S(alg_cl_mod_a_minus_b_times_c(L({{"2", "1"}}), L({{"1", "1"}}), L({{"1", "1"}, {"0", "1"}}), P("5"))), "1:4");
    ip_integer* inv = nullptr;
    EXPECT_EQ(S(alg_cl_mod_normalize(L({{"1", "3"}, {"0", "1"}}), P("7"), &inv)), "1:1 0:5");
    EXPECT_EQ(DecFree(inv), "5");
}

// Guards against wrong quotients and remainders, and a silent empty answer
// for the zero divisor.
TEST_F(IntegerLists, DivisionModuloAPrime) {
    struct Case {
        alg_expr_node* a;
        alg_expr_node* b;
        const char* p;
        const char* q;
        const char* r;
    };
    const Case cases[] = {
        {L({{"3", "1"}, {"0", "1"}}), L({{"1", "1"}, {"0", "1"}}), "5", "2:1 1:4 0:1", ""},
        {L({{"2", "1"}, {"0", "1"}}), L({{"1", "1"}}), "7", "1:1", "0:1"},
        {L({{"1", "1"}}), L({{"2", "1"}}), "7", "", "1:1"},
        {L({{"2", "4"}, {"0", "2"}}), L({{"0", "2"}}), "7", "2:2 0:1", ""},
        // 2x^2 + 1 by 3x + 1 modulo 7: 3^-1 = 5.
        {L({{"2", "2"}, {"0", "1"}}), L({{"1", "3"}, {"0", "1"}}), "7", "1:3 0:6", "0:2"},
    };
    for (const Case& c : cases) {
        alg_expr_node* r = nullptr;
        alg_expr_node* q = alg_cl_mod_qr(c.a, c.b, P(c.p), &r);
        EXPECT_EQ(S(q), c.q);
        EXPECT_EQ(S(r), c.r);
    }
    EXPECT_EQ(Code([] { alg_cl_mod_qr(L({{"1", "1"}}), L({}), P("5"), nullptr); }), 16);
    EXPECT_EQ(Code([] { alg_cl_mod_remainder(L({{"1", "1"}}), L({}), P("5")); }), 16);
}

// Guards against a non-monic gcd or cofactors that do not combine to it.
TEST_F(IntegerLists, GcdModuloAPrime) {
    // x^2 + 1 and x + 1 are coprime modulo 7.
    EXPECT_EQ(S(alg_cl_mod_gcd(L({{"2", "1"}, {"0", "1"}}), L({{"1", "1"}, {"0", "1"}}), P("7"))), "0:1");
    // f = 2x + 1, f*(x + 3) = 2x^2 + 7x + 3: the gcd is f made monic, x + 4.
    EXPECT_EQ(S(alg_cl_mod_gcd(L({{"1", "2"}, {"0", "1"}}), L({{"2", "2"}, {"1", "7"}, {"0", "3"}}), P("7"))), "1:1 0:4");
    // s*a + t*b = g modulo 7, checked by recombining.
    alg_expr_node* a = L({{"2", "1"}, {"0", "6"}});  // x^2 - 1
    alg_expr_node* b = L({{"1", "3"}, {"0", "3"}});  // 3(x + 1)
    alg_expr_node* s = nullptr;
    alg_expr_node* t = nullptr;
    alg_expr_node* g = alg_cl_mod_egcd(alg_copy(a), alg_copy(b), P("7"), &s, &t);
    EXPECT_EQ(S(alg_copy(g)), "1:1 0:1");
    alg_expr_node* combo = alg_cl_add(alg_cl_multiply(s, a), alg_cl_multiply(t, b));
    EXPECT_EQ(S(alg_cl_mod(combo, P("7"))), S(g));
}

// Guards against vanishing terms left in a derivative.
TEST_F(IntegerLists, DerivativeModuloAPrime) {
    EXPECT_EQ(S(alg_cl_mod_derivative(L({{"3", "1"}, {"1", "1"}}), P("3"))), "0:1");
    EXPECT_EQ(S(alg_cl_mod_derivative(L({{"2", "4"}, {"1", "2"}, {"0", "9"}}), P("5"))), "1:3 0:2");
}

// Guards against a stale dense copy and an unchecked degree.
TEST_F(IntegerLists, DenseCopyAndDegreeLimits) {
    alg_expr_node* l = L({{"3", "2"}, {"0", "5"}});
    uint16_t buf[5] = {9, 9, 9, 9, 9};
    alg_cl_get_coefficients_as_shorts(l, buf);
    EXPECT_EQ(std::vector<uint16_t>(buf, buf + 5), (std::vector<uint16_t>{5, 0, 0, 2, 9}));
    alg_delete(l);
    EXPECT_EQ(Code([] {
                  alg_expr_node* big = L({{"40000", "1"}});
                  alg_cl_degree(big);
              }),
              4);
    // A coefficient that is no integer (an overflowed one) stops the work.
    EXPECT_EQ(Code([] {
                  alg_expr_node* bad = alg_create_tagged(TAG_LIST, 0);
                  alg_append(bad, alg_create_binary(TAG_LIST, Int("1"), alg_create_error_node(15)));
                  alg_cl_multiply(bad, L({{"1", "1"}}));
              }),
              15);
}

} // namespace
