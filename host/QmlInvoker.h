// Holds what the calculator side hands to the user interface: the LCD and
// keypad images, the user interface's root object and the refresh counter.
// Every field is read and written under the one mutex; readers get copies.
#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPointer>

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
    int FrameCounter();

    // GUI thread: counts the refresh and calls the root's "updateScreen".
    void UpdateScreen();
    // Asks the root to toggle the soft keyboard window; from another thread
    // the call is queued to the GUI thread.
    void ChangeKeyboardVisible();

private:
    QMutex mutex;
    QPointer<QObject> root;
    QImage lcdImage;
    QImage keypadImage;
    int frameCounter = 0;
};
