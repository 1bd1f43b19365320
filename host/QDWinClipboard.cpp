/*
 * Carries text, MathML and pictures between the desktop clipboard and the calculator's clipboard
 * items. On the way out, CopyToWinClipboard picks MathML or plain text, adds the item's picture
 * and passes both through handOver to placeOnDesktop, which writes on the desktop thread. On the
 * way in, PasteWinClipboard makes a QDWinClipboard the calculator's clipboard for the length of
 * one paste message, and its methods read the desktop clipboard at the moment they are called.
 * Line ends change on the way: 0x0D inside the calculator, 0x0D 0x0A outside.
 */
#include "host/QDWinClipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QThread>

#include <cstring>
#include <string>

#include "apps/shared/CleanupMathString.h"
#include "core/storage/SystemHeap.h"
#include "mathedit/LinearMathObject.h"
#include "mathml/MathMLConverter.h"
#include "mathml/UnicodeConverter.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/widgets/KitClipboardSaveRestore.h"
#include "toolkit/widgets/QDBitmapClipboard.h"
#include "mathedit/windows/QDMathInputClipboard.h"

namespace {

// These bytes start a two-byte character. Scans have to step over the byte that follows, since it
// may have the value of a line end without being one.
bool isLead(unsigned char b) { return b >= 0xEC && b <= 0xEE; }

// Null when the program runs without a GUI application, so callers test the result before they use
// it.
QClipboard* desktopClipboard() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    return QGuiApplication::clipboard();
}

bool onDesktopThread() {
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Lifts the calculator's heap limit for large texts and pictures.
class HeapLimitLifted {
public:
    // The earlier setting is kept and put back by the destructor, so nested uses leave the limit
    // as they found it, also on an early return.
    HeapLimitLifted() : previous(SetDisableHeapLimit(1)) {}
    ~HeapLimitLifted() { SetDisableHeapLimit(previous); }

private:
    int previous;
};

QString desktopText(QClipboard* clipboard) {
    if (!clipboard)
        return QString();
    return clipboard->text();
}

// Desktop thread: the text, the picture, or both in one item.
void placeOnDesktop(const QString& text, bool hasText, const QImage& picture) {
    QClipboard* clipboard = desktopClipboard();
    if (!clipboard)
        return;
    // With neither text nor picture the desktop clipboard keeps what it has.
    if (picture.isNull()) {
        if (hasText) {
            clipboard->clear();
            clipboard->setText(text);
        }
        return;
    }
    // Text and picture go into one QMimeData because a second set call would replace the first
    // item. The clipboard takes ownership of it.
    auto* mime = new QMimeData;
    if (hasText)
        mime->setText(text);
    mime->setImageData(picture);
    clipboard->clear();
    clipboard->setMimeData(mime);
}

// From the calculator thread the item is handed to the desktop thread,
// queued: the desktop thread may be the one holding the calculator.
void handOver(const QString& text, bool hasText, const QImage& picture) {
    if (onDesktopThread()) {
        placeOnDesktop(text, hasText, picture);
        return;
    }
    // The lambda holds copies, as the caller's variables may be gone when the desktop thread runs
    // it. Without an application object the item is dropped.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [text, hasText, picture] { placeOnDesktop(text, hasText, picture); }, Qt::QueuedConnection);
}

// The text comes by value, so the added line feeds stay out of the caller's string.
QString toDesktopText(QDString text) {
    TranslateCR(text);
    return QString::fromStdWString(OutputUnicodeConverter().QDStringToUnicode(text));
}

// The item as calculator text: its own text, else its math as linear text.
QDString textOf(QDClipboard& clip) {
    QDString text;
    // The order matters: an item that offers both text and math gives its own text, and the math
    // is converted when there is no text.
    if (clip.FormatIsAvailable(QDClipboard::FormatText) || clip.FormatIsAvailable(QDClipboard::FormatMultiLineText)) {
        clip.AsString(text);
    } else if (clip.FormatIsAvailable(QDClipboard::FormatMultiLineMathInput)) {
        CLinearMathObject math;
        clip.AsFormat(&math, QDClipboard::FormatMultiLineMathInput);
        if (math.IsValidObject()) {
            text = math->ConvertToText();
            CleanupMultilineString(text);
        }
    } else if (clip.FormatIsAvailable(QDClipboard::FormatMathInput)) {
        CLinearMathObject math;
        clip.AsMathInput(math);
        if (math.IsValidObject()) {
            text = math->ConvertToText();
            // A math object that is a plain string is left as it stands; the math cleanup is for
            // expressions.
            if (!math.IsString())
                CleanupMathString(text);
        }
    }
    return text;
}

// Desktop text read as content MathML, else as presentation MathML; markup
// that holds no math (an empty math element) offers nothing to paste.
bool readMathML(const QString& text, CLinearMathObject& math) {
    if (text.isEmpty())
        return false;
    const std::wstring wide = text.toStdWString();
    CLinearMathObject read;
    if (!MathMLConverter::ContentToMathObject(wide.c_str(), read) &&
        !MathMLConverter::PresentationToMathObject(wide.c_str(), read))
        return false;
    if (!read.IsValidObject())
        return false;
    // Assigned after the checks, so the caller's object is unchanged when the text is not usable
    // MathML.
    math = read;
    return true;
}

// The item's math as MathML of the copy type's kind; false when it holds no
// math to convert.
bool mathMLOf(QDClipboard& clip, MathMLCopyType type, QString& markup) {
    CLinearMathObject math;
    std::wstring wide;
    if (!MathMLConverter::MathOfClipboard(clip, math) ||
        !MathMLConverter::MathObjectToMathML(math, wide, MathMLKindOf(type), false))
        return false;
    markup = QString::fromStdWString(wide);
    return true;
}

QImage pictureOf(QDClipboard& clip) {
    if (!clip.FormatIsAvailable(QDClipboard::FormatBitmap))
        return QImage();
    QDBitmap bitmap;
    clip.AsFormat(&bitmap, QDClipboard::FormatBitmap);
    // A null image stands for "no picture" from here on, for a missing format as well as for a
    // bitmap without pixels.
    return bitmap.HasPixels() ? QdBitmapToImage(bitmap.bitmap) : QImage();
}

// 8 bits from a 5- or 6-bit level: full intensity stays full, zero zero.
int widen(int level, int maximum) { return (level * 255 + maximum / 2) / maximum; }

} // namespace

// ---- pictures --------------------------------------------------------------------

QImage QdBitmapToImage(const KitBitmap* bitmap) {
    if (!bitmap || !bitmap->data || bitmap->width == 0 || bitmap->height == 0)
        return QImage();
    const int w = bitmap->width;
    const int h = bitmap->height;
    QImage image(w, h, QImage::Format_RGB32);
    // Sixteen-bit pixels hold red in the top 5 bits, green in the middle 6 and blue in the low 5,
    // with rows packed without padding.
    if (bitmap->bitsPerPixel == 16) {
        const auto* pixels = static_cast<const uint16_t*>(bitmap->data);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < w; ++x) {
                const uint16_t v = pixels[y * w + x];
                // widen adds half the maximum to round to the nearest level: 16 of 31 gives (4080
                // + 15) / 31 = 132.
                row[x] = qRgb(widen(v >> 11, 31), widen((v >> 5) & 0x3F, 63), widen(v & 0x1F, 31));
            }
        }
        return image;
    }
    if (bitmap->bitsPerPixel == 1) {
        const uint16_t c = static_cast<uint16_t>(bitmap->colorWord & 0xFFFF);
        const QRgb ink = qRgb(widen(c >> 11, 31), widen((c >> 5) & 0x3F, 63), widen(c & 0x1F, 31));
        // Rows start on a whole byte, leftmost pixel in the highest bit. At width 10 a row takes 2
        // bytes, and pixel 9 is bit 0x40 of the second.
        const int rowBytes = (w + 7) / 8;
        const auto* bits = static_cast<const unsigned char*>(bitmap->data);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < w; ++x)
                row[x] = bits[y * rowBytes + x / 8] & (0x80 >> (x % 8)) ? ink : qRgb(255, 255, 255);
        }
        return image;
    }
    return QImage();
}

// ---- the desktop clipboard as a calculator item -------------------------------------------

bool PastedPictureFits(int width, int height) {
    // The upper bound comes from KitBitmap, whose width and height are unsigned shorts in
    // AsFormat.
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF)
        return false;
    // Measured as the one-bit bitmap the paste will make, not as the desktop image: 10 x 4 pixels
    // count as 2 * 4 = 8 bytes.
    return static_cast<long long>((width + 7) / 8) * height <= kMaxPastedPictureBytes;
}

bool QDWinClipboard::FormatIsAvailable(int format) {
    QClipboard* clipboard = desktopClipboard();
    switch (format) {
    case FormatText:
        return !desktopText(clipboard).isEmpty();
    case FormatMathInput: {
        CLinearMathObject math;
        return readMathML(desktopText(clipboard), math);
    }
    case FormatMultiLineText: {
        QDString text;
        // The test runs on the converted text, so it sees the same line ends that a paste would
        // deliver.
        if (desktopText(clipboard).isEmpty() || !AsString(text))
            return false;
        for (const auto* p = reinterpret_cast<const unsigned char*>(text.Text()); *p; ++p) {
            if (isLead(*p)) {
                // A lead byte at the very end has no second byte; stepping over it would carry the
                // scan past the terminator.
                if (!p[1])
                    break;
                ++p;
                continue;
            }
            if (*p == 0x0D || *p == 0x0A)
                return true;
        }
        return false;
    }
    case FormatBitmap: {
        if (!clipboard)
            return false;
        const QImage image = clipboard->image();
        return !image.isNull() && PastedPictureFits(image.width(), image.height());
    }
    default:
        return QDClipboard::FormatIsAvailable(format);
    }
}

bool QDWinClipboard::AsString(QDString& out) {
    const QString text = desktopText(desktopClipboard());
    if (text.isEmpty())
        return false;
    const std::wstring wide = text.toStdWString();
    // WideStringToQDString also brings the desktop's line ends to 0x0D. On an empty clipboard out
    // is left untouched.
    out = WideStringToQDString(wide.c_str());
    return true;
}

void QDWinClipboard::AsMathInput(CLinearMathObject& math) {
    CLinearMathObject read;
    if (!readMathML(desktopText(desktopClipboard()), read))
        return;
    // The math is handed on through a calculator clipboard item, so the target is filled by the
    // same AsMathInput as for a copy made inside the calculator.
    QDMathInputClipboard item(read);
    item.AsMathInput(math);
}

void QDWinClipboard::AsFormat(void* target, int format) {
    if (format != FormatBitmap) {
        QDClipboard::AsFormat(target, format);
        return;
    }
    QClipboard* clipboard = desktopClipboard();
    if (!target || !clipboard)
        return;
    const QImage desktop = clipboard->image();
    if (desktop.isNull())
        return;
    // Checked before anything is converted: the conversion alone would take
    // as much again.
    if (!PastedPictureFits(desktop.width(), desktop.height())) {
        qWarning("The picture on the clipboard (%d x %d pixels) is too large to paste: at one bit a pixel it "
                 "would take more than the calculator's main memory (%lld bytes)",
                 desktop.width(), desktop.height(), kMaxPastedPictureBytes);
        return;
    }
    // Threshold dithering turns each pixel black or white by its own brightness, without a dot
    // pattern in grey areas.
    const QImage image = desktop.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    if (image.isNull())
        return;
    // The calculator's rows end at the next whole byte, while QImage pads its own to 4 bytes: at
    // width 10 that is 2 against 4. The rows are therefore copied one by one.
    const int rowBytes = (image.width() + 7) / 8;
    auto* bitmap = new KitBitmap;
    bitmap->bitsPerPixel = 1;
    bitmap->width = static_cast<unsigned short>(image.width());
    bitmap->height = static_cast<unsigned short>(image.height());
    auto* bits = new unsigned char[static_cast<size_t>(rowBytes) * image.height()];
    // Ink where the picture is dark: colour index 0 of the mono image is
    // the darker one after the conversion above.
    const bool zeroIsDark = qGray(image.color(0)) < qGray(image.color(1));
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int i = 0; i < rowBytes; ++i)
            bits[y * rowBytes + i] = zeroIsDark ? static_cast<unsigned char>(~row[i]) : row[i];
        // Clears the unused low bits of the row's last byte, which the inversion may have set. At
        // width 10 the shift is 6 and the mask 0xC0, so the two real pixels stay.
        if (image.width() % 8)
            bits[y * rowBytes + rowBytes - 1] &= static_cast<unsigned char>(0xFF << (8 - image.width() % 8));
    }
    bitmap->data = bits;
    QDBitmap picture(bitmap);
    QDBitmapClipboard item(picture);
    item.AsFormat(target, FormatBitmap);
}

// ---- copies out -------------------------------------------------------------------------------

int MathMLKindOf(int copyType) {
    // Zero means no MathML, and CopyToWinClipboard tests for it to go straight to the text.
    switch (copyType) {
    case MathMLCopyContent: return MathMLConverter::Content;
    case MathMLCopyPresentation: return MathMLConverter::Presentation;
    case MathMLCopyCombined: return MathMLConverter::Both;
    default: return 0;
    }
}

bool CopyToWinClipboard(QDClipboard* clip, MathMLCopyType type) {
    if (!clip)
        return false;
    HeapLimitLifted lifted;
    // MathML when asked for and the item holds math; the text otherwise, as
    // after a failed conversion.
    QString desktop;
    // mathMLOf fills desktop on success alone, so after a failure it is still empty for the text
    // branch.
    bool hasText = MathMLKindOf(type) != 0 && mathMLOf(*clip, type, desktop);
    if (!hasText) {
        const QDString text = textOf(*clip);
        hasText = !text.IsEmpty();
        if (hasText)
            desktop = toDesktopText(text);
    }
    const QImage picture = pictureOf(*clip);
    if (!hasText && picture.isNull())
        return false;
    handOver(hasText ? desktop : QString(), hasText, picture);
    // True means that text and picture both went out. One of them alone is handed over as well,
    // but the result is then false.
    return hasText && !picture.isNull();
}

bool CopyToWinClipboard(QDString& text) {
    HeapLimitLifted lifted;
    // Works on the caller's own string, which holds the added line feeds afterwards.
    TranslateCR(text);
    handOver(QString::fromStdWString(OutputUnicodeConverter().QDStringToUnicode(text)), true, QImage());
    return true;
}

bool CopyToWinClipboard(const char* text) {
    QDString copy(text ? text : "");
    return CopyToWinClipboard(copy);
}

bool CopySelectionToWinClipboard(MathMLCopyType type) {
    KitPresentationManager* pm = KitThing::Presentation();
    if (!pm || !pm->inputThing)
        return false;
    // The clipboard is read on the next line while this object is alive; it has to outlast the
    // copy.
    KitClipboardSaveRestore borrowed(pm->inputThing);
    return CopyToWinClipboard(pm->GetClipboard(), type);
}

void PasteWinClipboard() {
    KitPresentationManager* pm = KitThing::Presentation();
    if (!pm)
        return;
    ClipboardSave save;
    // The calculator's clipboard is saved before the desktop one takes its place, with an empty
    // text item set in between.
    pm->SaveAndSetClipboard(new QDTextClipboard(""), save);
    pm->SetClipboard(new QDWinClipboard, false);
    if (KitThing* input = pm->inputThing) {
        KitMessage paste(MsgPaste, input);
        // The input handles the message within this call and reads from the QDWinClipboard, so the
        // saved clipboard may come back only afterwards. It is restored even when there is no
        // input to paste into.
        input->Message(paste);
    }
    pm->RestoreClipboard(save);
}

// ---- line ends ----------------------------------------------------------------------------------

void TranslateCR(QDString& text) {
    // Puts 0x0A behind each 0x0D that is not part of a two-byte character: "a", 0x0D, "b" becomes
    // "a", 0x0D, 0x0A, "b". A second pass would add another 0x0A, so a text should go through
    // once.
    if (text.IsEmpty())
        return;
    std::string out;
    for (const char* p = text.Text(); *p; ++p) {
        out.push_back(*p);
        if (isLead(static_cast<unsigned char>(*p))) {
            // A lead byte cut off at the end is kept and ends the loop, before the step below
            // could pass the terminator.
            if (!p[1])
                break;
            out.push_back(*++p);
            continue;
        }
        if (*p == 0x0D)
            out.push_back(0x0A);
    }
    text.Init(out.c_str());
}

QDString GetCleanSubstring(const char* start, const char* end) {
    // The range excludes end, so equal pointers give an empty piece.
    QDString piece(std::string(start, static_cast<size_t>(end - start)).c_str());
    CleanupMathString(piece);
    return piece;
}

void CleanupMultilineString(QDString& text) {
    const char* p = text.Text();
    const char* pieceStart = p;
    std::string out;
    for (; *p; ++p) {
        // A 0x0D right after a lead byte counts as that character's second half and does not split
        // the text. The first byte has nothing before it to look at.
        if (*p != 0x0D || (p > text.Text() && isLead(static_cast<unsigned char>(p[-1]))))
            continue;
        // Lines are cleaned one at a time and the 0x0D is put back between them, so the math
        // cleanup does not see the line ends and empty lines survive.
        out += GetCleanSubstring(pieceStart, p).Text();
        out.push_back(0x0D);
        pieceStart = p + 1;
    }
    // The last line has no 0x0D behind it; a text without line ends is cleaned here as a whole.
    out += GetCleanSubstring(pieceStart, p).Text();
    text.Init(out.c_str());
}

QDString WideStringToQDString(const wchar_t* text) {
    std::wstring s = text ? text : L"";
    // Where pairs occur, dropping the line feed leaves one 0x0D per pair; otherwise the line feed
    // is itself the line end and becomes 0x0D first. Both "a\r\nb" and "a\nb" end up as "a\rb".
    const bool paired = s.find(L"\r\n") != std::wstring::npos || s.find(L"\n\r") != std::wstring::npos;
    if (!paired)
        for (wchar_t& c : s)
            if (c == L'\n')
                c = L'\r';
    std::wstring kept;
    for (wchar_t c : s)
        if (c != L'\n')
            kept.push_back(c);
    return UnicodeConverter::UnicodeToQDString(kept);
}

bool IsQuandrelClipboardFormatAvailable() {
    QClipboard* clipboard = desktopClipboard();
    if (!clipboard)
        return false;
    // An item this program placed counts whatever it holds; one from elsewhere has to offer text.
    if (clipboard->ownsClipboard())
        return true;
    const QMimeData* mime = clipboard->mimeData();
    return mime && mime->hasText();
}
