// Toolbar pictures that are a command's short name: capitals of three by
// five dots, each dot two rows high, the word centred in a one-bit picture
// of PW x PH pixels. Letters outside the set leave a gap.
#pragma once

#include "apps/shared/ToolbarPicture.h"

namespace toolbar_art {

inline constexpr Glyph kCapitals[] = {
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}}, {'C', {"###", "#..", "#..", "#..", "###"}},
    {'D', {"##.", "#.#", "#.#", "#.#", "##."}}, {'E', {"###", "#..", "##.", "#..", "###"}},
    {'F', {"###", "#..", "##.", "#..", "#.."}}, {'I', {"###", ".#.", ".#.", ".#.", "###"}},
    {'L', {"#..", "#..", "#..", "#..", "###"}}, {'M', {"#.#", "###", "###", "#.#", "#.#"}},
    {'N', {"##.", "#.#", "#.#", "#.#", "#.#"}}, {'O', {"###", "#.#", "#.#", "#.#", "###"}},
    {'P', {"###", "#.#", "###", "#..", "#.."}}, {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'S', {"###", "#..", "###", "..#", "###"}}, {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "###"}}, {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
    {'W', {"#.#", "#.#", "###", "###", "#.#"}}, {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}},
};

template <int PW, int PH>
constexpr kit_art::Bits<PW, PH> Label(const char* word) {
    kit_art::Bits<PW, PH> b{};
    int n = 0;
    while (word[n]) ++n;
    const int left = (PW - (n * 4 - 1)) / 2, top = (PH - 10) / 2;
    for (int i = 0; i < n; ++i)
        for (const Glyph& g : kCapitals) {
            if (g.c != word[i]) continue;
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 3; ++x)
                    if (g.rows[y / 2][x] == '#') {
                        const int px = left + 4 * i + x, py = top + y;
                        b.bytes[py * ((PW + 7) / 8) + px / 8] |= static_cast<unsigned char>(0x80 >> (px % 8));
                    }
        }
    return b;
}

} // namespace toolbar_art
