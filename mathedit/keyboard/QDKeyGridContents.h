// What the cells of a key grid show and send. A grid asks its active
// contents for a cell's caption, font and picture, and has the contents
// send the cell's value back through the grid's sender operations.
// toggleCase is 1 when caps lock is latched and the grid has no caps-lock
// contents: captions and the characters and texts sent change case.
#pragma once

#include <memory>
#include <vector>

#include "core/QDString.h"
#include "mathedit/keyboard/SoftkeyInfo.h"

struct KitFont;

class QDKeyGridContentsSender {
public:
    virtual ~QDKeyGridContentsSender() = default;
    virtual void SendContentsButtonClicked(const SOFTKEY_INFO* info) = 0;
    virtual void SendContentsIdClicked(unsigned short id) = 0;
    virtual void SendContentsCharacter(unsigned short code) = 0;
    virtual void SendContentsString(const char* text) = 0;
};

class QDKeyGridContents {
public:
    virtual ~QDKeyGridContents() = default;
    // Valid until the next call on these contents; null for no caption.
    virtual const char* GetCaption(int index, int toggleCase) = 0;
    virtual KitBitmap* GetBitmap(int) { return nullptr; }
    virtual void SendContentsValue(QDKeyGridContentsSender* sender, int index, int toggleCase) = 0;
    virtual bool IsFirstOfDoubleKey(int) { return false; }
    virtual KitFont* GetFont(int index);
    virtual void SetFont(KitFont* f) { font = f; }

    // Null stands for the key font (role 20) as it is at the time of use.
    KitFont* font = nullptr;
};

// The font of keys and of bold captions (a caption starting with byte 8).
KitFont* SoftKeyFont();
KitFont* SoftKeyBoldFont();

// One character a cell. A tab in the caption string makes that cell the
// left half of a double-width key.
class QDKeyGridCharContents : public QDKeyGridContents {
public:
    QDKeyGridCharContents(const char* captions, const char* values);

    const char* GetCaption(int index, int toggleCase) override;
    void SendContentsValue(QDKeyGridContentsSender* sender, int index, int toggleCase) override;
    bool IsFirstOfDoubleKey(int index) override;

private:
    unsigned short CodeAt(const std::vector<unsigned short>& codes, int index) const;
    std::vector<unsigned short> captions, values;
    QDSingleCharacterString scratch;
};

// One string a cell; without value strings the captions are sent.
class QDKeyGridStringContents : public QDKeyGridContents {
public:
    QDKeyGridStringContents(const char* const* captions, const char* const* values, int count);

    const char* GetCaption(int index, int toggleCase) override;
    void SendContentsValue(QDKeyGridContentsSender* sender, int index, int toggleCase) override;
    KitFont* GetFont(int index) override;

private:
    const char* const* captions;
    const char* const* values;
    int count;
    QDString scratch;
};

class QDKeyGridButtonKeyContents : public QDKeyGridContents {
public:
    QDKeyGridButtonKeyContents(const BUTTON_KEY* keys, int count) : keys(keys), count(count) {}
    const char* GetCaption(int index, int toggleCase) override;
    void SendContentsValue(QDKeyGridContentsSender* sender, int index, int toggleCase) override;

private:
    const BUTTON_KEY* keys;
    int count;
    QDSingleCharacterString scratch;
};

class QDKeyGridBitmapKeyContents : public QDKeyGridContents {
public:
    QDKeyGridBitmapKeyContents(const BITMAP_KEY* keys, int count) : keys(keys), count(count) {}
    const char* GetCaption(int, int) override { return nullptr; }
    KitBitmap* GetBitmap(int index) override;
    void SendContentsValue(QDKeyGridContentsSender* sender, int index, int toggleCase) override;

private:
    const BITMAP_KEY* keys;
    int count;
};

// Cells from a soft-key layout table.
class QDKeyGridInfoContents : public QDKeyGridContents {
public:
    QDKeyGridInfoContents(const SOFTKEY_INFO* keys, int count) : keys(keys), count(count) {}
    const char* GetCaption(int index, int toggleCase) override;
    KitBitmap* GetBitmap(int index) override;
    void SendContentsValue(QDKeyGridContentsSender* sender, int index, int toggleCase) override;
    KitFont* GetFont(int index) override;

private:
    const SOFTKEY_INFO* At(int index) const { return index >= 0 && index < count ? &keys[index] : nullptr; }
    const SOFTKEY_INFO* keys;
    int count;
    QDString scratch;
    char glyphCaption[2] = {0, 0};
};
