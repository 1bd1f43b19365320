#include "host/CalculatorScreen.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QPen>
#include <QThread>

#include <cmath>
#include <cstring>

#include "host/QmlInvoker.h"
#include "runtime/CalculatorHooks.h"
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

} // namespace

CalculatorScreen::CalculatorScreen(KitRect& r) : QObject(nullptr), L16Screen(r) { Clear(); }

CalculatorScreen::~CalculatorScreen() = default;

void CalculatorScreen::Clear() {
    if (xRes <= 0 || yRes <= 0)
        return;
    std::memset(Pixels(), 0xFF, static_cast<size_t>(xRes) * static_cast<size_t>(yRes) * 2);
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

void CalculatorScreen::DrawMainFrameImage() {
    const int w = KIT_VIRTUAL_XSIZE.load();
    const int h = KIT_VIRTUAL_YSIZE.load();
    QImage copy = invoker().LcdImage();
    if (IsHorizontalDispRotation())
        copy = copy.scaled(kLcdWidth, kLcdHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    else
        copy = copy.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (DrawFrameImage(copy, KitRect(0, 0, static_cast<short>(w - 1), static_cast<short>(h - 1)), true))
        invoker().SetLcdImage(copy);
}

void CalculatorScreen::DrawKeyboardFrameImage() {
    KitRect area;
    const auto keyboard = calculatorHooks().keyboardRectangle;
    if (!keyboard || !keyboard(&area))
        return;
    QImage copy = invoker().KeypadImage();
    if (DrawFrameImage(copy, area, false))
        invoker().SetKeypadImage(copy);
}

bool CalculatorScreen::DrawFrameImage(QImage& target, KitRect area, bool main) {
    if (target.isNull() || !area.Overlap(invalid))
        return false;
    area &= invalid;
    const bool turned = IsHorizontalDispRotation();
    if (turned)
        area = KitRect(area.top, static_cast<short>(kTurnedHeight - 1 - area.right), area.bottom,
                       static_cast<short>(kTurnedHeight - 1 - area.left));
    const int w = area.Width();
    const int h = area.Height();
    const int sourceTop = turned ? area.top + yRes - kTurnedHeight : area.top;
    const QImage frame(reinterpret_cast<const uchar*>(Pixels()), xRes, yRes, xRes * 2, QImage::Format_RGB16);
    const QImage piece = frame.copy(area.left, sourceTop, w, h);
    QPainter painter(&target);
    painter.drawImage(QPoint(area.left, main ? area.top : area.top - keypadOffset), piece);
    return true;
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

QImage QD_RequestScreenImage(const QString& id) {
    if (id.contains(QLatin1String("Keypad"), Qt::CaseInsensitive))
        return invoker().KeypadImage();
    return invoker().LcdImage();
}
