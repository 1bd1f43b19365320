#include "host/QmlInvoker.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>
#include <QVariant>

#include <utility>

#include "host/ScreenPicture.h"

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

void QmlInvoker::Changes::Add(const QRect& changed) {
    ++version;
    recent[version % kKept] = changed;
}

QRect QmlInvoker::Changes::Since(std::uint64_t since, const QRect& whole) const {
    if (since > version || version - since >= kKept)
        return whole;
    QRect changed;
    for (std::uint64_t v = since + 1; v <= version; ++v)
        changed |= recent[v % kKept];
    return changed & whole;
}

// A new picture of the LCD or keypad, changed within changed (everywhere
// when null); the spare kept from before may differ from it anywhere.
void QmlInvoker::storeImage(QImage& target, Changes& changes, SpareScreenImage& spare, int part,
                            const QImage& image, const QRect* changed) {
    QMutexLocker lock(&mutex);
    target = image;
    if (changed)
        changes.Add(*changed);
    else
        changes.AddWhole();
    spare.stale = spare.image.rect();
    changedImages |= part;
}

void QmlInvoker::SetLcdImage(const QImage& image) {
    storeImage(lcdImage, lcdChanges, spareLcdImage, kLcdChanged, image, nullptr);
}

void QmlInvoker::SetLcdImage(const QImage& image, const QRect& changed) {
    storeImage(lcdImage, lcdChanges, spareLcdImage, kLcdChanged, image, &changed);
}

QImage QmlInvoker::LcdImage() {
    QMutexLocker lock(&mutex);
    return lcdImage;
}

void QmlInvoker::SetKeypadImage(const QImage& image) {
    storeImage(keypadImage, keypadChanges, spareKeypadImage, kKeypadChanged, image, nullptr);
}

void QmlInvoker::SetKeypadImage(const QImage& image, const QRect& changed) {
    storeImage(keypadImage, keypadChanges, spareKeypadImage, kKeypadChanged, image, &changed);
}

QImage QmlInvoker::TrackedImage(bool keypad, std::uint64_t since, std::uint64_t* version, QRect* changed) {
    QMutexLocker lock(&mutex);
    const QImage& image = keypad ? keypadImage : lcdImage;
    const Changes& changes = keypad ? keypadChanges : lcdChanges;
    // The lowest bit tells the images apart.
    const std::uint64_t tag = keypad ? 1 : 0;
    if (version)
        *version = changes.Version() * 2 + tag;
    if (changed)
        *changed = since % 2 == tag ? changes.Since(since / 2, image.rect()) : image.rect();
    return image;
}

QImage QmlInvoker::KeypadImage() {
    QMutexLocker lock(&mutex);
    return keypadImage;
}

bool QmlInvoker::drawOnUntaken(QImage& image, SpareScreenImage& spare, Changes& changes, int part, QSize size,
                               const ScreenDraw& draw) {
    QMutexLocker lock(&mutex);
    // Held here alone, the image can be given to no one else while the
    // lock is held: the drawing detaches nothing and no reader sees half of it.
    if (image.isNull() || (size.isValid() && image.size() != size) || !image.isDetached())
        return false;
    const QRect drawn = draw(image);
    if (!drawn.isEmpty()) {
        // The image kept from before now differs from this one there too.
        spare.stale |= drawn;
        changes.Add(drawn);
        changedImages |= part;
    }
    return true;
}

bool QmlInvoker::DrawOnUntakenLcdImage(QSize size, const ScreenDraw& draw) {
    return drawOnUntaken(lcdImage, spareLcdImage, lcdChanges, kLcdChanged, size, draw);
}

bool QmlInvoker::DrawOnUntakenKeypadImage(QSize size, const ScreenDraw& draw) {
    return drawOnUntaken(keypadImage, spareKeypadImage, keypadChanges, kKeypadChanged, size, draw);
}

SpareScreenImage QmlInvoker::takeSpare(SpareScreenImage& slot) {
    QMutexLocker lock(&mutex);
    return std::exchange(slot, SpareScreenImage());
}

void QmlInvoker::keepSpare(SpareScreenImage& slot, SpareScreenImage spare) {
    QMutexLocker lock(&mutex);
    slot = std::move(spare);
}

SpareScreenImage QmlInvoker::TakeSpareLcdImage() { return takeSpare(spareLcdImage); }
void QmlInvoker::KeepSpareLcdImage(SpareScreenImage spare) { keepSpare(spareLcdImage, std::move(spare)); }
SpareScreenImage QmlInvoker::TakeSpareKeypadImage() { return takeSpare(spareKeypadImage); }
void QmlInvoker::KeepSpareKeypadImage(SpareScreenImage spare) { keepSpare(spareKeypadImage, std::move(spare)); }

bool QmlInvoker::ReleaseSpareImages() {
    // (Freed outside the lock.)
    const SpareScreenImage lcd = takeSpare(spareLcdImage);
    const SpareScreenImage keypad = takeSpare(spareKeypadImage);
    return !lcd.image.isNull() || !keypad.image.isNull();
}

int QmlInvoker::FrameCounter() {
    QMutexLocker lock(&mutex);
    return frameCounter;
}

void QmlInvoker::UpdateScreen() {
    QObject* target;
    int counter;
    int changed;
    {
        QMutexLocker lock(&mutex);
        counter = ++frameCounter;
        changed = std::exchange(changedImages, 0);
        target = root.data();
    }
    if (!target) return;
    QMetaObject::invokeMethod(target, "updateScreen", Qt::AutoConnection, Q_ARG(QVariant, QVariant(counter)),
                              Q_ARG(QVariant, QVariant(changed)));
    // The pages have taken the frame: it goes to the screen at once.
    if (target->thread() == QThread::currentThread()) ScreenPicture::ShowTaken();
}

void QmlInvoker::ChangeKeyboardVisible() {
    QObject* target = Root();
    if (target) QMetaObject::invokeMethod(target, "changeKeyboardVisible", Qt::AutoConnection);
}
