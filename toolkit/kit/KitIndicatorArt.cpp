// This project's own indicator artwork, painted from the character grids
// below at compile time.
#include "toolkit/kit/KitIndicatorArt.h"

namespace {
// Unmapped grid characters get this value and the 16-bit bitmaps name it as their clear colour, so
// opaque art must not use it.
constexpr unsigned short kArtClear = 0x0410;

// A character without a case, '.' included, turns transparent, so a mistyped letter leaves a hole
// in the image instead of an error.
constexpr unsigned short kitArtColour(char c) {
    switch (c) {
    case '#': return 0x3186;  // dark outline
    case 'w': return 0xFFFF;
    case 'g': return 0x2D45;  // charge green
    case 'b': return 0x235B;  // pause blue
    case 'k': return 0x0000;
    default: return kArtClear;
    }
}

template <int W, int H>
struct KitArt16 {
    unsigned short px[W * H];
};

// H must match the number of rows or the call does not compile, but row lengths are checked only
// in part. With W = 19, a row of 18 characters reads its terminating zero as a clear pixel, a
// shorter one stops the compile-time evaluation, and a longer one is cut at 19.
template <int W, int H>
constexpr KitArt16<W, H> kitPaint(const char* const (&rows)[H]) {
    KitArt16<W, H> a{};
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) a.px[y * W + x] = kitArtColour(rows[y][x]);
    return a;
}

constexpr const char* kBatteryRows[16] = {
    "...................", "...................", "#################..", "#wwwwwwwwwwwwwww#..",
    "#wggggwggggwgggg#..", "#wggggwggggwgggg###", "#wggggwggggwgggg###", "#wggggwggggwgggg###",
    "#wggggwggggwgggg###", "#wggggwggggwgggg###", "#wggggwggggwgggg###", "#wggggwggggwgggg#..",
    "#wwwwwwwwwwwwwww#..", "#################..", "...................", "...................",
};

constexpr const char* kBusyPauseRows[18] = {
    "..##############..", ".################.", "##################", "##################",
    "####www####www####", "####www####www####", "####www####www####", "####www####www####",
    "####www####www####", "####www####www####", "####www####www####", "####www####www####",
    "####www####www####", "####www####www####", "##################", "##################",
    ".################.", "..##############..",
};

constexpr const char* kCommandPauseRows[18] = {
    "..bbbbbbbbbbbbbb..", ".bwwwwwwwwwwwwwwb.", "bwwwwwwwwwwwwwwwwb", "bwwwwwwwwwwwwwwwwb",
    "bwwwbbbwwwwbbbwwwb", "bwwwbbbwwwwbbbwwwb", "bwwwbbbwwwwbbbwwwb", "bwwwbbbwwwwbbbwwwb",
    "bwwwbbbwwwwbbbwwwb", "bwwwbbbwwwwbbbwwwb", "bwwwbbbwwwwbbbwwwb", "bwwwbbbwwwwbbbwwwb",
    "bwwwbbbwwwwbbbwwwb", "bwwwbbbwwwwbbbwwwb", "bwwwwwwwwwwwwwwwwb", "bwwwwwwwwwwwwwwwwb",
    ".bwwwwwwwwwwwwwwb.", "..bbbbbbbbbbbbbb..",
};

constexpr const char* kShiftRows[18] = {
    "..................", "..................", "........kk........", ".......kkkk.......",
    "......kkkkkk......", ".....kkkkkkkk.....", "....kkkkkkkkkk....", "...kkkkkkkkkkkk...",
    "..kkkkkkkkkkkkkk..", "......kkkkkk......", "......kkkkkk......", "......kkkkkk......",
    "......kkkkkk......", "......kkkkkk......", "......kkkkkk......", "......kkkkkk......",
    "..................", "..................",
};

constexpr auto kBattery = kitPaint<19, 16>(kBatteryRows);
constexpr auto kBusyPause = kitPaint<18, 18>(kBusyPauseRows);
constexpr auto kCommandPause = kitPaint<18, 18>(kCommandPauseRows);
constexpr auto kShift = kitPaint<18, 18>(kShiftRows);

// Eight dots on a circle; the largest dot moves on by one place per phase.
// Coordinates are in half pixels about the image's centre (17, 17).
struct KitSpinnerArt {
    unsigned char bits[8][18 * 3];
};

constexpr KitSpinnerArt paintSpinner() {
    constexpr int dots[8][2] = {{29, 17}, {25, 25}, {17, 29}, {9, 25}, {5, 17}, {9, 9}, {17, 5}, {25, 9}};
    constexpr int radius[8] = {5, 4, 4, 3, 3, 2, 2, 2};
    KitSpinnerArt s{};
    for (int phase = 0; phase < 8; ++phase)
        for (int d = 0; d < 8; ++d) {
            // Rank tells how many places dot d trails the largest one. In phase 2, dot 2 has rank
            // 0 and radius 5, dot 1 has rank 1 and radius 4, and dot 3 has rank (2 - 3 + 8) % 8 =
            // 7 and radius 2. Adding 8 keeps the remainder from going negative.
            const int rank = (phase - d + 8) % 8;
            const int rr = radius[rank] * radius[rank];
            for (int y = 0; y < 18; ++y)
                for (int x = 0; x < 18; ++x) {
                    // A pixel's centre lies at 2x + 1 half pixels: pixel (14, 8) is at (29, 17),
                    // exactly the centre of dot 0.
                    const int dx = 2 * x + 1 - dots[d][0], dy = 2 * y + 1 - dots[d][1];
                    // The leftmost pixel is the highest bit: x = 10 sets 0x20 in the row's second
                    // byte. Dots that overlap simply merge.
                    if (dx * dx + dy * dy <= rr) s.bits[phase][y * 3 + x / 8] |= (unsigned char)(0x80 >> (x % 8));
                }
        }
    return s;
}

constexpr KitSpinnerArt kSpinner = paintSpinner();

constexpr KitBitmap kitArt16(const unsigned short* px, int w, int h) { return KitConstBitmap16(px, w, h, kArtClear); }

// The bits hold shape only; KitScreen::CalcDisplay sets the colour on its own copy before each
// pass.
constexpr KitBitmap spinnerPhase(int phase) { return KitConstBitmap1(kSpinner.bits[phase], 18, 18, 0x5ACB); }
}

// constinit makes the compiler refuse a value that would need code at program start, so static
// constructors elsewhere can already use this image.
constinit const KitBitmap BattaryDataFull = kitArt16(kBattery.px, 19, 16);
const KitBitmap BattaryBusyPause = kitArt16(kBusyPause.px, 18, 18);
const KitBitmap BattaryCommandPause = kitArt16(kCommandPause.px, 18, 18);
const KitBitmap BattaryShift = kitArt16(kShift.px, 18, 18);
// Indexed by gKit.spinnerPhase, which KitScreen::CalcDisplay keeps between 0 and 7.
const KitBitmap enzan_bitmap[8] = {spinnerPhase(0), spinnerPhase(1), spinnerPhase(2), spinnerPhase(3),
                                   spinnerPhase(4), spinnerPhase(5), spinnerPhase(6), spinnerPhase(7)};
