// The calculator's frame buffer on the desktop: a 2144 x 2144 RGB 5-6-5
// screen whose finished drawings are copied into the LCD and keypad images
// that the user interface shows.
//
// Most of the buffer is never shown: the window shows its top rows (as
// many as the virtual height), the keypad its last 212, a turned display
// its last rows (as many as the virtual width). Only the rows that can be
// shown are made white; the rest is left untouched, costing no memory,
// until a larger window or a turn lets them be shown: the drawing after
// that makes them white first. Lines and fills leave them out.
//
// Likewise a row stores only the columns that can be shown (the widest of
// the window, the turned display and the keypad), so that the shown rows
// lie close together instead of a page apart; the rows are spread out
// when a wider window or a turn needs more, the new columns white.
#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

#include "toolkit/kit/L16Screen.h"

struct SpareScreenImage;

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
    // target; answers the rectangle of target drawn (empty for none).
    QRect DrawFrameImage(QImage& target, KitRect area, bool main);
    // The framed picture of area, zoomed, also put on the clipboard.
    void CopyAreaToClipboard(KitRect& area, double zoom, QImage& result);
    // Fills the frame buffer with white (the rows that can be shown now;
    // the others as they become showable).
    void Clear();
    // Makes white the rows that the window, the keypad or the turned
    // display can show now and were not made white yet, after widening the
    // rows to the columns they can show.
    void PrepareShownRows();
    void BeginDraw_Get() override;
    // Lines and fills leave out the rows that cannot be shown, so that the
    // background of the whole screen does not touch them.
    void HorizontalLine(short x1, short x2, short y, unsigned short colour, short width, unsigned char rop,
                        unsigned short key) override;
    void VerticalLine(short y1, short y2, short x, unsigned short colour, short width, unsigned char rop) override;
    // Turns the display; the rows it shows are made white before the next
    // drawing.
    void RotateScreen() override;

    static short ZoomAdjustmentLong_Minus(double factor, short v, short limit);
    static short ZoomAdjustmentLong_Plus(double factor, short v, short limit);

    // The frame-buffer row that the keypad image's top row shows (2143 - 211).
    int keypadOffset = kFrameSize - 1 - kKeypadHeight;

private:
    // Rows [0, whiteTop) and [whiteBottom, yRes) are prepared.
    int whiteTop = 0;
    int whiteBottom = 0;
    static void TakeSpare(QImage& target, SpareScreenImage& spare);
    // Draws area into a new LCD (keypad) image made from the one shown
    // (scaled to size when valid), which then is shown; the one shown
    // before is kept as the spare.
    void DrawOnNewImage(KitRect area, bool main, QSize size);
    void FillRows(int first, int end);
    // The frame-buffer columns that the window, the turned display or the
    // keypad can show now.
    int ShownColumns() const;
    // Stores `columns` pixels a row when that is more than now, keeping the
    // prepared rows' pixels and making the new columns white.
    void WidenRows(int columns);
    // Calls draw(a, b) on the parts of the logical range [first, last] (y,
    // or x on a turned display) whose buffer rows can be shown.
    template <typename Draw>
    void ForShownRows(int first, int last, bool turned, Draw draw);

signals:
    void screenUpdated();
};

// Makes the LCD (320 x 528) and keypad (316 x 211) images, white, unless
// they exist already.
void QD_InitializeScreenImages();
// The image for an image-provider id: the keypad image when the id contains
// "Keypad" in any letter case, else the LCD image; always a copy.
QImage QD_RequestScreenImage(const QString& id);
// The same with the image's version, and the part where it can differ from
// the image of version since (see QmlInvoker::TrackedImage).
QImage QD_RequestScreenImage(const QString& id, std::uint64_t since, std::uint64_t* version, QRect* changed);
