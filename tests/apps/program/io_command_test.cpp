// The input and output commands: their arguments and errors, the texts the
// dialogs show, what Input, InputStr and InputFunc store for each entry,
// and the key and pen reads.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ProgramAppFixture.h"
#include "apps/program/ProgComGlue.h"
#include "apps/program/ProgIOCommands.h"
#include "runtime/KeyPenState.h"
#include "toolkit/kit/KitSignal.h"

using namespace progtest;

namespace {

// Adds two things to the application fixture: the simulated keys and pen are released after each
// test, and RunRawCode runs code that the converter would refuse to produce.
class IOCommand : public ProgramAppTest {
protected:
    void TearDown() override {
        // Keys and pen are set through free functions, so their state does not go away with the
        // fixture object. A pen left down by one test would still be down in the next.
        QuandrelClearKeys();
        QuandrelPenUp();
        ProgramAppTest::TearDown();
    }
    // A stored program whose code was not written by the converter, as an
    // imported program file carries it: the converter's own placeholder code
    // overwritten in main memory, blanks after it.
    static RunOutcome RunRawCode(const std::string& code) {
        // The placeholder is 43 bytes: a two-byte command code, a blank and 40 digits. That is the
        // longest code a caller can pass in.
        const std::string placeholder = "\xE9\x0F " + std::string(40, '1'); // Print 111...
        EXPECT_EQ(Save("raw", "Print " + std::string(40, '1')), 0);
        unsigned char* data = nullptr;
        uint32_t size = 0;
        EXPECT_EQ(BMCSSearchVariable("main", "raw", nullptr, nullptr, &data, &size), 0);
        // The copy only serves to find the offset. The patch is written through data, into the
        // stored program itself, and has the placeholder's exact length so that the record keeps
        // its size.
        const std::string stored(reinterpret_cast<const char*>(data), size);
        const size_t at = stored.find(placeholder);
        EXPECT_NE(at, std::string::npos);
        EXPECT_LE(code.size(), placeholder.size());
        // The EXPECT checks above report a failure but do not leave the function. This return
        // keeps the copy below from using npos as an offset and the padding length from wrapping
        // below zero.
        if (at == std::string::npos || code.size() > placeholder.size()) return {};
        // Blanks cover what is left of the digits, which would otherwise be read as part of the
        // code: a 6-byte patch is followed by 37 blanks.
        std::string patch = code + std::string(placeholder.size() - code.size(), ' ');
        std::memcpy(data + at, patch.data(), patch.size());
        return Run("raw");
    }
};

TEST_F(IOCommand, ArgumentErrors) {
    struct Case {
        std::string line;
        int status;
    };
    // Status 32 marks an argument of the wrong type, such as a number where a text or title
    // belongs. Print gives 8 for a second argument that is not a colour word, and InputFunc gives
    // 2 when the comma before its prompt is missing.
    const Case cases[] = {
        {"Print 1,ColorBlack", SENTENCE_DONE},
        {"Print 1,Red", 8},
        {"Print 1,2", 8},
        {"Message 5", 32},
        {"Message \"a\",5", 32},
        {"PrintNatural 1,2", 32},
        {"Input a,5", 32},
        {"InputFunc f(x) 3", 2},
    };
    // (Missing and extra arguments: typed text never gets them past the
    // converter; stored code, below.)
    for (const Case& c : cases) {
        // An answer is queued for every line, whether or not the line gets as far as a dialog. The
        // queue is emptied after the run so that an unused answer cannot reach the next case.
        Answer(0, "1");
        EXPECT_EQ(RunText(c.line).code, c.status) << c.line;
        DialogScript::answers().clear();
    }
    // Outside programs they are refused.
    EXPECT_EQ(Status("Print 1"), 41);
    EXPECT_EQ(Status("GetKey k"), 41);
}

// Missing and extra arguments: the converter refuses them in typed text,
// but a program read from a file reaches the commands with them.
TEST_F(IOCommand, ArgumentCountsOfStoredCode) {
    const std::string print = "\xE9\x0F", locate = "\xE9\x0B", message = "\xE9\x12", natural = "\xE9\x13",
                      input = "\xE9\x0C", getkey = "\xE9\x09", getpen = "\xE9\x0A", red = "\xE9\x3D";
    struct Case {
        std::string code;
        int status;
    };
    // Too few arguments end with 2 and too many with 8. Locate shows both sides: two arguments are
    // one short, while three, a colour and a fifth are one too many.
    const Case cases[] = {
        {print, 2},
        {print + " 1," + red + ",3", 8},
        {locate + " 1,2", 2},
        {locate + " 1,2,3," + red + ",4", 8},
        {message, 2},
        {message + " \"a\",\"b\",\"c\"", 8},
        {natural, 2},
        {input, 2},
        {input + " a,\"p\",\"t\",\"u\"", 8},
        {getpen + " x,y,z", 8},
    };
    QuandrelPenDown(); // GetPen then reads at once
    for (const Case& c : cases) {
        Answer(0, "1");
        EXPECT_EQ(RunRawCode(c.code).code, c.status) << c.code;
        DialogScript::answers().clear();
    }
    // GetKey reads the key before it finds no variable to store it in.
    QuandrelSetButtonPressed('7', 1);
    EXPECT_EQ(RunRawCode(getkey).code, 2);
    EXPECT_EQ(QuandrelIsAnyKeyPressed(), 0) << "the key was read";
    // GetPen with one variable stores x only.
    ASSERT_EQ(Status("0" + kArrow + "y"), 0);
    // The pen is still down from before the loop, so only the point changes. Its second
    // coordinate, 66, differs from the 0 just put in y, so a wrong store into y would show.
    QuandrelSetPenLocation(77, 66);
    ASSERT_EQ(RunRawCode(getpen + " x").code, SENTENCE_DONE);
    EXPECT_EQ(Entry("x"), "77");
    EXPECT_EQ(Entry("y"), "0");
}

TEST_F(IOCommand, DialogsShowTheirTextsAndTitles) {
    // Answers are used up in the order the dialogs open, one for each of the five statements
    // below. Only the last two dialogs take typed text.
    Answer(0);
    Answer(0);
    Answer(0);
    Answer(0, "3");
    Answer(0, "x^2");
    const RunOutcome r = RunText("Message \"hello\"\rMessage \"body\",\"head\"\rPrintNatural 1/2,\"nat\"\r"
                                 "Input a\rInputFunc f(x)");
    EXPECT_EQ(r.code, SENTENCE_DONE);
    const std::vector<Seen>& s = DialogScript::seen();
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[0].kind, 1);
    EXPECT_EQ(s[0].text, "hello");
    EXPECT_EQ(s[0].title, "");
    EXPECT_EQ(s[1].text, "body");
    EXPECT_EQ(s[1].title, "head");
    EXPECT_EQ(s[2].kind, 3);
    EXPECT_EQ(s[2].title, "nat");
    // Without a prompt argument the dialog asks with the target's own name. Input includes the
    // folder, so a becomes main\a?, while InputFunc gives the bare function name.
    EXPECT_EQ(s[3].text, "main\\a?");
    EXPECT_EQ(s[4].text, "f?");
}

TEST_F(IOCommand, CancelBreaksAndClosingEndsSilently) {
    // Answer 1 cancels the dialog and the run ends with 1, the same status as a break. Answer 2
    // closes the dialog and gives 134, which the loader treats as a silent end.
    Answer(1);
    EXPECT_EQ(RunText("Message \"m\"\r1" + kArrow + "a").code, 1);
    Answer(2);
    EXPECT_EQ(RunText("Input a").code, 134);
}

TEST_F(IOCommand, InputStoresByModeAndStaysOpenOnBadEntries) {
    struct Case {
        std::string command;
        std::vector<std::string> entries; // typed, then OK each time
        std::string value;                // of v afterwards
        std::vector<int> shown;           // errors shown while the dialog stayed
    };
    // An empty entry keeps a value dialog open without showing an error, but it is a valid empty
    // string for InputStr. The entry "1+" shows error 2 and the dialog waits for the next entry,
    // here 7.
    const Case cases[] = {
        {"Input v", {"", "2+3"}, "5", {}},
        {"Input v", {"x+1"}, "x+1", {}},
        {"Input v", {"1+", "7"}, "7", {2}},
        {"Input v", {"", "", "9"}, "9", {}},
        {"InputStr v", {""}, "\"\"", {}},
        {"InputStr v", {"a b"}, "\"a b\"", {}},
    };
    for (const Case& c : cases) {
        // Resetting v keeps a value stored by the case before from passing as this one's result.
        ASSERT_EQ(Status("0" + kArrow + "v"), 0);
        for (const std::string& e : c.entries) Answer(0, e);
        ShownErrors().clear();
        EXPECT_EQ(RunText(c.command).code, SENTENCE_DONE) << c.command;
        if (c.value != "\"\"") { EXPECT_EQ(Entry("v"), c.value) << c.command << " " << c.entries.back(); }
        std::vector<std::string> texts;
        for (int e : c.shown) texts.push_back(ErrorText(e));
        EXPECT_EQ(ShownErrors(), texts) << c.command;
        // An empty queue proves that the dialog stayed open for every entry. Had it accepted the
        // first empty entry of "", "", "9", two answers would be left over.
        EXPECT_TRUE(DialogScript::answers().empty()) << c.command;
    }
}

TEST_F(IOCommand, RealInputRefusesComplexAndStaysOpen) {
    bool stay = false;
    int shown = 0;
    SentenceTarget target{};
    std::strcpy(target.folder, "main");
    std::strcpy(target.name, "v");
    // The function returns 0 for a refused entry too. Refusal is reported through stay, which
    // keeps the dialog open, and shown, which holds the error number.
    EXPECT_EQ(ProgInputAccept("1+2\xEE\x2D", PROG_INPUT_REAL, &target, nullptr, &stay, &shown), 0);
    EXPECT_TRUE(stay);
    EXPECT_EQ(shown, 32);
    EXPECT_EQ(ProgInputAccept("", PROG_INPUT_VALUE, &target, nullptr, &stay, &shown), 0);
    EXPECT_TRUE(stay);
    // shown still held 32 from the call before, so the 0 proves that each call sets it afresh,
    // even when the dialog stays open.
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(ProgInputAccept("4", PROG_INPUT_REAL, &target, nullptr, &stay, &shown), 0);
    EXPECT_FALSE(stay);
    EXPECT_EQ(Entry("v"), "4");
}

TEST_F(IOCommand, InputFuncDefinesTheFunction) {
    Answer(0, "x^2+1");
    ASSERT_EQ(RunText("InputFunc g(x),\"define g\"").code, SENTENCE_DONE);
    EXPECT_EQ(DialogScript::seen().back().text, "define g");
    // The stored function is called to check it: 3^2+1 gives 10.
    EXPECT_EQ(Entry("g(3)"), "10");
}

TEST_F(IOCommand, GetKeyReadsTheKeyBeforeItsArgument) {
    QuandrelSetButtonPressed('7', 1); // button 23
    ASSERT_EQ(RunText("GetKey k").code, SENTENCE_DONE);
    // The stored number is the character code of the key: 55 for the digit 7.
    EXPECT_EQ(Entry("k"), "55");
}

TEST_F(IOCommand, GetPenStoresTheTap) {
    QuandrelSetPenLocation(123, 45);
    QuandrelPenDown();
    ASSERT_EQ(RunText("GetPen x,y").code, SENTENCE_DONE);
    EXPECT_EQ(Entry("x"), "123");
    EXPECT_EQ(Entry("y"), "45");
}

// Result 0 is a colour, 1 a code with the right first byte but outside the colours 3B to 41, 2
// another first byte, and 3 a length other than two. The codes 3A and 42 test both edges of the
// range.
TEST(ProgColourWords, RawTextGivesTheColourOrWhyNot) {
    const struct {
        const char* text;
        int length, result;
        uint16_t colour;
    } cases[] = {
        {"\xE9\x3B", 2, 0, 0x0000}, {"\xE9\x3C", 2, 0, 0x633F}, {"\xE9\x3D", 2, 0, 0xF986},
        {"\xE9\x3E", 2, 0, 0xF99B}, {"\xE9\x3F", 2, 0, 0x0660}, {"\xE9\x40", 2, 0, 0x07FF},
        {"\xE9\x41", 2, 0, 0xFFE0}, {"\xE9\x42", 2, 1, 0x1234}, {"\xE9\x3A", 2, 1, 0x1234},
        {"\xE8\x3B", 2, 2, 0x1234}, {"\xE9\x3B ", 3, 3, 0x1234}, {"1", 1, 3, 0x1234},
    };
    for (const auto& c : cases) {
        // The preset value shows whether the function wrote to its output: every result except 0
        // must leave 0x1234 in place.
        uint16_t colour = 0x1234;
        EXPECT_EQ(GetColorFromCommand2(c.text, c.length, &colour), c.result) << c.text;
        EXPECT_EQ(colour, c.colour) << c.text;
    }
}

TEST(ProgGetKeyTable, ButtonsMapToTheirCodes) {
    const struct {
        int button, code;
    } cases[] = {{8, 144}, {10, 12}, {15, 12}, {17, 0xEDB8}, {26, 0xEE10}, {31, 45}, {37, 45}, {42, 160}};
    // The table begins at button 8, so button 8 is index 0 and button 42 is index 34. A smaller
    // button number has no entry.
    for (const auto& c : cases) EXPECT_EQ(kProgGetKeyCodes[c.button - 8], c.code) << c.button;
}

} // namespace

namespace {

// The dialogs themselves, as their buttons and the toolkit's close reach
// them: the values their modal runs end with.
TEST_F(IOCommand, DialogsEndWithTheirResults) {
    SentenceTarget target{};
    std::strcpy(target.folder, "main");
    std::strcpy(target.name, "v");
    const unsigned short ok = SignalType(1002), cancel = SignalType(1);
    struct Case {
        int mode;
        const char* entry;
        unsigned short message;
        unsigned short result; // 0: the dialog stays
    };
    const Case cases[] = {
        {PROG_INPUT_VALUE, "6", ok, PROG_DIALOG_OK},
        {PROG_INPUT_VALUE, "", ok, 0},
        {PROG_INPUT_STRING, "", ok, PROG_DIALOG_OK},
        {PROG_INPUT_VALUE, "6", cancel, PROG_DIALOG_CANCEL},
        {PROG_INPUT_VALUE, "6", 6, PROG_DIALOG_CLOSED},
    };
    for (const Case& c : cases) {
        auto* d = new MsgIN("t", "p", c.mode);
        SentenceTarget t = target;
        // The string case stores into w, so that its empty string does not replace the 6 that the
        // first case put into v and that is checked after the loop.
        if (c.mode == PROG_INPUT_STRING) std::strcpy(t.name, "w");
        d->SetVar(&t);
        d->Entry()->DataSet(c.entry);
        EXPECT_EQ(d->Message(KitMessage(c.message, d)), c.result) << c.entry << " " << c.message;
        // Result 0 means the dialog did not end, so the test must destroy it. It belongs to no
        // window yet and is added to one first.
        if (!c.result) kit->pm->Add(d, 0), d->Destroy(d);
        Deliver();
    }
    EXPECT_EQ(Entry("v"), "6");
    auto* box = new MsgOUT("t", "m");
    EXPECT_EQ(box->Message(KitMessage(ok, box)), PROG_DIALOG_OK);
    Deliver();
    auto* natural = new ProgDispNatural("t", "1/2");
    EXPECT_EQ(natural->Message(KitMessage(cancel, natural)), PROG_DIALOG_CANCEL);
    Deliver();
}

} // namespace
