// Every character a palette key types can be drawn where it shows: on the
// calculator's screen by its bitmap font, and on the desktop (the key's
// picture, a copy to another program) by the fonts the program has. The
// lenticular brackets of the Symbols palette showed as empty boxes on their
// keys and as boxes on the screen once typed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QString>
#include <QSvgRenderer>
#include <QUrl>
#include <QVariantMap>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "core/CalculatorCharset.h"
#include "host/StartUpFonts.h"
#include "toolkit/kit/KitFontData.h"

namespace shown_characters_test {

// Whether the chain of fonts starting at font has a glyph with ink for
// code (a glyph of no width, or all blank, shows nothing or the box).
bool HasGlyph(const KitFont* font, unsigned code) {
    for (const KitFont* f = font; f; f = f->next) {
        if (code < f->first || code > f->last) continue;
        const unsigned at = code - f->first;
        const unsigned left = f->offsets[at], right = f->offsets[at + 1];
        for (unsigned row = 0; row < f->height; ++row)
            for (unsigned x = left; x < right; ++x)
                if (f->glyphs[row * f->lineBytes + x / 8] & (0x80 >> (x % 8))) return true;
        return false;
    }
    return false;
}

// The calculator's characters: ASCII and the two-byte codes of the lead
// bytes 0xEC to 0xEE. (Keys also type templates, 0xF1xx, which are not
// characters of their own.)
bool IsCharacter(unsigned code) { return (code > 0x20 && code < 0x7F) || (code >= 0xEC00 && code <= 0xEEFF); }

class ShownCharacters : public ::testing::Test {
protected:
    void SetUp() override {
        host_test::shellApplication();
        QdAddShippedFonts();
        engine = std::make_unique<QQmlEngine>();
        QQmlComponent table(engine.get(), QUrl("qrc:/data/palettes/KeyCode.qml"));
        object.reset(table.create());
        ASSERT_NE(object, nullptr) << qPrintable(table.errorString());
        codes = object->property("charCode").toMap();
        ASSERT_GT(codes.size(), 300);
    }
    void TearDown() override {
        object.reset();
        engine.reset();
    }
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> object;
    QVariantMap codes;
};

// On the calculator's screen, in the fonts its texts and keys use.
TEST_F(ShownCharacters, EveryPaletteKeysCharactersHaveGlyphsOnTheScreen) {
    const struct {
        const char* name;
        const KitFont* font;
    } fonts[] = {{"basic", &basic_font}, {"bold", &bold_font}};
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.name);
        std::string missing;
        for (auto it = codes.begin(); it != codes.end(); ++it)
            for (QChar c : it.value().toString())
                if (IsCharacter(c.unicode()) && !HasGlyph(f.font, c.unicode()))
                    missing += " key " + it.key().toStdString() + " code " + QString::number(c.unicode(), 16).toStdString();
        EXPECT_EQ(missing, "");
    }
}

// The ink of code's glyph in the chain of fonts starting at font, row by
// row ('#' inked); empty when no font of the chain holds it.
std::vector<std::string> GlyphRows(const KitFont* font, unsigned code) {
    for (const KitFont* f = font; f; f = f->next) {
        if (code < f->first || code > f->last) continue;
        const unsigned at = code - f->first;
        std::vector<std::string> rows;
        for (unsigned row = 0; row < f->height; ++row) {
            std::string line;
            for (unsigned x = f->offsets[at]; x < f->offsets[at + 1]; ++x)
                line += f->glyphs[row * f->lineBytes + x / 8] & (0x80 >> (x % 8)) ? '#' : '.';
            rows.push_back(line);
        }
        return rows;
    }
    return {};
}

// The enclosing square's key types a character of its own: on the screen
// it is drawn as its key shows it, a frame round a dotted circle, and so
// neither as the plain square of the key beside it nor as the parallel
// sign it was drawn as. Looked at in the frame's middle row, which holds
// the circle's two side dots inside the frame's two sides.
TEST_F(ShownCharacters, TheEnclosingSquareIsDrawnAsItsKeyShowsIt) {
    const QString square = codes.value(QString::number(0x27C)).toString();
    const QString enclosing = codes.value(QString::number(0x27D)).toString();
    ASSERT_EQ(square.size(), 1);
    ASSERT_EQ(enclosing.size(), 1);
    for (const KitFont* font : {&basic_font, &bold_font, &extra_bold}) {
        const std::vector<std::string> rows = GlyphRows(font, enclosing[0].unicode());
        ASSERT_EQ(rows.size(), 16u);
        EXPECT_NE(rows, GlyphRows(font, square[0].unicode()));
        const std::string& middle = rows[7];
        EXPECT_EQ(std::count(middle.begin(), middle.end(), '#'), 4) << middle;
        // The frame's top and bottom run across the glyph.
        const auto widest = [](const std::string& r) { return std::count(r.begin(), r.end(), '#'); };
        EXPECT_GE(widest(rows[1]), 10) << rows[1];
        EXPECT_GE(widest(rows[14]), 10) << rows[14];
    }
}

// On the desktop, in the font the keys' pictures are drawn with (and a
// copy shows in), its fallbacks and the program's own fonts included.
TEST_F(ShownCharacters, EveryPaletteKeysCharactersHaveGlyphsOnTheDesktop) {
    // As every start of the program does, whichever test ran before.
    QdAddShippedFonts();
    const QFontMetricsF metrics(QFont("DejaVu Sans"));
    std::string missing;
    for (auto it = codes.begin(); it != codes.end(); ++it)
        for (QChar c : it.value().toString()) {
            if (!IsCharacter(c.unicode())) continue;
            // The nabla key types 0xEE27, which the keyboard and a copy
            // take for U+2207 (as its key shows) and the character table
            // for U+2A4D: the key's own character is looked at.
            const unsigned u = c.unicode() == 0xEE27 ? 0x2207 : CalculatorCharToUnicode(c.unicode());
            // A combining mark (the enclosing square) is drawn around
            // nothing on its key: the shaper has its own box for it.
            if (!u || QChar::category(u) == QChar::Mark_Enclosing) continue;
            if (!metrics.inFontUcs4(u))
                missing += " key " + it.key().toStdString() + " U+" + QString::number(u, 16).toStdString();
        }
    EXPECT_EQ(missing, "");
}

// The start waits for the font thread in short steps, serving the engine's
// loader between them: each step ends early once the shipped fonts are
// added, and every later one at once. Without a thread the caller adds them.
TEST(StartUpFontsWait, EndsOnceTheThreadHasAddedTheShippedFonts) {
    host_test::shellApplication();
    StartUpFonts none;
    EXPECT_TRUE(none.WaitForShippedFonts(0));

    StartUpFonts fonts;
    fonts.Start();
    bool added = false;
    for (int step = 0; step < 20000 && !added; ++step)
        added = fonts.WaitForShippedFonts(1);
    ASSERT_TRUE(added);
    EXPECT_TRUE(fonts.WaitForShippedFonts(0));
    // The lenticular brackets come from the shipped fallback alone.
    EXPECT_TRUE(QFontMetricsF(QFont("DejaVu Sans")).inFontUcs4(0x3010));
    fonts.Finish();
}

// The labels of the fixed window's keys lie inside their keys' faces,
// clear of the rounded edges, drawn in the font the page draws them with.
// ("Keyboard" ran over both edges of its key.)
TEST(KeyFaces, EveryHardKeyLabelFitsItsKey) {
    host_test::shellApplication();
    int looked = 0;
    for (const char* folder : {":/images/hardkey/normal", ":/images/hardkey/reverse"}) {
        for (const QFileInfo& file : QDir(folder).entryInfoList({"*.svg"}, QDir::Files, QDir::Name)) {
            if (file.fileName() == "background.svg") continue;
            SCOPED_TRACE(file.filePath().toStdString());
            QFile f(file.filePath());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray svg = f.readAll();
            QByteArray bare = svg;
            bare.replace(QRegularExpression("<text[^>]*>[^<]*</text>").match(QString::fromUtf8(svg)).captured(0).toUtf8(),
                         QByteArray());
            ASSERT_NE(bare, svg) << "no label";
            auto draw = [](const QByteArray& drawing) {
                QSvgRenderer renderer(drawing);
                QImage picture(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
                picture.fill(Qt::transparent);
                QPainter painter(&picture);
                renderer.render(&painter);
                return picture;
            };
            const QImage with = draw(svg), without = draw(bare);
            int left = with.width(), right = -1;
            for (int y = 0; y < with.height(); ++y)
                for (int x = 0; x < with.width(); ++x)
                    if (with.pixel(x, y) != without.pixel(x, y)) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            ASSERT_GE(right, 0) << "the label draws nothing";
            // The face runs from x 1 to width - 2 with corners of radius 7;
            // a label's ink keeps three pixels from its sides.
            EXPECT_GE(left, 4) << "the label runs over the key's left edge";
            EXPECT_LE(right, with.width() - 5) << "the label runs over the key's right edge";
            ++looked;
        }
    }
    EXPECT_GT(looked, 40);
}

} // namespace shown_characters_test
