#include "host/CalculatorScreen.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QPen>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/QmlInvoker.h"
#include "host/QuandrelWindow.h"
#include "runtime/CalculatorHooks.h"
#include "runtime/CalculatorUtilizer.h"
#include "runtime/HandOver.h"
#include "runtime/Singleton.h"
#include "runtime/SystemState.h"
#include "runtime/ToolkitHostServices.h"
#include "toolkit/kit/KitGlobals.h"

namespace {

QmlInvoker& invoker() { return *Singleton<QmlInvoker>::Instance(); }

// Rows of the frame buffer that hold the turned picture: the last 528.
constexpr int kTurnedHeight = CalculatorScreen::kLcdHeight;

class ScreenPermit {
public:
    ScreenPermit() { handOver().gScreenSemaphore.acquire(); }
    ~ScreenPermit() { handOver().gScreenSemaphore.release(); }
    ScreenPermit(const ScreenPermit&) = delete;
    ScreenPermit& operator=(const ScreenPermit&) = delete;
};

// An opaque 16-bit piece put on a 32-bit image at `at`, only where drawn
// (the piece clipped to the image): the pixels the painter gives, each
// channel widened by repeating its top bits, without a painter's set-up
// for every frame (most of a caret blink's drawing). False for other
// formats, which the painter draws.
bool copyWidened(QImage& target, const QRect& drawn, QPoint at, const QImage& piece) {
    const QImage::Format format = target.format();
    if (piece.format() != QImage::Format_RGB16 ||
        (format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_ARGB32 &&
         format != QImage::Format_RGB32))
        return false;
    for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
        const auto* from = reinterpret_cast<const quint16*>(piece.constScanLine(y - at.y())) + (drawn.left() - at.x());
        auto* to = reinterpret_cast<quint32*>(target.scanLine(y)) + drawn.left();
        for (int x = 0; x < drawn.width(); ++x) {
            const quint32 c = from[x];
            to[x] = 0xff000000u | ((c << 8) & 0xf80000u) | ((c << 3) & 0x70000u) | ((c << 5) & 0xfc00u) |
                    ((c >> 1) & 0x300u) | ((c << 3) & 0xf8u) | ((c >> 2) & 0x7u);
        }
    }
    return true;
}

} // namespace

CalculatorScreen::CalculatorScreen(KitRect& r) : QObject(nullptr), L16Screen(r), whiteBottom(yRes) {
    SetStoredColumns(ShownColumns());
    Clear();
}

CalculatorScreen::~CalculatorScreen() = default;

void CalculatorScreen::FillRows(int first, int end) {
    const size_t columns = static_cast<size_t>(StoredColumns());
    if (columns > 0 && first < end)
        std::memset(Pixels() + static_cast<size_t>(first) * columns, 0xFF,
                    static_cast<size_t>(end - first) * columns * 2);
}

int CalculatorScreen::ShownColumns() const {
    // A turned display keeps logical y in the columns.
    const bool turned = IsHorizontalDispRotation();
    int columns = std::max(KIT_VIRTUAL_XSIZE.load(), turned ? KIT_VIRTUAL_YSIZE.load() : 0);
    KitRect keypad;
    if (const auto keyboard = calculatorHooks().keyboardRectangle; keyboard && keyboard(&keypad))
        columns = std::max(columns, (turned ? keypad.bottom : keypad.right) + 1);
    return std::clamp(columns, 1, static_cast<int>(xRes));
}

void CalculatorScreen::WidenRows(int columns) {
    const int now = StoredColumns();
    columns = std::min(columns, static_cast<int>(xRes));
    if (columns <= now || yRes <= 0)
        return;
    // From the last row up: a row's new place lies at or after its old one
    // and after every old place of the rows above it.
    uint16_t* pixels = Pixels();
    const bool allPrepared = whiteTop >= whiteBottom;
    for (int row = yRes - 1; row >= 0; --row) {
        if (!allPrepared && row >= whiteTop && row < whiteBottom)
            continue;
        uint16_t* to = pixels + static_cast<size_t>(row) * columns;
        std::memmove(to, pixels + static_cast<size_t>(row) * now, static_cast<size_t>(now) * 2);
        std::fill(to + now, to + columns, static_cast<uint16_t>(0xFFFF));
    }
    SetStoredColumns(columns);
}

void CalculatorScreen::Clear() {
    if (xRes <= 0 || yRes <= 0)
        return;
    if (whiteTop >= whiteBottom) {
        FillRows(0, yRes);
        return;
    }
    FillRows(0, whiteTop);
    FillRows(whiteBottom, yRes);
    PrepareShownRows();
}

void CalculatorScreen::PrepareShownRows() {
    WidenRows(ShownColumns());
    if (whiteTop >= whiteBottom)
        return;
    const bool turned = IsHorizontalDispRotation();
    const int top = turned ? 0 : std::clamp(KIT_VIRTUAL_YSIZE.load(), 0, static_cast<int>(yRes));
    const int keypadRows = yRes - std::clamp(keypadOffset, 0, static_cast<int>(yRes));
    const int bottom = yRes - std::clamp(std::max(keypadRows, turned ? KIT_VIRTUAL_XSIZE.load() : 0), 0,
                                         static_cast<int>(yRes));
    if (top > whiteTop) {
        FillRows(whiteTop, std::min(top, whiteBottom));
        whiteTop = top;
    }
    if (bottom < whiteBottom) {
        FillRows(std::max(bottom, whiteTop), whiteBottom);
        whiteBottom = bottom;
    }
}

void CalculatorScreen::BeginDraw_Get() { PrepareShownRows(); }

template <typename Draw>
void CalculatorScreen::ForShownRows(int first, int last, bool turned, Draw draw) {
    if (drawingToBitmap || first > last) {
        draw(first, last);
        return;
    }
    PrepareShownRows();
    if (whiteTop >= whiteBottom) {
        draw(first, last);
        return;
    }
    // The hidden rows as the logical coordinate runs: a turned display keeps
    // logical x at row yRes - 1 - x.
    const int hiddenFirst = turned ? yRes - whiteBottom : whiteTop;
    const int hiddenLast = turned ? yRes - 1 - whiteTop : whiteBottom - 1;
    if (first < hiddenFirst)
        draw(first, std::min(last, hiddenFirst - 1));
    if (last > hiddenLast)
        draw(std::max(first, hiddenLast + 1), last);
}

void CalculatorScreen::HorizontalLine(short x1, short x2, short y, unsigned short colour, short width,
                                      unsigned char rop, unsigned short key) {
    if (IsHorizontalDispRotation())
        ForShownRows(x1, x2, true, [&](int a, int b) {
            L16Screen::HorizontalLine(static_cast<short>(a), static_cast<short>(b), y, colour, width, rop, key);
        });
    else
        ForShownRows(y, y + width - 1, false, [&](int a, int b) {
            L16Screen::HorizontalLine(x1, x2, static_cast<short>(a), colour, static_cast<short>(b - a + 1), rop, key);
        });
}

void CalculatorScreen::VerticalLine(short y1, short y2, short x, unsigned short colour, short width,
                                    unsigned char rop) {
    if (IsHorizontalDispRotation())
        ForShownRows(x, x + width - 1, true, [&](int a, int b) {
            L16Screen::VerticalLine(y1, y2, static_cast<short>(a), colour, static_cast<short>(b - a + 1), rop);
        });
    else
        ForShownRows(y1, y2, false, [&](int a, int b) {
            L16Screen::VerticalLine(static_cast<short>(a), static_cast<short>(b), x, colour, width, rop);
        });
}

void CalculatorScreen::RotateScreen() {
    L16Screen::RotateScreen();
    // What no widget paints shows white after the turn, as it does after a
    // start or a resize, not the black of the cleared buffer: the shown
    // rows are made white again before the next drawing.
    whiteTop = 0;
    whiteBottom = yRes;
    // The window decides from the swapped size how the next frames are
    // handed over and how taps turn.
    if (Singleton<QuandrelWindow>::Exists())
        Singleton<QuandrelWindow>::Instance()->OnScreenTurned();
}

void CalculatorScreen::MemoryToScreen() {
    if (!IsQuandrelRunning())
        return;
    ScreenPermit permit;
    if (QD_Get_SymbolUpdateFlag() == 0)
        UpdateBatteryDisplay(0);
    DrawMainFrameImage();
    DrawKeyboardFrameImage();
    emit screenUpdated();
}

// target shares its pixels with shown, the image the user interface has.
// When the image drawn before shown is no longer held there either, it is
// brought up to shown (only where the two differ) and target draws into
// it: a new copy for each frame (QPainter's own on a shared image) would
// take fresh memory every time, hundreds of page faults a frame, and copy
// every pixel for a blinking caret.
void CalculatorScreen::TakeSpare(QImage& target, SpareScreenImage& spare) {
    QImage& image = spare.image;
    if (image.isDetached() && !target.isNull() && !target.isDetached() && target.size() == image.size() &&
        target.format() == image.format() && target.bytesPerLine() == image.bytesPerLine()) {
        const QRect stale = spare.stale & target.rect();
        const int depth = target.depth() / 8;
        for (int y = stale.top(); y <= stale.bottom(); ++y)
            std::memcpy(image.scanLine(y) + stale.left() * depth, target.constScanLine(y) + stale.left() * depth,
                        static_cast<size_t>(stale.width() * depth));
        target = std::move(image);
    }
    spare = SpareScreenImage();
}

void CalculatorScreen::DrawOnNewImage(KitRect area, bool main, QSize size) {
    QmlInvoker& qml = invoker();
    QImage shown = main ? qml.LcdImage() : qml.KeypadImage();
    if (shown.isNull())
        return;
    QImage copy = size.isValid() ? shown.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation) : shown;
    // A scaled copy has no pixel in common with the image kept from before.
    const bool sharesShown = copy.constBits() == shown.constBits();
    SpareScreenImage spare = main ? qml.TakeSpareLcdImage() : qml.TakeSpareKeypadImage();
    if (sharesShown)
        TakeSpare(copy, spare);
    const QRect drawn = DrawFrameImage(copy, area, main);
    if (drawn.isEmpty())
        return;
    SpareScreenImage kept{std::move(shown), sharesShown ? drawn : copy.rect()};
    // Made from the image shown, the new one differs from it only where
    // drawn; a scaled copy anywhere.
    const QRect changed = sharesShown ? drawn : copy.rect();
    if (main) {
        qml.SetLcdImage(copy, changed);
        qml.KeepSpareLcdImage(std::move(kept));
    } else {
        qml.SetKeypadImage(copy, changed);
        qml.KeepSpareKeypadImage(std::move(kept));
    }
}

void CalculatorScreen::DrawMainFrameImage() {
    const int w = KIT_VIRTUAL_XSIZE.load();
    const int h = KIT_VIRTUAL_YSIZE.load();
    const KitRect area(0, 0, static_cast<short>(w - 1), static_cast<short>(h - 1));
    if (!area.Overlap(invalid))
        return;
    const QSize size = IsHorizontalDispRotation() ? QSize(kLcdWidth, kLcdHeight) : QSize(w, h);
    if (!invoker().DrawOnUntakenLcdImage(size, [&](QImage& image) { return DrawFrameImage(image, area, true); }))
        DrawOnNewImage(area, true, size);
}

void CalculatorScreen::DrawKeyboardFrameImage() {
    KitRect area;
    const auto keyboard = calculatorHooks().keyboardRectangle;
    if (!keyboard || !keyboard(&area))
        return;
    if (!area.Overlap(invalid))
        return;
    // A run that is ending takes its keypad off the frame, leaving it white
    // there; the keyboard window keeps the keys it shows until the next run
    // draws its own (a refused start holds that run behind a warning).
    if (QD_IsCalculatorThread() && TheCalculatorUtilizer().IsRestartPending())
        return;
    if (!invoker().DrawOnUntakenKeypadImage(QSize(), [&](QImage& image) { return DrawFrameImage(image, area, false); }))
        DrawOnNewImage(area, false, QSize());
}

QRect CalculatorScreen::DrawFrameImage(QImage& target, KitRect area, bool main) {
    if (target.isNull() || !area.Overlap(invalid))
        return QRect();
    area &= invalid;
    WidenRows(ShownColumns());
    const bool turned = IsHorizontalDispRotation();
    if (turned)
        area = KitRect(area.top, static_cast<short>(kTurnedHeight - 1 - area.right), area.bottom,
                       static_cast<short>(kTurnedHeight - 1 - area.left));
    const int w = area.Width();
    const int h = area.Height();
    const int sourceTop = turned ? area.top + yRes - kTurnedHeight : area.top;
    const int columns = StoredColumns();
    const QImage frame(reinterpret_cast<const uchar*>(Pixels()), columns, yRes, columns * 2, QImage::Format_RGB16);
    // A piece inside the frame buffer is drawn from where it lies, not
    // copied out first (a copy fills what lies outside with black).
    const QRect source(area.left, sourceTop, w, h);
    const QImage piece =
        frame.rect().contains(source)
            ? QImage(frame.constBits() + static_cast<size_t>(sourceTop) * frame.bytesPerLine() + area.left * 2, w, h,
                     frame.bytesPerLine(), QImage::Format_RGB16)
            : frame.copy(source);
    const QPoint at(area.left, main ? area.top : area.top - keypadOffset);
    const QRect drawn = QRect(at, piece.size()) & target.rect();
    if (!copyWidened(target, drawn, at, piece)) {
        QPainter painter(&target);
        painter.drawImage(at, piece);
    }
    return drawn;
}

void CalculatorScreen::CopyAreaToClipboard(KitRect& area, double zoom, QImage& result) {
    KitCapture capture;
    {
        ScreenPermit permit;
        Capture(&capture, area);
    }
    if (!capture.valid || !capture.bitmap.data)
        return;
    const int w = capture.bitmap.width;
    const int h = capture.bitmap.height;
    const QImage picture = QImage(static_cast<const uchar*>(capture.bitmap.data), w, h, w * 2, QImage::Format_RGB16).copy();
    result = picture.scaled(static_cast<int>(std::trunc(w * zoom)), static_cast<int>(std::trunc(h * zoom)),
                            Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage framed(result.width() + 4, result.height() + 4, QImage::Format_RGB16);
    {
        QPainter painter(&framed);
        painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::white);
        painter.drawRect(QRect(0, 0, framed.width() - 1, framed.height() - 1));
        painter.drawImage(QPointF(2.0, 2.0), result);
    }
    result = framed;
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        app && QThread::currentThread() == app->thread())
        QApplication::clipboard()->setImage(result);
}

short CalculatorScreen::ZoomAdjustmentLong_Minus(double factor, short v, short limit) {
    if (v == 0)
        return 0;
    while (v > limit) {
        const double p = v * factor;
        if (p == std::floor(p))
            return v;
        --v;
    }
    return v;
}

short CalculatorScreen::ZoomAdjustmentLong_Plus(double factor, short v, short limit) {
    if (v == 0)
        return 0;
    while (v < limit) {
        const double p = v * factor;
        if (p == std::floor(p))
            return v;
        ++v;
    }
    return v;
}

void QD_InitializeScreenImages() {
    QmlInvoker& qml = invoker();
    if (qml.LcdImage().isNull()) {
        QImage lcd(CalculatorScreen::kLcdWidth, CalculatorScreen::kLcdHeight, QImage::Format_ARGB32_Premultiplied);
        lcd.fill(Qt::white);
        qml.SetLcdImage(lcd);
    }
    if (qml.KeypadImage().isNull()) {
        QImage keypad(CalculatorScreen::kKeypadWidth, CalculatorScreen::kKeypadHeight,
                      QImage::Format_ARGB32_Premultiplied);
        keypad.fill(Qt::white);
        qml.SetKeypadImage(keypad);
    }
}

namespace {
bool KeypadId(const QString& id) { return id.contains(QLatin1String("Keypad"), Qt::CaseInsensitive); }
} // namespace

QImage QD_RequestScreenImage(const QString& id) {
    if (KeypadId(id))
        return invoker().KeypadImage();
    return invoker().LcdImage();
}

QImage QD_RequestScreenImage(const QString& id, std::uint64_t since, std::uint64_t* version, QRect* changed) {
    return invoker().TrackedImage(KeypadId(id), since, version, changed);
}
