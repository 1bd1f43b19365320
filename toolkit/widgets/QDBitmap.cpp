#include "toolkit/widgets/QDBitmap.h"

#include <algorithm>
#include <cstring>

#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/kit/KitWindow.h"

namespace {

// The bytes a bitmap of that kind needs to be drawn.
size_t qdbDrawBytes(const KitBitmap& b) {
    const size_t pixels = static_cast<size_t>(b.width) * b.height;
    if (b.bitsPerPixel == 16)
        return pixels * 2;
    if (b.bitsPerPixel == 8)
        return pixels;
    return static_cast<size_t>((b.width + 7) / 8) * b.height;
}

void qdbRelease(KitBitmap* b) {
    if (!b)
        return;
    if (b->data && !(b->flags & KitBitmap::NotOwned))
        delete[] static_cast<unsigned char*>(b->data);
    delete b;
}

} // namespace

QDBitmap::QDBitmap(KitBitmap* b) : bitmap(b) { UpdateSize(); }

QDBitmap::QDBitmap(const QDBitmap& other) : bitmap(other.CloneData()) { UpdateSize(); }

QDBitmap::~QDBitmap() { qdbRelease(bitmap); }

void QDBitmap::UpdateSize() { dataSize = bitmap ? ((bitmap->width + 7) / 8) * bitmap->height : 0; }

void QDBitmap::Destroy() { SetBitmap(nullptr); }

void QDBitmap::SetBitmap(KitBitmap* b) {
    if (b != bitmap)
        qdbRelease(bitmap);
    bitmap = b;
    UpdateSize();
}

KitBitmap* QDBitmap::ReleaseBitmap() {
    KitBitmap* b = bitmap;
    bitmap = nullptr;
    UpdateSize();
    return b;
}

short QDBitmap::Width() const { return bitmap ? static_cast<short>(bitmap->width) : 0; }
short QDBitmap::Height() const { return bitmap ? static_cast<short>(bitmap->height) : 0; }

KitBitmap* QDBitmap::CloneData() const {
    if (!bitmap)
        return nullptr;
    auto* copy = new KitBitmap;
    copy->flags = static_cast<unsigned char>(bitmap->flags & ~KitBitmap::NotOwned);
    copy->bitsPerPixel = bitmap->bitsPerPixel;
    copy->width = bitmap->width;
    copy->height = bitmap->height;
    copy->colorWord = bitmap->colorWord;
    const size_t stored = static_cast<size_t>(dataSize);
    const size_t room = std::max(stored, qdbDrawBytes(*bitmap));
    auto* bytes = new unsigned char[room]();
    if (bitmap->data && stored)
        std::memcpy(bytes, bitmap->data, stored);
    copy->data = room ? bytes : nullptr;
    if (!room)
        delete[] bytes;
    return copy;
}

bool QDBitmap::NewBitmap(short width, short height) {
    Destroy();
    KitScreen* screen = KitThing::Screen();
    SetBitmap(screen ? screen->CreateBitmap(std::max<short>(width, 1), std::max<short>(height, 1)) : nullptr);
    return bitmap != nullptr;
}

QDBitmap& QDBitmap::operator=(const QDBitmap& other) {
    if (&other == this)
        return *this;
    if (bitmap && other.bitmap && Width() == other.Width() && Height() == other.Height() &&
        bitmap->bitsPerPixel == other.bitmap->bitsPerPixel) {
        if (bitmap->data && other.bitmap->data)
            std::memcpy(bitmap->data, other.bitmap->data, static_cast<size_t>(dataSize));
    } else if (bitmap || other.bitmap) {
        SetBitmap(other.CloneData());
    }
    return *this;
}

void QDBitmap::CopyRect(QDBitmap& source, KitRect& rect) {
    Destroy();
    if (!source.bitmap)
        return;
    const short w = static_cast<short>(rect.right - rect.left + 1);
    const short h = static_cast<short>(rect.bottom - rect.top + 1);
    if (w == source.Width() && h == source.Height()) {
        SetBitmap(source.CloneData());
        return;
    }
    KitScreen* screen = KitThing::Screen();
    if (!screen || !NewBitmap(w, h))
        return;
    KitWindow area(KitRect(0, 0, static_cast<short>(w - 1), static_cast<short>(h - 1)), 0);
    screen->BeginDraw(&area, bitmap);
    screen->Bitmap(&area, KitPoint(static_cast<short>(-rect.left), static_cast<short>(-rect.top)), source.bitmap, 0,
                   0);
    screen->EndDraw(bitmap);
}

void QDBitmap::WriteData(QDWriteFile& file, COMPRESSION_Type type) {
    KitBitmap empty;
    file.WriteBitmap(bitmap ? bitmap : &empty, type);
}

void QDBitmap::ReadData(QDReadFile& file) { SetBitmap(file.ReadBitmap()); }
