// A soft key: a text button drawn like a calculator key that, when released,
// sends its signal, character or text to the widget that has the input
// focus, never taking the focus itself. QDCKey sends its click to its
// parent instead.
#pragma once

#include <cstdint>
#include <memory>

#include "toolkit/kit/KitTextButton.h"

class QDString;
struct KitBitmap;

// An owned copy of a C string (null stays null).
std::unique_ptr<char[]> QDCopyKeyText(const char* text);

class QDKey : public KitTextButton {
public:
    enum : unsigned short { FlagFitNarrower = 0x0001, FlagGridCellSelected = 0x0004 };
    enum : unsigned short { StyleEmptyKey = 0x4000 };
    // Sent for the negative-sign character: the minus key.
    static constexpr unsigned short NegativeSign = 0xEE32;

    QDKey(const KitRect& rect, const char* caption, unsigned short id, unsigned short style);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void SendSignal(unsigned char signal) override;

    virtual const char* GetCaption() { return caption.get(); }
    virtual int IsStuckDown() { return 0; }
    virtual void SendCharacter(unsigned short code);
    virtual void SendString(const QDString& s);
    virtual void SendKitMessage(KitMessage& m);

    void SetCaption(const char* text);
    void SetBitmap(KitBitmap* b);
    KitRect GetContentsRect() const { return clientRect; }
    void FitWidthToText();

    void ShowKeyDown();
    void ShowKeyUp();
    void InvertKey(int down);
    void DrawBk(const KitRect& r, int down);
    void DrawContents(int down);

    std::unique_ptr<char[]> caption;
    KitBitmap* bitmap = nullptr;
    unsigned short keyFlags = 0;
    unsigned char sendToFocus = 1;
    unsigned char keyDownShown = 0;
    int32_t disabled = 0;

protected:
    // The pen-up click: the clicked signal when the key may send it.
    bool MaySignal() const;
    // One draw bracket of background and contents.
    void Paint(const KitRect& area, int down);
};

class QDCKey : public QDKey {
public:
    using QDKey::QDKey;
    unsigned short Message(const KitMessage& m) override;
};
