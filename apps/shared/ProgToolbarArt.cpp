// Small capitals of three by five dots, drawn two rows high and centred.
#include "apps/shared/ProgToolbarArt.h"

#include "toolkit/kit/KitArtCanvas.h"

namespace prog_toolbar_art {

constexpr int W = 24, H = 18;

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

constexpr auto kEditor = Label("EDIT");
constexpr auto kNew = Label("NEW");
constexpr auto kOpen = Label("OPEN");
constexpr auto kRun = Label("RUN");
constexpr auto kText = Label("TEXT");
constexpr auto kMain = Label("MAIN");
constexpr auto kClose = Label("CLOSE");
constexpr auto kSave = Label("SAVE");
constexpr auto kCut = Label("CUT");
constexpr auto kCopy = Label("COPY");
constexpr auto kPaste = Label("PASTE");
constexpr auto kFind = Label("FIND");
constexpr auto kNext = Label("NEXT");

} // namespace prog_toolbar_art

namespace pta = prog_toolbar_art;

KitBitmap gbProgEditor = KitConstBitmap1(pta::kEditor.bytes, pta::W, pta::H, 0x0000);
KitBitmap gbProgNewFile = KitConstBitmap1(pta::kNew.bytes, pta::W, pta::H, 0x0000);
KitBitmap gbProgOpenFile = KitConstBitmap1(pta::kOpen.bytes, pta::W, pta::H, 0x0000);
KitBitmap gbProgRun = KitConstBitmap1(pta::kRun.bytes, pta::W, pta::H, 0x0000);
KitBitmap gbProgTextOutput = KitConstBitmap1(pta::kText.bytes, pta::W, pta::H, 0x0000);
KitBitmap gbProgMain = KitConstBitmap1(pta::kMain.bytes, pta::W, pta::H, 0x0000);
KitBitmap gbProgClose = KitConstBitmap1(pta::kClose.bytes, pta::W, pta::H, 0x0000);
KitBitmap gbProgSave = KitConstBitmap1(pta::kSave.bytes, pta::W, pta::H, 0x0000);
KitBitmap gbProgCut = KitConstBitmap1(pta::kCut.bytes, pta::W, pta::H, 0x0000);
KitBitmap gbProgCopy = KitConstBitmap1(pta::kCopy.bytes, pta::W, pta::H, 0x0000);
KitBitmap gbProgPaste = KitConstBitmap1(pta::kPaste.bytes, pta::W, pta::H, 0x0000);
KitBitmap gbProgSearch = KitConstBitmap1(pta::kFind.bytes, pta::W, pta::H, 0x0000);
KitBitmap gbProgSearchNext = KitConstBitmap1(pta::kNext.bytes, pta::W, pta::H, 0x0000);
