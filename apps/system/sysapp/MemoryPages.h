// The notebook pages of the System application: Main Memory and eZettel
// (a heading over a scrolling list of ticked lines, one per box or
// document, with its size) and Storage (three choices for the Select
// command), the boxes a line is made of, and the small deletion popups.
#pragma once

#include "apps/system/sysapp/MemoryLists.h"
#include "mathedit/windows/QDDialog.h"
#include "toolkit/kit/KitButton.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/kit/KitSignal.h"

class KitPrompt;
class eZet;

// A text box of a line that toggles like a check box and tells the line
// (signals 9 and 10), so that the whole line acts as one check box.
class KitNoCheckBox : public KitButton, public KitTextThing {
public:
    enum : unsigned short { AlignRight = 32 };
    KitNoCheckBox(const KitRect& rect, const char* text, unsigned short id, unsigned short style,
                  unsigned short alignment, bool lock);
    // Sized to the text and left-aligned whatever the alignment.
    KitNoCheckBox(short x, short y, const char* text, unsigned short id, unsigned short style,
                  unsigned short alignment, bool lock);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void SetSelected(int on);
    int IsSelected() const { return (style & StylePressed) ? 1 : 0; }

    unsigned short alignment = 0;
    bool lock = false;
};

class KitCheckBoxLine : public KitCheckBox {
public:
    enum : unsigned short { LineId = 2101 };
    static constexpr unsigned short MsgBoxOn = SignalType(LineId, 9);
    static constexpr unsigned short MsgBoxOff = SignalType(LineId, 10);

    KitCheckBoxLine(const KitRect& rect, MemoryItem* item);

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void ReSize(MemoryItem* item);

    // The size as a number and a unit: kinds 0 and 1 in thousands, kinds 2
    // and 3 in 1024s. number holds at least 12 bytes.
    static void MakeSizeChar(unsigned size, char* number, const char** unit);
    static void MakeSizeChar_Storage(unsigned size, char* number, const char** unit);

    bool isProtected = false;
    KitNoCheckBox* nameBox = nullptr;
    KitNoCheckBox* numberBox = nullptr;
    KitNoCheckBox* unitBox = nullptr;
    MemoryItem* item = nullptr;

private:
    char numberText[16] = {};
};

// Heading, scrolling window and its container of lines, shared by the
// two list pages.
class MemoryListPage : public KitWindow {
public:
    explicit MemoryListPage(const KitRect& rect, const char* heading);
    // The page's client below the heading, 2 pixels in.
    KitRect ScrollRect() const;
    void ResizeScroller();

    KitPrompt* heading = nullptr;
    KitWindow* scroller = nullptr;
    KitWindow* container = nullptr;
    short headingHeight = 0;

protected:
    void SizeContainer(int lines);
    KitRect LineRect(int i) const;
};

class MainMemoryTabWindow : public MemoryListPage {
public:
    explicit MainMemoryTabWindow(const KitRect& rect);
    ~MainMemoryTabWindow() override;

    void ReMakeItemS(bool first);
    void ReDraw();
    bool DeleteItem(bool all);
    bool AnyTicked() const;

    MainMemory* list = nullptr;
    KitCheckBoxLine* lines[kMemoryBoxCount] = {};
};

class eZetTabWindow : public MemoryListPage {
public:
    explicit eZetTabWindow(const KitRect& rect);
    ~eZetTabWindow() override;

    void ReMakeItemS(bool first);
    void ReDraw() { ResizeScroller(); }
    bool KillFile(int i);
    bool DeleteItem();
    void ResetItem(int count);
    bool AnyTicked() const;
    int LineCount() const { return lineCount; }

    int lineCount = 0;
    eZet* list = nullptr;
    KitCheckBoxLine** lines = nullptr;

private:
    void DropLines();
};

class StorageTabWindow : public MemoryListPage {
public:
    enum : unsigned short { ViewId = 151, ExportVariablesId = 152, ExportEZettelsId = 153 };
    explicit StorageTabWindow(const KitRect& rect);

    int Reset();
    void ReDraw() { ResizeScroller(); }
    bool DeleteItem(bool) { return true; }
    void ReMakeItemS(bool) {}
    // 151-153, or 0 when none is ticked.
    unsigned short Chosen() const;

    int usedKB = 0;
    int freeKB = 0;
    KitRadioButton* radios[3] = {};
};

class DeleteYesNoPopup : public QDDialog {
public:
    DeleteYesNoPopup();
};

class NowDeletingPopup : public QDDialog {
public:
    NowDeletingPopup();
};

class UsedByteSizePopup : public QDDialog {
public:
    explicit UsedByteSizePopup(const MemoryItem* item);
};

inline KitRect SetRectWH(short x, short y, short w, short h) {
    return KitRect(x, y, static_cast<short>(x + w), static_cast<short>(y + h));
}
