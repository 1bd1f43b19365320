/*
 * Gives core code the text, the one-bit picture and the stored form of an item's math through four
 * hooks, which are set while this unit's statics are initialised. Text, picture and writing each
 * fetch the math object from the item first and prefer the multi-line format to the single one.
 * Reading goes the other way and wraps the object from the stream in a new item. That item answers
 * its own text through the same helper as the text hook, so both give the same result.
 */
#include "mathedit/windows/QDMathInputClipboard.h"

#include "core/CoreHooks.h"
#include "core/SystemHooks.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/windows/SCWindow.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDBitmap.h"

namespace {

// The math content of an item: format 9, else format 1.
CLinearMathObject clipMathOf(QDClipboard& item) {
    CLinearMathObject math;
    if (item.FormatIsAvailable(QDClipboard::FormatMultiLineMathInput))
        item.AsFormat(&math, QDClipboard::FormatMultiLineMathInput);
    else if (item.FormatIsAvailable(QDClipboard::FormatMathInput))
        item.AsMathInput(math);
    return math;
}

// The linear text of a math object, normalised unless it is plain text.
bool clipMathText(const CLinearMathObject& math, QDString& out) {
    // Stops an item that offered neither math format: its handle is still invalid here and must
    // not be dereferenced.
    if (!math.IsValidObject())
        return false;
    out = math->ConvertToText();
    if (!math.IsString())
        systemHooks().CleanupMathString(out);
    return true;
}

// Sets the bits of the one-bit picture where the 16-bit picture of the
// same size is darker than mid-grey.
void clipInkOf(const KitBitmap& screenPicture, KitBitmap& oneBit) {
    const auto* pixels = static_cast<const uint16_t*>(screenPicture.data);
    auto* bits = static_cast<unsigned char*>(oneBit.data);
    // A row of the one-bit picture is rounded up to whole bytes, so a width of 10 takes 2 bytes.
    // Bits are only ever set below, so the target has to start out clear.
    const int w = screenPicture.width, rowBytes = (w + 7) / 8;
    for (int y = 0; y < screenPicture.height; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t v = pixels[y * w + x];
            // Luminance of the 5-6-5 levels, each scaled to 0..63.
            const int level = (299 * ((v >> 11) * 2) + 587 * ((v >> 5) & 0x3F) + 114 * ((v & 0x1F) * 2)) / 1000;
            // White comes to 62 and stays clear, pure green to 36 and stays clear, pure red to 18
            // and becomes ink. The leftmost pixel is the high bit: x = 10 sets 0x20 in byte 1 of
            // its row.
            if (level < 32)
                bits[y * rowBytes + x / 8] = static_cast<unsigned char>(bits[y * rowBytes + x / 8] | (0x80 >> (x % 8)));
        }
}

// Measures the math, draws it on a 16-bit canvas and reduces that to ink. The old picture is
// dropped first, so the early returns for missing math or a failed wrap cannot leave a stale one
// behind.
void clipMathBitmap(QDClipboard& item, QDBitmap& out) {
    out.Destroy();
    CLinearMathObject math;
    if (item.FormatIsAvailable(QDClipboard::FormatMultiLineMathInput)) {
        item.AsFormat(&math, QDClipboard::FormatMultiLineMathInput);
        SetBoxMode(math, 2, true);
    } else if (item.FormatIsAvailable(QDClipboard::FormatMathInput)) {
        item.AsMathInput(math);
    }
    if (!math.IsValidObject())
        return;
    // Lines are broken at the screen width before measuring, since the box computed below sets the
    // size of the picture.
    CursorLocation cursor(math, 0);
    CLinearMathObject wrapped = math->WrapLines(cursor, KIT_VIRTUAL_XSIZE);
    if (!wrapped.IsValidObject())
        return;
    // The window is needed for measuring as well as drawing, so it exists before the size is known
    // and gets its rectangles afterwards.
    auto* window = new SCWindow(1, 0, 0);
    wrapped->ComputeBoundingBox(window);
    const QDCompactRect box = wrapped->m_boundingBox;
    const short width = static_cast<short>(box.right - box.left);
    const short height = static_cast<short>(box.bottom - box.top);
    KitScreen* screen = KitThing::Screen();
    if (width > 0 && height > 0 && screen) {
        // Right and bottom edges are inclusive: a width of 20 gives 0 to 19.
        window->fullRect = window->clientRect = window->clipRect = KitRect(0, 0, width - 1, height - 1);
        screen->Invalidate(window->fullRect);
        // Drawn on a screen picture, kept as one bit a pixel: ink where the
        // drawing is dark.
        KitBitmap* canvas = screen->CreateBitmap(width, height);
        // The ink pass reads 16-bit pixels, so a canvas of another depth is refused, and the
        // result is allocated only once the canvas is usable.
        if (canvas && canvas->bitsPerPixel == 16 && out.NewBitmap(width, height)) {
            screen->BeginDraw(window, canvas);
            wrapped->SetOrigin(KitPoint(0, 0));
            wrapped->Draw(window, 0);
            screen->EndDraw(canvas);
            clipInkOf(*canvas, *out.bitmap);
        }
        screen->DestroyBitmap(canvas);
    }
    delete window;
}

// Writes a kind word and then the object. An item that yields no valid math is stored as the empty
// kind alone, with no body after it.
void clipWriteMath(QDClipboard& item, QDWriteFile& file) {
    const bool multiLine = item.FormatIsAvailable(QDClipboard::FormatMultiLineMathInput);
    CLinearMathObject math;
    if (multiLine)
        item.AsFormat(&math, QDClipboard::FormatMultiLineMathInput);
    else
        item.AsMathInput(math);
    if (!math.IsValidObject()) {
        file.WriteWord(QDClipboard::KindEmpty);
        return;
    }
    file.WriteWord(multiLine ? QDClipboard::KindMultiLineMathInput : QDClipboard::KindMathInput);
    math->Write(file);
}

// Reads only the object, not the kind word that clipWriteMath puts before it, so the stream must
// already stand past that word. A stream error or an invalid object gives null.
QDClipboard* clipReadMath(QDReadFile& file) {
    CLinearMathObject math(LinearMathObject::Read(file));
    return file.IsNotError() && math.IsValidObject() ? new QDMathInputClipboard(math) : nullptr;
}

// The value itself does not matter; its initialiser runs the assignments.
[[maybe_unused]] const bool clipboardHooksInstalled = [] {
    CoreHooks& hooks = coreHooks();
    hooks.clipboardMathText = [](QDClipboard& item, QDString& out) { return clipMathText(clipMathOf(item), out); };
    hooks.clipboardMathBitmap = &clipMathBitmap;
    hooks.clipboardWriteMath = &clipWriteMath;
    hooks.clipboardReadMath = &clipReadMath;
    return true;
}();

} // namespace

QDMathInputClipboard::QDMathInputClipboard(const CLinearMathObject& object) : math(object) {}

// The multi-line answers depend on the content, and through them this decides which format the
// helpers above fetch and which kind is written.
bool QDMathInputClipboard::FormatIsAvailable(int format) {
    switch (format) {
    case FormatText:
    case FormatMathInput:
    case FormatBitmap:
        return true;
    case FormatMultiLineText:
    case FormatMultiLineMathInput:
        return ContainsMultiLineMathObject(math.Object());
    default:
        return QDClipboard::FormatIsAvailable(format);
    }
}

// The output is reset first, so a false result does not leave the caller's earlier text in it.
bool QDMathInputClipboard::AsString(QDString& out) {
    out.Init("");
    return clipMathText(math, out);
}

void QDMathInputClipboard::AsMathInput(CLinearMathObject& out) { out = math; }
