#include "core/QDClipboard.h"

#include "core/SystemHooks.h"
#include "core/storage/MCSStore.h"
#include "core/streams/QDHotLinkClient.h"
#include "core/streams/QDMCSFiles.h"
#include "mathedit/windows/SCWindow.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"

namespace {

constexpr const char* kClipFolder = "@APLWORK";
constexpr const char* kClipName = "ClipData";

bool clipHasLineBreak(const QDString& text) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text.Text()); *p; ++p) {
        if (*p >= 0xEC && *p <= 0xEE) {
            if (!p[1])
                break;
            ++p;
            continue;
        }
        if (*p == 10 || *p == 13)
            return true;
    }
    return false;
}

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
    const int w = screenPicture.width, rowBytes = (w + 7) / 8;
    for (int y = 0; y < screenPicture.height; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t v = pixels[y * w + x];
            // Luminance of the 5-6-5 levels, each scaled to 0..63.
            const int level = (299 * ((v >> 11) * 2) + 587 * ((v >> 5) & 0x3F) + 114 * ((v & 0x1F) * 2)) / 1000;
            if (level < 32)
                bits[y * rowBytes + x / 8] = static_cast<unsigned char>(bits[y * rowBytes + x / 8] | (0x80 >> (x % 8)));
        }
}

} // namespace

// ------------------------------------------------------------------ base

QDClipboard::~QDClipboard() { delete linkedObject; }

bool QDClipboard::FormatIsAvailable(int format) { return format == FormatHotLink && linkedObject; }

void QDClipboard::AsFormat(void* target, int format) {
    if (!target)
        return;
    switch (format) {
    case FormatText:
    case FormatMultiLineText:
        AsString(*static_cast<QDString*>(target));
        break;
    case FormatMathInput:
    case FormatMultiLineMathInput:
        AsMathInput(*static_cast<CLinearMathObject*>(target));
        break;
    case FormatHotLink:
        AsHotLink(*static_cast<QDHotLinkClient**>(target));
        break;
    case FormatBitmap:
        MathOrTextAsBitmap(*static_cast<QDBitmap*>(target));
        break;
    default:
        break;
    }
}

bool QDClipboard::AsString(QDString& out) {
    out.Init("");
    return clipMathText(clipMathOf(*this), out);
}

void QDClipboard::AsSingleLineString(QDString& out) {
    AsString(out);
    out.StripAfterCRLF();
}

void QDClipboard::AsMathInput(CLinearMathObject&) {}

void QDClipboard::AsHotLink(QDHotLinkClient*& client) { client = linkedObject ? linkedObject->Clone() : nullptr; }

void QDClipboard::MathOrTextAsBitmap(QDBitmap& out) {
    out.Destroy();
    CLinearMathObject math;
    if (FormatIsAvailable(FormatMultiLineMathInput)) {
        AsFormat(&math, FormatMultiLineMathInput);
        SetBoxMode(math, 2, true);
    } else if (FormatIsAvailable(FormatMathInput)) {
        AsMathInput(math);
    }
    if (!math.IsValidObject())
        return;
    CursorLocation cursor(math, 0);
    CLinearMathObject wrapped = math->WrapLines(cursor, KIT_VIRTUAL_XSIZE);
    if (!wrapped.IsValidObject())
        return;
    auto* window = new SCWindow(1, 0, 0);
    wrapped->ComputeBoundingBox(window);
    const QDCompactRect box = wrapped->m_boundingBox;
    const short width = static_cast<short>(box.right - box.left);
    const short height = static_cast<short>(box.bottom - box.top);
    KitScreen* screen = KitThing::Screen();
    if (width > 0 && height > 0 && screen) {
        window->fullRect = window->clientRect = window->clipRect = KitRect(0, 0, width - 1, height - 1);
        screen->Invalidate(window->fullRect);
        // Drawn on a screen picture, kept as one bit a pixel: ink where the
        // drawing is dark.
        KitBitmap* canvas = screen->CreateBitmap(width, height);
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

// --------------------------------------------------------------- storage

void QDClipboard::Write(QDWriteFile& file) {
    file.WriteWord(static_cast<unsigned short>(Version()));
    if (FormatIsAvailable(FormatMultiLineMathInput) || FormatIsAvailable(FormatMathInput)) {
        const bool multiLine = FormatIsAvailable(FormatMultiLineMathInput);
        CLinearMathObject math;
        if (multiLine)
            AsFormat(&math, FormatMultiLineMathInput);
        else
            AsMathInput(math);
        if (!math.IsValidObject()) {
            file.WriteWord(KindEmpty);
            return;
        }
        file.WriteWord(multiLine ? KindMultiLineMathInput : KindMathInput);
        math->Write(file);
    } else if (FormatIsAvailable(FormatText)) {
        file.WriteWord(KindText);
        QDString text;
        AsString(text);
        text.Write(file);
    } else if (FormatIsAvailable(FormatBitmap)) {
        file.WriteWord(KindBitmap);
        QDBitmap bitmap;
        AsFormat(&bitmap, FormatBitmap);
        bitmap.WriteData(file, COMPRESSION_LZ);
    } else {
        file.WriteWord(KindEmpty);
    }
}

QDClipboard* QDClipboard::Read(QDReadFile& file) {
    const unsigned short version = file.ReadWord();
    if (!file.IsNotError() || version != Version())
        return nullptr;
    const unsigned short kind = file.ReadWord();
    if (!file.IsNotError())
        return nullptr;
    switch (kind) {
    case KindText: {
        QDString text;
        text.Read(file);
        return file.IsNotError() ? new QDTextClipboard(text) : nullptr;
    }
    case KindMathInput:
    case KindMultiLineMathInput: {
        CLinearMathObject math(LinearMathObject::Read(file));
        return file.IsNotError() && math.IsValidObject() ? new QDMathInputClipboard(math) : nullptr;
    }
    case KindBitmap: {
        auto* item = new QDBitmapClipboard;
        item->bitmap.ReadData(file);
        if (file.IsNotError())
            return item;
        delete item;
        return nullptr;
    }
    case KindEmpty:
        return new QDClipboard;
    default:
        // A clipboard of a newer version reads as empty.
        file.SetErrorFlag(QDFile::ErrUnknownType);
        return new QDClipboard;
    }
}

bool QDClipboard::ClipboardToMCS(QDClipboard* item) {
    if (!MCSGetMCSTopAddress())
        return false;
    QDWriteMCSFile file(kClipName, kClipFolder, MCS_TYPE_MEM);
    if (!item) {
        file.Delete();
        return false;
    }
    item->Write(file);
    file.Realize();
    if (file.IsWriting() && file.IsOpen())
        item->Write(file);
    return file.IsWriting() && file.IsNotError();
}

QDClipboard* QDClipboard::ClipboardFromMCS() {
    if (!MCSGetMCSTopAddress())
        return nullptr;
    QDReadMCSFile file(kClipName, kClipFolder, MCS_TYPE_MEM);
    return Read(file);
}

// ------------------------------------------------------------------ kinds

QDTextClipboard::QDTextClipboard(const char* t) : text(t ? t : "") {}

QDTextClipboard::QDTextClipboard(const QDString& t) : text(t) {}

bool QDTextClipboard::FormatIsAvailable(int format) {
    if (format == FormatText)
        return true;
    if (format == FormatMultiLineText)
        return clipHasLineBreak(text);
    return QDClipboard::FormatIsAvailable(format);
}

bool QDTextClipboard::AsString(QDString& out) {
    out.Init(text);
    return true;
}

bool QDKeyboardClipboard::FormatIsAvailable(int format) {
    return format == FormatKeyboard || QDTextClipboard::FormatIsAvailable(format);
}

QDMathInputClipboard::QDMathInputClipboard(const CLinearMathObject& object) : math(object) {}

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

bool QDMathInputClipboard::AsString(QDString& out) {
    out.Init("");
    return clipMathText(math, out);
}

void QDMathInputClipboard::AsMathInput(CLinearMathObject& out) { out = math; }

QDBitmapClipboard::QDBitmapClipboard(QDBitmap& source, KitRect& area) { bitmap.CopyRect(source, area); }

QDBitmapClipboard::QDBitmapClipboard(QDBitmap& source) { bitmap.SetBitmap(source.CloneData()); }

bool QDBitmapClipboard::FormatIsAvailable(int format) { return format == FormatBitmap && bitmap.HasPixels(); }

void QDBitmapClipboard::AsFormat(void* target, int format) {
    if (format == FormatBitmap && target && bitmap.HasPixels())
        *static_cast<QDBitmap*>(target) = bitmap;
}

void QDBitmapClipboard::CaptureBitmap(QDBitmap& source, KitRect& area) { bitmap.CopyRect(source, area); }

// -------------------------------------------------------- borrowing it

KitClipboardSaveRestore::KitClipboardSaveRestore(KitThing* target) : m_save(new ClipboardSave) {
    KitPresentationManager* pm = KitThing::Presentation();
    if (!pm)
        return;
    pm->SaveAndSetClipboard(new QDTextClipboard(""), *m_save);
    if (KitMessageQueue* queue = KitThing::MessageQueue()) {
        KitMessage copy(MsgCopy, target, nullptr, MsgCopy);
        queue->Push(&copy);
        queue->Flush();
    }
}

KitClipboardSaveRestore::~KitClipboardSaveRestore() {
    if (KitPresentationManager* pm = KitThing::Presentation())
        pm->RestoreClipboard(*m_save);
    delete m_save;
}
