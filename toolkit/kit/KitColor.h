// The colour pair of a drawing call: 16-bit RGB 5-6-5 screen colours and
// the flags that choose filling and the checkerboard text backgrounds.
#pragma once

struct KitColor {
    enum : unsigned char { Fill = 0x01, CheckerOdd = 0x10, CheckerEven = 0x20 };

    unsigned short foreground = 0;
    unsigned short background = 0;
    unsigned char flags = 0;

    KitColor() = default;
    KitColor(unsigned short fg, unsigned short bg, unsigned char f = 0)
        : foreground(fg), background(bg), flags(f) {}
};
