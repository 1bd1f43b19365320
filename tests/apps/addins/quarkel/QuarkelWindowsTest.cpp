// The physics add-in's windows on a test toolkit over a fresh main memory:
// started as the launcher starts it, driven by messages as the keys, the
// pen and the commands deliver them.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "apps/addins/quarkel/QuarkelConstDetailDialog.h"
#include "apps/addins/quarkel/QuarkelConstantModuleWindow.h"
#include "apps/addins/quarkel/QuarkelData.h"
#include "apps/addins/quarkel/QuarkelDetailModuleWindow.h"
#include "apps/addins/quarkel/QuarkelModuleWindow.h"
#include "apps/addins/quarkel/QuarkelSearchDialog.h"
#include "apps/addins/quarkel/QuarkelStoreDialog.h"
#include "apps/addins/quarkel/QuarkelTopModuleWindow.h"
#include "apps/launcher/AppFrame.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/storage/QDFileList.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "numbers/DoubleBackend.h"
#include "runtime/AppTable.h"
#include "system/Messages.h"
#include "toolkit/kit/KitString.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace quarkel_windows_tests {

std::vector<std::string>& Errors() {
    static std::vector<std::string> shown;
    return shown;
}

int RecordError(const char*, const char* text, bool) {
    Errors().push_back(text ? text : "");
    return 1002;
}

class QuarkelWindows : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(BMCSInitial(), 0);
        Qd_SetLangNo(1);
        Errors().clear();
        previous = SetErrorWindowPresenter(RecordError);
        kit = std::make_unique<kittest::Toolkit>();
        KitAppInitialize_QUARKEL(kit->pm);
        kit->Drain();
        for (KitThing* c = kit->pm->first; c; c = c->next)
            if (auto* f = dynamic_cast<AppFrame*>(c)) frame = f;
        ASSERT_NE(frame, nullptr);
        top = dynamic_cast<QuarkelTopModuleWindow*>(frame->BaseWindow());
        ASSERT_NE(top, nullptr);
    }
    void TearDown() override {
        kit.reset();
        SetErrorWindowPresenter(previous);
        ChooseApplication(0);
        QDKeyboardInstance::Destroy();
        BMCSFreeBlock();
    }

    // Opens the table (with the detail beside it) as its button does.
    QuarkelModuleWindow* OpenTable() {
        top->Message(KitMessage(static_cast<unsigned short>(128 + 16 * 3000 + 8), top, nullptr, 3000));
        kit->Drain();
        return dynamic_cast<QuarkelModuleWindow*>(frame->TopWindow());
    }
    QuarkelDetailModuleWindow* Detail() { return dynamic_cast<QuarkelDetailModuleWindow*>(frame->BottomWindow()); }

    static void Key(KitThing* w, unsigned short key) { w->Message(KitMessage(MsgKeyDown, w, nullptr, key)); }
    static void Command(KitThing* w, unsigned short id, unsigned short data = 0) {
        w->Message(KitMessage(static_cast<unsigned short>(128 + 16 * id + 8), w, nullptr, data ? data : id));
    }
    static std::string Line(QuarkelModuleWindow* t) {
        unsigned char line[100];
        t->SetInformationString(line);
        return reinterpret_cast<char*>(line);
    }

    std::unique_ptr<kittest::Toolkit> kit;
    AppFrame* frame = nullptr;
    QuarkelTopModuleWindow* top = nullptr;
    ErrorWindowPresenter previous = nullptr;
};

TEST_F(QuarkelWindows, TopWindowOpensTheTableWithTheDetailBeside) {
    EXPECT_EQ(top->ModuleType(), 247);
    QuarkelModuleWindow* table = OpenTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->ModuleType(), 248);
    ASSERT_NE(Detail(), nullptr);
    EXPECT_EQ(Detail()->ModuleType(), 249);
    EXPECT_EQ(frame->ActiveWindow(), table);
    EXPECT_EQ(table->Element(), 1);
    EXPECT_EQ(Line(table), "001  H     1.008");
    EXPECT_EQ(Detail()->NumberLine(), "No.001");
}

// The two halves find each other: the detail's table button brings the
// table beside it, the table's detail button the detail, and the frame's
// request to close the companion closes the detail.
TEST_F(QuarkelWindows, CompanionsOpenAndClose) {
    QuarkelModuleWindow* table = OpenTable();
    ASSERT_NE(table, nullptr);
    QuarkelDetailModuleWindow* detail = Detail();
    ASSERT_NE(detail, nullptr);
    Command(detail, 3000);
    kit->Drain();
    EXPECT_EQ(frame->TopWindow(), table);
    Command(table, 3001);
    kit->Drain();
    EXPECT_EQ(Detail(), detail);
    EXPECT_EQ(frame->ActiveWindow(), detail);
    table->Message(KitMessage(3881, table));
    kit->Drain();
    EXPECT_EQ(Detail(), nullptr);
    Command(table, 3001);  // a new detail, on the table's element
    kit->Drain();
    ASSERT_NE(Detail(), nullptr);
    EXPECT_EQ(Detail()->Element(), table->Element());
}

// Keys move round the table; the detail beside follows every move.
TEST_F(QuarkelWindows, KeysWrapAndTheDetailFollows) {
    QuarkelModuleWindow* table = OpenTable();
    ASSERT_NE(table, nullptr);
    struct Case { int from; unsigned short key; int to; };
    const Case cases[] = {
        {118, 609, 1}, {1, 608, 118}, {57, 608, 56}, {1, 606, 87}, {87, 607, 1},
        {21, 607, 39}, {39, 607, 21}, {21, 606, 39}, {22, 606, 89}, {2, 609, 3},
    };
    for (const Case& c : cases) {
        table->SetElement(c.from);
        Key(table, c.key);
        EXPECT_EQ(table->Element(), c.to) << c.from << " key " << c.key;
        EXPECT_EQ(Detail()->Element(), c.to) << c.from << " key " << c.key;
    }
    table->SetElement(118);
    table->UpdateInformation();
    EXPECT_EQ(Line(table), "118  Uuo   [294]");
    table->SetElement(2);
    table->UpdateInformation();
    EXPECT_EQ(Line(table), "002  He    4.002602");
    EXPECT_EQ(table->RawMass(), "4.002602");

    // And the table follows the detail's keys and buttons.
    QuarkelDetailModuleWindow* detail = Detail();
    detail->SetElement(118);
    Command(detail, 3014);
    EXPECT_EQ(detail->NumberLine(), "No.001");
    EXPECT_EQ(table->Element(), 1);
    Command(detail, 3013);
    EXPECT_EQ(table->Element(), 118);
}

TEST_F(QuarkelWindows, PenPicksCellsAndTheCursorStandsAtThePosition) {
    QuarkelModuleWindow* table = OpenTable();
    ASSERT_NE(table, nullptr);
    const KitRect corner = table->QuarkelCursorRect();
    EXPECT_EQ(corner.left, table->fullRect.left + 8);
    EXPECT_EQ(corner.top, table->fullRect.top + 15);
    auto centre = [&](int column, int row) {
        KitRect r = corner;
        r.Shift(static_cast<short>(17 * column), static_cast<short>(19 * row + (row >= 7 ? 4 : 0)));
        return KitPoint(static_cast<short>((r.left + r.right) / 2), static_cast<short>((r.top + r.bottom) / 2));
    };
    KitMessage pen(MsgPointerDown, table);
    pen.point = centre(2, 5);  // La in the body of the table
    table->Message(pen);
    EXPECT_EQ(table->Element(), 57);
    KitRect cursor = table->QuarkelCursorPosition();
    EXPECT_EQ(cursor.top, corner.top + 7 * 19 + 4);  // drawn in the lanthanide row
    EXPECT_EQ(cursor.left, corner.left + 3 * 17);
    pen.point = centre(5, 1);  // an empty cell changes nothing
    table->Message(pen);
    EXPECT_EQ(table->Element(), 57);
    pen.point = centre(17, 8);
    table->Message(pen);
    EXPECT_EQ(table->Element(), 103);
    EXPECT_EQ(Detail()->Element(), 103);
}

TEST_F(QuarkelWindows, LayoutsAndSeries) {
    QuarkelModuleWindow* table = OpenTable();
    ASSERT_NE(table, nullptr);
    Key(table, '-');
    EXPECT_FALSE(table->Large());
    Key(table, '+');
    EXPECT_TRUE(table->Large());
    Key(table, '+');
    EXPECT_TRUE(table->Large());
    EXPECT_EQ(table->QuarkelCursorRect().left, table->fullRect.left + 18);
    Command(table, 3003);
    EXPECT_FALSE(table->Large());
    Command(table, 3004);
    EXPECT_TRUE(table->Large());
    Key(table, '-');

    struct Case { unsigned short command, data, series; int rects; };
    const Case cases[] = {
        {3007, 0, 3007, 3}, {3008, 0, 3008, 1}, {3011, 0, 3011, 2}, {3000, 0, 3000, 0},
        {3006, 3012, 3012, 1}, {3006, 3000, 3000, 0},
    };
    for (const Case& c : cases) {
        Command(table, c.command, c.data);
        EXPECT_EQ(table->Series(), c.series) << c.command;
        KitRect rects[3];
        EXPECT_EQ(table->GetGroupRect(rects), c.rects) << c.command;
    }
    Command(table, 3009);
    KitRect alkali[3];
    ASSERT_EQ(table->GetGroupRect(alkali), 1);
    const KitRect corner = table->QuarkelCursorRect();
    EXPECT_EQ(alkali[0].top, corner.top + 19 - 1);  // rows 1 to 6 of column 0
    EXPECT_EQ(alkali[0].bottom, corner.bottom + 6 * 19 + 1);
}

// The cursor is drawn where the layout puts it, in both portrait layouts.
TEST_F(QuarkelWindows, CursorIsDrawnAtItsRectangle) {
    QuarkelModuleWindow* table = OpenTable();
    ASSERT_NE(table, nullptr);
    for (unsigned short key : {'-', '+'}) {
        Key(table, key);
        table->SetElement(key == '-' ? 26 : 3);  // in view without scrolling
        table->UpdateInformation();
        kit->Begin();
        table->Draw();
        kit->End();
        const KitRect r = table->QuarkelCursorPosition();
        EXPECT_EQ(kit->At(r.left, r.top), QuarkelModuleWindow::kCursorColour) << key;
        EXPECT_EQ(kit->At(r.right, r.bottom), QuarkelModuleWindow::kCursorColour) << key;
        EXPECT_NE(kit->At((r.left + r.right) / 2, (r.top + r.bottom) / 2), QuarkelModuleWindow::kCursorColour) << key;
    }
}

TEST_F(QuarkelWindows, DetailShowsTheElementTable) {
    ASSERT_NE(OpenTable(), nullptr);
    QuarkelDetailModuleWindow* d = Detail();
    struct Case { int n; const char* weight; const char* raw; bool configuration; const char* series; };
    const Case cases[] = {
        {43, "[97]", "97", true, ""}, {104, "[267]", "267", false, ""},
        {3, "6.94", "6.94", true, "Alkali Metal"}, {1, "1.008", "1.008", true, ""},
    };
    for (const Case& c : cases) {
        d->SetElement(c.n);
        d->UpdateInformation();
        EXPECT_EQ(d->WeightLine(), c.weight) << c.n;
        EXPECT_EQ(d->RawWeight(), c.raw) << c.n;
        EXPECT_EQ(!d->ConfigurationLine().empty(), c.configuration) << c.n;
        EXPECT_EQ(d->SeriesLine(), c.series) << c.n;
    }
    d->SetElement(26);
    d->UpdateInformation();
    EXPECT_EQ(d->NameLine(), "Iron");
    EXPECT_EQ(d->CategoryLine(), "Metal/Trans El");
    EXPECT_EQ(d->Picture().width, 200);
    EXPECT_EQ(d->Picture().data, d->Pixels());
    std::vector<uint16_t> iron(d->Pixels(), d->Pixels() + 25200);
    d->SetElement(43);
    d->UpdateInformation();
    std::vector<uint16_t> technetium(d->Pixels(), d->Pixels() + 25200);
    d->SetElement(118);
    d->UpdateInformation();
    EXPECT_EQ(std::vector<uint16_t>(d->Pixels(), d->Pixels() + 25200), technetium);  // the shared picture
    EXPECT_NE(iron, technetium);
}

// A stream that does not inflate to exactly 50,400 bytes shows blank,
// never what the buffer held before.
TEST(QuarkelPictures, DamagedStreamsShowBlank) {
    const QuarkelPicture& good = QuarkelPictureOf(26);
    auto stream = [](size_t bytes) {
        std::vector<unsigned char> pixels(bytes, 0x12);
        std::vector<unsigned char> z(compressBound(bytes));
        uLongf size = z.size();
        compress(z.data(), &size, pixels.data(), bytes);
        z.resize(size);
        return z;
    };
    std::vector<unsigned char> cut(good.data, good.data + good.compressedSize / 2);
    std::vector<unsigned char> garbage(300, 0x5A);
    const std::vector<unsigned char> shorter = stream(50399), longer = stream(50401), exact = stream(50400);
    struct Case { const std::vector<unsigned char>* data; bool whole; };
    const Case cases[] = {{&cut, false}, {&garbage, false}, {&shorter, false}, {&longer, false}, {&exact, true}};
    for (const Case& c : cases) {
        QuarkelPicture p = good;
        p.data = c.data->data();
        p.compressedSize = c.data->size();
        std::vector<uint16_t> pixels(25200, 0xABCD);
        EXPECT_EQ(QuarkelInflatePicture(p, pixels.data()), c.whole) << c.data->size();
        EXPECT_EQ(pixels[0], c.whole ? 0x1212 : 0xFFFF);
        EXPECT_EQ(pixels[25199], c.whole ? 0x1212 : 0xFFFF);
    }
    QuarkelPicture none = good;
    none.data = nullptr;
    std::vector<uint16_t> pixels(25200, 0xABCD);
    EXPECT_FALSE(QuarkelInflatePicture(none, pixels.data()));
    EXPECT_EQ(pixels[100], 0xFFFF);
}

TEST_F(QuarkelWindows, ConstantPagesAndKeys) {
    top->Message(KitMessage(static_cast<unsigned short>(128 + 16 * 3002 + 8), top, nullptr, 3002));
    kit->Drain();
    auto* c = dynamic_cast<QuarkelConstantModuleWindow*>(frame->TopWindow());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ModuleType(), 250);
    EXPECT_EQ(c->Page(), 0);
    EXPECT_EQ(c->Current(), -1);
    Key(c, 608);  // left from the contents: the last page, its first row
    EXPECT_EQ(c->Page(), 5);
    EXPECT_EQ(c->Current(), 36);
    Key(c, 607);
    EXPECT_EQ(c->Current(), 37);
    Key(c, 607);
    Key(c, 607);  // past the last row: stays
    EXPECT_EQ(c->Current(), 38);
    Key(c, 609);  // right from the last page: the contents, nothing current
    EXPECT_EQ(c->Page(), 0);
    EXPECT_EQ(c->Current(), -1);
    Command(c, 3024);
    EXPECT_EQ(c->Page(), 3);
    EXPECT_EQ(c->Current(), 17);
    Key(c, 606);  // above the first row: stays
    EXPECT_EQ(c->Current(), 17);
    ASSERT_NE(c->ValueField(28), nullptr);
    EXPECT_EQ(c->ValueField(29), nullptr);
    Command(c, 3021);
    EXPECT_EQ(c->Page(), 0);
    EXPECT_EQ(c->Current(), -1);
    Command(c, 3015);  // Store with nothing current does nothing
    EXPECT_TRUE(kit->Drain().empty());
}

TEST_F(QuarkelWindows, ConstantDetailShowsTheDefiningRelation) {
    QuarkelConstDetailDialog dialog(1);
    KitTextBox* name = nullptr;
    for (KitThing* t = dialog.first; t; t = t->next)
        if (auto* box = dynamic_cast<KitTextBox*>(t)) name = box;
    ASSERT_NE(name, nullptr);
    const std::string text = name->GetText();
    EXPECT_EQ(text.substr(0, text.find('\r')), "magnetic constant");
    EXPECT_NE(text.find('\r'), std::string::npos);
}

double Stored(const char* folder, const char* name) {
    char f[16] = {}, n[16] = {};
    std::strcpy(f, folder);
    std::strcpy(n, name);
    obcd v{};
    EXPECT_EQ(ClibReadValOBCD(f, n, &v), 0) << name;
    return NormalOBCDToDouble(&v);
}

TEST_F(QuarkelWindows, StoreWritesWeightsAndConstants) {
    struct Case { const char* entry; const char* shown; int error; double value; };
    const Case cases[] = {
        {"tec", "97", 0, 97},
        {"main\\na", QuarkelConstantOf(29).value, 0, 6.022140857e23},
        {"mue", QuarkelConstantOf(21).value, 0, -928.4764620e-26},
        {"", "97", 38, 0},
        {"abcdefghi", "97", 38, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuarkelStoreDialog::StoreValue(c.entry, c.shown), c.error) << c.entry;
        if (c.error == 0) {
            const std::string entry = c.entry;
            const size_t slash = entry.find('\\');
            const std::string folder = slash == std::string::npos ? "" : entry.substr(0, slash);
            EXPECT_DOUBLE_EQ(Stored(folder.c_str(), entry.substr(slash + 1).c_str()), c.value) << c.entry;
        }
    }
    // A system variable's name and a locked variable are refused.
    EXPECT_EQ(QuarkelStoreDialog::StoreValue("xmin", "97"), 35);
    char f[16] = "main", n[16] = "na";
    ASSERT_EQ(BMCSVariableLockOn(f, n), 0);
    EXPECT_EQ(QuarkelStoreDialog::StoreValue("main\\na", "1"), 47);
    EXPECT_DOUBLE_EQ(Stored("main", "na"), 6.022140857e23);

    // The dialog stores on OK and shows an error otherwise, staying open.
    QuarkelStoreDialog dialog(3156, "97");
    EXPECT_EQ(dialog.Value(), "97");
    dialog.VariableField()->DataSet("w");
    EXPECT_EQ(dialog.ValidateItems(), 0);
    EXPECT_DOUBLE_EQ(Stored("", "w"), 97);
    dialog.VariableField()->DataSet("");
    EXPECT_NE(dialog.ValidateItems(), 0);
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(QuarkelWindows, SearchListKeepsTheChosenElementAcrossSorts) {
    QuarkelSearchDialog dialog(26);
    EXPECT_EQ(dialog.SortId(), 3018);
    EXPECT_EQ(dialog.SelectedElement(), 26);
    auto firstLine = [&] {
        KitThing* t = dialog.List()->first;
        while (t && !dynamic_cast<QDLineItem*>(t)) t = t->next;
        return t ? std::string(static_cast<QDLineItem*>(t)->GetName()) : std::string();
    };
    EXPECT_EQ(firstLine(), "001  H     Hydrogen  1.008");
    // The list keeps room for the buttons below it.
    EXPECT_LT(dialog.List()->fullRect.bottom, dialog.clientRect.bottom - 40);
    const struct { unsigned short sort; const char* first; } sorts[] = {
        {3019, "089  Ac    Actinium  [227]"},
        {3017, "089  Ac    Actinium  [227]"},
        {3020, "001  H     Hydrogen  1.008"},
        {3018, "001  H     Hydrogen  1.008"},
    };
    for (const auto& s : sorts) {
        Command(&dialog, s.sort);
        EXPECT_EQ(dialog.SortId(), s.sort);
        EXPECT_EQ(firstLine(), s.first) << s.sort;
        EXPECT_EQ(dialog.SelectedElement(), 26) << s.sort;
    }
    char line[120];
    QuarkelSearchDialog::LineText(118, line, sizeof line);
    EXPECT_STREQ(line, "118  Uuo   Ununoctium  [294]");
}

} // namespace quarkel_windows_tests
