// Holds what the calculator side hands to the user interface: the LCD and
// keypad images, the user interface's root object and the refresh counter.
// Every field is read and written under the one mutex; readers get copies.
// A refresh tells the user interface which of the two images changed, so
// that it reloads only those (a blinking caret changes the LCD alone).
// Each image also counts its versions and keeps where its last ones changed
// it, so that a reader holding an older version learns the part that can
// differ instead of comparing every pixel.
#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <array>
#include <cstdint>
#include <functional>

// An image shown before, kept to draw the next frame into, and the part of
// it that differs from the image shown now (to be copied over first).
struct SpareScreenImage {
    QImage image;
    QRect stale;
};

class QmlInvoker : public QObject {
    Q_OBJECT
public:
    // The images a refresh reports changed (bits).
    static constexpr int kLcdChanged = 1;
    static constexpr int kKeypadChanged = 2;

    explicit QmlInvoker(QObject* parent = nullptr);
    ~QmlInvoker() override;

    void SetRoot(QObject* root);
    QObject* Root();
    void SetLcdImage(const QImage& image);
    // The same for an image that differs from the one it replaces only
    // inside changed.
    void SetLcdImage(const QImage& image, const QRect& changed);
    QImage LcdImage();
    void SetKeypadImage(const QImage& image);
    void SetKeypadImage(const QImage& image, const QRect& changed);
    QImage KeypadImage();
    // The LCD (keypad when keypad) image and its version; changed: the part
    // where it can differ from the image of version since (all of it when
    // that one is too old to know, or a version of the other image; empty
    // when it is the same). The two images' versions never coincide.
    QImage TrackedImage(bool keypad, std::uint64_t since, std::uint64_t* version, QRect* changed);
    // Runs draw on the LCD (keypad) image where it lies when it has the
    // given size (any size when it is invalid) and no one but this object
    // holds it: a frame the user interface has not taken yet takes the next
    // drawing too, instead of a copy in fresh memory. draw answers the
    // rectangle it changed. False, without drawing, otherwise.
    using ScreenDraw = std::function<QRect(QImage&)>;
    bool DrawOnUntakenLcdImage(QSize size, const ScreenDraw& draw);
    bool DrawOnUntakenKeypadImage(QSize size, const ScreenDraw& draw);
    int FrameCounter();
    // The LCD (keypad) image shown before the one shown now, which the
    // next drawing goes into instead of fresh memory: taken out (empty when
    // none is kept) and handed back once the new frame is given.
    SpareScreenImage TakeSpareLcdImage();
    void KeepSpareLcdImage(SpareScreenImage spare);
    SpareScreenImage TakeSpareKeypadImage();
    void KeepSpareKeypadImage(SpareScreenImage spare);
    // Lets the kept images go, for an idle screen needs none; true when
    // one was kept.
    bool ReleaseSpareImages();

    // GUI thread: counts the refresh and calls the root's "updateScreen"
    // with the count and the images changed since the last refresh; the
    // windows whose screen pictures took a new image repaint then.
    void UpdateScreen();
    // Asks the root to toggle the soft keyboard window; from another thread
    // the call is queued to the GUI thread.
    void ChangeKeyboardVisible();

private:
    // An image's version and the rectangles its last versions changed.
    class Changes {
    public:
        void Add(const QRect& changed);
        // Everything: nothing before is known to hold.
        void AddWhole() { Add(kWhole); }
        std::uint64_t Version() const { return version; }
        // The union of the changes after version since, within whole.
        QRect Since(std::uint64_t since, const QRect& whole) const;

    private:
        static constexpr int kKept = 32;
        static constexpr QRect kWhole{0, 0, 1 << 20, 1 << 20};
        std::uint64_t version = 0;
        // Version v's change is at v % kKept.
        std::array<QRect, kKept> recent;
    };

    void storeImage(QImage& target, Changes& changes, SpareScreenImage& spare, int part, const QImage& image,
                    const QRect* changed);
    bool drawOnUntaken(QImage& image, SpareScreenImage& spare, Changes& changes, int part, QSize size,
                       const ScreenDraw& draw);
    // A spare image's slot, emptied or filled under the lock.
    SpareScreenImage takeSpare(SpareScreenImage& slot);
    void keepSpare(SpareScreenImage& slot, SpareScreenImage spare);

    QMutex mutex;
    QPointer<QObject> root;
    QImage lcdImage;
    QImage keypadImage;
    Changes lcdChanges;
    Changes keypadChanges;
    SpareScreenImage spareLcdImage;
    SpareScreenImage spareKeypadImage;
    int frameCounter = 0;
    int changedImages = 0;
};
