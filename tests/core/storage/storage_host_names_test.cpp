#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "StorageTestSupport.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/StorageHostNames.h"

namespace storage_host_names_tests {

using storage_names::DriveNameOfHost;
using storage_names::HostPathOfDrive;
using storagetest::D;
using storagetest::N;
using storagetest::W;

// Guards the two forms of a name: the calculator's character where it has
// one, an escape otherwise, and the way back to the very same host bytes.
TEST(StorageHostNames, NamesMapBothWays) {
    const std::pair<std::string, std::string> table[] = {
        {"plain.txt", "plain.txt"},
        {"caf\xC3\xA9.txt", "caf\xED\x0A.txt"},          // in the character set
        {"\xCE\xB1\xCE\xB2", "\xED\x67\xED\x68"},        // Greek small letters
        {"\xE6\x97\xA5.txt", "%E6%97%A5.txt"},            // not in it
        {"\xC5\xB9", "%C5%B9"},                           // its code's second byte is a backslash
        {"\xFF\xC3", "%FF%C3"},                           // no UTF-8
        {"\xC0\x80", "%C0%80"},                           // an overlong form
        {"tab\x01", "tab%01"},
        {"a\\b", "a%5Cb"},
        {"50%.txt", "50%.txt"},                           // a "%" that reads as no escape stays
        {"%41", "%41"},
        {"%e9", "%e9"},
        {"%25", "%2525"},
        {"%C3%A9", "%25C3%25A9"},
        {"%%FF", "%%25FF"},
    };
    std::set<std::string> seen;
    for (const auto& [host, drive] : table) {
        EXPECT_EQ(DriveNameOfHost(host), drive) << host;
        EXPECT_EQ(HostPathOfDrive(drive), host) << drive;
        EXPECT_TRUE(seen.insert(drive).second) << drive;
    }
    // Paths: both separators become the host's; a two-byte code whose second
    // byte is a separator is split like every other reader splits it.
    EXPECT_EQ(HostPathOfDrive("d\\caf\xED\x0A/x"), "d/caf\xC3\xA9/x");
    EXPECT_EQ(HostPathOfDrive("\xEC\\x"), "\xEC/x");
    EXPECT_EQ(HostPathOfDrive("%2F%00%5C"), "%2F%00\\");
}

// Guards the way back for any host name: random bytes (no "/", no 0)
// always come back whole, and distinct names stay distinct.
TEST(StorageHostNames, EveryHostNameComesBack) {
    std::mt19937 random(57);
    const std::string alphabet = "%AF09a.\\\xC3\xA9\xCE\xB1\xE6\x97\xA5\xEC\xED\xEE\x80\xFF\x01";
    std::set<std::string> drives;
    std::set<std::string> hosts;
    for (int n = 0; n < 20000; ++n) {
        std::string host;
        const int length = 1 + static_cast<int>(random() % 8);
        for (int i = 0; i < length; ++i) host += alphabet[random() % alphabet.size()];
        const std::string drive = DriveNameOfHost(host);
        ASSERT_EQ(HostPathOfDrive(drive), host);
        ASSERT_EQ(drive.find_first_of(std::string("\\/\0", 3)), std::string::npos) << drive;
        if (hosts.insert(host).second) {
            ASSERT_TRUE(drives.insert(drive).second) << drive;
        }
    }
}

// Host files by their exact bytes (Qt would read a name that is no UTF-8
// as another one).
struct HostNamesDrive : storagetest::Drive {
    static void PutRaw(const std::string& path, const std::string& bytes) {
        const int fd = open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0644);
        ASSERT_GE(fd, 0) << path;
        ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        close(fd);
    }
    static std::string ReadRaw(const std::string& path) {
        const int fd = open(path.c_str(), O_RDONLY);
        if (fd < 0) return "<missing>";
        char buffer[256];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        close(fd);
        return std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0);
    }
};

std::vector<std::string> listed(StorageAPI& api, const std::string& pattern) {
    std::vector<std::string> out;
    DfileSearchState state;
    StorageChar name[StorageAPI::kPathUnits];
    tagFindEntry entry;
    for (int r = api.Dfile_FindFirst(D(pattern).data(), state, name, &entry, 1); r == 0;
         r = api.Dfile_FindNext(state, name, &entry))
        out.push_back(N(name));
    return out;
}

std::string readAll(StorageAPI& api, const std::string& rest) {
    const int h = api.Dfile_OpenFile(D(rest).data(), 128);
    if (h < 0) return "<" + std::to_string(h) + ">";
    char buffer[256];
    const int n = api.Dfile_ReadFile(h, buffer, sizeof buffer, -1);
    api.Dfile_CloseFile(h);
    return std::string(buffer, n > 0 ? n : 0);
}

// Guards host files whose names are not ASCII: each lists under a name of
// its own, opens, is written back in place, and a name the calculator
// writes reaches the host in UTF-8 and lists back unchanged.
TEST_F(HostNamesDrive, NonAsciiFilesListOpenAndWriteBack) {
    StorageAPI api;
    const std::vector<std::string> hosts = {"\xC3\xA9t\xC3\xA9.txt", "\xC3\xBC" "ber.txt", "\xE6\x97\xA5.txt",
                                            "\xE6\x9C\xAC.txt", "\xFF.txt", "50%.txt", "%41.txt"};
    for (const std::string& h : hosts) PutRaw(Host(h), "was " + h);
    ASSERT_EQ(mkdir(Host("d\xC3\xA9").c_str(), 0755), 0);
    PutRaw(Host("d\xC3\xA9/\xE6\x97\xA5"), "inner");

    std::vector<std::string> names = listed(api, "*.txt");
    ASSERT_EQ(names.size(), hosts.size());
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), hosts.size());
    for (const std::string& h : hosts) {
        const std::string drive = DriveNameOfHost(h);
        SCOPED_TRACE(drive);
        EXPECT_NE(std::find(names.begin(), names.end(), drive), names.end());
        EXPECT_EQ(readAll(api, drive), "was " + h);
        // Written back through the drive's name: the same host file.
        const int w = api.Dfile_OpenFile(D(drive).data(), 2);
        ASSERT_GE(w, 0);
        EXPECT_EQ(api.Dfile_WriteFile(w, "new", 3), 3);
        api.Dfile_CloseFile(w);
        EXPECT_EQ(ReadRaw(Host(h)), "new " + h);
        tagFindEntry entry;
        EXPECT_EQ(api.Dfile_GetFileInfo(D(drive).data(), &entry), 0);
        EXPECT_EQ(entry.fileSize, h.size() + 4);
    }
    // Patterns match the drive's names; folders map on the way down.
    EXPECT_EQ(listed(api, "\xED\x0At*"), std::vector<std::string>{"\xED\x0At\xED\x0A.txt"});
    // Listed in the order of the drive's names.
    EXPECT_EQ(listed(api, "d\xED\x0A\\*"), (std::vector<std::string>{"%E6%97%A5", ".", ".."}));
    EXPECT_EQ(readAll(api, "d\xED\x0A\\%E6%97%A5"), "inner");
    StorageChar found[StorageAPI::kPathUnits];
    EXPECT_EQ(api.DfileHDD_SearchDirectory(W("\\\\fls0").data(), W("").data(), found), 0);
    EXPECT_EQ(N(found), "d\xED\x0A");

    // A name the calculator writes.
    int size = 0;
    EXPECT_EQ(api.Dfile_CreateEntry(D("\xED\x67.txt").data(), 1, &size), 0);
    EXPECT_TRUE(Exists(Host("\xCE\xB1.txt")));
    EXPECT_EQ(listed(api, "\xED\x67*"), std::vector<std::string>{"\xED\x67.txt"});
    EXPECT_EQ(api.Dfile_RenameEntry(D("\xED\x67.txt").data(), D("\xED\x68.txt").data(), nullptr, 0), 0);
    EXPECT_TRUE(Exists(Host("\xCE\xB2.txt")));
    EXPECT_EQ(api.DfileHDD_FileCopy(D("\xED\x68.txt").data(), D("%E6%97%A5.txt").data(), 0), DFILE_ERR_EXISTS);
    EXPECT_EQ(api.DfileHDD_CopyEntry(D("d\xED\x0A").data(), D("copy").data(), 0), 0);
    EXPECT_EQ(ReadRaw(Host("copy/\xE6\x97\xA5")), "inner");
    EXPECT_EQ(api.Dfile_DeleteEntry(D("\xED\x68.txt").data()), 0);
    EXPECT_FALSE(Exists(Host("\xCE\xB2.txt")));
    // Escapes never reach outside the drive.
    EXPECT_EQ(api.Dfile_OpenFile(D("%2E%2E\\x").data(), 128), DFILE_ERR_NOT_FOUND);
}

} // namespace storage_host_names_tests
