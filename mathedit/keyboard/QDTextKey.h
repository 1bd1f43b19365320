// Keys that type text: QDTextKey (a fixed text), QDListKey (drawn flat, as
// a list row), QDShiftTextKey (caption and text follow the keyboard's shift
// latch, which one typed text releases) and the latching keys Shift, Caps
// Lock and Line, which show pressed while their latch is set.
#pragma once

#include "mathedit/keyboard/QDKey.h"

class ShiftKeyboard;

class QDTextKey : public QDKey {
public:
    QDTextKey(const KitRect& rect, const char* caption, const char* alphaText, unsigned short id,
              unsigned short style);

    // A text key never signals: any click types its text.
    void SendSignal(unsigned char signal) override;
    virtual const char* GetAlpha() { return alphaText ? alphaText.get() : caption.get(); }
    // The second argument has no effect.
    void SetAlphaMemKey(const char* text, const char*);

    std::unique_ptr<char[]> alphaText;
};

class QDListKey : public QDTextKey {
public:
    using QDTextKey::QDTextKey;
    void Draw() override;
};

class QDShiftTextKey : public QDTextKey {
public:
    QDShiftTextKey(ShiftKeyboard* keyboard, const KitRect& rect, const char* caption, const char* shiftedCaption,
                   unsigned short id, unsigned short style);

    const char* GetCaption() override;
    const char* GetAlpha() override;
    void SendString(const QDString& s) override;
    void SetCaption(const char* caption, const char* shifted);

    int GetShift();
    int GetCapsLock();
    int GetLine();

    ShiftKeyboard* keyboard;
    std::unique_ptr<char[]> shiftedCaption;
    std::unique_ptr<char[]> shiftedAlpha;
    unsigned char unused = 0;
};

class QDShiftKey : public QDShiftTextKey {
public:
    QDShiftKey(ShiftKeyboard* keyboard, const KitRect& rect, unsigned short id, unsigned short style);
    void SendSignal(unsigned char signal) override;
    int IsStuckDown() override;

protected:
    QDShiftKey(ShiftKeyboard* keyboard, const KitRect& rect, const char* caption, unsigned short id,
               unsigned short style);
};

class QDCapsLockKey : public QDShiftKey {
public:
    QDCapsLockKey(ShiftKeyboard* keyboard, const KitRect& rect, unsigned short id, unsigned short style);
    void SendSignal(unsigned char signal) override;
    int IsStuckDown() override;
};

class QDLineKey : public QDShiftKey {
public:
    QDLineKey(ShiftKeyboard* keyboard, const KitRect& rect, unsigned short id, unsigned short style);
    void SendSignal(unsigned char signal) override;
    int IsStuckDown() override;
};
