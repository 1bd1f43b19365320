// The storage manager's menu bars by action, the list and detail views,
// and the resize of the dialog.
#include <initializer_list>

#include "apps/storage/LineItemVisitor.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/StorageManager.h"
#include "apps/storage/StorageToolbarArt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "mathedit/windows/TabArrowMathWindowQD.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/QDTabbedWindow.h"

namespace {
constexpr unsigned short kOn = 0x8000;
// Includes the bit of kOn, so a radio entry differs from a plain one only by 0x0800.
constexpr unsigned short kRadio = 0x8000 | 0x0800;

// Tables list their entries in the reverse of the order shown.
KitMenuDescriptionML kViewItems[] = {
    {nullptr, 2337, KitMenuIdStyle(StorageManager::IdListView, kRadio), nullptr},
    {nullptr, 2336, KitMenuIdStyle(StorageManager::IdDetailView, kRadio), nullptr},
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML kAllItems[] = {
    {nullptr, 181, KitMenuIdStyle(2707, kOn), nullptr},
    {nullptr, 47, KitMenuIdStyle(1030, kOn), nullptr},
    {nullptr, 0, 0, nullptr},
};
// Being reversed, this list shows its commands as 101, 102, 107, 108, 103, 106. The two shorter
// File lists below offer a part of the same ids.
KitMenuDescriptionML kFileAll[] = {
    {nullptr, 174, KitMenuIdStyle(106, kOn), nullptr}, {nullptr, 136, KitMenuIdStyle(103, kOn), nullptr},
    {nullptr, 177, KitMenuIdStyle(108, kOn), nullptr}, {nullptr, 176, KitMenuIdStyle(107, kOn), nullptr},
    {nullptr, 175, KitMenuIdStyle(102, kOn), nullptr}, {nullptr, 123, KitMenuIdStyle(101, kOn), nullptr},
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML kFileCreate[] = {
    {nullptr, 174, KitMenuIdStyle(106, kOn), nullptr},
    {nullptr, 0, 0, nullptr},
};
KitMenuDescriptionML kFileImport[] = {
    {nullptr, 174, KitMenuIdStyle(106, kOn), nullptr}, {nullptr, 175, KitMenuIdStyle(102, kOn), nullptr},
    {nullptr, 123, KitMenuIdStyle(101, kOn), nullptr}, {nullptr, 0, 0, nullptr},
};

constexpr KitMenuDescriptionML kView{nullptr, 178, KitMenuIdStyle(0, kOn), kViewItems};
// Has no list under it and so carries its own id, 104, the same as the Search button of the
// toolbar. The heads that open a list have id 0.
constexpr KitMenuDescriptionML kSearch{nullptr, 146, KitMenuIdStyle(104, kOn), nullptr};
constexpr KitMenuDescriptionML kAll{nullptr, 112, KitMenuIdStyle(0, kOn), kAllItems};
// Closes each bar. The menu bar gets a bare pointer without a count, so a table without this entry
// would have no end.
constexpr KitMenuDescriptionML kEnd{nullptr, 0, 0, nullptr};
constexpr KitMenuDescriptionML file(KitMenuDescriptionML* items) { return {nullptr, 53, KitMenuIdStyle(0, kOn), items}; }

// The only bar without kView; SetMenuBar relies on that.
KitMenuDescriptionML kDefaultBar[] = {kSearch, file(kFileAll), kEnd};
KitMenuDescriptionML kExportDocumentsBar[] = {kView, kSearch, kAll, file(kFileCreate), kEnd};
KitMenuDescriptionML kWholeStateBar[] = {kView, kSearch, file(kFileCreate), kEnd};
KitMenuDescriptionML kImportBar[] = {kView, kSearch, kAll, file(kFileImport), kEnd};
KitMenuDescriptionML kChooseFolderBar[] = {kView, kSearch, file(kFileImport), kEnd};
KitMenuDescriptionML kDocumentsBar[] = {kView, kSearch, kAll, file(kFileAll), kEnd};
KitMenuDescriptionML kSeveralDocumentsBar[] = {kView, kSearch, kAll, file(kFileCreate), kEnd};

// An action that is not listed gets the default bar. The tables are static and shared, so the
// caller must not free them.
KitMenuDescriptionML* menuOf(ActionStates action) {
    switch (action) {
    case 5: return kExportDocumentsBar;
    case 6: case 7: return kWholeStateBar;
    case 3: return kImportBar;
    case 8: case 9: case 13: case 14: case 17: case 18: case 19: case 20: case 21: return kChooseFolderBar;
    case 10: case 11: case 12: return kDocumentsBar;
    case 16: return kSeveralDocumentsBar;
    default: return kDefaultBar;
    }
}

void shiftDown(KitThing* thing, short dy) { ShiftThing(thing, 0, dy); }
} // namespace

void StorageManager::SetMenuBar(ActionStates a) {
    KitMenuDescriptionML* table = menuOf(a);
    menuBar = new KitMenuBar(table, KitMenuBar::TypeDialogBar);
    // Replaces the low five bits by 1 and keeps the rest: 0x8013 would become 0x8001.
    menuBar->style = (unsigned short)((menuBar->style & ~0x1F) | 1);
    Add(menuBar, 0);
    // The default bar has no view entries to mark. Action 3 starts with the dot on the detail
    // view, the others on the list view. Only the mark is set here, not displayType.
    if (table != kDefaultBar) menuBar->SetDot(a == 3 ? IdDetailView : IdListView, true);
}

void StorageManager::AddToolBar() {
    const KitRect& c = clientRect;
    toolBar = new QDTabbedPanel(KitRect(c.left, (short)(c.top + 1), c.right, (short)(c.top + 35)), BorderNone);
    const struct {
        KitBitmap* picture;
        unsigned short id;
        const char* label;
    } buttons[] = {{&gbStorageUpperFolder, 100, "UpperFolder"},
                   {&gbStorageCreateFolder, 106, "CreateFolder"},
                   {&gbStorageSearch, 104, "Search"},
                   {&gbStorageSearchAgain, 105, "SearchAgain"}};
    // The ids 104 and 106 are also those of menu entries, so button and menu entry share one
    // command.
    for (const auto& b : buttons) {
        KitRect r(0, 0, 42, 30);
        auto* button = new KitBitmapButton(r, b.picture, b.id, 0x8000, KitBitmapButton::TypeToolbarButton, 0);
        button->SetAnalyticsMessage(b.label);
        toolBar->AddToolbarButton(button, 1);
    }
    Add(toolBar, 0);
    toolBar->RemoveStatus(StatusAcceptsFocus);
}

// Type 1 is the list view and 0 the detail view. ChangeDispType is told no type, so the lines are
// called only when the type has really changed, and after the new value is stored.
void StorageManager::UpdateShowList(int type) {
    if (type == displayType) return;
    displayType = type;
    if (menuBar) {
        menuBar->SetDot(IdListView, type == 1);
        menuBar->SetDot(IdDetailView, type == 0);
    }
    if (!tree) return;
    for (KitThing* c = tree->first; c; c = c->next)
        if (QDFileList::IsLine(c)) static_cast<QDLineItem*>(c)->ChangeDispType();
    if (!IsVisible()) return;
    KitScreen* scr = Screen();
    if (scr) scr->BeginDraw(tree);
    if (scr) scr->Invalidate(tree->clipRect);
    tree->Draw();
    if (scr) scr->EndDraw();
}

// Marks both preview entries and gives the tree the height that is left. With a client bottom of
// 500 the tree ends at 132 with the preview and at 424 without it, which frees 292 rows.
void StorageManager::UpdateShowPreview(int on) {
    if (menuBar) {
        menuBar->SetCheck(111, on != 0);
        menuBar->SetCheck(IdView, on != 0);
    }
    if (tree) {
        const KitRect& c = clientRect;
        const short h = KitTextThing::TextHeight(" ", KitTextThing::GetBasicFont());
        // The qualified call runs KitWindow's own Resize and not an override. The lines are fitted
        // afterwards, since the visitor has to see the new size of the tree.
        tree->KitWindow::Resize(KitRect((short)(c.left + 3), (short)(c.top + h + 51), (short)(c.right - 3),
                                        (short)(c.bottom - (on ? 368 : 76))));
        ResizeLineVisitor fit(tree);
        fit.ApplyToContainer(tree);
    }
    previewShown = on ? 1 : 0;
    if (IsVisible()) Draw();
}

void StorageManager::ShiftThingY(KitThing* thing, short dy) { shiftDown(thing, dy); }

void StorageManager::Resize(KitRect r) {
    // A move keeps the layout; only a change of size lays it out again.
    if (r.Width() == fullRect.Width() && r.Height() == fullRect.Height()) {
        KitWindow::Resize(r);
        return;
    }
    r.bottom = (short)(r.bottom + 2);
    DoResize(r);
}

// Only the right and bottom edges of r are used; the left and top ones stay. Buttons and fields
// are shifted by the change or placed from the new size. A sideways dialog is left as it is.
void StorageManager::DoResize(KitRect r) {
    if (isMainMenu() && r.Height() < 284) r.bottom = (short)(r.bottom + 3);
    if (IsSideway()) return;
    // Taken before the window is resized, because fullRect changes with it. A right edge going
    // from 319 to 299 gives dx = -20.
    const short dx = (short)(r.right - fullRect.right), dy = (short)(r.bottom - fullRect.bottom);
    KitRect own = fullRect;
    own.right = r.right;
    own.bottom = r.bottom;
    KitWindow::Resize(own);
    if (tree) {
        KitRect t = tree->fullRect;
        t.right = (short)(t.right + dx);
        t.bottom = (short)(t.bottom + dy);
        tree->KitWindow::Resize(t);
        ResizeLineVisitor fit(tree);
        fit.ApplyToContainer(tree);
    }
    if (nameLine) {
        KitRect l = nameLine->fullRect;
        l.right = (short)(l.right + dx);
        nameLine->Resize(l);
        // With an input field the name line keeps its height on the screen and its path text is
        // made anew for the new width. Without one it moves with the bottom edge.
        if (nameInput) nameLine->DataSet(MakePathName());
        else ShiftThingY(nameLine, dy);
    }
    const KitRect& c = clientRect;
    // The left edge of a centred button 96 wide: for a client area from 0 to 319 it is 0 + 160 -
    // 48 = 112.
    const short centre = (short)(c.left + (c.right - c.left + 1) / 2 - 48);
    if (leftButton) ShiftThingY(leftButton, dy);
    if (saveButton) {
        // Next to a left button the save button belongs in the middle. Without one it keeps its
        // column and moves only up or down.
        if (leftButton)
            ShiftThing(saveButton, (short)(centre - saveButton->fullRect.left), dy);
        else
            ShiftThingY(saveButton, dy);
    }
    if (cancelButton) ShiftThing(cancelButton, dx, dy);
    // The shift is measured from the button's present place to the centre, so repeated resizes do
    // not add up an error.
    if (viewButton) ShiftThing(viewButton, (short)(centre - viewButton->fullRect.left), dy);
    if (nameRow && tree) {
        // Placed from the tree's new rectangle, so this must come after the tree is resized: the
        // row runs from 2 to 29 below the tree's bottom edge.
        KitRect n(tree->fullRect.left, (short)(tree->fullRect.bottom + 2), tree->fullRect.right,
                  (short)(tree->fullRect.bottom + 29));
        nameRow->Resize(n);
    }
}
