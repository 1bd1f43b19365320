#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

#include <atomic>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include "host/HostTestSupport.h"
#include "runtime/DeviceServices.h"
#include "runtime/KeyPenState.h"

// The font library keeps a cache that it never frees once message boxes
// have drawn text; that is not this program's leak.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace device_services_test {

struct EcvtCase {
    double value;
    int digits;
    const char* text;
    int decpt;
    int sign;
};

TEST(Ecvt, DigitsRoundingAndCarry) {
    const EcvtCase cases[] = {
        {0.05, 3, "500", -1, 0},
        {9.96, 2, "10", 2, 0},         // the carry raises the point position
        {-123.456, 5, "12346", 3, 1},
        {0, 4, "0000", 0, 0},
        {1.0 / 3, 13, "3333333333333", 0, 0},
        {2.0 / 3, 13, "6666666666667", 0, 0},
        {999.96, 4, "1000", 4, 0},
        {123456, 3, "123", 6, 0},      // integer digits beyond the count are cut
        {125, 2, "13", 3, 0},          // half rounds up
        {0.00123, 2, "12", -2, 0},
        {1e308, 5, "10000", 309, 0},
        {-1.5e-300, 3, "150", -299, 1},
        {2147483647, 13, "2147483647000", 10, 0},
    };
    for (const EcvtCase& c : cases) {
        int decpt = -99;
        int sign = -99;
        const char* text = qd_ecvt(c.value, c.digits, &decpt, &sign);
        EXPECT_STREQ(text, c.text) << c.value << " with " << c.digits << " digits";
        EXPECT_EQ(decpt, c.decpt) << c.value;
        EXPECT_EQ(sign, c.sign) << c.value;
        decpt = sign = -99;
        EXPECT_STREQ(out_ecvt(c.value, c.digits, &decpt, &sign), c.text);
        EXPECT_EQ(decpt, c.decpt);
        EXPECT_EQ(sign, c.sign);
    }
}

TEST(Ecvt, DigitCountIsClampedAndNonNumbersEnd) {
    int decpt = 0;
    int sign = 0;
    EXPECT_EQ(std::strlen(qd_ecvt(1.0, 200, &decpt, &sign)), 78u);
    EXPECT_EQ(decpt, 1);
    EXPECT_STREQ(qd_ecvt(1.0, -5, &decpt, &sign), "");

    EXPECT_STREQ(qd_ecvt(HUGE_VAL, 13, &decpt, &sign), "inf");
    EXPECT_EQ(sign, 0);
    EXPECT_STREQ(qd_ecvt(-HUGE_VAL, 13, &decpt, &sign), "inf");
    EXPECT_EQ(sign, 1);
    EXPECT_STREQ(qd_ecvt(NAN, 13, &decpt, &sign), "nan");
}

TEST(Ecvt, EachThreadHasItsOwnText) {
    int decpt = 0;
    int sign = 0;
    const char* mine = qd_ecvt(1.5, 3, &decpt, &sign);
    std::uintptr_t theirs = 0;
    std::thread([&theirs] {
        int d = 0;
        int s = 0;
        const char* text = qd_ecvt(7.25, 3, &d, &s);
        EXPECT_STREQ(text, "725");
        theirs = reinterpret_cast<std::uintptr_t>(text);
    }).join();
    EXPECT_STREQ(mine, "150");
    EXPECT_NE(reinterpret_cast<std::uintptr_t>(mine), theirs);
}

TEST(Ltoa, Radixes) {
    struct Case { int value; int radix; const char* text; };
    const Case cases[] = {
        {255, 16, "ff"}, {0, 10, "0"}, {10, 2, "1010"}, {35, 36, "z"}, {2147483647, 10, "2147483647"},
        {-42, 10, "-42"}, {INT_MIN, 16, "-80000000"}, {5, 1, ""}, {5, 37, ""},
    };
    for (const Case& c : cases) {
        char buffer[40];
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(out_ltoa(c.value, buffer, c.radix), buffer);
        EXPECT_STREQ(buffer, c.text) << c.value << " radix " << c.radix;
    }
}

TEST(PathMatchSpec, Wildcards) {
    struct Case { const char* name; const char* pattern; int match; };
    const Case cases[] = {
        {"notes.txt", "?OTES.TXT", 1},
        {"anything.bin", "*.*", 1},
        {"noext", "*.*", 1},
        {"ab", "?", 0},
        {"x", "", 1},
        {"", nullptr, 1},
        {"x", nullptr, 0},
        {"FILE1.G3M", "file[0-9].g3m", 1},
        {"file10.g3m", "file[0-9].g3m", 0},
        {"Report.txt", "*.TXT", 1},
        {"report.txt.bak", "*.txt", 0},      // the whole name must match
        {"\xe9t\xe9.txt", "\xc9T\xc9.*", 1}, // Latin-1 letters ignore case too
    };
    for (const Case& c : cases)
        EXPECT_EQ(out_PathMatchSpec(c.name, c.pattern), c.match)
            << c.name << " / " << (c.pattern ? c.pattern : "(null)");
}

TEST(SmallServices, NewLineSearchErrorAndClock) {
    const char text[] = "abc\r\ndef";
    EXPECT_EQ(out_strpbrk_NewLine(text), text + 3);
    const char lf[] = "x\ny";
    EXPECT_EQ(out_strpbrk_NewLine(lf), lf + 1);
    EXPECT_EQ(out_strpbrk_NewLine("none"), nullptr);
    EXPECT_EQ(out_strpbrk_NewLine(nullptr), nullptr);
    EXPECT_EQ(out_GetLastError(), 0u);
    // Milliseconds since 1970, not since some other start.
    EXPECT_LT(std::llabs(out_GetTickCount() - QDateTime::currentMSecsSinceEpoch()), 60000);
}

QStringList capturedDebug;

void captureDebug(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg)
        capturedDebug << message;
}

TEST(SmallServices, DebugStringIsOneMessage) {
    capturedDebug.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureDebug);
    out_OutputDebugString("Memory Info: 123 bytes");
    qInstallMessageHandler(previous);
    EXPECT_EQ(capturedDebug, QStringList{QStringLiteral("Memory Info: 123 bytes")});
}

QApplication* guiApplication() { return hosttest::App(); }

struct BoxSeen {
    bool shown = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Presses one button of the next message box that shows, noting what it showed.
void pressWhenShown(QMessageBox::StandardButton button, BoxSeen* seen) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, button, seen] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible())
                continue;
            seen->shown = true;
            seen->text = box->text();
            seen->title = box->windowTitle();
            seen->icon = box->icon();
            seen->buttons = box->standardButtons();
            timer->stop();
            timer->deleteLater();
            if (QAbstractButton* b = box->button(button))
                b->click();
            else
                box->reject();
            return;
        }
    });
    timer->start(5);
}

TEST(MessageBox, ButtonSetsIconsAndIds) {
    guiApplication();
    struct Case {
        unsigned type;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton press;
        int id;
    };
    const Case cases[] = {
        {0x00, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok, 1},
        {0x11, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Critical, QMessageBox::Cancel, 2},
        {0x22, QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Question,
         QMessageBox::Abort, 3},
        {0x32, QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Warning,
         QMessageBox::Ignore, 5},
        {0x43, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Information,
         QMessageBox::No, 7},
        {0x24, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::Yes, 6},
        {0x55, QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::NoIcon, QMessageBox::Retry, 4},
    };
    for (const Case& c : cases) {
        char text[] = "Convert this file?";
        char caption[] = "Old File";
        BoxSeen seen;
        pressWhenShown(c.press, &seen);
        EXPECT_EQ(out_MessageBox(0, text, caption, c.type), c.id) << std::hex << c.type;
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.buttons, c.buttons) << std::hex << c.type;
        EXPECT_EQ(seen.icon, c.icon) << std::hex << c.type;
        EXPECT_EQ(seen.text, QStringLiteral("Convert this file?"));
        EXPECT_EQ(seen.title, QStringLiteral("Old File"));
    }
}

TEST(MessageBox, UnknownButtonSetShowsTheFixedError) {
    guiApplication();
    for (unsigned type : {0x07u, 0x2Fu}) {
        char text[] = "ignored";
        char caption[] = "Caption";
        BoxSeen seen;
        pressWhenShown(QMessageBox::Ok, &seen);
        EXPECT_EQ(out_MessageBox(0, text, caption, type), 1);
        EXPECT_EQ(seen.text, QStringLiteral("Program ERROR !!! Review the source code!!"));
        EXPECT_EQ(seen.title, QStringLiteral("Caption"));
    }
}

TEST(MessageBox, ShownOnTheGuiThreadWhenAskedFromAnother) {
    guiApplication();
    std::atomic<int> id{-1};
    QEventLoop loop;
    BoxSeen seen;
    pressWhenShown(QMessageBox::No, &seen);
    std::thread worker([&] {
        char text[] = "Do you want to convert this file?";
        char caption[] = "Old Beta File Format";
        id = out_MessageBox(0, text, caption, 4);
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    EXPECT_EQ(id.load(), 7);
    EXPECT_TRUE(seen.shown);
}

TEST(Ecvt, LargestValueWithAllDigitsStaysInItsBuffer) {
    int decpt = 0;
    int sign = 0;
    const char* text = qd_ecvt(1.7976931348623157e308, 78, &decpt, &sign);
    EXPECT_EQ(std::strlen(text), 78u);
    EXPECT_EQ(decpt, 309);
    EXPECT_EQ(std::strncmp(text, "17976931348623", 14), 0);
    text = qd_ecvt(4.9e-324, 78, &decpt, &sign);
    EXPECT_EQ(std::strlen(text), 78u);
    EXPECT_EQ(decpt, -323);
}

// The program commands' polls read the shared key and pen state.
struct ProgramPolls : ::testing::Test {
    void SetUp() override {
        QuandrelClearKeys();
        QuandrelPenUp();
        QuandrelSetPenLocation(0, 0);
        for (int i = 0; i < 35; ++i)
            codes[i] = 1000 + i;
    }
    void TearDown() override { QuandrelClearKeys(); }
    int codes[35];
};

TEST_F(ProgramPolls, GetKeyTakesTheLowestPendingKeyAndLeavesTheOthers) {
    QuandrelSetButtonPressed('4', 1); // slot 28
    QuandrelSetButtonPressed('7', 1); // slot 23
    int code = -1;
    EXPECT_EQ(out_ProgCom_GetKey(&code, codes), 0);
    EXPECT_EQ(code, 1000 + 23 - 8);
    EXPECT_EQ(QuandrelGetButtonState(23), 0); // consumed
    EXPECT_EQ(QuandrelGetButtonState(28), 1); // still pending until now
}

TEST_F(ProgramPolls, GetKeySeesAHeldKeyAndKeepsIt) {
    QuandrelSetButtonPressed(13, 2); // EXE held, slot 41
    int code = -1;
    EXPECT_EQ(out_ProgCom_GetKey(&code, codes), 0);
    EXPECT_EQ(code, 1000 + 41 - 8);
    EXPECT_EQ(QuandrelGetButtonState(41), 2);
}

TEST_F(ProgramPolls, WithoutInputTheyGiveUpAfterHalfASecond) {
    int code = -7;
    EXPECT_EQ(out_ProgCom_GetKey(&code, codes), 0);
    EXPECT_EQ(code, -7);
    int x = 5;
    int y = 6;
    EXPECT_EQ(out_ProgCom_GetPen(&x, &y), 0);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST_F(ProgramPolls, GetPenAnswersAsSoonAsThePenIsDown) {
    QuandrelSetPenLocation(123, 45);
    QuandrelPenDown();
    int x = 0;
    int y = 0;
    EXPECT_EQ(out_ProgCom_GetPen(&x, &y), 0);
    EXPECT_EQ(x, 123);
    EXPECT_EQ(y, 45);
}

TEST(ProgramWait, ZeroSecondsDoNotWait) {
    EXPECT_EQ(out_ProgCom_Wait(0), 0);
    EXPECT_EQ(out_ProgCom_Wait(-3), 0);
}

TEST(FlashCommands, ReadAndWriteTheOpenFile) {
    char buffer[8] = {};
    char data[] = "ABCDEFGH";
    flash_handle = -1;
    EXPECT_EQ(out_cmd_Read(0, buffer, 4), -1);
    EXPECT_EQ(out_cmd_Write(0, data, 4), -1);

    QTemporaryDir dir;
    const QByteArray path = dir.filePath("flash.bin").toLocal8Bit();
    flash_handle = ::open(path.constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(flash_handle, 0);
    EXPECT_EQ(out_cmd_Write(3, data, 4), -1); // odd offset
    EXPECT_EQ(out_cmd_Write(4, data, 8), 8);
    EXPECT_EQ(out_cmd_Read(6, buffer, 4), 4);
    EXPECT_EQ(std::memcmp(buffer, "CDEF", 4), 0);
    EXPECT_EQ(out_cmd_Read(10, buffer, 8), 2); // two bytes are left
    EXPECT_EQ(out_cmd_Read(0, nullptr, 4), -1);
    EXPECT_EQ(out_cmd_Read(0, buffer, -1), -1);
    ::close(flash_handle);
    flash_handle = -1;
}

QStringList fileLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readAll()).split('\n');
}

TEST(DebugDumps, DayConversionTables) {
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const int result = out_DebugTimeAdjustment_1();
    QDir::setCurrent(previous);
    ASSERT_EQ(result, 1);
    const QStringList lines = fileLines(dir.filePath("DateChk.txt"));
    ASSERT_EQ(lines.size(), 103 + 1 + 64 + 1); // 64 numbers below 100 are BCD
    EXPECT_EQ(lines[0], "ConvDay()");
    EXPECT_EQ(lines[1], "00\t00");
    EXPECT_EQ(lines[11], "0a\t10"); // 10 in packed BCD
    EXPECT_EQ(lines[100], "63\t99");
    EXPECT_EQ(lines[101], "");
    EXPECT_EQ(lines[102], "");
    EXPECT_EQ(lines[103], "ReverseDay()");
    EXPECT_EQ(lines[104], "00\t00");
    EXPECT_EQ(lines[114], "10\t0a"); // 0x0a-0x0f are skipped
    EXPECT_EQ(lines[103 + 60], "59\t3b");
    EXPECT_EQ(lines[167], "63\t3f");
}

TEST(DebugDumps, DateAdditionTable) {
    QTemporaryDir dir;
    QByteArray path = dir.path().toLocal8Bit() + "\\adj.txt";
    path.replace('/', '\\');
    ASSERT_EQ(out_DebugTimeAdjustment_2(reinterpret_cast<unsigned char*>(path.data()), 20, 1, 1, 10), 1);
    const QStringList lines = fileLines(dir.filePath("adj.txt"));
    ASSERT_EQ(lines.size(), 1 + 100 * 33 + 1);
    EXPECT_EQ(lines[0], "No\t\t\tAddMth\tAddDay\terr\t\tYear\tMounth\tDay");
    EXPECT_EQ(lines[1], "0001\t\t00\t\t00\t\t0\t\t2001\t01\t\t10");
    // 10 January 2001 plus two months and five days.
    EXPECT_EQ(lines[72], "0072\t\t02\t\t05\t\t0\t\t2001\t03\t\t15");

    QByteArray missing = dir.path().toLocal8Bit() + "/no/such/folder/x.txt";
    EXPECT_EQ(out_DebugTimeAdjustment_2(reinterpret_cast<unsigned char*>(missing.data()), 20, 1, 1, 1), 0);
    EXPECT_EQ(out_DebugTimeAdjustment_2(nullptr, 20, 1, 1, 1), 0);
}

} // namespace device_services_test
