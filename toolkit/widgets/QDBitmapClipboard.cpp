/*
 * Supplies the clipboard's picture item and the two functions that write and read one. A static
 * initializer puts the functions into coreHooks(), so nothing has to call this code to install
 * them. Each item keeps its picture in its own QDBitmap, filled by CopyRect, CloneData or
 * ReadData.
 */
#include "toolkit/widgets/QDBitmapClipboard.h"

#include "core/CoreHooks.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

namespace {

// clipReadBitmap starts at the picture itself, so the kind word written here must have been read
// before it is called.
void clipWriteBitmap(QDClipboard& item, QDWriteFile& file) {
    file.WriteWord(QDClipboard::KindBitmap);
    QDBitmap bitmap;
    item.AsFormat(&bitmap, QDClipboard::FormatBitmap);
    bitmap.WriteData(file, COMPRESSION_LZ);
}

QDClipboard* clipReadBitmap(QDReadFile& file) {
    auto* item = new QDBitmapClipboard;
    item->bitmap.ReadData(file);
    // Bitmaps on the clipboard are the editor's, one bit a pixel.
    if (file.IsNotError() && item->bitmap.ToOneBit())
        return item;
    // A failed read or one-bit conversion ends here: the half-made item is deleted and the caller
    // gets null.
    delete item;
    return nullptr;
}

[[maybe_unused]] const bool clipboardHooksInstalled = [] {
    CoreHooks& hooks = coreHooks();
    hooks.clipboardWriteBitmap = &clipWriteBitmap;
    hooks.clipboardReadBitmap = &clipReadBitmap;
    return true;
}();

} // namespace

QDBitmapClipboard::QDBitmapClipboard(QDBitmap& source, KitRect& area) { bitmap.CopyRect(source, area); }

QDBitmapClipboard::QDBitmapClipboard(QDBitmap& source) { bitmap.SetBitmap(source.CloneData()); }

bool QDBitmapClipboard::FormatIsAvailable(int format) { return format == FormatBitmap && bitmap.HasPixels(); }

void QDBitmapClipboard::AsFormat(void* target, int format) {
    if (format == FormatBitmap && target && bitmap.HasPixels())
        *static_cast<QDBitmap*>(target) = bitmap;
}

void QDBitmapClipboard::CaptureBitmap(QDBitmap& source, KitRect& area) { bitmap.CopyRect(source, area); }
