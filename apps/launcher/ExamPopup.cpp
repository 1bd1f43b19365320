/*
 * Lays out a dialog whose message scrolls in a window of its own, with OK alone or with OK and
 * Cancel. The constructors all end up in Layout, which adds the buttons, sizes the text box and
 * then adds the text window. The warning form reuses that layout with the text starting lower,
 * puts its question line in the gap and paints a sign over the finished dialog.
 */
#include "apps/launcher/ExamPopup.h"

#include "apps/launcher/IconArt.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextBox.h"

namespace {

constexpr unsigned short kOkButton = 0x20;
constexpr unsigned short kCancelButton = 0x400;
constexpr unsigned short kTextStyle = KitTextBox::StyleEnabled | KitTextBox::StyleWordWrap | KitThing::BorderNone;
constexpr int kAreYouSure = 161;

} // namespace

ExamPopup::ExamPopup(DialogSize size, DialogPosition position, const char* title, const char* text, int okOnly)
    : ExamPopup(size, position, title, text, okOnly, 10) {}

ExamPopup::ExamPopup(DialogSize size, DialogPosition position, const char* title, const char* text, int okOnly,
                     short textTop)
    : QDDialog(size, position, title, nullptr, KitThing::BorderNone, KeypadLeave) {
    Layout(text, okOnly, textTop);
}

void ExamPopup::Layout(const char* text, int okOnly, short textTop) {
    // A non-zero okOnly gives 0x20; zero gives both bits, 0x420.
    AddButtons(static_cast<short>(okOnly ? kOkButton : kOkButton | kCancelButton), 0);
    const KitRect& c = clientRect;
    const KitRect area(static_cast<short>(c.left + 4), static_cast<short>(c.top + textTop),
                       static_cast<short>(c.right - 4), static_cast<short>(c.bottom - 45));
    textWindow = new KitWindow(area, KitThing::BorderNone);
    textWindow->SetScrollMode(KitWindow::ScrollVerticalAuto);
    const KitRect inner(static_cast<short>(area.left + 5), static_cast<short>(area.top + 5),
                        static_cast<short>(area.right - 25), static_cast<short>(area.bottom - 5));
    // The box borrows the text, which comes from the message tables.
    textBox = new KitTextBox(inner, 0, kTextStyle, const_cast<char*>(text ? text : ""), KitTextBox::NoMaximum);
    // Text that does not fit makes the box as tall as all its lines, and the window around it
    // scrolls. Twelve lines of 18 put the bottom 12 * 18 + 5 = 221 below the box's top. The box is
    // resized before it is added, so the window receives it at its final height.
    if (textBox->lineCount > textBox->visibleLines && textBox->lineHeight > 0) {
        KitRect grown = inner;
        grown.bottom = static_cast<short>(inner.top + textBox->lineCount * textBox->lineHeight + 5);
        textBox->Resize(grown);
    }
    textWindow->Add(textBox, 0);
    Add(textWindow, 0);
}

// The text starts 90 below the top, which leaves rows 20 to 50 free for the question line.
ExamPopupWarning::ExamPopupWarning(DialogSize size, DialogPosition position, const char* title, const char* text,
                                   int okOnly)
    : ExamPopup(size, position, title, text, okOnly, 90) {
    const KitRect& c = clientRect;
    auto* line = new KitPrompt(KitRect(static_cast<short>(c.left + 4), static_cast<short>(c.top + 20),
                                       static_cast<short>(c.right - 4), static_cast<short>(c.top + 50)),
                               GetLang(kAreYouSure), 0, KitThing::BorderNone);
    Add(line, 0);
}

void ExamPopupWarning::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    // One bracket over the dialog and the sign: the dialog's own ends the
    // pass and drops the area to draw, so a sign drawn after it never
    // reaches the LCD.
    scr->BeginDraw(this);
    ExamPopup::Draw();
    // A hidden dialog gets no sign, but EndDraw must still run to match BeginDraw.
    if (IsVisible())
        scr->Bitmap(this, KitPoint(static_cast<short>(clientRect.left + 12), static_cast<short>(clientRect.top + 3)),
                    WarningSignImage(), 0, 0);
    scr->EndDraw();
}
