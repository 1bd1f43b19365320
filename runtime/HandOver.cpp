#include "runtime/HandOver.h"

#include <QImage>
#include <QMutexLocker>
#include <QThread>

#include <cmath>
#include <cstring>
#include <limits>

#include "core/QDString.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/StorageState.h"
#include "runtime/CalculatorHooks.h"
#include "runtime/CalculatorUtilizer.h"
#include "runtime/ShellHooks.h"
#include "runtime/SystemState.h"
#include "runtime/ToolkitHostServices.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThing.h"

HandOverState& handOver() {
    // Never destroyed: when the process ends through exit() (the windowing
    // system does so when the display goes away) the calculator thread may
    // still wait on these conditions, and destroying a condition that has
    // a waiter blocks for ever, so the program would never end.
    static HandOverState& state = *new HandOverState;
    return state;
}

namespace {

// Depth of the park scopes that the calling thread holds (the idle mutex is
// locked once, by the outermost).
thread_local int tlsParkDepth = 0;
thread_local bool tlsCalculatorThread = false;

int nearestHalfUp(double x) { return static_cast<int>(x + 0.5); }

} // namespace

// ---- running flag and idle wait --------------------------------------------

void SetQuandrelRunning(int on) { handOver().gQuandrelRunning = on; }

int IsQuandrelRunning() { return handOver().gQuandrelRunning.load(); }

void UnlockQuandrelProcess() {
    HandOverState& s = handOver();
    if (tlsParkDepth > 0) {
        // This thread holds the idle mutex: the parked calculator sees the
        // wake-up when the scope ends.
        s.wakePending = true;
        s.gIdleCondition.wakeAll();
        return;
    }
    QMutexLocker lock(&s.gIdleMutex);
    s.wakePending = true;
    s.gIdleCondition.wakeAll();
}

void QuandrelKitIdleWait() {
    HandOverState& s = handOver();
    QMutexLocker lock(&s.gIdleMutex);
    s.isInKitIdleFunction = 1;
    if (s.inputWaiting.exchange(false))
        shellHooks().drainInputLater();
    while (!s.wakePending)
        s.gIdleCondition.wait(&s.gIdleMutex);
    s.wakePending = false;
    s.isInKitIdleFunction = 0;
}

int IsInKitIdleFunction() { return handOver().isInKitIdleFunction.load(); }

int QuandrelProcessSingleMessage() {
    HandOverState& s = handOver();
    QMutexLocker lock(&s.gIdleMutex);
    while (!s.wakePending)
        s.gIdleCondition.wait(&s.gIdleMutex);
    s.wakePending = false;
    return 1;
}

int PumpMessages() { return 1; }

void QD_SetCalculatorThread(bool on) { tlsCalculatorThread = on; }

bool QD_IsCalculatorThread() { return tlsCalculatorThread; }

bool QD_EnterPark() {
    if (tlsParkDepth++ == 0)
        handOver().gIdleMutex.lock();
    return handOver().isInKitIdleFunction.load() == 1;
}

void QD_LeavePark() {
    if (tlsParkDepth > 0 && --tlsParkDepth == 0) {
        HandOverState& s = handOver();
        // What the holder queued for the parked calculator is taken as soon
        // as it is let go: no clock tick comes along to wake it any more.
        if (s.isInKitIdleFunction.load() == 1)
            if (KitMessageQueue* q = KitThing::MessageQueue(); q && q->AnyQueued()) {
                // No longer idle from here: whoever waits for the calculator
                // to be idle again waits until it has taken these messages.
                s.isInKitIdleFunction = 0;
                s.wakePending = true;
                s.gIdleCondition.wakeAll();
            }
        s.gIdleMutex.unlock();
    }
}

// ---- main memory and flash image -------------------------------------------

void QDClearAllData() {
    if (auto reset = calculatorHooks().resetFlashImage)
        reset();
}

void QDReset() {
    ChooseApplication(0);
    QDClearAllData();
    QuandrelRestart();
}

// ---- escape key -------------------------------------------------------------

CheckEscapeKey& CheckEscapeKey::getInstance() {
    static CheckEscapeKey instance;
    return instance;
}

bool CheckEscapeKey::getKeyState() {
    QMutexLocker lock(&mutex);
    return keyState;
}

void CheckEscapeKey::setKeyState(bool on) {
    QMutexLocker lock(&mutex);
    keyState = on;
}

int IsBreakEscapeHardkeyPressed() { return CheckEscapeKey::getInstance().getKeyState() ? 1 : 0; }

void setOnEscape(int on) { CheckEscapeKey::getInstance().setKeyState(on != 0); }

// ---- break test and waits ---------------------------------------------------

unsigned QD_PauseTicket() {
    HandOverState& s = handOver();
    QMutexLocker lock(&s.gPauseMutex);
    return s.pauseReleases;
}

void QD_PauseWait(unsigned ticket) {
    HandOverState& s = handOver();
    {
        QMutexLocker lock(&s.gPauseMutex);
        while (s.pauseReleases == ticket && IsQuandrelRunning())
            s.gPauseCondition.wait(&s.gPauseMutex);
    }
    // The symbol is redrawn here, on the thread that draws, now that the
    // pause byte has been cleared by the release.
    QD_SymbolDisp(1);
}

void QD_ReleasePause() {
    HandOverState& s = handOver();
    QMutexLocker lock(&s.gPauseMutex);
    ++s.pauseReleases;
    s.gPauseCondition.wakeAll();
}

namespace {

// What the break test reads, fetched once: the CAS polls many times a
// line, and each accessor pays its guard (and handOver() its saved
// registers) at every call.
struct BreakCheckState {
    HandOverState& s;
    const ShellHooks& hooks;
    ShellRequestWatch& watch;
};

// The shell's own entries are in the table, and they answer no until it
// raises the flag.
bool breakEntriesWatched(const BreakCheckState& k) {
    return k.hooks.breakRequested == k.watch.breakEntry && k.hooks.pauseRequested == k.watch.pauseEntry;
}

// The state once the first test has fetched it; null before.
std::atomic<const BreakCheckState*> breakCheckState{nullptr};

// The test past its quick answer; out of line, so that the quick answer
// keeps no frame.
[[gnu::noinline]] unsigned short breakCheckAsked() {
    static const BreakCheckState k{handOver(), shellHooks(), shellRequestWatch()};
    breakCheckState.store(&k, std::memory_order_release);
    HandOverState& s = k.s;
    // Read before it is taken: the exchange locks the bus even when nothing
    // is asked.
    if (s.unsafe_global_CalcDispFlag.load(std::memory_order_relaxed) && s.unsafe_global_CalcDispFlag.exchange(0))
        QD_CalcDisplay();
    if (SysGlobalGet(kSysBusyPhase) == 0 || SysGlobalGet(kSysBreakDisable) == 1)
        return 0;
    if (s.gQuandrelRunning.load()) {
        const ShellHooks& hooks = k.hooks;
        ShellRequestWatch& watch = k.watch;
        // The two calls through the table are made only after a raise. The
        // exchange makes the request set before the raise visible here.
        if (breakEntriesWatched(k)) {
            if (!watch.noted.load(std::memory_order_relaxed) || !watch.noted.exchange(false, std::memory_order_acquire))
                return 0;
        }
        if (!hooks.breakRequested()) {
            if (!hooks.pauseRequested())
                return 0;
            // Asked again at the next poll, once the pause is over.
            watch.noted.store(true);
            const unsigned ticket = QD_PauseTicket();
            TheCalculatorUtilizer().SetPauseSybolFlag(1);
            QD_SymbolDisp(4);
            QD_PauseWait(ticket);
            return 0;
        }
        // Seen at every poll for as long as it is asked.
        watch.noted.store(true);
    }
    SysGlobalSet(kSysBreakSeen, 1);
    return 1;
}

} // namespace

unsigned short BreakCheck() {
    // Most polls: no busy display due, the calculator running and nothing
    // raised since the shell's entries last answered no. The full test
    // answers 0 then too, whatever the busy phase says.
    const BreakCheckState* k = breakCheckState.load(std::memory_order_acquire);
    if (k && !k->s.unsafe_global_CalcDispFlag.load(std::memory_order_relaxed) &&
        k->s.gQuandrelRunning.load(std::memory_order_relaxed) && breakEntriesWatched(*k) &&
        !k->watch.noted.load(std::memory_order_relaxed))
        return 0;
    return breakCheckAsked();
}

void QD_ProgComWait(int seconds) {
    const ShellHooks& hooks = shellHooks();
    hooks.setResumeRequested(false);
    for (int i = 0; i < seconds; ++i)
        for (int step = 0; step < 10; ++step) {
            if (hooks.resumeRequested() || !IsQuandrelRunning())
                return;
            QD_CalcDisplay();
            QThread::msleep(100);
        }
}

// ---- window and document glue -----------------------------------------------

namespace {
QByteArray calculatorPath(const QString& path) {
    QString p = path;
    p.replace('/', '\\');
    return p.toUtf8();
}
} // namespace

QDString GetActiveDocPath() {
    return QDString(calculatorPath(shellHooks().activeDocumentPath()).constData());
}

void GetDefaultDocumentPath(char* dst) { GetDefaultDocumentPath(dst, kDefaultDocumentPathBytes); }

void GetDefaultDocumentPath(char* dst, size_t size) {
    if (!dst || size == 0)
        return;
    dst[0] = '\0';
    const QByteArray path = calculatorPath(shellHooks().homeFolder());
    // A cut path would name another folder: a folder that does not fit is
    // reported as none.
    if (static_cast<size_t>(path.size()) >= size) {
        qWarning("The home folder path is too long for the calculator (%d bytes)", int(path.size()));
        return;
    }
    std::memcpy(dst, path.constData(), static_cast<size_t>(path.size()) + 1);
}

void StartStorageDrive() {
    storageAPIState().documentFolder = [](char* dst, size_t size) { GetDefaultDocumentPath(dst, size); };
    StorageAPI api;
    api.MemoryCurrentDirectory(1);
    api.SetFlashFolderPath();
    api.CreateFlashFolder();
}

int GetOSVersionLastDigit() { return 0; }

void CCXCheckExportedData(const char*, const char*, int) {}

bool IsPrintableModule(unsigned char type) { return type == 201 || type == 214 || type == 203; }

// ---- pixels and bitmaps ----------------------------------------------------------

void QDColorToBgr(uint16_t pixel, unsigned char* blue, unsigned char* green, unsigned char* red) {
    if (pixel == 0xFFFF) {
        *blue = *green = *red = 255;
        return;
    }
    const int b = pixel & 0x1F;
    const int g = (pixel >> 5) & 0x3F;
    const int r = (pixel >> 11) & 0x1F;
    *blue = static_cast<unsigned char>(b * 8 + nearestHalfUp(b * 7.0 / 31));
    *green = static_cast<unsigned char>(g * 4 + nearestHalfUp(g * 3.0 / 63));
    *red = static_cast<unsigned char>(r * 8 + nearestHalfUp(r * 7.0 / 31));
}

uint16_t BgrToQDColor(unsigned char blue, unsigned char green, unsigned char red) {
    if (blue == 255 && (green & red) == 255)
        return 0xFFFF;
    return static_cast<uint16_t>((red & 0xF8) << 8 | (green & 0xFC) << 3 | blue >> 3);
}

namespace {
// Pixel count of a w x h picture, or 0 when it is empty or too large to
// address.
size_t pixelCount(int w, int h) {
    if (w <= 0 || h <= 0)
        return 0;
    const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
    if (n > std::numeric_limits<size_t>::max() / 4)
        return 0;
    return n;
}
} // namespace

unsigned char* QDtoWindowsColorData(const unsigned short* pixels, int w, int h) {
    const size_t n = pixelCount(w, h);
    if (!pixels || n == 0)
        return nullptr;
    auto* out = new unsigned char[n * 4];
    for (size_t i = 0; i < n; ++i) {
        QDColorToBgr(pixels[i], &out[4 * i], &out[4 * i + 1], &out[4 * i + 2]);
        out[4 * i + 3] = 0;
    }
    return out;
}

unsigned short* WindowstoQDColorData(const unsigned char* bytes, int w, int h) {
    const size_t n = pixelCount(w, h);
    if (!bytes || n == 0)
        return nullptr;
    auto* out = new unsigned short[n];
    for (size_t i = 0; i < n; ++i)
        out[i] = BgrToQDColor(bytes[4 * i], bytes[4 * i + 1], bytes[4 * i + 2]);
    return out;
}

void KitBitmapStretch(const KitBitmap* src, KitBitmap* dst, int keepAspect) {
    if (!src || !dst)
        return;
    const KitRect srcRect(0, 0, static_cast<short>(src->width - 1), static_cast<short>(src->height - 1));
    const KitRect dstRect(0, 0, static_cast<short>(dst->width - 1), static_cast<short>(dst->height - 1));
    KitBitmapStretch(src, srcRect, dst, dstRect, keepAspect);
}

void KitBitmapStretch(const KitBitmap* src, KitRect srcRect, KitBitmap* dst, KitRect dstRect, int keepAspect) {
    if (!src || !dst || !src->data || src->bitsPerPixel != 16 || srcRect.IsEmpty() || dstRect.IsEmpty())
        return;
    // The result is the source scaled by the smaller of the two factors, or
    // the destination rectangle's size.
    int width = dstRect.Width();
    int height = dstRect.Height();
    if (keepAspect) {
        const double s = std::min(static_cast<double>(dstRect.Height()) / srcRect.Height(),
                                  static_cast<double>(dstRect.Width()) / srcRect.Width());
        width = static_cast<int>(std::trunc(srcRect.Width() * s));
        height = static_cast<int>(std::trunc(srcRect.Height() * s));
    }
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF)
        return;

    unsigned char* wide = QDtoWindowsColorData(static_cast<const unsigned short*>(src->data), src->width, src->height);
    if (!wide)
        return;
    const QImage whole(wide, src->width, src->height, src->width * 4, QImage::Format_RGB32);
    const QImage scaled = whole.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    // Allocated as bytes, as the screen makes bitmap pixels.
    auto* bytes = new unsigned char[static_cast<size_t>(width) * static_cast<size_t>(height) * 2];
    auto* pixels = reinterpret_cast<uint16_t*>(bytes);
    for (int y = 0; y < height; ++y) {
        const uchar* row = scaled.constScanLine(y);
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y) * width + x] = BgrToQDColor(row[4 * x], row[4 * x + 1], row[4 * x + 2]);
    }
    delete[] wide;

    // The source's own pixels are released and it keeps none; pixels it
    // does not own (constant pictures) are left alone. The new pixels
    // belong to the destination.
    auto* source = const_cast<KitBitmap*>(src);
    const unsigned char flags = source->flags;
    const uint32_t colorWord = source->colorWord;
    if (!(flags & KitBitmap::NotOwned)) {
        delete[] static_cast<unsigned char*>(source->data);
        source->data = nullptr;
    }
    dst->flags = static_cast<unsigned char>(flags & ~KitBitmap::NotOwned);
    dst->bitsPerPixel = 16;
    dst->colorWord = colorWord;
    dst->width = static_cast<unsigned short>(width);
    dst->height = static_cast<unsigned short>(height);
    dst->data = bytes;
}
