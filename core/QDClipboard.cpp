/*
 * Offers a clipboard item in the formats a reader asks for, and stores it in a main memory file
 * and reads it back. The stored form is a version word, a kind word and the data, and Write and
 * Read must agree on that order. Math and bitmap work goes through coreHooks(), while text is
 * handled here.
 */
#include "core/QDClipboard.h"

#include "core/CoreHooks.h"
#include "core/storage/MCSStore.h"
#include "core/streams/QDHotLinkClient.h"
#include "core/streams/QDMCSFiles.h"

namespace {

constexpr const char* kClipFolder = "@APLWORK";
constexpr const char* kClipName = "ClipData";

bool clipHasLineBreak(const QDString& text) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text.Text()); *p; ++p) {
        // The second byte of a two-byte character is skipped, since a value of 10 or 13 there is
        // no line break.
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

} // namespace

// ------------------------------------------------------------------ base

QDClipboard::~QDClipboard() { delete linkedObject; }

bool QDClipboard::FormatIsAvailable(int format) { return format == FormatHotLink && linkedObject; }

// The format decides what target must point to: a QDString, a CLinearMathObject, a QDHotLinkClient
// pointer or a QDBitmap. Availability is not checked, and an unknown format leaves target
// untouched.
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
    // Emptied first so that no old text remains when the hook finds no math.
    out.Init("");
    return coreHooks().clipboardMathText(*this, out);
}

void QDClipboard::AsSingleLineString(QDString& out) {
    AsString(out);
    out.StripAfterCRLF();
}

void QDClipboard::AsMathInput(CLinearMathObject&) {}

// Hands out a clone because the destructor deletes linkedObject.
void QDClipboard::AsHotLink(QDHotLinkClient*& client) { client = linkedObject ? linkedObject->Clone() : nullptr; }

void QDClipboard::MathOrTextAsBitmap(QDBitmap& out) { coreHooks().clipboardMathBitmap(*this, out); }

// --------------------------------------------------------------- storage

void QDClipboard::Write(QDWriteFile& file) {
    file.WriteWord(static_cast<unsigned short>(Version()));
    // Only the first available form is stored, with math ahead of text and text ahead of bitmap. A
    // hot link is not among them, so an item with nothing else is stored as empty.
    if (FormatIsAvailable(FormatMultiLineMathInput) || FormatIsAvailable(FormatMathInput)) {
        coreHooks().clipboardWriteMath(*this, file);
    } else if (FormatIsAvailable(FormatText)) {
        file.WriteWord(KindText);
        QDString text;
        AsString(text);
        text.Write(file);
    } else if (FormatIsAvailable(FormatBitmap)) {
        coreHooks().clipboardWriteBitmap(*this, file);
    } else {
        file.WriteWord(KindEmpty);
    }
}

QDClipboard* QDClipboard::Read(QDReadFile& file) {
    const unsigned short version = file.ReadWord();
    // A failed read or another version gives null, whereas an unknown kind further down gives an
    // empty item with the error flag set.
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
    case KindMultiLineMathInput:
        return coreHooks().clipboardReadMath(file);
    case KindBitmap:
        return coreHooks().clipboardReadBitmap(file);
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
    // A null item clears the stored clipboard; the result is false here too, so false does not
    // always mean a failed write.
    if (!item) {
        file.Delete();
        return false;
    }
    item->Write(file);
    file.Realize();
    // Write can run twice on the same item, before and after Realize, so it must not use up or
    // change what it stores.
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
    // Multi-line text is offered only when the text really has a break; plain text is offered in
    // either case.
    if (format == FormatMultiLineText)
        return clipHasLineBreak(text);
    return QDClipboard::FormatIsAvailable(format);
}

bool QDTextClipboard::AsString(QDString& out) {
    out.Init(text);
    return true;
}

bool QDKeyboardClipboard::FormatIsAvailable(int format) {
    // Write does not ask for FormatKeyboard, so a keyboard item is stored as KindText and Read
    // returns a QDTextClipboard.
    return format == FormatKeyboard || QDTextClipboard::FormatIsAvailable(format);
}
