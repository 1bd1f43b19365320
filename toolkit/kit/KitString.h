// The one-line text field. Read-only it shows a text; editable (style
// 0x0100) the pen places the text cursor or drags a selection, keys insert
// and delete one- and two-byte characters, the scratch pad cuts, copies and
// pastes, Esc gives back the text the field had when it got the focus, and
// a maximum length counts bytes or characters. The text slides sideways so
// that the cursor stays visible; the parent hears of changes by signals.
#pragma once

#include "toolkit/kit/KitInputState.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitThing.h"

class KitString : public KitThing, public KitTextThing {
public:
    enum : unsigned char { TypeString = 22 };
    enum : unsigned short { StyleEditable = 0x0100, StyleCopyText = 0x2000 };
    enum : unsigned char {
        EditEditing = 0x01,
        EditMarked = 0x02,
        EditPending = 0x04,
        EditPenSelect = 0x08,
        EditModified = 0x10,
    };

    KitString(const KitRect& rect, const char* text, unsigned short id, unsigned short style, short maxLen,
              int byteMode);
    // Sized to the text (right = x + its width + 5, 26 rows high).
    KitString(short x, short y, const char* text, unsigned short id, unsigned short style, short maxLen, int byteMode);
    KitString(short x, short y, short width, const char* text, unsigned short id, unsigned short style, short maxLen,
              int byteMode);
    ~KitString() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Resize(KitRect r) override;
    void InitClient() override;
    void Style(unsigned short bits) override;
    unsigned short Style() override { return KitThing::Style(); }

    // Cuts to the maximum length and to the first line.
    void DataSet(const char* text) override;
    virtual void DataSetPreserveCursor(const char* text);
    virtual void DataSetUsingID(int id);
    virtual const char* DataGetUsingID(int id);
    virtual int GetDataID() { return messageId; }
    void SetFont(KitFont* font) override;
    virtual void SetMark(short start, short end);
    virtual void SetMark(char* from, char* to);
    virtual short GetMarkStart() { return markStart; }
    virtual short GetMarkEnd() { return markEnd; }
    virtual void RetardCursor(char* p);
    virtual void AdvanceCursor(char* p);
    virtual void DrawMarked();
    // Answers 1 when the key was used.
    virtual int InsertKey(unsigned short code);
    // Places the cursor at the pen's x, sliding the text when the pen is
    // near or past an edge.
    virtual void SetCursorPos(KitPoint p);

    void DoDataSetNoCRLF(const char* text);
    bool IsStringPastMaxLen(const char* s);
    bool IsStringAtMaxLen(const char* s);

    void SetEditModeState(int mode);
    void ClearState();
    int GetMarkedStatus() { return (editFlags & EditMarked) ? -1 : 0; }
    void UpdateCursorPos();
    void SetCursorPosByIndex(int n);
    virtual void SelectAll();
    void SaveUndo();
    void ClearUndo();
    void RevertToUndo();

    void CopyToScratchPad();
    void DeleteMarkedText();
    void PasteFromScratchPad();
    // Shifted Left and Right mark; answers 1 for them.
    int CheckControlKey(short code, short flags);
    void ReplaceMarkedText(unsigned short code);

    short GetLastVisibleChar(short first);
    short GetFirstVisibleChar(short last);
    void AdjustVisibleString();

    void DrawBk(const KitRect& rect);
    void StandardBorder(unsigned short color);
    void SetDefaultColor(unsigned short style);

    bool IsEditable() const { return (style & StyleEditable) != 0; }
    short Length() const { return text ? (short)(textLength - 1) : 0; }

    unsigned char fillFlag = 0;
    unsigned char insetFlag = 1;
    char* undoText = nullptr;
    short cursorIndex = 0;
    short dragAnchor = 0;
    short markStart = -1;
    short markEnd = -1;
    short firstVisible = 0;
    short lastPenX = 0;
    short lastVisible = 0;
    short rightOfLastVisible = 0;
    int freshPenDown = 0;
    int byteMode = 0;
    int tapToEdit = 0;
    int saveTexts = 0;
    short maxLength = -1;
    KitPoint cursorPos;
    unsigned char editFlags = 0;
    short textHeight = 0;
    int messageId = -1;

protected:
    // The cursor flag follows on when this field owns the cursor.
    void EnableCursor(bool on);
    // Hides the cursor when this field owns it.
    void HideCursor();
    // Switches the cursor off and gives it up when this field owns it.
    void GiveUpCursor();
    void Signal(unsigned char n);
    // Invalidates the client and draws at once.
    void DrawNow();
    void FocusGained(const KitMessage& m, bool takeUndo);
    void KeyDown(const KitMessage& m);

    // Size and width of the character at byte i.
    int CharSize(int i) const;
    short CharWidth(int i) const;
    short WidthOf(int from, int to) const;
    // Start of the character before byte i.
    int PrevChar(int i) const;

private:
    void Init(const char* text);
    // Stores the first n bytes of s (a first line, perhaps cut).
    void StoreLine(const char* s, int n);
    void DropFirstVisible();
    void BringInBeforeFirst();
    bool EndVisible() const;
    void PenDown(const KitMessage& m);
    void PenMove(const KitMessage& m);
    void PenUp(const KitMessage& m);
    void Revert(bool resetView);
    bool ShowsUndoText() const;
    bool InDialog() const;
};

// A field that keeps its undo text when the focus comes and goes.
class KitExpString : public KitString {
public:
    using KitString::KitString;
    unsigned short Message(const KitMessage& m) override;
    void SelectAll() override;
};

// A field's editing state across a modal run; the container that holds it
// restores it afterwards.
class KitStringInputState : public KitInputState {
public:
    KitStringInputState() = default;
    KitStringInputState(const KitStringInputState& o);
    KitStringInputState& operator=(const KitStringInputState&) = delete;
    ~KitStringInputState() override;

    void SaveState(KitString* owner, bool withTexts);
    void Restore() override;
    virtual KitStringInputState* Clone();

    KitString* owner = nullptr;
    char* undoText = nullptr;
    char* text = nullptr;
    bool textOwned = false;
    short cursorIndex = 0;
    short dragAnchor = 0;
    short markStart = -1;
    short markEnd = -1;
    short firstVisible = 0;
    short lastPenX = 0;
    short lastVisible = 0;
    short rightOfLastVisible = 0;
    short textLength = 0;
    unsigned char flags = 0;
    int freshPenDown = 0;
};
