// The rich-text writer: the document's frame, pictures (row lengths and
// padding, bottom-up rows, zoom, goal sizes, the colour conversion, an
// outlying child), Unicode escapes and formatted runs, and the copy to
// the desktop clipboard.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>

#include <string>

#include "HostTestSupport.h"
#include "host/BufferScreen.h"
#include "host/QuandrelFile.h"
#include "host/RTFWriter.h"
#include "mathml/StringFormatSplitter.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/widgets/QDModuleWindow.h"

namespace rtf_output_test {

// Builds small documents with RTFWriter and compares them with the exact text expected, starting
// from kStart, the opening that precedes the content. Block widgets supply pictures of known
// colours, and PictureData cuts out their hexadecimal rows so that pixels can be checked by
// offset. Document() gives the text so far without the last brace, while Closed() and the
// clipboard copy end with it. PageWindow acts as a printable module and records whether the print
// path called it and with what page size. Tests that draw widgets hold a kittest::Toolkit while
// they do.
const std::string kStart = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial Unicode MS;\\f1\\fcharset2 Symbol;}}\\uc1 ";

// A widget that fills itself with one colour.
class Block : public KitThing {
public:
    Block(const KitRect& r, uint16_t c) : KitThing(r, 0, BorderNone), colour(c) {}
    // Fills its own rectangle first, so that children drawn afterwards lie on top. The edges are
    // inclusive, and without a screen nothing is drawn.
    void Draw() override {
        KitScreen* scr = Screen();
        if (!scr) return;
        scr->BeginDraw(this);
        for (short y = fullRect.top; y <= fullRect.bottom; ++y)
            for (short x = fullRect.left; x <= fullRect.right; ++x) scr->PlotPointView(x, y, colour, 0);
        if (first) DrawChildren();
        scr->EndDraw();
    }
    // Red, green and blue in 5, 6 and 5 bits, so 0x001F is full blue.
    uint16_t colour;
};

// The hexadecimal picture rows of the document's first picture.
std::string PictureData(const std::string& doc) {
    // The first space after the picture's opening ends its control words, and the digits run to
    // the next closing brace. The document must hold a picture for these offsets to mean anything.
    const size_t start = doc.find(' ', doc.find("{\\pict"));
    const size_t end = doc.find('}', start);
    return doc.substr(start + 1 + 80, end - start - 1 - 80); // after the 40-byte header
}

TEST(RTFWriterTest, AnEmptyExportIsTheHeaderAndTheClosingBrace) {
    RTFWriter w(1, 0, 96, 96);
    EXPECT_EQ(w.Closed(), kStart + "}");
}

TEST(RTFWriterTest, PictureRowsArePaddedBottomUpAndZoomed) {
    kittest::Toolkit kit;
    struct Case {
        short width, height;
        int zoom;
        const char* sizes;
        size_t rowHex;
    };
    // Pixels take three bytes and a row is padded to a multiple of four: 5 pixels give 15 bytes,
    // stored as 16, or 32 digits. Zoom 2 turns 10 by 4 into 20 by 8, whose 60-byte rows need no
    // padding.
    const Case cases[] = {
        {5, 2, 1, "\\wbmwidthbytes16\\picw5\\pich2 ", 32},
        {6, 2, 1, "\\wbmwidthbytes20\\picw6\\pich2 ", 40},
        {10, 4, 2, "\\wbmwidthbytes60\\picw20\\pich8 ", 120},
    };
    for (const Case& c : cases) {
        // With both resolutions 0 the writer leaves out the goal sizes, which is checked below.
        RTFWriter w(c.zoom, 0, 0, 0);
        w.AddKitThing(new Block(KitRect(30, 40, static_cast<short>(30 + c.width - 1),
                                        static_cast<short>(40 + c.height - 1)),
                                0x001F));
        const std::string doc = w.Document();
        EXPECT_NE(doc.find(c.sizes), std::string::npos) << doc.substr(0, 200);
        EXPECT_EQ(doc.find("goal"), std::string::npos);
        const std::string rows = PictureData(doc);
        ASSERT_EQ(rows.size(), c.rowHex * c.height * c.zoom) << c.width;
        // Pixels are stored blue, green, red, and five bits of 31 shifted up by three give F8,
        // hence F80000 and not 0000F8.
        const std::string blue = "F80000";
        const std::string row = rows.substr(0, c.rowHex);
        for (int x = 0; x < c.width * c.zoom; ++x) EXPECT_EQ(row.substr(x * 6, 6), blue) << c.width << " " << x;
        // What follows the last pixel must be zero digits: two for width 5, four for width 6, none
        // for the zoomed case.
        EXPECT_EQ(row.substr(c.width * c.zoom * 6), std::string(c.rowHex - c.width * c.zoom * 6, '0'));
    }
}

TEST(RTFWriterTest, GoalSizesColoursAndAnOutlyingChild) {
    kittest::Toolkit kit;
    RTFWriter w(1, 0, 96, 96);
    auto* parent = new Block(KitRect(0, 20, 99, 29), 0xFFFF);
    // A child reaching 7 pixels above its parent: the picture is 7 taller.
    auto* child = new Block(KitRect(0, 13, 1, 14), 0xFFFE);
    parent->Add(child, 0);
    w.AddKitThing(parent);
    const std::string doc = w.Document();
    // Goal sizes are in twips, 1440 to the inch: at 96 pixels per inch a pixel is 15, so 100 by 17
    // gives 1500 by 255.
    EXPECT_NE(doc.find("\\picw100\\pich17\\picwgoal1500\\pichgoal255 "), std::string::npos) << doc.substr(0, 300);
    const std::string rows = PictureData(doc);
    const size_t rowHex = 2 * 300;
    // Bottom-up: the last row holds the child's colour, the first plain white.
    EXPECT_EQ(rows.substr(0, 6), "FFFFFF");
    // Row 16 is the last of 17 and holds the picture's top line, y = 13, where the child starts at
    // the left edge.
    EXPECT_EQ(rows.substr(16 * rowHex, 6), "F0F8F8");
}

TEST(RTFWriterTest, BitmapHeaderAndHelpers) {
    // Numbers are little-endian: header size 40 (28 hex), width 5, height 2, one plane, 24 bits
    // per pixel (18 hex). The remaining 24 bytes are zero, making 80 digits in all.
    EXPECT_EQ(GetWinBmpHeaderRTFString(5, 2),
              "28000000050000000200000001001800" + std::string(48, '0'));
    unsigned char two[2];
    // Each bit is doubled, the high half going to the first byte: 1001 becomes 11000011 and 1100
    // becomes 11110000.
    ZoomByte(0x9C, two); // 10 01 11 00
    EXPECT_EQ(two[0], 0xC3);
    EXPECT_EQ(two[1], 0xF0);
    const unsigned char bytes[] = {0x00, 0xAB, 0xFF};
    EXPECT_EQ(ConvertRawDataToHexString(bytes, 3), "00ABFF");
}

TEST(RTFWriterTest, TextRunsAreUnicodeEscapesAndFormatCommands) {
    RTFWriter w(1, 0, 96, 96);
    w.AddUnicodeText(L"A\u221A");
    EXPECT_EQ(w.Document(), kStart + "\\u65?\\u8730?");
    RTFWriter f(1, 0, 96, 96);
    // The literal is split before the b because it is a hexadecimal digit and would otherwise be
    // read as part of \x01.
    f.AddFormattedText("a\xEF\x01" "b\xEF\x02");
    EXPECT_EQ(f.Document(), kStart + "\\pard\\plain\\f0\\fs24 \\u97?\\pard\\b \\u98?\\b0\\par\n");
}

TEST(StringFormatSplitterTest, MarkersCutPlainRuns) {
    StringFormatSplitter s;
    const auto runs = s.SplitStringToFormats("x\xEF\x01" "bold\xEF\x02" "\xEC\xEF\x01");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "x");
    EXPECT_EQ(runs[1].kind, FORMAT_BOLD_START);
    EXPECT_EQ(runs[2].text, "bold");
    EXPECT_EQ(runs[3].kind, FORMAT_BOLD_END);
    // A marker's bytes inside a two-byte character are no marker.
    EXPECT_EQ(runs[4].text, "\xEC\xEF\x01");
    EXPECT_TRUE(s.SplitStringToFormats("").empty());
}

TEST(RTFWriterTest, TheClipboardGetsRichTextFormat) {
    hosttest::App();
    RTFWriter w(1, 0, 96, 96);
    w.AddUnicodeText(L"z");
    w.OutputToClipboard();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // The same closed document is offered under two format names, so a program asking for either
    // gets it.
    EXPECT_EQ(data->data("Rich Text Format").toStdString(), kStart + "\\u122?}");
    EXPECT_EQ(data->data("text/rtf").toStdString(), kStart + "\\u122?}");
}

// A printable window that notes the page size it is handed and adds one
// widget of that width.
class PageWindow : public QDModuleWindow {
public:
    PageWindow() : QDModuleWindow(KitRect(0, 0, 99, 99), nullptr, nullptr, nullptr) {}
    int OutputToRTF(RTFHandler& writer) override {
        width = writer.PrintableWidth();
        height = writer.PrintableHeight();
        auto* block = new Block(KitRect(0, 0, 9, 3), 0);
        writer.ResizeToPrintableWidth(block);
        writer.AddKitThing(block);
        return 1;
    }
    int width = -1, height = -1;
};

TEST(RTFWriterTest, PrintingWritesATemporaryFileSizedToThePage) {
    hosttest::App();
    kittest::Toolkit kit;
    // An inclusive rectangle, which is why the sizes expected below add 1.
    const KitRect page = QuandrelFile::GetPixelPrintRect();
    ASSERT_LT(page.left, page.right);
    ASSERT_LT(page.top, page.bottom);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray tmp = qgetenv("TMPDIR");
    // Set only after the directory exists, so that its own file list shows whatever printing
    // leaves behind.
    qputenv("TMPDIR", dir.path().toUtf8());
    PageWindow window;
    EXPECT_FALSE(QuandrelFile::PrintableModule(nullptr));
    EXPECT_TRUE(QuandrelFile::PrintableModule(&window));
    EXPECT_EQ(window.width, page.right - page.left + 1);
    EXPECT_EQ(window.height, page.bottom - page.top + 1);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << "the file is removed again";
    // No place for the temporary file (the folder is a file): nothing is
    // drawn.
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    qputenv("TMPDIR", plain.fileName().toUtf8());
    ASSERT_EQ(QDir::tempPath(), plain.fileName());
    // Back to -1 after the successful print, so an unchanged value proves that OutputToRTF was not
    // called.
    window.width = -1;
    EXPECT_FALSE(QuandrelFile::PrintableModule(&window));
    EXPECT_EQ(window.width, -1);
    // A null value means the variable was not set before, which differs from set but empty, so it
    // is removed again.
    if (tmp.isNull()) qunsetenv("TMPDIR");
    else qputenv("TMPDIR", tmp);
}

} // namespace rtf_output_test
