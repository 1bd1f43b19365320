// Generates the toolkit's bitmap fonts as C++ tables from a TrueType font.
//   fontgen <regular.ttf> <bold.ttf> <output-folder>
// Run by hand (QT_QPA_PLATFORM=offscreen); the output is committed, so the
// build needs no font package.
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextStream>

#include "core/CalculatorCharset.h"
#include "DrawnGlyphs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

namespace {

struct Style {
    const char* name;
    QFont font;
    int height;
    int baseline;
    bool embolden;
};

struct Glyph {
    int width = 0;
    std::vector<std::vector<bool>> rows;
};

Glyph render(const Style& st, unsigned code) {
    Glyph g;
    if (const unsigned letter = overlinedCharacter(code)) {
        // The letter with a bar two rows above its top, across its ink.
        g = render(st, letter);
        int top = st.height, left = g.width, right = -1;
        for (int y = 0; y < st.height; ++y)
            for (int x = 0; x < g.width; ++x)
                if (g.rows[y][x]) {
                    top = std::min(top, y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        const int bar = top - 2;
        if (right >= 0 && bar >= 0)
            for (int x = left; x <= right; ++x) g.rows[bar][x] = true;
        return g;
    }
    const unsigned u = drawnCharacter(code) ? drawnCharacter(code) : CalculatorCharToUnicode(code);
    g.rows.assign(st.height, {});
    if (const auto* parts = composedGlyph(code)) {
        for (unsigned part : *parts) {
            const Glyph piece = render(st, part);
            for (int y = 0; y < st.height; ++y) g.rows[y].insert(g.rows[y].end(), piece.rows[y].begin(), piece.rows[y].end());
            g.width += piece.width;
        }
        return g;
    }
    if (const auto* drawn = drawnGlyph(st.name, code)) {
        g.width = (int)std::strlen(drawn->front());
        for (int y = 0; y < st.height; ++y) {
            g.rows[y].assign(g.width, false);
            for (int x = 0; y < (int)drawn->size() && x < g.width; ++x) g.rows[y][x] = (*drawn)[y][x] == '#';
        }
        return g;
    }
    if (!u) return g;
    QRawFont raw = QRawFont::fromFont(st.font);
    if (u != 0x20 && !raw.supportsCharacter(QChar((ushort)u))) return g;
    QFontMetrics fm(st.font);
    const QString s(QChar((ushort)u));
    int advance = fm.horizontalAdvance(s);
    if (advance <= 0) advance = 1;
    if (st.embolden) ++advance;
    QImage img(advance + 8, st.height, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setFont(st.font);
        p.setPen(Qt::black);
        p.drawText(0, st.baseline, s);
        if (st.embolden) p.drawText(1, st.baseline, s);
    }
    g.width = advance;
    for (int y = 0; y < st.height; ++y) {
        g.rows[y].assign(advance, false);
        for (int x = 0; x < advance; ++x) g.rows[y][x] = qGray(img.pixel(x, y)) < 128;
    }
    return g;
}

void writeChain(QTextStream& out, const Style& st, const char* name, const std::vector<std::pair<unsigned, unsigned>>& ranges) {
    for (size_t part = 0; part < ranges.size(); ++part) {
        const auto [first, last] = ranges[part];
        std::vector<Glyph> glyphs;
        std::vector<int> offsets{0};
        for (unsigned c = first; c <= last; ++c) {
            glyphs.push_back(render(st, c));
            offsets.push_back(offsets.back() + glyphs.back().width);
        }
        const int total = offsets.back();
        const int lineBytes = (total + 7) / 8 + 1;
        std::vector<unsigned char> strip((size_t)lineBytes * st.height, 0);
        for (size_t i = 0; i < glyphs.size(); ++i)
            for (int y = 0; y < st.height; ++y)
                for (int x = 0; x < glyphs[i].width; ++x)
                    if (glyphs[i].rows[y][x]) {
                        const int col = offsets[i] + x;
                        strip[(size_t)y * lineBytes + col / 8] |= (unsigned char)(0x80 >> (col % 8));
                    }
        const QString id = part ? QString("%1%2").arg(name).arg(part) : QString(name);
        out << "\n// " << id << ": codes 0x" << QString::number(first, 16).toUpper() << "-0x"
            << QString::number(last, 16).toUpper() << "\n";
        out << "static const unsigned short " << id << "_offsets[] = {";
        for (size_t i = 0; i < offsets.size(); ++i) out << (i % 16 ? " " : "\n    ") << offsets[i] << ",";
        out << "\n};\n";
        out << "static const unsigned char " << id << "_glyphs[] = {";
        for (size_t i = 0; i < strip.size(); ++i)
            out << (i % 16 ? " " : "\n    ") << "0x" << QString::number(strip[i], 16).rightJustified(2, '0') << ",";
        out << "\n};\n";
    }
    for (size_t part = ranges.size(); part-- > 0;) {
        const auto [first, last] = ranges[part];
        const QString id = part ? QString("%1%2").arg(name).arg(part) : QString(name);
        const QString next = part + 1 < ranges.size() ? QString("&%1%2").arg(name).arg(part + 1) : QString("nullptr");
        out << "KitFont " << id << " = {1, " << st.height << ", 0, " << st.height << ", sizeof(" << id
            << "_glyphs) / " << st.height << ", 0x" << QString::number(first, 16).toUpper() << ", 0x"
            << QString::number(last, 16).toUpper() << ", " << id << "_offsets, " << next << ", " << id
            << "_glyphs};\n";
    }
}

bool writeFile(const QString& path, const std::function<void(QTextStream&)>& body) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QTextStream out(&f);
    out << "// Generated by tools/fontgen from a free font; do not edit by hand.\n";
    out << "#include \"toolkit/kit/KitFontData.h\"\n";
    body(out);
    return true;
}
}

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: fontgen <regular.ttf> <bold.ttf> <output-folder>\n");
        return 2;
    }
    const int regularId = QFontDatabase::addApplicationFont(argv[1]);
    const int boldId = QFontDatabase::addApplicationFont(argv[2]);
    if (regularId < 0 || boldId < 0) {
        std::fprintf(stderr, "cannot load the fonts\n");
        return 1;
    }
    auto makeFont = [](int id, int pixels, bool bold) {
        QFont f(QFontDatabase::applicationFontFamilies(id).value(0));
        f.setPixelSize(pixels);
        f.setBold(bold);
        f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias | QFont::PreferBitmap));
        f.setHintingPreference(QFont::PreferFullHinting);
        return f;
    };
    const Style basic{"basic", makeFont(regularId, 13, false), 16, 12, false};
    const Style bold{"bold", makeFont(boldId, 13, true), 16, 12, false};
    const Style mini{"mini", makeFont(regularId, 9, false), 11, 8, false};
    const Style extra{"extra", makeFont(boldId, 13, true), 16, 12, true};
    const QString dir = argv[3];
    bool ok = true;
    ok &= writeFile(dir + "/KitFontBasic.cpp", [&](QTextStream& out) {
        writeChain(out, basic, "basic_font", {{0x00, 0x7F}, {0xEC00, 0xECFE}, {0xED01, 0xEDFE}, {0xEE01, 0xEEC2}});
    });
    ok &= writeFile(dir + "/KitFontBold.cpp", [&](QTextStream& out) {
        writeChain(out, bold, "bold_font", {{0x20, 0x7F}, {0xEC01, 0xECFE}, {0xED01, 0xEDFE}, {0xEE01, 0xEEC2}});
        out << "KitFont bold_font_Shadow = {1, 16, 0, 16, sizeof(bold_font_glyphs) / 16, 0x20, 0x7F, "
               "bold_font_offsets, &bold_font1, bold_font_glyphs};\n";
    });
    ok &= writeFile(dir + "/KitFontMini.cpp", [&](QTextStream& out) {
        // The small font draws texts of every language (the periodic
        // table's legend): it covers the two-byte ranges as the others do.
        writeChain(out, mini, "basic_font_mini", {{0x20, 0x7F}, {0xEC01, 0xECFE}, {0xED01, 0xEDFE}, {0xEE01, 0xEEC2}});
    });
    ok &= writeFile(dir + "/KitFontExtraBold.cpp", [&](QTextStream& out) {
        writeChain(out, extra, "extra_bold", {{0x00, 0x7F}, {0xEC01, 0xECFE}, {0xED01, 0xEDFE}, {0xEE01, 0xEEC0}});
    });
    return ok ? 0 : 1;
}
