/*
 * Looks up one message number in five languages by making each language current in turn, and
 * measures the texts in the chosen font. The number prompt is the single source of the number: the
 * jump field is copied into it, and PutDisp reads it for each row. After a change of number or
 * font, Message refreshes the fields first and redraws afterwards. The current language is shared
 * with the rest of the system, so the constructor notes it and the destructor sets it back.
 */
#include "apps/system/dialogs/LangCheck.h"

#include "numbers/QDStringFunctions.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitSpinButton.h"

namespace {

short sh(int v) { return static_cast<short>(v); }

// Row labels as the viewer shows them; row 5 holds language 4.
constexpr const char* kLabels[LangCheck::Rows] = {"Eng:", "Spa:", "Ger:", "Fra:", "Por:"};

} // namespace

LangCheck::LangCheck(KitRect rect) : KitWindow(rect, 1) {
    // Has to come before PutDisp below, which changes the current language.
    languageAtStart = Qd_GetLangNo();
    const short l = clientRect.left, t = clientRect.top;
    Add(new KitPrompt(KitRect(sh(l + 10), sh(t + 10), sh(l + 70), sh(t + 30)), "No:", 0, 0x4041), 0);
    number = new KitPrompt(KitRect(sh(l + 60), sh(t + 4), sh(l + 140), sh(t + 40)), "1", 0, 0x2028);
    Add(number, 0);
    spin = new KitSpinButton(KitRect(sh(l + 140), sh(t + 4), sh(l + 170), sh(t + 40)), number, 0, 9999, 1, 4096, 0x9000);
    spin->id = SpinId;
    Add(spin, 0);
    Add(new KitTextButton(KitRect(sh(l + 200), sh(t + 4), sh(l + 300), sh(t + 28)), "ESC", EscId, 0x8080, 0xFFFF), 0);
    // The field and the Jump button share JumpId; they are told apart by the event part of the
    // signal, 13 or 8, and Message treats both alike.
    jump = new KitString(KitRect(sh(l + 200), sh(t + 42), sh(l + 300), sh(t + 66)), "", JumpId, 0x8108, 1365, 0);
    Add(jump, 0);
    Add(new KitTextButton(KitRect(sh(l + 200), sh(t + 70), sh(l + 300), sh(t + 94)), "Jump", JumpId, 0x8080, 0xFFFF), 0);
    noram = new KitRadioButton(sh(l + 20), sh(t + 60), "Noram", NoramId, 0x8000);
    bold = new KitRadioButton(sh(l + 120), sh(t + 60), "Bold", BoldId, 0x8000);
    Add(noram, 0);
    Add(bold, 0);
    noram->SetSelected(1);
    Add(new KitTextButton(KitRect(sh(l + 200), sh(t + 100), sh(l + 300), sh(t + 124)), "Calc", CalcId, 0x8080, 0xFFFF),
        0);
    for (int i = 0; i < Rows; ++i) {
        // Each row takes 72 pixels, with label and width on its first line and the text 28 pixels
        // below. The last row starts at t + 408 and its text ends at t + 462.
        const short top = sh(t + 120 + 72 * i);
        Add(new KitPrompt(sh(l + 20), sh(top + 4), kLabels[i], 0, 0x4041, nullptr), 0);
        Add(new KitPrompt(sh(l + 160), sh(top + 4), "dot", 0, 0x4041, nullptr), 0);
        widths[i] = new KitString(KitRect(sh(l + 70), top, sh(l + 150), sh(top + 26)), "", 0, 0x8108, 1365, 0);
        texts[i] = new KitString(KitRect(sh(l + 4), sh(top + 28), sh(l + 316), sh(top + 54)), "", 0, 0x8108, 1365, 0);
        Add(widths[i], 0);
        Add(texts[i], 0);
    }
    // Needs the number prompt and all row fields, so it follows the loop that makes them.
    PutDisp();
    Redraw();
}

LangCheck::~LangCheck() { Qd_SetLangNo(languageAtStart); }

void LangCheck::Redraw() {
    // Without a screen there is nothing to invalidate.
    if (KitScreen* screen = Screen())
        screen->Invalidate(clientRect);
    KitWindow::Draw();
}

void LangCheck::PutDisp(int row) {
    if (row < 1 || row > Rows)
        return;
    const char* shown = number ? number->GetText() : nullptr;
    // An empty number counts as 0, so message 0 is shown then.
    const long n = shown && *shown ? QD_StringToLong(shown) : 0;
    // GetLang answers in the current language, so this must precede the lookup. Row 3 takes
    // rowLanguage[2], which is 0, the language labelled "Ger:".
    Qd_SetLangNo(rowLanguage[row - 1]);
    // Numbers past the tables, or without a text, show nothing.
    const char* text = n >= 0 && n < kMessageCount ? GetLang(static_cast<int>(n)) : nullptr;
    texts[row - 1]->DataSet(text ? text : "");
    // Measures all rows, not just the one that changed.
    SetDot();
}

void LangCheck::PutDisp() {
    // Afterwards the current language is that of the last row, 4, and it stays so until the window
    // is destroyed.
    for (int row = 1; row <= Rows; ++row)
        PutDisp(row);
}

void LangCheck::SetDotSub(const char* text, KitString* widthField) {
    // Without a screen no text can be measured, and the width field keeps what it had.
    KitScreen* screen = Screen();
    if (!widthField || !screen)
        return;
    KitFont* font = bold && bold->IsSelected() ? KitTextThing::GetBoldFont() : KitTextThing::GetBasicFont();
    char digits[24];
    QD_LongToString(screen->TextWidth(text ? text : "", font, -1), digits);
    widthField->DataSet(digits);
}

void LangCheck::SetDot() {
    for (int i = 0; i < Rows; ++i)
        SetDotSub(texts[i] ? texts[i]->GetText() : "", widths[i]);
}

void LangCheck::SetFont(KitFont* font) {
    // Only the message texts change their font; the width fields keep theirs.
    for (KitString* field : texts)
        if (field)
            field->SetFont(font);
}

unsigned short LangCheck::Message(const KitMessage& m) {
    switch (m.type) {
    case MsgNoramSelected:
    case MsgBoldSelected:
        SetFont(m.type == MsgBoldSelected ? KitTextThing::GetBoldFont() : KitTextThing::GetBasicFont());
        // SetDot picks its font by asking whether the Bold button is selected, not from this
        // message, so the widths depend on the button's state.
        SetDot();
        Redraw();
        return 0;
    case MsgCalc:
        SetDot();
        Redraw();
        return 0;
    case MsgSpinUp:
    case MsgSpinDown:
        PutDisp();
        Redraw();
        return KitWindow::Message(m);
    case MsgJump:
    case MsgJumpEnter:
        // PutDisp reads only the number prompt, so the typed text has to be copied there first:
        // "450" typed here brings up message 450 in every row.
        if (number && jump)
            number->DataSet(jump->GetText() ? jump->GetText() : "");
        PutDisp();
        Redraw();
        return 0;
    default:
        return KitWindow::Message(m);
    }
}
