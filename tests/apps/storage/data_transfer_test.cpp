// Export and import of single items between main memory or the flash
// image and exported-data files on the storage drive: the files made, the
// items given back byte for byte, the overwrite question, and the refusals
// of names, types and targets. The questions are answered by the pen on
// the popup's buttons.
#include <gtest/gtest.h>

#include <QDir>

#include <cstring>
#include <string>
#include <vector>

#include "DialogDrive.h"
#include "ExportedFilePieces.h"
#include "apps/storage/DataExport.h"
#include "apps/storage/CheckedFileVisitor.h"
#include "apps/storage/DataImport.h"
#include "apps/storage/FlashFileDialog.h"
#include "apps/storage/VariableManager.h"
#include "apps/storage/StorageOverwrite.h"
#include "apps/storage/QDFileList.h"
#include "core/storage/ExportedDataFile.h"
#include "core/storage/FlashFileSystem.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/cFile.h"
#include "core/streams/QDZFlashFileSystem.h"
#include "toolkit/widgets/SmartKitWindow.h"

namespace storage_data_transfer_test {

using namespace modalsteps;
using namespace exportedpieces;

struct Transfer : DialogDrive {
    void SetUp() override {
        DialogDrive::SetUp();
        api.MemoryCurrentDirectory(1);
        image.DestroyImage();
        image.NewImage();
    }
    void TearDown() override {
        image.DestroyImage();
        DialogDrive::TearDown();
    }
    void Folder(const std::string& rest) const { ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Host(rest)))); }
    // A document of the flash image with these bytes.
    void Document(const std::string& folder, const std::string& name, const std::string& bytes) {
        cFile_MkFolder(folder.c_str());
        const std::string path = folder + "\\" + name;
        ASSERT_EQ(cFile_CreateEntry(path.c_str(), static_cast<int>(bytes.size())), 0);
        const cFileHandle h = cFile_Open(path.c_str(), 2);
        ASSERT_GT(h, 0);
        ASSERT_EQ(cFile_Write(h, bytes.data(), static_cast<int>(bytes.size())), static_cast<int>(bytes.size()));
        cFile_Close(h);
    }
    std::string DocumentBytes(const std::string& path) {
        int size = 0, type = 0, attributes = 0;
        if (cFile_GetFileInfo(path.c_str(), &size, &type, &attributes) != 0) return "<missing>";
        std::string bytes(static_cast<size_t>(size), '\0');
        const cFileHandle h = cFile_Open(path.c_str(), 1);
        if (h <= 0) return "<unreadable>";
        cFile_Read(h, bytes.data(), size);
        cFile_Close(h);
        return bytes;
    }
    int DocumentAttributes(const std::string& path) {
        int size = 0, type = 0, attributes = 0;
        return cFile_GetFileInfo(path.c_str(), &size, &type, &attributes) == 0 ? attributes : -1;
    }
    std::string Variable(const char* folder, const char* name) {
        unsigned char* data = nullptr;
        uint32_t size = 0;
        if (BMCSSearchVariable(folder, name, nullptr, nullptr, &data, &size) != 0) return "<missing>";
        return std::string(reinterpret_cast<const char*>(data), size);
    }
    int ExportDocument(const char* folder, const char* name, const char* destination) {
        QDZFlashFileSystem back(true, false);
        back.SetName(name);
        back.SetPath(folder);
        return DataExport(api).StorageActionExport_eZet(folder, name, destination, &back);
    }
    // Reads then imports the drive file rest into folder.
    int Import(const std::string& rest, const char* folder) {
        DataImport in;
        const std::string path = "\\\\fls0\\" + rest;
        int error = 0;
        const int type = in.IseZetFile(path.c_str(), nullptr, &error);
        if (type == 0) return error;
        return in.ImportFile(folder, path.c_str(), nullptr, type);
    }
    StorageAPI api;
    FlashFileSystem& image = *GetActiveFlashImage();
};

std::string Pattern(size_t n, int seed) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7 + seed + i / 251) & 0xFF);
    return s;
}

// Guards the variable round trip: the export writes the file the name rule
// gives, and importing it into another folder gives the same bytes and
// the lock; a variable over one 32768-byte piece comes back whole.
TEST_F(Transfer, VariablesGoOutAndComeBackByteForByte) {
    ASSERT_EQ(BMCSCreateVariable("main", "f", 72, 4, "\x01\x00\x00\x00"), 0);
    ASSERT_EQ(BMCSVariableLockOn("main", "f"), 0);
    const std::string big = Pattern(40000, 3);
    ASSERT_EQ(BMCSCreateVariable("main", "big", 10, static_cast<uint32_t>(big.size()), big.data()), 0);
    Folder("DATA");
    DataExport out(api);
    ASSERT_EQ(out.StorageActionExport_variable("main", "f", "DATA"), 0);
    ASSERT_EQ(out.StorageActionExport_variable("main", "big", "DATA"), 0);
    EXPECT_TRUE(Exists(Host("DATA/f-(Function).xqd")));
    ASSERT_TRUE(Exists(Host("DATA/big-(List).xqd")));

    EXPECT_EQ(Import("DATA\\f-(Function).xqd", "other"), 0);
    EXPECT_EQ(Import("DATA\\big-(List).xqd", "other"), 0);
    EXPECT_EQ(Variable("other", "f"), std::string("\x01\x00\x00\x00", 4));
    EXPECT_EQ(Variable("other", "big"), big);
    unsigned char attr = 0;
    ASSERT_EQ(BMCSGetVariableAttribute("other", "f", &attr), 0);
    EXPECT_EQ(attr & 1, 1);
    EXPECT_EQ(gNext, 0u) << "nothing was asked";
}

// Guards the document round trip: doc.EZE of main.ZET goes to the root as
// doc-(eZettel).xqd naming its source, and comes back into another folder
// with the same bytes, read-only when it was.
TEST_F(Transfer, DocumentsGoOutAndComeBackByteForByte) {
    const std::string bytes = Pattern(33000, 9);
    Document("main.ZET", "doc.EZE", bytes);
    ASSERT_EQ(cFile_ChangeEntry("main.ZET\\doc.EZE", 0x8001), 0);
    ASSERT_EQ(ExportDocument("main.ZET", "doc.EZE", ""), 0);
    DataImport read;
    ASSERT_EQ(read.Read(api, "\\\\fls0\\doc-(eZettel).xqd"), 0);
    EXPECT_EQ(std::string(read.record.begin() + 8, read.record.begin() + read.recordLength), "main.ZET\\doc.EZE");
    EXPECT_EQ(read.record[5], 'R');

    EXPECT_EQ(Import("doc-(eZettel).xqd", "work.ZET"), 0);
    EXPECT_EQ(DocumentBytes("work.ZET\\doc.EZE"), bytes);
    EXPECT_EQ(DocumentAttributes("work.ZET\\doc.EZE") & 1, 1);
}

// Guards the export's refusals: names with a dot at either end, a type no
// export writes, a folder or a read-only file where the file would go, and
// a path past 264 characters; nothing is written for any of them.
TEST_F(Transfer, ExportRefusals) {
    ASSERT_EQ(BMCSCreateVariable("main", ".a", 72, 4, "\0\0\0\0"), 0);
    ASSERT_EQ(BMCSCreateVariable("main", "a.", 72, 4, "\0\0\0\0"), 0);
    ASSERT_EQ(BMCSCreateVariable("main", "sys", 0x40, 4, "\0\0\0\0"), 0);
    ASSERT_EQ(BMCSCreateVariable("main", "g", 72, 4, "\0\0\0\0"), 0);
    ASSERT_EQ(BMCSCreateVariable("main", "h", 72, 4, "\0\0\0\0"), 0);
    Folder("g-(Function).xqd");
    PutHost(Host("h-(Function).xqd"), "old");
    ASSERT_EQ(chmod(Host("h-(Function).xqd").c_str(), 0444), 0);
    const std::string deep(250, 'D');
    const struct {
        const char* name;
        std::string destination;
        int expected;
    } cases[] = {{".a", "", 38}, {"a.", "", 38},   {"sys", "", 32},        {"none", "", 32},
                 {"g", "", 38},  {"h", "", 47},    {"g", deep, 146}};
    DataExport out(api);
    for (const auto& c : cases)
        EXPECT_EQ(out.StorageActionExport_variable("main", c.name, c.destination.c_str()), c.expected) << c.name;
    EXPECT_FALSE(Exists(Host(".a-(Function).xqd")));
    EXPECT_EQ(ReadHost(Host("h-(Function).xqd")), "old");
}

// Guards the overwrite question of the export: Skip and Cancel leave the
// old file and answer 1009 and 24; OK replaces it.
TEST_F(Transfer, ExportAsksBeforeReplacing) {
    ASSERT_EQ(BMCSCreateVariable("main", "f", 72, 4, "\x01\x02\x03\x04"), 0);
    PutHost(Host("f-(Function).xqd"), "old");
    DataExport out(api);
    const struct {
        unsigned short button;
        int expected;
        bool replaced;
    } cases[] = {{1009, 1009, false}, {1003, 24, false}, {1002, 0, true}};
    for (const auto& c : cases) {
        Reset();
        gSteps = {[&] { Tap(c.button); }};
        EXPECT_EQ(out.StorageActionExport_variable("main", "f", ""), c.expected) << c.button;
        EXPECT_EQ(gNext, 1u);
        EXPECT_EQ(ReadHost(Host("f-(Function).xqd")) != "old", c.replaced) << c.button;
    }
    DataImport read;
    EXPECT_EQ(read.Read(api, "\\\\fls0\\f-(Function).xqd"), 0);
}

// Guards the import over an existing variable: the question is asked;
// Skip and Cancel keep it; a locked one stays after OK (47); a new one
// that main memory refuses (no data, or a length that is no multiple of
// 4) leaves the old one whole (38); a picture-plot item (type 77) is
// skipped without a question.
TEST_F(Transfer, ImportOverAVariable) {
    const std::string old("\x09\x09\x09\x09", 4);
    const struct {
        std::string data;
        int type;
        bool locked;
        std::vector<unsigned short> buttons;
        int expected;
    } cases[] = {{"\x01\x02\x03\x04", 72, false, {1009}, 1009},
                 {"\x01\x02\x03\x04", 72, false, {1003}, 24},
                 {"\x01\x02\x03\x04", 72, true, {1002}, 47},
                 {"", 72, false, {1002}, 38},
                 {"\x01\x02\x03\x04\x05\x06", 72, false, {1002}, 38},
                 {"\x01\x02\x03\x04", 77, false, {}, 1009}};
    for (const auto& c : cases) {
        Reset();
        ASSERT_EQ(BMCSCreateVariable("main", "f", c.type, 4, old.data()), 0);
        if (c.locked) BMCSVariableLockOn("main", "f");
        std::vector<Piece> pieces = VariablePieces("f", c.data);
        pieces[7].bytes[36] = static_cast<char>(c.type);
        PutHost(Host("in.xqd"), Build(pieces));
        for (unsigned short b : c.buttons) gSteps.push_back([b] { Tap(b); });
        EXPECT_EQ(Import("in.xqd", "main"), c.expected) << c.type << " " << c.data.size();
        EXPECT_EQ(gNext, c.buttons.size());
        EXPECT_EQ(Variable("main", "f"), old);
        BMCSVariableLockOff("main", "f");
        BMCSDeleteVariable("main", "f");
    }
    // OK with a good file replaces it, and no staging name is left.
    ASSERT_EQ(BMCSCreateVariable("main", "f", 72, 4, old.data()), 0);
    PutHost(Host("in.xqd"), Build(VariablePieces("f", "\x01\x02\x03\x04")));
    Reset();
    gSteps = {[] { Tap(1002); }};
    EXPECT_EQ(Import("in.xqd", "main"), 0);
    EXPECT_EQ(Variable("main", "f"), "\x01\x02\x03\x04");
    EXPECT_EQ(Variable("main", "\x01IMPORT"), "<missing>");
}

// Guards what the import takes from outside: only types an export writes,
// names main memory accepts within 8 bytes, document names that stay in
// their folder, and a kind that agrees with the name. Nothing lands.
TEST_F(Transfer, ImportRefusesWhatNoExportWrites) {
    const auto variable = [](const std::string& name, int type) {
        std::vector<Piece> p = VariablePieces(name, "\x01\x02\x03\x04");
        p[7].bytes[36] = static_cast<char>(type);
        return Build(p);
    };
    const auto document = [](const std::string& name, const std::string& record) {
        return Build({{"VQD.XDATA\0"s},
                      {"5f464c53", true},
                      {Hex(9, 1), true},
                      {"main.ZET\0"s},
                      {Hex(static_cast<uint32_t>(name.size() + 1), 1), true},
                      {name + '\0'},
                      {Hex(static_cast<uint32_t>(record.size()), 4), true},
                      {record},
                      {Hex(4, 4), true},
                      {"abcd"}});
    };
    const std::string record = "\x00\x00\x00\x04"s "bNW" "\x00"s;
    const struct {
        std::string file;
        int expected;
    } cases[] = {{variable("f", 0x40), 32},
                 {variable("toolongname", 72), 38},
                 {document("..\\x.EZE", record), 38},
                 {document("a/b.EZE", record), 38},
                 {document("doc.EZE", "\x00\x00"s), 32},
                 {document("plain", record), 32},
                 {variable("f.EZE", 72), 32}};
    for (const auto& c : cases) {
        PutHost(Host("in.xqd"), c.file);
        EXPECT_EQ(Import("in.xqd", "work"), c.expected) << c.file.substr(0, 40);
    }
    EXPECT_NE(BMCSSearchVariable("work", "f", nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(DocumentBytes("x.EZE"), "<missing>");
    EXPECT_EQ(gNext, 0u);
}

// Guards the folder export: every variable of the checked folders goes
// (an empty checked folder is passed over), an unchecked folder stays;
// without checks only the folder under the cursor goes; nothing to export
// answers 21; Cancel at an overwrite question stops the whole export.
TEST_F(Transfer, FolderExport) {
    unsigned char n = 0;
    for (const char* f : {"A", "B", "C"}) ASSERT_EQ(BMCSCreateFolder(f, &n), 0);
    ASSERT_EQ(BMCSCreateVariable("A", "x", 72, 4, "\x01\0\0\0"), 0);
    ASSERT_EQ(BMCSCreateVariable("A", "y", 5, 4, "\x02\0\0\0"), 0);
    ASSERT_EQ(BMCSCreateVariable("C", "z", 72, 4, "\x03\0\0\0"), 0);
    Folder("OUT");
    bool exported = true;
    EXPECT_EQ(VariableManagerMain::SelectedFolderDataAllExport("OUT", 1, &exported), 21);
    EXPECT_EQ(VariableManagerMain::SelectedFolderDataAllExport("OUT", 0, &exported), 21);
    ASSERT_EQ(BMCSSetFolderAttribute("B", 0x40), 0);
    EXPECT_EQ(VariableManagerMain::SelectedFolderDataAllExport("OUT", 0, &exported), 21) << "the cursor folder is empty";
    ASSERT_EQ(BMCSSetFolderAttribute("B", 0x80), 0);
    ASSERT_EQ(BMCSSetFolderAttribute("A", 0x80), 0);

    EXPECT_EQ(VariableManagerMain::SelectedFolderDataAllExport("OUT", 1, &exported), 0);
    EXPECT_TRUE(exported);
    EXPECT_TRUE(Exists(Host("OUT/x-(Function).xqd")));
    EXPECT_TRUE(Exists(Host("OUT/y-(String).xqd")));
    EXPECT_FALSE(Exists(Host("OUT/z-(Function).xqd")));

    ASSERT_EQ(BMCSSetFolderAttribute("C", 0x40), 0);
    EXPECT_EQ(VariableManagerMain::SelectedFolderDataAllExport("OUT", 0, &exported), 0);
    EXPECT_TRUE(Exists(Host("OUT/z-(Function).xqd")));

    // Both of A's files exist: Cancel at the first question ends it.
    Reset();
    gSteps = {[] { Tap(1003); }};
    EXPECT_EQ(VariableManagerMain::SelectedFolderDataAllExport("OUT", 1, &exported), 24);
    EXPECT_EQ(gNext, 1u);
    EXPECT_FALSE(exported);
}

// Guards the batch import: the main-memory folder is asked for once for
// all checked files; cancelling that question imports nothing and stops
// with 1003.
TEST_F(Transfer, BatchImportAsksForTheFolderOnce) {
    PutHost(Host("f1.xqd"), Build(VariablePieces("f1", "\x01\x02\x03\x04")));
    PutHost(Host("f2.xqd"), Build(VariablePieces("f2", "\x05\x06\x07\x08")));
    auto* owner = new KitWindow(KitRect(0, 0, 319, 400), KitThing::BorderNone);
    kit->frame->Add(owner, 0);
    auto* root = new QDFileWindow(KitRect(0, 0, 319, 400), owner, 1, 2);
    owner->Add(root, 0);
    for (const char* n : {"f1.xqd", "f2.xqd"}) {
        auto* line = new QDLineItem(n, 2, 100, 0xA041, n, 2, 0, 0);
        root->AddToEnd(line, 0);
        line->SetItemChecked(1);
    }
    root->PositionAndSize();

    gSteps = {[] { Tap(1003); }};
    {
        FileImportCheckedVisitor cancelled(root, nullptr, 2);
        cancelled.mode = 2;
        cancelled.ApplyToContainer(root);
        EXPECT_EQ(cancelled.error, 1003);
        EXPECT_EQ(cancelled.imported, 0);
    }
    EXPECT_EQ(gNext, 1u);
    EXPECT_EQ(Variable("main", "f1"), "<missing>");

    Reset();
    gSteps = {[] { Tap(1002); }};
    FileImportCheckedVisitor import(root, nullptr, 2);
    import.mode = 2;
    import.ApplyToContainer(root);
    EXPECT_EQ(import.error, 0);
    EXPECT_EQ(gNext, 1u) << "asked once";
    EXPECT_EQ(Variable("main", "f1"), "\x01\x02\x03\x04");
    EXPECT_EQ(Variable("main", "f2"), "\x05\x06\x07\x08");
}

// The line of the dialog in front whose name begins with prefix, chosen
// by a tap on its check box.
void CheckLine(const char* prefix) {
    auto* d = dynamic_cast<StorageManager*>(FrontDialog());
    if (!d) kittest::failOnIdle();
    for (KitThing* c = d->tree->first; c; c = c->next)
        if (QDFileList::IsLine(c) && std::string(static_cast<QDLineItem*>(c)->GetName()).rfind(prefix, 0) == 0) {
            static_cast<QDLineItem*>(c)->SetItemChecked(1);
            return;
        }
    kittest::failOnIdle();
}

// Guards the Files dialog's Import button: the checked exported variable
// comes back into the folder chosen once, "Complete!" is said and the
// dialog ends with 1042; with nothing checked or selected the button does
// nothing.
TEST_F(Transfer, ImportButtonImportsTheCheckedFiles) {
    ASSERT_EQ(BMCSCreateVariable("main", "f1", 72, 4, "\x01\x02\x03\x04"), 0);
    StorageAPI storage;
    ASSERT_EQ(DataExport(storage).StorageActionExport_variable("main", "f1", ""), 0);
    ASSERT_EQ(BMCSDeleteVariable("main", "f1"), 0);
    Reset();
    gSteps = {[] { PressFront(StorageManager::IdImport); }, [] { CheckLine("f1"); },
              [] { PressFront(StorageManager::IdImport); }, [] { PressFront(1002); }};
    QDString name, folder;
    SmartKitWindow run(new FlashFileDialog(&name, &folder, 3, 2298, 1, nullptr));
    EXPECT_EQ(run.DoModal(), StorageManager::IdImport);
    EXPECT_EQ(Variable("main", "f1"), std::string("\x01\x02\x03\x04", 4));
    EXPECT_EQ(gErrors, std::vector<std::string>{"Import|Complete!"});
}

// Guards the Export button of the documents' dialog: in a folder, the
// checked document goes, through the drive folder chosen in a second dialog, into an
// exported-data file of that folder, "Complete!" is said and the first
// dialog ends with 1043 (Export) - also when the folder choice is
// cancelled, when nothing is written.
TEST_F(Transfer, ExportButtonExportsTheCheckedDocuments) {
    Document("main.ZET", "A.EZE", "document bytes");
    Folder("OUT");
    const auto checkA = [] {
        auto* d = dynamic_cast<StorageManager*>(FrontDialog());
        if (!d) kittest::failOnIdle();
        d->StorageMoveFolder("main");
        QDLineItem* a = d->tree->FindString("A", true, false);
        if (!a) kittest::failOnIdle();
        a->SetItemChecked(1);
        PressFront(StorageManager::IdExport);
    };
    const auto chooseOut = [] {
        auto* chooser = dynamic_cast<StorageManager*>(FrontDialog());
        if (!chooser || chooser->storageType != 6) kittest::failOnIdle();
        QDLineItem* out = chooser->tree->FindString("OUT", false, false);
        if (!out) kittest::failOnIdle();
        out->suppressFolderEntry = 1;
        chooser->tree->SelectItem(out);
        PressFront(1002);
    };
    for (bool cancel : {true, false}) {
        Reset();
        gSteps = {checkA, cancel ? std::function<void()>([] { PressFront(1003); }) : std::function<void()>(chooseOut)};
        QDString name, folder;
        // The documents one level at a time, with Export.
        SmartKitWindow run(new FlashFileDialog(&name, &folder, 5, 2301, 0, nullptr));
        EXPECT_EQ(run.DoModal(), StorageManager::IdExport) << cancel;
        const QStringList files = QDir(QString::fromStdString(Host("OUT"))).entryList(QDir::Files);
        EXPECT_EQ(files.size(), cancel ? 0 : 1) << files.join(",").toStdString();
        EXPECT_EQ(gErrors, cancel ? std::vector<std::string>{} : std::vector<std::string>{"Export|Complete!"});
    }
    // The file holds the document: imported elsewhere it gives its bytes.
    const QStringList files = QDir(QString::fromStdString(Host("OUT"))).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    ASSERT_EQ(cFile_RemoveEntry("main.ZET\\A.EZE"), 0);
    EXPECT_EQ(Import("OUT\\" + files[0].toStdString(), "main.ZET"), 0);
    EXPECT_EQ(DocumentBytes("main.ZET\\A.EZE"), "document bytes");
}

} // namespace storage_data_transfer_test
