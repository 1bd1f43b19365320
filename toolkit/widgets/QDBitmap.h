// A bitmap object over one owned toolkit bitmap of one bit a pixel (rows
// from the top, (width + 7) / 8 bytes a row, the leftmost pixel in bit 7),
// with what the bitmap editor needs: copies, rectangles, resizing, flips,
// inversion and the stored form in files and main memory. dataSize is
// (width + 7) / 8 x height (two bytes a pixel for a 16-bit picture), the
// bytes of the stored form.
//
// Bitmaps made here say one bit a pixel in their header, start blank (all
// bits clear) and draw their set bits in black, so that a stored picture
// reads back and draws as it was made. A stored picture may also be a
// 16-bit one (the 3D graph's); it is drawn as it is, and the editing
// operations want it made one bit a pixel first (ToOneBit).
#pragma once

#include "core/streams/QDCompression.h"
#include "toolkit/kit/KitRect.h"

struct KitBitmap;
class QDReadFile;
class QDWriteFile;

class QDBitmap {
public:
    // Asked of free memory on top of the pixels before any bitmap is made.
    static constexpr int MemoryReserve = 20504;

    explicit QDBitmap(KitBitmap* bitmap = nullptr);
    QDBitmap(const QDBitmap& other);
    QDBitmap(short width, short height);
    virtual ~QDBitmap();

    // An area of source, its pixel (left, top) at (0, 0); pixels outside
    // the source stay blank.
    virtual void CopyRect(QDBitmap& source, KitRect& rect);
    virtual void WriteData(QDWriteFile& file, COMPRESSION_Type type);
    virtual void ReadData(QDReadFile& file);

    QDBitmap& operator=(const QDBitmap& other);
    void Destroy();
    void SetBitmap(KitBitmap* bitmap);
    KitBitmap* ReleaseBitmap();
    short Width() const;
    short Height() const;
    bool HasPixels() const { return bitmap != nullptr; }
    // A new bitmap of the same size and kind holding the first dataSize
    // pixel bytes; null when empty or memory is short.
    KitBitmap* CloneData() const;
    // A blank one-bit bitmap, or null when memory is short or a side is not
    // positive.
    static KitBitmap* CreateBitmap(short width, short height);
    // A blank bitmap of at least 1 x 1; false (and empty) when none can be
    // made. Without a size: the size of the presentation manager.
    bool NewBitmap(short width, short height);
    bool NewBitmap();

    // A 16-bit picture becomes one bit a pixel, every pixel that is not
    // white being ink; false, with nothing changed, when memory is short.
    bool ToOneBit();
    // Inverts every byte, padding included.
    void Inverse();
    void FlipVertical();
    void FlipHorizontal();
    // The top-left part both sizes share is kept, the rest is blank; false,
    // with nothing changed, when empty or memory is short.
    bool Resize(short width, short height);

    // The picture as variable name (data type 77) of the folder.
    bool MCSWrite(const char* name, const char* folder);
    bool MCSRead(const char* name, const char* folder);

    KitBitmap* bitmap = nullptr;
    int dataSize = 0;

private:
    void UpdateSize();
};

// A bitmap that remembers the rectangle it was cut from (the editor's
// selection).
class QDBitmapSelection : public QDBitmap {
public:
    // rect covers the bitmap: (0, 0, width - 1, height - 1).
    explicit QDBitmapSelection(KitBitmap* bitmap = nullptr);

    void CopyRect(QDBitmap& source, KitRect& rect) override;
    QDBitmapSelection& operator=(const QDBitmapSelection& other);
    KitPoint Point() const { return KitPoint(rect.left, rect.top); }

    KitRect rect;
};

// The bitmap editor's free-memory checks: silent, and every pointer
// capture is released when memory is short. The flag is the message
// choice of the window's check, which matters only when it shows one.
bool BitEditNewBitmapCheck(int width, int height, bool queued);
bool BitEditMemoryCheck(int bytes, bool queued);
bool BitEditMemoryCheckAndError(int bytes);
// Also drops the main frame's undo object and clipboard when short.
bool BitEditMemoryCheckAndFree(int bytes);
