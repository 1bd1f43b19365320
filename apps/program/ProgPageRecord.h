// The saved page of the program output window: main-memory variable
// "PrgWiWk2" of "@APLWORK" (type 5), values in host byte order. The line
// position and the page height, then one entry per text (kind word, y and x
// offsets from the page origin, colour, the text with its NUL padded to a
// multiple of 4) and a zero word.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int PROG_PAGE_PRINT = 0x10;
constexpr int PROG_PAGE_LOCATE = 0x20;
// Justification codes of the kind word.
constexpr int PROG_PAGE_LEFT = 1;
constexpr int PROG_PAGE_CENTRE = 2;
constexpr int PROG_PAGE_RIGHT = 4;

struct ProgPageEntry {
    int kind = PROG_PAGE_PRINT; // 0x10 a Print line, 0x20 a Locate text
    int justification = PROG_PAGE_LEFT;
    int32_t y = 0;
    int32_t x = 0;
    uint16_t colour = 0;
    std::string text;
};

struct ProgPage {
    int32_t linePosition = -19;
    int32_t height = 0;
    std::vector<ProgPageEntry> entries;
};

// The record's bytes.
std::vector<unsigned char> ProgPageEncode(const ProgPage& page);
// Reads a record as far as it is whole: false when even the line position
// is missing. An entry whose text runs past the record ends the reading;
// a text ends at its first NUL.
bool ProgPageDecode(const unsigned char* data, size_t size, ProgPage& page);

// The variable's place.
extern const char PROG_PAGE_FOLDER[];
extern const char PROG_PAGE_NAME[];
