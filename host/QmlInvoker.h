// Holds what the calculator side hands to the user interface: the LCD and
// keypad images, the user interface's root object and the refresh counter.
// Every field is read and written under the one mutex; readers get copies.
#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPointer>

#include <functional>

class QmlInvoker : public QObject {
    Q_OBJECT
public:
    explicit QmlInvoker(QObject* parent = nullptr);
    ~QmlInvoker() override;

    void SetRoot(QObject* root);
    QObject* Root();
    void SetLcdImage(const QImage& image);
    QImage LcdImage();
    void SetKeypadImage(const QImage& image);
    QImage KeypadImage();
    // Runs draw on the LCD (keypad) image where it lies when it has the
    // given size (any size when it is invalid) and no one but this object holds it: a frame the user
    // interface has not taken yet takes the next drawing too, instead of a
    // copy in fresh memory. False, without drawing, otherwise.
    bool DrawOnUntakenLcdImage(QSize size, const std::function<void(QImage&)>& draw);
    bool DrawOnUntakenKeypadImage(QSize size, const std::function<void(QImage&)>& draw);
    int FrameCounter();
    // The LCD (keypad) image shown before the one shown now, which the
    // next drawing goes into instead of fresh memory: taken out (empty when
    // none is kept) and handed back once the new frame is given.
    QImage TakeSpareLcdImage();
    void KeepSpareLcdImage(QImage image);
    QImage TakeSpareKeypadImage();
    void KeepSpareKeypadImage(QImage image);
    // Lets the kept images go, for an idle screen needs none; true when
    // one was kept.
    bool ReleaseSpareImages();

    // GUI thread: counts the refresh and calls the root's "updateScreen".
    void UpdateScreen();
    // Asks the root to toggle the soft keyboard window; from another thread
    // the call is queued to the GUI thread.
    void ChangeKeyboardVisible();

private:
    bool drawOnUntaken(QImage& image, QSize size, const std::function<void(QImage&)>& draw);
    // A spare image's slot, emptied or filled under the lock.
    QImage takeSpare(QImage& slot);
    void keepSpare(QImage& slot, QImage image);

    QMutex mutex;
    QPointer<QObject> root;
    QImage lcdImage;
    QImage keypadImage;
    QImage spareLcdImage;
    QImage spareKeypadImage;
    int frameCounter = 0;
};
