#include "host/QmlInvoker.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QVariant>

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
