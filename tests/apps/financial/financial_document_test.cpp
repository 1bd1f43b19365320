// The financial window's page history: its stored form in main memory, the
// moves and edits of the history, and the set-up flags it puts back.
#include <gtest/gtest.h>

#include <vector>

#include "apps/financial/FinancialDocument.h"
#include "StoredInts.h"
#include "apps/system/SystemTestSupport.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/streams/QDMCSFiles.h"
#include "numbers/DoubleBackend.h"

namespace findoc {

using fintest::Ints;
using systest::MainMemory;

// These 26 bytes stand ahead of the history's ints. The second name starts at index 16.
const std::vector<unsigned char> kHeader = {12,  8,   1,   0,   'F', 'i', 'n', 'a', 'n', 'c', 'i', 'a', 'l',
                                            0,   0,   0,   'C', 'a', 'l', 'c', 'u', 'l', 'a', 0,   1,   0};

// Puts the ints behind a header. They run: current index, page count, then for each page its type
// and its calculation, which is at least a field count and a flag count of 1 for the bare end
// markers.
std::vector<unsigned char> Bytes(std::initializer_list<int> ints, const std::vector<unsigned char>& header = kHeader) {
    std::vector<unsigned char> b = header;
    const std::vector<unsigned char> tail = Ints(ints);
    b.insert(b.end(), tail.begin(), tail.end());
    return b;
}

// Writes the history twice, before and after Realize, and checks the error code after the second
// pass.
void Store(FinancialDocument& d) {
    QDWriteMCSFile file("finance", "system", MCS_TYPE_MEM);
    d.Write(file);
    file.Realize();
    d.Write(file);
    ASSERT_EQ(file.GetErrorCode(), 0);
}

// Returns the error left on the file, since that is where a damaged history reports itself.
int Load(FinancialDocument& d) {
    QDReadMCSFile file("finance", "system", MCS_TYPE_MEM);
    d.Read(file);
    return file.GetErrorCode();
}

// Page types from the oldest to the newest, following the links of the history.
std::vector<int> Types(const FinancialDocument& d) {
    std::vector<int> t;
    for (const FinancialPageReference* r = d.First(); r; r = r->next)
        t.push_back(r->type);
    return t;
}

TEST(FinancialDocument, NewHistoryIsOneMenuPage) {
    MainMemory mcs;
    FinancialDocument d;
    EXPECT_EQ(d.DocType(), 236);
    EXPECT_EQ(d.Version(), 1);
    EXPECT_EQ(d.GetCurrentPage(), 15);
    Store(d);
    const std::vector<unsigned char> stored = MainMemory::read("system", "finance");
    // Index 0, one page, type 15 (the menu page), then a calculation with no fields and no flags.
    const std::vector<unsigned char> expected = Bytes({0, 1, 15, 1, 1});
    ASSERT_EQ(expected.size(), 46u);
    // The record may be longer than its content, as it is stored in whole words: 46 bytes take up
    // 48. Only the first 46 are compared.
    ASSERT_GE(stored.size(), expected.size());
    EXPECT_EQ(std::vector<unsigned char>(stored.begin(), stored.begin() + 46), expected);
}

TEST(FinancialDocument, HistoryRoundTripKeepsPagesAndPosition) {
    MainMemory mcs;
    FinancialDocument d;
    // The first page added takes the place of the menu page, so three additions give three pages
    // and not four.
    d.AddPageReference(1);
    d.AddPageReference(3);
    d.AddPageReference(8);
    const FinancialInfo::FieldInfo fields[] = {{5, 0, 0}, {-1, 0, 0}};
    // Each added page becomes the current one, so the field and its value go to page 8.
    // Registering comes first, because a value for an unknown key is dropped.
    d.GetCurrentCalculation()->RegisterFields(fields);
    obcd v;
    DoubleToNormalOBCD(&v, 42);
    d.GetCurrentCalculation()->SetValue(5, &v, 1);
    // Steps back to page 3, so that the stored position is in the middle and differs from both
    // ends.
    ASSERT_EQ(d.PreviousPage(), 1);
    Store(d);

    FinancialDocument back;
    EXPECT_EQ(Load(back), 0);
    EXPECT_EQ(Types(back), (std::vector<int>{1, 3, 8}));
    EXPECT_EQ(back.GetCurrentPage(), 3);
    EXPECT_FALSE(back.IsFirstPage());
    EXPECT_FALSE(back.IsLastPage());
    ASSERT_EQ(back.NextPage(), 1);
    EXPECT_EQ(NormalOBCDToDouble(back.GetCurrentCalculation()->GetValue(5)), 42);
    // At the last page the move is refused with 0 and the position stays.
    EXPECT_EQ(back.NextPage(), 0);
}

// A damaged stream leaves its error on the file and a single menu page; a
// current index beyond the pages read selects the last.
TEST(FinancialDocument, DamagedStreamsLeaveAUsableHistory) {
    MainMemory mcs;
    std::vector<unsigned char> otherName = kHeader;
    // Index 20 lies inside the second name; the rest of the header stays valid.
    otherName[20] = 'X';
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        int error;  // 0: none, -1: any
        std::vector<int> types;
        int current;
    };
    // An index out of range is corrected without an error: 7 selects the last of two pages, -4 the
    // first. A page that cannot be read whole costs the entire history, so type 3 in the cut row
    // does not survive. A count of 0 is no error, but it still gives the menu page.
    const Case cases[] = {
        {"other second name", Bytes({0, 1, 3, 1, 1}, otherName), 51, {15}, 15},
        {"index past the count", Bytes({7, 2, 1, 1, 1, 2, 1, 1}), 0, {1, 2}, 2},
        {"negative index", Bytes({-4, 2, 1, 1, 1, 2, 1, 1}), 0, {1, 2}, 1},
        {"count beyond the stream", Bytes({0, 0x7FFFFFFF, 1, 1, 1}), -1, {15}, 15},
        {"cut calculation", Bytes({0, 1, 3, 2, 9}), -1, {15}, 15},
        {"no references", Bytes({0, 0}), 0, {15}, 15},
    };
    for (const Case& c : cases) {
        BMCSDeleteVariable("system", "finance");
        std::vector<unsigned char> record = c.bytes;
        // Rounds up to a multiple of four: 46 bytes become 48. The two zero bytes added are too
        // few for another int, so a cut stream stays cut.
        record.resize((record.size() + 3) / 4 * 4, 0);  // stored in whole words
        ASSERT_EQ(MainMemory::create("system", "finance", record, MCS_TYPE_MEM), 0) << c.what;
        FinancialDocument d;
        const int error = Load(d);
        // A row with -1 asks only that some error is set, not which one.
        if (c.error >= 0)
            EXPECT_EQ(error, c.error) << c.what;
        else
            EXPECT_NE(error, 0) << c.what;
        EXPECT_EQ(Types(d), c.types) << c.what;
        EXPECT_EQ(d.GetCurrentPage(), c.current) << c.what;
        // Every outcome must leave a current calculation, because callers use it without a check.
        ASSERT_NE(d.GetCurrentCalculation(), nullptr) << c.what;
    }
}

TEST(FinancialDocument, AddingAndDeletingPagesKeepsTheHistoryWhole) {
    MainMemory mcs;
    FinancialDocument d;
    d.DeleteCurrentPage();  // the menu page stays
    EXPECT_EQ(Types(d), (std::vector<int>{15}));
    d.AddPageReference(1);  // replaces the menu page
    EXPECT_EQ(Types(d), (std::vector<int>{1}));
    d.AddPageReference(2);
    d.AddPageReference(4);
    d.PreviousPage();
    // Two steps back from page 4 reach page 1, the start of {1, 2, 4}.
    d.PreviousPage();
    EXPECT_TRUE(d.IsFirstPage());
    // With nothing before the first page, the move answers 0 and changes nothing.
    EXPECT_EQ(d.PreviousPage(), 0);
    d.AddPageReference(6);  // drops the pages ahead
    // Pages 2 and 4 were ahead of page 1 and are gone; the new page follows the one that was
    // current.
    EXPECT_EQ(Types(d), (std::vector<int>{1, 6}));
    EXPECT_TRUE(d.IsLastPage());

    // Returns to page 1 of {1, 6}, so the deletion is made with a page ahead.
    d.PreviousPage();
    d.DeleteCurrentPage();  // the next page takes its place
    EXPECT_EQ(Types(d), (std::vector<int>{6}));
    EXPECT_TRUE(d.IsFirstPage());
    d.AddPageReference(7);
    d.DeleteCurrentPage();  // the previous page becomes current and last
    EXPECT_EQ(d.GetCurrentPage(), 6);
    EXPECT_TRUE(d.IsLastPage());
    d.DeleteCurrentPage();  // the only page gives the menu page
    EXPECT_EQ(Types(d), (std::vector<int>{15}));
    EXPECT_EQ(d.GetCurrentPage(), 15);

    d.AddPageReference(2);
    // The calculation handed back is the one of the new menu page, already current.
    EXPECT_EQ(d.ResetAndClear(), d.GetCurrentCalculation());
    EXPECT_EQ(Types(d), (std::vector<int>{15}));
}

TEST(FinancialDocument, FlagsAndInheritance) {
    MainMemory mcs;
    const FinancialInfo::FieldInfo fields[] = {{5, 0, 0}, {6, 0, 0}, {-1, 0, 0}};
    obcd v;
    DoubleToNormalOBCD(&v, 3);
    // The loop value is both the setting and the expected count: with 1 the single value of field
    // 6 arrives, with 0 none does.
    for (int copy : {1, 0}) {
        ASSERT_EQ(SetFinSETUP_FLAG(8, copy), 1);
        FinancialDocument d;
        d.AddPageReference(1);
        d.GetCurrentCalculation()->RegisterFields(fields);
        d.GetCurrentCalculation()->SetValue(6, &v, 1);
        d.AddPageReference(2);
        // The new page needs the same keys first, since only fields known to both pages are
        // copied.
        d.GetCurrentCalculation()->RegisterFields(fields);
        EXPECT_EQ(FinancialDocument::IsAutomaticInheritanceAllowed(), copy == 1);
        // The call itself obeys the setting, so it can be made for every new page without asking
        // first.
        d.InheritDataFromPrevious();
        EXPECT_EQ(d.GetCurrentCalculation()->GetValueCount(6), copy) << copy;
    }

    ASSERT_EQ(SetFinSETUP_FLAG(1, 0), 1);
    {
        // The document saves the system flags when it is built and puts them back when it is
        // destroyed. The braces end its life before the checks.
        FinancialDocument d;
        ASSERT_EQ(SetFinSETUP_FLAG(1, 1), 1);  // a page overrides the setting
        ASSERT_EQ(SetFinSETUP_FLAG(0, 1), 1);
    }
    // Both flags were changed to 1 while the document lived; each is back at the 0 it had before.
    EXPECT_EQ(GetFinSETUP_FLAG(1), 0);
    EXPECT_EQ(GetFinSETUP_FLAG(0), 0);
    {
        FinancialDocument d;
        ASSERT_EQ(SetFinSETUP_FLAG(1, 1), 1);
        // Takes the present flags as the new saved set. The later change to 0 is undone on
        // destruction, so flag 1 ends at 1 and not at the value it had when the document was
        // built.
        d.UpdateSavedSystemFlags();
        ASSERT_EQ(SetFinSETUP_FLAG(1, 0), 1);
    }
    EXPECT_EQ(GetFinSETUP_FLAG(1), 1);
}

} // namespace findoc
