// The System application's tests: a fresh main memory and storage image,
// the headless toolkit, and a user who answers the modal windows from a
// script, one step each time the queue runs dry.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>
#include <string>
#include <vector>

#include "apps/launcher/SystemAppMainFrame.h"
#include "apps/system/sysapp/SystemAppFrame.h"
#include "core/storage/FlashFileSystem.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/cFile.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "runtime/AppTable.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitSignal.h"

namespace sysapptest {

using Step = std::function<void()>;

inline std::vector<Step>& Script() {
    static std::vector<Step> steps;
    return steps;
}

inline void Push(KitMessage m) { KitThing::MessageQueue()->Push(&m); }


// The topmost dialog or message window (the latest added comes first).
inline KitWindow* TopModal() {
    for (KitThing* c = KitThing::Presentation()->first; c; c = c->next)
        if (c->type == KitThing::TypeDialog || c->type == KitThing::TypeMessageWindow) return static_cast<KitWindow*>(c);
    return nullptr;
}

// A click of button id of the topmost modal window, as the button sends it.
inline Step Click(unsigned short id) {
    return [id] {
        KitWindow* top = TopModal();
        if (!top) kittest::failOnIdle();
        Push(KitMessage(SignalType(id), top, top->Find(id, 1), id));
    };
}

inline void AnswerFromScript() {
    if (Script().empty()) {
        KitWindow* top = TopModal();
        std::string text;
        if (auto* box = dynamic_cast<KitTextThing*>(top); box && box->GetText()) text = box->GetText();
        ADD_FAILURE() << "no step left for " << (top ? typeid(*top).name() : "no modal window") << " " << text;
        kittest::failOnIdle();
    }
    Step next = Script().front();
    Script().erase(Script().begin());
    next();
}

struct Fixture : ::testing::Test {
    FlashFileSystem& image = *GetActiveFlashImage();
    void SetUp() override {
        image.DestroyImage();
        image.NewImage();
        ASSERT_EQ(BMCSInitial(), 0);
        Script().clear();
    }
    void TearDown() override {
        ChooseApplication(0);
        QDKeyboardInstance::Destroy();
        SetKitIdleHandler(nullptr);
        BMCSFreeBlock();
        image.DestroyImage();
    }
    static void PutFile(const char* path, int size) {
        const std::string bytes(static_cast<size_t>(size), 'x');
        ASSERT_EQ(cFile_CreateEntry(path, size), 0);
        const cFileHandle h = cFile_Open(path, 2);
        ASSERT_GT(h, 0);
        ASSERT_EQ(cFile_Write(h, bytes.data(), size), size);
        ASSERT_EQ(cFile_Close(h), 0);
    }
    static SystemAppFrame* Start(kittest::Toolkit& kit) {
        StartSystemApplication(kit.pm);
        kit.queue->Flush();
        for (KitThing* c = kit.pm->first; c; c = c->next)
            if (auto* f = dynamic_cast<SystemAppMainFrame*>(c)) return f->Module();
        return nullptr;
    }
    // Runs the message with the script answering the modal windows; every
    // step must be used.
    static void Run(kittest::Toolkit& kit, SystemAppFrame* w, KitMessage m, std::vector<Step> steps) {
        Script() = std::move(steps);
        SetKitIdleHandler(AnswerFromScript);
        m.target = w;
        w->Message(m);
        kit.queue->Flush();
        SetKitIdleHandler(kittest::failOnIdle);
        EXPECT_TRUE(Script().empty()) << "steps left over";
    }
    static void Command(kittest::Toolkit& kit, SystemAppFrame* w, unsigned short id, std::vector<Step> steps) {
        Run(kit, w, KitMessage(SignalType(id)), std::move(steps));
    }
    static void Key(kittest::Toolkit& kit, SystemAppFrame* w, unsigned short key) {
        KitMessage m(MsgKeyDown, w);
        m.SetKeyMessage(key);
        w->Message(m);
        kit.queue->Flush();
    }
    static std::vector<unsigned char> Variable(const char* folder, const char* name) {
        unsigned char* data = nullptr;
        uint32_t size = 0;
        if (BMCSSearchVariable(folder, name, nullptr, nullptr, &data, &size)) return {};
        return {data, data + size};
    }
};

} // namespace sysapptest
