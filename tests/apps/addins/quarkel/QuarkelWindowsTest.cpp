// The physics add-in's windows on a test toolkit over a fresh main memory:
// started as the launcher starts it, driven by messages as the keys, the
// pen and the commands deliver them.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstring>
#include <functional>
#include <set>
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
#include "apps/addins/quarkel/QuarkelWindows.h"
#include "apps/launcher/AppFrame.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/shared/dialogs/QDMCSVarEdit.h"
#include "apps/storage/VariableManager.h"
#include "apps/storage/QDFileList.h"
#include "core/storage/ClibList.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "numbers/DoubleBackend.h"
#include "runtime/AppTable.h"
#include "system/Messages.h"
#include "toolkit/kit/KitString.h"
#include "support/ScreenText.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitFontData.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/kit/KitSignal.h"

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
        top->Message(KitMessage(SignalType(3000, 8), top, nullptr, 3000));
        kit->Drain();
        return dynamic_cast<QuarkelModuleWindow*>(frame->TopWindow());
    }
    QuarkelDetailModuleWindow* Detail() { return dynamic_cast<QuarkelDetailModuleWindow*>(frame->BottomWindow()); }

    static void Key(KitThing* w, unsigned short key) { w->Message(KitMessage(MsgKeyDown, w, nullptr, key)); }
    static void Command(KitThing* w, unsigned short id, unsigned short data = 0) {
        w->Message(KitMessage(SignalType(id, 8), w, nullptr, data ? data : id));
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

// Every element's name, category and series, and the two labels, fit
// their lines of the detail window in each language, drawn in its bold
// font from where the window draws them (a German category read
// "Metall/\xC3\x9C" "bergar": the rest lay past the window's edge).
TEST_F(QuarkelWindows, DetailTextsFitTheirLinesInEachLanguage) {
    ASSERT_NE(OpenTable(), nullptr);
    QuarkelDetailModuleWindow* d = Detail();
    const short left = d->fullRect.left, right = d->fullRect.right;
    ASSERT_GT(KitTextThing::TextWidth("Metal", &bold_font), 0);
    // Where a text ends when drawn from x (the window draws 3 pixels in).
    auto end = [](short x, const std::string& text) {
        return static_cast<short>(x + 3 + KitTextThing::TextWidth(text.c_str(), &bold_font) - 1);
    };
    const char* names[] = {"", "English", "French", "German", "Finnish", "Spanish"};
    for (int language = 1; language <= 5; ++language) {
        SCOPED_TRACE(names[language]);
        SetLang(language);
        std::set<std::string> cut;
        for (int n = 1; n <= 118; ++n) {
            d->SetElement(static_cast<short>(n));
            d->UpdateInformation();
            for (const std::string* text : {&d->NameLine(), &d->CategoryLine(), &d->SeriesLine()})
                if (end(left + 200, *text) > right)
                    cut.insert(*text + " (" + std::to_string(end(left + 200, *text) - right) + " too wide)");
        }
        // The labels end before their values begin.
        for (int label : {3156, 3158})
            if (end(left + 3, GetLangText(label)) > left + 160)
                cut.insert(GetLangText(label));
        std::string list;
        for (const std::string& text : cut)
            list += " \"" + text + "\"";
        EXPECT_TRUE(cut.empty()) << "cut:" << list;
    }
    SetLang(1);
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
    top->Message(KitMessage(SignalType(3002, 8), top, nullptr, 3002));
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
    struct Case { const char* folder; const char* name; const char* shown; double value; };
    const Case cases[] = {
        {"", "tec", "97", 97},
        {"main", "na", QuarkelConstantOf(29).value, 6.022140857e23},
        {"", "mue", QuarkelConstantOf(21).value, -928.4764620e-26},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuarkelStoreDialog::StoreValue(c.folder, c.name, c.shown), 0) << c.name;
        EXPECT_DOUBLE_EQ(Stored(c.folder, c.name), c.value) << c.name;
    }
    // A system variable's name and a locked variable are refused.
    EXPECT_EQ(QuarkelStoreDialog::StoreValue("", "xmin", "97"), 35);
    char f[16] = "main", n[16] = "na";
    ASSERT_EQ(BMCSVariableLockOn(f, n), 0);
    EXPECT_EQ(QuarkelStoreDialog::StoreValue("main", "na", "1"), 47);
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

// The Store dialog as the table's Store command opens it, answered from the
// idle wait as a user would: each time the dialog is on top the next step
// runs (typing with the keys, tapping with the pen); a box that comes up
// over it is read and closed with its OK.
using StoreStep = std::function<void(QuarkelStoreDialog*)>;

struct StoreRun {
    std::vector<StoreStep> steps;
    size_t next = 0;
    std::vector<std::string> boxes;  // texts of the boxes that came up
    unsigned short boxAnswer = 1002;  // the button each box is closed with
};

StoreRun*& CurrentRun() {
    static StoreRun* run = nullptr;
    return run;
}

void CollectTexts(KitThing* t, std::string& out) {
    if (auto* text = dynamic_cast<KitTextThing*>(t); text && text->GetText() && *text->GetText())
        out += std::string(out.empty() ? "" : " | ") + text->GetText();
    for (KitThing* c = t->first; c; c = c->next) CollectTexts(c, out);
}

void AnswerStore() {
    StoreRun* run = CurrentRun();
    KitThing* top = nullptr;
    for (KitThing* c = KitThing::Presentation()->first; c && !top; c = c->next)
        if (c->type == KitThing::TypeDialog || c->type == KitThing::TypeMessageWindow) top = c;
    if (!run || !top) kittest::failOnIdle();
    if (top->type == KitThing::TypeMessageWindow) {
        std::string texts;
        CollectTexts(top, texts);
        run->boxes.push_back(texts);
        kittest::QueueTap(top->Find(run->boxAnswer, 1));
        return;
    }
    auto* dialog = dynamic_cast<QuarkelStoreDialog*>(top);
    if (!dialog || run->next >= run->steps.size()) kittest::failOnIdle();
    run->steps[run->next++](dialog);
}

StoreStep TypeAndTapOk(const std::string& entry) {
    return [entry](QuarkelStoreDialog* d) {
        for (char c : entry) {
            KitMessage key(MsgKeyDown);
            key.SetKeyMessage(static_cast<unsigned char>(c));
            KitThing::MessageQueue()->Push(&key);
        }
        kittest::QueueTap(d->Find(1002, 1));
    };
}

StoreStep ReadField(std::string* field, bool* shown) {
    return [field, shown](QuarkelStoreDialog* d) {
        QDMCSVarEdit* f = d->VariableField();
        *field = f->GetText() ? f->GetText() : "";
        if (shown)
            *shown = screentext::Shows(*static_cast<L16Screen*>(KitThing::Screen()), f->fullRect, field->c_str(),
                                       f->GetFont());
        kittest::QueueTap(d->Find(1003, 1));
    };
}

bool Exists(const char* folder, const char* name) {
    return BMCSSearchVariable(folder, name, nullptr, nullptr, nullptr, nullptr) == 0;
}

class QuarkelStore : public QuarkelWindows {
protected:
    // Runs Store from the table with the steps; every step must run.
    StoreRun Store(std::vector<StoreStep> steps, unsigned short boxAnswer = 1002) {
        QuarkelModuleWindow* table = frame ? dynamic_cast<QuarkelModuleWindow*>(frame->TopWindow()) : nullptr;
        if (!table) table = OpenTable();
        StoreRun run;
        EXPECT_NE(table, nullptr);
        if (!table) return run;
        run.steps = std::move(steps);
        run.boxAnswer = boxAnswer;
        CurrentRun() = &run;
        SetKitIdleHandler(AnswerStore);
        try {
            Command(table, quarkel::kStore);
            kit->queue->Flush();
        } catch (...) {
        }
        SetKitIdleHandler(kittest::failOnIdle);
        CurrentRun() = nullptr;
        EXPECT_EQ(run.next, run.steps.size()) << "steps left over";
        return run;
    }
};

// Guards the Store dialog's checks: a name the storage would not take and a
// folder that is not there are refused with their own messages (a missing
// folder was reported as "Insufficient Memory") and nothing is created; a
// good name stores the element's weight and closes the dialog.
TEST_F(QuarkelStore, RefusesBadNamesAndCreatesNothing) {
    char current[9] = {};
    BMCSGetCurrentFolder(current, nullptr, nullptr);
    const struct Case {
        const char* entry;
        const char* refusal;  // part of the box's or the error's text
    } cases[] = {
        {"a+b", "Invalid Name"}, {"2x", "Invalid Name"}, {"x y", "Invalid Name"}, {"(", "Invalid Name"},
        {"x=1", "Invalid Name"}, {"nofo\\w", "MCS Folder not found."}, {"xmin", "Reserved Name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        Errors().clear();
        std::string field;
        const StoreRun run = Store({TypeAndTapOk(c.entry), ReadField(&field, nullptr)});
        std::string said;
        for (const std::string& t : run.boxes) said += t + " / ";
        for (const std::string& t : Errors()) said += t + " / ";
        EXPECT_NE(said.find(c.refusal), std::string::npos) << said;
        // The dialog stayed open with the entry.
        EXPECT_EQ(field, c.entry);
        EXPECT_NE(BMCSSearchFolder("nofo", nullptr, nullptr), 0);
        for (const char* name : {c.entry, "a", "b", "x", "w"}) EXPECT_FALSE(Exists(current, name)) << name;
    }

    Errors().clear();
    const StoreRun good = Store({TypeAndTapOk("w")});
    EXPECT_TRUE(good.boxes.empty());
    EXPECT_TRUE(Errors().empty());
    EXPECT_DOUBLE_EQ(Stored("", "w"), 1.008);
}

// A matrix under the name goes only after the question: Cancel keeps the
// dialog open with its entry and the matrix, OK stores the weight. A
// number there is written over without a question.
TEST_F(QuarkelStore, AsksBeforeAnotherKindIsReplaced) {
    char current[9] = {}, m[9] = "m";
    ASSERT_EQ(BMCSGetCurrentFolder(current, nullptr, nullptr), 0);
    ASSERT_EQ(ClibCreateMatrix(current, m, 12, 2, 2, 1), 0);
    auto typeOfM = [&] {
        unsigned char type = 0;
        return BMCSSearchVariable(current, m, &type, nullptr, nullptr, nullptr) == 0 ? type : -1;
    };
    std::string field;
    const StoreRun no = Store({TypeAndTapOk("m"), ReadField(&field, nullptr)}, 1003);
    ASSERT_EQ(no.boxes.size(), 1u);
    EXPECT_NE(no.boxes[0].find("Overwrite it?"), std::string::npos) << no.boxes[0];
    EXPECT_EQ(field, "m");
    EXPECT_EQ(typeOfM(), MCS_TYPE_MATRIX);

    const StoreRun yes = Store({TypeAndTapOk("m")});
    EXPECT_EQ(yes.boxes.size(), 1u);
    EXPECT_DOUBLE_EQ(Stored("", "m"), 1.008);

    const StoreRun again = Store({TypeAndTapOk("m")});
    EXPECT_TRUE(again.boxes.empty());
    EXPECT_TRUE(Errors().empty());
}

// Guards the browse button beside the variable field: its tap runs the
// variable manager (the click stopped at the dialog's inner layout window);
// Close puts the typed text back, INPUT leaves the name the manager entered.
TEST_F(QuarkelStore, BrowseRunsTheVariableManager) {
    static int runs;
    static int answer;
    VariableManagerRun previous = SetVariableManagerRun([] {
        ++runs;
        if (answer == 1022)
            if (auto* d = dynamic_cast<QuarkelStoreDialog*>(KitThing::Presentation()->first))
                d->VariableField()->DataSet("mass");
        return answer;
    });
    const struct Case {
        int button;
        const char* field;
    } cases[] = {{1000, "ab"}, {1022, "mass"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        answer = c.button;
        runs = 0;
        std::string field;
        bool shown = false;
        Store({[](QuarkelStoreDialog* d) {
                   d->VariableField()->DataSet("ab");
                   kittest::QueueTap(d->Find(quarkel::kBrowse, 1));
               },
               ReadField(&field, &shown)});
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(field, c.field);
        EXPECT_TRUE(shown) << "the field's text is not on the screen";
    }
    SetVariableManagerRun(previous);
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
