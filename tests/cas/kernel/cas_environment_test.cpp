/*
 * Checks how stored variables, the last answer and setup flags are turned into the forms the
 * algebra code works on, using a real variable store that the fixture sets up and tears down
 * around each test. A typical test writes raw typed bytes into a folder, asks for the value by
 * name, and compares the resulting tree as text, together with a status number. A value can fail
 * in two ways: with no data and a nonzero status, or by raising an error while its flat tree is
 * read back. The fixture's helpers turn both into plain strings, so one comparison covers either
 * outcome.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasStrings.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/ParseTree.h"
#include "cas/support/ParseFixture.h"
#include "core/storage/ClibList.h"
#include "core/storage/ClibLocal.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "system/SetupFlags.h"

using namespace castest;

namespace {

class CasEnvironmentTest : public CasTest {
protected:
    // The base fixture goes first and the variable store is started on top of it. ASSERT is used
    // because no test here can work without the store.
    void SetUp() override {
        CasTest::SetUp();
        ASSERT_EQ(BMCSInitial(), 0);
    }
    // Undoes SetUp in reverse, with the base fixture last. A test that stops at a failed ASSERT
    // may leave a local folder behind, so the local folder state is reset before the store's block
    // is released.
    void TearDown() override {
        ClibInitLocalFolder();
        BMCSFreeBlock();
        CasTest::TearDown();
    }

    // Writes a decimal as a type 1 variable of 12 bytes; storing to a name that already exists
    // replaces its value, which the loops below rely on. It returns void because ASSERT macros
    // need that, and a failure here leaves only this helper, not the calling test.
    static void StoreReal(const char* folder, const char* name, const char* value) {
        const obcd x = bcdtest::X(value);
        ASSERT_EQ(BMCSCreateVariable(folder, name, 1, 12, x.b), 0);
    }

    // A variable's value as ReqVarData gives it, read back as a tree.
    static std::string Value(const char* name, const char* folder = nullptr, int* status = nullptr,
                             int* local = nullptr) {
        // Status and local flag start at -1, so a call that never sets them can't pass for a 0
        // result. They are captured by reference and copied out after the guarded run, so a caller
        // gets them even when reading the flat tree raised an error. The result is the tree's
        // text, "none" for no data, or "raised" and the error number.
        std::string text;
        int st = -1, loc = -1;
        const int raised = alg_run_guarded([&] {
            unsigned char* flat = ReqVarData(name, folder, &st, &loc);
            text = flat ? TextFree(alg_unserialize(flat)) : "none";
        });
        if (status) *status = st;
        if (local) *local = loc;
        return raised ? "raised " + std::to_string(raised) : text;
    }

    // A name with a folder as the parser reads it.
    static std::string Folder(const char* folder, const char* name) {
        std::string text;
        const int raised = alg_run_guarded([&] { text = TextFree(alg_ex_from_name_with_folder(folder, name)); });
        return raised ? "raised " + std::to_string(raised) : text;
    }

    // Takes ownership of the tree: it is deleted once its bytes are copied, so the caller must not
    // use the pointer again.
    static std::vector<uint8_t> FlatOf(alg_expr_node* tree) {
        std::vector<uint8_t> bytes = Flat(tree);
        alg_delete(tree);
        return bytes;
    }
};

TEST_F(CasEnvironmentTest, StoredRealsAndTheirSpecialValues) {
    struct Case {
        const char* stored;
        const char* value;
        int status;
    };
    // Truth values and undef come back as error nodes with status 0, while error values give no
    // data and a nonzero status. That status is not simply the error's number: err3 gives 33 and
    // err16 gives 16, but err0 and err31 both give 1.
    const Case cases[] = {
        {"2.5", "", 0},       {"true", "(err 296)", 0}, {"false", "(err 297)", 0}, {"undef", "(err 251)", 0},
        {"err3", "none", 33}, {"err31", "none", 1},     {"err0", "none", 1},       {"err16", "none", 16},
    };
    for (const Case& c : cases) {
        StoreReal("main", "v", c.stored);
        int status = -1;
        const std::string value = Value("v", nullptr, &status);
        EXPECT_EQ(status, c.status) << c.stored;
        // A case without an expected text is an ordinary number, so the expected text is the
        // decimal's own.
        EXPECT_EQ(value, *c.value ? c.value : bcdtest::T(bcdtest::X(c.stored))) << c.stored;
    }
}

TEST_F(CasEnvironmentTest, OtherTypesAndMissingNames) {
    int status = -1;
    EXPECT_EQ(Value("nothing", nullptr, &status), "none");
    EXPECT_EQ(status, 1);

    char text[8] = "hello";
    ASSERT_EQ(BMCSCreateVariable("main", "s", 5, 8, text), 0);
    EXPECT_EQ(Value("s", "main", &status), "\"hello\"");
    // A named folder is searched alone, so the text stored in main is not found through library.
    EXPECT_EQ(Value("s", "library", &status), "none");
    EXPECT_EQ(status, 1);

    // An empty text is reported with status 1, the same as a name that does not exist.
    char empty[4] = {};
    ASSERT_EQ(BMCSCreateVariable("main", "e", 5, 4, empty), 0);
    Value("e", nullptr, &status);
    EXPECT_EQ(status, 1);

    // The real part comes first in the stored pair, hence (c 1 -2) for 1 and -2.
    cbcd z{bcdtest::X("1"), bcdtest::X("-2")};
    ASSERT_EQ(BMCSCreateVariable("main", "z", 2, sizeof z, &z), 0);
    EXPECT_EQ(Value("z"), "(c 1 -2)");
    // A complex value whose real part is an error value reports it as a
    // stored real does.
    const std::pair<const char*, int> errorParts[] = {{"err3", 33}, {"err0", 1}, {"err16", 16}};
    for (const auto& [part, code] : errorParts) {
        cbcd bad{bcdtest::X(part), bcdtest::X("1")};
        ASSERT_EQ(BMCSCreateVariable("main", "z", 2, sizeof bad, &bad), 0);
        EXPECT_EQ(Value("z", nullptr, &status), "none") << part;
        EXPECT_EQ(status, code) << part;
    }

    // The two variables hold the same zero bytes and differ only in name and type code, yet 71
    // gives status 8 and 3 gives 58. Only the status is checked here.
    char program[8] = {};
    ASSERT_EQ(BMCSCreateVariable("main", "p", 71, 8, program), 0);
    Value("p", nullptr, &status);
    EXPECT_EQ(status, 8);
    ASSERT_EQ(BMCSCreateVariable("main", "q", 3, 8, program), 0);
    Value("q", nullptr, &status);
    EXPECT_EQ(status, 58);
}

TEST_F(CasEnvironmentTest, ListsAndMatrices) {
    char folder[9] = "main", name[9] = "L";
    // The list is created with three 12-byte reals, then two elements are replaced by ones of
    // another type and size, so one list mixes a number, a text and an expression.
    ASSERT_EQ(ClibCreateList(folder, name, 12, 3, 1), 0);
    const obcd x = bcdtest::X("2.5");
    ASSERT_EQ(ClibSetListData("main", "L", 12, 0, 1, x.b), 0);
    // The literal has seven written characters and its implicit terminator, which makes the 8
    // bytes passed as the size.
    ASSERT_EQ(ClibSetListData("main", "L", 8, 1, 5, "abc\0\0\0\0"), 0);
    alg_expr_node* expr = alg_create_binary(TAG_PLUS, Sym("x"), Int("1"));
    const std::vector<uint8_t> flat = FlatOf(expr);
    ASSERT_EQ(ClibSetListData("main", "L", static_cast<uint32_t>(flat.size()), 2, 18, flat.data()), 0);
    EXPECT_EQ(Value("L"), "(list " + bcdtest::T(x) + " \"abc\" (+ x 1))");

    // Elements by type: texts only in lists; anything unknown is Undefined.
    int status = -1;
    EXPECT_EQ(TextFree(change_element_type(reinterpret_cast<const unsigned char*>("ab\0"), 5, 4, 1, &status)),
              "(err 251)");
    EXPECT_EQ(TextFree(change_element_type(reinterpret_cast<const unsigned char*>("ab\0"), 5, 4, 0, &status)),
              "\"ab\"");
    // An error value as an element behaves as it does in a variable: no tree, and status 33 for
    // err3.
    const obcd e = bcdtest::X("err3");
    EXPECT_EQ(change_element_type(e.b, 1, 12, 0, &status), nullptr);
    EXPECT_EQ(status, 33);

    char mname[9] = "M";
    ASSERT_EQ(ClibCreateMatrix(folder, mname, 12, 2, 2, 1), 0);
    const char* values[] = {"1", "2", "3", "4"};
    for (int i = 0; i < 4; ++i) {
        const obcd v = bcdtest::X(values[i]);
        // Elements are filled row by row: i = 2 gives row 1, column 0. The tree nests the same
        // way, one inner node for each row.
        ASSERT_EQ(ClibSetMatData("main", "M", 12, i / 2, i % 2, 1, v.b), 0);
    }
    EXPECT_EQ(Value("M"), "(#129 (#129 1 2) (#129 3 4))");
}

// A stored number, or a list or matrix of numbers, comes back as the tree
// its flat tree would read as, with no flat tree; any other value, and a
// number whose digits are damaged, as the flat tree alone.
TEST_F(CasEnvironmentTest, NumbersAreTakenAsBuiltOtherValuesAsFlatTrees) {
    char folder[9] = "main";
    StoreReal("main", "r", "2.5");
    char m[9] = "M", l[9] = "L", t[9] = "T", d[9] = "D";
    ASSERT_EQ(ClibCreateMatrix(folder, m, 12, 2, 2, 1), 0);
    for (int i = 0; i < 4; ++i) {
        const obcd v = bcdtest::X(i == 1 ? "-0.125" : "7");
        ASSERT_EQ(ClibSetMatData("main", "M", 12, i / 2, i % 2, 1, v.b), 0);
    }
    // A complex element among reals still counts as a number, so M is expected to come back as a
    // tree.
    cbcd z;
    z.re = bcdtest::X("1.5");
    z.im = bcdtest::X("-2");
    ASSERT_EQ(ClibSetMatData("main", "M", 24, 1, 1, 2, &z), 0);
    ASSERT_EQ(ClibCreateList(folder, l, 12, 3, 1), 0);
    ASSERT_EQ(ClibCreateList(folder, t, 12, 2, 1), 0);
    // One text element is enough to send the whole list through the flat form, although its other
    // element is left as created.
    ASSERT_EQ(ClibSetListData("main", "T", 8, 1, 5, "abc\0\0\0\0"), 0);
    ASSERT_EQ(ClibCreateMatrix(folder, d, 12, 1, 2, 1), 0);
    // The hex digits A and B are not decimal digits, so this element can't be read as a number.
    // The matrix then goes the flat way, and reading that back raises error 31.
    obcd damaged = bcdtest::X("3.25");
    damaged.b[2] = 0xAB;
    ASSERT_EQ(ClibSetMatData("main", "D", 12, 0, 1, 1, damaged.b), 0);

    const struct {
        const char* name;
        bool taken;
    } cases[] = {{"r", true}, {"M", true}, {"L", true}, {"T", false}, {"D", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text;
        bool taken = false;
        int st = -1;
        const int raised = alg_run_guarded([&] {
            alg_expr_node* tree = nullptr;
            int local = -1;
            unsigned char* flat = ReqVarTree(c.name, nullptr, &st, &local, &tree);
            // Recorded before the flat tree is read, because that step raises for D and would skip
            // anything after it.
            taken = tree != nullptr;
            EXPECT_TRUE(!tree || !flat);
            text = tree ? TextFree(tree) : flat ? TextFree(alg_unserialize(flat)) : "none";
        });
        // The flat route serves as the reference: both routes must agree on text, raised error and
        // status, whichever one delivered the value.
        int expectedStatus = -1;
        const std::string expected = Value(c.name, nullptr, &expectedStatus);
        EXPECT_EQ(raised ? "raised " + std::to_string(raised) : text, expected);
        EXPECT_EQ(st, expectedStatus);
        EXPECT_EQ(taken, c.taken);
    }
    EXPECT_EQ(Value("D"), "raised 31");
}

TEST_F(CasEnvironmentTest, SearchOrderAndTheLocalFlag) {
    // The same name holds a different number in each folder, so the value alone shows where it was
    // found: 1 in the local folder, 2 in main, 3 in library. Removing the nearest one each time
    // exposes the next.
    StoreReal("library", "w", "3");
    StoreReal("main", "w", "2");
    char local[9] = {};
    int previous = 0;
    unsigned char number = 0;
    ASSERT_EQ(ClibCreateLocalFolder(local, &previous, &number), 0);
    StoreReal(local, "w", "1");

    int status = -1, isLocal = -1;
    EXPECT_EQ(Value("w", nullptr, &status, &isLocal), "1");
    EXPECT_EQ(isLocal, 1);
    ASSERT_EQ(ClibDeleteLocalFolder(0), 0);
    EXPECT_EQ(Value("w", nullptr, &status, &isLocal), "2");
    EXPECT_EQ(isLocal, 0);
    ASSERT_EQ(BMCSDeleteVariable("main", "w"), 0);
    EXPECT_EQ(Value("w", nullptr, &status, &isLocal), "3");
    EXPECT_EQ(Value("w", "main", &status), "none");
    EXPECT_EQ(status, 1);

    // The lookup can write to its folder argument, so writable arrays are passed. A given folder
    // is not left for another, and the miss returns 48; a blank one is filled with the folder
    // where the name was found.
    char f[9] = "main", n[9] = "w";
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(ClibGetFolderName_fast_find_var(f, n, &type, &data, &size), 48);
    char none[9] = {}, n2[9] = "w";
    EXPECT_EQ(ClibGetFolderName_fast_find_var(none, n2, &type, &data, &size), 0);
    EXPECT_STREQ(none, "library");
}

TEST_F(CasEnvironmentTest, StoredExpressionsAndDamagedOnes) {
    alg_expr_node* expr = alg_create_binary(TAG_TIMES, Int("2"), Sym("y"));
    const std::vector<uint8_t> flat = FlatOf(expr);
    // No folder is passed, and the lookup through main below shows that the variable lands there.
    ASSERT_EQ(SetVarData(flat.data(), "f", static_cast<uint32_t>(flat.size())), 0);
    EXPECT_EQ(Value("f"), "(* 2 y)");
    EXPECT_EQ(Folder("main", "f"), "(* 2 y)");
    // Unlike a lookup through Value, which reports a missing name by status, this path raises an
    // error.
    EXPECT_EQ(Folder("main", "nothing"), "raised 65");

    // A size word beyond the variable, and records that run out.
    const std::vector<uint8_t> beyond = Bytes("10 00 03 00 00 61 00 00");
    ASSERT_EQ(BMCSCreateVariable("main", "d1", 18, 8, beyond.data()), 0);
    int status = -1;
    EXPECT_EQ(Value("d1", nullptr, &status), "none");
    EXPECT_EQ(status, 31);
    // Here the size word matches the 8 bytes, but the name abc runs to the very end with no
    // terminator. The fault shows only while reading the record, so it is raised.
    const std::vector<uint8_t> unterminated = Bytes("08 00 04 00 00 61 62 63");
    ASSERT_EQ(BMCSCreateVariable("main", "d2", 18, 8, unterminated.data()), 0);
    EXPECT_EQ(Folder("main", "d2"), "raised 31");

    // No empty tree is ever stored for one too large.
    const std::vector<uint8_t> absent = Bytes("00 00 00 00");
    EXPECT_EQ(SetVarData(absent.data(), "g", 4), 4);
    EXPECT_EQ(SetVarDataLocal(absent.data(), "main", "g", 4), 4);
    // A length of 2 is too short for this tree and is refused with the same code 4. The search
    // that follows confirms that none of the three refused calls created g.
    EXPECT_EQ(SetVarData(flat.data(), "g", 2), 4);
    EXPECT_NE(BMCSSearchVariable("main", "g", nullptr, nullptr, nullptr, nullptr), 0);
}

TEST_F(CasEnvironmentTest, ValueTooLargeForTheFlatFormIsAnError) {
    char folder[9] = "main", name[9] = "big";
    // 100 texts of 699 characters make 69,900 bytes before any overhead, more than a 16-bit size
    // can count. The request must end in status 4 rather than return a cut-off list.
    ASSERT_EQ(ClibCreateList(folder, name, 700, 100, 5), 0);
    const std::string text(699, 'a');
    for (uint32_t i = 0; i < 100; ++i) ASSERT_EQ(ClibSetListData("main", "big", 700, i, 5, text.c_str()), 0);
    int status = -1;
    EXPECT_EQ(Value("big", nullptr, &status), "none");
    EXPECT_EQ(status, 4);
}

TEST_F(CasEnvironmentTest, LastAnswer) {
    std::vector<char> buffer(CAS_CHAR_BUFFER_SIZE);
    EXPECT_EQ(ReqAnsData(buffer.data()), -1);

    uint32_t size = 0;
    // The stored size is the text plus its terminator, rounded up to a multiple of four: 5 + 1
    // becomes 8, and 8 + 1 becomes 12.
    ASSERT_EQ(store_answer("abcde"), 0);
    ASSERT_EQ(BMCSSearchVariable("@APLWORK", "Answer", nullptr, nullptr, nullptr, &size), 0);
    EXPECT_EQ(size, 8u);
    ASSERT_EQ(store_answer("abcdefgh"), 0);
    ASSERT_EQ(BMCSSearchVariable("@APLWORK", "Answer", nullptr, nullptr, nullptr, &size), 0);
    EXPECT_EQ(size, 12u);
    ASSERT_EQ(ReqAnsData(buffer.data()), 0);
    EXPECT_STREQ(buffer.data(), "abcdefgh");

    // A refused replacement keeps the answer there was.
    ASSERT_EQ(BMCSVariableLockOn("@APLWORK", "Answer"), 0);
    EXPECT_NE(store_answer("something longer than before"), 0);
    ASSERT_EQ(BMCSVariableLockOff("@APLWORK", "Answer"), 0);
    ASSERT_EQ(ReqAnsData(buffer.data()), 0);
    EXPECT_STREQ(buffer.data(), "abcdefgh");
}

TEST_F(CasEnvironmentTest, AnswerType) {
    // These flags are global and outlive the test, so they are saved and put back at the end. The
    // loop uses EXPECT, since an ASSERT would return early and skip the restore.
    const int saved[4] = {GetGSETUP_FLAG(2), GetGSETUP_FLAG(3), GetGSETUP_FLAG(4), GetGSETUP_FLAG(5)};
    struct Case {
        int angle, complex, decimal, assistant, type;
    };
    const Case cases[] = {
        {2, 2, 0, 0, 18}, {0, 0, 0, 1, 9}, {1, 0, 1, 1, 0}, {1, 2, 1, 0, 6},
    };
    for (const Case& c : cases) {
        SetGSETUP_FLAG(2, c.angle);
        SetGSETUP_FLAG(3, c.complex);
        SetGSETUP_FLAG(4, c.decimal);
        SetGSETUP_FLAG(5, c.assistant);
        EXPECT_EQ(ReqAnsType(), c.type);
    }
    for (int i = 0; i < 4; ++i) SetGSETUP_FLAG(2 + i, saved[i]);
}

TEST_F(CasEnvironmentTest, SystemStartIsCounted) {
    // Brings the count to zero first, so the next start returns 1. The output buffer exists from
    // the first start until the matching last destroy; the destroy in between only lowers the
    // count.
    EXPECT_EQ(QD_destroy_system(), 0);
    EXPECT_EQ(QD_init_system(), 1);
    EXPECT_NE(g_cas.text.outputBuffer, nullptr);
    EXPECT_EQ(QD_init_system(), 2);
    EXPECT_EQ(QD_destroy_system(), 1);
    EXPECT_NE(g_cas.text.outputBuffer, nullptr);
    EXPECT_EQ(QD_destroy_system(), 0);
    EXPECT_EQ(g_cas.text.outputBuffer, nullptr);
}

} // namespace
