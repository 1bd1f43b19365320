// The names of node tags in both directions: the printed name of a tag, and
// the tag of a function, command or constant name. Names are byte strings of
// the calculator character set.
#pragma once

#include <cstdint>

struct alg_name_entry {
    const char* name;
    uint8_t tag;
};

extern const alg_name_entry constant_name_map[];
extern const int constant_name_map_size;
extern const alg_name_entry function_name_map[];
extern const int function_name_map_size;

// Printed name of a tag, "unknown" where it has none.
const char* alg_function_name(int tag);
bool alg_has_function_name(int tag);
// Tag of a function or command name, ignoring ASCII case; 0 when none.
uint8_t alg_function_tag(const char* name);
// Tag of a constant name, case counts; 0 when none.
uint8_t alg_constant_tag(const char* name);
uint8_t alg_tag_from_name(int first, int end, const alg_name_entry* table, const char* name);
uint8_t alg_constant_from_name(int first, int end, const alg_name_entry* table, const char* name);
