// The storage dialogs that geometry, the spreadsheet and the picture plot
// open from their File menus name the application, not the dialog's own
// "Files": a user keeping drawings, sheets and plots in one folder sees whose
// items the dialog lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "apps/storage/StorageManager.h"
#include "core/storage/MCSStore.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "runtime/AppTable.h"
#include "runtime/CalculatorUtilizer.h"
#include "tests/apps/storage/ModalSteps.h"
#include "tests/support/ScreenText.h"
#include "tests/toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/widgets/KitMenu.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"

namespace storage_dialog_titles_test {

class StorageDialogTitles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(BMCSInitial(), 0);
        modalsteps::Reset();
    }
    void TearDown() override {
        SetKitIdleHandler(nullptr);
        kit.reset();
        ChooseApplication(0);
        QDKeyboardInstance::Destroy();
        BMCSFreeBlock();
    }

    // The application started as the launcher starts it, its start-up
    // messages delivered.
    QDModuleWindow* Start(int app) {
        kit.reset();
        kit = std::make_unique<kittest::Toolkit>();
        gAppTable[app](kit->pm);
        kit->queue->Flush();
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (auto* frame = dynamic_cast<QDMainFrame*>(t)) return frame->ActiveWindow();
        return nullptr;
    }
    // Taps the bar's menu that holds the item open, then the item.
    static void ChooseFromMenu(KitMenuBar* bar, unsigned short id) {
        for (KitThing* t = bar ? bar->first : nullptr; t; t = t->next) {
            auto* top = dynamic_cast<KitMenuButton*>(t);
            if (!top || !top->GetText() || !*top->GetText()) continue;
            kittest::QueueTap(top);
            KitThing::MessageQueue()->Flush();
            // A thin entry's pull-down exists only while it is open.
            KitThing* pullDown = top->subMenu;
            if (KitMenuButton* item = pullDown ? KitMenuEntryOf(pullDown->Find(id, 1)) : nullptr) {
                kittest::QueueTap(item);
                KitThing::MessageQueue()->Flush();
                return;
            }
            kittest::QueueTap(top);  // closes it again
            KitThing::MessageQueue()->Flush();
        }
        ADD_FAILURE() << "no menu holds item " << id;
    }

    std::unique_ptr<kittest::Toolkit> kit;
};

// The title bar's text, and whether the LCD shows a text in it; the
// dialog is then cancelled.
std::string gTitle;
bool gTitleOnLcd = false, gFilesOnLcd = false;
std::string gExpected;
L16Screen* gScreen = nullptr;

void ReadTitleAndCancel() {
    auto* dialog = dynamic_cast<StorageManager*>(modalsteps::TopDialog());
    if (!dialog) kittest::failOnIdle();
    for (KitThing* t = dialog->first; t; t = t->next)
        if (auto* title = dynamic_cast<KitTitle*>(t)) {
            gTitle = title->GetText() ? title->GetText() : "";
            gTitleOnLcd = screentext::Shows(*gScreen, title->fullRect, gExpected.c_str(), title->GetFont(), true);
            gFilesOnLcd = screentext::Shows(*gScreen, title->fullRect, "Files", title->GetFont(), true);
        }
    modalsteps::PressFront(StorageManager::IdCancel);
}

TEST_F(StorageDialogTitles, FileMenusOpenTheStorageDialogUnderTheApplicationsName) {
    struct Case {
        const char* name;
        int app;
        unsigned short item;  // the File menu's item that opens the dialog
        const char* title;
    };
    const Case cases[] = {
        {"geometry: Save", 7, 1041, "Geometry"},
        {"geometry: Open", 7, 1040, "Geometry"},
        {"spreadsheet: Save", 4, 1041, "Spreadsheet"},
        {"picture plot: Save Spreadsheet", 8, 3024, "Spreadsheet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDModuleWindow* window = Start(c.app);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->menuBar, nullptr);
        gTitle.clear();
        gTitleOnLcd = gFilesOnLcd = false;
        gExpected = c.title;
        gScreen = kit->screen.get();
        modalsteps::Reset();
        modalsteps::gSteps = {ReadTitleAndCancel};
        SetKitIdleHandler(&modalsteps::Idle);
        ChooseFromMenu(window->menuBar, c.item);
        SetKitIdleHandler(nullptr);
        EXPECT_EQ(modalsteps::gNext, 1u) << "the item opened the dialog";
        EXPECT_EQ(gTitle, c.title);
        EXPECT_TRUE(gTitleOnLcd);
        EXPECT_FALSE(gFilesOnLcd);
        ChooseApplication(0);
    }
}

} // namespace storage_dialog_titles_test
