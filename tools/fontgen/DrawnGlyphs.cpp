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

const Drawn kDrawn[] = {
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

unsigned drawnCharacter(unsigned code) { return code == 0xEE92 ? 0x00B7 : 0; }

unsigned overlinedCharacter(unsigned code) { return code == 0xEE0C ? 'x' : code == 0xEE0D ? 'y' : 0; }
