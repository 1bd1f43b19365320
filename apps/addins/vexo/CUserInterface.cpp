/*
 * Fills the status bar with the check field and three mode fields, rewrites their texts when a
 * zone's state changes, and runs the message, confirmation and help boxes. The field pointers are
 * static: initialiseStatusBar sets them, updateStatusBarText writes through them, and a null one
 * is skipped, so an update without a bar does no harm. Each box first looks at boxAnswer; when
 * that is set it takes the place of the dialog and no modal loop runs. Otherwise a dialog is
 * built, given its children and run until it closes.
 */
#include "apps/addins/vexo/CUserInterface.h"

#include <algorithm>

#include "apps/addins/vexo/CParser.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitDialog.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/KitStatusBarFields.h"

// Null until initialiseStatusBar has run, and set back to null by VexoModule's destructor, because
// the fields go away with the bar they sit in.
KitPrompt* CUserInterface::m_pVsTopOrVsPrevPrompt = nullptr;
KitPromptButton* CUserInterface::m_pStandardDecimalPrompt = nullptr;
KitPromptButton* CUserInterface::m_pComplexFormatPrompt = nullptr;
KitPromptButton* CUserInterface::m_pAnglePrompt = nullptr;
CUserInterface::BoxAnswer CUserInterface::boxAnswer = nullptr;

namespace {

// The button ids double as the result of a box: confirmBox compares the value from runModal, and
// equally the one from boxAnswer, with kOk.
constexpr unsigned short kOk = 1002;
constexpr unsigned short kCancel = 1003;

short screenW() { return static_cast<short>(KIT_VIRTUAL_XSIZE); }
short screenH() { return static_cast<short>(KIT_VIRTUAL_YSIZE); }

KitTextBox* textBox(const KitRect& r, unsigned short id, unsigned short style, const char* text) {
    // The box draws its text long after this returns: it keeps a copy of its
    // own (cut at 1000 bytes on a character boundary).
    auto* box = new KitTextBox(r, id, static_cast<unsigned short>(style | KitTextBox::StyleCopyText), nullptr, 1000);
    // A null text is shown as an empty box.
    box->DataSet(text ? text : "");
    return box;
}

// The run shows the box itself, once it has noted what had the keys: a box
// shown before would be what the keys go back to when it closes (none),
// and they would then fall to the first window in front, the keypad's.
unsigned short runModal(KitDialog* d) { return d->Execute(); }

} // namespace

// Places a tappable field to the right of everything already in the bar. With the rightmost child
// ending at 70, a field of width 48 starts at 76 and ends at 122; in an empty bar it starts at the
// bar's own left edge.
KitPromptButton* VexoStatusBar::AddTappableTextField(short width, unsigned short id, const char* text) {
    short left = fullRect.left;
    // Takes the largest right edge of all children rather than that of the last one, so the result
    // does not depend on the order of the list.
    for (KitThing* c = first; c; c = c->next)
        left = std::max<short>(left, static_cast<short>(c->fullRect.right + 6));
    const KitRect r(left, fullRect.top, static_cast<short>(left + width - 2), fullRect.bottom);
    auto* field = new KitPromptButton(r, text, id, 0x2041);
    if (font)
        field->SetFont(font);
    AddToEnd(field, 0);
    lastTappable = field;
    return field;
}

// The four text functions take the worksheet's own numbers, which count from 1, and not the setup
// flags. Decimal, for example, is mode 2 here but flag 4 at 1, and Deg is mode 1 here but flag 2
// at 0.
const char* CUserInterface::CheckText(int s) { return s == 1 ? "vTop" : s == 2 ? "vPrev" : ""; }
const char* CUserInterface::Mode1Text(int m) { return m == 1 ? "Standard" : m == 2 ? "Decimal" : ""; }
const char* CUserInterface::Mode2Text(int m) { return m == 1 ? "Real" : m == 2 ? "Cplx" : ""; }
const char* CUserInterface::Mode3Text(int m) { return m == 1 ? "Deg" : m == 2 ? "Rad" : m == 3 ? "Gra" : ""; }

// Translates the setup flags directly into field texts. A flag outside the known values leaves its
// argument untouched, so the caller must put a usable text in each one first: with flag 3 at 0,
// mode2Text keeps what it came with.
void CUserInterface::determineStatusBarStrings(const char*& mode1Text, const char*& mode2Text,
                                               const char*& angleText) {
    const int f4 = GetGSETUP_FLAG(4), f3 = GetGSETUP_FLAG(3), f2 = GetGSETUP_FLAG(2);
    if (f4 == 1 || f4 == 0)
        mode1Text = f4 == 1 ? "Decimal" : "Standard";
    if (f3 == 1 || f3 == 2)
        mode2Text = f3 == 1 ? "Real" : "Cplx";
    if (f2 >= 0 && f2 <= 2)
        angleText = f2 == 0 ? "Deg" : f2 == 1 ? "Rad" : "Gra";
}

// Creates the fields from left to right. The order of the calls is the order on screen, since each
// tappable field goes after what the bar already holds.
void CUserInterface::initialiseStatusBar(VexoStatusBar* bar) {
    if (!bar)
        return;
    // Fallbacks for flags that determineStatusBarStrings does not recognise.
    const char *m1 = "Standard", *m2 = "Real", *m3 = "Rad";
    determineStatusBarStrings(m1, m2, m3);
    m_pVsTopOrVsPrevPrompt = bar->AddTextField(66, CheckField, "");
    m_pStandardDecimalPrompt = bar->AddTappableTextField(96, Mode1Field, m1);
    m_pComplexFormatPrompt = bar->AddTappableTextField(48, Mode2Field, m2);
    m_pAnglePrompt = bar->AddTappableTextField(40, Mode3Field, m3);
}

// Rewrites all four fields and then redraws the bar once. A number without a text blanks its
// field, so passing 0 for the check state removes "vTop" or "vPrev".
void CUserInterface::updateStatusBarText(KitStatusBar* bar, int checkedStatus, int mode1, int mode2, int mode3) {
    if (m_pVsTopOrVsPrevPrompt)
        m_pVsTopOrVsPrevPrompt->DataSet(CheckText(checkedStatus));
    if (m_pStandardDecimalPrompt)
        m_pStandardDecimalPrompt->DataSet(Mode1Text(mode1));
    if (m_pComplexFormatPrompt)
        m_pComplexFormatPrompt->DataSet(Mode2Text(mode2));
    if (m_pAnglePrompt)
        m_pAnglePrompt->DataSet(Mode3Text(mode3));
    if (bar)
        bar->Redraw();
}

// Returns after the user has closed the box, or at once when boxAnswer is set; its answer is
// ignored because there is nothing to choose.
void CUserInterface::msgBox(const char* title, const char* text) {
    if (boxAnswer) {
        boxAnswer(title, text, false);
        return;
    }
    const short w = screenW(), h = screenH();
    auto* d = new KitDialog(KitRect(0, 0, static_cast<short>(w - 1), static_cast<short>(h - 29)), title, nullptr, 0);
    const KitRect c = d->clientRect;
    d->Add(textBox(KitRect(20, 50, static_cast<short>(w - 21), static_cast<short>(h - 37 - 50)), 0, 0x440, text),
           0);
    // Centred on the screen width: at 320 pixels the button runs from 121 to 199. Its vertical
    // place follows the client area, so it moves with the height of the dialog.
    d->Add(new KitTextButton(KitRect(static_cast<short>(w / 2 - 39), static_cast<short>(c.bottom - 45),
                                     static_cast<short>(w / 2 + 39), static_cast<short>(c.bottom - 10)),
                             "OK", kOk, 0x8080, 0xFFFF),
           0);
    runModal(d);
}

// True for OK alone; Cancel and any other result of the run count as a refusal, so callers may go
// ahead with something destructive on true.
bool CUserInterface::confirmBox(const char* title, const char* text, KitPresentationManager*) {
    if (boxAnswer)
        return boxAnswer(title, text, true) == kOk;
    const int n = CParser::ContainsChar(QDString(text ? text : ""), '\n');
    const short w = screenW();
    // The bottom edges of dialog and text stay fixed while their tops rise by 20 for each unit of
    // n, which makes room for more lines above the buttons. With n at 1 the dialog starts at 100
    // and the text at 150; with n at 0 they start at 120 and 170.
    auto* d = new KitDialog(KitRect(10, static_cast<short>(120 - 20 * n), static_cast<short>(w - 11), 260), title,
                            nullptr, 0);
    d->Add(textBox(KitRect(20, static_cast<short>(170 - 20 * n), static_cast<short>(w - 21), 210), 0, 0x480, text), 0);
    auto* cancel = new KitTextButton(KitRect(166, 215, 244, 250), "Cancel", kCancel, 0x8080, 0xFFFF);
    auto* ok = new KitTextButton(KitRect(72, 215, 150, 250), "OK", kOk, 0x8080, 0xFFFF);
    d->Add(cancel, 0);
    d->Add(ok, 0);
    d->SetDefaultFocus(ok);
    return runModal(d) == kOk;
}

const char* CUserInterface::HelpText() {
    return "8x+2=-2x+5\n6x+2=5\n6x=3\nx=2\n\nEnter an expression, equation or in-equation in the first working "
           "line.\n\nThen enter lines of working that are implied from the one previous.\n\nUsing the Check "
           "options, Vexo 2 will locate any errors in your logic.\nYou can check each line relative to the "
           "previous line or top line.\n";
}

void CUserInterface::ShowHelpDialog() {
    if (boxAnswer) {
        boxAnswer("Help", HelpText(), false);
        return;
    }
    const short w = screenW(), h = screenH();
    auto* d = new KitDialog(KitRect(0, 0, static_cast<short>(w - 1), static_cast<short>(h - 29)), "Help", nullptr, 0);
    const KitRect c = d->clientRect;
    // The text box ends 55 above the client bottom and the button starts 45 above it, which leaves
    // a gap of 10 between them.
    d->Add(textBox(KitRect(static_cast<short>(c.left + 10), static_cast<short>(c.top + 5),
                           static_cast<short>(c.right - 10), static_cast<short>(c.bottom - 55)),
                   2050, 0x400, HelpText()),
           0);
    d->Add(new KitTextButton(KitRect(static_cast<short>(w / 2 - 39), static_cast<short>(c.bottom - 45),
                                     static_cast<short>(w / 2 + 39), static_cast<short>(c.bottom - 10)),
                             "OK", kOk, 0x8080, 0xFFFF),
           0);
    runModal(d);
}
