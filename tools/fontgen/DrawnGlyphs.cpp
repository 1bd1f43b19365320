#include "DrawnGlyphs.h"

#include <cstring>
#include <utility>

namespace {

struct Drawn {
    const char* style;
    unsigned code;
    std::vector<const char*> rows;
};

// Superscript "-1" (inverse keys): the superscript minus and one of the same
// style side by side, on their rows. Caps lock: the shift arrow of the same
// style over a bar. The up arrow of the symbol keys: a stroke from the left
// that turns up into the arrowhead, on the rows of the other arrows. The
// product symbol (the frame menu's first button): a Q in a rounded frame,
// two cells wide.
const std::vector<const char*> kSymbolThin = {
    ".................",
    "..#############..",
    ".#.............#.",
    ".#....#####....#.",
    ".#...#.....#...#.",
    ".#..#.......#..#.",
    ".#..#.......#..#.",
    ".#..#.......#..#.",
    ".#..#....#..#..#.",
    ".#...#....##...#.",
    ".#....######...#.",
    ".#..........#..#.",
    "..#############..",
};
const std::vector<const char*> kSymbolBold = {
    ".................",
    "..#############..",
    ".##...........##.",
    ".#....#####....#.",
    ".#...##...##...#.",
    ".#..##.....##..#.",
    ".#..##.....##..#.",
    ".#..##.....##..#.",
    ".#..##...#.##..#.",
    ".#...##...###..#.",
    ".#....#######..#.",
    ".#..........##.#.",
    ".##...........##.",
    "..#############..",
};

// The lenticular brackets of the Symbols palette, the lock and the open
// lock it types, and the subscript "-1" of the Math palette.
const std::vector<const char*> kLeftLenticular = {
    ".......", ".......", ".#####.", ".####..", ".###...", ".##....", ".##....", ".##....",
    ".##....", ".##....", ".##....", ".###...", ".####..", ".#####.",
};
const std::vector<const char*> kRightLenticular = {
    ".......", ".......", ".#####.", "..####.", "...###.", "....##.", "....##.", "....##.",
    "....##.", "....##.", "....##.", "...###.", "..####.", ".#####.",
};
const std::vector<const char*> kLock = {
    "..........", "..........", "...####...", "..#....#..", "..#....#..", "..#....#..", ".########.",
    ".########.", ".###..###.", ".###..###.", ".########.", ".########.",
};
const std::vector<const char*> kOpenLock = {
    "...........", "...........", "......####.", ".....#....#", ".....#....#", ".....#.....",
    ".########..", ".########..", ".###..###..", ".###..###..", ".########..", ".########..",
};
const std::vector<const char*> kSubscriptInverse = {
    "..........", "..........", "..........", "..........", "..........", "..........", "..........",
    "..........", "......##..", ".......#..", ".####..#..", ".......#..", "......###.",
};
// The enclosing square of the Math and Symbols palettes: a frame round a
// dotted circle, as its key shows it (a frame alone is the square's own
// character).
const std::vector<const char*> kEnclosingSquare = {
    "..............", ".############.", ".#..........#.", ".#..........#.", ".#....##....#.", ".#..#....#..#.",
    ".#..........#.", ".#.#......#.#.", ".#.#......#.#.", ".#..........#.", ".#..#....#..#.", ".#....##....#.",
    ".#..........#.", ".#..........#.", ".############.", "..............",
};

const Drawn kDrawn[] = {
    {"basic", 0xEE84, kEnclosingSquare},
    {"bold", 0xEE84, kEnclosingSquare},
    {"extra", 0xEE84, kEnclosingSquare},
    {"basic", 0xEE76, kLeftLenticular},
    {"bold", 0xEE76, kLeftLenticular},
    {"extra", 0xEE76, kLeftLenticular},
    {"basic", 0xEE77, kRightLenticular},
    {"bold", 0xEE77, kRightLenticular},
    {"extra", 0xEE77, kRightLenticular},
    {"basic", 0xEE7B, kLock},
    {"bold", 0xEE7B, kLock},
    {"extra", 0xEE7B, kLock},
    {"basic", 0xEE7C, kOpenLock},
    {"bold", 0xEE7C, kOpenLock},
    {"extra", 0xEE7C, kOpenLock},
    {"basic", 0xECFC, kSubscriptInverse},
    {"bold", 0xECFC, kSubscriptInverse},
    {"extra", 0xECFC, kSubscriptInverse},
    {"basic", 0xEE97, {
        "...........",
        "...........",
        ".......#...",
        "......###..",
        ".....#.#.#.",
        ".......#...",
        ".......#...",
        ".......#...",
        ".......#...",
        ".......#...",
        "......#....",
        ".#####.....",
    }},
    {"bold", 0xEE97, {
        "............",
        "............",
        ".......##...",
        "......####..",
        ".....######.",
        ".....#.##.#.",
        ".......##...",
        ".......##...",
        ".......##...",
        "......###...",
        ".#######....",
        ".######.....",
    }},
    {"extra", 0xEE97, {
        ".............",
        ".............",
        "........#....",
        ".......###...",
        "......#####..",
        ".....#######.",
        ".....#######.",
        ".......###...",
        ".......###...",
        "......####...",
        ".#########...",
        ".########....",
    }},
    {"basic", 0xEEA0, kSymbolThin},
    {"bold", 0xEEA0, kSymbolBold},
    {"extra", 0xEEA0, kSymbolBold},
    {"basic", 0xEDFC, {
        "..........",
        "..........",
        "..........",
        "......##..",
        ".......#..",
        ".####..#..",
        ".......#..",
        "......###.",
    }},
    {"bold", 0xEDFC, {
        "..........",
        "..........",
        "..........",
        "......##..",
        ".......#..",
        ".####..#..",
        ".......#..",
        ".......#..",
        "......###.",
    }},
    {"extra", 0xEDFC, {
        "............",
        "............",
        "............",
        ".......###..",
        "........##..",
        ".#####..##..",
        "........##..",
        "........##..",
        ".......####.",
    }},
    {"basic", 0xEE9C, {
        "...........",
        "...........",
        ".....#.....",
        "....#.#....",
        "...#...#...",
        "....#.#....",
        "....#.#....",
        "....#.#....",
        "....###....",
        "...........",
        "....###....",
        "....###....",
    }},
    {"bold", 0xEE9C, {
        "...........",
        "...........",
        ".....#.....",
        "....###....",
        "...#..##...",
        "..###.###..",
        "....#.#....",
        "....#.#....",
        "....###....",
        "...........",
        "....###....",
        "....###....",
    }},
    {"extra", 0xEE9C, {
        "............",
        "............",
        ".....##.....",
        "....####....",
        "...##.###...",
        "..########..",
        "....####....",
        "....####....",
        "....####....",
        "............",
        "....####....",
        "....####....",
    }},
};

}

// The times-ten-to-the-x key: the multiplication sign, "10" and the
// superscript x of the same style.
const std::pair<unsigned, std::vector<unsigned>> kComposed[] = {
    {0xEE9F, {0xEE10, '1', '0', 0xEE93}},
    // The double slash of the Math palette.
    {0xEEA7, {'/', '/'}},
};

const std::vector<const char*>* drawnGlyph(const char* style, unsigned code) {
    for (const Drawn& d : kDrawn)
        if (d.code == code && !std::strcmp(d.style, style)) return &d.rows;
    return nullptr;
}

const std::vector<unsigned>* composedGlyph(unsigned code) {
    for (const auto& [composed, parts] : kComposed)
        if (composed == code) return &parts;
    return nullptr;
}

// The nabla key of the Math palette types 0xEE27, whose text form the free
// font has no glyph for: it is drawn as the nabla its key shows.
unsigned drawnCharacter(unsigned code) { return code == 0xEE92 ? 0x00B7 : code == 0xEE27 ? 0x2207 : 0; }

// The means of x, y and z, and the complements of A, B, P and Q.
unsigned overlinedCharacter(unsigned code) {
    switch (code) {
    case 0xEE0C: return 'x';
    case 0xEE0D: return 'y';
    case 0xEEA8: return 'z';
    case 0xEEA9: return 'A';
    case 0xEEAA: return 'B';
    case 0xEEAB: return 'P';
    case 0xEEAC: return 'Q';
    default: return 0;
    }
}
