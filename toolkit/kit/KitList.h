// Lists: windows whose children are their entries, one of them selected.
// The selection follows the focus; the list tells its parent the chosen
// entry's id by signal 13, moves the selection by arrow and page keys
// (wrapping round by style) and scrolls the selected entry into view.
// Vertical lists stack their entries, horizontal lists line them up.
#pragma once

#include "toolkit/kit/KitWindow.h"

class KitList : public KitWindow {
public:
    enum : unsigned char { TypeList = 161, TypeVertList = 162, TypeHorzList = 163, TypeComboBox = 164 };
    enum : unsigned short { StyleWrapAround = 0x2000 };

    KitList(const KitRect& rect, unsigned short id, unsigned short style);

    unsigned short Message(const KitMessage& m) override;
    void Add(KitThing* thing, int redraw) override;
    void AddToEnd(KitThing* thing, int redraw) override;
    KitThing* Remove(KitThing* thing, int redraw) override;

    virtual void SetSelected(KitThing* entry);
    // Position among all children (scroll bars counted); -1 when absent.
    virtual short GetIndex(KitThing* thing);
    // Position among the entries; -1 without a selection.
    virtual short GetSelectedIndex();
    // Selects the n-th entry; null when there are fewer (the selection is
    // kept) or for a negative n (the selection is cleared).
    virtual KitThing* SetSelected(short n);
    // Destroys every entry; answers the number of children visited.
    virtual int Clear();
    virtual void PositionChildren() = 0;

    unsigned short GetSelectedId() { return selected ? selected->id : 0; }
    KitThing* SelectPrevious();
    KitThing* SelectNext();
    KitThing* PageUp();
    KitThing* PageDown();
    void ScrollCurrentIntoView(int redraw);
    // Text entries with the ids 1, 2 ... from message numbers or texts up to
    // a terminating 0 or null.
    void LoadPrompts(const unsigned short* messages);
    void LoadPrompts(const char* const* texts);

    bool IsEntry(const KitThing* t) const { return t && t->parent == this && !(t->status & StatusNonClient); }
    bool IsHorizontal() const { return type == TypeHorzList; }
    bool IsComboBox() const { return type == TypeComboBox; }

    KitThing* selected = nullptr;
    short spacing = 1;
    int pendingSignal = 0;

protected:
    // Signal 13 with the selected entry's id to the parent, queued.
    void TellParent();

private:
    KitThing* Neighbour(KitThing* from, bool forward);
    KitThing* Page(bool forward);
    // Adds at the front or the end, laid out and checked as a shown list.
    void AddEntry(KitThing* thing, int redraw, bool atEnd);
};

class KitVertList : public KitList {
public:
    KitVertList(const KitRect& rect, unsigned short id, unsigned short style);
    void PositionChildren() override;
    void GetVScrollInfo(KitScrollInfo* info) override;
};

class KitHorzList : public KitList {
public:
    KitHorzList(const KitRect& rect, unsigned short id, unsigned short style);
    void PositionChildren() override;
};
