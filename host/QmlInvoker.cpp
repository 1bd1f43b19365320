#include "host/QmlInvoker.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QVariant>

#include <utility>

QmlInvoker::QmlInvoker(QObject* parent) : QObject(parent) {}

QmlInvoker::~QmlInvoker() = default;

void QmlInvoker::SetRoot(QObject* r) {
    QMutexLocker lock(&mutex);
    root = r;
}

QObject* QmlInvoker::Root() {
    QMutexLocker lock(&mutex);
    return root.data();
}

void QmlInvoker::SetLcdImage(const QImage& image) {
    QMutexLocker lock(&mutex);
    lcdImage = image;
}

QImage QmlInvoker::LcdImage() {
    QMutexLocker lock(&mutex);
    return lcdImage;
}

void QmlInvoker::SetKeypadImage(const QImage& image) {
    QMutexLocker lock(&mutex);
    keypadImage = image;
}

QImage QmlInvoker::KeypadImage() {
    QMutexLocker lock(&mutex);
    return keypadImage;
}

bool QmlInvoker::drawOnUntaken(QImage& image, QSize size, const std::function<void(QImage&)>& draw) {
    QMutexLocker lock(&mutex);
    // Held here alone, the image can be given to no one else while the
    // lock is held: the drawing detaches nothing and no reader sees half of it.
    if (image.isNull() || (size.isValid() && image.size() != size) || !image.isDetached())
        return false;
    draw(image);
    return true;
}

bool QmlInvoker::DrawOnUntakenLcdImage(QSize size, const std::function<void(QImage&)>& draw) {
    return drawOnUntaken(lcdImage, size, draw);
}

bool QmlInvoker::DrawOnUntakenKeypadImage(QSize size, const std::function<void(QImage&)>& draw) {
    return drawOnUntaken(keypadImage, size, draw);
}

QImage QmlInvoker::takeSpare(QImage& slot) {
    QMutexLocker lock(&mutex);
    return std::exchange(slot, QImage());
}

void QmlInvoker::keepSpare(QImage& slot, QImage image) {
    QMutexLocker lock(&mutex);
    slot = std::move(image);
}

QImage QmlInvoker::TakeSpareLcdImage() { return takeSpare(spareLcdImage); }
void QmlInvoker::KeepSpareLcdImage(QImage image) { keepSpare(spareLcdImage, std::move(image)); }
QImage QmlInvoker::TakeSpareKeypadImage() { return takeSpare(spareKeypadImage); }
void QmlInvoker::KeepSpareKeypadImage(QImage image) { keepSpare(spareKeypadImage, std::move(image)); }

bool QmlInvoker::ReleaseSpareImages() {
    // (Freed outside the lock.)
    const QImage lcd = takeSpare(spareLcdImage);
    const QImage keypad = takeSpare(spareKeypadImage);
    return !lcd.isNull() || !keypad.isNull();
}

int QmlInvoker::FrameCounter() {
    QMutexLocker lock(&mutex);
    return frameCounter;
}

void QmlInvoker::UpdateScreen() {
    QObject* target;
    int counter;
    {
        QMutexLocker lock(&mutex);
        counter = ++frameCounter;
        target = root.data();
    }
    if (target)
        QMetaObject::invokeMethod(target, "updateScreen", Qt::AutoConnection,
                                  Q_ARG(QVariant, QVariant(counter)));
}

void QmlInvoker::ChangeKeyboardVisible() {
    QObject* target = Root();
    if (target) QMetaObject::invokeMethod(target, "changeKeyboardVisible", Qt::AutoConnection);
}
