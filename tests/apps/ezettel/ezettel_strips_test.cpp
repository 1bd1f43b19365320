// Strips of the worksheet: the strip factory and layout, opening a strip's
// application beside the worksheet and closing it again, the data a strip
// keeps in main memory, and the documents that carry it into files.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "EZettelWindowFixture.h"
#include "host/EZettelStripsFixture.h"
#include "apps/ezettel/EZettelContainer.h"
#include "apps/ezettel/EZettelStrips.h"
#include "apps/ezettel/MCSDataDocument.h"
#include "apps/ezettel/Notes2DModuleWindow.h"
#include "apps/ezettel/eZettelFactory.h"
#include "core/PlatformHooks.h"
#include "core/QDClipboard.h"
#include "mathedit/StringMathObject.h"
#include "core/storage/ClibVariables.h"
#include "apps/ezettel/QDMCSReference.h"
#include "apps/main/EZettelMathWindowQD.h"
#include "apps/main/RUNCASModuleWindow.h"
#include "cas/linalg/RandomDraws.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "core/streams/MemoryFileSystem.h"
#include "core/streams/QDMCSFiles.h"
#include "mathedit/LinearMathObject.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace ezettel_strips_tests {

using ezwin::Errors;
using streamtest::Bytes;
using streamtest::Reader;
using streamtest::WriteTwoPass;

// Shares one worksheet window and frame, from the base class, among its helpers. Strips are rows
// of that window, and their applications appear in the frame's other half. The helpers read and
// write main memory directly instead of asking the strip, so a test sees what was really stored
// and not what the strip object believes.
class Strips : public ezwin::EZettelWindowTest {
protected:
    // The strip as the user inserts it, opening at once.
    EZettelContainer* Insert(int moduleType) {
        auto* strip = static_cast<EZettelContainer*>(window->InsertNewObject(moduleType, true, nullptr));
        Flush();
        return strip;
    }
    // Sends the strip's own open message with the module button's id and skips the pen events; the
    // tests that call kittest::QueueTap go through the button itself. The same call opens a closed
    // strip and closes an open one, so its effect depends on which strip is open at that moment.
    void Tap(EZettelContainer* strip) {
        Post(KitMessage(EZettelContainer::MsgOpen, strip, strip, EZettelContainer::ModuleButtonId));
    }
    // Null here is how the tests tell that no application is open beside the worksheet.
    QDModuleWindow* Beside() const { return frame->OtherWindow(window); }
    // Gives the item's bytes exactly as stored, trailing zeros included, so an expected value has
    // to contain the padding too. An absent item gives "<missing>", which stays distinct from an
    // item of size 0, whose result is an empty string.
    static std::string Item(const char* folder, const char* name, unsigned char* type = nullptr) {
        unsigned char* data = nullptr;
        uint32_t size = 0;
        if (BMCSSearchVariable(folder, name, type, nullptr, &data, &size) != 0) return "<missing>";
        return std::string(reinterpret_cast<char*>(data), size);
    }
    // A marker in "system", which Main's strips carry as a snapshot.
    static void SetState(std::string text) {
        // Rounds up so that at least one zero byte follows the text: "kept" has 4 characters and
        // becomes 8 bytes, "changed" has 7 and becomes 8, "kept, later" has 11 and becomes 12.
        // State() relies on that zero to find the end.
        text.resize((text.size() + 4) / 4 * 4, '\0');  // whole words
        // Clears an earlier marker, whose size may differ from the new one. The result is not
        // checked, because on the first call there is no marker to delete.
        BMCSDeleteVariable("system", "ZSTATE");
        ASSERT_EQ(BMCSCreateVariable("system", "ZSTATE", MCS_TYPE_STRING, static_cast<uint32_t>(text.size()),
                                     text.data()),
                  0);
    }
    // Reads the marker up to its first zero byte, so the padding from SetState() drops out and the
    // result compares directly with the text passed in. It needs an item that SetState() wrote,
    // since the size is not used to end the string.
    static std::string State() {
        unsigned char* data = nullptr;
        uint32_t size = 0;
        if (BMCSSearchVariable("system", "ZSTATE", nullptr, nullptr, &data, &size) != 0) return "<none>";
        return std::string(reinterpret_cast<char*>(data));
    }
};

TEST_F(Strips, TheFactoryMapsCodesToStripsAndKeepsUnknownCodes) {
    // One factory call: the code asked for, the module the strip then reports, the code it would
    // store, and whether its data lives in main memory.
    struct Case {
        unsigned short code;
        unsigned char module;
        unsigned short stored;
        bool mainMemory;
    };
    // Several codes can lead to one module: 214 and 225 both come back as 237, and store 237 as
    // well. Codes without an application, 0 and 500, get module 233 but still store their own
    // number, so a worksheet keeps it. 206 is a known module that is not kept in main memory.
    const Case cases[] = {
        {203, 203, 203, true}, {204, 204, 204, true}, {214, 237, 237, true}, {225, 237, 237, true},
        {237, 237, 237, true}, {228, 229, 229, true}, {230, 230, 230, true}, {244, 244, 244, true},
        {206, 206, 206, false}, {232, 232, 232, true}, {0, 233, 0, false}, {500, 233, 500, false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<EZettelContainer> strip(EZettelContainer::Factory(c.code));
        EXPECT_EQ(strip->ModuleType(), c.module) << c.code;
        EXPECT_EQ(strip->StoredModuleType(), c.stored) << c.code;
        EXPECT_EQ(strip->IsMCSDoc(), c.mainMemory) << c.code;
        // Document() reports what the strip holds and makes nothing, so it is null for a new strip
        // of any of these codes. GetDocument(), used below, is the call that creates one where the
        // module has one.
        EXPECT_EQ(strip->Document(), nullptr) << c.code;
    }
    // The documents strips make for themselves.
    std::unique_ptr<EZettelContainer> list(EZettelContainer::Factory(212));
    ASSERT_NE(list->GetDocument(), nullptr);
    EXPECT_EQ(list->GetDocument()->DocType(), 202) << "a snapshot of the whole system folder";
    std::unique_ptr<EZettelContainer> main(EZettelContainer::Factory(203));
    EXPECT_EQ(main->GetDocument()->DocType(), 223);
    std::unique_ptr<EZettelContainer> unknown(EZettelContainer::Factory(500));
    // A code without an application has no document to create, so even GetDocument() can return
    // null and its result has to be checked.
    EXPECT_EQ(unknown->GetDocument(), nullptr);
}

TEST_F(Strips, TheTitleBarMakesRoomForTheHelpButtonAndCloningGivesTheCaption) {
    std::unique_ptr<EZettelContainer> strip(EZettelContainer::Factory(237));
    // The strip spans 10 to 310. The module button takes the last 40 pixels, 270 to 310, at full
    // height; the caption starts 2 pixels in and 4 down, at 12 and 104, and stops 2 pixels before
    // the button, at 268.
    strip->Resize(KitRect(10, 100, 310, 133));
    QDString caption("Notes of Monday");
    ASSERT_TRUE(strip->SetDescription(caption));
    const KitRect module = strip->ModuleButton()->fullRect;
    EXPECT_EQ(module, KitRect(270, 100, 310, 133));
    EXPECT_EQ(strip->Caption()->fullRect.left, 12);
    EXPECT_EQ(strip->Caption()->fullRect.top, 104);
    EXPECT_EQ(strip->Caption()->fullRect.right, 268);
    EXPECT_EQ(strip->HelpButton(), nullptr);

    strip->HasHelpText(1);
    ASSERT_NE(strip->HelpButton(), nullptr);
    const KitRect help = strip->HelpButton()->fullRect;
    // The help button's width is measured and not assumed, so the checks below hold for any width.
    // The button sits directly left of the module button, and the caption gives up exactly that
    // width: 310 - 42 - h is 268 - h.
    const short h = static_cast<short>(help.right - help.left);
    EXPECT_EQ(help, KitRect(static_cast<short>(270 - h), 100, 270, 133));
    EXPECT_EQ(strip->Caption()->fullRect.right, 310 - 42 - h);

    // Taking the help away must remove the button and also lay the title bar out again, or the
    // caption would stay short.
    strip->HasHelpText(0);
    EXPECT_EQ(strip->HelpButton(), nullptr);
    EXPECT_EQ(strip->Caption()->fullRect.right, 268);

    // The copy is asked for as a plain text row: the caption text is what is compared, and the
    // test deletes the copy itself.
    std::unique_ptr<EZettelTextWindowQD> copy(strip->Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Text(copy.get()), "Notes of Monday");
}

TEST_F(Strips, AStripOfAnUnknownApplicationOpensOnlyToSayItIsNotAvailable) {
    std::unique_ptr<EZettelContainer> strip(EZettelContainer::Factory(500));
    // The strip was never inserted into the worksheet, so it has not been given a frame and the
    // test sets one by hand.
    strip->frame = frame;
    EXPECT_EQ(strip->OpenDocument(), 0) << "no document: nothing to open";
    EXPECT_TRUE(Errors().empty());
    // With a document present, OpenDocument() gets past its early return of 0 and reaches the
    // choice of application, where code 500 finds none. That has to end in exactly one message and
    // no window.
    strip->SetDocument(new MCSSysDocument);
    strip->OpenDocument();
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "ERROR!: The application that created this data is not available.");
    EXPECT_EQ(Beside(), nullptr);
}

TEST_F(Strips, TheModuleButtonOpensMainBesideTheWorksheetAndASecondTapClosesIt) {
    EZettelContainer* strip = Insert(203);
    ASSERT_NE(strip, nullptr);
    // The frame reports layout state 3 while the worksheet and an application are shown together;
    // after the strip is closed below, the state must be a different one.
    EXPECT_EQ(frame->LayoutState(), 3);
    auto* main = dynamic_cast<RUNCASModuleWindow*>(Beside());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(window->OpenStrip(), strip);
    EXPECT_TRUE(strip->IsSelected());
    auto* data = dynamic_cast<MCSDataDocument*>(strip->Document());
    ASSERT_NE(data, nullptr);
    const std::string item = data->Reference()->ItemName().Text();
    ASSERT_EQ(item.size(), 6u);
    // Main keeps its history in the strip's item, which "@RUNCAS" names.
    unsigned char type = 0;
    // "@RUNCAS" is a pointer kept in main memory: its content is the name of the strip's item. The
    // six letters are followed by two zeros, which makes 8 bytes.
    EXPECT_EQ(Item("@REV2", "@RUNCAS", &type), item + std::string(2, '\0'));
    EXPECT_EQ(type, 5);
    EXPECT_STREQ(main->HistoryFolder(), "@REV2");
    EXPECT_STREQ(main->HistoryName(), item.c_str());

    Tap(strip);
    EXPECT_EQ(Beside(), nullptr);
    EXPECT_NE(frame->LayoutState(), 3);
    EXPECT_EQ(window->OpenStrip(), nullptr);
    EXPECT_FALSE(strip->IsSelected());
    // Closing removes the pointer but not the item it named. The item belongs to the strip, and
    // without it the history would be gone when the strip is opened again.
    EXPECT_EQ(Item("@REV2", "@RUNCAS"), "<missing>");
    EXPECT_NE(Item("@REV2", item.c_str()), "<missing>") << "Main stored its history into the strip's item";

    // Opened again, the same item is named.
    Tap(strip);
    ASSERT_NE(dynamic_cast<RUNCASModuleWindow*>(Beside()), nullptr);
    EXPECT_EQ(Item("@REV2", "@RUNCAS"), item + std::string(2, '\0'));
}

TEST_F(Strips, OpeningAnotherStripClosesTheOpenOne) {
    EZettelContainer* main = Insert(203);
    EZettelContainer* notes = Insert(237);
    // The worksheet has one open strip at most, so inserting the second has to close Main's window
    // and take away its selected state before the notes open.
    EXPECT_EQ(window->OpenStrip(), notes);
    EXPECT_FALSE(main->IsSelected());
    ASSERT_NE(Beside(), nullptr);
    EXPECT_EQ(Beside()->ModuleType(), 237);
    // Deleting the open strip's row closes it first.
    window->DeleteObject(notes, 1, 0, 0);
    Flush();
    EXPECT_EQ(window->OpenStrip(), nullptr);
    EXPECT_EQ(Beside(), nullptr);
}

// Guards the strip switch when the open strip's data cannot be stored back
// (main memory full): the user is told, the open strip stays open beside the
// worksheet with its data, and once memory is free again the same gesture
// stores it and goes on.
TEST_F(Strips, AStripWhoseDataCannotBeStoredStaysOpenAndTheUserIsTold) {
    // The strip's own message for a tap on its module or help button.
    struct Case {
        // Label for the trace, the message sent to the strip, and the id of the button it claims
        // to come from.
        const char* what;
        unsigned short message;
        unsigned short button;
    };
    const Case cases[] = {
        {"opening another strip", EZettelContainer::MsgOpen, EZettelContainer::ModuleButtonId},
        {"opening another strip with its help", EZettelContainer::MsgOpenWithHelp, EZettelContainer::HelpButtonId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both rounds use the same window, so each begins without rows and without messages left
        // by the round before; the count of one error below depends on it.
        window->DeleteAllMathWindow(true);
        Flush();
        Errors().clear();
        // The order decides the roles: Main is inserted last and so is the open strip whose data
        // must be stored, and the notes are the closed strip that the gesture tries to open.
        EZettelContainer* notes = Insert(237);
        EZettelContainer* main = Insert(203);
        ASSERT_EQ(window->OpenStrip(), main);
        // Changes "system" while Main is open, so there is something that Main's strip has to take
        // into its snapshot before another strip can open.
        SetState("kept");

        uint32_t total = 0, used = 0, freeBytes = 0;
        BMCSGetCapacity(&total, &used, &freeBytes);
        ASSERT_EQ(BMCSCreateFolder("ZFILL", nullptr), 0);
        // Leaves too little room for a snapshot. The size is rounded down to whole words: with
        // 1002 bytes free it is 938 / 4 * 4 = 936. The 64 bytes held back also have to cover what
        // the folder and the item itself take, as the free space was measured before either
        // existed. The content does not matter, so no data is passed.
        ASSERT_EQ(BMCSCreateVariable("ZFILL", "filler", MCS_TYPE_STRING, (freeBytes - 64) / 4 * 4, nullptr), 0);
        // The identical message is sent before and after memory is freed, so the amount of free
        // memory is what makes the difference between refusal and success.
        auto gesture = [&] { Post(KitMessage(c.message, notes, notes, c.button)); };
        gesture();
        // Storing comes before closing. If the order were reversed, the failure would be noticed
        // when Main's window had already gone and its data with it.
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_NE(Errors()[0].find("Insufficient Memory"), std::string::npos) << Errors()[0];
        EXPECT_EQ(window->OpenStrip(), main);
        EXPECT_TRUE(main->IsSelected());
        EXPECT_FALSE(notes->IsSelected());
        EXPECT_EQ(frame->LayoutState(), 3);
        EXPECT_NE(dynamic_cast<RUNCASModuleWindow*>(Beside()), nullptr) << "Main is still beside the worksheet";
        EXPECT_EQ(State(), "kept");

        // Still Main's: what changes now goes into its strip.
        SetState("kept, later");
        ASSERT_EQ(BMCSDeleteVariable("ZFILL", "filler"), 0);
        ASSERT_EQ(BMCSDeleteFolder("ZFILL"), 0);
        gesture();
        // The messages were not cleared after the first attempt, so a count of one means that the
        // second attempt added none.
        EXPECT_EQ(Errors().size(), 1u);
        EXPECT_EQ(window->OpenStrip(), notes);
        EXPECT_FALSE(main->IsSelected());
        // With the marker removed from "system", the text read after Main opens again can come
        // only from the snapshot in its strip.
        BMCSDeleteVariable("system", "ZSTATE");
        Tap(main);
        ASSERT_EQ(window->OpenStrip(), main);
        EXPECT_EQ(State(), "kept, later") << "the strip's own snapshot";
        // Closes Main again, so the next round does not delete the rows while a strip is open.
        Tap(main);
    }
}

// Guards File > Save while the open strip's data cannot be stored back
// (main memory full): the save says so and writes nothing, the strip keeps
// the snapshot it stored last instead of none, and once memory is free the
// same save carries the strip's latest data into the file.
TEST_F(Strips, SavingWhileTheOpenStripCannotBeStoredFailsAndLosesNothing) {
    constexpr const char* kFile = "work.ZET\\calc.EZE";
    EZettelContainer* main = Insert(203);
    ASSERT_EQ(window->OpenStrip(), main);
    SetState("saved");
    ASSERT_EQ(cFile_MkFolder("work.ZET"), 0);
    // The worksheet's menus, once a tap on its first row has made it the
    // window in front.
    kittest::QueueTap(window->GetFirst());
    Flush();
    ASSERT_EQ(frame->ActiveWindow(), window);
    ASSERT_EQ(window->OpenStrip(), main);
    // File > Save, the name typed into the dialog.
    ChooseMenu(53, 1041, {ezwin::TapLine("work"), ezwin::TypeName("calc"), ezwin::TapButton(StorageManager::IdSave)});
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    // Keeps the file's bytes as they were after the good save; the failed save must leave exactly
    // these, and the last save must change them.
    const std::string saved = FlashBytes(kFile);
    ASSERT_NE(saved, "<missing>");
    auto* reference = dynamic_cast<QDMCSIncludeSystemReference*>(
        static_cast<MCSDataDocument*>(main->Document())->Reference());
    ASSERT_NE(reference, nullptr);
    // A reference and not a copy, so the later checks on its name and size see the snapshot's
    // state at that time. The bytes copied into the next variable are the old content to compare
    // with.
    const QDMCSSystemReference& snapshot = reference->system;
    const std::string stored = Item("@REV2", snapshot.itemName.Text());
    ASSERT_GT(stored.size(), 4u);

    // From here "system" differs from the stored snapshot, so the next save has to make a new one,
    // for which the filler leaves no room.
    SetState("changed");
    uint32_t total = 0, used = 0, freeBytes = 0;
    BMCSGetCapacity(&total, &used, &freeBytes);
    ASSERT_EQ(BMCSCreateFolder("ZFILL", nullptr), 0);
    ASSERT_EQ(BMCSCreateVariable("ZFILL", "filler", MCS_TYPE_STRING, (freeBytes - 64) / 4 * 4, nullptr), 0);
    // File > Save offers the file; replacing it is confirmed.
    ChooseMenu(53, 1041, {ezwin::TapButton(StorageManager::IdSave), ezwin::TapButton(1002)});
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("Insufficient Memory"), std::string::npos) << Errors()[0];
    EXPECT_EQ(FlashBytes(kFile), saved) << "the file is untouched";
    // The worksheet must stay marked as modified after the failed save, because its latest state
    // is not in any file yet.
    EXPECT_TRUE(window->IsModified());
    // Replacing the snapshot may not begin by deleting the old one: if the new one then finds no
    // room, the strip would be left with nothing. The item under the strip's name must therefore
    // still hold the old bytes.
    EXPECT_TRUE(Item("@REV2", snapshot.itemName.Text()) == stored) << "the strip keeps its last snapshot";
    EXPECT_GT(snapshot.size, 4u);
    EXPECT_EQ(window->OpenStrip(), main);
    EXPECT_EQ(State(), "changed");

    ASSERT_EQ(BMCSDeleteVariable("ZFILL", "filler"), 0);
    ASSERT_EQ(BMCSDeleteFolder("ZFILL"), 0);
    Errors().clear();
    // File > Save offers the file; replacing it is confirmed.
    ChooseMenu(53, 1041, {ezwin::TapButton(StorageManager::IdSave), ezwin::TapButton(1002)});
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_FALSE(window->IsModified());
    EXPECT_NE(FlashBytes(kFile), saved);

    // Read back, the file's Main strip opens on the latest "system".
    Tap(main);
    // Main is closed and the marker deleted from "system" before the file is read, so "changed"
    // can appear again only by way of the strip that the file brings back.
    BMCSDeleteVariable("system", "ZSTATE");
    // The answer is queued before the command, because the question is asked while the command
    // runs. An empty queue afterwards shows that the question really came.
    ezwin::IdleSteps().push_back(Press(1002));  // yes, replace the rows
    Command(EZettelModuleWindow::MsgReload);
    ASSERT_TRUE(ezwin::IdleSteps().empty());
    // The reload puts new rows into the window, so the strip has to be looked up again and the old
    // pointer must not be used. The loop keeps the last strip it meets.
    EZettelContainer* read = nullptr;
    for (KitThing* row : Rows())
        if (auto* strip = dynamic_cast<EZettelContainer*>(row)) read = strip;
    ASSERT_NE(read, nullptr);
    Tap(read);
    ASSERT_EQ(window->OpenStrip(), read);
    EXPECT_EQ(State(), "changed");
    Tap(read);
}

} // namespace ezettel_strips_tests

namespace ezettel_strips_tests {

// ---- main-memory references ---------------------------------------------------------------------

Bytes Written(QDMCSReference& ref) {
    return WriteTwoPass([&](QDWriteFile& f) { ref.Write(f); });
}
// Reads the record as a document of that version hands it over.
int ReadRecord(QDMCSReference& ref, const Bytes& bytes, short version = 20) {
    Reader r(bytes);
    // The record carries no version of its own; the reader has to be told, and it decides whether
    // a flag byte is expected after the type.
    r.file.SetObjectVersion(version);
    ref.Read(r.file);
    return r.file.GetErrorCode();
}
// Builds a record by hand: the size as four bytes with the highest first, then type, flag and
// data. "abcdefgh" gives 0, 0, 0, 8, 78, 0 and the eight letters. The size counts the data and not
// the two bytes before it.
Bytes Record(const std::string& data, unsigned char type = 78, unsigned char flag = 0) {
    const auto n = static_cast<unsigned>(data.size());
    Bytes b = {static_cast<unsigned char>(n >> 24), static_cast<unsigned char>(n >> 16),
               static_cast<unsigned char>(n >> 8), static_cast<unsigned char>(n), type, flag};
    for (char c : data) b.push_back(static_cast<unsigned char>(c));
    return b;
}

TEST_F(Strips, ReferenceNamesAreSixLettersFromTheGeneratorAndNeverATakenOne) {
    // The expected names are fixed by this seed and by the number of draws each name takes. A
    // change to the generator, or one more draw per name, changes both literals.
    alg_rand_seed(0x1234);
    QDMCSReference a(78, 244), b(78, 244);
    a.GenerateUniqueID();
    b.GenerateUniqueID();
    EXPECT_STREQ(a.ItemName().Text(), "YGAAOQ");
    EXPECT_STREQ(b.ItemName().Text(), "KLDUSR");

    // The same seed makes the generator offer YGAAOQ first again. That name is now taken by an
    // item in "@REV2", so the search must go on to the next name in the sequence, which is KLDUSR.
    alg_rand_seed(0x1234);
    const unsigned char four[4] = {1, 2, 3, 4};
    ASSERT_EQ(BMCSCreateVariable("@REV2", "YGAAOQ", 78, 4, four), 0);
    QDMCSReference c(78, 244);
    c.GenerateUniqueID();
    EXPECT_STREQ(c.ItemName().Text(), "KLDUSR") << "the name in use is passed over";
}

TEST_F(Strips, AReferenceRecordBecomesAnItemOfItsOwnAndIsWrittenBackTheSame) {
    const std::string data("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
    std::string item;
    {
        // The holder lives in a block of its own so that its end can be observed: the item exists
        // inside the block and must be gone after it. The name is copied out first, because the
        // reference cannot be asked any more by then.
        QDMCSData holder;
        auto* ref = new QDMCSReference(78, 244);
        holder.AddReference(ref);
        ASSERT_EQ(ReadRecord(*ref, Record(data)), 0);
        item = ref->ItemName().Text();
        EXPECT_TRUE(ref->Exists());
        EXPECT_EQ(Item("@REV2", item.c_str()), data);
        EXPECT_EQ(Written(*ref), Record(data));
    }
    EXPECT_EQ(Item("@REV2", item.c_str()), "<missing>") << "the last holder deletes the item";

    // A record of size 0 holds no data and is written as one int 0.
    QDMCSReference empty(78, 244);
    // Size 0 ends the record at once: no type and no flag follow, and the reader must not ask for
    // them.
    ASSERT_EQ(ReadRecord(empty, Bytes{0, 0, 0, 0}), 0);
    EXPECT_FALSE(empty.Exists());
    EXPECT_EQ(Written(empty), (Bytes{0, 0, 0, 0}));

    // Version 3 stores no flag byte: data of type 'N' is of the older form.
    EZettelDocument::OldBetaFile(false);
    QDMCSReference old(78, 244);
    Bytes v3 = Record(data);
    // Bytes 0 to 3 hold the size and byte 4 the type, so index 5 is the flag that this version
    // lacks.
    v3.erase(v3.begin() + 5);
    ASSERT_EQ(ReadRecord(old, v3, 3), 0);
    // Two marks are set by such a record: one on the reference itself and one shared through a
    // static of EZettelDocument. The shared one outlives this test, which is why it is cleared
    // before the read and again after the checks.
    EXPECT_TRUE(old.OldFormat());
    EXPECT_TRUE(EZettelDocument::OldBetaFile());
    EZettelDocument::OldBetaFile(false);
}

TEST_F(Strips, AnItemThatChangedIsWrittenWholeAndAGoneOneKeepsItsLastDataWithAnError) {
    QDMCSReference ref(78, 244);
    ASSERT_EQ(ReadRecord(ref, Record("abcdefgh")), 0);
    const std::string name = ref.ItemName().Text();
    // The application stored more than the strip read.
    ASSERT_EQ(BMCSDeleteVariable("@REV2", name.c_str()), 0);
    ASSERT_EQ(BMCSCreateVariable("@REV2", name.c_str(), 78, 12, "abcdefghijkl"), 0);
    EXPECT_EQ(Written(ref), Record("abcdefghijkl"));

    ASSERT_EQ(BMCSDeleteVariable("@REV2", name.c_str()), 0);
    Errors().clear();
    // What is expected is the 12 bytes of the last write and not the 8 first read, so a successful
    // write also renews the data that the reference keeps for this case.
    EXPECT_EQ(Written(ref), Record("abcdefghijkl")) << "never a silent int 0";
    Flush();
    ASSERT_FALSE(Errors().empty());
    EXPECT_NE(Errors().back().find("Not Found"), std::string::npos) << Errors().back();
}

TEST_F(Strips, ASystemSnapshotOpensAsStoredAndAFourByteOrDamagedOneOpensFresh) {
    // This item is not part of a fresh "system" folder, so its presence tells a restored snapshot
    // from a newly made folder.
    const unsigned char mark[4] = {9, 9, 9, 9};
    ASSERT_EQ(BMCSCreateVariable("system", "MYMARK", 78, 4, mark), 0);
    QDMCSSystemReference snapshot;
    ASSERT_EQ(snapshot.SaveFromSystem(), 0);
    ASSERT_TRUE(snapshot.Exists());
    ASSERT_EQ(BMCSDeleteVariable("system", "MYMARK"), 0);
    ASSERT_EQ(snapshot.LoadToSystem(), 0);
    EXPECT_EQ(Item("system", "MYMARK"), std::string(4, '\x09')) << "the snapshot's system folder";

    // Four bytes count as no data: a fresh system folder.
    QDMCSSystemReference four;
    ASSERT_EQ(ReadRecord(four, Record("\0\0\0\0", 'S')), 0);
    EXPECT_FALSE(four.Exists());
    ASSERT_EQ(four.LoadToSystem(), 0);
    EXPECT_EQ(Item("system", "MYMARK"), "<missing>");
    EXPECT_NE(Item("system", "ViewWindow"), "<missing>");

    // A snapshot whose counts disagree with its data never reaches
    // "system": the strip opens on a fresh folder.
    unsigned char* data = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(BMCSSearchVariable("@REV2", snapshot.ItemName().Text(), nullptr, nullptr, &data, &size), 0);
    ASSERT_GT(size, 16u);
    // The pointer leads into main memory, so this damages the stored snapshot itself: four bytes,
    // beginning 8 before its end. The item's size stays the same, and the damage shows only to
    // code that checks the content.
    std::memset(data + size - 8, 0x7F, 4);
    // Puts the mark back into the live folder. If loading merely refused the snapshot and did
    // nothing, the mark would still be there; its absence below proves that a fresh folder took
    // the old one's place.
    ASSERT_EQ(BMCSCreateVariable("system", "MYMARK", 78, 4, mark), 0);
    EXPECT_EQ(snapshot.LoadToSystem(), 0);
    EXPECT_EQ(Item("system", "MYMARK"), "<missing>");
    EXPECT_NE(Item("system", "ViewWindow"), "<missing>");
}

TEST_F(Strips, PatchingASnapshotAddsWhatIsMissingAndLeavesTheLocalFolderAlone) {
    const unsigned char mark[4] = {7, 7, 7, 7};
    ASSERT_EQ(BMCSCreateVariable("system", "MYMARK", 78, 4, mark), 0);
    unsigned char number = 0;
    // The folder is created only if it does not exist yet, so the test works with either starting
    // state.
    if (BMCSSearchFolder("@LOCAL1", nullptr, nullptr) != 0) { ASSERT_EQ(BMCSCreateFolder("@LOCAL1", &number), 0); }
    ASSERT_EQ(BMCSCreateVariable("@LOCAL1", "KEEP", 78, 4, mark), 0);
    // The extra item MYMARK does not count as a difference: the function looks for standard items
    // that are absent, not for additional ones.
    EXPECT_FALSE(PatchMissingSystemData()) << "nothing missing";
    ASSERT_EQ(BMCSDeleteVariable("system", "ViewWindow"), 0);

    // Returns true when something had to be added. The repair must add to the folder and not
    // rebuild it, or MYMARK would be lost, and it may not replace "@LOCAL1" on the way.
    EXPECT_TRUE(PatchMissingSystemData());
    EXPECT_NE(Item("system", "ViewWindow"), "<missing>");
    EXPECT_EQ(Item("system", "MYMARK"), std::string(4, '\x07'));
    EXPECT_EQ(Item("@LOCAL1", "KEEP"), std::string(4, '\x07'));
}

// ---- the documents of strips --------------------------------------------------------------------

TEST_F(Strips, AnApplicationDocumentReadsRecordsWithAndWithoutTheSnapshot) {
    // Follows the record in the stream. Reading 0x12345678 right after it shows that the reader
    // took exactly the record's bytes; one byte too many or too few would give another number.
    const Bytes tail = {0x12, 0x34, 0x56, 0x78};
    auto readBack = [&](MCSRefAndSysDocument& into, const Bytes& bytes) {
        Reader r(bytes);
        r.file.ReadInt(); // the type code, read by the stream's factory
        into.Read(r.file);
        EXPECT_EQ(r.file.ReadInt(), 0x12345678) << "the whole record was read";
        return r.file.GetErrorCode();
    };
    MCSRefAndSysDocument with(9, 236, true);
    ASSERT_EQ(with.LoadToMCS(), 0);
    // LoadToMCS() comes first, so that the reference has a name under which the application's data
    // can be put. SaveFromMCS() then takes that data into the document before it is written.
    ASSERT_EQ(BMCSCreateVariable("@REV2", with.Reference()->ItemName().Text(), 9, 8, "money!!!"), 0);
    ASSERT_EQ(with.SaveFromMCS(), 0);
    Bytes stored = WriteTwoPass([&](QDWriteFile& f) { with.Write(f); });
    stored.insert(stored.end(), tail.begin(), tail.end());

    // This document wants no snapshot, but the record contains one. It must be read past, or the
    // tail check fails, while the application's own data still arrives.
    MCSRefAndSysDocument without(9, 236, false);
    ASSERT_EQ(readBack(without, stored), 0);
    EXPECT_EQ(Item("@REV2", without.Reference()->ItemName().Text()), "money!!!");

    // Version 4 has no flag byte: the record holds no snapshot.
    Bytes v4 = {0, 0, 0, 236, 0, 4, 0, 0, 0, 0};
    const Bytes record = Record("abcd", 9);
    v4.insert(v4.end(), record.begin(), record.end());
    v4.insert(v4.end(), tail.begin(), tail.end());
    MCSRefAndSysDocument withToo(9, 236, true);
    ASSERT_EQ(readBack(withToo, v4), 0);
    EXPECT_EQ(Item("@REV2", withToo.Reference()->ItemName().Text()), "abcd");
    auto* include = dynamic_cast<QDMCSIncludeSystemReference*>(withToo.Reference());
    ASSERT_NE(include, nullptr);
    EXPECT_FALSE(include->system.Exists());
}

TEST_F(Strips, OldNotesAreCutToTheirFirst8192BytesOfText) {
    MCSNotesDocument notes(MCSNotesDocument::kOldNotesType, MCSNotesDocument::kModuleType);
    ASSERT_EQ(notes.LoadToMCS(), 0);
    // Twelve bytes stand before the text and are not part of it. With 9000 letters that makes
    // 9012, already a multiple of 4, and the padding then adds a full 4 zeros, so the text always
    // ends in at least one.
    std::string program(12, '\0');
    program += std::string(9000, 'n');
    program.append(4 - program.size() % 4, '\0');
    ASSERT_EQ(BMCSCreateVariable("@REV2", notes.Reference()->ItemName().Text(), 71,
                                 static_cast<uint32_t>(program.size()), program.data()),
              0);
    ASSERT_TRUE(notes.ConvertOldFormat());
    unsigned char type = 0;
    // Called for the type alone; the returned bytes are ignored. The name is the old one, so the
    // conversion has replaced the item in place.
    Item("@REV2", notes.Reference()->ItemName().Text(), &type);
    EXPECT_EQ(type, 6);
    QDReadMCSFile file(notes.Reference()->ItemName().Text(), "@REV2", 6);
    CLinearMathObject text(LinearMathObject::Read(file));
    ASSERT_TRUE(text.IsValidObject());
    // Of the 9000 letters 8192 remain, counted without the twelve leading bytes.
    EXPECT_EQ(text->ConvertToText().ByteLength(), 8192);
}

} // namespace ezettel_strips_tests

namespace ezettel_strips_tests {

// ---- strips of older worksheets and notes ---------------------------------------------------------

TEST_F(Strips, AnOlderWorksheetsSheetOpensOnItsOwnDocumentAndIsWrittenBackAsMainMemoryData) {
    auto* strip = static_cast<EZettelContainer*>(EZettelContainer::Factory(228));
    // The factory turns 228 into a strip of module 229, so the older document has to be given to
    // it separately, as a worksheet reader would do.
    strip->SetDocument(static_cast<QDDocument*>(eZettelFactory::StaticCreateObjectOfType(228)));
    window->InsertAfter(window->GetLast(), strip, true, false);
    auto written = [&] {
        return WriteTwoPass([&](QDWriteFile& f) { window->Document()->WriteContainer(f, strip); });
    };
    const Bytes before = written();
    // Caption (a text object), word 229, present byte, then the object:
    // index and type code.
    const size_t caption = before.size() - WriteTwoPass([&](QDWriteFile& f) {
                                                 f.WriteWord(0);
                                                 f.WriteByte(1);
                                                 f.WriteObject(strip->Document());
                                                 f.WriteByte(0);
                                             }).size();
    // The word is stored with its high byte first, so it is the first byte times 256 plus the
    // second: 0 and 229 here.
    EXPECT_EQ(before[caption] << 8 | before[caption + 1], 229);
    // What a worksheet reader makes of the strip's stored document.
    auto storedType = [&] {
        const Bytes object = WriteTwoPass([&](QDWriteFile& f) { f.WriteObject(strip->Document()); });
        Reader r(object);
        r.file.m_factory.AddFactory(new eZettelFactory);
        std::unique_ptr<QDSequenceableObject> read(r.file.ReadObject());
        auto* wrapper = dynamic_cast<MCSWrapperDocument*>(read.get());
        EXPECT_EQ(r.file.GetErrorCode(), 0);
        return wrapper ? (wrapper->Inner() ? 228 : wrapper->DocType()) : -1;
    };
    EXPECT_EQ(storedType(), 228) << "the sheet is still stored whole";

    Tap(strip);
    ASSERT_NE(Beside(), nullptr);
    EXPECT_EQ(Beside()->ModuleType(), 228) << "the spreadsheet window";
    // The change of form happens with this closing: the sheet's data goes into an item in main
    // memory and the inner document is dropped. A strip that is not opened keeps its old form.
    Tap(strip);
    EXPECT_EQ(Beside(), nullptr);
    const Bytes after = written();
    EXPECT_EQ(after[caption] << 8 | after[caption + 1], 229);
    EXPECT_EQ(storedType(), 229) << "now the strip's main-memory item";
    auto* wrapper = dynamic_cast<MCSWrapperDocument*>(strip->Document());
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->Inner(), nullptr);
    EXPECT_NE(Item("@REV2", wrapper->Reference()->ItemName().Text()), "<missing>");
}

TEST_F(Strips, NotesTakeExeAsALineBreakAndAreStoredAsAMathObject) {
    EZettelContainer* strip = Insert(237);
    auto* notes = dynamic_cast<Notes2DModuleWindow*>(Beside());
    ASSERT_NE(notes, nullptr);
    MathWindowQD* math = notes->GetMathWindow();
    ASSERT_NE(math, nullptr);
    // Types a, b, the EXE key with code 13, and c. The break must arrive in the text as '\r'.
    for (unsigned short key : {0x61, 0x62, 13, 0x63}) Post(KitMessage(MsgKeyDown, math, nullptr, key));
    const std::string text = math->GetRawText(false).Text();
    EXPECT_NE(text.find('\r'), std::string::npos) << text;
    EXPECT_TRUE(window->IsVisible());

    // The notes reach main memory when the strip is closed, so the item's type can be checked only
    // after this tap.
    Tap(strip);
    auto* data = dynamic_cast<MCSDataDocument*>(strip->Document());
    unsigned char type = 0;
    Item("@REV2", data->Reference()->ItemName().Text(), &type);
    EXPECT_EQ(type, 6);
}

TEST_F(Strips, OldNotesShowAsTextAndAreReplacedOnlyWhenTheNewFormIsWritten) {
    const std::string item("OLDNOTES");
    std::string program(12, '\0');
    // Twelve leading bytes and 13 letters make 25, and the padding adds 3 zeros to reach 28.
    program += "shopping list";
    program.append(4 - program.size() % 4, '\0');
    auto putOld = [&] {
        // The second call finds the item already converted by the first half of the test, so it
        // has to go before the old form can be put back.
        BMCSDeleteVariable("@REV2", item.c_str());
        ASSERT_EQ(BMCSCreateVariable("@REV2", item.c_str(), 71, static_cast<uint32_t>(program.size()),
                                     program.data()),
                  0);
    };
    putOld();
    {
        Notes2DModuleWindow notes(QDMainFrame::TopAppRectangle(), frame, QDString("@REV2"), QDString(item.c_str()));
        EXPECT_EQ(std::string(notes.GetMathWindow()->GetRawText(false).Text()), "shopping list");
    }
    unsigned char type = 0;
    Item("@REV2", item.c_str(), &type);
    EXPECT_EQ(type, 6);

    // When main memory will not take the new form, the old notes stay and
    // the user is told.
    putOld();
    Errors().clear();
    const uint32_t room = 200000;
    unsigned char* filler = nullptr;
    // Each block is created as FILLER and then renamed to F1, F2 and so on, which frees the name
    // for the next one. Without the rename there would be a single block and memory would not fill
    // up. The loop ends with the first block of 200000 bytes that no longer fits.
    while (ClibCreateVariableArea("main", "FILLER", 78, room, &filler) == 0) {
        // Grows until main memory is full.
        static int n = 0;
        const std::string name = "F" + std::to_string(++n);
        BMCSRenameVariable("main", "FILLER", name.c_str());
    }
    // Closes the gaps that the large blocks leave. The size is halved from 100000 down to 6, and
    // for each size blocks are created until one fails, again with a rename to free the name.
    // Afterwards not even a small item finds room.
    for (uint32_t size = room / 2; size >= 4; size /= 2) {
        static int m = 0;
        const std::string name = "G" + std::to_string(++m);
        while (ClibCreateVariableArea("main", name.c_str(), 78, size, &filler) == 0) {
            const std::string next = "G" + std::to_string(++m);
            BMCSRenameVariable("main", name.c_str(), next.c_str());
        }
    }
    {
        Notes2DModuleWindow notes(QDMainFrame::TopAppRectangle(), frame, QDString("@REV2"), QDString(item.c_str()));
        // The converted text now exists only in the window, so the window has to count as
        // modified. The stored item keeps its old type, since deleting it before the new one fits
        // would lose the notes.
        EXPECT_TRUE(notes.IsModified());
        EXPECT_FALSE(Errors().empty());
        Item("@REV2", item.c_str(), &type);
        EXPECT_EQ(type, 71);
    }
}

} // namespace ezettel_strips_tests

namespace ezettel_strips_tests {

TEST_F(Strips, StripHelpOpensBesideTheApplicationAndTravelsWithTheStrip) {
    EZettelContainer* strip = Insert(203);
    // The help command names no strip; the row with the focus decides which one gets the help.
    window->SetFocus(strip, false);
    Command(EZettelModuleWindow::MsgStripHelp);
    ASSERT_TRUE(strip->HasHelp());
    ASSERT_NE(strip->HelpDocument(), nullptr);
    QDModuleWindow* top = frame->TopWindow();
    QDModuleWindow* bottom = frame->BottomWindow();
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    // The help window may be in either half of the frame, so it is picked by its module type, 240.
    // If the top window is not it, the bottom one is tried, and the cast gives null if that is
    // another kind of window.
    auto* help = dynamic_cast<HelpTextModuleWindow*>(top->ModuleType() == 240 ? top : bottom);
    ASSERT_NE(help, nullptr) << "the help window beside Main";
    EXPECT_EQ(frame->OtherWindow(help)->ModuleType(), 203);
    for (unsigned short key : {0x68, 0x69}) Post(KitMessage(MsgKeyDown, help->GetMathWindow(), nullptr, key));
    EXPECT_EQ(std::string(help->GetMathWindow()->GetRawText(false).Text()), "hi");

    // The worksheet shown alone again: the help text went back into the strip.
    Command(EZettelModuleWindow::MsgFullScreen);
    window->CloseContainer();
    Flush();
    EXPECT_EQ(window->OpenStrip(), nullptr);

    // The whole worksheet written and read again.
    const Bytes stored = WriteTwoPass([&](QDWriteFile& f) { f.WriteObject(window->Document()); });
    Reader r(stored);
    r.file.m_factory.AddFactory(new eZettelFactory);
    // An object is written as index and type code before its own content. The stream's factory
    // would normally take these two numbers; here the document is read directly, so they are
    // skipped by hand.
    r.file.ReadInt();
    r.file.ReadInt();
    EZettelDocument read;
    read.Read(r.file);
    read.ownsRows = 1;
    ASSERT_EQ(r.file.GetErrorCode(), 0);
    EZettelContainer* back = nullptr;
    for (int i = 0; i < read.RowCount(); ++i)
        if (auto* c = dynamic_cast<EZettelContainer*>(read.Row(i))) back = c;
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->HasHelp());
    ASSERT_NE(back->HelpDocument(), nullptr);
    QDMCSReference* ref = back->HelpDocument()->Reference();
    // Reads the text from main memory through the name held by the new document, which shows that
    // reading the worksheet created the help text's item as well as the strip.
    QDReadMCSFile notes(ref->ItemName().Text(), ref->FolderName().Text(), 6);
    CLinearMathObject text(LinearMathObject::Read(notes));
    ASSERT_TRUE(text.IsValidObject());
    EXPECT_EQ(std::string(text->ConvertToText().Text()), "hi");
    read.Destroy();
}

} // namespace ezettel_strips_tests

namespace ezettel_strips_tests {

TEST_F(Strips, APenTapOnTheModuleButtonOpensTheStripAndASecondClosesIt) {
    // With false the strip is inserted closed, so the first tap has something to open. The taps go
    // to the button as pen events and so also cover the way from the button to the strip.
    auto* strip = static_cast<EZettelContainer*>(window->InsertNewObject(244, false, nullptr));
    Flush();
    ASSERT_EQ(Beside(), nullptr);
    kittest::QueueTap(strip->ModuleButton());
    Flush();
    ASSERT_NE(Beside(), nullptr);
    EXPECT_EQ(Beside()->ModuleType(), 244);
    EXPECT_EQ(frame->TopWindow(), window) << "the sheet beside the worksheet";
    kittest::QueueTap(strip->ModuleButton());
    Flush();
    EXPECT_EQ(Beside(), nullptr);
}

} // namespace ezettel_strips_tests

namespace ezettel_strips_tests {

TEST_F(Strips, AWorksheetReadWithStripsOpensAndClosesThemByTaps) {
    // The length is given explicitly because the bytes may contain zeros, at which a plain C
    // string would end.
    const std::string fixture(reinterpret_cast<const char*>(ezettel_fixtures::kMainAndPicturePlotStrips),
                              sizeof ezettel_fixtures::kMainAndPicturePlotStrips);
    Reopen();
    cFile_MkFolder("main.ZET");
    PutFlash("main.ZET\\eZettel Save.EZE", fixture);
    Reopen();
    ASSERT_EQ(Kinds().substr(0, 3), "\\[\\");
    // Row 2 is the second of the two strips; the text row lies between them. The backslash in
    // Kinds() stands for a strip.
    auto* pp = static_cast<EZettelContainer*>(Rows()[2]);
    kittest::QueueTap(pp->ModuleButton());
    Flush();
    ASSERT_NE(Beside(), nullptr);
    kittest::QueueTap(pp->ModuleButton());
    Flush();
    EXPECT_EQ(Beside(), nullptr);
    ASSERT_EQ(window->SaveLast(true), 0);
    // Opening and closing a strip without changing anything must not alter what is saved, so the
    // file has to match byte for byte.
    EXPECT_EQ(FlashBytes("main.ZET\\eZettel Save.EZE"), fixture);
    Restart();
    EXPECT_EQ(Kinds().substr(0, 3), "\\[\\");
}

} // namespace ezettel_strips_tests

namespace ezettel_strips_tests {

TEST_F(Strips, NotesTallerThanTheirWindowGetA24PixelBarAndLoseItWhenSmallAgain) {
    Insert(237);
    auto* notes = dynamic_cast<Notes2DModuleWindow*>(Beside());
    ASSERT_NE(notes, nullptr);
    Scrollable2DWindow* scroller = notes->Scroller();
    MathWindowQD* math = notes->GetMathWindow();
    // Lines wrap at the window's width: the content grows downwards.
    std::string wide;
    // Thirty lines of 63 characters each, the break included, so the content is taller than the
    // window. Math content is then replaced, and the scroller gets its message before the bar is
    // looked at.
    for (int line = 0; line < 30; ++line) wide += "(" + std::string(60, 'w') + ")\r";
    math->SetMathObject(QDString(wide.c_str()), true);
    Post(KitMessage(3849, scroller, math));
    ASSERT_NE(scroller->vScroll, nullptr);
    // Read after the bar has appeared, so the client area is already narrowed: the bar begins one
    // pixel to the right of it.
    const KitRect client = scroller->clientRect;
    EXPECT_EQ(scroller->vScroll->fullRect.left, client.right + 1);
    EXPECT_EQ(scroller->vScroll->fullRect.right - scroller->vScroll->fullRect.left, 24);
    math->SetMathObject(QDString("short"), true);
    Post(KitMessage(3849, scroller, math));
    EXPECT_EQ(scroller->vScroll, nullptr);
    EXPECT_EQ(scroller->hScroll, nullptr);
}

} // namespace ezettel_strips_tests

namespace ezettel_strips_tests {

TEST_F(Strips, NotesClearAllAsksOnlyWhenThereIsSomethingToClear) {
    Insert(237);
    auto* notes = dynamic_cast<Notes2DModuleWindow*>(Beside());
    ASSERT_NE(notes, nullptr);
    // Empty: no question (a modal run here would fail the test).
    Post(KitMessage(16632, notes, frame));
    for (unsigned short key : {0x61, 0x62}) Post(KitMessage(MsgKeyDown, notes->GetMathWindow(), nullptr, key));
    ASSERT_EQ(std::string(notes->GetMathWindow()->GetRawText(false).Text()), "ab");
    // The answer has to wait in the queue before the command is sent, as the question runs while
    // the message is handled. That the queue is empty afterwards is the proof that it was asked.
    ezwin::IdleSteps().push_back(Press(1002));
    Post(KitMessage(16632, notes, frame));
    EXPECT_TRUE(ezwin::IdleSteps().empty()) << "asked";
    EXPECT_EQ(std::string(notes->GetMathWindow()->GetRawText(false).Text()), "");
    EXPECT_TRUE(notes->IsModified());
}

} // namespace ezettel_strips_tests

namespace ezettel_strips_tests {

TEST_F(Strips, AStripWhoseWindowWasClosedOtherwiseIsClosedAtTheNextCheck) {
    EZettelContainer* strip = Insert(203);
    ASSERT_NE(Beside(), nullptr);
    // Closes the application through the frame and not through the strip, so the worksheet still
    // holds the strip as open until the check message makes it compare the two.
    ASSERT_TRUE(frame->CloseWindow(Beside()));
    Post(KitMessage(EZettelModuleWindow::MsgCheckOpenStrip, window, frame));
    EXPECT_EQ(window->OpenStrip(), nullptr);
    EXPECT_FALSE(strip->IsSelected());
}

TEST_F(Strips, ConvertingAnOlderWorksheetOpensAndClosesEveryStripOnce) {
    auto* main = static_cast<EZettelContainer*>(window->InsertNewObject(203, false, nullptr));
    auto* notes = static_cast<EZettelContainer*>(window->InsertNewObject(237, false, nullptr));
    Flush();
    // Opens the strips one after another with no tap from the user. Both were inserted closed, so
    // whatever is stored afterwards comes from this command.
    Command(EZettelModuleWindow::MsgPatchFileFormat);
    EXPECT_EQ(window->OpenStrip(), nullptr) << "the last one closed again";
    EXPECT_EQ(Beside(), nullptr);
    // Main, opened first, was closed by the next strip's opening and stored
    // its history; notes with nothing typed store nothing.
    auto* data = dynamic_cast<MCSDataDocument*>(main->Document());
    ASSERT_NE(data, nullptr);
    EXPECT_NE(Item("@REV2", data->Reference()->ItemName().Text()), "<missing>");
    EXPECT_FALSE(notes->IsSelected());
}

} // namespace ezettel_strips_tests

namespace ezettel_strips_tests {

// A clipboard item of several lines of math, as the worksheet offers.
struct LinesOfMath : QDClipboard {
    // Offers a single format; for any other, AsFormat() leaves the target untouched. The target is
    // an untyped pointer, so whoever asks for this format must pass a CLinearMathObject.
    bool FormatIsAvailable(int format) override { return format == FormatMultiLineMathInput; }
    void AsFormat(void* target, int format) override {
        if (format == FormatMultiLineMathInput)
            *static_cast<CLinearMathObject*>(target) = CLinearMathObject(new StringMathObject("x+1"));
    }
};

TEST_F(Strips, NotesPasteLinesOfMathFromTheFramesClipboard) {
    Insert(237);
    auto* notes = dynamic_cast<Notes2DModuleWindow*>(Beside());
    ASSERT_NE(notes, nullptr);
    // The clipboard is set on the frame and not on the notes window, so the text can arrive only
    // if the notes ask their frame for it.
    frame->SetClipboard(new LinesOfMath);
    Post(KitMessage(16584, notes, frame));
    EXPECT_EQ(std::string(notes->GetMathWindow()->GetRawText(false).Text()), "x+1");
}

} // namespace ezettel_strips_tests

namespace ezettel_strips_tests {

TEST_F(Strips, TheInsertMenusPicturePlotStripOpensAtOnceAndUndoGoesToTheSheetFirst) {
    Command(31432);
    ASSERT_NE(Beside(), nullptr);
    EXPECT_EQ(Beside()->ModuleType(), 244);
    ASSERT_NE(window->OpenStrip(), nullptr);
    EXPECT_EQ(window->OpenStrip()->ModuleType(), 244);
    // Undo is offered to the open sheet first; what it passes back (it has
    // nothing to undo) is the frame's, which takes the insertion back and
    // closes the strip. It used to be offered to the sheet again, endlessly.
    Post(KitMessage(3846, frame, nullptr));
    EXPECT_EQ(window->OpenStrip(), nullptr);
    EXPECT_EQ(Beside(), nullptr);
    // No backslash among the row kinds means that the strip's row is gone from the worksheet, not
    // merely closed.
    EXPECT_EQ(Kinds().find('\\'), std::string::npos);
}

} // namespace ezettel_strips_tests
