// The tutor's toolbar pictures: one-bit, 29 x 24 (the last 31 x 24), each
// the command's short name in small capitals.
#include "apps/addins/vexo/VexoToolbarArt.h"

#include "toolkit/kit/KitArtCanvas.h"

namespace vexo_toolbar_art {

constexpr int H = 24;

struct Glyph {
    char letter;
    const char* rows[5];
};

constexpr Glyph kGlyphs[] = {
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

constexpr const Glyph* find(char c) {
    for (const Glyph& g : kGlyphs)
        if (g.letter == c) return &g;
    return nullptr;
}

constexpr int length(const char* s) {
    int n = 0;
    while (s[n]) ++n;
    return n;
}

template <int W>
constexpr kit_art::Bits<W, H> Label(const char* word) {
    kit_art::Bits<W, H> b{};
    const int n = length(word);
    const int width = n * 4 - 1;
    const int left = (W - width) / 2, top = (H - 10) / 2;
    for (int i = 0; i < n; ++i) {
        const Glyph* g = find(word[i]);
        if (!g) continue;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 3; ++x)
                if (g->rows[y / 2][x] == '#') {
                    const int px = left + 4 * i + x, py = top + y;
                    b.bytes[py * ((W + 7) / 8) + px / 8] |= static_cast<unsigned char>(0x80 >> (px % 8));
                }
    }
    return b;
}

constexpr auto kNewZone = Label<29>("NEW");
constexpr auto kTop = Label<29>("TOP");
constexpr auto kPrev = Label<29>("PREV");
constexpr auto kAnd = Label<29>("AND");
constexpr auto kOr = Label<29>("OR");
constexpr auto kNos = Label<29>("NOS");
constexpr auto kXinR = Label<31>("XINR");

} // namespace vexo_toolbar_art

namespace vta = vexo_toolbar_art;

KitBitmap gbVexoNewZone = KitConstBitmap1(vta::kNewZone.bytes, 29, vta::H, 0x0000);
KitBitmap gbVexoTop = KitConstBitmap1(vta::kTop.bytes, 29, vta::H, 0x0000);
KitBitmap gbVexoPrev = KitConstBitmap1(vta::kPrev.bytes, 29, vta::H, 0x0000);
KitBitmap gbVexoAnd = KitConstBitmap1(vta::kAnd.bytes, 29, vta::H, 0x0000);
KitBitmap gbVexoOr = KitConstBitmap1(vta::kOr.bytes, 29, vta::H, 0x0000);
KitBitmap gbVexoNoSolution = KitConstBitmap1(vta::kNos.bytes, 29, vta::H, 0x0000);
KitBitmap gbVexoXinR = KitConstBitmap1(vta::kXinR.bytes, 31, vta::H, 0x0000);
