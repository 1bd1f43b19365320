// The physics add-in's read-only data: the 118 elements, the grid that
// places them in the periodic table, their positions and up/down
// neighbours, the orders of the search list, the 39 fundamental constants
// and the element photographs. Texts are message numbers, so they follow
// the calculator's language.
#pragma once

#include <cstdint>
#include <string>

// A photograph: 200 x 126 pixels of RGB565, high byte first, as one zlib
// stream of `compressedSize` bytes.
struct QuarkelPicture {
    uint16_t width;
    uint16_t height;
    uint16_t bitsPerPixel;
    uint16_t format;
    uint64_t compressedSize;
    const unsigned char* data;
};

struct QuarkelElement {
    const char* symbol;
    int32_t name;         // message
    int32_t category;     // message: 3092 metal, 3085 transition metal, 3091 non-metal
    int32_t series;       // message, -1 for none
    int32_t reserved1;
    const char* configuration;  // calculator text, null when unknown
    int32_t description;  // message
    int32_t reserved2;
    int16_t picture;      // index of the photograph
    const char* mass;     // standard atomic weight, or a mass number
    int16_t isotope;      // 1: mass is the longest-lived isotope's mass number
    int16_t state;        // at room temperature: 0 solid, 1 liquid, 2 gas
};

struct QuarkelConstant {
    const char* symbol;  // calculator text
    const char* value;   // calculator number text
    int32_t name;        // message; a second line gives the defining relation
    const char* unit;    // calculator text
};

constexpr int kQuarkelElementCount = 118;
constexpr int kQuarkelConstantCount = 39;
constexpr int kQuarkelPictureCount = 79;
constexpr int kQuarkelGridRows = 9;
constexpr int kQuarkelGridColumns = 18;
constexpr int kQuarkelPictureWidth = 200;
constexpr int kQuarkelPictureHeight = 126;
constexpr int kQuarkelPictureBytes = kQuarkelPictureWidth * kQuarkelPictureHeight * 2;

// Atomic numbers wrap: 0 is 118 and 119 is 1 (and so on around).
int QuarkelWrapElement(int number);
// The element of that number, wrapped.
const QuarkelElement& QuarkelElementOf(int number);
// The constant of index 0-38 (clamped).
const QuarkelConstant& QuarkelConstantOf(int index);
// The photograph of an element (wrapped number).
const QuarkelPicture& QuarkelPictureOf(int number);
const QuarkelPicture& QuarkelPictureAt(int index);

// Inflates a photograph into 25,200 pixels ready to draw (each turned to
// the machine's byte order). A stream that does not give exactly 50,400
// bytes leaves the picture blank (white) and answers false.
bool QuarkelInflatePicture(const QuarkelPicture& picture, uint16_t* pixels);

// The atomic number in a grid cell, -1 when empty or outside.
short QuarkelGridCell(int row, int column);
// Where an element's cursor stands; La and Ac stand in the lanthanide and
// actinide rows.
struct QuarkelCell {
    short column;
    short row;
};
QuarkelCell QuarkelPosition(int number);
// The nearest element above / below in the same column, wrapping around.
int QuarkelUpperNeighbour(int number);
int QuarkelLowerNeighbour(int number);

// The search list's orders.
enum QuarkelSortKey { QuarkelByNumber, QuarkelBySymbol, QuarkelByWeight, QuarkelByName };
// 118 atomic numbers in the order of the key; for names, in the language
// of number 0-4 (German, English, Spanish, French, Finnish; another number
// takes English).
const short* QuarkelSortOrder(QuarkelSortKey key, int language = 1);

// The constants' groups: 5 pages of the constants window.
constexpr int kQuarkelConstantPages = 5;
int QuarkelPageFirst(int page);  // page 1-5
int QuarkelPageLast(int page);
int QuarkelPageMessage(int page);
int QuarkelPageOfConstant(int index);

// A shown number as the number reader takes it: the calculator's exponent
// character becomes the exponent code of number texts.
std::string QuarkelNumberText(const char* shown);

// The text of message n in the calculator's language, "" for -1.
const char* QuarkelGetLang(int n);
