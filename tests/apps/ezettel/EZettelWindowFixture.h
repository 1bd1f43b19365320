// The interactive-document application as the launcher starts it, over a
// started CAS, a fresh main memory and an empty flash image: the frame and
// its worksheet window, commands posted as the menus send them or chosen
// from the menus by the pen, the modal windows (the file dialog among them)
// answered by the pen and the keys, and the error windows recorded.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apps/ezettel/EZettelApp.h"
#include "apps/ezettel/EZettelModuleWindow.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/StorageManager.h"
#include "cas/support/NumericFixture.h"
#include "core/storage/FlashFileSystem.h"
#include "core/storage/FlashNames.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/cFile.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/windows/MathWindowQD.h"
#include "runtime/AppTable.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitMenu.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/KitMenuButton.h"

namespace ezwin {

// Answers of modal runs (the Clear All question): each runs when the queue
// runs empty inside the run.
inline std::vector<std::function<void()>>& IdleSteps() {
    static std::vector<std::function<void()>> steps;
    return steps;
}
inline void RunIdleStep() {
    if (IdleSteps().empty()) kittest::failOnIdle();
    auto step = IdleSteps().front();
    IdleSteps().erase(IdleSteps().begin());
    step();
}

// The error windows shown, as "title: text", answered at once.
inline std::vector<std::string>& Errors() {
    static std::vector<std::string> shown;
    return shown;
}
inline int RecordError(const char* title, const char* text, bool) {
    Errors().push_back(std::string(title ? title : "") + ": " + (text ? text : ""));
    return 1002;
}

// ---- the user in a modal window: each step below runs when the queue runs
// dry inside the window's run, and queues pen taps and keys as the host
// does.

// The window in front: a question over the file dialog comes first.
inline KitThing* FrontDialog() {
    for (KitThing* c = KitThing::Presentation()->first; c; c = c->next)
        if (c->type == KitThing::TypeDialog || c->type == KitThing::TypeMessageWindow) return c;
    kittest::failOnIdle();
    return nullptr;
}
// The file dialog on screen.
inline StorageManager* FileDialog() {
    for (KitThing* c = KitThing::Presentation()->first; c; c = c->next)
        if (auto* d = dynamic_cast<StorageManager*>(c)) return d;
    kittest::failOnIdle();
    return nullptr;
}
inline void QueueKey(unsigned short key) {
    KitMessage m(MsgKeyDown);
    m.data = key;
    KitThing::MessageQueue()->Push(&m);
}
// A tap on the button of the window in front. A window without that button
// fails the test and is cancelled, so that its run ends.
inline std::function<void()> TapButton(unsigned short id) {
    return [id] {
        KitThing* window = FrontDialog();
        KitThing* button = window->Find(id, 1);
        if (!button) {
            ADD_FAILURE() << "no button " << id << " in the window in front";
            button = window->Find(1003, 1);
        }
        kittest::QueueTap(button);
    };
}
// A tap on a line's name in the file dialog's list: a folder is entered, a
// document's name goes into the name field.
inline std::function<void()> TapLine(const char* name) {
    return [name] {
        QDLineItem* line = FileDialog()->tree->FindString(name, true, false);
        if (!line) kittest::failOnIdle();
        const short x = static_cast<short>(line->TextLeft() + 2), y = static_cast<short>(line->fullRect.top + 4);
        kittest::QueueTap(KitPoint(x, y));
    };
}
// The name typed into the file dialog's name field, which has the keys from
// the start, after Backspace emptied it.
inline std::function<void()> TypeName(const char* name) {
    return [name] {
        for (int i = FileDialog()->GetArrowWinString().CharCount(); i > 0; --i) QueueKey(8);
        for (const char* c = name; *c; ++c) QueueKey(static_cast<unsigned char>(*c));
    };
}

class EZettelWindowTest : public castest::NumericTest {
protected:
    void SetUp() override {
        NumericTest::SetUp();
        // An empty flash image with its own main memory, which the system
        // data registry has filled.
        BMCSFreeBlock();
        flash.DestroyImage();
        flash.NewImage();
        Errors().clear();
        previousError = SetErrorWindowPresenter(RecordError);
        kit = std::make_unique<kittest::Toolkit>();
        Open();
    }
    void TearDown() override {
        kit.reset();
        SetErrorWindowPresenter(previousError);
        IdleSteps().clear();
        ChooseApplication(0);
        QDKeyboardInstance::Destroy();
        flash.DestroyImage();
        NumericTest::TearDown();
    }

    // Starts the application as the launcher does, and delivers its start.
    void Open() {
        KitAppInitialize_EZET(kit->pm);
        frame = nullptr;
        for (KitThing* t = kit->pm->first; t; t = t->next)
            if (auto* f = dynamic_cast<EZettelApp*>(t)) frame = f;
        ASSERT_NE(frame, nullptr);
        window = dynamic_cast<EZettelModuleWindow*>(frame->BaseWindow());
        ASSERT_NE(window, nullptr);
        Post(KitMessage(MsgStart, window));
    }
    // Quits as the calculator does (the frame passes the quit on) and
    // starts again.
    void Restart(const std::function<void()>& whileClosed = {}) {
        frame->Message(KitMessage(MsgQuit, frame));
        Flush();
        if (whileClosed) whileClosed();
        kit.reset();
        ChooseApplication(0);
        kit = std::make_unique<kittest::Toolkit>();
        Open();
    }
    // Starts again without a quit, as after a crash: only what was saved
    // before is there.
    void Reopen() {
        window = nullptr;
        kit.reset();
        ChooseApplication(0);
        kit = std::make_unique<kittest::Toolkit>();
        Open();
    }
    void Flush() {
        SetKitIdleHandler(RunIdleStep);
        kit->queue->Flush();
        SetKitIdleHandler(kittest::failOnIdle);
    }
    void Post(KitMessage m) {
        kit->queue->Push(&m);
        Flush();
    }
    void Command(unsigned short type) { Post(KitMessage(type, window, frame)); }
    // A menu's item chosen by the pen: the menu's title in the menu bar,
    // then the item in the menu it opens. The steps answer the modal
    // windows the item opens; all of them are used.
    void ChooseMenu(uint32_t menuText, unsigned short itemId, std::vector<std::function<void()>> steps = {}) {
        KitMenuButton* title = window->menuBar ? window->menuBar->FindButton(GetLangText(menuText)) : nullptr;
        ASSERT_NE(title, nullptr) << menuText;
        kittest::QueueTap(title);
        Flush();
        KitMenuButton* item = nullptr;
        for (KitThing* c = title->subMenu ? static_cast<KitThing*>(title->subMenu)->first : nullptr; c; c = c->next)
            if (KitMenuButton* b = KitMenuEntryOf(c); b && b->id == itemId) item = b;
        ASSERT_NE(item, nullptr) << "item " << itemId << " in the open menu";
        IdleSteps() = std::move(steps);
        kittest::QueueTap(item);
        Flush();
        EXPECT_TRUE(IdleSteps().empty()) << IdleSteps().size() << " steps not taken";
        IdleSteps().clear();
    }
    // A tap on a tool-bar button, answered as ChooseMenu's item.
    void TapToolbar(unsigned short id, std::vector<std::function<void()>> steps = {}) {
        KitThing* button = frame->Find(id, 1);
        ASSERT_NE(button, nullptr) << id;
        IdleSteps() = std::move(steps);
        kittest::QueueTap(button);
        Flush();
        EXPECT_TRUE(IdleSteps().empty()) << IdleSteps().size() << " steps not taken";
        IdleSteps().clear();
    }
    // Keys as the keypad sends them, to whatever has the input.
    void Keys(const char* text) {
        for (const char* c = text; *c; ++c) QueueKey(static_cast<unsigned char>(*c));
        Flush();
    }
    void Key(unsigned short key) {
        QueueKey(key);
        Flush();
    }
    // A step that presses a button of the window in front (the modal one).
    std::function<void()> Press(unsigned short button) {
        return [this, button] {
            KitMessage m(SignalType(button, 8), kit->pm->first, nullptr, button);
            kit->queue->Push(&m);
        };
    }

    std::vector<KitThing*> Rows() const {
        std::vector<KitThing*> out;
        for (KitThing* r = window->GetFirst(); r; r = window->GetNext(r)) out.push_back(r);
        return out;
    }
    static std::string Text(KitThing* row) {
        MathWindowQD* w = EZettelModuleWindow::GetMathWindow(row);
        return w ? w->GetRawText(false).Text() : "<no math>";
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (KitThing* r : Rows()) out.push_back(Text(r));
        return out;
    }
    std::string Kinds() const {
        std::string out;
        for (KitThing* r : Rows()) out += static_cast<char>(r->type);
        return out;
    }
    // Types the text into the row as its whole content.
    void Type(KitThing* row, const char* text) {
        MathWindowQD* w = EZettelModuleWindow::GetMathWindow(row);
        ASSERT_NE(w, nullptr);
        window->MoveFocusTree(w);
        w->SetMathObject(QDString(text), true);
        Flush();
    }
    KitThing* FocusedRow() const { return window->GetSingleSelected(); }

    // Flash files by path ("main.ZET\\x.EZE").
    static std::string FlashBytes(const char* path) {
        const cFileHandle h = cFile_Open(path, 1);
        if (h < 0) return "<missing>";
        std::string bytes(static_cast<size_t>(cFile_FileLength(h)), '\0');
        cFile_Read(h, bytes.data(), static_cast<int>(bytes.size()));
        cFile_Close(h);
        return bytes;
    }
    static void PutFlash(const char* path, const std::string& bytes) {
        cFile_RemoveEntry(path);
        ASSERT_EQ(cFile_CreateEntry(path, 0), 0);
        const cFileHandle h = cFile_Open(path, 2);
        ASSERT_EQ(cFile_Write(h, bytes.data(), static_cast<int>(bytes.size())), static_cast<int>(bytes.size()));
        ASSERT_EQ(cFile_Close(h), 0);
    }
    static bool HasVariable(const char* folder, const char* name) {
        unsigned char type = 0;
        MCSDirEntry* entry = nullptr;
        unsigned char* data = nullptr;
        uint32_t size = 0;
        return BMCSSearchVariable(folder, name, &type, &entry, &data, &size) == 0;
    }

    FlashFileSystem& flash = *GetActiveFlashImage();
    std::unique_ptr<kittest::Toolkit> kit;
    EZettelApp* frame = nullptr;
    EZettelModuleWindow* window = nullptr;
    ErrorWindowPresenter previousError = nullptr;
};

} // namespace ezwin
