/*
 * Checks the numbered application list and the small system queries beside it by comparing their
 * answers with fixed values. The fixture swaps two hooks in the shared hook table for lambdas that
 * read static presence flags, so a test adds or removes an add-in by assigning a flag and calling
 * again. Both the table and the language are process-wide, hence the setup and restore around each
 * test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "apps/system/AppList.h"
#include "runtime/CalculatorHooks.h"
#include "system/Messages.h"
#include "system/OsHooks.h"

namespace app_list_tests {

// The hook lambdas capture nothing, so the flags they read are statics. Values carry over between
// tests; one that depends on them must assign them first.
struct AddIns {
    static inline int tutor = 0;
    static inline int physics = 0;
};

class AppList : public ::testing::Test {
protected:
    void SetUp() override {
        saved = calculatorHooks();
        calculatorHooks().checkExistVexo2 = [] { return AddIns::tutor; };
        calculatorHooks().checkExistQuarkel = [] { return AddIns::physics; };
        Qd_SetLangNo(1);
    }
    void TearDown() override {
        calculatorHooks() = saved;
        Qd_SetLangNo(1);
    }
    // The x fill leaves no terminator beforehand, so an empty result proves that the call wrote
    // one.
    static std::string name(int index, int physics) {
        char buffer[kAppNameBufferSize];
        std::memset(buffer, 'x', sizeof buffer);
        Glib_ApplicationName(index, buffer, physics);
        return buffer;
    }
    // Starts from a readable text, so a call that writes nothing can be told from one that writes
    // an empty name.
    static std::string defName(int index) {
        char buffer[kAppNameBufferSize] = "unchanged";
        Glib_ApplicationDefName(index, buffer);
        return buffer;
    }
    CalculatorHooks saved;
};

// The list counts each add-in whose file is present, and position 17 names
// whichever add-in is there.
TEST_F(AppList, CountsAndNamesFollowTheAddIns) {
    AddIns::tutor = AddIns::physics = 1;
    // Positions count from 0: 17 fixed entries plus two add-ins make 0 to 18 valid, and 19 is the
    // first beyond the end.
    EXPECT_EQ(Glib_ApplicationNum(), 19);
    EXPECT_EQ(name(17, 1), "Quarkel");
    EXPECT_EQ(name(18, 1), "Vexo 2");
    EXPECT_EQ(name(19, 1), "");
    EXPECT_EQ(name(-1, 1), "");
    EXPECT_EQ(name(0, 1), "Main");
    EXPECT_EQ(name(4, 1), "Graph&\rTable");

    AddIns::physics = 0;
    EXPECT_EQ(Glib_ApplicationNum(), 18);
    EXPECT_EQ(name(17, 0), "Vexo 2");
    EXPECT_EQ(defName(17), "Vexo 2");
    EXPECT_EQ(defName(13), "Finacial");
    EXPECT_EQ(defName(18), "unchanged");  // not counted: nothing copied

    AddIns::tutor = 0;
    EXPECT_EQ(Glib_ApplicationNum(), 17);
    EXPECT_EQ(defName(17), "unchanged");
    EXPECT_EQ(defName(-1), "unchanged");

    char buffer[kAppNameBufferSize];
    // Both flags are 0 here, yet message 18 still gives the name: this lookup does not follow
    // add-in presence.
    EXPECT_EQ(QD_LibReadMessage(18, buffer, 0), 1);
    EXPECT_EQ(std::string(buffer), "Vexo 2");
    EXPECT_EQ(QD_LibReadMessage(20, buffer, 1), 0);
}

// A name is copied whole characters at a time and never past the caller's
// buffer; a text that is missing copies as empty.
TEST_F(AppList, NamesStayInsideTheBuffer) {
    char small[6];
    std::memset(small, 'x', sizeof small);
    // With a limit of 5, four characters and the terminator occupy small[0] to small[4].
    Glib_ApplicationName(2, small, 1, 5);
    EXPECT_EQ(std::string(small), "Stat");
    EXPECT_EQ(small[5], 'x');

    char out[8];
    // The literal is split because a hex escape would otherwise take the c as a further digit.
    EXPECT_EQ(QDP_StringCopy(out, "ab\xED\x12" "c"), out);
    EXPECT_EQ(std::string(out), "ab\xED\x12" "c");
    QDP_StringCopy(out, "ab\xED");  // a lead byte without its second byte
    EXPECT_EQ(std::string(out), "ab");
    QDP_StringCopy(out, nullptr);
    EXPECT_EQ(std::string(out), "");
}

// Versions, identity and the fixed answers that the callers rely on.
TEST_F(AppList, IdentityAndFixedAnswers) {
    uint32_t version = 0, date = 0;
    EXPECT_EQ(GetBuiltinAppliVersion(19, &version, &date), 19u);
    EXPECT_EQ(version, 0u);
    // EXPECT_EQ holds its arguments by reference, so date is compared as it stands after the call.
    EXPECT_EQ(GetBuiltinAppliVersion(0, &version, &date), date);
    EXPECT_EQ(GetAddinAppliVersion(0, &version, &date), 0x10407D4u);
    EXPECT_EQ(version, 0x20001u);

    SoftwareInfo info;
    QD_GetSoftwareInfo(&info);
    EXPECT_EQ(info.code, 0x1001u);
    EXPECT_STREQ(info.model, "Quandrel II");
    EXPECT_EQ(info.year, 2015);
    EXPECT_EQ(info.month, 7);
    EXPECT_EQ(info.day, 13);
    EXPECT_EQ(info.flags, 0x6000);
    EXPECT_EQ(QD_GetHardwareInfo(), 3);
    EXPECT_EQ(GetPlatformType(), 2);

    // Order matters: the first call leaves the 1 that passing 255 reads back.
    EXPECT_EQ(QD_Clib_COMM38KFlagInfo(1), 255);
    EXPECT_EQ(QD_Clib_COMM38KFlagInfo(255), 1);
    QD_Clib_COMM38KFlagInfo(0);
    const int heap = QD_Hlib_sbrkControl(255);
    EXPECT_EQ(QD_Hlib_sbrkControl(255), heap);

    int total = 0, a = 0, b = 0;
    Glib_Strage_GetCapacity(&total, &a, &b);
    EXPECT_EQ(total, 1312284);
    char ext[8];
    Glib_Strage_AddinNameExtension(0, ext);
    EXPECT_STREQ(ext, ".PVA");
    // Starts non-null so that the null below must come from the call.
    const void* address = &total;
    EXPECT_EQ(Glib_AddinBitmapAdr(0, &address), 1);
    EXPECT_EQ(address, nullptr);

    IconMenuInitQD();
    EXPECT_EQ(SYS_IMENU_LINK()[0].id, 1);
    EXPECT_EQ(SYS_IMENU_LINK()[16].id, 18);  // System
    EXPECT_EQ(SYS_IMENU_LINK()[17].id, 0xFF);
    EXPECT_EQ(SYS_IMENU_LINK()[115].first, 0xFFFF);
}

} // namespace app_list_tests
