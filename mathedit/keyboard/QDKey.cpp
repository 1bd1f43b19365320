/*
 * Draws a soft key and turns a pen release into a signal, a character or a paste. Message follows
 * the pen: ShowKeyDown and ShowKeyUp repaint through Paint, background first and contents on top,
 * and keyDownShown stops repeated painting while the pen moves. StyleEmptyKey makes Message and
 * Draw do nothing. Drawing takes the caption from the virtual GetCaption and the area from
 * clientRect, so a subclass can lend the key another text and place.
 */
#include "mathedit/keyboard/QDKey.h"

#include <cstring>

#include "core/QDClipboard.h"
#include "core/QDString.h"
#include "mathedit/keyboard/SoftkeyArt.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitSignal.h"

namespace {

constexpr unsigned char kClicked = 8;
constexpr unsigned char kKeyFontRole = 20;

// Callers must have checked Screen(), as DrawBk does before it reaches drawBevel.
void fill(KitThing* key, const KitRect& r, unsigned short colour) {
    if (r.IsEmpty())
        return;
    KitThing::Screen()->Rectangle(key, r, KitColor(colour, colour, KitColor::Fill), 0, 0, 0);
}

void line(KitThing* key, int x1, int y1, int x2, int y2, unsigned short colour) {
    KitThing::Screen()->Line(key, static_cast<short>(x1), static_cast<short>(y1), static_cast<short>(x2),
                             static_cast<short>(y2), KitColor(colour, colour, 0), 1, 0);
}

void pixel(KitThing* key, int x, int y, unsigned short colour) {
    fill(key, KitRect(static_cast<short>(x), static_cast<short>(y), static_cast<short>(x), static_cast<short>(y)),
         colour);
}

void shrink(KitRect& r) { r -= 1; }

// The background pictures of the common key sizes.
const KitBitmap* backgroundFor(const KitRect& r) {
    // Width and height must both match exactly; for any other size the null result makes DrawBk
    // draw the bevel.
    for (const KitBitmap* b : {&gbSoftkeyBtn_50_34bk, &gbSoftkeyBtn_42_34bk, &gbSoftkeyBtn_29_34bk,
                               &gbSoftkeyBtn_30_30bk})
        if (r.Width() == b->width && r.Height() == b->height)
            return b;
    return nullptr;
}

// The raised bevel of keys of other sizes.
void drawBevel(KitThing* key, KitRect r) {
    // Works from the outside inwards on its own copy of r, later steps painting over earlier ones,
    // so the order of the calls matters.
    KitThing::Screen()->Rectangle(key, r, KitColor(0x8410, 0xFFFF, KitColor::Fill), 1, 0, 0);
    shrink(r);
    line(key, r.left, r.top, r.left, r.bottom, 0xE73C);
    line(key, r.right, r.top, r.right, r.bottom, 0xDEDB);
    line(key, r.left, r.top, r.right, r.top, 0xCE59);
    line(key, r.left, r.top + 1, r.right, r.top + 1, 0xDEDB);
    line(key, r.left, r.bottom, r.right, r.bottom, 0xD69A);
    r.top = static_cast<short>(r.top + 1);
    shrink(r);
    fill(key, r, 0xEF7D);
    // Two pixels wide, downwards.
    line(key, r.left + 2, r.top, r.right - 1, r.top, 0xF7BE);
    line(key, r.left + 2, r.top + 1, r.right - 1, r.top + 1, 0xF7BE);
    line(key, r.left + 2, r.top, r.right - 3, r.top, 0xFFFF);
    pixel(key, r.right, r.top, 0xDEDB);
    pixel(key, r.right, r.top + 1, 0xE73C);
    pixel(key, r.right - 1, r.top + 1, 0xE73C);
    r.top = static_cast<short>(r.top + 3);
    shrink(r);
    line(key, r.left, r.top, r.right, r.top, 0xF79E);
    r.top = static_cast<short>(r.top + 1);
    fill(key, r, 0xF7BE);
    line(key, r.left, r.top + 1, r.right, r.top + 1, 0xF7BE);
    shrink(r);
    fill(key, r, 0xFFDF);
    line(key, r.left, r.top + 1, r.right, r.top + 1, 0xFFDF);
    pixel(key, r.left, r.top, 0xF7BE);
    pixel(key, r.right, r.top, 0xF7BE);
    r.top = static_cast<short>(r.top + 1);
    shrink(r);
    fill(key, r, 0xFFFF);
}

} // namespace

std::unique_ptr<char[]> QDCopyKeyText(const char* text) {
    if (!text)
        return nullptr;
    const std::size_t n = std::strlen(text) + 1;
    std::unique_ptr<char[]> copy(new char[n]);
    std::memcpy(copy.get(), text, n);
    return copy;
}

// The base class gets no text; the key owns a copy, which GetCaption returns. A null text marks
// the key empty, while an empty string does not: such a key still takes messages and is drawn as a
// plain grey box. clientRect must be set because painting and centring use it.
QDKey::QDKey(const KitRect& rect, const char* text, unsigned short widgetId, unsigned short styleBits)
    : KitTextButton(rect, nullptr, widgetId, styleBits, 0xFFFF), caption(QDCopyKeyText(text)) {
    RemoveStatus(StatusAcceptsFocus);
    AddStatus(StatusInFront);
    if (!text)
        style |= StyleEmptyKey;
    SetFont(GetDefaultFont(kKeyFontRole));
    clientRect = fullRect;
}

// The new copy is made before the old caption is freed, so text may point into the present
// caption.
void QDKey::SetCaption(const char* text) {
    caption = QDCopyKeyText(text);
    if (!text && !bitmap)
        style |= StyleEmptyKey;
}

// Keeps only the pointer, so the bitmap must live as long as the key shows it. DrawContents
// prefers a bitmap to the caption.
void QDKey::SetBitmap(KitBitmap* b) {
    bitmap = b;
    if (!b && !caption)
        style |= StyleEmptyKey;
}

void QDKey::FitWidthToText() {
    const char* text = GetCaption();
    // A left edge of 10 and a text 20 wide give 35, or 34 with FlagFitNarrower. A null caption
    // counts as width 0.
    int right = fullRect.left + (text ? TextWidth(text, font) : 0) + 5;
    if (keyFlags & FlagFitNarrower)
        --right;
    KitRect r = fullRect;
    r.right = static_cast<short>(right);
    Resize(r);
}

// The parent must exist and be visible, the id must not be 0, and signalMask must have the click
// bit, 1 << 8 or 0x100.
bool QDKey::MaySignal() const {
    return parent && id && (signalMask & (1u << kClicked)) && parent->IsVisible();
}

unsigned short QDKey::Message(const KitMessage& m) {
    if (style & StyleEmptyKey)
        return 0;
    switch (m.type) {
    case MsgPointerMove:
    case MsgPointerDown:
    case MsgAltPointerDown:
        ShowKeyDown();
        return 0;
    case MsgPointerUp:
    case MsgAltPointerUp:
        // The click goes out before the key is drawn up again. A pen that leaves the key raises it
        // without a click.
        if (MaySignal())
            SendSignal(kClicked);
        ShowKeyUp();
        return 0;
    case MsgPointerExit:
        ShowKeyUp();
        return 0;
    default:
        return KitButton::Message(m);
    }
}

// Names KitThing::SendSignal explicitly to pass by QDKey::SendSignal, which can queue the click
// for the focus widget. The 8 is the same signal as kClicked.
unsigned short QDCKey::Message(const KitMessage& m) {
    if (style & StyleEmptyKey)
        return 0;
    if (m.type == MsgPointerUp || m.type == MsgAltPointerUp) {
        if (MaySignal())
            KitThing::SendSignal(8);
        ShowKeyUp();
        return 0;
    }
    return QDKey::Message(m);
}

// May run inside Draw's own BeginDraw and EndDraw, as Draw calls ShowKeyDown for a latched key, so
// the pairs nest.
void QDKey::Paint(const KitRect& area, int down) {
    KitScreen* screen = Screen();
    if (!screen)
        return;
    screen->BeginDraw(this);
    screen->Invalidate(area);
    DrawBk(clientRect, down);
    DrawContents(down);
    screen->EndDraw();
}

void QDKey::ShowKeyDown() {
    if (keyDownShown)
        return;
    Paint(clientRect, 1);
    keyDownShown = 1;
}

void QDKey::ShowKeyUp() {
    if (IsStuckDown() || !keyDownShown)
        return;
    Paint(clientRect, 0);
    keyDownShown = 0;
}

void QDKey::InvertKey(int down) { Paint(clientRect, down); }

void QDKey::Draw() {
    KitScreen* screen = Screen();
    if ((style & StyleEmptyKey) || !screen)
        return;
    const int stuck = IsStuckDown() ? 1 : 0;
    screen->BeginDraw(this);
    if (stuck)
        screen->Invalidate(fullRect);
    DrawBk(clientRect, stuck);
    DrawContents(stuck);
    // Cleared so that ShowKeyDown below does not return early.
    keyDownShown = 0;
    if (stuck)
        ShowKeyDown(); // a latched key always shows pressed
    screen->EndDraw();
}

void QDKey::DrawBk(const KitRect& r, int down) {
    KitScreen* screen = Screen();
    if (!screen)
        return;
    const char* text = GetCaption();
    // The first case that fits wins: nothing to show, pressed, a picture of the right size, then
    // the bevel. A disabled key skips the pressed look.
    if (!bitmap && (!text || !*text)) {
        screen->Rectangle(this, r, KitColor(0x8410, 0xC618, KitColor::Fill), 1, 0, 0);
        return;
    }
    if (down && !disabled) {
        screen->InversionBkQD(this, r);
        return;
    }
    if (const KitBitmap* picture = backgroundFor(r)) {
        screen->Bitmap(this, KitPoint(r.left, r.top), picture, 0, 0);
        return;
    }
    drawBevel(this, r);
}

void QDKey::DrawContents(int down) {
    KitScreen* screen = Screen();
    if (!screen)
        return;
    const char* text = GetCaption();
    int width = 0;
    int height = 0;
    if (bitmap) {
        width = bitmap->width;
        height = bitmap->height;
    } else {
        if (!text || !*text)
            return;
        width = screen->TextWidth(text, font, -1) - 1;
        height = screen->TextHeight(text, font);
    }
    // Centres the contents: a text 14 high in a key 34 high starts 10 below its top. A start left
    // of or above 0 draws nothing.
    const int y = clientRect.top + (clientRect.Height() - height) / 2;
    const int x = clientRect.left + (clientRect.Width() - width) / 2;
    if (x < 0 || y < 0)
        return;
    const KitRect savedClip = clipRect;
    // Keeps contents larger than the key from spilling over its neighbours; savedClip must be put
    // back before leaving.
    clipRect &= clientRect;
    const KitPoint at(static_cast<short>(x), static_cast<short>(y));
    if (bitmap && bitmap->bitsPerPixel == 1) {
        // The colour is set on a copy, so the bitmap given to SetBitmap stays unchanged.
        KitBitmap tinted = *bitmap;
        if (!down && !disabled) {
            tinted.colorWord = 0xE71C;
            // The light copy two pixels lower goes first, so the darker picture ends up on top of
            // it.
            screen->Bitmap(this, KitPoint(at.x, static_cast<short>(at.y + 2)), &tinted, 0, 0);
        }
        tinted.colorWord = disabled ? 0xE71C : (down ? 0x0000 : 0x5ACB);
        screen->Bitmap(this, at, &tinted, 0, 0);
    } else if (bitmap) {
        screen->Bitmap(this, at, bitmap, 0, 0);
    } else {
        KitColor ink(colors[down ? 3 : 2], 0, 0);
        SetShadow(down ? 0 : 1);
        KitThing::DrawText(at, text, ink, font, -1);
    }
    clipRect = savedClip;
}

// ---- sending ---------------------------------------------------------------

void QDKey::SendSignal(unsigned char signal) {
    if (!sendToFocus) {
        KitThing::SendSignal(signal);
        return;
    }
    // Without a focus widget or a queue the signal is dropped.
    KitPresentationManager* pm = Presentation();
    KitMessageQueue* queue = MessageQueue();
    if (!pm || !pm->inputThing || !queue)
        return;
    KitMessage m(SignalType(id, signal), pm->inputThing, this, id);
    queue->Push(&m);
}

// The negative sign is turned into a press of '-'. Other codes are stored as signed 16 bits, so
// 0xEE10 becomes -4592. With sendToFocus the message is queued without a target; otherwise the
// parent handles it before this returns.
void QDKey::SendCharacter(unsigned short code) {
    KitMessage m(MsgKeyDown, nullptr, this, code);
    if (code == NegativeSign)
        m.SetKeyMessage(3, '-');
    else
        m.number = static_cast<int16_t>(code);
    if (sendToFocus)
        SendKitMessage(m);
    else if (parent)
        parent->Message(m);
}

// One character goes as a key press, anything longer as a paste. Nothing is sent for an empty
// string or without a focus widget.
void QDKey::SendString(const QDString& s) {
    KitPresentationManager* pm = Presentation();
    if (!pm || !pm->inputThing || s.CharCount() == 0)
        return;
    if (s.CharCount() == 1) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(s.Text());
        // The bytes are read as unsigned, since a negative char would spoil the high bits. Bytes
        // EE 10 make 0xEE10.
        SendCharacter(s.ByteLength() > 1 ? static_cast<unsigned short>(bytes[0] << 8 | bytes[1]) : bytes[0]);
        return;
    }
    // Pasted through a keyboard item, so that the user's clipboard stays.
    ClipboardSave save;
    pm->SaveAndSetClipboard(new QDKeyboardClipboard(s), save);
    KitMessage paste(MsgPaste, pm->inputThing, this);
    // Delivered at once, not queued: the clipboard is restored on the next line, and a queued
    // paste would find the user's own item there.
    pm->inputThing->Message(paste);
    pm->RestoreClipboard(save);
}

void QDKey::SendKitMessage(KitMessage& m) {
    if (KitMessageQueue* queue = MessageQueue())
        queue->Push(&m);
}
