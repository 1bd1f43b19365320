// The total structural order of CAS trees and the symbol-name order beneath
// it. Results are -1 (first before second), 0 (same place) or 1.
#pragma once

#include <cstdint>

struct alg_expr_node;
struct alg_link_node;
struct ip_integer;

int sycmp(const char* a, const char* b);
int check_alphabetic(const char* a, const char* b, int i);
int symbol_is_ZX_elite(const char* name);
int ZX_sycmp(const char* a, const char* b);
int alg_compare(const alg_expr_node* a, const alg_expr_node* b);
int alg_compare_rest(const alg_link_node* ca, const alg_link_node* cb);
int alg_are_same(const alg_expr_node* a, const alg_expr_node* b);
int alg_compare_tag(uint8_t t1, uint8_t t2);
int alg_tag_weight(uint8_t t);
int ex_ip_compare(const ip_integer* a, const ip_integer* b);
