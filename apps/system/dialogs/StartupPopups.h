// The popups that ask for the device settings the system needs first
// (soft-keyboard layout, language, battery type) and report what stops or
// threatens it (low battery, an unsuitable operating system), plus the
// two-way choice popup. A popup built with the start-sequence flag tells
// its parent, the start-up screen, when it closes (message 32136, data
// 2000), so that the next step follows.
#pragma once

#include "mathedit/windows/QDDialog.h"
#include "toolkit/kit/KitDialog.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/widgets/KitMessageWindow.h"

class KitRadioButton;

// The end of a start-up step, sent by a popup to itself as it closes.
constexpr unsigned short kStartStepDone = 32136;
constexpr unsigned short kStartStepData = 2000;

// The end-of-step notice of one popup. Closed outside a modal run the
// notice goes at once; within one it waits for the run's end, since the run
// delivers nothing outside the popup meanwhile.
struct StartStepNotice {
    bool startSequence = false;
    bool pending = false;
    // Call on every message; cancelToo counts Cancel as an end.
    void Note(KitWindow* popup, unsigned short type, bool cancelToo);
    void AfterRun(KitWindow* popup);
};

// (10, 0)-(308, bottom) kept centred on a larger virtual screen.
KitRect FixedPopupRect(short bottom);
KitRect FixedPopupRect(short left, short top, short right, short bottom);
// Sends the end-of-step message to the popup itself.
void NotifyStartStep(KitThing* popup);

class SoftKeyPopup : public KitDialog {
public:
    enum : unsigned short { QwertyId = 131, AzertyId = 132, QwertzId = 133, AbcId = 134 };
    explicit SoftKeyPopup(bool startSequence);
    unsigned short Message(const KitMessage& m) override;
    unsigned short ExecuteFlush(bool flush, bool destroyAfter) override;

    StartStepNotice notice;
    KitRadioButton* radios[4] = {};
};

class LanguageSelectPopup : public QDDialog {
public:
    enum : unsigned short { FirstLanguageId = 121, CheckId = 1004 };
    explicit LanguageSelectPopup(bool startSequence);
    ~LanguageSelectPopup() override;
    unsigned short Message(const KitMessage& m) override;
    unsigned short ExecuteFlush(bool flush, bool destroyAfter) override;

    StartStepNotice notice;
    KitRadioButton** radios = nullptr;
    int count = 0;

private:
    // False when the user turned a warning down.
    bool ApplyChoice();
};

class LowBatteryPopup : public KitMessageWindow {
public:
    explicit LowBatteryPopup(bool startSequence);
    unsigned short Message(const KitMessage& m) override;
    unsigned short ExecuteFlush(bool flush, bool destroyAfter) override;
    StartStepNotice notice;
};

// 1 after showing the low-battery window, 0 when the battery is fine.
int LowBatCheckWin();

class BatterySetPopup : public KitDialog {
public:
    enum : unsigned short { AlkalineId = 106, NiMHId = 107 };
    // preselect: 0 alkaline, 1 Ni-MH (used on a first start).
    BatterySetPopup(bool firstStart, int preselect);
    ~BatterySetPopup() override;
    // 0 alkaline, 1 Ni-MH.
    int Choice() const;
    // One pass of the choice: this popup, then the warning for the type
    // chosen; the type is stored only when both end with Set/OK (1002).
    // Otherwise the result that ended the pass, and nothing is stored. The
    // popup is left to its owner.
    unsigned short DoModal();

    bool firstStart;
    KitRadioButton** radios = nullptr;
};

class BatteryWarningPopup : public QDDialog {
public:
    explicit BatteryWarningPopup(int choice);
    void Draw() override;
};

// Asks until a battery type is chosen and confirmed, then stores it; 1002.
// Should the program end or restart meanwhile, it stops asking, stores
// nothing and answers 1005 (Abort).
int InitBatterySet();

// A description that selects its radio button when the pen is pressed and
// released on it.
class ChoiceText : public KitTextBox {
public:
    ChoiceText(const KitRect& r, const char* text, KitRadioButton* radio);
    unsigned short Message(const KitMessage& m) override;
    // The height that shows every line the text wraps to.
    short WholeTextHeight();
    KitRadioButton* radio;
};

class SelectTypePopup : public QDDialog {
public:
    // kind 1: the file import option, else the initialization mode.
    SelectTypePopup(int* result, const char* title, int kind);
    unsigned short Message(const KitMessage& m) override;

    int* result;
    int kind;
    KitRadioButton* radios[2] = {};
    ChoiceText* texts[2] = {};
};

class OSMissWindow : public KitMessageWindow {
public:
    OSMissWindow();
    unsigned short Message(const KitMessage& m) override;
};

// The screen the launcher shows instead of its icons when the software
// does not suit the hardware; the user cannot close it.
class OSMiss : public KitWindow {
public:
    explicit OSMiss(const KitRect& r);
    OSMissWindow* window = nullptr;
};

// The first start's questions, one after the other: the language, then
// the keyboard layout and the battery type, then the start check: the
// heap-error popup when memory is short, else the low-battery popup when
// the battery is low. Each popup runs modally over the current screen.
// heapOk null means asking the frame's memory check. False when the
// program ended or restarted before every question was answered.
bool RunStartupSequence(bool (*heapOk)() = nullptr);
