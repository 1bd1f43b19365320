// Walks over the file tree. Every walk takes a child's next sibling before
// it visits the child, so a visitor may remove and destroy what it is
// given. The line walk sizes nested lists to the list they hang in and
// visits folder lines after their contents, collapsed folders included;
// the search walks folder lines before their contents.
#pragma once

#include "core/QDString.h"
#include "toolkit/kit/KitThingVisitor.h"

class KitThing;
class QDLineItem;

class KitContainerVisitor : public KitThingVisitor {
public:
    int Apply(KitThing*) override { return 0; }
    // Post-order over the whole widget tree below thing.
    virtual int ApplyToContainer(KitThing* thing);

protected:
    ~KitContainerVisitor() = default;
};

class LineItemVisitor : public KitContainerVisitor {
public:
    explicit LineItemVisitor(KitThing* list) : container(list) {}
    int Apply(KitThing* thing) override;
    int ApplyToContainer(KitThing* list) override;
    virtual int ApplyToLine(QDLineItem* line) = 0;
    // Takes the line out of its list without drawing, destroys it and
    // drops the messages queued from it.
    void RemoveLineItem(KitThing* thing);

    KitThing* container;

protected:
    ~LineItemVisitor() = default;
};

// Reads the checks of a tree: all, none or some.
class IsCheckedVisitor : public LineItemVisitor {
public:
    explicit IsCheckedVisitor(KitThing* list) : LineItemVisitor(list) {}
    int ApplyToLine(QDLineItem* line) override;
    // Some line is checked.
    bool HasCheck();
    // 1 all checked, -1 mixed, 0 none (or no lines).
    int GetCheckFlag();
    // Some checked line is not a folder.
    bool HasNonDirectory();

    QDLineItem* firstSelected = nullptr;
    short state = -2;
    unsigned char walked = 0;
    unsigned char checkedFile = 0;

private:
    void Walk();
};

class CheckAllVisitor : public LineItemVisitor {
public:
    explicit CheckAllVisitor(KitThing* list) : LineItemVisitor(list) {}
    int ApplyToLine(QDLineItem* line) override;
};

class UnCheckAllVisitor : public LineItemVisitor {
public:
    explicit UnCheckAllVisitor(KitThing* list) : LineItemVisitor(list) {}
    int ApplyToLine(QDLineItem* line) override;
};

// Removes and destroys every line.
class ClearAllVisitor : public LineItemVisitor {
public:
    explicit ClearAllVisitor(KitThing* list) : LineItemVisitor(list) {}
    int ApplyToLine(QDLineItem* line) override;
};

// Fits every line to its list's client width after a resize.
class ResizeLineVisitor : public LineItemVisitor {
public:
    explicit ResizeLineVisitor(KitThing* list) : LineItemVisitor(list) {}
    int ApplyToContainer(KitThing* list) override;
    int ApplyToLine(QDLineItem* line) override;
};

// The first line after start whose name holds text, ignoring case; folder
// lines come before their contents and collapsed folders are searched.
class SearchVisitor : public LineItemVisitor {
public:
    SearchVisitor(KitThing* list, KitThing* start, const char* text, int useSecondName = 0);
    int ApplyToContainer(KitThing* list) override;
    int ApplyToLine(QDLineItem* line) override;

    KitThing* start;
    QDString text;
    QDLineItem* hit = nullptr;
    int useSecondName;
};

// Moves a widget by dx, dy.
void ShiftThing(KitThing* thing, short dx, short dy);
