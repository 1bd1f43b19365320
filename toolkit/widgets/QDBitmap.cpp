/*
 * Wraps one KitBitmap and owns it: SetBitmap releases the old one, and nearly every operation
 * builds a complete new bitmap before passing it there, so a failed allocation in a flip, resize
 * or conversion leaves the picture as it was. NewBitmap, CopyRect and ReadData differ, as they
 * empty the object first. Allocations made here pass a memory check beforehand. The selection
 * class adds the rectangle its piece came from, and the last functions offer the same memory check
 * to the bitmap editor.
 */
#include "toolkit/widgets/QDBitmap.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/storage/MCSStore.h"
#include "core/streams/QDBitmapHeader.h"
#include "core/streams/QDMCSFiles.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/QDWindowServices.h"

namespace {

// Rows are padded to whole bytes: 8 pixels take 1 byte, 9 take 2.
int qdbRowBytes(int width) { return (width + 7) / 8; }

// The bytes a bitmap of that kind needs to be drawn.
size_t qdbDrawBytes(const KitBitmap& b) {
    const size_t pixels = static_cast<size_t>(b.width) * b.height;
    if (b.bitsPerPixel == 16)
        return pixels * 2;
    if (b.bitsPerPixel == 8)
        return pixels;
    return static_cast<size_t>(qdbRowBytes(b.width)) * b.height;
}

void qdbRelease(KitBitmap* b) {
    if (!b)
        return;
    // Borrowed pixels are left alone, but the KitBitmap itself is deleted either way. Owned pixels
    // must come from new unsigned char[].
    if (b->data && !(b->flags & KitBitmap::NotOwned))
        delete[] static_cast<unsigned char*>(b->data);
    delete b;
}

// The silent check that precedes every bitmap; short memory also ends
// every pointer capture.
bool qdbMemoryFor(long long bytes, bool queued) {
    // The range test comes first because the count is narrowed to unsigned for MemoryCheck; a
    // negative or huge count fails here instead of wrapping.
    if (bytes >= 0 && bytes <= 0x7FFFFFFF && QDWindow::MemoryCheck(static_cast<unsigned>(bytes), false, queued))
        return true;
    FreeAllCaptures();
    return false;
}

long long qdbNeed(int width, int height) {
    // The product is formed in long long so that large sizes cannot overflow. A bitmap of 100 by
    // 50 needs 13 * 50 = 650 bytes plus the reserve.
    return static_cast<long long>(qdbRowBytes(width)) * height + QDBitmap::MemoryReserve;
}

// The leftmost pixel is the highest bit: x = 10 is read from byte 1 with mask 0x20.
bool qdbBit(const unsigned char* row, int x) { return (row[x >> 3] & (0x80 >> (x & 7))) != 0; }

void qdbSetBit(unsigned char* row, int x) { row[x >> 3] = static_cast<unsigned char>(row[x >> 3] | (0x80 >> (x & 7))); }

unsigned char qdbReverse(unsigned char b) {
    static const unsigned char nibble[16] = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};
    // Each half is reversed by the table and the halves change places.
    return static_cast<unsigned char>((nibble[b & 0x0F] << 4) | nibble[b >> 4]);
}

} // namespace

// Takes ownership of the bitmap; it is released by the destructor or by the next SetBitmap.
QDBitmap::QDBitmap(KitBitmap* b) : bitmap(b) { UpdateSize(); }

// When the clone fails for lack of memory the new object is simply empty.
QDBitmap::QDBitmap(const QDBitmap& other) : bitmap(other.CloneData()) { UpdateSize(); }

QDBitmap::QDBitmap(short width, short height) { NewBitmap(width, height); }

QDBitmap::~QDBitmap() { qdbRelease(bitmap); }

void QDBitmap::UpdateSize() {
    // This size follows the stored form and can differ from what drawing needs, which is why
    // CloneData compares the two. It has to be refreshed whenever the bitmap pointer changes.
    dataSize = bitmap ? static_cast<int>(qdbitmap::PixelBytes(bitmap->width, bitmap->height, bitmap->bitsPerPixel)) : 0;
}

void QDBitmap::Destroy() { SetBitmap(nullptr); }

void QDBitmap::SetBitmap(KitBitmap* b) {
    // Setting the bitmap already held must not free it, so only a different pointer triggers the
    // release.
    if (b != bitmap)
        qdbRelease(bitmap);
    bitmap = b;
    UpdateSize();
}

KitBitmap* QDBitmap::ReleaseBitmap() {
    KitBitmap* b = bitmap;
    // Ownership passes to the caller; clearing the pointer keeps the destructor from freeing the
    // bitmap.
    bitmap = nullptr;
    UpdateSize();
    return b;
}

short QDBitmap::Width() const { return bitmap ? static_cast<short>(bitmap->width) : 0; }
short QDBitmap::Height() const { return bitmap ? static_cast<short>(bitmap->height) : 0; }

KitBitmap* QDBitmap::CreateBitmap(short width, short height) {
    if (width <= 0 || height <= 0 || !qdbMemoryFor(qdbNeed(width, height), false))
        return nullptr;
    const size_t bytes = static_cast<size_t>(qdbRowBytes(width)) * height;
    // The parentheses zero the pixels. CopyRect and Resize rely on this, since they write only the
    // parts the source covers.
    auto* pixels = new (std::nothrow) unsigned char[bytes]();
    auto* b = pixels ? new (std::nothrow) KitBitmap : nullptr;
    // Covers failure of either allocation; deleting null pixels does nothing.
    if (!b) {
        delete[] pixels;
        return nullptr;
    }
    b->flags = 0;
    b->bitsPerPixel = 1;
    b->width = static_cast<unsigned short>(width);
    b->height = static_cast<unsigned short>(height);
    b->colorWord = 0x0000;
    b->data = pixels;
    return b;
}

KitBitmap* QDBitmap::CloneData() const {
    if (!bitmap || !qdbMemoryFor(qdbNeed(bitmap->width, bitmap->height), false))
        return nullptr;
    const size_t stored = static_cast<size_t>(dataSize);
    // The larger of the two sizes is allocated and zeroed, so drawing the copy never reads past
    // its buffer even if fewer bytes were stored.
    const size_t room = std::max(stored, qdbDrawBytes(*bitmap));
    auto* bytes = room ? new (std::nothrow) unsigned char[room]() : nullptr;
    if (room && !bytes)
        return nullptr;
    auto* copy = new (std::nothrow) KitBitmap;
    if (!copy) {
        delete[] bytes;
        return nullptr;
    }
    // The copy has its own pixels, so the borrowed mark must not be carried over, or they would
    // never be freed.
    copy->flags = static_cast<unsigned char>(bitmap->flags & ~KitBitmap::NotOwned);
    copy->bitsPerPixel = bitmap->bitsPerPixel;
    copy->width = bitmap->width;
    copy->height = bitmap->height;
    copy->colorWord = bitmap->colorWord;
    if (bitmap->data && stored)
        std::memcpy(bytes, bitmap->data, stored);
    copy->data = bytes;
    return copy;
}

bool QDBitmap::NewBitmap(short width, short height) {
    // The old picture is freed before the new one is requested, so it is lost even when this
    // returns false. Sizes below 1 are raised to 1.
    Destroy();
    SetBitmap(CreateBitmap(std::max<short>(width, 1), std::max<short>(height, 1)));
    return bitmap != nullptr;
}

bool QDBitmap::NewBitmap() {
    KitPresentationManager* pm = KitThing::Presentation();
    if (!pm) {
        Destroy();
        return false;
    }
    return NewBitmap(pm->fullRect.Width(), pm->fullRect.Height());
}

QDBitmap& QDBitmap::operator=(const QDBitmap& other) {
    if (&other == this)
        return *this;
    if (!bitmap && !other.bitmap)
        return *this;
    if (bitmap && other.bitmap && Width() == other.Width() && Height() == other.Height() &&
        bitmap->bitsPerPixel == other.bitmap->bitsPerPixel) {
        // Bitmaps of the same size and depth are copied in place, which keeps the existing
        // KitBitmap and its address. In all other cases the bitmap is replaced by a clone, and an
        // empty source or a failed clone leaves this object empty.
        if (bitmap->data && other.bitmap->data)
            std::memcpy(bitmap->data, other.bitmap->data, static_cast<size_t>(dataSize));
    } else {
        SetBitmap(other.CloneData());
    }
    return *this;
}

void QDBitmap::CopyRect(QDBitmap& source, KitRect& rect) {
    // The source must be a different object, because it would be emptied here before being read.
    Destroy();
    if (!source.bitmap)
        return;
    // Both edges belong to the rectangle: left 10 and right 19 make a width of 10.
    const short w = static_cast<short>(rect.right - rect.left + 1);
    const short h = static_cast<short>(rect.bottom - rect.top + 1);
    if (w == source.Width() && h == source.Height()) {
        SetBitmap(source.CloneData());
        return;
    }
    if (source.bitmap->bitsPerPixel != 1) {
        // A screen picture is copied by drawing it off-screen into one of
        // its own kind.
        KitScreen* screen = KitThing::Screen();
        if (!screen || !qdbMemoryFor(qdbNeed(std::max<short>(w, 1), std::max<short>(h, 1)), false))
            return;
        SetBitmap(screen->CreateBitmap(std::max<short>(w, 1), std::max<short>(h, 1)));
        if (!bitmap)
            return;
        KitWindow area(KitRect(0, 0, static_cast<short>(Width() - 1), static_cast<short>(Height() - 1)), 0);
        screen->BeginDraw(&area, bitmap);
        // The source is drawn shifted so that the rectangle's corner lands on 0, 0; with a left
        // edge of 30 it is placed at -30 and its column 30 becomes column 0.
        screen->Bitmap(&area, KitPoint(static_cast<short>(-rect.left), static_cast<short>(-rect.top)),
                       source.bitmap, 0, 0);
        screen->EndDraw(bitmap);
        return;
    }
    if (!NewBitmap(w, h) || !source.bitmap->data)
        return;
    const int sw = source.Width(), sh = source.Height();
    const int sRow = qdbRowBytes(sw), dRow = qdbRowBytes(Width());
    const auto* src = static_cast<const unsigned char*>(source.bitmap->data);
    auto* dst = static_cast<unsigned char*>(bitmap->data);
    for (int y = 0; y < Height(); ++y) {
        const int sy = rect.top + y;
        if (sy < 0 || sy >= sh)
            continue;
        for (int x = 0; x < Width(); ++x) {
            const int sx = rect.left + x;
            // Pixels outside the source stay clear. With a left edge of -2, columns 0 and 1 remain
            // 0 and column 2 takes source column 0.
            if (sx >= 0 && sx < sw && qdbBit(src + sRow * sy, sx))
                qdbSetBit(dst + dRow * y, x);
        }
    }
}

bool QDBitmap::ToOneBit() {
    // An empty bitmap or one of another depth counts as success and is left unchanged.
    if (!bitmap || bitmap->bitsPerPixel != 16)
        return true;
    KitBitmap* bits = CreateBitmap(Width(), Height());
    if (!bits)
        return false;
    if (const auto* pixels = static_cast<const unsigned char*>(bitmap->data)) {
        const int row = qdbRowBytes(Width());
        auto* dst = static_cast<unsigned char*>(bits->data);
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x) {
                // Each pixel is two bytes, low byte first: in a picture 10 wide, x = 3 and y = 2
                // start at byte 46. Only 0xFFFF leaves the bit clear; any other colour sets it.
                const size_t i = 2 * (static_cast<size_t>(y) * Width() + x);
                if ((pixels[i] | pixels[i + 1] << 8) != 0xFFFF)
                    qdbSetBit(dst + row * y, x);
            }
    }
    SetBitmap(bits);
    return true;
}

void QDBitmap::Inverse() {
    if (!bitmap || !bitmap->data)
        return;
    auto* p = static_cast<unsigned char*>(bitmap->data);
    // Padding bits at the row ends are inverted too, so code reading whole bytes must not assume
    // they are zero.
    for (int i = 0; i < dataSize; ++i)
        p[i] = static_cast<unsigned char>(~p[i]);
}

void QDBitmap::FlipVertical() {
    if (!bitmap || !bitmap->data || Height() < 2)
        return;
    KitBitmap* flipped = CreateBitmap(Width(), Height());
    if (!flipped)
        return;
    // Rows are taken as one bit per pixel here, in FlipHorizontal and in Resize, so a 16-bit
    // picture must go through ToOneBit first.
    const int row = qdbRowBytes(Width());
    const auto* src = static_cast<const unsigned char*>(bitmap->data);
    auto* dst = static_cast<unsigned char*>(flipped->data);
    for (int y = 0; y < Height(); ++y)
        std::memcpy(dst + row * (Height() - 1 - y), src + row * y, static_cast<size_t>(row));
    SetBitmap(flipped);
}

void QDBitmap::FlipHorizontal() {
    // Mirroring needs two columns; a single row mirrors as well as any.
    if (!bitmap || !bitmap->data || Width() < 2)
        return;
    KitBitmap* flipped = CreateBitmap(Width(), Height());
    if (!flipped)
        return;
    const int row = qdbRowBytes(Width());
    // The number of padding bits in the last byte: a width of 10 gives 6, a width of 16 gives 0.
    const int shift = (8 - Width() % 8) % 8;
    const auto* src = static_cast<const unsigned char*>(bitmap->data);
    auto* dst = static_cast<unsigned char*>(flipped->data);
    for (int y = 0; y < Height(); ++y) {
        const unsigned char* in = src + row * y;
        unsigned char* out = dst + row * y;
        for (int j = 0; j < row; ++j)
            out[row - 1 - j] = qdbReverse(in[j]);
        // The reversed row starts with the padding bits: move it left.
        if (shift) {
            // The loop runs left to right because each byte borrows from a right neighbour that is
            // not yet shifted. At width 10 a row 80 00 (hex) with only its first pixel set
            // reverses to 00 01 and shifts to 00 40, which is pixel 9.
            for (int k = 0; k < row - 1; ++k)
                out[k] = static_cast<unsigned char>((out[k] << shift) | (out[k + 1] >> (8 - shift)));
            out[row - 1] = static_cast<unsigned char>(out[row - 1] << shift);
        }
    }
    SetBitmap(flipped);
}

bool QDBitmap::Resize(short width, short height) {
    width = std::max<short>(width, 1);
    height = std::max<short>(height, 1);
    if (!bitmap || !bitmap->data)
        return false;
    KitBitmap* resized = CreateBitmap(width, height);
    if (!resized)
        return false;
    static const unsigned char mask[8] = {0, 0x80, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC, 0xFE};
    const int oldRow = qdbRowBytes(Width()), newRow = qdbRowBytes(width);
    // The picture is cropped or extended at the right and bottom, not scaled; added pixels are
    // clear.
    const int keepWidth = std::min<int>(Width(), width);
    const int whole = keepWidth / 8, part = keepWidth % 8;
    const auto* src = static_cast<const unsigned char*>(bitmap->data);
    auto* dst = static_cast<unsigned char*>(resized->data);
    for (int y = 0; y < std::min<int>(Height(), height); ++y) {
        std::memcpy(dst + newRow * y, src + oldRow * y, static_cast<size_t>(whole));
        // The mask keeps the leftmost pixels of a partly used byte. Going from 20 to 13 columns
        // copies 1 whole byte and 5 bits of the next, so cropped pixels and old padding do not get
        // into the new row.
        if (part)
            dst[newRow * y + whole] = static_cast<unsigned char>(src[oldRow * y + whole] & mask[part]);
    }
    SetBitmap(resized);
    return true;
}

void QDBitmap::WriteData(QDWriteFile& file, COMPRESSION_Type type) {
    // An object without a bitmap still writes a record, so that a matching ReadData has something
    // to read.
    KitBitmap empty;
    empty.bitsPerPixel = 1;
    file.WriteBitmap(bitmap ? bitmap : &empty, type);
}

void QDBitmap::ReadData(QDReadFile& file) {
    Destroy();
    KitBitmap* read = file.ReadBitmap();
    // The stored form of an empty object reads back empty.
    if (read && (!read->width || !read->height)) {
        qdbRelease(read);
        read = nullptr;
    }
    // The object takes over what the file returned; a null result leaves it empty.
    SetBitmap(read);
}

bool QDBitmap::MCSWrite(const char* name, const char* folder) {
    QDWriteMCSFile file(name, folder, MCS_TYPE_PICTURE);
    WriteData(file, COMPRESSION_LZ);
    file.Realize();
    // The data is written on both sides of Realize with the same compression, and the result comes
    // from the file's error state.
    WriteData(file, COMPRESSION_LZ);
    return file.IsNotError();
}

bool QDBitmap::MCSRead(const char* name, const char* folder) {
    QDReadMCSFile file(name, folder, MCS_TYPE_PICTURE);
    // The former picture is given up here even if the read then fails.
    ReadData(file);
    return file.IsNotError();
}

// ------------------------------------------------------------- selection

QDBitmapSelection::QDBitmapSelection(KitBitmap* b) : QDBitmap(b) {
    // The rectangle covers the whole bitmap with inclusive edges; without a bitmap it is not set
    // here.
    if (bitmap)
        rect = KitRect(0, 0, static_cast<short>(Width() - 1), static_cast<short>(Height() - 1));
}

void QDBitmapSelection::CopyRect(QDBitmap& source, KitRect& r) {
    QDBitmap::CopyRect(source, r);
    // Remembers the place in the source, whether or not the copy succeeded.
    rect = r;
}

QDBitmapSelection& QDBitmapSelection::operator=(const QDBitmapSelection& other) {
    if (&other == this)
        return *this;
    // The other selection's bitmap holds just its piece, so the copy is addressed from 0, 0: a
    // rectangle from 30, 40 to 39, 59 becomes 0, 0 to 9, 19.
    KitRect area(0, 0, static_cast<short>(other.rect.right - other.rect.left),
                 static_cast<short>(other.rect.bottom - other.rect.top));
    CopyRect(const_cast<QDBitmapSelection&>(other), area);
    // CopyRect has just stored the zero-based area, so the original position must be put back
    // afterwards.
    rect = other.rect;
    return *this;
}

// ------------------------------------------------------- editor's checks

bool BitEditNewBitmapCheck(int width, int height, bool queued) { return qdbMemoryFor(qdbNeed(width, height), queued); }

bool BitEditMemoryCheck(int bytes, bool queued) { return qdbMemoryFor(bytes, queued); }

bool BitEditMemoryCheckAndError(int bytes) { return qdbMemoryFor(bytes, false); }

bool BitEditMemoryCheckAndFree(int bytes) {
    if (qdbMemoryFor(bytes, false))
        return true;
    // Memory is given up after the failed check, but the check is not repeated: the result stays
    // false and the caller has to ask again.
    FreeUndoAndClip();
    return false;
}
