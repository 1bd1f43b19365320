// Number modes and the loader of the external arithmetic library.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>

#include <cstring>
#include <string>

#include "numbers/CalLibrary.h"
#include "numbers/Primitives.h"

namespace cal_library_test {

// Compares raw bytes, so one entry left over from an earlier fill is enough to make it false.
bool tableIsClear(const TOBCDAPI& table) {
    TOBCDAPI zero;
    std::memset(static_cast<void*>(&zero), 0, sizeof zero);
    return std::memcmp(&table, &zero, sizeof zero) == 0;
}

// The system library itself: a real library file, but without "SetTOBCDAPI".
std::string systemLibraryFile() {
    Dl_info info{};
    // Looks up the loaded object that contains a known function, which yields a real path without
    // hard-coding one. A failed lookup gives an empty string.
    if (!dladdr(reinterpret_cast<void*>(&alg_set_obcd_mode), &info) || !info.dli_fname)
        return {};
    return info.dli_fname;
}

// Leaves the process without a configured library and the thread in mode 1.
class CalLibraryLoader : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends a test early. The tests count on starting in mode 1, since
    // their first switch expects 1 as the previous mode.
    void TearDown() override {
        SetCalLibraryPath("");
        alg_set_obcd_mode(1);
    }
};

TEST_F(CalLibraryLoader, ModeSwitches) {
    // Each switch returns the mode it replaces, so these expectations form a chain and cannot be
    // reordered.
    EXPECT_EQ(alg_set_obcd_mode(1), 1);
    EXPECT_EQ(GetObcdApi(), &SH3ASM);
    EXPECT_EQ(alg_set_obcd_mode(0), 1);
    EXPECT_EQ(alg_get_obcd_mode(), 0);
    EXPECT_EQ(GetObcdApi(), nullptr);
    EXPECT_EQ(alg_set_obcd_mode(1), 0);
    EXPECT_EQ(GetObcdApi(), &SH3ASM);
    // Any other mode behaves as 0 but is reported as given.
    EXPECT_EQ(alg_set_obcd_mode(3), 1);
    EXPECT_EQ(alg_get_obcd_mode(), 3);
    EXPECT_EQ(GetObcdApi(), nullptr);
    EXPECT_EQ(alg_set_obcd_mode(1), 3);
}

TEST_F(CalLibraryLoader, Mode2WithoutTheLibraryKeepsTheMode) {
    SetCalLibraryPath("");
    // A refused switch returns the mode that stays in force, just as a successful one returns the
    // mode it left. Only reading the mode afterwards tells the two apart.
    EXPECT_EQ(alg_set_obcd_mode(2), 1);
    EXPECT_EQ(alg_get_obcd_mode(), 1);
    EXPECT_EQ(GetObcdApi(), &SH3ASM);
    // Repeated from mode 0 to show that a refusal keeps the current mode and does not fall back to
    // 1.
    alg_set_obcd_mode(0);
    EXPECT_EQ(alg_set_obcd_mode(2), 0);
    EXPECT_EQ(alg_get_obcd_mode(), 0);
    EXPECT_EQ(GetObcdApi(), nullptr);
}

TEST_F(CalLibraryLoader, OnlyAnExplicitLibraryFileIsLoaded) {
    // The bare name would be found along the library search path.
    QLibrary probe(QStringLiteral("libz.so.1"));
    // Proves that the bare name can be resolved here; otherwise its refusal below would show
    // nothing about the path rule.
    ASSERT_TRUE(probe.load()) << "the bare-name case needs a library on the search path";

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString notALibrary = dir.filePath(QStringLiteral("libcal.so"));
    QFile file(notALibrary);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library");
    file.close();
    const std::string systemLibrary = systemLibraryFile();
    ASSERT_FALSE(systemLibrary.empty());

    const std::string refused[] = {
        "",
        "libz.so.1",
        "lib/libcal.so",
        "/nonexistent/folder/libcal.so",
        dir.path().toStdString(),     // a folder without "CAL.dll"
        notALibrary.toStdString(),    // loading fails
        systemLibrary,                // loads, but has no "SetTOBCDAPI"
    };
    for (const std::string& path : refused) {
        SetCalLibraryPath(path.c_str());
        TOBCDAPI table;
        // Filled with a nonzero pattern so that a clear table afterwards proves the loader wiped
        // it on failure.
        std::memset(static_cast<void*>(&table), 0xA5, sizeof table);
        EXPECT_FALSE(LoadExternalObcdApi(&table)) << path;
        EXPECT_TRUE(tableIsClear(table)) << path;
        EXPECT_EQ(alg_set_obcd_mode(2), 1) << path;
        EXPECT_EQ(alg_get_obcd_mode(), 1) << path;
        EXPECT_EQ(GetObcdApi(), &SH3ASM) << path;
    }
}

TEST_F(CalLibraryLoader, ExplicitPathLoadsTheFileItself) {
    SetCalLibraryPath(systemLibraryFile().c_str());
    // Loading alone does not need "SetTOBCDAPI": the same file is refused above only when a table
    // is requested.
    EXPECT_TRUE(LoadCalLibrary());
    UnloadCalLibrary();
    // A null path counts as no library configured.
    SetCalLibraryPath(nullptr);
    EXPECT_FALSE(LoadCalLibrary());
}

// The setter is a plain function pointer with no context argument, so what it saw has to be passed
// out through this variable.
bool setterSawZeroedTable = false;

void fillCompletely(TOBCDAPI* table) {
    setterSawZeroedTable = tableIsClear(*table);
    *table = SH3ASM;
}

void fillAllButTheLast(TOBCDAPI* table) {
    *table = SH3ASM;
    // Catches a completeness check that stops one entry short.
    table->subcalrnd = nullptr;
}

void fillAllButOneInTheMiddle(TOBCDAPI* table) {
    *table = SH3ASM;
    table->shift = nullptr;
}

// Leaves the table as it was handed over, so a cleared table must not count as filled.
void fillNothing(TOBCDAPI*) {}

TEST_F(CalLibraryLoader, OnlyACompleteTableIsAccepted) {
    TOBCDAPI table;
    for (SetTOBCDAPIFunc partial : {fillAllButTheLast, fillAllButOneInTheMiddle, fillNothing}) {
        // Renewed for each setter, because the previous round left the table clear and would hide
        // a missing wipe.
        std::memset(static_cast<void*>(&table), 0xA5, sizeof table);
        EXPECT_FALSE(FillObcdApiTable(partial, &table));
        EXPECT_TRUE(tableIsClear(table));
    }
    std::memset(static_cast<void*>(&table), 0xA5, sizeof table);
    EXPECT_TRUE(FillObcdApiTable(fillCompletely, &table));
    EXPECT_TRUE(setterSawZeroedTable);
    // An accepted table must keep exactly what the setter wrote.
    EXPECT_EQ(std::memcmp(&table, &SH3ASM, sizeof table), 0);
}

} // namespace cal_library_test
