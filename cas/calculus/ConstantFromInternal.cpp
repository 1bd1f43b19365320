/*
 * Finds a constant's tag from its 2-byte code by a linear search of a small table.
 */
#include "cas/calculus/ConstantFromInternal.h"

#include "cas/kernel/Tags.h"

namespace {

struct ConstantInternal {
    // Returned as uint8_t, so it must fit one byte and differ from 0, the no-match answer.
    uint32_t tag;
    uint32_t code;
};

const ConstantInternal constant_tag_map1[] = {
    {TAG_ANS, 0xE4CF},  {TAG_INFINITY, 0xE401}, {TAG_PI, 0xE402},    {TAG_E, 0xE403},    {TAG_IMAGINARY, 0xE405},
    {TAG_UNDEFINED, 0xE408}, {TAG_IDENTITY, 0xE40A}, {TAG_FALSE, 0xE406}, {TAG_TRUE, 0xE407},
};

} // namespace

uint8_t alg_constant_from_internal(unsigned code) {
    for (const ConstantInternal& c : constant_tag_map1)
        if (c.code == code) return static_cast<uint8_t>(c.tag);
    return 0;
}
