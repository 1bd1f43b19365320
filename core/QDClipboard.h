// Clipboard items: what the one system clipboard holds. An item answers for
// its contents in the formats it offers (text, 2D math input, hot link,
// bitmap, keyboard input). The installed item survives application switches
// as the main-memory item "ClipData" of folder "@APLWORK". The text items
// are here; the bitmap item is the toolkit's (toolkit/widgets/QDBitmapClipboard.h)
// and the math item the math editor's (mathedit/windows/QDMathInputClipboard.h),
// which reach the base's math and bitmap forms through core/CoreHooks.h.
#pragma once

#include "core/QDString.h"

class CLinearMathObject;
class QDBitmap;
class QDHotLinkClient;
class QDReadFile;
class QDWriteFile;

class QDClipboard {
public:
    enum Format : int {
        FormatText = 0,
        FormatMathInput = 1,
        FormatHotLink = 2,
        FormatMultiLineText = 8,
        FormatMultiLineMathInput = 9,
        FormatBitmap = 11,
        FormatKeyboard = 12,
    };
    // Kinds of the stored form.
    enum : unsigned short {
        KindText = 0,
        KindMathInput = 1,
        KindMultiLineMathInput = 9,
        KindBitmap = 11,
        KindEmpty = 0xFFFF,
    };

    QDClipboard() = default;
    QDClipboard(const QDClipboard&) = delete;
    QDClipboard& operator=(const QDClipboard&) = delete;

    virtual bool FormatIsAvailable(int format);
    // Fills the object target points to (QDString, CLinearMathObject,
    // QDHotLinkClient* or QDBitmap by format).
    virtual void AsFormat(void* target, int format);
    // The item as text; false when it has none.
    virtual bool AsString(QDString& out);
    virtual void AsSingleLineString(QDString& out);
    virtual void AsMathInput(CLinearMathObject& math);
    virtual void AsHotLink(QDHotLinkClient*& client);
    virtual ~QDClipboard();

    static int Version() { return 1; }

    // The math content drawn into a new bitmap; out stays empty for items
    // without math.
    void MathOrTextAsBitmap(QDBitmap& out);

    // Version 1 and the first kind that applies: 9, 1, 0, 11, else empty.
    void Write(QDWriteFile& file);
    // A new item, or null for another version or a file error.
    static QDClipboard* Read(QDReadFile& file);
    // Stores the item as "ClipData"; without an item the stored one is
    // deleted and the answer is false.
    static bool ClipboardToMCS(QDClipboard* item);
    static QDClipboard* ClipboardFromMCS();

    // Owned; not stored.
    QDHotLinkClient* linkedObject = nullptr;
};

class QDTextClipboard : public QDClipboard {
public:
    explicit QDTextClipboard(const char* text);
    explicit QDTextClipboard(const QDString& text);

    bool FormatIsAvailable(int format) override;
    bool AsString(QDString& out) override;
    const char* Text() const { return text.Text(); }

    QDString text;
};

// Text to be typed into the focused control.
class QDKeyboardClipboard : public QDTextClipboard {
public:
    using QDTextClipboard::QDTextClipboard;
    bool FormatIsAvailable(int format) override;
};

// The transfer record of a drag: asked for its object, the drag source puts
// a new item of the dragged content here, deleting the one held.
class QDDragAndDropObject {
public:
    QDDragAndDropObject() = default;
    QDDragAndDropObject(const QDDragAndDropObject&) = delete;
    QDDragAndDropObject& operator=(const QDDragAndDropObject&) = delete;
    ~QDDragAndDropObject() { delete clipboard; }
    void Replace(QDClipboard* item) {
        if (item != clipboard)
            delete clipboard;
        clipboard = item;
    }

    // Owned.
    QDClipboard* clipboard = nullptr;
};
