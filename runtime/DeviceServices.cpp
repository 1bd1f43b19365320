/*
 * Carries the calculator's C-style platform calls over to Qt and the C library. Message boxes are
 * shown on the GUI thread while the caller waits, the key and pen commands poll the input state
 * for a limited time, and the flash calls seek and then transfer on the shared descriptor
 * flash_handle. The date listings collect their text in memory, and it reaches the disk when the
 * DebugFile object is destroyed. A static initializer installs the message box, wildcard match and
 * debug output in the core platform hooks.
 */
#include "runtime/DeviceServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QMessageBox>
#include <QRegExp>
#include <QThread>

#include <QElapsedTimer>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <thread>

#include "core/PlatformHooks.h"
#include "core/host/SafeFile.h"
#include "core/storage/SystemTime.h"
#include "runtime/HandOver.h"
#include "runtime/KeyPenState.h"

namespace {

// Per thread: the desktop thread formats numbers while the calculator
// thread computes, and neither may overwrite the other's digits.

int messageBoxId(QMessageBox::StandardButton button) {
    // These are the Win32 ids, IDOK to IDNO. Qt's own button values are bit flags, so they cannot
    // be returned directly.
    switch (button) {
    case QMessageBox::Ok: return 1;
    case QMessageBox::Cancel: return 2;
    case QMessageBox::Abort: return 3;
    case QMessageBox::Retry: return 4;
    case QMessageBox::Ignore: return 5;
    case QMessageBox::Yes: return 6;
    case QMessageBox::No: return 7;
    default: return 0;
    }
}

// Creates a widget, so it must run on the GUI thread; out_MessageBox sees to that.
int runMessageBox(const char* text, const char* caption, unsigned type) {
    // Indexed by the low four bits of type, so the order of the entries is part of the interface.
    static const QMessageBox::StandardButtons buttonSets[] = {
        QMessageBox::Ok,
        QMessageBox::Ok | QMessageBox::Cancel,
        QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
        QMessageBox::Yes | QMessageBox::No,
        QMessageBox::Retry | QMessageBox::Cancel,
    };
    QMessageBox box;
    box.setWindowTitle(QString::fromLocal8Bit(caption ? caption : ""));
    // Type 0x34, for example, gives index 4, Yes and No, and the icon bits 0x30 below select the
    // warning icon.
    const unsigned buttons = type & 0xF;
    // The mask lets 6 to 15 through, which have no entry. No buttons are set in this case, and
    // QMessageBox then supplies an Ok button itself.
    if (buttons >= std::size(buttonSets)) {
        box.setText(QStringLiteral("Program ERROR !!! Review the source code!!"));
        box.exec();
        return messageBoxId(box.standardButton(box.clickedButton()));
    }
    box.setStandardButtons(buttonSets[buttons]);
    switch (type & 0xF0) {
    case 0x10: box.setIcon(QMessageBox::Critical); break;
    case 0x20: box.setIcon(QMessageBox::Question); break;
    case 0x30: box.setIcon(QMessageBox::Warning); break;
    case 0x40: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    box.setText(QString::fromLocal8Bit(text ? text : ""));
    const int result = box.exec();
    const int id = messageBoxId(box.standardButton(box.clickedButton()));
    qDebug().nospace() << "result: " << result << " id: " << id;
    return id;
}

} // namespace

int out_MessageBox(int, char* text, char* caption, unsigned type) {
    // The cast also gives null for a plain QCoreApplication, which cannot show widgets. The 0
    // returned then is no button's id.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) {
        qWarning("out_MessageBox: no GUI application to show the message");
        return 0;
    }
    // Widgets live on the GUI thread only; the calculator thread waits there.
    if (QThread::currentThread() != app->thread()) {
        int id = 0;
        // The blocking connection keeps this frame alive until the box closes, so the captured
        // references stay valid. The thread test above is needed because a blocking call from the
        // GUI thread to itself would deadlock.
        QMetaObject::invokeMethod(
            app, [&] { id = runMessageBox(text, caption, type); }, Qt::BlockingQueuedConnection);
        return id;
    }
    return runMessageBox(text, caption, type);
}

int out_PathMatchSpec(const char* name, const char* pattern) {
    const QString upperName = QString::fromLatin1(name ? name : "").toUpper();
    const QString upperPattern = QString::fromLatin1(pattern ? pattern : "").toUpper();
    // As a plain wildcard "*.*" would demand a dot; the shortcut lets it match "README" too. A
    // null pattern does not count as the empty one here.
    if (upperPattern == QLatin1String("*.*") || (pattern && upperPattern.isEmpty()))
        return 1;
    // Both texts are already in upper case, so a case-sensitive match ignores case.
    const QRegExp wildcard(upperPattern, Qt::CaseSensitive, QRegExp::Wildcard);
    return wildcard.exactMatch(upperName) ? 1 : 0;
}

void out_OutputDebugString(const char* text) {
    qDebug().noquote() << QString::fromLocal8Bit(text ? text : "");
}

int64_t out_GetTickCount() { return QDateTime::currentMSecsSinceEpoch(); }

void out_Sleep(unsigned ms) {
    if (ms == 0)
        QThread::yieldCurrentThread();
    else
        QThread::msleep(ms);
}

char* out_strpbrk_NewLine(const char* s) {
    // The result points into s itself, so it is valid only as long as s is.
    return s ? const_cast<char*>(std::strpbrk(s, "\r\n")) : nullptr;
}

unsigned out_GetLastError() { return 0; }

// The buffer's size is not passed. The longest result, the smallest int in radix 2, takes 34
// bytes: the sign, 32 digits and the terminating zero.
char* out_ltoa(int value, char* buffer, int radix) {
    if (!buffer)
        return buffer;
    if (radix < 2 || radix > 36) {
        buffer[0] = '\0';
        return buffer;
    }
    char reversed[40];
    int count = 0;
    const bool negative = value < 0;
    // Widened before the negation, because -2147483648 has no positive counterpart in a 32-bit
    // int.
    long long rest = value;
    if (negative)
        rest = -rest;
    // Digits come out lowest first, and the loop runs at least once so that 0 gives "0". For -26
    // in radix 16 it stores 'a' and then '1'; the reversed copy below yields "-1a".
    do {
        const int digit = static_cast<int>(rest % radix);
        reversed[count++] = static_cast<char>(digit < 10 ? '0' + digit : 'a' + digit - 10);
        rest /= radix;
    } while (rest > 0);
    char* out = buffer;
    if (negative)
        *out++ = '-';
    while (count > 0)
        *out++ = reversed[--count];
    *out = '\0';
    return buffer;
}

char* out_ecvt(double value, int digits, int* decpt, int* sign) {
    return qd_ecvt(value, digits, decpt, sign);
}

int out_ProgCom_Wait(int seconds) {
    QD_ProgComWait(seconds);
    return 0;
}

namespace {
constexpr int kPollMs = 500;
}

int out_ProgCom_GetKey(int* code, const int* codes) {
    QElapsedTimer clock;
    clock.start();
    do {
        // Every slot is scanned before the clock is tested, so a key already down is found at
        // once.
        for (unsigned slot = QDCalculatorButtons::kFirstKeySlot; slot < QDCalculatorButtons::kSlotCount; ++slot) {
            // A pending press is consumed; a held state is seen as it stays.
            if (QuandrelGetButtonState(slot) != 0) {
                // The first key slot maps to codes[0], so codes needs an entry for each slot from
                // there to kSlotCount. With either pointer null a press still ends the wait.
                if (code && codes)
                    *code = codes[slot - QDCalculatorButtons::kFirstKeySlot];
                return 0;
            }
        }
        std::this_thread::yield();
    } while (clock.elapsed() < kPollMs);
    return 0;
}

int out_ProgCom_GetPen(int* x, int* y) {
    QElapsedTimer clock;
    clock.start();
    do {
        if (QuandrelIsPenDown()) {
            QuandrelGetPenLocation(x, y);
            return 0;
        }
        std::this_thread::yield();
    } while (clock.elapsed() < kPollMs);
    // The return value is 0 in both cases, so only the zeroed location tells of a timeout.
    if (x)
        *x = 0;
    if (y)
        *y = 0;
    return 0;
}

int flash_handle = -1;

int out_cmd_Read(unsigned offset, void* buffer, int size) {
    if (flash_handle < 0 || !buffer || size < 0)
        return -1;
    if (lseek(flash_handle, static_cast<off_t>(offset), SEEK_SET) < 0)
        return -1;
    const ssize_t n = read(flash_handle, buffer, static_cast<size_t>(size));
    // The count may be below size, as at the end of the file. It fits an int because size was one.
    return n < 0 ? -1 : static_cast<int>(n);
}

int out_cmd_Write(unsigned offset, void* data, unsigned size) {
    if (offset & 1)
        return -1;
    // The size limit keeps the returned count positive: 0x80000000 bytes would not fit the int
    // result.
    if (flash_handle < 0 || !data || size > 0x7FFFFFFFu)
        return -1;
    if (lseek(flash_handle, static_cast<off_t>(offset), SEEK_SET) < 0)
        return -1;
    const ssize_t n = write(flash_handle, data, size);
    return n < 0 ? -1 : static_cast<int>(n);
}

namespace {
// A debug listing, written whole as it goes, where a save may go (a regular
// file or nothing, in the name's folder).
class DebugFile {
public:
    explicit DebugFile(const QByteArray& path) : name(path.toStdString()) {}
    // The target is resolved again here, so the file's state at this moment decides whether the
    // text is written.
    ~DebugFile() {
        if (Usable())
            safefile::WriteFile(name, text.data(), text.size());
    }
    // A copy would write the same file a second time when destroyed.
    DebugFile(const DebugFile&) = delete;
    DebugFile& operator=(const DebugFile&) = delete;
    bool Usable() const { return safefile::MaySave(safefile::ResolveSaveTarget(name).kind); }
    // The format is argument 2 for the attribute because the hidden this pointer counts as
    // argument 1.
    void Put(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        char line[256];
        va_list args;
        va_start(args, format);
        const int n = std::vsnprintf(line, sizeof line, format, args);
        va_end(args);
        // vsnprintf returns the full length even when it cut the text, so a 300-character line
        // adds the 255 that fit. A negative result, an encoding error, adds nothing.
        if (n > 0)
            text.append(line, std::min<size_t>(static_cast<size_t>(n), sizeof line - 1));
    }

private:
    std::string name;
    std::string text;
};
} // namespace

int out_DebugTimeAdjustment_1() {
    DebugFile out("DateChk.txt");
    if (!out.Usable())
        return 0;
    out.Put("ConvDay()\n");
    for (int i = 0; i < 100; ++i)
        out.Put("%02x\t%02x\n", i, ConvDay(i));
    out.Put("\n\n");
    out.Put("ReverseDay()\n");
    // Skips values whose low hexadecimal digit is above 9, such as 10 to 15 (0x0a to 0x0f).
    for (int i = 0; i < 100; ++i)
        if ((i & 0xF) <= 9)
            out.Put("%02x\t%02x\n", i, ReverseDay(static_cast<unsigned char>(i)));
    return 1;
}

int out_DebugTimeAdjustment_2(unsigned char* path, unsigned char y, unsigned char m, unsigned char d,
                              unsigned char x) {
    if (!path)
        return 0;
    QString name = QString::fromLocal8Bit(reinterpret_cast<const char*>(path));
    name.replace('\\', '/');
    DebugFile out(name.toLocal8Bit());
    if (!out.Usable())
        return 0;
    out.Put("No\t\t\tAddMth\tAddDay\terr\t\tYear\tMounth\tDay\n");
    for (int i = 0; i < 100; ++i)
        for (int j = 0; j <= 32; ++j) {
            // Built anew for each pair, so that nothing the adjustment changes in date carries
            // over to the next row.
            unsigned char date[4] = {ConvDay(y), ConvDay(m), ConvDay(d), ConvDay(x)};
            const int r = ___TimeAdjustment(date, i, j);
            // Each i covers 33 values of j, so i = 2 and j = 5 is row 66 + 5 + 1 = 72, and the
            // last row is 3300.
            out.Put("%04d\t\t%02d\t\t%02d\t\t", 33 * i + j + 1, i, j);
            out.Put("%x\t\t%02x%02x\t%02x\t\t%02x\n", r, date[0], date[1], date[2], date[3]);
        }
    return 1;
}

void Qt_Analytics(const char*, const char*, const char*) {}

namespace {
// The constant exists only so that its initializer runs at program start, without any call from
// elsewhere.
[[maybe_unused]] const bool corePlatformHooksInstalled = [] {
    CorePlatformHooks& hooks = corePlatformHooks();
    hooks.messageBox = [](char* text, char* caption, unsigned type) { return out_MessageBox(0, text, caption, type); };
    hooks.pathMatch = &out_PathMatchSpec;
    hooks.debugOutput = &out_OutputDebugString;
    return true;
}();
} // namespace
