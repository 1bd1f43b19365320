// One step of Gaussian elimination modulo a prime p < 2^31 on rows of
// 32-bit residues: for each listed row r, row[l] := row[l] + w_r pivot[l]
// mod p for l in [from, to), to - from a multiple of 8. The product takes
// Shoup's form: with shoup_r = floor(w_r 2^32 / p) found once for the row,
// q = floor(shoup_r b / 2^32) is the quotient of w_r b by p or one short, so
// w_r b - q p taken modulo 2^32 lies in [0, 2p): three word multiplications
// per entry and no quotient estimate.
#pragma once

#include <cstddef>
#include <cstdint>

struct ModRowStep {
    const uint32_t* pivot;
    int from, to;
    uint32_t p;
    // The rows and their factors, count of each.
    uint32_t* const* rows;
    const uint32_t* w;
    const uint32_t* shoup;
    int count;
};

using ModRowUpdate = void (*)(const ModRowStep& step);

// The update for this processor: 256-bit integer vectors where it has them
// (chosen once, on the first call), else the portable loop.
ModRowUpdate mod_row_update();

// The portable loop, for the tests to hold the vector one against.
void mod_row_update_portable(const ModRowStep& step);
