// The file tree of the storage dialogs: lists of lines (thing type 94), a
// line (type 95) per folder, variable or file with its size, lock and
// check states, and for a folder a nested list it shows under its row when
// expanded. In tree mode (mode 0) folders expand in place; in flat mode
// (the owning dialog's storage type) one level is listed and moving into a
// folder is the owner's business. The tree tells its owner what happened
// by direct calls up the parent chain: 137/138 a line unchecked/checked,
// 139/140 a folder expanded/collapsed, 142 a line selected, 1736 go to the
// parent folder.
#pragma once

#include "toolkit/kit/KitList.h"
#include "toolkit/kit/KitTextThing.h"

class QDLineItem;

class QDFileList : public KitVertList {
public:
    enum : unsigned char { TypeFileList = 94 };
    // The owner sets the root list's marker to this when it rebuilt the
    // tree while it handled 142; the sender then leaves the line alone.
    enum : int { MarkerRebuilt = 2 };

    QDFileList(const KitRect& rect, KitThing* owner, unsigned short id, unsigned short style);

    unsigned short Message(const KitMessage& m) override;

    // The topmost list above this one through the folder lines; null when
    // the chain is broken.
    QDFileList* GetRoot();
    KitThing* GetSelected();
    // 0 not a line, 1 selected and drawn, 2 the owner rebuilt the tree.
    int SelectItem(KitThing* thing);
    int SetSelectItem(KitThing* thing);
    void ClearSelectItem(KitThing* thing);
    void UnSelectItem(KitThing* thing);
    // Keyboard moves from the current selection; each ends in SelectItem
    // and answers as it does (0 when there was nowhere to go).
    int SelectNext();
    int SelectNextB() { return SelectNext(); }
    int SelectPrevious();
    int SelectPreviousB() { return SelectPrevious(); }
    // The folder line owning the current line's list.
    int SelectParent();
    int SelectParentB() { return SelectParent(); }
    // The last line, or the last of its list when it is an open folder.
    int SelectLast();
    int SelectLastB() { return SelectLast(); }
    // Stacks the lines from the client top, no gap, and ends the list at
    // the last one.
    void PositionAndSize();
    // Restacks the lines keeping the scroll offset.
    void RePositionChildren();
    // The first line whose name has text's length and matches; kind 1 finds
    // folders only (never inside sub-lists), kind 2 non-folders only.
    QDLineItem* FindString(const char* text, bool recurse, bool ignoreCase, int kind = 0);
    bool IsOpenDirectory(KitThing* thing);

    KitThing* owner = nullptr;
    int marker = 0;

    static bool IsLine(const KitThing* t);
    static bool IsList(const KitThing* t) { return t && t->type == TypeFileList; }
};

// The root list of a tree.
class QDFileWindow : public QDFileList {
public:
    QDFileWindow(const KitRect& rect, KitThing* owner, unsigned short id, unsigned short style);
};

class QDLineItem : public KitWindow, public KitTextThing {
public:
    enum : unsigned char { TypeLine = 95 };
    enum : unsigned short { StyleSelected = 0x0004, StyleChecked = 0x0400, StyleExpanded = 0x1000 };
    enum : unsigned char { PressCheck = 1, PressExpand = 2, Pressed = 4, LockedMark = 8 };
    enum : unsigned char { ShowSecondName = 1, NoCheckBox = 2, NoExpander = 16 };
    enum : unsigned short { MsgUnchecked = 137, MsgChecked = 138, MsgExpanded = 139, MsgCollapsed = 140,
                            MsgSelected = 142, MsgParentFolder = 1736 };
    static constexpr short Unit = 24;  // indent unit, check-box and expander column width

    QDLineItem(const char* name, unsigned short id, unsigned short style);
    QDLineItem(const char* name, unsigned short id, long long size, unsigned short style, unsigned char displayFlags);
    // The directory flag is not read: a line is a folder when it has a list.
    QDLineItem(const char* name, unsigned short id, long long size, unsigned short style, const char* secondName,
               int mode, int directory, unsigned char displayFlags);
    ~QDLineItem() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;

    virtual bool IsChecked() { return (style & StyleChecked) != 0; }
    // 1 all lines of the folder checked, -1 some, 0 none.
    virtual int IsDirectoryChecked();
    virtual bool IsSelected() { return (style & StyleSelected) != 0; }
    virtual bool IsExpanded() { return (style & StyleExpanded) != 0; }
    virtual bool IsDirectory() { return subList != nullptr; }
    virtual void SetChecked(int on);
    // Sets the selected state; on tells the root list and the owner (142).
    virtual int SetSelected(int on);
    // 2 when the owner rebuilt the tree.
    virtual int SetExpanded(int on);
    // SetSelected answering 2 when the owner rebuilt the tree, else 1.
    int SetSelectedEx(int ignored, int on);
    virtual void SetDirectory(QDFileList* list);

    bool IsEmptyDirectory() { return subList && subList->fullRect.Height() < 4; }
    int IsLocked() const { return (pressFlags & LockedMark) ? -1 : 0; }
    void SetLocked(int on);
    void SetIndent(int n) { indent = static_cast<unsigned char>(n); }
    void SetItemChecked(int on);
    void ToggleCheck();
    void ToggleSelect();
    void ToggleExpanded();
    void OnExpanded(int on);
    void OnSelect();
    // Tell the list what the line's check or expansion is now.
    void OnToggleCheck();
    void OnToggleExpand();
    // Signal n of the line, sent to its list at once.
    unsigned short SendListSignal(int n);
    // Bytes up to 9999, then K and M; from 1 GiB on "---" "G". Host sizes
    // are 64-bit so 2 GiB never wraps negative; a negative size shows none.
    void SetFileSize(long long size);
    void SetFileSize(const char* text);
    void ChangeDispType();
    // The list this line sits in, and the folder line owning that list.
    QDFileList* GetList() { return QDFileList::IsList(parent) ? static_cast<QDFileList*>(parent) : nullptr; }
    QDFileList* GetRoot();
    QDLineItem* GetFolder();
    // The folder line's name for a file line; empty for a folder line.
    const char* GetFolderName();
    const char* GetName() { return GetText() ? GetText() : ""; }
    void DrawLine();

    short TextLeft() const;
    short CheckLeft() const { return (short)(fullRect.left + Unit * indent + 2); }
    short ExpandLeft() const { return (short)(fullRect.left + Unit * (indent + 1) + 4); }
    short GetIndent() const { return (short)(Unit * indent + 2); }
    short DefaultHeight() const;
    KitRect DefaultRect() const;

    unsigned char pressFlags = LockedMark;
    unsigned char indent = 0;
    QDFileList* subList = nullptr;
    long long size = 0;
    int mode = 0;
    unsigned char displayFlags = 0;
    char sizeText[8] = {};
    char unitText[6] = {};
    char secondName[257] = {};
    int suppressFolderEntry = 0;

private:
    void Init(const char* name, unsigned short id, unsigned short style);
    // Sends type to the line's list by a direct call.
    unsigned short Notify(unsigned short type);
    short RowHeight() const;
    void Redraw();
};
