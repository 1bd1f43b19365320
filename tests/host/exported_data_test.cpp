#include <gtest/gtest.h>

#include <QFile>
#include <QMessageBox>

#include <atomic>
#include <memory>
#include <string>

#include "DialogDriver.h"
#include "HostTestSupport.h"
#include "RunningShell.h"
#include "ShellTestSupport.h"
#include "core/storage/FlashFileSystem.h"
#include "core/storage/FlashNames.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/cFile.h"
#include "host/CalculatorController.h"
#include "host/CalculatorExportedData.h"
#include "host/CalculatorThreadPort.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelSettings.h"
#include "runtime/AppTable.h"
#include "runtime/CalculatorHooks.h"
#include "runtime/HandOver.h"
#include "runtime/Singleton.h"
#include "runtime/ToolkitHostServices.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitWindow.h"

namespace exported_data_test {

using host_test::DialogDriver;
using hosttest::WaitWithEvents;

// ---- files as the calculator exports them -------------------------------------------

std::string hexField(uint32_t value, int bytes) {
    char text[9];
    std::snprintf(text, sizeof text, "%0*x", bytes * 2, value);
    return text;
}

struct Xqd {
    uint32_t kind = kExportedVariable;
    std::string folder = "main";
    std::string name = "x";
    std::string header;
    std::string data;
    int checksumOffset = 0;  // added to the correct checksum

    // The bytes of the file, every field with its stated length.
    std::string Bytes() const {
        std::string out("VQD.XDATA", 10);
        unsigned sum = 0;
        for (char c : out) sum += static_cast<unsigned char>(c);
        auto number = [&](uint32_t v, int bytes) {
            out += hexField(v, bytes);
            for (int i = 0; i < bytes; ++i) sum += (v >> (8 * i)) & 0xFF;
        };
        auto raw = [&](const std::string& b) {
            out += b;
            for (char c : b) sum += static_cast<unsigned char>(c);
        };
        number(kind, 4);
        number(static_cast<uint32_t>(folder.size() + 1), 1);
        raw(folder + std::string(1, '\0'));
        number(static_cast<uint32_t>(name.size() + 1), 1);
        raw(name + std::string(1, '\0'));
        number(static_cast<uint32_t>(header.size()), 4);
        raw(header);
        number(static_cast<uint32_t>(data.size()), 4);
        raw(data);
        out += hexField((256 - sum % 256 + checksumOffset) % 256, 1);
        return out;
    }
};

std::string padded(const std::string& text, size_t size) { return text + std::string(size - text.size(), '\xFF'); }
std::string padded0(const std::string& text, size_t size) { return text + std::string(size - text.size(), '\0'); }

// The 49-byte record of a variable: names, size, type, lock mark.
std::string variableHeader(const std::string& folder, const std::string& name, uint32_t size, unsigned char type) {
    std::string h = padded(folder, 16) + padded(name, 16);
    for (int i = 3; i >= 0; --i) h += static_cast<char>((size >> (8 * i)) & 0xFF);
    h += static_cast<char>(type);
    h += "UQ";
    return h + std::string(10, '\xFF');
}

std::string documentHeader(const std::string& source, uint32_t size) {
    std::string h;
    for (int i = 3; i >= 0; --i) h += static_cast<char>((size >> (8 * i)) & 0xFF);
    return h + "bNW" + static_cast<char>(source.size()) + source;
}

Xqd variable(const std::string& name, unsigned char type, const std::string& data, const std::string& folder = "main") {
    Xqd x;
    x.folder = folder;
    x.name = name;
    x.data = data;
    x.header = variableHeader(folder, name, static_cast<uint32_t>(data.size()), type);
    return x;
}

Xqd document(const std::string& folder, const std::string& name, const std::string& data) {
    Xqd x;
    x.kind = kExportedFlashFile;
    x.folder = folder;
    x.name = name;
    x.data = data;
    x.header = documentHeader(folder + "\\" + name, static_cast<uint32_t>(data.size()));
    return x;
}

std::atomic<int> gRuns{0};

void plainStart(KitPresentationManager* pm) {
    pm->Add(new host_test::PlainFrame(pm->clientRect), 1);
    ++gRuns;
}

// The installer over a running calculator: each case writes a file, imports
// it as the document service does, and looks at main memory, the flash
// image, the chosen application and the boxes shown.
class ExportedData : public host_test::RunningShell {
protected:
    void SetUp() override {
        Prepare();
        driver = std::make_unique<DialogDriver>();
        Start(plainStart, gRuns);
    }
    void TearDown() override {
        Stop();
        EXPECT_EQ(driver->unexpected, 0);
        EXPECT_EQ(driver->StepsLeft(), 0u);
        driver.reset();
        Restore();
        GetActiveFlashImage()->DestroyImage();
    }

    QString Write(const std::string& bytes, const char* fileName = "item.xqd") {
        const QString path = home + "/" + fileName;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path;
    }
    // Imports the bytes; true when an item was installed.
    bool Import(const std::string& bytes, bool* chosen = nullptr) {
        bool applicationChosen = false;
        const bool installed = QdImportExportedData(Write(bytes), &applicationChosen);
        if (chosen) *chosen = applicationChosen;
        return installed;
    }

    // The variable's type and data; type -1 when it does not exist.
    static std::pair<int, std::string> Variable(const char* folder, const char* name) {
        std::pair<int, std::string> result{-1, {}};
        Held([&] {
            unsigned char type = 0;
            MCSDirEntry* entry = nullptr;
            unsigned char* data = nullptr;
            uint32_t size = 0;
            if (BMCSSearchVariable(folder, name, &type, &entry, &data, &size) == 0)
                result = {type, std::string(reinterpret_cast<char*>(data), size)};
        });
        return result;
    }
    // The flash file's content; "<none>" when it does not exist.
    static std::string FlashFile(const std::string& path) {
        std::string content = "<none>";
        Held([&] {
            int size = 0;
            if (cFile_GetFileInfo(path.c_str(), &size, nullptr, nullptr) != 0)
                return;
            const cFileHandle h = cFile_Open(path.c_str(), 1);
            ASSERT_GT(h, 0);
            content.assign(static_cast<size_t>(size), '\0');
            ASSERT_EQ(cFile_Read(h, content.data(), size), size);
            cFile_Close(h);
        });
        return content;
    }
    static int FlashEntries() {
        int count = 0;
        Held([&] { count = GetActiveFlashImage()->GetUnitCount(); });
        return count;
    }

    std::unique_ptr<DialogDriver> driver;
};

// A variable installs with the type of its record and its data turned
// from the device's byte order into the calculator's; one without an
// application tells the user where it went.
TEST_F(ExportedData, AVariableInstallsWithItsTypeAndIsReported) {
    driver->Answer(QMessageBox::Ok);
    bool chosen = true;
    // A real number: BCD digits, then its exponent word (big-endian in the file).
    const std::string device("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x12\x34", 12);
    const std::string host("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x34\x12", 12);
    ASSERT_TRUE(Import(variable("x", 1, device).Bytes(), &chosen));
    EXPECT_FALSE(chosen);
    EXPECT_EQ(Variable("main", "x"), (std::pair<int, std::string>{1, host}));
    ASSERT_EQ(driver->seen.size(), 1u);
    EXPECT_EQ(driver->seen[0].text, "Install Expression \"x\" to \"main\"");
    EXPECT_GE(driver->seen[0].width, 290);
}

// The application chosen follows the data type; the item is handed to it
// as the folder and file to open.
TEST_F(ExportedData, ProgramsGeometryAndDocumentsChooseTheirApplication) {
    const struct {
        Xqd item;
        int application;
        const char* folder;
        const char* file;
    } cases[] = {
        {variable("prog", 71, std::string(16, 'p')), 15, "main", "prog"},
        {variable("fig", 84, std::string(8, 'g')), 7, "main", "fig"},
        {document("main.ZET", "doc.EZE", "hello"), 2, "main.ZET", "doc.EZE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ChooseApplication(0);
        bool chosen = false;
        ASSERT_TRUE(Import(c.item.Bytes(), &chosen));
        EXPECT_TRUE(chosen);
        EXPECT_EQ(QD_GetChosenApplication(), c.application);
        EXPECT_STREQ(KitAppGetImportFolder(), c.folder);
        EXPECT_STREQ(KitAppGetImportFile(), c.file);
    }
    EXPECT_EQ(FlashFile("main.ZET\\doc.EZE"), "hello");
    EXPECT_TRUE(driver->seen.empty());
}

// A memory item that holds a spreadsheet opens the spreadsheet.
TEST_F(ExportedData, ASpreadsheetMemoryItemOpensTheSpreadsheet) {
    // The sheet's stream header: field sizes, version, the application and
    // kind names in their zero-padded fields, two type bytes; then padding.
    const std::string sheet = std::string("\x0C\x08\x01\x00", 4) + padded0("Spreadsheet", 12) + padded0("Sheet", 8) +
                              std::string("\x01\x00\x00\x00", 4);
    bool chosen = false;
    ASSERT_TRUE(Import(variable("sh", 78, sheet).Bytes(), &chosen));
    EXPECT_TRUE(chosen);
    EXPECT_EQ(QD_GetChosenApplication(), 4);
    EXPECT_STREQ(KitAppGetImportFile(), "sh");
}

// A memory item that is not a spreadsheet opens nothing and is reported
// as "Mem".
TEST_F(ExportedData, AMemoryItemThatIsNoSheetIsOnlyReported) {
    driver->Answer(QMessageBox::Ok);
    bool chosen = true;
    ASSERT_TRUE(Import(variable("m", 78, std::string(12, '\0')).Bytes(), &chosen));
    EXPECT_FALSE(chosen);
    ASSERT_EQ(driver->seen.size(), 1u);
    EXPECT_EQ(driver->seen[0].text, "Install Mem \"m\" to \"main\"");
}

// A folder main memory cannot make sends the item to "main", and the
// report names "main".
TEST_F(ExportedData, AnItemWhoseFolderCannotBeMadeLandsInMain) {
    driver->Answer(QMessageBox::Ok);
    ASSERT_TRUE(Import(variable("y", 10, std::string(4, '\0'), "").Bytes()));
    EXPECT_EQ(Variable("main", "y").first, 10);
    ASSERT_EQ(driver->seen.size(), 1u);
    EXPECT_EQ(driver->seen[0].text, "Install List \"y\" to \"main\"");
}

// Installing the same item again replaces it; a replacement that does not
// fit, or whose data is malformed, keeps the old one.
TEST_F(ExportedData, AReplacementHappensOnlyWhenTheNewItemFits) {
    for (int i = 0; i < 2; ++i) driver->Answer(QMessageBox::Ok);
    ASSERT_TRUE(Import(variable("v", 5, std::string(8, 'a')).Bytes()));
    ASSERT_TRUE(Import(variable("v", 5, std::string(12, 'b')).Bytes()));
    const std::pair<int, std::string> kept{5, std::string(12, 'b')};
    EXPECT_EQ(Variable("main", "v"), kept);
    // Larger than the whole of main memory.
    EXPECT_FALSE(Import(variable("v", 5, std::string(600 * 1024, 'c')).Bytes()));
    EXPECT_EQ(Variable("main", "v"), kept);
    // A real number too short for its exponent word.
    EXPECT_FALSE(Import(variable("v", 1, std::string(8, 'd')).Bytes()));
    EXPECT_EQ(Variable("main", "v"), kept);
    // A type byte past a short record is never read.
    Xqd shortRecord = variable("v", 5, std::string(4, 'd'));
    shortRecord.header.resize(36);
    EXPECT_FALSE(Import(shortRecord.Bytes()));
    EXPECT_EQ(Variable("main", "v"), kept);
}

// A flash document that cannot be written whole leaves the old one; a new
// one that cannot be written leaves no empty file behind.
TEST_F(ExportedData, AFlashDocumentIsReplacedOnlyWhenItWasWrittenWhole) {
    ASSERT_TRUE(Import(document("main.ZET", "a.EZE", "old").Bytes()));
    ASSERT_TRUE(Import(document("main.ZET", "a.EZE", "new").Bytes()));
    EXPECT_EQ(FlashFile("main.ZET\\a.EZE"), "new");
    // Fill the storage so that 300 KB no longer fit.
    Held([&] {
        ASSERT_EQ(cFile_CreateEntry("main.ZET\\fill.EZE", 0), 0);
        const cFileHandle h = cFile_Open("main.ZET\\fill.EZE", 2);
        const std::string filler(FLASH_CAPACITY - 200 * 1024, 'f');
        ASSERT_EQ(cFile_Write(h, filler.data(), static_cast<int>(filler.size())), static_cast<int>(filler.size()));
        cFile_Close(h);
    });
    const std::string big(300 * 1024, 'x');
    EXPECT_FALSE(Import(document("main.ZET", "a.EZE", big).Bytes()));
    EXPECT_EQ(FlashFile("main.ZET\\a.EZE"), "new");
    EXPECT_FALSE(Import(document("main.ZET", "b.EZE", big).Bytes()));
    EXPECT_EQ(FlashFile("main.ZET\\b.EZE"), "<none>");
}

// Names that could reach another folder are refused before anything is
// written.
TEST_F(ExportedData, FlashNamesThatLeaveTheirFolderAreRefused) {
    const int before = FlashEntries();
    const struct {
        const char* folder;
        const char* name;
    } cases[] = {
        {"main.ZET", "..\\x.EZE"}, {"main.ZET", "a\\b.EZE"}, {"..", "x.EZE"},
        {"a\\b.ZET", "x.EZE"},     {"main.ZET", ".."},       {"main.ZET", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " | " + c.name);
        EXPECT_FALSE(Import(document(c.folder, c.name, "evil").Bytes()));
    }
    EXPECT_EQ(FlashEntries(), before);
    EXPECT_TRUE(driver->seen.empty());
}

// A damaged file changes nothing and shows nothing: each case breaks one
// rule of the layout.
TEST_F(ExportedData, DamagedFilesInstallNothing) {
    const std::string good = variable("z", 5, std::string(4, 'z')).Bytes();
    const size_t data = good.size() - 2 - 4;  // the first data byte
    auto with = [&](size_t at, const std::string& bytes) {
        std::string b = good;
        b.replace(at, bytes.size(), bytes);
        return b;
    };
    Xqd offByOne = variable("z", 5, std::string(4, 'z'));
    offByOne.checksumOffset = 1;
        const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"checksum off by one", offByOne.Bytes()},
        {"tenth byte not zero", with(9, "!")},
        {"wrong signature", with(0, "W")},
        {"a data byte changed", with(data, "y")},
        {"not a hex digit", with(10, "g")},
        {"cut before the checksum", good.substr(0, good.size() - 2)},
        {"cut inside the data", good.substr(0, data + 2)},
        {"empty", ""},
        {"folder length 0", with(18, "00")},
        // The folder field holds no zero byte: its length covers "main" only.
        {"folder without its zero byte", [&] {
             std::string b = good;
             b.replace(18, 2, "04");
             return b;
         }()},
        // Sizes that the file cannot hold are refused before anything is
        // allocated.
        {"header larger than the file", [&] {
             std::string b = good;
             const size_t headerSize = good.find(std::string(1, '\0') + "00000031") + 1;
             b.replace(headerSize, 8, "7fffffff");
             return b;
         }()},
        {"data larger than the file", with(data - 8, "ffffffff")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CalculatorExportedData exported;
        EXPECT_FALSE(exported.Read(Write(c.bytes)));
        EXPECT_EQ(exported.Kind(), 0u);
        EXPECT_FALSE(Import(c.bytes));
    }
    EXPECT_EQ(Variable("main", "z").first, -1);
    EXPECT_TRUE(driver->seen.empty());
}

// Upper-case hex digits read as lower-case ones, with the same checksum.
TEST_F(ExportedData, UpperCaseHexDigitsAreRead) {
    std::string bytes = variable("u", 5, std::string(4, 'u')).Bytes();
    for (size_t i = 10; i < bytes.size(); ++i)
        if (bytes[i] >= 'a' && bytes[i] <= 'f' && (i < 20 || i >= bytes.size() - 2)) bytes[i] = bytes[i] - 'a' + 'A';
    CalculatorExportedData exported;
    EXPECT_TRUE(exported.Read(Write(bytes)));
    EXPECT_EQ(exported.Kind(), kExportedVariable);
    EXPECT_EQ(exported.Name(), QByteArray("u"));
}

} // namespace exported_data_test
