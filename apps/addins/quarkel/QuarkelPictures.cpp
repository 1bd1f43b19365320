// The element photographs, drawn here rather than shot: each is a sample on
// a studio backdrop (a lump of metal, a glowing gas tube, a drop of liquid,
// crystals of a non-metal, or the radiation sign for the elements too
// short-lived to show), kept zlib-compressed as the windows expect.
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <vector>

#include "apps/addins/quarkel/QuarkelData.h"

namespace quarkel_pictures {

struct Rgb {
    double r, g, b;
};

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb scale(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }

class Canvas {
public:
    std::array<Rgb, kQuarkelPictureWidth * kQuarkelPictureHeight> px{};

    Rgb& at(int x, int y) { return px[y * kQuarkelPictureWidth + x]; }
    void blend(int x, int y, Rgb c, double alpha) {
        if (x < 0 || y < 0 || x >= kQuarkelPictureWidth || y >= kQuarkelPictureHeight || alpha <= 0)
            return;
        at(x, y) = mix(at(x, y), c, std::min(alpha, 1.0));
    }
    // RGB565, high byte first.
    std::vector<unsigned char> bytes() const {
        std::vector<unsigned char> out;
        out.reserve(kQuarkelPictureBytes);
        for (const Rgb& c : px) {
            auto channel = [](double v, int bits) {
                const int top = (1 << bits) - 1;
                return std::clamp(static_cast<int>(v * top + 0.5), 0, top);
            };
            const int v = channel(c.r, 5) << 11 | channel(c.g, 6) << 5 | channel(c.b, 5);
            out.push_back(static_cast<unsigned char>(v >> 8));
            out.push_back(static_cast<unsigned char>(v & 0xFF));
        }
        return out;
    }
};

constexpr double kPi = 3.14159265358979323846;

// A small deterministic noise source per picture.
struct Seed {
    unsigned state;
    double next() {
        state = state * 1103515245u + 12345u;
        return ((state >> 8) & 0xFFFF) / 65535.0;
    }
};

void backdrop(Canvas& c, Rgb top, Rgb bottom) {
    for (int y = 0; y < kQuarkelPictureHeight; ++y)
        for (int x = 0; x < kQuarkelPictureWidth; ++x) {
            const double dx = (x - 100) / 100.0;
            const double vignette = 1 - 0.25 * dx * dx;
            c.at(x, y) = scale(mix(top, bottom, y / 125.0), vignette);
        }
    // The table edge the sample rests on.
    for (int y = 96; y < kQuarkelPictureHeight; ++y)
        for (int x = 0; x < kQuarkelPictureWidth; ++x)
            c.at(x, y) = mix(c.at(x, y), Rgb{0.85, 0.85, 0.82}, 0.35 + (y - 96) * 0.01);
}

// A lit lump: a blob whose edge wobbles, shaded as a dome lit from the
// upper left, with a highlight; shiny for metals.
void lump(Canvas& c, Rgb colour, Seed& s, bool shiny) {
    double phase[3], amp[3];
    for (int k = 0; k < 3; ++k) {
        phase[k] = s.next() * 2 * kPi;
        amp[k] = 0.04 + 0.07 * s.next();
    }
    const double cx = 100, cy = 68, rx = 58 + 10 * s.next(), ry = 34 + 6 * s.next();
    // Shadow first.
    for (int y = 80; y < 112; ++y)
        for (int x = 20; x < 180; ++x) {
            const double d = std::pow((x - cx - 6) / (rx + 6), 2) + std::pow((y - 100) / 10.0, 2);
            if (d < 1)
                c.blend(x, y, Rgb{0.1, 0.1, 0.1}, 0.45 * (1 - d));
        }
    for (int y = 0; y < kQuarkelPictureHeight; ++y)
        for (int x = 0; x < kQuarkelPictureWidth; ++x) {
            const double dx = (x - cx) / rx, dy = (y - cy) / ry;
            const double angle = std::atan2(dy, dx);
            double edge = 1;
            for (int k = 0; k < 3; ++k)
                edge += amp[k] * std::sin((k + 2) * angle + phase[k]);
            const double r = std::sqrt(dx * dx + dy * dy) / edge;
            if (r >= 1)
                continue;
            const double nz = std::sqrt(1 - r * r);
            const double nx = dx / edge, ny = dy / edge;
            const double light = std::clamp(0.35 + 0.65 * (-0.5 * nx - 0.6 * ny + 0.62 * nz), 0.15, 1.0);
            Rgb p = scale(colour, light);
            if (shiny) {
                const double spec = std::pow(std::max(0.0, -0.45 * nx - 0.55 * ny + 0.7 * nz), 24);
                p = mix(p, Rgb{1, 1, 1}, spec * 0.8);
                // Streaks of the room reflected in the metal.
                p = scale(p, 0.92 + 0.08 * std::sin(x * 0.21 + y * 0.05));
            }
            c.blend(x, y, p, std::min(1.0, (1 - r) * 40));
        }
}

// A discharge tube lying across the picture, glowing in the gas's colour.
void gasTube(Canvas& c, Rgb glow) {
    for (int y = 0; y < kQuarkelPictureHeight; ++y)
        for (int x = 0; x < kQuarkelPictureWidth; ++x) {
            const double dy = (y - 60) / 14.0;
            const double along = x < 24 ? (24 - x) / 14.0 : x > 176 ? (x - 176) / 14.0 : 0;
            const double d = std::sqrt(dy * dy + along * along);
            // Halo, then the glass, then the bright core.
            c.blend(x, y, glow, 0.55 * std::exp(-d * d * 0.6));
            if (d < 1)
                c.blend(x, y, mix(glow, Rgb{1, 1, 1}, 0.55 * (1 - d)), 0.9);
            if (std::fabs(d - 1) < 0.08)
                c.blend(x, y, Rgb{0.9, 0.95, 1}, 0.6);
        }
    // The electrodes at the ends.
    for (int y = 54; y < 67; ++y)
        for (int x : {6, 7, 8, 9, 190, 191, 192, 193})
            c.blend(x, y, Rgb{0.4, 0.4, 0.42}, 1);
}

// A drop resting on the table, lit from above.
void drop(Canvas& c, Rgb colour, bool shiny) {
    for (int y = 0; y < kQuarkelPictureHeight; ++y)
        for (int x = 0; x < kQuarkelPictureWidth; ++x) {
            const double dx = (x - 100) / 62.0, dy = (y - 82) / 22.0;
            const double r = std::sqrt(dx * dx + dy * dy);
            if (r >= 1 || y > 100)
                continue;
            const double nz = std::sqrt(1 - r * r);
            Rgb p = scale(colour, 0.45 + 0.55 * nz);
            const double spec = std::pow(std::max(0.0, -0.3 * dx - 0.6 * dy + 0.75 * nz), shiny ? 30 : 12);
            p = mix(p, Rgb{1, 1, 1}, spec * 0.85);
            c.blend(x, y, p, std::min(1.0, (1 - r) * 30));
        }
}

// A heap of crystals: tilted squares of the element's colour, each face
// lit by its own angle.
void crystals(Canvas& c, Rgb colour, Seed& s) {
    for (int k = 0; k < 9; ++k) {
        const double cx = 45 + 110 * s.next(), cy = 60 + 32 * s.next(), size = 12 + 16 * s.next();
        const double turn = s.next() * kPi / 2, shade = 0.55 + 0.45 * s.next();
        const double cs = std::cos(turn), sn = std::sin(turn);
        for (int y = static_cast<int>(cy - size * 1.5); y <= cy + size * 1.5; ++y)
            for (int x = static_cast<int>(cx - size * 1.5); x <= cx + size * 1.5; ++x) {
                const double u = ((x - cx) * cs + (y - cy) * sn) / size;
                const double v = (-(x - cx) * sn + (y - cy) * cs) / size;
                if (std::fabs(u) + std::fabs(v) > 1)
                    continue;
                const double facet = u + v < 0 ? 1.0 : 0.75;
                c.blend(x, y, scale(colour, shade * facet), 1);
            }
    }
}

// The radiation sign on a plate: the elements that last too short a time
// to be shown share it.
void radiation(Canvas& c) {
    for (int y = 0; y < kQuarkelPictureHeight; ++y)
        for (int x = 0; x < kQuarkelPictureWidth; ++x) {
            const double dx = x - 100, dy = y - 62;
            const double r = std::sqrt(dx * dx + dy * dy);
            if (r > 50)
                continue;
            Rgb p{0.98, 0.82, 0.1};
            const double a = std::atan2(dy, dx) + kPi / 2;
            const double sector = std::fmod(a + 2 * kPi + kPi / 6, 2 * kPi / 3);
            if (r < 7 || (r > 11 && r < 44 && sector < kPi / 3))
                p = Rgb{0.08, 0.08, 0.08};
            c.blend(x, y, p, std::min(1.0, 50 - r));
        }
}

Rgb rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

// The look of an element's sample.
Rgb sampleColour(int n, const QuarkelElement& e) {
    switch (n) {
    case 1: return rgb(230, 120, 220);   // hydrogen glows pink
    case 2: return rgb(255, 220, 170);
    case 6: return rgb(40, 40, 42);      // graphite
    case 7: return rgb(240, 140, 200);
    case 8: return rgb(170, 200, 255);
    case 9: return rgb(230, 230, 140);
    case 10: return rgb(255, 90, 40);
    case 15: return rgb(190, 50, 40);    // red phosphorus
    case 16: return rgb(235, 210, 40);
    case 17: return rgb(190, 220, 90);
    case 18: return rgb(170, 130, 255);
    case 29: return rgb(210, 120, 80);   // copper
    case 33: return rgb(120, 120, 125);
    case 34: return rgb(120, 40, 40);
    case 35: return rgb(140, 30, 10);    // bromine
    case 36: return rgb(230, 240, 255);
    case 53: return rgb(70, 40, 90);     // iodine
    case 54: return rgb(150, 170, 255);
    case 55: return rgb(225, 200, 130);  // caesium is golden
    case 79: return rgb(240, 195, 70);   // gold
    case 80: return rgb(200, 200, 205);  // mercury
    case 86: return rgb(240, 80, 80);
    case 5: return rgb(90, 70, 60);
    case 14: return rgb(110, 115, 135);
    case 52: return rgb(150, 150, 155);
    default: break;
    }
    // Silvery metals, each a little warmer or cooler.
    const double t = (n * 37 % 23) / 22.0;
    (void)e;
    return mix(rgb(170, 175, 185), rgb(195, 190, 180), t);
}

std::vector<unsigned char> drawPicture(int index) {
    // The first element that shows this picture decides its look.
    int n = 1;
    while (n <= kQuarkelElementCount && QuarkelElementOf(n).picture != index)
        ++n;
    Canvas c;
    Seed s{static_cast<unsigned>(index * 7919 + 17)};
    const QuarkelElement& e = QuarkelElementOf(n);
    if (index == 0) {
        backdrop(c, rgb(70, 72, 80), rgb(30, 30, 36));
        radiation(c);
        return c.bytes();
    }
    const Rgb colour = sampleColour(n, e);
    if (e.state == 2) {
        backdrop(c, rgb(20, 22, 30), rgb(8, 8, 12));
        gasTube(c, colour);
    } else if (e.state == 1) {
        backdrop(c, rgb(210, 214, 220), rgb(150, 152, 160));
        drop(c, colour, n == 80);
    } else if (e.category == 3091) {
        backdrop(c, rgb(215, 218, 222), rgb(140, 144, 150));
        crystals(c, colour, s);
    } else {
        backdrop(c, rgb(205, 208, 214), rgb(120, 124, 132));
        lump(c, colour, s, true);
    }
    return c.bytes();
}

// Each picture is drawn and compressed when first asked for, then kept.
struct Store {
    std::mutex lock;
    std::array<std::vector<unsigned char>, kQuarkelPictureCount> streams;
    std::array<QuarkelPicture, kQuarkelPictureCount> pictures{};
    std::array<bool, kQuarkelPictureCount> made{};
};

Store& store() {
    static Store st;
    return st;
}

} // namespace quarkel_pictures

using namespace quarkel_pictures;

const QuarkelPicture& QuarkelPictureAt(int index) {
    const int i = index < 0 || index >= kQuarkelPictureCount ? 0 : index;
    Store& st = store();
    std::lock_guard<std::mutex> hold(st.lock);
    if (!st.made[i]) {
        const std::vector<unsigned char> pixels = drawPicture(i);
        uLongf size = compressBound(pixels.size());
        std::vector<unsigned char>& z = st.streams[i];
        z.resize(size);
        if (compress2(z.data(), &size, pixels.data(), pixels.size(), 9) != Z_OK)
            size = 0;
        z.resize(size);
        st.pictures[i] = QuarkelPicture{kQuarkelPictureWidth, kQuarkelPictureHeight, 16, 9, size, z.data()};
        st.made[i] = true;
    }
    return st.pictures[i];
}

const QuarkelPicture& QuarkelPictureOf(int number) { return QuarkelPictureAt(QuarkelElementOf(number).picture); }

bool QuarkelInflatePicture(const QuarkelPicture& picture, uint16_t* pixels) {
    std::vector<unsigned char> bytes(kQuarkelPictureBytes + 1);
    uLongf size = bytes.size();
    const bool whole = picture.data && picture.compressedSize <= 0xFFFFFFFFu &&
                       uncompress(bytes.data(), &size, picture.data, static_cast<uLong>(picture.compressedSize)) == Z_OK &&
                       size == static_cast<uLongf>(kQuarkelPictureBytes);
    for (int i = 0; i < kQuarkelPictureWidth * kQuarkelPictureHeight; ++i)
        pixels[i] = whole ? static_cast<uint16_t>(bytes[2 * i] << 8 | bytes[2 * i + 1]) : 0xFFFF;
    return whole;
}
