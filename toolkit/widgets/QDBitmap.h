// A bitmap object over one owned toolkit bitmap: copies, rectangles and the
// stored form. dataSize is (width + 7) / 8 x height, the bytes of the stored
// form.
#pragma once

#include "core/streams/QDCompression.h"
#include "toolkit/kit/KitRect.h"

struct KitBitmap;
class QDReadFile;
class QDWriteFile;

class QDBitmap {
public:
    explicit QDBitmap(KitBitmap* bitmap = nullptr);
    QDBitmap(const QDBitmap& other);
    virtual ~QDBitmap();

    // An area of source, its pixel (left, top) at (0, 0).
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
    // pixel bytes; null when empty.
    KitBitmap* CloneData() const;
    // A screen bitmap of at least 1 x 1; false (and empty) when none can be
    // made.
    bool NewBitmap(short width, short height);

    KitBitmap* bitmap = nullptr;
    int dataSize = 0;

private:
    void UpdateSize();
};
