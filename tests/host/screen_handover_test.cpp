#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "HostTestSupport.h"
#include "core/QDClipboard.h"
#include "host/CalculatorScreen.h"
#include "host/QDResizeableKeyboardOwner.h"
#include "host/QmlInvoker.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/keyboard/QDKeyboardOwner.h"
#include "runtime/CalculatorHooks.h"
#include "runtime/HandOver.h"
#include "runtime/Singleton.h"
#include "runtime/ToolkitHostServices.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitThing.h"

namespace screen_handover_test {

QRgb asShown(uint16_t pixel) {
    QImage one(1, 1, QImage::Format_RGB16);
    *reinterpret_cast<uint16_t*>(one.bits()) = pixel;
    return one.convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(0, 0);
}

constexpr QRgb kWhite = 0xFFFFFFFF;

// A screen on the test's own thread, handing its frames to fresh images.
struct ScreenHandOver : ::testing::Test {
    void SetUp() override {
        hosttest::App();
        SetQuandrelRunning(1);
        QD_SetDisplayOrientation(0, 0);
        KitSetVirtualSize(320, 528);
        QD_SetMainMenuRunning(1);
        ResetImages();
        KitRect r(0, 0, 2143, 2143);
        screen = std::make_unique<CalculatorScreen>(r);
        QObject::connect(screen.get(), &CalculatorScreen::screenUpdated, [this] { ++frames; });
    }
    void TearDown() override {
        screen.reset();
        calculatorHooks().keyboardRectangle = nullptr;
        QD_SetDisplayOrientation(0, 0);
        KitSetVirtualSize(320, 528);
        SetQuandrelRunning(1);
    }
    static void ResetImages() {
        QmlInvoker* qml = Singleton<QmlInvoker>::Instance();
        qml->SetLcdImage(QImage());
        qml->SetKeypadImage(QImage());
        QD_InitializeScreenImages();
    }
    static QImage Lcd() { return Singleton<QmlInvoker>::Instance()->LcdImage(); }
    static QImage Keypad() { return Singleton<QmlInvoker>::Instance()->KeypadImage(); }

    // Fills r (logical coordinates) with colour in one outermost drawing.
    void Paint(KitRect r, uint16_t colour) {
        screen->Invalidate(r);
        screen->BeginDraw(static_cast<KitThing*>(nullptr));
        for (short y = r.top; y <= r.bottom; ++y)
            for (short x = r.left; x <= r.right; ++x)
                screen->PlotPointView(x, y, colour, 0);
        screen->EndDraw();
    }

    std::unique_ptr<CalculatorScreen> screen;
    int frames = 0;
};

TEST_F(ScreenHandOver, ImagesAreMadeOnceInTheirSizes) {
    const QImage lcd = Lcd();
    EXPECT_EQ(lcd.size(), QSize(320, 528));
    EXPECT_EQ(lcd.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(lcd.pixel(10, 10), kWhite);
    EXPECT_EQ(Keypad().size(), QSize(316, 211));
    QImage marked = lcd;
    marked.setPixel(0, 0, 0xFF000000);
    Singleton<QmlInvoker>::Instance()->SetLcdImage(marked);
    QD_InitializeScreenImages();
    EXPECT_EQ(Lcd().pixel(0, 0), 0xFF000000u);
}

TEST_F(ScreenHandOver, AFinishedDrawingReachesTheLcdImage) {
    Paint(KitRect(50, 60, 59, 69), 0xF800);
    EXPECT_EQ(frames, 1);
    const QImage lcd = Lcd();
    EXPECT_EQ(lcd.pixel(50, 60), asShown(0xF800));
    EXPECT_EQ(lcd.pixel(59, 69), asShown(0xF800));
    EXPECT_EQ(lcd.pixel(49, 60), kWhite);
    EXPECT_EQ(lcd.pixel(60, 69), kWhite);
    EXPECT_EQ(lcd.pixel(50, 70), kWhite);

    // Nested drawings hand over once, at the end of the outermost.
    screen->Invalidate(KitRect(0, 0, 3, 3));
    screen->BeginDraw(static_cast<KitThing*>(nullptr));
    screen->BeginDraw(static_cast<KitThing*>(nullptr));
    screen->PlotPointView(1, 1, 0x001F, 0);
    screen->EndDraw();
    EXPECT_EQ(frames, 1);
    screen->EndDraw();
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(Lcd().pixel(1, 1), asShown(0x001F));
}

TEST_F(ScreenHandOver, ADrawingWithoutNewInvalidAreaCopiesTheLastOneAgain) {
    Paint(KitRect(10, 10, 19, 19), 0x07E0);
    screen->rows[15][15] = 0x0000;
    screen->BeginDraw(static_cast<KitThing*>(nullptr));
    screen->EndDraw();
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(Lcd().pixel(15, 15), 0xFF000000u);
    EXPECT_EQ(Lcd().pixel(14, 15), asShown(0x07E0));
}

// Every 16-bit colour reaches the window's image as the painter draws it
// on a 32-bit image, each channel widened alike.
TEST_F(ScreenHandOver, EveryColourShowsAsThePainterDrawsIt) {
    QImage all(256, 256, QImage::Format_RGB16);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const auto colour = static_cast<uint16_t>(y << 8 | x);
            reinterpret_cast<uint16_t*>(all.scanLine(y))[x] = colour;
            screen->rows[y + 10][x + 20] = colour;
        }
    screen->Invalidate(KitRect(20, 10, 275, 265));
    screen->BeginDraw(static_cast<KitThing*>(nullptr));
    screen->EndDraw();
    QImage expected(320, 528, QImage::Format_ARGB32_Premultiplied);
    expected.fill(kWhite);
    {
        QPainter p(&expected);
        p.drawImage(QPoint(20, 10), all);
    }
    EXPECT_TRUE(Lcd() == expected);
}

TEST_F(ScreenHandOver, TheTurnedDisplayShowsUpright) {
    QD_SetDisplayOrientation(1, 1);
    KitSetVirtualSize(528, 320);
    Paint(KitRect(400, 100, 401, 100), 0xF800);
    const QImage lcd = Lcd();
    EXPECT_EQ(lcd.size(), QSize(320, 528));
    EXPECT_EQ(lcd.pixel(100, 527 - 400), asShown(0xF800));
    EXPECT_EQ(lcd.pixel(100, 527 - 401), asShown(0xF800));
    EXPECT_EQ(lcd.pixel(100, 527 - 402), kWhite);
    EXPECT_EQ(lcd.pixel(101, 527 - 400), kWhite);
    // The turned picture sits in the last 528 rows of the frame buffer.
    EXPECT_EQ(screen->rows[2143 - 400][100], 0xF800);
}

TEST_F(ScreenHandOver, TheResizableWindowsKeypadComesFromTheBottomRows) {
    KitSetVirtualSize(400, 2143);
    calculatorHooks().keyboardRectangle = [](KitRect* area) {
        *area = KitRect(0, 1932, 315, 2142);
        return true;
    };
    Paint(KitRect(10, 2000, 12, 2001), 0x001F);
    EXPECT_EQ(Keypad().pixel(10, 2000 - 1932), asShown(0x001F));
    EXPECT_EQ(Keypad().pixel(12, 2001 - 1932), asShown(0x001F));
    EXPECT_EQ(Keypad().pixel(13, 2001 - 1932), kWhite);
    EXPECT_EQ(Lcd().size(), QSize(400, 2143)); // scaled to the window's size
}

// A row stores only the columns the window can show, so that the shown
// rows lie close together; a window grown wider must still show every
// pixel drawn before, on the LCD and the keypad, with white where the new
// columns have not been drawn on yet.
TEST_F(ScreenHandOver, AWiderWindowKeepsWhatWasDrawnAndShowsWhiteBesideIt) {
    calculatorHooks().keyboardRectangle = [](KitRect* area) {
        *area = KitRect(0, 1932, 315, 2142);
        return true;
    };
    EXPECT_EQ(screen->rows[1] - screen->rows[0], 320);
    Paint(KitRect(300, 10, 319, 12), 0xF800);
    Paint(KitRect(300, 2000, 315, 2001), 0x001F);
    struct Case {
        const char* name;
        int width, height;
    };
    const Case cases[] = {{"wider", 600, 800}, {"widest", 1920, 1920}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KitSetVirtualSize(c.width, c.height);
        // A resize hands over the whole window again.
        screen->Invalidate(KitRect(0, 0, 2143, 2143));
        Paint(KitRect(static_cast<short>(c.width - 2), 11, static_cast<short>(c.width - 1), 11), 0x07E0);
        const QImage lcd = Lcd(), keypad = Keypad();
        ASSERT_EQ(lcd.size(), QSize(c.width, c.height));
        EXPECT_EQ(lcd.pixel(300, 10), asShown(0xF800));
        EXPECT_EQ(lcd.pixel(319, 12), asShown(0xF800));
        EXPECT_EQ(lcd.pixel(320, 11), kWhite);
        EXPECT_EQ(lcd.pixel(c.width - 3, 11), kWhite);
        EXPECT_EQ(lcd.pixel(c.width - 1, 11), asShown(0x07E0));
        EXPECT_EQ(keypad.pixel(300, 2000 - 1932), asShown(0x001F));
        EXPECT_EQ(keypad.pixel(315, 2001 - 1932), asShown(0x001F));
        EXPECT_EQ(keypad.pixel(299, 2000 - 1932), kWhite);
        EXPECT_EQ(screen->GetPixelView(static_cast<short>(c.width - 1), 11), 0x07E0);
    }
}

// A frame's image is drawn into again once the user interface has let it
// go. Every frame must still show all that was drawn before it, on the LCD
// and on the keypad, and an image of an earlier frame that is still held
// must never change under its holder.
TEST_F(ScreenHandOver, EachFrameKeepsEarlierDrawingsAndHeldFramesStayAsTheyWere) {
    KitSetVirtualSize(400, 2143);
    calculatorHooks().keyboardRectangle = [](KitRect* area) {
        *area = KitRect(0, 1932, 315, 2142);
        return true;
    };
    const uint16_t colours[] = {0xF800, 0x07E0, 0x001F};
    constexpr int kFrames = 6;
    constexpr int kHeldFrame = 2;
    // Frame i fills a small square at x = 10 i, on the LCD when i is even,
    // on the keypad when it is odd.
    auto square = [](int i) {
        const short x = static_cast<short>(10 * i);
        const short y = i % 2 ? 2000 : 10;
        return KitRect(x, y, static_cast<short>(x + 3), static_cast<short>(y + 3));
    };
    auto shown = [&](const QImage& lcd, const QImage& keypad, int i) {
        const KitRect r = square(i);
        return i % 2 ? keypad.pixel(r.left + 1, r.top + 1 - 1932) : lcd.pixel(r.left + 1, r.top + 1);
    };
    QImage heldLcd, heldKeypad;
    for (int i = 0; i < kFrames; ++i) {
        SCOPED_TRACE(i);
        Paint(square(i), colours[i % 3]);
        const QImage lcd = Lcd(), keypad = Keypad();
        for (int j = 0; j <= i; ++j)
            EXPECT_EQ(shown(lcd, keypad, j), asShown(colours[j % 3])) << "square " << j;
        if (i == kHeldFrame) {
            heldLcd = lcd;
            heldKeypad = keypad;
        }
    }
    for (int j = 0; j < kFrames; ++j)
        EXPECT_EQ(shown(heldLcd, heldKeypad, j), j <= kHeldFrame ? asShown(colours[j % 3]) : kWhite)
            << "held square " << j;
}

// A frame drawn into an image shown before copies over only what changed
// since: each frame must still show every pixel drawn, whether the window
// took the frames before it or they were drawn on again untaken.
TEST_F(ScreenHandOver, EveryPixelShowsWhetherTheWindowTookEachFrameOrNot) {
    QImage expected(320, 528, QImage::Format_ARGB32_Premultiplied);
    expected.fill(kWhite);
    const uint16_t colours[] = {0xF800, 0x07E0, 0x001F};
    const bool taken[] = {true, false, true, true, false, false, true, true, false, true, true};
    QImage held;
    for (int i = 0; i < static_cast<int>(std::size(taken)); ++i) {
        SCOPED_TRACE(i);
        const KitRect r(static_cast<short>(9 * i), static_cast<short>(5 * i), static_cast<short>(9 * i + 12),
                        static_cast<short>(5 * i + 7));
        Paint(r, colours[i % 3]);
        expected.fill(kWhite);
        for (int j = 0; j <= i; ++j) {
            QPainter p(&expected);
            p.fillRect(QRect(9 * j, 5 * j, 13, 8), QColor::fromRgba(asShown(colours[j % 3])));
        }
        // The window takes this frame, letting the one before go.
        if (taken[i])
            held = Lcd();
        ASSERT_TRUE(Lcd() == expected);
    }
}

// The smallest rectangle that holds every pixel where a and b (alike in
// size and format) differ.
QRect Differences(const QImage& a, const QImage& b) {
    QRect r;
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), static_cast<size_t>(a.bytesPerLine())) == 0)
            continue;
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                r |= QRect(x, y, 1, 1);
    }
    return r;
}

// Every pixel where the LCD image differs from an older version lies in the
// part reported for that version, whether the window took the frames in
// between (each drawn into a new image) or not (drawn in place), and the
// part is the drawings', not the whole screen. A version too old to know, or
// one of the keypad image, reports the whole LCD; the same version nothing.
TEST_F(ScreenHandOver, TheLcdTellsWhereItCanDifferFromAnOlderVersion) {
    const uint16_t colours[] = {0xF800, 0x07E0, 0x001F};
    const bool taken[] = {true, false, true, true, false, false, true, false};
    const QRect whole = Lcd().rect();
    // Each older version and a copy of its pixels.
    std::vector<std::pair<std::uint64_t, QImage>> older;
    QImage held;
    for (int i = 0; i < static_cast<int>(std::size(taken)); ++i) {
        SCOPED_TRACE(i);
        {
            std::uint64_t version = 0;
            const QImage image = QD_RequestScreenImage("coreImage", 0, &version, nullptr);
            older.emplace_back(version, image.copy());
        }
        const short x = static_cast<short>(11 * i), y = static_cast<short>(7 * i);
        Paint(KitRect(x, y, static_cast<short>(x + 5), static_cast<short>(y + 3)), colours[i % 3]);
        // The window takes this frame, letting the one before go.
        if (taken[i])
            held = Lcd();
        for (const auto& [version, pixels] : older) {
            std::uint64_t now = 0;
            QRect changed;
            const QImage image = QD_RequestScreenImage("coreImage", version, &now, &changed);
            EXPECT_GT(now, version);
            EXPECT_NE(changed, whole);
            const QRect differences = Differences(image, pixels);
            EXPECT_FALSE(differences.isEmpty());
            EXPECT_TRUE(changed.contains(differences)) << "version " << version;
        }
    }

    std::uint64_t now = 0, keypad = 0;
    QRect changed;
    QD_RequestScreenImage("coreImage", 0, &now, nullptr);
    QD_RequestScreenImage("coreImage", now, nullptr, &changed);
    EXPECT_TRUE(changed.isEmpty());
    QD_RequestScreenImage("Keypad", 0, &keypad, nullptr);
    QD_RequestScreenImage("coreImage", keypad, nullptr, &changed);
    EXPECT_EQ(changed, whole);
    for (int i = 0; i < 40; ++i)
        Paint(KitRect(1, 1, 1, 1), colours[i % 3]);
    QD_RequestScreenImage("coreImage", now, nullptr, &changed);
    EXPECT_EQ(changed, whole) << "40 frames on";
}

// An idle screen lets go the images it keeps to draw the next frame into.
// What was kept is given up once; the frames after it, on the LCD and on
// the keypad, still show every earlier drawing, and a frame the user
// interface holds stays as it was.
TEST_F(ScreenHandOver, FramesAfterTheKeptImagesWereLetGoShowEveryDrawing) {
    calculatorHooks().keyboardRectangle = [](KitRect* area) {
        *area = KitRect(0, 1932, 315, 2142);
        return true;
    };
    QmlInvoker* qml = Singleton<QmlInvoker>::Instance();
    qml->ReleaseSpareImages();
    const KitRect squares[] = {{0, 0, 3, 3},     {0, 2000, 3, 2003},   {10, 10, 13, 13},
                               {10, 2010, 13, 2013}, {20, 20, 23, 23}, {20, 2020, 23, 2023}};
    const uint16_t colours[] = {0xF800, 0x07E0, 0x001F};
    auto shown = [](const QImage& lcd, const QImage& keypad, const KitRect& r) {
        return r.top >= 1932 ? keypad.pixel(r.left + 1, r.top + 1 - 1932) : lcd.pixel(r.left + 1, r.top + 1);
    };
    QImage heldLcd, heldKeypad, lcd, keypad;
    constexpr int kHeldFrame = 3;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        Paint(squares[i], colours[i % 3]);
        // The user interface takes each frame, letting the one before go.
        lcd = Lcd();
        keypad = Keypad();
        for (int j = 0; j <= i; ++j)
            EXPECT_EQ(shown(lcd, keypad, squares[j]), asShown(colours[j % 3])) << "square " << j;
        if (i == kHeldFrame) {
            heldLcd = lcd;
            heldKeypad = keypad;
        }
        if (i >= 1) {
            EXPECT_TRUE(qml->ReleaseSpareImages());
            EXPECT_FALSE(qml->ReleaseSpareImages());
        }
    }
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(shown(heldLcd, heldKeypad, squares[j]), j <= kHeldFrame ? asShown(colours[j % 3]) : kWhite)
            << "held square " << j;
}

// A frame the user interface has not taken yet is drawn on where it lies:
// a burst of drawings takes no new image (fresh memory) for each. Once
// taken, a frame stays as it was and the next drawing goes elsewhere.
TEST_F(ScreenHandOver, FramesNotTakenYetTakeTheNextDrawingInPlace) {
    Paint(KitRect(0, 0, 3, 3), 0xF800);
    const uchar* pixels = Lcd().constBits();
    Paint(KitRect(10, 10, 13, 13), 0x07E0);
    EXPECT_EQ(Lcd().constBits(), pixels);
    EXPECT_EQ(Lcd().pixel(1, 1), asShown(0xF800));
    EXPECT_EQ(Lcd().pixel(11, 11), asShown(0x07E0));

    const QImage taken = Lcd();
    Paint(KitRect(20, 20, 23, 23), 0x001F);
    EXPECT_NE(Lcd().constBits(), taken.constBits());
    EXPECT_EQ(taken.pixel(21, 21), kWhite);
    EXPECT_EQ(Lcd().pixel(21, 21), asShown(0x001F));
    EXPECT_EQ(Lcd().pixel(11, 11), asShown(0x07E0));
    EXPECT_EQ(frames, 3);
}

// The whole screen's background is filled before and after the window
// grows or turns, as a resize does (clear, then redraw): every row the new
// window shows takes the fill, and a point drawn beside it sits on white
// in a row that could not be shown before.
TEST_F(ScreenHandOver, RowsShownAfterAResizeTakeTheWholeScreensFill) {
    struct Case {
        const char* name;
        bool turned;
        int width, height;  // the virtual size after the change
        KitPoint probe;     // logical, beyond the rows shown before
    };
    const Case cases[] = {
        {"taller", false, 320, 1000, KitPoint(300, 990)},
        {"tallest", false, 400, 2143, KitPoint(398, 1500)},
        {"turned", true, 528, 320, KitPoint(520, 300)},
        {"turned and wide", true, 1200, 320, KitPoint(1150, 310)},
    };
    // The fill, and a black edge down the window's last column.
    auto fillAll = [&](uint16_t colour, int width) {
        screen->Invalidate(KitRect(0, 0, 2143, 2143));
        screen->BeginDraw(static_cast<KitThing*>(nullptr));
        screen->HorizontalLine(0, 2143, 0, colour, 2144, 0, 0);
        screen->VerticalLine(0, 2143, static_cast<short>(width - 1), 0x0000, 1, 0);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KitRect r(0, 0, 2143, 2143);
        screen = std::make_unique<CalculatorScreen>(r);
        QD_SetDisplayOrientation(0, 0);
        KitSetVirtualSize(320, 528);
        fillAll(0x07E0, 320);
        screen->EndDraw();

        QD_SetDisplayOrientation(c.turned ? 1 : 0, c.turned ? 1 : 0);
        KitSetVirtualSize(c.width, c.height);
        screen->Clear();
        EXPECT_EQ(screen->GetPixelView(c.probe.x, c.probe.y), 0xFFFF);
        fillAll(0xF800, c.width);
        screen->PlotPointView(c.probe.x, c.probe.y, 0x001F, 0);
        EXPECT_EQ(screen->GetPixelView(c.probe.x, c.probe.y), 0x001F);
        EXPECT_EQ(screen->GetPixelView(c.probe.x - 1, c.probe.y), 0xF800);
        EXPECT_EQ(screen->GetPixelView(0, 0), 0xF800);
        EXPECT_EQ(screen->GetPixelView(c.width - 1, c.probe.y), 0x0000);
        EXPECT_EQ(screen->GetPixelView(c.width - 1, c.height - 1), 0x0000);
        screen->EndDraw();
    }
    QD_SetDisplayOrientation(0, 0);
}

// A factory whose rectangles tell it apart from the standard one.
class MarkedFactory : public QDKeyboardInstance::Factory {
public:
    QDKeyboardOwner* Create() override { return nullptr; }
    KitRect UprightRectangle() override { return KitRect(1, 2, 3, 4); }
    KitRect TopAppRectangle() override { return KitRect(0, 0, 1, 1); }
    KitRect SidewaysRectangle() override { return KitRect(5, 6, 7, 8); }
};

// The desktop thread asks for the keypad's rectangle while the calculator
// thread replaces and deletes the factory: every answer must come from a
// whole, living factory (the sanitizer build sees a read of a deleted one).
TEST(KeypadFactoryHandOver, TheDesktopReadsWhileTheCalculatorReplacesTheFactory) {
    const CalculatorHooks saved = calculatorHooks();
    InstallKeypadHooks();
    const auto rectangle = calculatorHooks().keyboardRectangle;
    ASSERT_NE(rectangle, nullptr);
    const KitRect standard(2, 285, 317, 495);
    const KitRect marked(1, 2, 3, 4);
    std::atomic<bool> done{false};
    std::atomic<int> read{0};
    std::atomic<int> wrong{0};
    std::thread desktop([&] {
        while (!done) {
            KitRect area(-1, -1, -1, -1);
            if (!rectangle(&area))
                continue;
            ++read;
            if (!(area == standard) && !(area == marked))
                ++wrong;
        }
    });
    // Until the desktop has read often enough, however the threads run.
    for (int i = 0; i < 300000 || read < 20000; ++i) {
        if (i % 3 == 2)
            QDKeyboardInstance::DestroyFactory();
        else if (i % 2)
            QDStandardKeyboardOwner::InstallFactory();
        else
            QDKeyboardInstance::InstallFactory(new MarkedFactory);
    }
    done = true;
    desktop.join();
    QDKeyboardInstance::DestroyFactory();
    calculatorHooks() = saved;
    EXPECT_EQ(wrong, 0);
}

TEST_F(ScreenHandOver, NothingReachesTheImagesAfterPowerOff) {
    SetQuandrelRunning(0);
    Paint(KitRect(0, 0, 99, 99), 0x0000);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(Lcd().pixel(50, 50), kWhite);
}

TEST_F(ScreenHandOver, ImageIdsWithKeypadInAnyCaseGiveTheKeypad) {
    struct Case {
        const char* id;
        bool keypad;
    };
    const Case cases[] = {{"Keypad", true},  {"lcdKEYPAD/3", true}, {"keypad", true}, {"kEyPaD", true},
                          {"lcd/17", false}, {"", false},           {"Keypa", false}};
    for (const Case& c : cases)
        EXPECT_EQ(QD_RequestScreenImage(QString::fromLatin1(c.id)).size(),
                  c.keypad ? QSize(316, 211) : QSize(320, 528))
            << c.id;
}

TEST_F(ScreenHandOver, ACaptureIsZoomedAndFramed) {
    Paint(KitRect(20, 30, 29, 39), 0xF800);
    KitRect area(20, 30, 29, 39);
    QImage result;
    screen->CopyAreaToClipboard(area, 2.0, result);
    ASSERT_EQ(result.size(), QSize(24, 24));
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(result.pixel(i, 0), 0xFF000000u) << i;
        EXPECT_EQ(result.pixel(i, 23), 0xFF000000u) << i;
        EXPECT_EQ(result.pixel(0, i), 0xFF000000u) << i;
        EXPECT_EQ(result.pixel(23, i), 0xFF000000u) << i;
    }
    for (int i = 1; i < 23; ++i) {
        EXPECT_EQ(result.pixel(i, 1), kWhite) << i;
        EXPECT_EQ(result.pixel(1, i), kWhite) << i;
    }
    EXPECT_EQ(result.pixel(2, 2), asShown(0xF800));
    EXPECT_EQ(result.pixel(21, 21), asShown(0xF800));
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(24, 24));
}

TEST_F(ScreenHandOver, ClearMakesTheFrameBufferWhite) {
    screen->rows[5][200] = 0x1234;
    screen->Clear();
    EXPECT_EQ(screen->rows[5][200], 0xFFFF);
    EXPECT_EQ(screen->rows[2143][screen->StoredColumns() - 1], 0xFFFF);
}

// What the calculator copies with its "copy out" request reaches the
// desktop clipboard; a paste text set aside for a moment does not.
TEST_F(ScreenHandOver, CalculatorCopiesReachTheDesktopClipboard) {
    KitThing::SetScreenPtr(screen.get());
    KitRect whole(0, 0, 319, 527);
    auto* pm = new KitPresentationManager(whole);
    KitThing::SetPresentationManagerPtr(pm);
    QGuiApplication::clipboard()->setText("before");
    pm->SetClipboard(new QDTextClipboard("12"), true);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "12");
    pm->SetClipboard(new QDTextClipboard("34"), false);
    ClipboardSave save;
    pm->SaveAndSetClipboard("56", save);
    pm->RestoreClipboard(save);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "12");
    pm->SetClipboard(nullptr, false);
    delete pm;
    KitThing::SetPresentationManagerPtr(nullptr);
    KitThing::SetScreenPtr(nullptr);
}

TEST_F(ScreenHandOver, TheScreenDataWordIsKept) {
    EXPECT_EQ(screen->GetHWnd(), 0);
    screen->SetScreenData(0x5A5A);
    EXPECT_EQ(screen->GetHWnd(), 0x5A5A);
}

TEST(ZoomAdjustment, WholeProductsWithinTheLimit) {
    EXPECT_EQ(CalculatorScreen::ZoomAdjustmentLong_Minus(0.75, 10, 5), 8);
    EXPECT_EQ(CalculatorScreen::ZoomAdjustmentLong_Minus(0.75, 7, 5), 5);
    EXPECT_EQ(CalculatorScreen::ZoomAdjustmentLong_Minus(1.5, 0, -3), 0);
    EXPECT_EQ(CalculatorScreen::ZoomAdjustmentLong_Plus(0.75, 9, 20), 12);
    EXPECT_EQ(CalculatorScreen::ZoomAdjustmentLong_Plus(0.75, 9, 10), 10);
    EXPECT_EQ(CalculatorScreen::ZoomAdjustmentLong_Plus(1.5, 4, 9), 4);
}

} // namespace screen_handover_test
