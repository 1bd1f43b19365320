#include "toolkit/widgets/KitMessageWindow.h"

#include "core/SystemHooks.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/kit/KitDialog.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTitle.h"

namespace {
constexpr unsigned short kFrameThin = 0x0002;
constexpr unsigned short kTitleStyle = 0x2880;
constexpr unsigned short kBoxStyle = 0x0441;
constexpr unsigned short kScrollingBoxStyle = 0x8442;
// The message box of the windows without a layout: lines wrapped at words
// and centred, without a border; the scrolling one takes the pen.
constexpr unsigned short kMessageBoxStyle = 0x0481;
constexpr unsigned short kScrollingMessageBoxStyle = 0x8482;
// The message stands 8 pixels in from the client's edges (its one line is
// drawn there); a text box draws its first line 2 pixels inside itself.
constexpr short kMessageInset = 8;
constexpr short kBoxInset = 2;
// A window sized to its message grows for at most this many lines; a
// longer message scrolls in that room.
constexpr int kMessageMostLines = 9;

// The buttons whose signal 8 ends a modeless window.
bool isResultButton(unsigned short id) {
    return id == 1000 || id == 1002 || id == 1003 || (id >= 1005 && id <= 1008) || (id >= 1020 && id <= 1024);
}

// The design rectangle on the present screen: the sideways rule, then the
// offset of a larger upright screen.
KitRect placed(short l, short t, short r, short b) {
    KitRect rect;
    rect.SetSideway(l, t, r, b, 0);
    const KitPoint o = KitMessageWindow::ScreenOffset();
    rect.Shift(o.x, o.y);
    return rect;
}
// The window's font in the box, its lines as far apart as a new box sets
// them (the font's letters and 2 pixels), so that the lines the box counts
// in view are the lines it draws.
void useFont(KitTextBox* box, KitFont* font) {
    box->SetFont(font);
    box->lineHeight = (short)(KitTextThing::TextHeight("A", font) + 2);
    box->UpdateLineStarts();
}
} // namespace

KitPoint KitMessageWindow::ScreenOffset() {
    if (IsSideway()) return KitPoint(0, 0);
    return KitPoint((short)((KIT_VIRTUAL_XSIZE - 320) / 2), (short)((KIT_VIRTUAL_YSIZE - 528) / 2));
}

// ---- construction --------------------------------------------------------------

KitMessageWindow::~KitMessageWindow() {
    // A box kept by its caller may be left on the screen by a run that ended
    // without a button (the exit message): it goes with the box.
    if (parent) parent->Remove(this, 0);
}

void KitMessageWindow::AddTitle(const char* text) {
    if (!text) return;
    title = new KitTitle(text, kTitleStyle);
    title->SetFont(KitTextThing::GetBoldFont());
    Add(title, 0);
    clientRect.top = (short)(clientRect.top + title->titleHeight);
}

KitMessageWindow::KitMessageWindow(const KitRect& rect, const char* titleText, const char* message,
                                   unsigned short styleValue, unsigned short extra, KitBitmap* bitmap,
                                   KitThing* ownerThing)
    : KitWindow(rect, (unsigned short)(styleValue | kFrameThin)),
      KitTextThing(message, (unsigned short)(styleValue & 0x2000), 14), owner(ownerThing), icon(bitmap),
      buttons(extra) {
    type = TypeMessageWindow;
    colors[0] = 0xFFFF;
    colors[2] = 0x5ACB;
    AddTitle(titleText);
    KitScreen* scr = Screen();
    messageWidth = (short)(text && scr ? scr->TextWidth(text, font, -1) : 0);
    CalcButtonWidth();
    AddButtons();
    // A message too long for one line is wrapped between the title and the
    // buttons (it scrolls when that room is too small).
    if (text && scr && !MessageOnOneLine()) {
        short bottom = (short)(clientRect.bottom - kMessageInset);
        for (KitThing* c = first; c; c = c->next)
            if (c != title && c->fullRect.top - 4 < bottom && c->fullRect.top > clientRect.top) bottom = (short)(c->fullRect.top - 4);
        AddMessageBox((short)(clientRect.top + kMessageInset - kBoxInset), bottom);
    }
}

KitMessageWindow::KitMessageWindow(const char* titleText, const char* message, unsigned short styleValue,
                                   unsigned short extra, KitBitmap* bitmap, KitThing* ownerThing)
    : KitWindow(KitRect(0, 0, 160, 52), (unsigned short)(styleValue | kFrameThin)),
      KitTextThing(message, (unsigned short)(styleValue & 0x2000), 14), owner(ownerThing), icon(bitmap),
      buttons(extra) {
    type = TypeMessageWindow;
    colors[0] = 0xFFFF;
    colors[2] = 0x5ACB;
    KitScreen* scr = Screen();
    const bool anyButton = (buttons & 0x3F) || (style & 0x07E0);
    const short b = (short)(anyButton && scr ? scr->TextHeight(systemHooks().GetLang(93) ? systemHooks().GetLang(93) : "A", KitTextThing::GetDefaultFont(3)) : 0);
    fullRect = KitRect(0, 0, 160, (short)(b + 52));
    if (!IsSideway()) fullRect.Shift(ScreenOffset().x, ScreenOffset().y);
    InitClient();
    if (titleText) {
        AddTitle(titleText);
        fullRect.bottom = (short)(fullRect.bottom + title->titleHeight);
        clientRect.bottom = (short)(clientRect.bottom + title->titleHeight);
    }
    short grow = 0;
    if (text && scr) {
        messageWidth = (short)(scr->TextWidth(text, font, -1) + 16);
        grow = (short)(scr->TextHeight(text, font) + 8);
        fullRect.bottom = (short)(fullRect.bottom + grow);
        clientRect.bottom = (short)(clientRect.bottom + grow);
    }
    fullRect.right = (short)(fullRect.left + 314);
    switch (style & 0x1F) {
    case 0x0002:
        clientRect.right = (short)(fullRect.left + 313);
        clientRect.bottom = (short)(fullRect.bottom - 1);
        break;
    case 0x000C:
        clientRect.right = (short)(fullRect.left + 312);
        clientRect.bottom = (short)(fullRect.bottom - 2);
        break;
    case 0x0010:
        clientRect.right = (short)(fullRect.left + 309);
        clientRect.bottom = (short)(fullRect.bottom - 5);
        break;
    default:
        clientRect.right = (short)(fullRect.left + 314);
        clientRect.bottom = fullRect.bottom;
        break;
    }
    // A message too long for one line is wrapped into lines inside the
    // window, which grows for them (for a few, then they scroll).
    int lines = 0;
    short lineHeight = 0;
    if (text && scr && !MessageOnOneLine()) {
        lines = MessageLineCount(&lineHeight);
        const int shown = lines < kMessageMostLines ? lines : kMessageMostLines;
        const short wrapped = (short)(kMessageInset + shown * lineHeight + 2 * kBoxInset + 2);
        fullRect.bottom = (short)(fullRect.bottom + wrapped - grow);
        clientRect.bottom = (short)(clientRect.bottom + wrapped - grow);
    }
    clipRect = fullRect;
    if (owner) owner->Center(this);
    else PlaceAtBottom();
    if (lines > 0) {
        const short top = (short)(clientRect.top + kMessageInset - kBoxInset);
        const int shown = lines < kMessageMostLines ? lines : kMessageMostLines;
        AddMessageBox(top, (short)(top + shown * lineHeight + 2 * kBoxInset));
    }
    CalcButtonWidth();
    AddButtons();
}

KitMessageWindow::KitMessageWindow(const char* titleText, const char* first, const char* second,
                                   unsigned short styleValue, unsigned short extra, KitBitmap* bitmap,
                                   unsigned short, MessageWindowTypeEnum layout)
    : KitWindow((unsigned short)(styleValue | kFrameThin)), KitTextThing((unsigned short)(styleValue & 0x2000), 14),
      icon(bitmap), text1(first), text2(second), buttons(extra) {
    type = TypeMessageWindow;
    colors[0] = 0xFFFF;
    colors[2] = 0x5ACB;
    fullRect.SetSideway(3, 150, 316, 280, 0);
    InitClient();
    AddTitle(titleText);
    MakeLayout(layout);
    if (!IsSideway()) fullRect.Shift(ScreenOffset().x, ScreenOffset().y);
    InitClient();
    if (title) clientRect.top = (short)(clientRect.top + title->titleHeight);
    clipRect = fullRect;
    CalcButtonWidth();
    AddButtons();
}

KitMessageWindow::KitMessageWindow(const char* titleText, const char* first, const char* second,
                                   unsigned short styleValue, unsigned short extra, KitBitmap* bitmap,
                                   unsigned short, MessageWindowTypeEnum layout, unsigned short boxStyle)
    : KitWindow(KitRect(3, 150, 316, 280), (unsigned short)(styleValue | kFrameThin)),
      KitTextThing((unsigned short)(styleValue & 0x2000), 14), icon(bitmap), text1(first), text2(second),
      buttons(extra), text2Style(boxStyle) {
    type = TypeMessageWindow;
    colors[0] = 0xFFFF;
    colors[2] = 0x5ACB;
    AddTitle(titleText);
    MakeLayout(layout);
    if (!IsSideway()) fullRect.Shift(ScreenOffset().x, ScreenOffset().y);
    clientRect = clipRect = fullRect;
    CalcButtonWidth();
    AddButtons();
}

void KitMessageWindow::MakeLayout(MessageWindowTypeEnum layout) {
    if (layout == MessageWindowError) MakeErrorWindow();
    else if (layout == MessageWindowTwoSection) MakeTwoSectionWindow();
}

void KitMessageWindow::PlaceAtBottom() {
    KitRect r = fullRect;
    r.MoveTo(3, (short)(280 - (r.bottom - r.top)));
    r.ShiftSideway(0);
    if (!IsSideway()) r.Shift(ScreenOffset().x, ScreenOffset().y);
    Resize(r);
}

bool KitMessageWindow::MessageOnOneLine() const {
    if (!text || icon) return !text;
    for (const char* p = text; *p; p += (IsMBCSChar(p) && p[1]) ? 2 : 1)
        if (*p == '\r' || *p == '\n') return false;
    // As the one line is drawn: centred in the client, 8 pixels to spare.
    return KitTextThing::TextWidth(text, font) + 2 * kMessageInset <= clientRect.Width();
}

short KitMessageWindow::MessageLeft() const {
    const short left = (short)(clientRect.left + kMessageInset - kBoxInset);
    // The icon stands at the client's left + 3; the text keeps 5 pixels off it.
    return icon ? (short)(clientRect.left + 3 + icon->width + 5 - kBoxInset) : left;
}

short KitMessageWindow::MessageRight() const { return (short)(clientRect.right - kMessageInset + kBoxInset); }

int KitMessageWindow::MessageLineCount(short* lineHeight) {
    KitTextBox trial(KitRect(MessageLeft(), 0, MessageRight(), 200), 0, kMessageBoxStyle, text, KitTextBox::NoMaximum);
    useFont(&trial, font);
    *lineHeight = trial.lineHeight;
    return trial.lineCount;
}

void KitMessageWindow::AddMessageBox(short top, short bottom) {
    short lineHeight = 0;
    const int lines = MessageLineCount(&lineHeight);
    const bool scrolls = lineHeight > 0 && lines * lineHeight + 2 * kBoxInset > bottom - top;
    // The box reads the message where the window keeps it.
    messageBox = new KitTextBox(KitRect(MessageLeft(), top, MessageRight(), bottom), 0,
                                scrolls ? kScrollingMessageBoxStyle : kMessageBoxStyle, text, KitTextBox::NoMaximum);
    useFont(messageBox, font);
    Add(messageBox, 0);
    if (scrolls) messageBox->SetScrollMode(KitWindow::ScrollVertical);
}

KitTextBox* KitMessageWindow::AddTextBox(KitRect r, unsigned short boxStyle, const char* t) {
    // The boxes are read-only: they never write into the borrowed text.
    auto* box = new KitTextBox(r, 0, boxStyle, const_cast<char*>(t), 1000);
    Add(box, 0);
    return box;
}

void KitMessageWindow::AddButtons() { KitWindow::AddButtons((short)style, (short)buttons); }

void KitMessageWindow::CalcButtonWidth() {
    KitWindow::CalcButtonWidth(&buttonWidth, &buttonHeight, (short)style, (short)buttons);
}

void KitMessageWindow::SetPlainTitle() {
    if (title) title->RemoveCloseButton();
}

// ---- layouts ----------------------------------------------------------------------

void KitMessageWindow::MakeErrorWindow() {
    text1Height = (short)(icon ? 35 : (text1 ? 18 : 0));
    messageWidth = (short)(icon ? 232 : (text1 ? 274 : 0));
    int lines = 0;
    if (text2) {
        text2Width = 274;
        KitTextBox trial(KitRect(9, 0, 288, 111), 0, text2Style, const_cast<char*>(text2), 1000);
        lines = trial.lineCount;
        text2Height = (short)(lines < 6 ? 18 * lines : 97);
    } else {
        text2Width = text2Height = 0;
    }
    const int k = text2 ? text2Height + 124 : 112;
    int e;
    if (text1) {
        e = 280 - text1Height - k;
        const int x0 = icon ? 30 : 9;
        const int left = x0 + (icon ? icon->width + 5 : 0);
        text1Box = AddTextBox(placed((short)left, (short)(e + 45), (short)(x0 + 237), (short)(329 - k)), kBoxStyle,
                              text1);
    } else {
        e = 168 - text2Height;
    }
    if (text2) {
        const int y = icon ? e + 115 : (text1 ? e + text1Height + 65 : e + 45);
        if (lines < 6) {
            text2Box = AddTextBox(placed(9, (short)(y - 6), 288, (short)(y + text2Height - 3)), text2Style, text2);
        } else {
            text2Box = AddTextBox(placed(8, (short)y, 287, (short)(y + text2Height - 2)), kScrollingBoxStyle, text2);
            text2Box->SetScrollMode(KitWindow::ScrollVertical);
        }
    }
    // The boxes went through the same sideways rule as the window, so they
    // already stand inside it on the sideways display: moving them down by
    // the client top again put them below the window, off the screen.
    fullRect.SetSideway(3, (short)e, 316, 280, 0);
}

void KitMessageWindow::MakeTwoSectionWindow() {
    messageWidth = 274;
    text1Height = 18;
    text1Box = AddTextBox(placed(13, 167, 287, 192), kBoxStyle, text1);
    text2Width = 274;
    text2Height = 36;
    text2Box = AddTextBox(placed(13, 193, 287, 235), kBoxStyle, text2);
    fullRect.SetSideway(3, 130, 316, 280, 0);
}

// ---- messages -----------------------------------------------------------------------

unsigned short KitMessageWindow::ExecuteFlush(bool flush, bool destroyAfter) {
    keys.ResetKeyPushedStatus();
    return KitWindow::ExecuteFlush(flush, destroyAfter);
}

unsigned short KitMessageWindow::ExecuteDispatch(KitMessage& m) {
    switch (m.type) {
    case 42:
    case 43: return 0;
    case MsgSidewayError: systemHooks().SidewayErrWin(1); return 0;
    default: return KitWindow::ExecuteDispatch(m);
    }
}

unsigned short KitMessageWindow::Message(const KitMessage& m) {
    if (keys.DoActionKey(m)) return 0;
    unsigned short signalId = 0, n = 0;
    if (SeparateSignal((short)m.type, signalId, n) && n == 8 && isResultButton(signalId) && !executing) {
        if (owner) {
            KitMessage result(MsgMessageWindowResult, owner, this, m.type);
            owner->Message(result);
        }
        Destroy(this);
        return 0;
    }
    switch (m.type) {
    case MsgShow: {
        const unsigned short r = KitWindow::Message(m);
        if (title) {
            KitRect t = title->fullRect;
            const short height = (short)(t.bottom - t.top);
            t = KitRect(clientRect.left, (short)(fullRect.top + 2), clientRect.right, (short)(fullRect.top + 2 + height));
            title->Resize(t);
        }
        if (!owner) owner = parent;
        keys.FindKeys(this);
        if (title) keys.FindKeys(title);
        return r;
    }
    case MsgGainFocus:
        keys.ResetKeyPushedStatus();
        [[fallthrough]];
    case MsgLoseFocus: {
        const unsigned short r = KitWindow::Message(m);
        if (title && title->IsVisible() && Screen()) {
            Screen()->Invalidate(title->fullRect);
            title->Draw();
        }
        return r;
    }
    case MsgParentResized:
        if (QDIsResizeable()) PlaceAtBottom();
        return 0;
    case MsgFocusArriving:
        keys.ResetKeyPushedStatus();
        return KitWindow::Message(m);
    default: return KitWindow::Message(m);
    }
}

// ---- drawing -----------------------------------------------------------------------

void KitMessageWindow::Draw() {
    KitScreen* scr = Screen();
    if (!scr || !IsVisible()) return;
    scr->BeginDraw(this);
    DrawFrame(1);
    DrawChildren();
    if (vScroll && hScroll) FillScrollCorner();
    if (icon) scr->Bitmap(this, KitPoint((short)(clientRect.left + 3), (short)(clientRect.top + 4)), icon, 0, 0);
    if (!text1 && !text2 && text && !messageBox) {
        const KitRect keep = clipRect;
        clipRect &= clientRect;
        KitColor ink(colors[2], 0xFFFF, 0);
        shadowMode = 0;
        const short x = (short)(clientRect.left + (clientRect.Width() - messageWidth) / 2 + 8);
        DrawText(KitPoint(x, (short)(clientRect.top + 8)), text, ink, font, -1);
        clipRect = keep;
    }
    scr->EndDraw();
}

void KitMessageWindow::DrawFrame(int) {
    KitRect r = fullRect;
    if (title) r.top = (short)(r.top + title->titleHeight);
    DrawBk(r);
}

void KitMessageWindow::DrawBk(const KitRect& r) {
    KitScreen* scr = Screen();
    if (!scr) return;
    scr->Rectangle(this, r, KitColor(0xFFFF, 0xFFFF, KitColor::Fill), 1, 0, 0);
    KitDrawPanelEdges(this, r);
}
