/*
 * Carries out message boxes, name matching, debug output, timing and number formatting with Qt and
 * the C library. A message box request from another thread is handed to the GUI thread and the
 * caller blocks until the button is known, so that thread's event loop must be running. The number
 * conversions work digit by digit: out_ltoa fills a buffer the caller owns, while qd_ecvt and
 * out_ecvt share one buffer per thread.
 */
#include "host/DeviceServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QMessageBox>
#include <QRegExp>
#include <QThread>

#include <cmath>
#include <cstring>
#include <iterator>

namespace {

// Per thread: the desktop thread formats numbers while the calculator
// thread computes, and neither may overwrite the other's digits.
constexpr int kEcvtBufferSize = 80;
thread_local char ecvtBuffer[kEcvtBufferSize];

// The default also covers a box that closed without a clicked button, so 0 means no known answer.
int messageBoxId(QMessageBox::StandardButton button) {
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

int runMessageBox(const char* text, const char* caption, unsigned type) {
    // The low four bits of type index this table, so the order of the rows is part of the
    // interface. For example, 0x24 gives row 4, Yes and No, and the icon bits 0x20 select the
    // question mark.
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
    const unsigned buttons = type & 0xF;
    // Values 6 to 15 have no row. The box then shows an error text in place of the caller's; with
    // no buttons set, QMessageBox adds an Ok button itself, so pressing it returns 1.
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
    // The value from exec() is Qt's own button code and is only logged; callers get the small id
    // worked out from the clicked button.
    const int id = messageBoxId(box.standardButton(box.clickedButton()));
    qDebug().nospace() << "result: " << result << " id: " << id;
    return id;
}

} // namespace

int out_MessageBox(int, char* text, char* caption, unsigned type) {
    // The cast also fails for an application object without widgets, not just for a missing one.
    // The 0 returned then matches no button.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) {
        qWarning("out_MessageBox: no GUI application to show the message");
        return 0;
    }
    // Widgets live on the GUI thread only; the calculator thread waits there.
    if (QThread::currentThread() != app->thread()) {
        int id = 0;
        // Capturing by reference works because the blocking connection keeps this stack frame
        // alive until the box has closed. The thread test above is essential: a blocking call to
        // one's own thread would deadlock.
        QMetaObject::invokeMethod(
            app, [&] { id = runMessageBox(text, caption, type); }, Qt::BlockingQueuedConnection);
        return id;
    }
    return runMessageBox(text, caption, type);
}

int out_PathMatchSpec(const char* name, const char* pattern) {
    const QString upperName = QString::fromLatin1(name ? name : "").toUpper();
    const QString upperPattern = QString::fromLatin1(pattern ? pattern : "").toUpper();
    // Handled apart because as a plain wildcard "*.*" would demand a dot, and a name such as
    // "README" would fail. A null pattern does not count as the empty one here.
    if (upperPattern == QLatin1String("*.*") || (pattern && upperPattern.isEmpty()))
        return 1;
    const QRegExp wildcard(upperPattern, Qt::CaseSensitive, QRegExp::Wildcard);
    // The whole name has to fit: "*.txt" matches "notes.TXT" but not "notes.txt.bak".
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
    // The result points into s itself, so it lasts only as long as that text.
    return s ? const_cast<char*>(std::strpbrk(s, "\r\n")) : nullptr;
}

unsigned out_GetLastError() { return 0; }

char* out_ltoa(int value, char* buffer, int radix) {
    if (!buffer)
        return buffer;
    if (radix < 2 || radix > 36) {
        buffer[0] = '\0';
        return buffer;
    }
    // Radix 2 is the longest case, with 32 digits for the lowest int. The caller's buffer needs
    // room for the sign and the final zero as well.
    char reversed[40];
    int count = 0;
    const bool negative = value < 0;
    // The wider type is needed for the lowest int, whose positive counterpart does not fit in an
    // int.
    long long rest = value;
    if (negative)
        rest = -rest;
    // Running at least once makes 0 come out as "0". Digits arrive lowest first and are turned
    // round below: -255 in radix 16 collects f, f and ends as "-ff".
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

char* qd_ecvt(double value, int digits, int* decpt, int* sign) {
    char* const buf = ecvtBuffer;
    if (digits < 0)
        digits = 0;
    // Leaves room for one extra digit at index digits, which decides the rounding and is then
    // replaced by the final zero.
    if (digits > kEcvtBufferSize - 2)
        digits = kEcvtBufferSize - 2;

    *sign = 0;
    if (std::isnan(value)) {
        *decpt = 0;
        std::strcpy(buf, "nan");
        return buf;
    }
    if (value < 0) {
        *sign = 1;
        value = -value;
    }
    // Tested after the sign is taken off, so negative infinity gives "inf" with sign 1.
    if (std::isinf(value)) {
        *decpt = 0;
        std::strcpy(buf, "inf");
        return buf;
    }

    const int roundAt = digits; // index of the digit that rounds
    double intPart = 0;
    double fraction = std::modf(value, &intPart);
    int exponent = 0;
    int next = 0;
    if (intPart != 0) {
        // Digits of the integer part come out from the right; a double has
        // at most 309 of them, of which only the leading ones are kept.
        char fromRight[320];
        int count = 0;
        do {
            double quotient = 0;
            const double f = std::modf(intPart / 10, &quotient);
            // The remainder is rarely exact in binary, so 0.03 is added before truncating: for
            // 123, 12.3 leaves about 0.3, and 3.3 is cut to 3. Without it, a remainder just below
            // 0.3 would give 2.
            int digit = static_cast<int>((f + 0.03) * 10);
            if (digit > 9)
                digit = 9;
            fromRight[count++] = static_cast<char>('0' + digit);
            intPart = quotient;
            ++exponent;
        } while (intPart != 0);
        for (int k = count - 1; k >= 0 && next <= roundAt; --k)
            buf[next++] = fromRight[k];
    } else if (fraction > 0) {
        // Skips the zeros after the decimal point: 0.05 becomes 0.5 with exponent -1, that is 0.5
        // x 10^-1.
        while (fraction * 10 < 1) {
            fraction *= 10;
            --exponent;
        }
    }
    *decpt = exponent;

    // Fills up from the fraction, and does nothing if the integer part already supplied enough
    // digits. For zero it writes only zeros.
    while (next <= roundAt) {
        double digit = 0;
        fraction = std::modf(fraction * 10, &digit);
        buf[next++] = static_cast<char>('0' + (digit > 9 ? 9 : static_cast<int>(digit)));
    }

    // Adding 5 pushes a rounding digit of 5 or more past '9', which starts the carry. For 999 with
    // two digits, every place overflows in turn, the first becomes '1' and decpt goes from 3 to 4,
    // giving "10", or 0.10 x 10^4.
    buf[roundAt] = static_cast<char>(buf[roundAt] + 5);
    for (int i = roundAt; i >= 0 && buf[i] > '9'; --i) {
        if (i == 0) {
            buf[0] = '1';
            ++*decpt;
        } else {
            buf[i] = '0';
            ++buf[i - 1];
        }
    }
    buf[roundAt] = '\0';
    return buf;
}

char* out_ecvt(double value, int digits, int* decpt, int* sign) {
    return qd_ecvt(value, digits, decpt, sign);
}

void Qt_Analytics(const char*, const char*, const char*) {}
