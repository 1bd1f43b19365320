// The styles the geometry window's Style command hands to its colour and
// style popups and takes back from them: five entries of a kind word and
// a value (colours 252 mixed, 254 none, 255 not set).
#pragma once

#include <cstdint>

struct _color_item {
    uint16_t chara_kind = 2;
    uint16_t chara_color = 255;
    uint16_t chara_spare = 0;
    uint16_t line_style_kind = 14;
    // The line-style code: 0 mixed, 18 thin, 2 normal, 3 thick.
    uint8_t line_style = 0;
    uint8_t line_style_spare = 0;
    uint16_t line_style_word = 0;
    uint16_t line_kind = 5;
    uint16_t line_color = 255;
    uint16_t line_spare = 0;
    uint16_t area_kind = 9;
    uint16_t area_color = 255;
    uint16_t area_flags = 0x8000;
    uint16_t area_style_kind = 16;
    // The fill pattern: 2 mixed or unchanged.
    uint8_t area_style = 2;
    uint8_t area_style_spare = 0;
};
static_assert(sizeof(_color_item) == 28);
