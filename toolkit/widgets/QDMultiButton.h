// Toolbar buttons that step through a tool list. The multi-state button
// shows one entry at a time and either moves to the next entry before
// every signal or shows its second entry while the pen presses it; the
// toggle button switches between an off entry (0) and an on entry (1) and
// signals 9 when switched on, 10 when off. The control id follows the shown
// entry, so the signal tells the parent which state was chosen. Entries
// that the list does not hold are never shown.
#pragma once

#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/widgets/QDMultiButtonDescription.h"

class QDMultiButton : public KitBitmapButton {
public:
    QDMultiButton(KitRect& rect, const QDMultiButtonDescription* items, unsigned short style, bool pressShowsSecond);

    unsigned short Message(const KitMessage& m) override;
    // With cycleOnSignal, moves to the next entry first: the signal carries
    // the id of the entry now shown.
    void SendSignal(unsigned char n) override;

    void SetIndex(int i);
    void IncrementBitmaps();
    // Nothing when no entry has the id.
    void ButtonId(unsigned short id);
    int GetIndex(short id);
    // Shows the entry with the id shown before, else entry 0.
    void SetDescription(const QDMultiButtonDescription* items);

    const QDMultiButtonDescription* items = nullptr;
    int currentIndex = 0;
    unsigned char cycleOnSignal = 0;
    unsigned char pressShowsSecond = 0;
};

class QDToggleButton : public KitBitmapButton {
public:
    // staysOn: a press turns the button on but never off.
    QDToggleButton(KitRect& rect, const QDMultiButtonDescription* items, unsigned short style, bool staysOn);

    unsigned short Message(const KitMessage& m) override;
    // Moves to the next entry first.
    void SendSignal(unsigned char n) override;

    // Locks (on) or unlocks the button and shows entry 1 or 0.
    void SetSelected(bool on);
    void SetIndex(int i);
    void IncrementBitmaps();

    const QDMultiButtonDescription* items = nullptr;
    int currentIndex = 0;
    int staysOn = 0;
};

// Shows entry i of items on a bitmap button: its bitmap and id, redrawn
// when visible. False (and nothing changed) when the list has no entry i.
bool QDShowEntry(KitBitmapButton* button, const QDMultiButtonDescription* items, int i);
