/*
 * Tests StorageAPI's drive, which is an ordinary host folder reached through calculator-style
 * paths. The tests mostly work from two sides: they set files up on the host and ask the API about
 * them, or act through the API and check the result on the host. D builds a path on the drive and
 * Host the matching host path, so the pair names one file from either side. Much of the suite is
 * about limits: what the drive refuses to open, follow, overwrite or delete, and that a refusal
 * leaves the host's files as they were.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "StorageTestSupport.h"
#include "core/storage/StorageAPI.h"
#include "support/FifoWatchdog.h"

using namespace storagetest;

namespace {

// Guards against paths sent to the wrong device.
TEST(DeviceFiles, DevicesByPath) {
    StorageAPI api;
    // Device 1 is the drive, with or without the leading backslashes; device 3 is a host path with
    // a drive letter or a server. A bare name, an empty server and a forward slash after the colon
    // give none.
    const std::pair<const char*, int> cases[] = {
        {"\\\\fls0\\abc", 1}, {"fls0\\abc", 1}, {"C:\\abc", 3}, {"\\\\server\\abc", 3},
        {"abc", -1},          {"\\\\", -1},     {"ab", -1},     {"x:/abc", -1},
    };
    for (const auto& [path, device] : cases)
        EXPECT_EQ(api.device_check(W(path).data()), device) << path;
}

using DeviceFilesDrive = Drive;

// Guards against byte I/O at the wrong place and handles that lose their
// device.
TEST_F(DeviceFilesDrive, OpenReadWriteSeekAndClose) {
    StorageAPI api;
    // Opening does not create: mode 1 on a missing file fails, and the file has to be made by its
    // own call.
    EXPECT_EQ(api.Dfile_OpenFile(D("data.bin").data(), 1), DFILE_ERR_NOT_FOUND);
    int size = 0;
    ASSERT_EQ(api.Dfile_CreateEntry(D("data.bin").data(), 1, &size), 0);
    // New files belong to the owner alone, without read access for group or others.
    EXPECT_EQ(Mode(Host("data.bin")), 0600u);
    const int h = api.Dfile_OpenFile(D("data.bin").data(), 3);
    ASSERT_GE(h, 0);
    // The handle carries its device number in bits 24 to 27, 1 for the drive, which lets later
    // calls route it without the path.
    EXPECT_EQ(h & 0x0F000000, 0x01000000);
    EXPECT_EQ(api.Dfile_WriteFile(h, "", 0), 0);
    EXPECT_EQ(api.Dfile_WriteFile(h, "hello world", 11), 11);
    EXPECT_EQ(api.Dfile_GetFilePosition(h), 11);
    EXPECT_EQ(api.Dfile_SeekFile(h, -1, 0), DFILE_ERR_ARGUMENT);
    // The last argument chooses the base: 0 counts from the start, 2 from the current position, so
    // 2 + 4 gives 6.
    EXPECT_EQ(api.Dfile_SeekFile(h, 2, 0), 2);
    EXPECT_EQ(api.Dfile_SeekFile(h, 4, 2), 6);  // relative on a drive handle
    char buffer[16] = {};
    // An offset of -1 continues at the current position 6, where world begins. Zero or more moves
    // there first, and a read from the end at 11 answers 0, not an error.
    EXPECT_EQ(api.Dfile_ReadFile(h, buffer, 5, -1), 5);
    EXPECT_EQ(std::string(buffer, 5), "world");
    EXPECT_EQ(api.Dfile_ReadFile(h, buffer, 5, 0), 5);
    EXPECT_EQ(std::string(buffer, 5), "hello");
    EXPECT_EQ(api.Dfile_ReadFile(h, buffer, 16, 11), 0);
    // Writes over one byte in place without changing the length. Unlike the read above, a negative
    // offset is an error.
    EXPECT_EQ(api.Dfile_PackWriteFile(h, "J", 1, 0), 1);
    EXPECT_EQ(api.Dfile_PackWriteFile(h, "J", 1, -3), DFILE_ERR_ARGUMENT);
    EXPECT_EQ(api.Dfile_FlashFile(h), 0);
    EXPECT_EQ(api.Dfile_GetFileSize(h, D("data.bin").data()), 11);
    EXPECT_EQ(api.Dfile_GetFileSize(h, D("none.bin").data()), DFILE_ERR_BAD_HANDLE);
    // With its device bits cleared the handle names no device. That refusal must not close the
    // file, or the next close would fail.
    EXPECT_EQ(api.Dfile_CloseFile(h & 0xF0FFFFFF), DFILE_ERR_DEVICE);
    EXPECT_EQ(api.Dfile_CloseFile(h), 0);
    EXPECT_EQ(api.Dfile_CloseFile(h), DFILE_ERR_BAD_HANDLE);
    EXPECT_EQ(ReadHost(Host("data.bin")), "Jello world");

    const int ro = api.Dfile_OpenFile(D("data.bin").data(), 1);
    EXPECT_EQ(api.Dfile_WriteFile(ro, "x", 1), DFILE_ERR_ACCESS);
    EXPECT_EQ(api.Dfile_CloseFile(ro), 0);

    // The drive's folder given as a host path is served; a host handle
    // cannot be flushed.
    std::string hostForm = "\\" + Host("data.bin");
    // The host path starts with a slash, so the added backslash yields the two leading ones of a
    // host-form path. The handle then carries device 3 although the file lies on the drive.
    for (char& c : hostForm)
        if (c == '/')
            c = '\\';
    const int hh = api.Dfile_OpenFile(W(hostForm).data(), 1);
    ASSERT_GE(hh, 0);
    EXPECT_EQ(hh & 0x0F000000, 0x03000000);
    EXPECT_EQ(api.Dfile_FlashFile(hh), DFILE_ERR_DEVICE);
    EXPECT_EQ(api.Dfile_CloseFile(hh), 0);
}

// Guards against paths over the drive's limits reaching the host.
TEST_F(DeviceFilesDrive, PathLengthLimits) {
    StorageAPI api;
    const std::string name256(256, 'a'), name257(257, 'a');
    EXPECT_EQ(api.Dfile_OpenFile(D(name257).data(), 1), DFILE_ERR_PATH_LONG);
    // The drive's limit is the calculator's path, not the host's: 256 bytes
    // in a subfolder are written and read back whatever the length of the
    // host folder that holds the drive (it used to count against 264).
    int size = 0;
    ASSERT_EQ(api.Dfile_CreateEntry(D("sub").data(), 5, &size), 0);
    // Four characters for the folder part and 252 for the name make exactly the longest path
    // accepted.
    const std::string long256 = "sub\\" + std::string(252, 'a');
    ASSERT_EQ(long256.size(), 256u);
    EXPECT_EQ(api.Dfile_CreateEntry(D(long256).data(), 1, &size), 0);
    const int h = api.Dfile_OpenFile(D(long256).data(), 1);
    ASSERT_GE(h, 0);
    EXPECT_EQ(api.Dfile_CloseFile(h), 0);
    // And the folder's listing shows it.
    DfileSearchState state;
    StorageChar found[StorageAPI::kPathUnits];
    bool listed = false;
    // Zero means an entry was found; another value ends the loop. Passing no entry record is
    // accepted when only the names are wanted.
    for (int r = api.Dfile_FindFirst(D("sub\\*.*").data(), state, found, nullptr, 1); r == 0;
         r = api.Dfile_FindNext(state, found, nullptr)) {
        std::string name;
        // Narrowing unit by unit is enough because the name looked for is plain ASCII.
        for (int i = 0; i < StorageAPI::kPathUnits && found[i]; ++i) name.push_back(static_cast<char>(found[i]));
        listed = listed || name == std::string(252, 'a');
    }
    EXPECT_TRUE(listed);
    // Folders have a tighter limit than files: 245 characters are refused for a folder and 244
    // pass, while the same 245 are fine when StoragePathCheck is called with 0.
    EXPECT_EQ(api.Dfile_CreateEntry(D(std::string(245, 'f')).data(), 5, &size), DFILE_ERR_PATH_LONG);
    EXPECT_EQ(api.StoragePathCheck(D(std::string(245, 'f')).data(), 0), 0);
    EXPECT_EQ(api.StoragePathCheck(D(std::string(244, 'f')).data(), 1), 0);
    EXPECT_EQ(api.StoragePathCheck(D(std::string(257, 'f')).data(), 0), DFILE_ERR_PATH_LONG);
}

// Guards against the drive reaching files outside its folder: "..", paths
// from a root, links that lead out and foreign host paths.
TEST_F(DeviceFilesDrive, PathsNeverLeaveTheDrive) {
    StorageAPI api;
    // The path is made canonical because a temporary folder may itself be reached through a link.
    // The file lies next to the drive's folder, so one step up from the drive leads to it.
    const std::string outside = QDir(documents.path()).canonicalPath().toStdString() + "/outside.txt";
    PutHost(outside, "keep");
    ASSERT_EQ(mkdir((flash + "/sub").c_str(), 0755), 0);
    int size = 0;
    // The forms are a plain step up, a step down followed by two up, the same with forward
    // slashes, and a path from a root.
    for (const char* rest : {"..\\outside.txt", "sub\\..\\..\\outside.txt", "sub/../../outside.txt", "\\outside.txt"}) {
        EXPECT_EQ(api.Dfile_OpenFile(D(rest).data(), 1), DFILE_ERR_NOT_ALLOWED) << rest;
        EXPECT_EQ(api.Dfile_DeleteEntry(D(rest).data()), DFILE_ERR_NOT_ALLOWED) << rest;
        EXPECT_EQ(api.Dfile_CreateEntry(D(rest).data(), 1, &size), DFILE_ERR_NOT_ALLOWED) << rest;
    }
    ASSERT_EQ(symlink(outside.c_str(), Host("link.txt").c_str()), 0);
    // The link inside sub points at the folder that holds the drive itself, so following it would
    // leave the drive by way of an innocent-looking path.
    ASSERT_EQ(symlink(QDir(documents.path()).canonicalPath().toStdString().c_str(), Host("sub/up").c_str()), 0);
    EXPECT_EQ(api.Dfile_OpenFile(D("link.txt").data(), 1), DFILE_ERR_NOT_ALLOWED);
    EXPECT_EQ(api.Dfile_OpenFile(D("sub\\up\\outside.txt").data(), 1), DFILE_ERR_NOT_ALLOWED);
    // The new file does not exist yet, so a check of the file alone finds no link; the folder it
    // would land in has to be resolved.
    EXPECT_EQ(api.Dfile_CreateEntry(D("sub\\up\\new.txt").data(), 1, &size), DFILE_ERR_NOT_ALLOWED);
    EXPECT_EQ(api.DfileHDD_FileCopy(D("link.txt").data(), D("copy.txt").data(), 1), DFILE_ERR_NOT_ALLOWED);
    EXPECT_FALSE(Exists(Host("copy.txt"))) << "a refused copy leaves no empty file";
    // The other direction: writing to a target that is a link would change the file it leads to.
    PutHost(Host("copy.txt"), "copy");
    EXPECT_EQ(api.DfileHDD_FileCopy(D("copy.txt").data(), D("link.txt").data(), 1), DFILE_ERR_NOT_ALLOWED);

    // A host path is served only when it falls inside the drive's folder. These are recognised as
    // host paths and still refused.
    for (const char* host : {"C:\\etc\\passwd", "\\\\etc\\passwd"})
        EXPECT_EQ(api.Dfile_OpenFile(W(host).data(), 1), DFILE_ERR_DEVICE) << host;
    std::string foreign = "\\" + outside;
    for (char& c : foreign)
        if (c == '/')
            c = '\\';
    EXPECT_EQ(api.Dfile_OpenFile(W(foreign).data(), 1), DFILE_ERR_DEVICE);
    EXPECT_EQ(api.Dfile_DeleteEntry(W(foreign).data()), DFILE_ERR_DEVICE);

    // Deleting removes links, never what they lead to.
    EXPECT_EQ(api.Dfile_DeleteEntry(D("link.txt").data()), 0);
    // The folder still holds the link to the drive's parent. A recursive delete that followed it
    // would take outside.txt and the drive along.
    EXPECT_EQ(api.Dfile_DeleteEntry(D("sub").data()), 0);
    EXPECT_FALSE(Exists(Host("link.txt")));
    EXPECT_FALSE(Exists(Host("sub")));
    EXPECT_EQ(ReadHost(outside), "keep");
    // The drive's own folder is never removed.
    EXPECT_EQ(api.Dfile_DeleteEntry(D("").data()), DFILE_ERR_NOT_ALLOWED);
    EXPECT_TRUE(Exists(flash));
}

// Guards against opening what is no regular file on the drive: a FIFO
// would hold the open (and the calculator) until a writer came, a folder
// is no file. A link to a file of the drive is still read through.
TEST_F(DeviceFilesDrive, OnlyRegularFilesAreOpened) {
    StorageAPI api;
    ASSERT_EQ(mkfifo(Host("pipe.txt").c_str(), 0644), 0);
    ASSERT_EQ(mkdir(Host("folder.txt").c_str(), 0755), 0);
    // The relative target is resolved from the link's own folder, so this link leads to the FIFO.
    // The check has to look at what is opened, not at the link.
    ASSERT_EQ(symlink("pipe.txt", Host("to-pipe.txt").c_str()), 0);
    PutHost(Host("kept.txt"), "kept");
    // Must stand before the first open, because an open that waited for a writer would hang the
    // test run.
    testsupport::FifoWatchdog watchdog(Host("pipe.txt"));
    for (const char* name : {"pipe.txt", "folder.txt", "to-pipe.txt"}) {
        // Tried with several modes, as reading and writing ends of a FIFO block in different ways.
        for (int mode : {1, 2, 3, 128})
            EXPECT_EQ(api.Dfile_OpenFile(D(name).data(), mode), DFILE_ERR_NOT_ALLOWED) << name << " " << mode;
        EXPECT_EQ(api.DfileHDD_OpenFile(D(name).data(), 2), DFILE_ERR_NOT_ALLOWED) << name;
        // A copy from it leaves the file it would have replaced.
        EXPECT_EQ(api.DfileHDD_FileCopy(D(name).data(), D("kept.txt").data(), 1), DFILE_ERR_NOT_ALLOWED) << name;
        EXPECT_EQ(ReadHost(Host("kept.txt")), "kept") << name;
    }
    EXPECT_FALSE(watchdog.Rescued()) << "an open waited for the FIFO's writer";
    // The FIFO must still be one, not a regular file put in its place.
    struct stat st;
    ASSERT_EQ(stat(Host("pipe.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    PutHost(Host("a.txt"), "a");
    // A link as such is allowed; what counts is that its target is a regular file on the drive.
    ASSERT_EQ(symlink("a.txt", Host("link.txt").c_str()), 0);
    const int h = api.Dfile_OpenFile(D("link.txt").data(), 1);
    ASSERT_GE(h, 0);
    char c = 0;
    EXPECT_EQ(api.Dfile_ReadFile(h, &c, 1, 0), 1);
    EXPECT_EQ(c, 'a');
    EXPECT_EQ(api.Dfile_CloseFile(h), 0);
}

// Guards against a drive that falls back to some other folder when the
// host has given it none.
TEST(DeviceFiles, NoFolderNoDrive) {
    // Takes the host's folder away before the API object is made. The drive must then answer with
    // a device error instead of picking a place of its own.
    storageAPIState().documentFolder = nullptr;
    StorageAPI api;
    // A null buffer is accepted; the answer 1 reports that there is no folder.
    EXPECT_EQ(api.GetFlashImageFolder(nullptr), 1);
    EXPECT_EQ(api.CreateFlashFolder(), DFILE_ERR_DEVICE);
    EXPECT_EQ(api.Dfile_OpenFile(D("a").data(), 1), DFILE_ERR_DEVICE);
    int size = 0;
    EXPECT_EQ(api.Dfile_CreateEntry(D("a").data(), 1, &size), DFILE_ERR_DEVICE);
}

// Guards against formatting that deletes documents or sub-folders.
TEST_F(DeviceFilesDrive, FormatDeletesOnlyTheDrivesOwnFiles) {
    StorageAPI api;
    char folder[StorageAPI::kPathUnits];
    api.GetFlashImageFolder(folder);
    // The folder is reported with backslashes and a closing one, although it lies on a host that
    // uses slashes.
    EXPECT_TRUE(std::string(folder).ends_with("\\Flash_Folder\\"));
    const std::string document = QDir(documents.path()).canonicalPath().toStdString() + "/Default.vqd";
    PutHost(document, "state");
    PutHost(Host("a.txt"), "a");
    ASSERT_EQ(mkdir(Host("keep").c_str(), 0755), 0);
    PutHost(Host("keep/b.txt"), "b");
    // A link on the drive to a document outside it: formatting may remove the link but must not
    // reach through it.
    ASSERT_EQ(symlink(document.c_str(), Host("doc-link").c_str()), 0);
    EXPECT_EQ(api.Dfile_FormatDevice(W("C:\\").data(), 0, 0), DFILE_ERR_DEVICE);
    // Resetting clears the files at the top of the drive. Sub-folders stay with their contents, so
    // keep/b.txt survives.
    EXPECT_EQ(api.Dfile_ResetDevice(W("\\\\fls0\\").data()), 0);
    EXPECT_FALSE(Exists(Host("a.txt")));
    EXPECT_FALSE(Exists(Host("doc-link")));
    EXPECT_EQ(ReadHost(Host("keep/b.txt")), "b");
    EXPECT_EQ(ReadHost(document), "state");
    EXPECT_EQ(api.Dfile_MountDevice(W("\\\\fls0\\").data()), 0);
    EXPECT_EQ(api.Dfile_MountDevice(W("C:\\").data()), DFILE_ERR_DEVICE);
}

struct Found {
    std::string name;
    int type;
};

// Collects the names and types of a whole search. The caller can ask for the code of the first
// step, since an empty result alone does not tell why the search ended.
std::vector<Found> search(StorageAPI& api, const std::string& pattern, int* first = nullptr) {
    std::vector<Found> out;
    DfileSearchState state;
    StorageChar name[StorageAPI::kPathUnits];
    tagFindEntry entry;
    int r = api.Dfile_FindFirst(D(pattern).data(), state, name, &entry, 1);
    if (first)
        *first = r;
    for (; r == 0; r = api.Dfile_FindNext(state, name, &entry))
        out.push_back({N(name), entry.type});
    // A search may end for want of entries or matches. Any other code means it broke off, and the
    // list would be incomplete.
    EXPECT_TRUE(r == DFILE_ERR_END || r == DFILE_ERR_NOT_FOUND) << r;
    return out;
}

// Guards against searches that miss entries, show the wrong types or
// ignore the letter case of patterns.
TEST_F(DeviceFilesDrive, SearchesListTypesAndAttributes) {
    StorageAPI api;
    // An empty drive still lists its two dot entries, with types 8 and 9 of their own.
    auto all = search(api, "*.*");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].name, ".");
    EXPECT_EQ(all[0].type, 8);
    EXPECT_EQ(all[1].type, 9);

    PutHost(Host("abc.txt"), "12345");
    // The same name in other letters is a second file, which takes a host file system that tells
    // case apart.
    PutHost(Host("ABC.txt"), "");
    PutHost(Host(".hidden"), "");
    // Without the owner's write bit the file counts as read-only.
    chmod(Host(".hidden").c_str(), 0400);
    PutHost(Host("pic.q2k"), "");
    PutHost(Host("caf\xC3\xA9.txt"), "");
    ASSERT_EQ(mkdir(Host("docs").c_str(), 0755), 0);

    // Both abc.txt and ABC.txt would fit if case were ignored; one match shows that the pattern
    // respects it.
    auto matched = search(api, "a?c.txt");
    ASSERT_EQ(matched.size(), 1u);
    EXPECT_EQ(matched[0].name, "abc.txt");
    EXPECT_EQ(matched[0].type, 1);
    auto folder = search(api, "docs");
    ASSERT_EQ(folder.size(), 1u);
    // A search for the folder's bare name finds the folder itself, with type 0, and not what is
    // inside it.
    EXPECT_EQ(folder[0].name, "docs");
    EXPECT_EQ(folder[0].type, 0);
    int first = 0;
    EXPECT_TRUE(search(api, "*.none", &first).empty());
    EXPECT_EQ(first, DFILE_ERR_NOT_FOUND);

    all = search(api, "*");
    std::vector<std::string> names;
    for (const Found& f : all)
        names.push_back(f.name);
    // Case-insensitive order; the non-ASCII name in the calculator's
    // character set.
    EXPECT_EQ(names, (std::vector<std::string>{".", "..", ".hidden", "ABC.txt", "abc.txt", "caf\xED\x0A.txt", "docs",
                                               "pic.q2k"}));
    // Type 1 for a plain file, plus 0x10 for hidden and 0x20 for read-only, makes 0x31.
    EXPECT_EQ(all[2].type, 0x31);  // hidden, read-only file
    EXPECT_EQ(all[7].type, 6);

    DfileSearchState state;
    tagFindEntry entry;
    EXPECT_EQ(api.Dfile_FindFirst(W("C:\\*").data(), state, nullptr, &entry, 1), DFILE_ERR_DEVICE);
    // Searching the folder above is refused as opening there is, so names outside the drive are
    // not listed either.
    EXPECT_EQ(api.Dfile_FindFirst(D("..\\*").data(), state, nullptr, &entry, 1), DFILE_ERR_NOT_ALLOWED);
    int used = 0;
    EXPECT_EQ(api.DfileHDD_GetMediaSizeFree(D("*").data(), &used), 0);
    // The empty files add nothing, so the five bytes of abc.txt and the docs folder are the whole
    // sum.
    EXPECT_EQ(used, 4096 + 4096);  // abc.txt rounds up to one block; the folder counts one
    int count = 0;
    // Takes the folder as a host path. The count covers five files and one folder and leaves out
    // the two dot entries.
    EXPECT_EQ(api.DfileHDD_SearchDataNumberInFolder(flash.c_str(), &count), 0);
    EXPECT_EQ(count, 6);
}

// Guards against data types taken from the wrong part of a path.
TEST_F(DeviceFilesDrive, DataTypesByName) {
    StorageAPI api;
    // The columns are path, last, special and expected type. One name can give several types:
    // EZETWORK.tmp is 7 or 1 depending on the flags and the device, and a.w4a is 2 with special
    // set but 1 without. W4A and w4a are taken alike.
    const std::tuple<const char*, int, int, int> cases[] = {
        {"EZETWORK.tmp", 0, 1, 7},  {"\\\\fls0\\f\\EZETWORK.tmp", 1, 0, 1}, {"\\\\fls1\\EZETWORK.tmp", 1, 0, 7},
        {"EZETWORK.tmp", 0, 0, 1},  {"a.W4A", 0, 1, 2},                      {"a.w4l", 0, 1, 4},
        {"a.w4a", 0, 0, 1},         {".", 0, 0, 8},                          {"..", 0, 0, 9},
        {"p.q2d", 0, 0, 6},         {"p.q2x", 0, 0, 1},                      {"m.w4mx", 0, 0, 6},
        {"e.w4e", 0, 0, 3},         {"n.w4n", 0, 0, 5},                      {"t.csv", 0, 0, 11},
        {"plain.txt", 0, 0, 1},
    };
    for (const auto& [path, last, special, type] : cases)
        EXPECT_EQ(api.Dfile_GetDataType(W(path).data(), last, special), type) << path;
}

// Guards against reserved device names, overwritten entries and created
// files of the wrong size.
TEST_F(DeviceFilesDrive, CreatingRenamingAndDeleting) {
    StorageAPI api;
    int size = 0;
    EXPECT_EQ(api.Dfile_CreateEntry(D("CON").data(), 1, &size), DFILE_ERR_NOT_ALLOWED);
    // A reserved name stays reserved with an extension, and in the next check also behind a
    // folder. Lower-case con is accepted, so the comparison respects case.
    EXPECT_EQ(api.Dfile_CreateEntry(D("LPT1.txt").data(), 1, &size), DFILE_ERR_NOT_ALLOWED);
    EXPECT_EQ(api.Dfile_IsAllowedName(D("sub\\COM9").data()), 0);
    EXPECT_EQ(api.Dfile_CreateEntry(D("con").data(), 1, &size), 0);
    EXPECT_EQ(api.Dfile_CreateEntry(D("con").data(), 1, &size), DFILE_ERR_EXISTS);
    // The size passed in sets the new file's length, filled with zero bytes.
    size = 100;
    EXPECT_EQ(api.Dfile_CreateEntry(D("zeros").data(), 1, &size), 0);
    EXPECT_EQ(ReadHost(Host("zeros")), std::string(100, '\0'));
    EXPECT_EQ(api.Dfile_CreateEntry(D("dir").data(), 5, nullptr), 0);
    // Neither group nor others may write to a new folder.
    EXPECT_EQ(Mode(Host("dir")) & 0022, 0u);
    EXPECT_EQ(api.Dfile_CreateEntry(D("dir").data(), 5, nullptr), DFILE_ERR_EXISTS);
    // A missing parent is reported differently for a folder and for a file; callers that compare
    // codes depend on both.
    EXPECT_EQ(api.Dfile_CreateEntry(D("missing\\dir").data(), 5, nullptr), DFILE_ERR_NOT_ALLOWED);
    EXPECT_EQ(api.Dfile_CreateEntry(D("missing\\file").data(), 1, &size), DFILE_ERR_PATH_LONG);

    // Renaming does not replace an existing entry and reports it with the same code as a missing
    // source. The other refusals look at the new name and its device.
    EXPECT_EQ(api.Dfile_RenameEntry(D("con").data(), D("zeros").data(), nullptr, 0), DFILE_ERR_RENAME);
    EXPECT_EQ(api.Dfile_RenameEntry(D("gone").data(), D("new").data(), nullptr, 0), DFILE_ERR_RENAME);
    EXPECT_EQ(api.Dfile_RenameEntry(D("con").data(), D("AUX.x").data(), nullptr, 0), DFILE_ERR_NOT_ALLOWED);
    EXPECT_EQ(api.Dfile_RenameEntry(D("con").data(), W("C:\\x").data(), nullptr, 0), DFILE_ERR_DEVICE);
    // A rename may also move the entry into another folder of the drive.
    EXPECT_EQ(api.Dfile_RenameEntry(D("con").data(), D("dir\\moved").data(), nullptr, 0), 0);
    EXPECT_TRUE(Exists(Host("dir/moved")));

    tagFindEntry entry;
    EXPECT_EQ(api.Dfile_GetFileInfo(D("zeros").data(), &entry), 0);
    EXPECT_EQ(entry.id, 4094);
    EXPECT_EQ(entry.address, 0x270000u);
    EXPECT_EQ(entry.fileSize, 100u);
    EXPECT_EQ(api.Dfile_GetFileInfo(D("dir").data(), &entry), 0);
    EXPECT_EQ(entry.type, 0);
    EXPECT_EQ(entry.dataSize, 4096u);
    EXPECT_EQ(api.Dfile_GetFileInfo(D("nothing").data(), &entry), DFILE_ERR_NOT_FOUND);
    // Starts at -1 so that the 1 read afterwards must have been written by the call.
    int isFile = -1;
    EXPECT_TRUE(api.ExistFileOrFolderInFlash(D("zeros").data(), &isFile));
    EXPECT_EQ(isFile, 1);

    // Read-only takes away every write bit; writable gives the owner read
    // and write and nobody else write.
    chmod(Host("zeros").c_str(), 0644);
    // From 0644 the read-only bit 0x20 leaves 0444, and clearing it restores the owner's write bit
    // alone.
    EXPECT_EQ(api.Dfile_SetFileInfo(D("zeros").data(), 0x20), 0);
    EXPECT_EQ(Mode(Host("zeros")), 0444u);
    EXPECT_EQ(api.Dfile_SetFileInfo(D("zeros").data(), 0), 0);
    EXPECT_EQ(Mode(Host("zeros")), 0644u);
    // This call marks read-only with 0x01 where the one above uses 0x20.
    EXPECT_EQ(api.DfileHDD_SetFileAttributes(D("zeros").data(), 0x01), 0);
    EXPECT_EQ(Mode(Host("zeros")), 0444u);
    // The file is read-only at this point, and the forced delete removes it all the same.
    EXPECT_EQ(api.ForceDeleteFlashFile(D("zeros").data()), 0);
    EXPECT_FALSE(Exists(Host("zeros")));
    EXPECT_EQ(StorageAPI::Dfile_GetROnlyEnableFlag(), 1);
    EXPECT_EQ(api.Dfile_DeleteEntry(D("zeros").data()), 0);  // names nothing
    // The folder still holds the file moved into it, so the delete takes the contents along.
    EXPECT_EQ(api.Dfile_DeleteEntry(D("dir").data()), 0);
    EXPECT_FALSE(Exists(Host("dir")));
}

// Guards against copies that overwrite without being asked, lose files of
// a tree or stop at the first failure of a set.
TEST_F(DeviceFilesDrive, CopiesOfFilesSetsAndTrees) {
    StorageAPI api;
    PutHost(Host("a.txt"), std::string(10000, 'a'));
    PutHost(Host("b.txt"), "bb");
    // The last argument permits overwriting. With 0 the target is refused and keeps its bytes.
    EXPECT_EQ(api.DfileHDD_FileCopy(D("a.txt").data(), D("b.txt").data(), 0), DFILE_ERR_EXISTS);
    EXPECT_EQ(ReadHost(Host("b.txt")), "bb");
    EXPECT_EQ(api.DfileHDD_FileCopy(D("a.txt").data(), D("b.txt").data(), 1), 0);
    EXPECT_EQ(ReadHost(Host("b.txt")), std::string(10000, 'a'));

    ASSERT_EQ(mkdir(Host("src").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(Host("src/x").c_str(), 0755), 0);
    // The nested folder makes the walk come back up: after x and x/deep are finished, it still has
    // to go on to y.
    ASSERT_EQ(mkdir(Host("src/x/deep").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(Host("src/y").c_str(), 0755), 0);
    PutHost(Host("src/1.txt"), "1");
    PutHost(Host("src/x/2.txt"), "2");
    PutHost(Host("src/x/deep/3.txt"), "3");
    PutHost(Host("src/y/4.txt"), "4");
    EXPECT_EQ(api.DfileHDD_CopyEntry(D("src").data(), D("dst").data(), 0), 0);
    EXPECT_EQ(ReadHost(Host("dst/1.txt")), "1");
    EXPECT_EQ(ReadHost(Host("dst/x/2.txt")), "2");
    EXPECT_EQ(ReadHost(Host("dst/x/deep/3.txt")), "3");
    EXPECT_EQ(ReadHost(Host("dst/y/4.txt")), "4");
    // A pattern is refused as a target even though d* would fit the dst folder just made.
    EXPECT_EQ(api.DfileHDD_CopyEntry(D("src").data(), D("d*").data(), 0), DFILE_ERR_NOT_ALLOWED);
    EXPECT_EQ(api.DfileHDD_CopyEntry(D("none").data(), D("d2").data(), 0), DFILE_ERR_NOT_FOUND);

    ASSERT_EQ(mkdir(Host("set").c_str(), 0755), 0);
    EXPECT_EQ(api.DfileHDD_MultiFileCopy(D("src\\*.txt").data(), D("set").data(), 0), 0);
    EXPECT_EQ(ReadHost(Host("set/1.txt")), "1");
    // The file was put there by the set copy above, and overwriting is not permitted.
    EXPECT_EQ(api.DfileHDD_MultiFileCopy(D("src\\1.txt").data(), D("set").data(), 0), DFILE_ERR_EXISTS);
    EXPECT_EQ(api.DfileHDD_MultiFileCopy(D("*.txt").data(), D("nowhere").data(), 0), 1);

    StorageChar name[StorageAPI::kPathUnits];
    // Walks through the sub-folders by name: an empty name asks for the first and the previous
    // answer for the next, until 1 says there are no more. The file 1.txt in src is passed over.
    EXPECT_EQ(api.DfileHDD_SearchDirectory(D("src").data(), W("").data(), name), 0);
    EXPECT_EQ(N(name), "x");
    EXPECT_EQ(api.DfileHDD_SearchDirectory(D("src").data(), W("x").data(), name), 0);
    EXPECT_EQ(N(name), "y");
    EXPECT_EQ(api.DfileHDD_SearchDirectory(D("src").data(), W("y").data(), name), 1);
}

// Guards against a copy onto itself emptying the file: by the same path, a
// link to it or a set copied into its own folder, the file stays whole and
// the copy answers as for an existing target.
TEST_F(DeviceFilesDrive, CopyOntoItselfLeavesTheFile) {
    StorageAPI api;
    const std::string content(5000, 'q');
    PutHost(Host("a.txt"), content);
    ASSERT_EQ(symlink("a.txt", Host("link.txt").c_str()), 0);
    // A hard link shares the file's data under an unrelated name, so comparing paths, even
    // resolved ones, would not notice that source and target are the same.
    ASSERT_EQ(link(Host("a.txt").c_str(), Host("hard.txt").c_str()), 0);
    // Permission to overwrite must not change the outcome: truncating the target would empty the
    // source before it was read.
    for (int overwrite : {0, 1}) {
        SCOPED_TRACE(overwrite);
        EXPECT_EQ(api.DfileHDD_FileCopy(D("a.txt").data(), D("a.txt").data(), overwrite), DFILE_ERR_EXISTS);
        EXPECT_EQ(api.DfileHDD_FileCopy(D("a.txt").data(), D("link.txt").data(), overwrite), DFILE_ERR_EXISTS);
        EXPECT_EQ(api.DfileHDD_FileCopy(D("hard.txt").data(), D("a.txt").data(), overwrite), DFILE_ERR_EXISTS);
        EXPECT_EQ(api.DfileHDD_MultiFileCopy(D("a.txt").data(), D("").data(), overwrite), DFILE_ERR_EXISTS);
        EXPECT_EQ(ReadHost(Host("a.txt")), content);
    }
    // A set of several files answers 0 although its members are copies onto themselves, unlike the
    // single file above. The target here is the bare device name without a closing backslash.
    EXPECT_EQ(api.DfileHDD_MultiFileCopy(D("*.txt").data(), W("\\\\fls0").data(), 1), 0);
    EXPECT_EQ(api.DfileHDD_CopyEntry(D("a.txt").data(), D("a.txt").data(), 0), DFILE_ERR_EXISTS);
    EXPECT_EQ(ReadHost(Host("a.txt")), content);
    struct stat st;
    // lstat looks at the link itself; stat would follow it and hide that it had been replaced by a
    // file.
    ASSERT_EQ(lstat(Host("link.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));

    // A folder copied onto itself keeps every file.
    ASSERT_EQ(mkdir(Host("tree").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(Host("tree/sub").c_str(), 0755), 0);
    PutHost(Host("tree/1.txt"), "one");
    PutHost(Host("tree/sub/2.txt"), "two");
    // The folder may exist already, so the copy answers 0 while the files in it are kept.
    EXPECT_EQ(api.DfileHDD_CopyEntry(D("tree").data(), D("tree").data(), 0), 0);
    EXPECT_EQ(ReadHost(Host("tree/1.txt")), "one");
    EXPECT_EQ(ReadHost(Host("tree/sub/2.txt")), "two");
    // A copy to another name still copies.
    EXPECT_EQ(api.DfileHDD_FileCopy(D("a.txt").data(), D("b.txt").data(), 0), 0);
    EXPECT_EQ(ReadHost(Host("b.txt")), content);
}

// Guards against probes and side files that land outside the drive, and
// against wrong free-space answers.
TEST_F(DeviceFilesDrive, StatusSpaceTempAndSideFiles) {
    StorageAPI api;
    const int missing = api.Dfile_CheckFileStatus(D("none").data());
    // Bit 0x4000 is set for a path on the drive even if the file is missing, and 0x2000 only once
    // the file is there.
    EXPECT_TRUE(missing & 0x4000);
    EXPECT_FALSE(missing & 0x2000);
    PutHost(Host("f"), "x");
    EXPECT_EQ(api.Dfile_CheckFileStatus(D("f").data()), 0x4000 | 0x2000 | 0x1000);
    EXPECT_EQ(api.Dfile_CheckFileStatus(W("abc").data()), DFILE_ERR_DEVICE);
    // Only f may be left, so asking for the status has not dropped a probe file on the drive.
    EXPECT_EQ(QDir(QString::fromStdString(flash)).entryList(QDir::Files).size(), 1);

    int free = 0;
    EXPECT_EQ(api.Dfile_GetMediaFree(D("").data(), &free), 0);
    // 2147483647 is the largest value of a 32-bit int, so the answer cannot go higher however much
    // room the host has. A host path gets the fixed figure below.
    EXPECT_EQ(free, 2147483647);
    EXPECT_EQ(api.Dfile_GetMediaFree(W("C:\\").data(), &free), 0);
    EXPECT_EQ(free, 0x10000000);
    EXPECT_EQ(api.Dfile_GetMediaFree(W("abc").data(), &free), DFILE_ERR_DEVICE);
    EXPECT_EQ(api.Dfile_ChkDataFree(D("f").data(), 1), 0);

    char out[StorageAPI::kPathUnits];
    EXPECT_EQ(api.CreateUniqeTempFile(flash.c_str(), "tmp", out), 0);
    std::string made = out;
    EXPECT_TRUE(made.ends_with(".tmp"));
    // The name comes back with backslashes and has to be turned into a host path before the host
    // can be asked about it.
    for (char& c : made)
        if (c == '\\')
            c = '/';
    EXPECT_TRUE(Exists(made));
    EXPECT_EQ(api.CreateUniqeTempFile(QDir(documents.path()).canonicalPath().toLocal8Bit().constData(), "tmp", out),
              -1);

    // Two more than a path needs, because the side file's name is longer by its two-character
    // prefix.
    char side[StorageAPI::kPathUnits + 2];
    EXPECT_EQ(StorageAPI::MakeResourceForkFileName("\\\\fls0\\dir\\a.txt", side), 1);
    // The prefix goes before the last part of the path, not before the whole of it.
    EXPECT_STREQ(side, "\\\\fls0\\dir\\._a.txt");
    EXPECT_EQ(StorageAPI::MakeResourceForkFileName("a.txt", side), 1);
    EXPECT_STREQ(side, "._a.txt");
    // With the prefix the name would take 265 characters, and the answer 0 says none was built.
    EXPECT_EQ(StorageAPI::MakeResourceForkFileName(std::string(263, 'a').c_str(), side), 0);
    PutHost(Host("._f"), "side");
    EXPECT_TRUE(api.ExistResourceForkInFlash("\\\\fls0\\f"));
    // Only the side file is renamed here, and it is found through the name of the file it belongs
    // to.
    EXPECT_EQ(api.RenameResourceForkFolder("\\\\fls0\\f", "\\\\fls0\\g", 0), 0);
    EXPECT_TRUE(Exists(Host("._g")));
    api.DeleteResourceForkFile("\\\\fls0\\g");
    EXPECT_FALSE(Exists(Host("._g")));
}

// Guards against attribute records converted with the wrong bits.
TEST(DeviceFiles, EntryRecordConversions) {
    _fileattributes attributes{};
    attributes.kind = 1;
    // Two flags are set at once: 0x01 becomes the entry's 0x20 and 0x08 its 0x10, next to the kind
    // 1.
    attributes.flags = 0x09;
    attributes.size = 77;
    tagFindEntry entry;
    // A value left over from earlier use must be reset to 0 by the conversion.
    entry.id = 5;
    StorageAPI::Dfile_ConvertFileEntryInfo(&attributes, &entry);
    EXPECT_EQ(entry.type, 1 | 0x20 | 0x10);
    EXPECT_EQ(entry.fileSize, 77u);
    EXPECT_EQ(entry.id, 0);
    tagFindEntry folder;
    // The low bits are 0, which stands for a folder and becomes kind 5, the number used to create
    // one. The hidden bit 0x10 comes back as 0x08 within 0x8008.
    folder.type = 0x10;
    folder.fileSize = 4096;
    StorageAPI::Dfile_ConvertFileEntryInfo(&folder, &attributes);
    EXPECT_EQ(attributes.recordSize, 20u);
    EXPECT_EQ(attributes.kind, 5);
    EXPECT_EQ(attributes.flags, 0x8008);
    // The cast picks the overload. A null source has to return without being read.
    StorageAPI::Dfile_ConvertFileEntryInfo(static_cast<const tagFindEntry*>(nullptr), &attributes);
}

} // namespace

namespace {

// Guards the 32-bit sizes of the drive against host files of 4 GiB and
// more: they read as the largest size, never as their size modulo 4 GiB
// (a 5 GiB file would read as 1 GiB). The files are sparse.
TEST_F(DeviceFilesDrive, HugeHostFilesReadAsTheLargestSize) {
    // The first size is the largest that fits exactly and the next one is a byte more. 3 GiB fits
    // in 32 unsigned bits and must come out unchanged, where a signed size would turn negative.
    const struct {
        long long size;
        uint32_t read;
    } cases[] = {{(4LL << 30) - 1, 0xFFFFFFFFu}, {4LL << 30, 0xFFFFFFFFu}, {5LL << 30, 0xFFFFFFFFu}, {3LL << 30, 3u << 30}};
    StorageAPI api;
    for (const auto& c : cases) {
        PutHost(Host("big.bin"), "");
        // Extends the empty file without writing data. Where the host refuses such a size the test
        // is skipped, as there is nothing to measure.
        if (truncate(Host("big.bin").c_str(), c.size) != 0) GTEST_SKIP() << "no sparse files here";
        tagFindEntry entry;
        ASSERT_EQ(api.Dfile_GetFileInfo(D("big.bin").data(), &entry), 0);
        EXPECT_EQ(entry.dataSize, c.read) << c.size;
        DfileSearchState state;
        StorageChar name[StorageAPI::kPathUnits];
        tagFindEntry listed;
        // The listing has to limit the size in the same way as the single query above.
        ASSERT_EQ(api.Dfile_FindFirst(D("*.bin").data(), state, name, &listed, 1), 0);
        EXPECT_EQ(listed.dataSize, c.read) << c.size;
    }
}

} // namespace
