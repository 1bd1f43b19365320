// The calculator's frame buffer on the desktop: a 2144 x 2144 RGB 5-6-5
// screen whose finished drawings are copied into the LCD and keypad images
// that the user interface shows.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include "toolkit/kit/L16Screen.h"

class CalculatorScreen : public QObject, public L16Screen {
    Q_OBJECT
public:
    static constexpr int kFrameSize = 2144;
    static constexpr int kLcdWidth = 320;
    static constexpr int kLcdHeight = 528;
    static constexpr int kKeypadWidth = 316;
    static constexpr int kKeypadHeight = 211;

    // Over (0, 0, 2143, 2143); the frame buffer starts white.
    explicit CalculatorScreen(KitRect& r);
    ~CalculatorScreen() override;

    // Called at the end of the outermost drawing: refreshes both images
    // and signals the new frame. Nothing after power-off.
    void MemoryToScreen() override;
    void DrawMainFrameImage();
    void DrawKeyboardFrameImage();
    // Copies the part of area that has changed since the last refresh into
    // target; false when nothing was copied.
    bool DrawFrameImage(QImage& target, KitRect area, bool main);
    // The framed picture of area, zoomed, also put on the clipboard.
    void CopyAreaToClipboard(KitRect& area, double zoom, QImage& result);
    // Fills the frame buffer with white.
    void Clear();

    static short ZoomAdjustmentLong_Minus(double factor, short v, short limit);
    static short ZoomAdjustmentLong_Plus(double factor, short v, short limit);

    // The frame-buffer row that the keypad image's top row shows (2143 - 211).
    int keypadOffset = kFrameSize - 1 - kKeypadHeight;

signals:
    void screenUpdated();
};

// Makes the LCD (320 x 528) and keypad (316 x 211) images, white, unless
// they exist already.
void QD_InitializeScreenImages();
// The image for an image-provider id: the keypad image when the id contains
// "Keypad" in any letter case, else the LCD image; always a copy.
QImage QD_RequestScreenImage(const QString& id);
