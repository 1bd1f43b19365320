/*
 * Checks the helpers behind the eZettel file lists: adding and stripping extensions, collecting
 * and sorting the image's folders and documents, and packing list entries into a 32-bit word. Only
 * the folder list test needs the active flash image, which its fixture fills with known entries.
 * The other tests work on local values, often changing one value step by step, so each check
 * relies on the calls before it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/storage/EZettelLists.h"
#include "core/storage/EZettelNames.h"
#include "core/storage/FlashFileSystem.h"
#include "core/storage/cFile.h"

namespace ezettel_lists_test {

// Guards against names shown with their extensions, extensions doubled,
// and names written past the 200-byte name buffer.
TEST(EZettelNames, ExtensionsComeAndGo) {
    QDString s("work");
    EXPECT_EQ(MakeFlashFolderName(s), 0);
    EXPECT_STREQ(s.Text(), "work.ZET");
    MakeFlashFolderName(s);
    EXPECT_STREQ(s.Text(), "work.ZET");
    // Only the extension being added counts as already present, so a foreign .ZET is kept as part
    // of the name.
    QDString doc("notes.ZET");
    MakeFlashFileName(doc);
    EXPECT_STREQ(doc.Text(), "notes.ZET.EZE");
    QDString empty;
    EXPECT_EQ(AppendFlashExtension(empty, ".ZET"), 0);
    EXPECT_TRUE(empty.IsEmpty());
    // With the extension this would be 195 bytes, which fits the buffer, so it is the character
    // limit that stops it. The name stays as it was and its length, 191, is returned.
    QDString longName(std::string(191, 'a').c_str());
    EXPECT_EQ(AppendFlashExtension(longName, ".ZET"), 191);
    EXPECT_EQ(longName.ByteLength(), 191);
    // 100 two-byte characters: 200 bytes, within the character limit but
    // past the buffer.
    std::string wide;
    // Adding four bytes to these 200 would pass the buffer's end. That case returns -1, unlike the
    // character limit, and also leaves the text alone.
    for (int i = 0; i < 100; ++i)
        wide += "\xEC\x41";
    QDString wideName(wide.c_str());
    EXPECT_EQ(AppendFlashExtension(wideName, ".ZET"), -1);
    EXPECT_EQ(std::string(wideName.Text()), wide);

    QDString folder("work.ZET");
    // The second argument decides whether stripping happens at all: the same name is left alone
    // for 4 and shortened for 8.
    EXPECT_FALSE(RemoveFlashFolderName(folder, 4));
    EXPECT_TRUE(RemoveFlashFolderName(folder, 8));
    EXPECT_STREQ(folder.Text(), "work");
    // Stripping this would leave an empty name, so it is refused.
    QDString bare(".ZET");
    EXPECT_FALSE(RemoveFlashFolderName(bare, 8));
    QDString file("a.EZE");
    EXPECT_TRUE(RemoveFlashFileName(file, 8));
    EXPECT_STREQ(file.Text(), "a");
    // Stripping is case-sensitive, unlike StorageAPI::AddExtInPath, which accepts .eze as an
    // extension already present.
    QDString lower("a.eze");
    EXPECT_FALSE(StripFlashExtension(lower, ".EZE"));

    // The byte 0x41 after the lead byte 0xE5 equals the letter A. Lowering it to 0x61 would turn
    // the two-byte character into another one.
    char text[] = "AbC\xE5\x41Z";
    EXPECT_FALSE(StringToLower(text));
    EXPECT_STREQ(text, "abc\xE5\x41z");  // the trail byte stays

    eZetNameValidator validator;
    // A reserved document name is refused only inside main.ZET; the same name in another folder is
    // valid.
    EXPECT_FALSE(validator.ValidName("main.ZET", "eZettel Save.EZE"));
    EXPECT_FALSE(validator.ValidName("main.ZET", "eZettel Load.EZE"));
    EXPECT_TRUE(validator.ValidName("work.ZET", "eZettel Save.EZE"));
    EXPECT_TRUE(validator.ValidName("main.ZET", "mine.EZE"));

    eZetFlashFileSystem fs;
    // The setters store names with their extensions, and the GetUser calls return them without.
    fs.SetName("doc");
    fs.SetPath("work");
    EXPECT_STREQ(fs.GetName(), "doc.EZE");
    EXPECT_STREQ(fs.GetPath(), "work.ZET");
    QDString user;
    fs.GetUserName(user);
    EXPECT_STREQ(user.Text(), "doc");
    fs.GetUserPath(user);
    EXPECT_STREQ(user.Text(), "work");
}

// The active image with a few folders and documents.
struct EZettelImage : ::testing::Test {
    FlashFileSystem& image = *GetActiveFlashImage();
    void SetUp() override {
        image.DestroyImage();
        image.NewImage();
        // Created out of order so that sorting has work to do. Alpha and alpha both succeed, so
        // the image treats names differing in case as separate folders; with main from NewImage
        // there are four.
        for (const char* folder : {"beta.ZET", "Alpha.ZET", "alpha.ZET"})
            ASSERT_EQ(cFile_MkFolder(folder), 0);
        for (const char* doc : {"main.ZET\\eZettel Save.EZE", "main.ZET\\b.EZE", "main.ZET\\A.EZE", "beta.ZET\\x.EZE"})
            ASSERT_EQ(cFile_CreateEntry(doc, 0), 0);
    }
    void TearDown() override { image.DestroyImage(); }
};

// Guards against folders missing from the dialog or sorted in an order
// that splits names differing only in case.
TEST_F(EZettelImage, FoldersAreCountedAndSorted) {
    EXPECT_EQ(GeteZettelFileCnt(""), 4);
    // Matches Alpha and alpha, so case is ignored. The names beta and main also contain an a but
    // are not counted, so the match is at the start.
    EXPECT_EQ(GeteZettelFileCnt("a"), 2);
    QDString names[8];
    int count = 0;
    SorteZettelFile("", names, &count);
    ASSERT_EQ(count, 4);
    EXPECT_STREQ(names[0].Text(), "Alpha");
    EXPECT_STREQ(names[1].Text(), "alpha");
    EXPECT_STREQ(names[2].Text(), "beta");
    EXPECT_STREQ(names[3].Text(), "main");

    std::vector<eZetLine> lines;
    int index = 0;
    eZetNameValidator validator;
    PopulateFlashLines("", validator, lines, index, 0);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3].name, "main");
    ASSERT_EQ(lines[3].children.size(), 2u);  // the save file is hidden
    EXPECT_EQ(lines[3].children[0].name, "A");
    EXPECT_EQ(lines[3].children[1].name, "b");
    EXPECT_EQ(lines[3].children[0].indent, 1);
    // The index advances once per line at both levels: four folders, two documents in main and one
    // in beta make 7. The hidden document takes no number.
    EXPECT_EQ(index, 7);

    EXPECT_EQ(CreateFlashFolder(""), -2);
    EXPECT_EQ(CreateFlashFolder(".hidden"), -3);
    EXPECT_EQ(CreateFlashFolder("new"), 0);
    EXPECT_NE(image.FindFolder("new.ZET"), nullptr);
}

// Guards against sorts that are not stable for equal names or that mix
// letter cases apart.
TEST(EZettelLists, SortRecordsAndListEntries) {
    std::vector<eZetSortData> records(4);
    const char* names[] = {"b", "B", "a", "b"};
    for (int i = 0; i < 4; ++i) {
        std::strcpy(records[i].name, names[i]);
        // The field serves as a tag for the starting position, so the two records named b can be
        // told apart after sorting.
        records[i].locked = i;
    }
    eZetListSort(records);
    EXPECT_STREQ(records[0].name, "a");
    // B started after the first b but sorts before it: letters compare without case first, and
    // capitals win a tie.
    EXPECT_STREQ(records[1].name, "B");
    EXPECT_EQ(records[2].locked, 0);
    EXPECT_EQ(records[3].locked, 3);

    char a[64] = {}, b[64] = {};
    // The comparison functions read the name at byte 29 of each record, so the text has to start
    // there.
    std::strcpy(a + 29, "Report.csv");
    std::strcpy(b + 29, "report.txt");
    EXPECT_LT(CDFileMngCmp(a, b), 0);
    EXPECT_LT(CDFileMngCmp_noExtension(a, b), 0);  // same stem, then the whole names
    std::strcpy(b + 29, "repo.txt");
    // The stem repo is a prefix of Report and sorts first. A plain byte comparison would give the
    // opposite sign, because R is below r.
    EXPECT_GT(CDFileMngCmp_noExtension(a, b), 0);
}

// Guards against fields of the packed word that spill into each other.
TEST(EZettelLists, PackedListEntryWord) {
    uint32_t entry = 0x80000000u;
    VZAPPfList::SetfListData(&entry, 8, 1);
    // Field 8 is bit 26, and setting or clearing it must leave the top bit alone.
    EXPECT_EQ(entry, 0x84000000u);
    VZAPPfList::SetfListData(&entry, 8, 0);
    VZAPPfList::SetfListData(&entry, 14, 1);
    EXPECT_EQ(entry, 0x80000000u);
    // Digits are stored lowest first, so 3, 2, 1 reads as 123, and 15 marks an unused place.
    const int digits[6] = {3, 2, 1, 15, 15, 15};
    // Only the low four bits are kept: 15 | 0x30 is 0x3F, yet field 3 reads back as 15.
    for (int i = 0; i < 6; ++i)
        VZAPPfList::SetfListData(&entry, i, digits[i] | 0x30);
    EXPECT_EQ(VZAPPfList::GetfListData(&entry, 3), 15);
    EXPECT_EQ(VZAPPfList::GetfListData(&entry, 13), 1);
    char text[8];
    VZAPPfList::MakeDispBufSize(&entry, text);
    EXPECT_STREQ(text, "   123");
    EXPECT_EQ(VZAPPfList::GetFileDataSize(&entry), 123);
    // A 10 in the highest digit replaces the whole display with hash signs, whatever the other
    // digits hold.
    VZAPPfList::SetfListData(&entry, 5, 10);
    VZAPPfList::MakeDispBufSize(&entry, text);
    EXPECT_STREQ(text, "######");
    StorageChar path[265];
    // The type is the top hexadecimal digit of the word. The path written for it is seven units
    // long, with a backslash at each end.
    EXPECT_EQ(VZAPPfList::GetfListType(0x50000000u, path), 5);
    EXPECT_EQ(path[0], '\\');
    EXPECT_EQ(path[6], '\\');
    EXPECT_EQ(path[7], 0);
}

} // namespace ezettel_lists_test
