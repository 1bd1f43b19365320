// The drop-down list: closed it shows one line, a prompt with the current
// item's text and an open button with a down arrow; open it grows down over
// the widgets below it and shows its items (child widgets, normally text
// lines) as a vertical list in the popup panel look. Choosing an item
// closes the list and puts the item's text into the prompt. A list of thing
// type 164; the core's windows and dialogs ask it for its open state and
// drop-down height and close it.
#pragma once

#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitList.h"
#include "toolkit/kit/KitPrompt.h"

class KitComboBoxOpenButton : public KitBitmapButton {
public:
    KitComboBoxOpenButton(KitRect& rect, unsigned short id);
    void Draw() override;

    // A drop-down list's button: its id + 87, 1000 for a list with id 0.
    static unsigned short IdFor(unsigned short comboId) { return comboId ? (unsigned short)(comboId + 87) : 1000; }
};

// The closed box's text line.
class KitComboBoxPrompt : public KitPrompt {
public:
    KitComboBoxPrompt(const KitRect& rect, unsigned short style);
    void Draw() override;
    void DrawBk(const KitRect& r, int focused);

    int focusedLook = 0;
};

// A text entry of a list, 24 pixels high, its text 10 pixels in.
class KitComboBoxItemPrompt : public KitPrompt {
public:
    static constexpr short Height = 24;
    KitComboBoxItemPrompt(const KitRect& rect, const char* text, unsigned short id, unsigned short style);
    KitComboBoxItemPrompt(short x, short y, short width, const char* text, unsigned short id, unsigned short style,
                          KitFont* font);
    KitComboBoxItemPrompt(short x, short y, const char* text, unsigned short id, unsigned short style,
                          KitFont* font);
    void Draw() override;
    void DrawBk(const KitRect& r, int selected);

private:
    void InitItem();
};

class KitComboBox : public KitVertList {
public:
    // The toggle the open button's click becomes.
    enum : unsigned short { MsgToggle = 16136 };
    static constexpr short ClosedHeight = 26;

    KitComboBox(const KitRect& rect, unsigned short id, unsigned short style);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Add(KitThing* thing, int redraw) override;
    void AddToEnd(KitThing* thing, int redraw) override;
    void Resize(KitRect r) override;
    void DrawFrame(int fill) override;
    int Clear() override;

    void InitCombo();
    void CalcCloseHeight();
    void AutoFitHeight(bool byFont);
    // Returns to the closed height; nothing while closed.
    virtual void Close();
    void DrawBk(const KitRect& r);

    // How far the open list reaches below the closed box (0 while open:
    // the box then covers it).
    short DropHeight() const { return isOpen ? 0 : (short)(openHeight - closedHeight); }

    int pressing = 0;
    int pressedItemId = 0;
    short openHeight = 0;
    // The open height asked for while the list opened shorter, to fit the
    // parent's shown area; 0 when it opened whole.
    short fittedFrom = 0;
    short closedHeight = ClosedHeight;
    int isOpen = 0;
    // An entry reached with the arrow keys while the list is open, not yet
    // told to the parent (it is when the list closes).
    int keyChoice = 0;
    // The current entry when the list opened, which Esc brings back.
    short openedIndex = -1;
    KitComboBoxOpenButton* openButton = nullptr;
    KitComboBoxPrompt* prompt = nullptr;

private:
    void Open();
    void Toggle();
    // The keys of an open list: the arrows and page keys move through it,
    // EXE closes it with the entry reached, Esc with the entry it opened on.
    // False for every other key, and while closed.
    bool KeyInOpenList(unsigned short key);
    // The entries end at the client's right edge (the bar's left).
    void FitEntriesToClient();
    // The prompt shows the current item's text in its font.
    void TakeCurrentItem();
    KitRect ClosedRect() const;
    // Runs f with the automatic vertical bar switched off while closed.
    template <class F>
    void WithoutAutoBarWhileClosed(F f);
};
