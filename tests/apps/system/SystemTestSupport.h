// Fixtures of the system services' tests: a fresh main memory, and a
// headless toolkit whose screen counts the status-symbol redraws.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/storage/MCSData.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "toolkit/kit/KitTestSupport.h"

namespace systest {

// Main memory is up for as long as this object lives. The static helpers work on that one global
// store, so an instance has to exist when they are called. Copying is deleted because a second
// object would free the same store again.
struct MainMemory {
    MainMemory() { EXPECT_EQ(BMCSInitial(), 0); }
    ~MainMemory() { BMCSFreeBlock(); }
    MainMemory(const MainMemory&) = delete;
    MainMemory& operator=(const MainMemory&) = delete;

    static int create(const char* folder, const char* name, std::vector<unsigned char> data,
                      int type = MCS_TYPE_STRING) {
        return BMCSCreateVariable(folder, name, type, static_cast<uint32_t>(data.size()), data.data());
    }
    // Returns a copy, which stays valid when the item is changed or deleted later. A missing item
    // gives an empty vector, just like an item of size 0.
    static std::vector<unsigned char> read(const char* folder, const char* name) {
        unsigned char* data = nullptr;
        uint32_t size = 0;
        if (BMCSSearchVariable(folder, name, nullptr, nullptr, &data, &size))
            return {};
        return {data, data + size};
    }
    // The type is an unsigned char, so -1 for a missing item can never equal a real type.
    static int type(const char* folder, const char* name) {
        unsigned char t = 0;
        return BMCSSearchVariable(folder, name, &t, nullptr, nullptr, nullptr) == 0 ? t : -1;
    }
};

class SymbolScreen : public L16Screen {
public:
    explicit SymbolScreen(KitRect& r) : L16Screen(r) {}
    void QD_SymbolDisp() override { ++symbolRedraws; }
    int symbolRedraws = 0;
};

// The presentation manager, queue and a symbol-counting screen.
struct Toolkit {
    Toolkit() {
        SetKitIdleHandler(kittest::failOnIdle);
        QD_SetDisplayOrientation(0, 0);
        KitRect r(0, 0, 319, 527);
        screen = std::make_unique<SymbolScreen>(r);
        KitThing::SetScreenPtr(screen.get());
        queue = std::make_unique<KitMessageQueue>();
        KitThing::SetMessageQueuePtr(queue.get());
        pm = new KitPresentationManager(r);
        KitThing::SetPresentationManagerPtr(pm);
        screen->GenerateViewportList(pm);
    }
    ~Toolkit() {
        // Undoes the constructor in reverse: the manager, owned through a raw pointer, goes while
        // the screen and the queue are still registered. Those two are unregistered before they
        // are destroyed.
        delete pm;
        KitThing::SetPresentationManagerPtr(nullptr);
        KitThing::SetMessageQueuePtr(nullptr);
        queue.reset();
        KitThing::SetScreenPtr(nullptr);
        screen.reset();
        SetKitIdleHandler(nullptr);
    }
    Toolkit(const Toolkit&) = delete;
    Toolkit& operator=(const Toolkit&) = delete;

    std::unique_ptr<SymbolScreen> screen;
    std::unique_ptr<KitMessageQueue> queue;
    KitPresentationManager* pm = nullptr;
};

} // namespace systest
