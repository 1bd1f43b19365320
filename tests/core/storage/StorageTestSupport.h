// A storage drive on a temporary document folder: the device file API's
// folder source points at it for the test's life, so no test ever touches
// the user's folders.
#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "core/storage/StorageAPI.h"
#include "core/storage/StorageState.h"

namespace storagetest {

// A storage name from bytes, 0-terminated.
inline std::vector<StorageChar> W(const std::string& bytes) {
    std::vector<StorageChar> units;
    for (unsigned char c : bytes)
        units.push_back(c);
    units.push_back(0);
    return units;
}

// A path of the storage drive.
inline std::vector<StorageChar> D(const std::string& rest) { return W("\\\\fls0\\" + rest); }

inline std::string N(const StorageChar* units) {
    std::string s;
    for (; *units && *units != 0xFFFF; ++units)
        s.push_back(static_cast<char>(*units));
    return s;
}

inline std::string& documentFolderText() {
    static std::string text;
    return text;
}

struct Drive : ::testing::Test {
    QTemporaryDir documents;
    std::string flash; // host path of the drive, with "/"

    void SetUp() override {
        ASSERT_TRUE(documents.isValid());
        std::string folder = QDir(documents.path()).canonicalPath().toStdString();
        for (char& c : folder)
            if (c == '/')
                c = '\\';
        documentFolderText() = folder;
        storageAPIState().documentFolder = [](char* dst, size_t size) {
            std::snprintf(dst, size, "%s", documentFolderText().c_str());
        };
        StorageAPI api;
        ASSERT_EQ(api.CreateFlashFolder(), 0);
        api.SetFlashFolderPath();
        flash = QDir(documents.path()).canonicalPath().toStdString() + "/Flash_Folder";
    }
    void TearDown() override {
        storageAPIState().documentFolder = nullptr;
        storageAPIState().ROnlyEnableFlag = 1;
    }

    std::string Host(const std::string& rest) const { return flash + "/" + rest; }
    void PutHost(const std::string& path, const std::string& bytes) const {
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    std::string ReadHost(const std::string& path) const {
        QFile f(QString::fromStdString(path));
        if (!f.open(QIODevice::ReadOnly))
            return "<missing>";
        return f.readAll().toStdString();
    }
    bool Exists(const std::string& path) const {
        struct stat st;
        return lstat(path.c_str(), &st) == 0;
    }
    mode_t Mode(const std::string& path) const {
        struct stat st;
        return stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
    }
};

} // namespace storagetest
