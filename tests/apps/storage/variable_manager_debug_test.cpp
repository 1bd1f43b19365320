// The folder screen's Debug menu, there only with the debug information
// display on: test data over the whole of main memory, the other kinds of
// variables, a memory filled up, the free size, one very large list, the
// system folders shown and opened. Driven by the pen on the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "DialogDrive.h"
#include "VariableScreens.h"
#include "apps/storage/DebugTestData.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "numbers/format/DisplayFormat.h"
#include "runtime/SystemState.h"
#include "toolkit/widgets/KitMenuBar.h"
#include "toolkit/widgets/SmartKitWindow.h"

namespace variable_manager_debug_tests {

using namespace modalsteps;

KitMenuBar* BarOf(KitThing* screen) {
    for (KitThing* c = screen ? screen->first : nullptr; c; c = c->next)
        if (auto* bar = dynamic_cast<KitMenuBar*>(c)) return bar;
    return nullptr;
}

// "Debug", then its entry, by the pen.
void Debug(std::vector<Step>& steps, const char* entry) {
    steps.push_back([] {
        KitMenuBar* bar = BarOf(FrontDialog());
        TapThing(bar ? bar->FindButton("Debug") : nullptr);
    });
    steps.push_back([entry] {
        KitMenuBar* bar = BarOf(FrontDialog());
        TapThing(bar ? bar->FindButton(entry) : nullptr);
    });
}

// Every folder the screen lists, shown or scrolled away.
std::vector<std::string> ListedNames() {
    std::vector<std::string> names;
    auto* screen = dynamic_cast<VariableManagerMain*>(FrontDialog());
    if (!screen) kittest::failOnIdle();
    for (int i = 0; i < screen->listedCount; ++i) names.emplace_back(screen->list[i].name);
    return names;
}

struct DebugMenu : DialogDrive {
    void SetUp() override {
        DialogDrive::SetUp();
        ASSERT_EQ(BMCSInitial(), 0);
        SetDebugInformationDisplayFlag(1);
    }
    void TearDown() override {
        SetDebugInformationDisplayFlag(0);
        BMCSFreeBlock();
        DialogDrive::TearDown();
    }
    unsigned short Run(std::vector<Step> steps) {
        steps.push_back([] { PressFront(VariableManagerMain::IdClose); });
        Reset();
        gSteps = std::move(steps);
        SmartKitWindow screen(new VariableManagerMain());
        return screen.DoModal();
    }
    static bool Has(const char* folder, const char* name) {
        return BMCSSearchVariable(folder, name, nullptr, nullptr, nullptr, nullptr) == 0;
    }
    static std::string Bytes(const char* folder, const char* name) {
        unsigned char* data = nullptr;
        uint32_t size = 0;
        if (BMCSSearchVariable(folder, name, nullptr, nullptr, &data, &size) != 0) return "<missing>";
        return std::string(reinterpret_cast<const char*>(data), size);
    }
    static std::string Value(const char* text) {
        obcd x;
        QD_codech_OBC(text, &x);
        return std::string(reinterpret_cast<const char*>(&x), sizeof x);
    }
};

// Guards the switch: without the debug display there is no Debug menu on
// any form of the folder screen, and its commands do nothing; with it the
// normal forms have it and the export form still has not.
TEST_F(DebugMenu, OnlyWithTheDebugDisplay) {
    struct Case {
        int flag, exportMode;
        bool menu;
    } cases[] = {{0, 0, false}, {1, 0, true}, {1, 1, false}};
    for (const Case& c : cases) {
        SetDebugInformationDisplayFlag(c.flag);
        std::unique_ptr<VariableManagerMain> screen(c.exportMode ? new VariableManagerMain(1, 2300)
                                                                 : new VariableManagerMain());
        KitMenuBar* bar = BarOf(screen.get());
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->FindButton("Debug") != nullptr, c.menu) << c.flag << c.exportMode;
        EXPECT_EQ(bar->FindButton("DataAutoSet") != nullptr, c.menu) << c.flag << c.exportMode;
        KitMessage command(SignalType(VariableManagerMain::IdDataAutoSet), screen.get(), nullptr, 0);
        screen->Message(command);
        EXPECT_EQ(BMCSSearchFolder("Folder01", nullptr, nullptr) == 0, c.menu) << c.flag << c.exportMode;
        screen.reset();
        BMCSFreeBlock();
        ASSERT_EQ(BMCSInitial(), 0);
    }
}

// Guards "DataAutoSet" on an empty memory: every user folder place is
// filled, "Folder01" to "Folder87"; "main" and "Folder04" hold "a" to "z"
// with the test values 1 to 9 in turn and the complex "CBCD"; the five
// programs, the matrices and lists of "Folder03", the used variables of
// "Folder05" and the 300 of "Folder08" are there; the box says so and the
// screen lists the new folders.
TEST_F(DebugMenu, DataAutoSetFillsEveryFolderPlace) {
    std::vector<Step> steps;
    Debug(steps, "DataAutoSet");
    int listed = 0;
    steps.push_back([&listed] { listed = static_cast<VariableManagerMain*>(FrontDialog())->listedCount; });
    EXPECT_EQ(Run(std::move(steps)), 1000);
    EXPECT_EQ(gErrors, std::vector<std::string>{"DebugDataSet|Data Set End"});
    EXPECT_EQ(listed, 88);
    EXPECT_EQ(BMCSSearchFolder("Folder87", nullptr, nullptr), 0);
    EXPECT_NE(BMCSSearchFolder("Folder88", nullptr, nullptr), 0);
    for (const char* folder : {"main", "Folder04"}) {
        EXPECT_EQ(Bytes(folder, "a"), Value("-987654321.012345678")) << folder;
        EXPECT_EQ(Bytes(folder, "i"), Value("123456789")) << folder;
        EXPECT_EQ(Bytes(folder, "j"), Value("-987654321.012345678")) << folder;
        EXPECT_EQ(Bytes(folder, "z"), Value("12345678")) << folder;
        EXPECT_EQ(Bytes(folder, "CBCD"), Value("123") + Value("456")) << folder;
    }
    for (const char* program : {"ProgProg", "ProgText", "ProgExe"})
        EXPECT_TRUE(Has("main", program)) << program;
    uint32_t rows = 0, columns = 0;
    ASSERT_EQ(ClibGetMatInfo("Folder03", "MatData", nullptr, nullptr, nullptr, &rows, &columns), 0);
    EXPECT_EQ(rows, 15u);
    EXPECT_EQ(columns, 10u);
    obcd element;
    ASSERT_EQ(ClibGetMatData("Folder03", "MatData", sizeof element, 9, 7, nullptr, &element), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&element), sizeof element), Value("12345"));
    char text[20] = {};
    ASSERT_EQ(ClibGetListData("Folder03", "ListDat3", sizeof text, 1, nullptr, text), 0);
    EXPECT_STREQ(text, "2222222222222222222");
    for (const char* name : {"MatData1", "MatData2", "ListDat1", "ListDat2", "x"})
        EXPECT_TRUE(Has("Folder03", name)) << name;
    unsigned char attr = 0;
    ASSERT_EQ(BMCSGetVariableAttribute("Folder05", "Use04", &attr), 0);
    EXPECT_EQ(attr & 0x04, 0x04) << "marked as used";
    EXPECT_TRUE(Has("Folder06", "c") && Has("Folder07", "f"));
    MCSFolderRecord* many = nullptr;
    ASSERT_EQ(BMCSSearchFolder("Folder08", &many, nullptr), 0);
    EXPECT_EQ(many->count, 300u);
    EXPECT_TRUE(Has("Folder08", "Val_012C"));
}

// Guards the other aids: "OTHR_MEMSet" makes its variables in the current
// folder; "MCS Free Size" says main memory's free bytes; "Make Big Size
// Variable" makes the largest list "BigVal" lists allow; on a memory
// "MemoryFullSet" and small variables filled to the last byte it gives up
// instead of trying on without end.
TEST_F(DebugMenu, MemoryAids) {
    std::vector<Step> steps;
    Debug(steps, "OTHR_MEMSet");
    Debug(steps, "MCS Free Size");
    std::string freeText;
    steps.push_back([&freeText] {
        unsigned char* top = nullptr;
        freeText = "MCS Free Size|" + std::to_string(MCSGetFreeTopAddress(&top)) + " Bytes";
    });
    Debug(steps, "Make Big Size Variable");
    EXPECT_EQ(Run(std::move(steps)), 1000);
    for (const char* name : {"OA", "OB", "Mem1", "Mem2", "Mem3", "String"}) EXPECT_TRUE(Has("main", name)) << name;
    EXPECT_EQ(Bytes("main", "OB"), std::string("234567890@1\0", 12));
    ASSERT_EQ(gErrors.size(), 1u);
    EXPECT_EQ(gErrors[0], freeText);
    // The largest that fits: one element more does not.
    uint32_t count = 0;
    ASSERT_EQ(ClibGetListInfo("main", "BigVal", nullptr, nullptr, nullptr, &count), 0);
    EXPECT_GT(count, 0u);
    EXPECT_LE(count, 9999u);
    ASSERT_EQ(BMCSDeleteVariable("main", "BigVal"), 0);
    if (count < 9999) {
        char folder[9] = "main", name[9] = "BigVal";
        EXPECT_NE(ClibCreateList(folder, name, 60, count + 1, 5), 0);
        BMCSDeleteVariable("main", "BigVal");
    }

    std::vector<Step> full;
    Debug(full, "MemoryFullSet");
    full.push_back([] {
        // What the lists left, to the last byte.
        for (int n = 0; n < 100000; ++n) {
            const std::string name = "s" + std::to_string(n);
            if (BMCSCreateVariable("main", name.c_str(), 1, 12, nullptr) != 0 &&
                BMCSCreateVariable("main", name.c_str(), 1, 0, nullptr) != 0)
                break;
        }
    });
    Debug(full, "Make Big Size Variable");
    EXPECT_EQ(Run(std::move(full)), 1000);
    EXPECT_TRUE(Has("main", "Full0000"));
    EXPECT_FALSE(Has("main", "BigVal"));
}

// Guards the folder views: "HiddenFolderView" lists the system folders in
// place of "main" and the user folders; a system folder's view opens the
// variable screen on it, and closing it leaves the folder screen open.
TEST_F(DebugMenu, SystemFolders) {
    std::vector<std::string> before, after;
    std::string opened;
    std::vector<Step> steps{[&before] { before = ListedNames(); }};
    Debug(steps, "HiddenFolderView");
    steps.push_back([&after] { after = ListedNames(); });
    Debug(steps, "\"system\" Folder");
    steps.push_back([&opened] {
        auto* screen = dynamic_cast<VariableDispMain*>(FrontDialog());
        opened = screen ? screen->folderName : "-";
        PressFront(VariableDispMain::IdClose);
    });
    steps.push_back([] { EXPECT_NE(dynamic_cast<VariableManagerMain*>(FrontDialog()), nullptr); });
    EXPECT_EQ(Run(std::move(steps)), 1000);
    EXPECT_EQ(before, std::vector<std::string>{"main"});
    std::string shown;
    for (const std::string& n : after) shown += n + ",";
    EXPECT_EQ(std::count(after.begin(), after.end(), "system"), 1) << shown;
    EXPECT_EQ(std::count(after.begin(), after.end(), "main"), 0);
    EXPECT_EQ(opened, "system");
}

} // namespace variable_manager_debug_tests
