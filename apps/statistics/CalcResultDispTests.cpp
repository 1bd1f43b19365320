// The lines of the hypothesis tests, the confidence intervals and the
// distributions (calculation types 100-143): a title, for the tests and
// intervals taken from a sample the kind of data, the stated alternative
// and one line per result.
#include <cstring>
#include <string>

#include "apps/statistics/CalcResultDisp.h"
#include "system/Messages.h"

namespace {

// Labels in the calculator's character set.
#define TD_MU "\xED\x72"
// The labels are string literal macros, so neighbours join at compile time: TD_MU TD_ONE becomes
// the four bytes ED 72 EC F1. Escapes are read before the pieces are joined, so a hex escape
// cannot swallow the first letters of the next piece.
#define TD_SIGMA "\xED\x78"
#define TD_MEAN "\xEE\x0C"
#define TD_PHAT "\xEE\x0E"
#define TD_CHI2 "\xED\x7C\xED\xF2"
#define TD_SX "s\xED\xE6"
#define TD_ONE "\xEC\xF1"
#define TD_TWO "\xEC\xF2"

// When a line is shown.
enum TdWhen : unsigned char {
    // The default of TdLine::when. Entries that set a form still spell it out, because the form
    // comes after it in the initializer.
    kTdAlways,
    kTdLists,      // the sample was given as lists
    kTdPooled,     // the variances were pooled
    kTdTwoBounds,  // the inverse normal gave both bounds
};

// How a line is added.
enum TdForm : unsigned char {
    kTdPlain,       // label = value
    kTdHypothesis,  // label, the alternative's operator, the value
    kTdStated,      // label, the alternative's operator, a fixed text
};

// One line of a result. The table entries are brace lists in member order, and what they omit
// takes the defaults: {"z", 1} is shown unconditionally, as a plain label and value.
struct TdLine {
    const char* label;
    // For a kTdStated line Disp passes the text and does not read the index, which is 0 in those
    // entries.
    int index;          // position in the record; the text of kTdStated
    TdWhen when = kTdAlways;
    TdForm form = kTdPlain;
    const char* text = nullptr;
};

struct TdKind {
    short type;
    int title;
    // Selects DispCalcTitle, which also gets the record's summary flag, instead of MakeDisp.
    bool dataLine;
    const TdLine* lines;
    int count;
};

// Table order is the order on the screen, and the number is the place in rec->value. A hidden line
// does not shift the others: n is read from place 5 whether or not the line from place 4 is shown.
constexpr TdLine kTd1sZ[] = {{TD_MU, 0, kTdAlways, kTdHypothesis}, {"z", 1}, {"prob", 2}, {TD_MEAN, 3},
                             {TD_SX, 4, kTdLists}, {"n", 5}};
// The alternative compares with a fixed text, not with a number, so this record starts with z at
// place 0, where the one-sample record holds the hypothesised value.
constexpr TdLine kTd2sZ[] = {{TD_MU TD_ONE, 0, kTdAlways, kTdStated, TD_MU TD_TWO},
                             {"z", 0},
                             {"prob", 1},
                             {TD_MEAN TD_ONE, 2},
                             {TD_MEAN TD_TWO, 3},
                             {TD_SX TD_ONE, 4, kTdLists},
                             {TD_SX TD_TWO, 5, kTdLists},
                             {"n" TD_ONE, 6},
                             {"n" TD_TWO, 7}};
constexpr TdLine kTd1pZ[] = {{"Prop", 0, kTdAlways, kTdHypothesis}, {"z", 1}, {"prob", 2}, {TD_PHAT, 3}, {"n", 4}};
constexpr TdLine kTd2pZ[] = {{"p" TD_ONE, 0, kTdAlways, kTdStated, "p" TD_TWO},
                             {"z", 0},
                             {"prob", 1},
                             {TD_PHAT TD_ONE, 2},
                             {TD_PHAT TD_TWO, 3},
                             {TD_PHAT, 4},
                             {"n" TD_ONE, 5},
                             {"n" TD_TWO, 6}};
constexpr TdLine kTd1sT[] = {{TD_MU, 0, kTdAlways, kTdHypothesis}, {"t", 1}, {"prob", 2}, {TD_MEAN, 3},
                             {TD_SX, 4}, {"n", 5}};
// Place 7 stays reserved when the variances were not pooled; the sizes are read from 8 and 9
// either way.
constexpr TdLine kTd2sT[] = {{TD_MU TD_ONE, 0, kTdAlways, kTdStated, TD_MU TD_TWO},
                             {"t", 0},
                             {"prob", 1},
                             {"df", 2},
                             {TD_MEAN TD_ONE, 3},
                             {TD_MEAN TD_TWO, 4},
                             {TD_SX TD_ONE, 5},
                             {TD_SX TD_TWO, 6},
                             {"sp\xED\xE6", 7, kTdPooled},
                             {"n" TD_ONE, 8},
                             {"n" TD_TWO, 9}};
// The hypothesis line of the regression t-test is made apart (TdSlopeLine).
constexpr TdLine kTdLinRegT[] = {{"t", 0}, {"prob", 1}, {"df", 2}, {"a", 3}, {"b", 4},
                                 {"s", 5}, {"r", 6},    {"r\xED\xF2", 7}, {"SEb", 8}};
// Serves two calculation types, 107 and 143, under different titles.
constexpr TdLine kTdChi[] = {{TD_CHI2, 0}, {"prob", 1}, {"df", 2}};
// Here the means depend on list input while the deviations are shown for both kinds of data, the
// reverse of the two-sample z tables.
constexpr TdLine kTd2sF[] = {{TD_SIGMA TD_ONE, 0, kTdAlways, kTdStated, TD_SIGMA TD_TWO},
                             {"F", 0},
                             {"prob", 1},
                             {TD_MEAN TD_ONE, 2, kTdLists},
                             {TD_MEAN TD_TWO, 3, kTdLists},
                             {TD_SX TD_ONE, 4},
                             {TD_SX TD_TWO, 5},
                             {"n" TD_ONE, 6},
                             {"n" TD_TWO, 7}};
// The record is grouped by quantity (df at 0 and 1, SS at 2 and 3, MS at 4 and 5, then F and p),
// but the screen by source of variation, so the places do not run upwards.
constexpr TdLine kTdOneWay[] = {{"A df", 0}, {"A MS", 4},  {"A SS", 2},  {"A F", 6},
                                {"A p", 7},  {"Errdf", 1}, {"ErrMS", 5}, {"ErrSS", 3}};
// There are four sources, so df takes places 0-3, SS 4-7 and MS 8-11. F (12-14) and p (15-17) have
// three places each, as the error row has neither. The table without the interaction keeps these
// places, so both tables depend on one record layout.
constexpr TdLine kTdTwoWay[] = {{"A df", 0},   {"A MS", 8},   {"A SS", 4},   {"A F", 12},  {"A p", 15},
                                {"B df", 1},   {"B MS", 9},   {"B SS", 5},   {"B F", 13},  {"B p", 16},
                                {"AB df", 2},  {"AB MS", 10}, {"AB SS", 6},  {"AB F", 14}, {"AB p", 17},
                                {"Errdf", 3},  {"ErrMS", 11}, {"ErrSS", 7}};
// Without the interaction: the "AB" lines (positions 10-14 above) left out.
constexpr TdLine kTdTwoWayPlain[] = {{"A df", 0},  {"A MS", 8},   {"A SS", 4},  {"A F", 12}, {"A p", 15},
                                     {"B df", 1},  {"B MS", 9},   {"B SS", 5},  {"B F", 13}, {"B p", 16},
                                     {"Errdf", 3}, {"ErrMS", 11}, {"ErrSS", 7}};
// Interval records start with the two limits and hold no hypothesis, so the lines of the interval
// tables are all plain.
constexpr TdLine kTd1sZint[] = {{"Lower", 0}, {"Upper", 1}, {TD_MEAN, 2}, {TD_SX, 3, kTdLists}, {"n", 4}};
constexpr TdLine kTd2sZint[] = {{"Lower", 0},
                                {"Upper", 1},
                                {TD_MEAN TD_ONE, 2},
                                {TD_MEAN TD_TWO, 3},
                                {TD_SX TD_ONE, 4, kTdLists},
                                {TD_SX TD_TWO, 5, kTdLists},
                                {"n" TD_ONE, 6},
                                {"n" TD_TWO, 7}};
constexpr TdLine kTd1pZint[] = {{"Lower", 0}, {"Upper", 1}, {TD_PHAT, 2}, {"n", 3}};
constexpr TdLine kTd2pZint[] = {{"Lower", 0},         {"Upper", 1},       {TD_PHAT TD_ONE, 2},
                                {TD_PHAT TD_TWO, 3}, {"n" TD_ONE, 4}, {"n" TD_TWO, 5}};
constexpr TdLine kTd1sTint[] = {{"Lower", 0}, {"Upper", 1}, {TD_MEAN, 2}, {TD_SX, 3}, {"n", 4}};
constexpr TdLine kTd2sTint[] = {{"Lower", 0},
                                {"Upper", 1},
                                {"df", 2},
                                {TD_MEAN TD_ONE, 3},
                                {TD_MEAN TD_TWO, 4},
                                {TD_SX TD_ONE, 5},
                                {TD_SX TD_TWO, 6},
                                {"sp\xED\xE6", 7, kTdPooled},
                                {"n" TD_ONE, 8},
                                {"n" TD_TWO, 9}};
constexpr TdLine kTdNormCD[] = {{"prob", 0}, {"zLower", 1}, {"zUpper", 2}};
constexpr TdLine kTdTCD[] = {{"prob", 0}, {"tLower", 1}, {"tUpper", 2}};
// The second bound is left out when the record's oneBound flag is set.
constexpr TdLine kTdInvNorm[] = {{"x" TD_ONE "InvN", 0}, {"x" TD_TWO "InvN", 1, kTdTwoBounds}};
constexpr TdLine kTdInverse[] = {{"xInv", 0}};
constexpr TdLine kTdProbability[] = {{"prob", 0}};

// N is deduced from the array itself, so the stored count follows when a line is added to a table
// or removed.
template <size_t N>
constexpr TdKind td(short type, int title, bool dataLine, const TdLine (&lines)[N]) {
    return TdKind{type, title, dataLine, lines, static_cast<int>(N)};
}

// Links a calculation type to its title message and its table. The search does not depend on the
// order, and a number may be absent, as 123 is. Types 110 and 111 share title 605 and differ in
// the interaction lines.
constexpr TdKind kTdKinds[] = {
    td(100, 595, true, kTd1sZ),          td(101, 596, true, kTd2sZ),          td(102, 597, false, kTd1pZ),
    td(103, 598, false, kTd2pZ),         td(104, 599, true, kTd1sT),          td(105, 600, true, kTd2sT),
    td(106, 601, false, kTdLinRegT),     td(107, 602, false, kTdChi),         td(108, 603, true, kTd2sF),
    td(109, 604, false, kTdOneWay),      td(110, 605, false, kTdTwoWay),      td(111, 605, false, kTdTwoWayPlain),
    td(112, 606, true, kTd1sZint),       td(113, 607, true, kTd2sZint),       td(114, 608, false, kTd1pZint),
    td(115, 609, false, kTd2pZint),      td(116, 610, true, kTd1sTint),       td(117, 611, true, kTd2sTint),
    td(118, 612, false, kTdProbability), td(119, 613, false, kTdNormCD),      td(120, 614, false, kTdInvNorm),
    td(121, 615, false, kTdProbability), td(122, 616, false, kTdTCD),         td(124, 617, false, kTdProbability),
    td(125, 618, false, kTdProbability), td(126, 619, false, kTdProbability), td(127, 620, false, kTdProbability),
    td(128, 621, false, kTdProbability), td(129, 622, false, kTdProbability), td(130, 623, false, kTdProbability),
    td(131, 624, false, kTdProbability), td(132, 625, false, kTdProbability), td(133, 626, false, kTdProbability),
    td(134, 2166, false, kTdInverse),    td(135, 2167, false, kTdInverse),    td(136, 2168, false, kTdInverse),
    td(137, 2169, false, kTdInverse),    td(138, 2170, false, kTdInverse),    td(139, 2171, false, kTdInverse),
    td(140, 2215, false, kTdProbability), td(141, 2216, false, kTdProbability), td(142, 2217, false, kTdInverse),
    td(143, 2238, false, kTdChi),
};

// Linear search; a type that is not in the table gives nullptr, which Disp turns into a return
// without output. The pointer refers to the constant table and needs no release.
const TdKind* tdKind(short type) {
    for (const TdKind& k : kTdKinds)
        if (k.type == type)
            return &k;
    return nullptr;
}

// Decides from the record's flags whether a line appears. The flags have opposite senses: kTdLists
// and kTdTwoBounds show a line when summary or oneBound is zero, kTdPooled when pooled is not
// zero.
bool tdShown(const TdLine& line, const APCalcRecord& rec) {
    switch (line.when) {
    case kTdLists: return !rec.summary;
    case kTdPooled: return rec.pooled != 0;
    case kTdTwoBounds: return !rec.oneBound;
    default: return true;
    }
}

} // namespace

// Adds the title and then the table's lines for one calculation. Both returns give 0, so the
// result does not tell a caller whether something was shown.
unsigned short CalcResultDisp::Disp(short x, short y, const APCalcRecord* rec, short type) {
    const TdKind* kind = tdKind(type);
    if (!kind || !rec)
        return 0;
    if (kind->dataLine) {
        DispCalcTitle(x, y, kind->title, rec->summary != 0);
    } else if (type == 106) {
        // Type 106 is the one kind that passes MakeDisp a second text, the equation of the model.
        MakeDisp(x, y, GetLangText(kind->title), "\xED\x5B=a+b\xEE\x92x");
    } else {
        MakeDisp(x, y, GetLangText(kind->title), nullptr);
    }
    // Marks the first answer line for PutAnswer and is cleared as soon as one line has been added.
    bool first = true;
    if (type == 106) {
        // "β ≠ 0 & ρ ≠ 0" with the alternative's operator in both halves.
        const char* op = rec->condition == 2 ? ">" : rec->condition == 3 ? "<" : "\xEE\x11";
        // Alternative 2 gives ">" and 3 gives "<"; other values give the not-equal sign. With 2
        // the label reads "β>0 &" and the text "ρ>0", so the two halves form one line.
        const std::string label = std::string("\xED\x68") + op + "0 &";
        const std::string text = std::string("\xED\x77") + op + "0";
        PutAnswer(label.c_str(), text.c_str(), true, 4);
        first = false;
    }
    for (int i = 0; i < kind->count; ++i) {
        const TdLine& line = kind->lines[i];
        // Skipping before the mark is cleared leaves it for the next line that is shown.
        if (!tdShown(line, *rec))
            continue;
        // A plain line passes 0; the other two forms pass the record's alternative, which stands
        // for the operator.
        const int op = line.form == kTdPlain ? 0 : rec->condition;
        // The two calls differ in their second argument: one passes a finished text, the other the
        // address of a value inside the record.
        if (line.form == kTdStated)
            PutAnswer(line.label, line.text, first, op);
        else
            PutAnswer(line.label, &rec->value[line.index], first, op);
        first = false;
    }
    return 0;
}

#undef TD_MU
#undef TD_SIGMA
#undef TD_MEAN
#undef TD_PHAT
#undef TD_CHI2
#undef TD_SX
#undef TD_ONE
#undef TD_TWO
