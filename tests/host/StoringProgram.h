// Values stored into main memory's variables the way a user does it: Main
// opened from its launcher icon, "value⇒name" typed at the desktop's
// keyboard and EXE, then the launcher brought back with the Menu key (the
// fixed page's keypad key, the other pages' toolbar button). An
// application opened afterwards finds the variables holding them.
#pragma once

#include <gtest/gtest.h>

#include <QQuickItem>

#include <string>
#include <utility>
#include <vector>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "runtime/AppTable.h"

namespace host_test {

class StoringProgram : public OffscreenProgram {
protected:
    // Each pair is (value, name); the page in front is of window mode
    // mode (0 fixed, else a page with a toolbar).
    void storeInMain(const std::vector<std::pair<std::string, std::string>>& stores, int mode = 0) {
        ASSERT_TRUE(widgetprobe::OpenFromLauncher("RUNCAS", 1, [&](KitPoint p) { tap(p); }));
        for (const auto& store : stores) {
            // Named copies: a lambda cannot capture a structured binding.
            const std::string& value = store.first;
            const std::string& name = store.second;
            ASSERT_TRUE(hosttest::WaitWithEvents([] { return settled() && widgetprobe::MainEntryLine().empty(); }))
                << widgetprobe::MainEntryLine();
            ASSERT_NO_FATAL_FAILURE(typeText(value));
            ASSERT_NO_FATAL_FAILURE(type(0, "\u21D2"));
            ASSERT_NO_FATAL_FAILURE(typeText(name));
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
            ASSERT_TRUE(hosttest::WaitWithEvents([&] { return settled() && StoredReal(name, nullptr); }, 5000))
                << name << " is not stored; Main shows " << ::testing::PrintToString(widgetprobe::ReadMainLines().texts);
        }
        ASSERT_TRUE(hosttest::WaitWithEvents([] { return settled() && widgetprobe::MainEntryLine().empty(); }));
        QQuickItem* menu = findItem(window->contentItem(), mode == 0 ? "key_menu" : "toolMenu");
        ASSERT_TRUE(menu && menu->isVisible()) << "no Menu key";
        click(window, menu->mapToScene(QPointF(menu->width() / 2, menu->height() / 2)));
        ASSERT_TRUE(hosttest::WaitWithEvents([] { return settled() && appTableState().OpenedApp == 0; }))
            << "the launcher does not come back";
    }

    // Whether main memory's variable holds a number (its name evaluates
    // to one), read while parked.
    static bool StoredReal(const std::string& name, obcd* value) {
        bool found = false;
        widgetprobe::Parked([&] {
            obcd v{};
            found = ExecuteToOBCD(name.c_str(), v, 1) == 0;
            if (found && value) *value = v;
        });
        return found;
    }

    // Letters and digits as the desktop's keys type them.
    void typeText(const std::string& text) {
        for (char c : text) {
            const char one[2] = {c, 0};
            const int key = c >= 'a' && c <= 'z' ? Qt::Key_A + (c - 'a') : c;
            ASSERT_NO_FATAL_FAILURE(type(key, one));
        }
    }
};

}  // namespace host_test
