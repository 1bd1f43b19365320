/*
 * Runs the first-start questions in order (language, keyboard, battery type, then a memory or
 * battery warning) and supplies the popups for them and for later use. A popup acts on its OK
 * signal before passing it to its base class, and the modal answer is the id of the ending button.
 * Popups with a StartStepNotice also report the end of their step through the message queue, after
 * a modal run if one is active. Since a stopped queue ends modal runs at once, the sequence tests
 * for that between questions.
 */
#include "apps/system/dialogs/StartupPopups.h"

#include <string>

#include "apps/shared/PersonalSettings.h"
#include "apps/system/HeapErrorPopup.h"
#include "apps/system/LanguageInfo.h"
#include "apps/system/LauncherHooks.h"
#include "apps/system/dialogs/PopupParts.h"
#include "apps/system/dialogs/SystemPopupArt.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitList.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/widgets/SmartKitWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace startup_popups {

constexpr unsigned short kStartupOk = 1002;
// InitBatterySet's answer when the run is ending, as opposed to a user's refusal, which makes it
// ask again.
constexpr unsigned short kStartupAbort = 1005;
constexpr unsigned short kChoiceStyle = 0xA041;
// What the start check asks of free memory.
constexpr unsigned kStartupHeapBytes = 65536;

// True once the run is ending (a quit or a restart stopped the queue): a
// modal run then ends at once, so asking again would never stop.
bool runEnding() {
    // A missing queue counts as ending too, since no modal run could be served.
    KitMessageQueue* q = KitThing::MessageQueue();
    return !q || q->IsStopped();
}

// Callers pass a newly created window and keep no pointer to it. InitBatterySet uses its own
// handle instead, because it still reads the popup after the run.
unsigned short runStartupModal(KitWindow* w) {
    SmartKitWindow handle(w);
    return handle.DoModal();
}

KitVertList* choiceList(KitWindow* into, const KitRect& r) {
    auto* list = new KitVertList(r, 0, 2);
    list->SetScrollMode(2);
    into->Add(list, 0);
    return list;
}

// Rows are 30 apart and 28 high: index 2 runs from 60 to 88 below the list's top. The position is
// taken from the list's clientRect, so the list must already be in place.
KitRadioButton* choice(KitVertList* list, int index, const char* text, unsigned short id) {
    auto* b = new KitRadioButton(KitRect(list->clientRect.left, static_cast<short>(list->clientRect.top + 30 * index),
                                         static_cast<short>(list->clientRect.right - 2),
                                         static_cast<short>(list->clientRect.top + 30 * index + 28)),
                                 text, id, kChoiceStyle);
    list->AddToEnd(b, 0);
    return b;
}

// Cancel (1003) ends the step only where the caller says so: the language popup passes true, the
// keyboard and low-battery popups pass false.
bool endsStep(unsigned short type, bool cancelToo) {
    return type == MsgClose || type == SignalType(1002) || type == SignalType(1000) || type == SignalType(1004) ||
           type == SignalType(1005) || (cancelToo && type == SignalType(1003));
}

} // namespace startup_popups

using namespace startup_popups;

// The arguments are design coordinates for a 320 x 528 screen. On a 480-wide screen a left edge of
// 10 becomes 90. The shift is applied on each call, so an already shifted rectangle would move
// twice.
KitRect FixedPopupRect(short left, short top, short right, short bottom) {
    KitRect r(left, top, right, bottom);
    const short dx = static_cast<short>((KIT_VIRTUAL_XSIZE - 320) / 2);
    const short dy = IsSideway() ? 0 : static_cast<short>((KIT_VIRTUAL_YSIZE - 528) / 2);
    r.Shift(dx, dy);
    return r;
}

KitRect FixedPopupRect(short bottom) { return FixedPopupRect(10, 0, 308, bottom); }

void StartStepNotice::Note(KitWindow* popup, unsigned short type, bool cancelToo) {
    if (!startSequence || !endsStep(type, cancelToo)) return;
    // During a modal run the notice is only remembered, and AfterRun queues it once ExecuteFlush
    // has returned. As pending is a flag, several ending messages in one run still give one
    // notice. A popup that is not executing has no such later point and reports at once.
    if (popup->executing) pending = true;
    else NotifyStartStep(popup);
}

void StartStepNotice::AfterRun(KitWindow* popup) {
    if (!pending) return;
    // Cleared before sending, so a second run of the same popup does not repeat the notice.
    pending = false;
    NotifyStartStep(popup);
}

void NotifyStartStep(KitThing* popup) {
    if (KitMessageQueue* q = KitThing::MessageQueue()) {
        // The popup is both receiver and source, so the notice comes back to the popup that
        // finished. Without a queue nothing is sent.
        KitMessage m(kStartStepDone, popup, popup, kStartStepData);
        q->Push(&m);
    }
}

// ----------------------------------------------------------------- keyboard

SoftKeyPopup::SoftKeyPopup(bool start) : KitDialog(FixedPopupRect(258), GetLangText(984), nullptr, 0) {
    notice.startSequence = start;
    const KitRect& c = clientRect;
    popup::AddText(this, KitRect(static_cast<short>(c.left + 4), static_cast<short>(c.top + 20),
                                 static_cast<short>(c.right - 4), static_cast<short>(c.top + 70)),
                   GetLangText(977));
    KitVertList* list = choiceList(this, KitRect(static_cast<short>(c.left + 20), static_cast<short>(c.top + 58),
                                                 static_cast<short>(c.right - 30), static_cast<short>(c.bottom - 50)));
    const char* names[4] = {"QWERTY", "AZERTY", "QWERTZ", "ABC"};
    // The row order is tied to the keyboard type: row i stands for type i + 1, here and in
    // Message.
    for (int i = 0; i < 4; ++i) radios[i] = choice(list, i, names[i], static_cast<unsigned short>(QwertyId + i));
    const int type = GetSoftkeyType();
    // Type 3 selects row 2, QWERTZ. An unknown type falls back to row 0, so one choice is always
    // marked.
    const int shown = type == 4 ? 3 : type == 3 ? 2 : type == 2 ? 1 : 0;
    radios[shown]->SetSelected(1);
    popup::AddButton(this, popup::Place::Left, 100, 1002);
    popup::AddButton(this, popup::Place::Right, 94, 1003);
}

unsigned short SoftKeyPopup::Message(const KitMessage& m) {
    if (m.type == SignalType(1002)) {
        // The reverse of the constructor's mapping, with row 0 as the fallback. The type is stored
        // before the notice goes out, so whoever acts on the notice finds the new value.
        SetSoftkeyType(radios[3]->IsSelected() ? 4 : radios[2]->IsSelected() ? 3 : radios[1]->IsSelected() ? 2 : 1);
    }
    notice.Note(this, m.type, false);
    return KitDialog::Message(m);
}

unsigned short SoftKeyPopup::ExecuteFlush(bool flush, bool destroyAfter) {
    const unsigned short r = KitDialog::ExecuteFlush(flush, destroyAfter);
    // AfterRun uses this popup, so the object must still exist when the base call returns, even
    // with destroyAfter set.
    notice.AfterRun(this);
    return r;
}

// ----------------------------------------------------------------- language

LanguageSelectPopup::LanguageSelectPopup(bool start)
    : QDDialog(2, 0, GetLangText(983), nullptr, 0, KeypadBehind) {
    notice.startSequence = start;
    // Must come before clientRect is read below, as the controls are laid out from the resized
    // dialog.
    Resize(FixedPopupRect(358));
    keypadToggleAllowed = false;
    const KitRect& c = clientRect;
    popup::AddText(this, KitRect(static_cast<short>(c.left + 4), static_cast<short>(c.top + 20),
                                 static_cast<short>(c.right - 4), static_cast<short>(c.top + 70)),
                   GetLangText(976));
    KitVertList* list = choiceList(this, KitRect(static_cast<short>(c.left + 30), static_cast<short>(c.top + 80),
                                                 static_cast<short>(c.right - 30), static_cast<short>(c.bottom - 50)));
    QdLangInfo info{};
    count = Qd_GetLangInfo(&info);
    // A failed or oversized count is treated as no languages, which keeps the loops within the
    // info arrays.
    if (count < 0 || count > kLangInfoSlots) count = 0;
    // One slot at least, all null at first; the destructor frees the array, not the buttons in it.
    radios = new KitRadioButton*[count > 0 ? count : 1]();
    for (int i = 0; i < count; ++i) {
        // Rows follow the sorted order: if sortedOrder starts 2, 0, 1, row 0 shows displayName[2].
        // A bad slot still gets a row, with an empty label, so that row numbers and ids stay in
        // step.
        const int at = info.sortedOrder[i];
        radios[i] = choice(list, i, at >= 0 && at < kLangInfoSlots ? info.displayName[at] : "",
                           static_cast<unsigned short>(FirstLanguageId + i));
    }
    // The language number is a row in sorted order, not a slot of the info arrays; ApplyChoice
    // passes the same kind of number to Qd_SetLangNo. Out of range, no row is marked.
    const int current = Qd_GetLangNo();
    if (current >= 0 && current < count) radios[current]->SetSelected(1);
    popup::AddButton(this, popup::Place::Left, 100, 1002);
    popup::AddButton(this, popup::Place::Right, 94, 1003);
}

LanguageSelectPopup::~LanguageSelectPopup() { delete[] radios; }

// False means only that the user refused the warning. With no row selected, or after a failed
// switch that has shown its error, the answer is still true and the popup may end.
bool LanguageSelectPopup::ApplyChoice() {
    QdLangInfo info{};
    Qd_GetLangInfo(&info);
    for (int i = 0; i < count; ++i) {
        if (!radios[i]->IsSelected()) continue;
        const int at = info.sortedOrder[i];
        // Major number in the low half, minor in the high half.
        const int version = at >= 0 && at < kLangInfoSlots ? info.version[at] : 0x300001;
        const int major = version & 0xFFFF, minor = (version >> 16) & 0xFFFF;
        // Version 1.47 (0x2F0001) and any 0.x ask first; 1.48 and 2.0 do not.
        if (major == 0 || (major == 1 && minor < 48)) {
            KitMessageWindow warning(GetLangText(450), GetLangText(1396), 0x422, 0, &gbwarningBitmap, nullptr);
            if (warning.Execute() != kStartupOk) return false;
        }
        if (Qd_SetLangNo(i) < 0) {
            ErrWin(23, 0);
            break;
        }
    }
    return true;
}

unsigned short LanguageSelectPopup::Message(const KitMessage& m) {
    // A refused warning swallows the OK here. Neither the step notice nor the base class sees it,
    // so the popup stays open for another choice.
    if (m.type == SignalType(1002) && !ApplyChoice()) return 0;
    notice.Note(this, m.type, true);
    return QDDialog::Message(m);
}

unsigned short LanguageSelectPopup::ExecuteFlush(bool flush, bool destroyAfter) {
    const unsigned short r = QDDialog::ExecuteFlush(flush, destroyAfter);
    notice.AfterRun(this);
    return r;
}

// ------------------------------------------------------------------ battery

LowBatteryPopup::LowBatteryPopup(bool start)
    : KitMessageWindow(GetLangText(450), (std::string(GetLangText(452)) + "\r" + GetLangText(456)).c_str(), 34, 0,
                       &gbwarningBitmap, nullptr) {
    notice.startSequence = start;
}

unsigned short LowBatteryPopup::Message(const KitMessage& m) {
    notice.Note(this, m.type, false);
    return KitMessageWindow::Message(m);
}

unsigned short LowBatteryPopup::ExecuteFlush(bool flush, bool destroyAfter) {
    const unsigned short r = KitMessageWindow::ExecuteFlush(flush, destroyAfter);
    notice.AfterRun(this);
    return r;
}

// Returns 1 if the warning was shown and 0 if the battery check raised none. The false keeps the
// popup from sending a start-step notice.
int LowBatCheckWin() {
    if (BatteryCheckNG() != 1) return 0;
    LowBatteryPopup popup(false);
    popup.Execute();
    return 1;
}

BatterySetPopup::BatterySetPopup(bool first, int preselect)
    : KitDialog(FixedPopupRect(static_cast<short>((KIT_VIRTUAL_XSIZE - 320) / 2 + 10), 0,
                               static_cast<short>((KIT_VIRTUAL_XSIZE - 320) / 2 + 309), 258),
                GetLangText(2279), nullptr, 0),
      firstStart(first) {
    // FixedPopupRect shifts once more; take that back for the left edge.
    KitRect r = fullRect;
    // On a 480-wide screen the left edge passed in is 90, FixedPopupRect makes it 170, and this
    // shift of -80 restores 90. The downward shift is kept.
    r.Shift(static_cast<short>(-(KIT_VIRTUAL_XSIZE - 320) / 2), 0);
    Resize(r);
    const KitRect& c = clientRect;
    popup::AddText(this, KitRect(static_cast<short>(c.left + 4), static_cast<short>(c.top + 20),
                                 static_cast<short>(c.right - 4), static_cast<short>(c.top + 90)),
                   GetLangText(2280));
    KitVertList* list = choiceList(this, KitRect(static_cast<short>(c.left + 30), static_cast<short>(c.top + 100),
                                                 static_cast<short>(c.right - 30), static_cast<short>(c.bottom - 60)));
    radios = new KitRadioButton*[2];
    radios[0] = choice(list, 0, GetLangText(2281), AlkalineId);
    radios[1] = choice(list, 1, GetLangText(2282), NiMHId);
    // At first start the caller's preselect decides, so a choice survives the popup being rebuilt;
    // otherwise the stored setting does. Any value but 1 marks the first row.
    const int chosen = first ? preselect : Qd_GetBatteryNo();
    radios[chosen == 1 ? 1 : 0]->SetSelected(1);
    popup::AddButton(this, popup::Place::Centre, 100, 1002);
}

BatterySetPopup::~BatterySetPopup() { delete[] radios; }

int BatterySetPopup::Choice() const { return radios[1]->IsSelected() ? 1 : 0; }

unsigned short BatterySetPopup::DoModal() {
    // The popup stays its owner's to dispose of: a destroy request left
    // queued would be flushed by the warning's run, and the popup lost.
    const unsigned short set = ExecuteFlush(true, false);
    // Setting and warning must both end with OK before anything is stored; otherwise the answer
    // that stopped it is returned.
    if (set != kStartupOk) return set;
    const int chosen = Choice();
    const unsigned short confirmed = runStartupModal(new BatteryWarningPopup(chosen));
    if (confirmed != kStartupOk) return confirmed;
    Qd_SetBatteryNo(chosen);
    return kStartupOk;
}

BatteryWarningPopup::BatteryWarningPopup(int chosen) : QDDialog(2, 0, GetLangText(450), nullptr, 0, KeypadBehind) {
    const KitRect& c = clientRect;
    Add(new KitPrompt(KitRect(static_cast<short>(c.left + 4), static_cast<short>(c.top + 20),
                              static_cast<short>(c.right - 4), static_cast<short>(c.top + 50)),
                      GetLangText(450), 0, 0x6081),
        0);
    popup::AddText(this, KitRect(static_cast<short>(c.left + 4), static_cast<short>(c.top + 90),
                                 static_cast<short>(c.right - 4), static_cast<short>(c.top + 134)),
                   GetLangText(chosen == 1 ? 2345 : 2284));
    KitTextBox* question = popup::AddText(this, KitRect(static_cast<short>(c.left + 4), static_cast<short>(c.top + 140),
                                                        static_cast<short>(c.right - 4), static_cast<short>(c.top + 220)),
                                          GetLangText(2285));
    question->SetScrollMode(2);
    popup::AddButton(this, popup::Place::Left, 93, 1002);
    popup::AddButton(this, popup::Place::Right, 94, 1003);
}

void BatteryWarningPopup::Draw() {
    KitScreen* scr = Screen();
    if (!scr) return;
    // The sign in the dialog's own pass: drawn after that pass has ended it
    // would not reach the screen.
    scr->BeginDraw(this);
    QDDialog::Draw();
    if (IsVisible())
        scr->Bitmap(this, KitPoint(static_cast<short>(clientRect.left + 12), static_cast<short>(clientRect.top + 5)),
                    &gbwarningBitmap, 0, 0);
    scr->EndDraw();
}

// Repeats until a battery type is chosen and confirmed, so a refusal never leaves this function.
// It ends only with kStartupOk, after storing the type, or with kStartupAbort when the run is
// ending.
int InitBatterySet() {
    int preselect = 0;
    for (;;) {
        auto* set = new BatterySetPopup(true, preselect);
        SmartKitWindow handle(set);
        const unsigned short answer = handle.DoModal();
        // Read before Destroy, after which the popup can no longer be asked.
        const int chosen = set->Choice();
        // Gone before the next modal run, which would otherwise carry out
        // the popup's own destroy request first.
        handle.Destroy();
        // The program ends or restarts: every later run would end at once.
        if (runEnding()) return kStartupAbort;
        // Leaving the first popup without OK asks again with the earlier preselect. Once OK is
        // given, the new choice is kept, so refusing the warning brings the popup back with that
        // choice marked.
        if (answer != kStartupOk) continue;
        preselect = chosen;
        const unsigned short confirmed = runStartupModal(new BatteryWarningPopup(chosen));
        if (runEnding()) return kStartupAbort;
        if (confirmed != kStartupOk) continue;
        Qd_SetBatteryNo(chosen);
        return kStartupOk;
    }
}

// ---------------------------------------------------------------- first start

bool RunStartupSequence(bool (*heapOk)()) {
    // The answers of the language and keyboard popups are ignored, so cancelling either one moves
    // on with the current setting. Only an ending run stops the sequence, with false.
    runStartupModal(new LanguageSelectPopup(true));
    if (runEnding()) return false;
    // Created without the start-sequence flag, so this popup sends no step notice, unlike the
    // language popup before it.
    runStartupModal(new SoftKeyPopup(false));
    if (runEnding()) return false;
    if (InitBatterySet() != kStartupOk) return false;
    // A given heapOk replaces the built-in memory check entirely.
    const bool enoughMemory = heapOk ? heapOk() : QDWindow::MemoryCheck(kStartupHeapBytes, false, false);
    // At most one of the two warnings appears. The battery is checked only when memory suffices,
    // and neither warning changes the result.
    if (!enoughMemory) runStartupModal(new HeapErrorPopup(true));
    else if (BatteryCheckNG() == 1) runStartupModal(new LowBatteryPopup(true));
    return true;
}

// ------------------------------------------------------------------- choice

ChoiceText::ChoiceText(const KitRect& r, const char* text, KitRadioButton* choice)
    : KitTextBox(r, 0, 0x441 | KitTextBox::StyleCopyText, nullptr, 1000), radio(choice) {
    DataSet(text);
}

short ChoiceText::WholeTextHeight() {
    // Refreshes the wrapped lines first, as lineCount could otherwise belong to an earlier text or
    // width. Three lines of height 16 give 3 * 16 + 8 = 56.
    UpdateLineStarts();
    return static_cast<short>(lineCount * lineHeight + 8);
}

// Makes the text act as part of its radio button. Pointer down and up are handled here in full and
// do not reach KitTextBox.
unsigned short ChoiceText::Message(const KitMessage& m) {
    if (m.type == MsgPointerDown) {
        CapturePointer();
        return 0;
    }
    if (m.type == MsgPointerUp) {
        // An up without a down on this text is ignored. With the pointer captured, the up arrives
        // even from outside, and lifting there releases the capture without selecting.
        if (!(status & StatusOwnsPointer)) return 0;
        ReleasePointer();
        if (fullRect.Contains(m.point) && radio) radio->SetSelected(1);
        return 0;
    }
    return KitTextBox::Message(m);
}

// Asks for one of two choices and writes the answer through out, which must stay valid while the
// popup runs. Kind 1 uses its own set of messages and result values; every other kind shares the
// second set.
SelectTypePopup::SelectTypePopup(int* out, const char* title, int choiceKind)
    : QDDialog(IsSideway() ? 1 : 2, 0, title, nullptr, 0, KeypadBehind), result(out), kind(choiceKind) {
    const KitRect& c = clientRect;
    popup::AddText(this, KitRect(static_cast<short>(c.left + 4), static_cast<short>(c.top + 20),
                                 static_cast<short>(c.right - 4), static_cast<short>(c.top + 80)),
                   GetLangText(kind == 1 ? 2295 : 1400));
    const int messages[2] = {kind == 1 ? 2297 : 1401, kind == 1 ? 2296 : 1402};
    const short tops[2] = {static_cast<short>(c.top + 80), static_cast<short>(c.top + (IsSideway() ? 140 : 180))};
    for (int i = 0; i < 2; ++i) {
        // The button carries no text of its own; the ChoiceText beside it shows the wrapped label
        // and passes clicks on.
        radios[i] = new KitRadioButton(static_cast<short>(c.left + 20), tops[i], nullptr,
                                       static_cast<unsigned short>(i + 1), 0x8000);
        Add(radios[i], 0);
        const char* text = GetLangText(messages[i]);
        // The height of 40 is provisional. Only the width matters for wrapping, and it stays the
        // same when the box is resized to its measured height.
        KitRect r(static_cast<short>(c.left + 50), tops[i], static_cast<short>(c.right - 4), static_cast<short>(tops[i] + 40));
        texts[i] = new ChoiceText(r, text, radios[i]);
        Add(texts[i], 0);
        // As tall as the lines the box wraps the text to: a count from the
        // text's whole width misses what wrapping at words leaves over.
        r.bottom = static_cast<short>(r.top + texts[i]->WholeTextHeight());
        texts[i]->Resize(r);
    }
    radios[0]->SetSelected(1);
    popup::AddButton(this, popup::Place::Left, 93, 1002);
    popup::AddButton(this, popup::Place::Right, 94, 1003);
}

unsigned short SelectTypePopup::Message(const KitMessage& m) {
    // Written on OK only, so after Cancel the caller's value is unchanged. The first choice gives
    // 201 for kind 1 and 1 otherwise; the second gives 200 or 0.
    if (m.type == SignalType(1002) && result) {
        const bool first = radios[0]->IsSelected();
        *result = kind == 1 ? (first ? 201 : 200) : (first ? 1 : 0);
    }
    return QDDialog::Message(m);
}

// ---------------------------------------------------------- operating system

OSMissWindow::OSMissWindow()
    : KitMessageWindow(FixedPopupRect(358), GetLangText(450), GetLangText(472), 0x21, 0, &gbwarningBitmap, nullptr) {
    SetPlainTitle();
}

unsigned short OSMissWindow::Message(const KitMessage& m) {
    // Key 27 and OK both stop here, so neither can end the window through the base class. OK opens
    // the update popup over it, and this window remains afterwards.
    if (m.type == MsgKeyDown && m.data == 27) return 0;
    if (m.type == SignalType(1002)) {
        LauncherOSUpdatePopup();
        return 0;
    }
    return KitMessageWindow::Message(m);
}

// A borderless host for the notice. The rectangle r sizes only this host, as OSMissWindow places
// itself with FixedPopupRect.
OSMiss::OSMiss(const KitRect& r) : KitWindow(r, BorderNone) {
    window = new OSMissWindow();
    Add(window, 0);
}
