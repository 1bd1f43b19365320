/*
 * Describes the wizard's statistical operations as constant data and answers lookups into it. An
 * operation number is an index into kOperations; its row holds the texts and the command, and
 * points to one kArgs and one kResults table, with their lengths written beside them by hand.
 * GetOperationInfo guards the rows, and the other lookups by operation answer with an empty text
 * or false where it gives null. An entry is named by a literal or by a message number, which
 * GetArgumentName settles. IsIgnoredParam weighs an entry's flag against the input mode, so that
 * one table can serve both List and Variable.
 */
#include "apps/statwizard/SWTestTable.h"

#include "system/Messages.h"

namespace {

// Fills rows 38 to 52 of kOperations, so that kArgs53 and the tables after it land on the index in
// their name. The null command is what makes GetOperationInfo refuse these rows. The start page
// takes an operation as its caption less 4, so the gap answers to captions 42 to 56, among them
// 44, 45 and 47 to 51, which that page uses for its own rows.
constexpr SWOperationInfo kNone{};

// Arguments and results by operation: label message, name, type, flag, help.
constexpr SWArgument kArgs0[] = {
    {1887, nullptr, 6, 0, 1924}, {0, "\xEDr\xEC\xF0", 2, 0, 1919},
    {0, "\xEDx", 2, 0, 1946},    {593, nullptr, 3, 1, 1894},
    {2076, nullptr, 4, 1, 1905}, {0, "\xEE\x0C", 2, 2, 2209},
    {0, "n", 5, 2, 1939}};
// By IsIgnoredParam, List mode drops the four entries with flag 2 and Variable mode the four with
// flag 1, so seven of the eleven remain either way. The 11 in the operation's row is not taken
// from the array: an entry added here needs that number raised too. A hex escape in a name also
// swallows any hex digits after it, so a name with a digit or a letter from a to f straight after
// an escape must be split into two literals.
constexpr SWArgument kArgs1[] = {
    {1889, nullptr, 6, 0, 1926},      {0, "\xEDx\xEC\xF1", 2, 0, 1929},
    {0, "\xEDx\xEC\xF2", 2, 0, 1930}, {2070, nullptr, 3, 1, 1910},
    {2071, nullptr, 3, 1, 1911},      {2072, nullptr, 4, 1, 1906},
    {2073, nullptr, 4, 1, 1907},      {0, "\xEE\x0C\xEC\xF1", 2, 2, 1916},
    {0, "n\xEC\xF1", 5, 2, 1943},     {0, "\xEE\x0C\xEC\xF2", 2, 2, 1917},
    {0, "n\xEC\xF2", 5, 2, 1944}};
// All flags are 0, so the mode changes nothing here, in keeping with the 0 in the choice column of
// operation 2.
constexpr SWArgument kArgs2[] = {{1935, nullptr, 6, 0, 1937},
                                 {0, "p\xEC\xF0", 2, 0, 1902},
                                 {0, "x", 5, 0, 1942},
                                 {0, "n", 5, 0, 1939}};
// The entries go sample by sample, while kResults3 puts both n entries at its end, so an index in
// one table is no index in the other.
constexpr SWArgument kArgs3[] = {{1922, nullptr, 6, 0, 1938},
                                 {0, "x\xEC\xF1", 2, 0, 1896},
                                 {0, "n\xEC\xF1", 5, 0, 1943},
                                 {0, "x\xEC\xF2", 2, 0, 1897},
                                 {0, "n\xEC\xF2", 5, 0, 1944}};
// The two modes leave different numbers of entries: four of the seven in List mode, five in
// Variable mode, where the values include one more than kArgs0 asks for.
constexpr SWArgument kArgs4[] = {
    {1887, nullptr, 6, 0, 1925}, {0, "\xEDr\xEC\xF0", 2, 0, 1919},
    {593, nullptr, 3, 1, 1894},  {2076, nullptr, 4, 1, 1905},
    {0, "\xEE\x0C", 2, 2, 2209}, {0, "s\xED\xE6", 2, 2, 1941},
    {0, "n", 5, 2, 1939}};
// The last entry has flag 0 and stays in both modes. It is the sixth of six entries left in List
// mode and the eighth of eight in Variable mode, though its index in the table is 11 throughout.
constexpr SWArgument kArgs5[] = {
    {1889, nullptr, 6, 0, 1936},          {2070, nullptr, 3, 1, 1910},
    {2071, nullptr, 3, 1, 1911},          {2072, nullptr, 4, 1, 1906},
    {2073, nullptr, 4, 1, 1907},          {0, "\xEE\x0C\xEC\xF1", 2, 2, 1916},
    {0, "s\xED\xE6\xEC\xF1", 2, 2, 1949}, {0, "n\xEC\xF1", 5, 2, 1943},
    {0, "\xEE\x0C\xEC\xF2", 2, 2, 1917},  {0, "s\xED\xE6\xEC\xF2", 2, 2, 1952},
    {0, "n\xEC\xF2", 5, 2, 1944},         {1923, nullptr, 7, 0, 1921}};
// The entries of type 3 have flag 0 here, not 1 as in kArgs5, because no entries with flag 2 stand
// in for them. With flag 1 they would be ignored in a sheet, where the start page keeps the mode
// at Variable.
constexpr SWArgument kArgs6[] = {{1888, nullptr, 6, 0, 1954},
                                 {2074, nullptr, 3, 0, 1956},
                                 {2075, nullptr, 3, 0, 1957},
                                 {2076, nullptr, 4, 0, 1905}};
// One entry is all this operation takes, and the 1 in its row says so; its five results are in
// kResults7.
constexpr SWArgument kArgs7[] = {{2081, nullptr, 2, 0, 1918}};
// Variable mode leaves the s and n entries of both samples, five entries with the first one. What
// it does not ask for is marked with flag 1 in kResults8.
constexpr SWArgument kArgs8[] = {
    {1890, nullptr, 6, 0, 1931},  {2070, nullptr, 3, 1, 1910},
    {2071, nullptr, 3, 1, 1911},  {2072, nullptr, 4, 1, 1906},
    {2073, nullptr, 4, 1, 1907},  {0, "s\xED\xE6\xEC\xF1", 2, 2, 1949},
    {0, "n\xEC\xF1", 5, 2, 1943}, {0, "s\xED\xE6\xEC\xF2", 2, 2, 1952},
    {0, "n\xEC\xF2", 5, 2, 1944}};
// The six rows are equal, so GetArgumentName gives the same text for each; a caller that must tell
// them apart has only the index.
constexpr SWArgument kArgs9[] = {
    {593, nullptr, 8, 0, 1912}, {593, nullptr, 8, 0, 1912},
    {593, nullptr, 8, 0, 1912}, {593, nullptr, 8, 0, 1912},
    {593, nullptr, 8, 0, 1912}, {593, nullptr, 8, 0, 1912}};
// The first three entries have labels of their own. The other thirteen have neither name nor
// label, so for them GetArgumentName asks for message 0.
constexpr SWArgument kArgs10[] = {
    {1903, nullptr, 3, 0, 1908}, {1904, nullptr, 3, 0, 1909},
    {1901, nullptr, 3, 0, 1912}, {0, nullptr, 3, 0, 1912},
    {0, nullptr, 3, 0, 1912},    {0, nullptr, 3, 0, 1912},
    {0, nullptr, 3, 0, 1912},    {0, nullptr, 3, 0, 1912},
    {0, nullptr, 3, 0, 1912},    {0, nullptr, 3, 0, 1912},
    {0, nullptr, 3, 0, 1912},    {0, nullptr, 3, 0, 1912},
    {0, nullptr, 3, 0, 1912},    {0, nullptr, 3, 0, 1912},
    {0, nullptr, 3, 0, 1912},    {0, nullptr, 3, 0, 1912}};
// Entry 1891 heads the argument tables 11 to 16, where the tables of the matching tests begin with
// an entry of type 6. Each mode leaves four of the six entries.
constexpr SWArgument kArgs11[] = {
    {1891, nullptr, 2, 0, 1892}, {0, "\xEDx", 2, 0, 1946},
    {593, nullptr, 3, 1, 1912},  {2076, nullptr, 4, 1, 1905},
    {0, "\xEE\x0C", 2, 2, 2209}, {0, "n", 5, 2, 1939}};
// Equal to kArgs1 but for the first entry, so a change to how two samples are given usually
// belongs in both tables.
constexpr SWArgument kArgs12[] = {
    {1891, nullptr, 2, 0, 1892},      {0, "\xEDx\xEC\xF1", 2, 0, 1929},
    {0, "\xEDx\xEC\xF2", 2, 0, 1930}, {2070, nullptr, 3, 1, 1910},
    {2071, nullptr, 3, 1, 1911},      {2072, nullptr, 4, 1, 1906},
    {2073, nullptr, 4, 1, 1907},      {0, "\xEE\x0C\xEC\xF1", 2, 2, 1916},
    {0, "n\xEC\xF1", 5, 2, 1943},     {0, "\xEE\x0C\xEC\xF2", 2, 2, 1917},
    {0, "n\xEC\xF2", 5, 2, 1944}};
// Both counts have flag 0, so this operation, like OnePropZTest, offers no List and Variable
// choice.
constexpr SWArgument kArgs13[] = {
    {1891, nullptr, 2, 0, 1892}, {0, "x", 5, 0, 1893}, {0, "n", 5, 0, 1939}};
// The four entries after the first are those of kArgs3, in the same order and with the same help.
constexpr SWArgument kArgs14[] = {{1891, nullptr, 2, 0, 1892},
                                  {0, "x\xEC\xF1", 2, 0, 1896},
                                  {0, "n\xEC\xF1", 5, 0, 1943},
                                  {0, "x\xEC\xF2", 2, 0, 1897},
                                  {0, "n\xEC\xF2", 5, 0, 1944}};
// The s entry has help 1940 here and 1941 in kArgs4: an equal name does not mean an equal entry,
// so take care before sharing rows between tables.
constexpr SWArgument kArgs15[] = {
    {1891, nullptr, 2, 0, 1892},  {593, nullptr, 3, 1, 1912},
    {2076, nullptr, 4, 1, 1905},  {0, "\xEE\x0C", 2, 2, 2209},
    {0, "s\xED\xE6", 2, 2, 1940}, {0, "n", 5, 2, 1939}};
// Follows kArgs5 entry by entry, apart from the first entry and the help of the two s entries
// (1947 and 1950 here, 1949 and 1952 there). List mode leaves six entries and Variable mode eight.
constexpr SWArgument kArgs16[] = {
    {1891, nullptr, 2, 0, 1892},          {2070, nullptr, 3, 1, 1910},
    {2071, nullptr, 3, 1, 1911},          {2072, nullptr, 4, 1, 1906},
    {2073, nullptr, 4, 1, 1907},          {0, "\xEE\x0C\xEC\xF1", 2, 2, 1916},
    {0, "s\xED\xE6\xEC\xF1", 2, 2, 1947}, {0, "n\xEC\xF1", 5, 2, 1943},
    {0, "\xEE\x0C\xEC\xF2", 2, 2, 1917},  {0, "s\xED\xE6\xEC\xF2", 2, 2, 1950},
    {0, "n\xEC\xF2", 5, 2, 1944},         {1923, nullptr, 7, 0, 1921}};
// A literal such as x is returned as it stands, while an entry with a label gets its text from
// GetLangText. From here to kArgs55 the flags are all 0, so these tables read the same in either
// mode.
constexpr SWArgument kArgs17[] = {
    {0, "x", 2, 0, 1895}, {0, "\xEDx", 2, 0, 1946}, {0, "\xEDr", 2, 0, 1914}};
// Messages 747 and 748 take the place of the x in kArgs17, which moves the entries after them down
// by one index. The later PD and CD pairs differ in the same way.
constexpr SWArgument kArgs18[] = {{747, nullptr, 2, 0, 1913},
                                  {748, nullptr, 2, 0, 1955},
                                  {0, "\xEDx", 2, 0, 1946},
                                  {0, "\xEDr", 2, 0, 1914}};
// The first entry is the only one of type 9 in these tables. kResults19 repeats the other three
// entries but not this one.
constexpr SWArgument kArgs19[] = {{1953, nullptr, 9, 0, 1934},
                                  {0, "prob", 2, 0, 1933},
                                  {0, "\xEDx", 2, 0, 1946},
                                  {0, "\xEDr", 2, 0, 1914}};
// Differs from kArgs22 only in the help for df, 2210 against 1898.
constexpr SWArgument kArgs20[] = {{0, "x", 2, 0, 1895}, {0, "df", 2, 0, 2210}};
constexpr SWArgument kArgs21[] = {{747, nullptr, 2, 0, 1913},
                                  {748, nullptr, 2, 0, 1955},
                                  {0, "df", 2, 0, 2210}};
constexpr SWArgument kArgs22[] = {{0, "x", 2, 0, 1895}, {0, "df", 2, 0, 1898}};
constexpr SWArgument kArgs23[] = {{747, nullptr, 2, 0, 1913},
                                  {748, nullptr, 2, 0, 1955},
                                  {0, "df", 2, 0, 1898}};
// n:df comes before d:df here, in kArgs25 and kArgs34 and in their result tables; keep the order
// the same in all of them.
constexpr SWArgument kArgs24[] = {
    {0, "x", 2, 0, 1895}, {0, "n:df", 2, 0, 1900}, {0, "d:df", 2, 0, 1899}};
constexpr SWArgument kArgs25[] = {{747, nullptr, 2, 0, 1913},
                                  {748, nullptr, 2, 0, 1955},
                                  {0, "n:df", 2, 0, 1900},
                                  {0, "d:df", 2, 0, 1899}};
// x has help 1945 here and in kArgs28 and kArgs30, but 1895 in the tables from kArgs17 to kArgs24
// that have an x.
constexpr SWArgument kArgs26[] = {
    {0, "x", 2, 0, 1945}, {2082, nullptr, 2, 0, 1920}, {0, "pos", 2, 0, 1932}};
constexpr SWArgument kArgs27[] = {{747, nullptr, 2, 0, 1913},
                                  {748, nullptr, 2, 0, 1955},
                                  {2082, nullptr, 2, 0, 1920},
                                  {0, "pos", 2, 0, 1932}};
constexpr SWArgument kArgs28[] = {{0, "x", 2, 0, 1945},
                                  {0, "\xEDq", 2, 0, 1915}};
constexpr SWArgument kArgs29[] = {{747, nullptr, 2, 0, 1913},
                                  {748, nullptr, 2, 0, 1955},
                                  {0, "\xEDq", 2, 0, 1915}};
constexpr SWArgument kArgs30[] = {{0, "x", 2, 0, 1945}, {0, "pos", 2, 0, 1932}};
constexpr SWArgument kArgs31[] = {{747, nullptr, 2, 0, 1913},
                                  {748, nullptr, 2, 0, 1955},
                                  {0, "pos", 2, 0, 1932}};
// The inverse operations begin with prob where the PD tables have x. Their order is not that of
// the PD tables: TPD (20) comes before ChiPD (22), but InvChiCD (32) comes before InvTCD (33), so
// df has help 1898 here and 2210 in the next table.
constexpr SWArgument kArgs32[] = {{0, "prob", 2, 0, 1933},
                                  {0, "df", 2, 0, 1898}};
constexpr SWArgument kArgs33[] = {{0, "prob", 2, 0, 1933},
                                  {0, "df", 2, 0, 2210}};
constexpr SWArgument kArgs34[] = {
    {0, "prob", 2, 0, 1933}, {0, "n:df", 2, 0, 1900}, {0, "d:df", 2, 0, 1899}};
constexpr SWArgument kArgs35[] = {{0, "prob", 2, 0, 1933},
                                  {2082, nullptr, 2, 0, 1920},
                                  {0, "pos", 2, 0, 1932}};
// Three arguments lead to seven results, because kResults35 has rows of its own after the repeated
// arguments.
constexpr SWArgument kArgs36[] = {{0, "prob", 2, 0, 1933},
                                  {0, "\xEDq", 2, 0, 1915}};
constexpr SWArgument kArgs37[] = {{0, "prob", 2, 0, 1933},
                                  {0, "pos", 2, 0, 1932}};
// The first table after the unused numbers: it belongs to index 53, which holds only while kNone
// stands exactly fifteen times in kOperations.
constexpr SWArgument kArgs53[] = {{0, "x", 2, 0, 2221},
                                  {0, "n", 2, 0, 2222},
                                  {0, "M", 2, 0, 2223},
                                  {0, "N", 2, 0, 2224}};
// With x replaced by two entries, n moves from index 1 to index 2, and M and N move with it.
constexpr SWArgument kArgs54[] = {{747, nullptr, 2, 0, 1913},
                                  {748, nullptr, 2, 0, 1955},
                                  {0, "n", 2, 0, 2222},
                                  {0, "M", 2, 0, 2223},
                                  {0, "N", 2, 0, 2224}};
// Same as kArgs53 but for the first entry, prob in place of x, so n, M and N keep their indexes.
constexpr SWArgument kArgs55[] = {{0, "prob", 2, 0, 1933},
                                  {0, "n", 2, 0, 2222},
                                  {0, "M", 2, 0, 2223},
                                  {0, "N", 2, 0, 2224}};
// The first two labels stand here twice, with flag 1 and with flag 2, though the operation offers
// no choice. The start page then settles the mode itself: List outside a sheet, which leaves the
// first pair, and Variable in a sheet, which leaves the second. With df that makes three of the
// five entries.
constexpr SWArgument kArgs56[] = {{2068, nullptr, 3, 1, 1910},
                                  {2069, nullptr, 3, 1, 1911},
                                  {2068, nullptr, 1, 2, 1910},
                                  {2069, nullptr, 1, 2, 1911},
                                  {0, "df", 1, 0, 2210}};
// The s entry has flag 1 and is dropped in Variable mode, where kArgs0 asks for no such value; the
// other five results stay.
constexpr SWArgument kResults0[] = {
    {0, "\xEDr", 2, 0, 1924},     {0, "z", 1, 0, 2014},
    {0, "prob", 1, 0, 2015},      {0, "\xEE\x0C", 1, 0, 2209},
    {0, "s\xED\xE6", 1, 1, 1941}, {0, "n", 1, 0, 1939}};
// The results go by quantity, both samples side by side, unlike the order in kArgs1. Both s
// entries have flag 1, so seven of the nine remain in Variable mode.
constexpr SWArgument kResults1[] = {{0, "\xEDr\xEC\xF1", 3, 0, 1926},
                                    {0, "z", 1, 0, 2014},
                                    {0, "prob", 1, 0, 2015},
                                    {0, "\xEE\x0C\xEC\xF1", 1, 0, 1916},
                                    {0, "\xEE\x0C\xEC\xF2", 1, 0, 1917},
                                    {0, "s\xED\xE6\xEC\xF1", 1, 1, 1949},
                                    {0, "s\xED\xE6\xEC\xF2", 1, 1, 1952},
                                    {0, "n\xEC\xF1", 1, 0, 1943},
                                    {0, "n\xEC\xF2", 1, 0, 1944}};
// The first result has the label and help of the first argument in kArgs2, but type 2 in place of
// 6.
constexpr SWArgument kResults2[] = {{1935, nullptr, 2, 0, 1937},
                                    {0, "z", 1, 0, 2014},
                                    {0, "prob", 1, 0, 2015},
                                    {0, "\xEE\x0E", 1, 0, 2050},
                                    {0, "n", 1, 0, 1939}};
constexpr SWArgument kResults3[] = {{0, "p\xEC\xF1", 3, 0, 1938},
                                    {0, "z", 1, 0, 2014},
                                    {0, "prob", 1, 0, 2015},
                                    {0, "\xEE\x0E\xEC\xF1", 1, 0, 2017},
                                    {0, "\xEE\x0E\xEC\xF2", 1, 0, 2018},
                                    {0, "\xEE\x0E", 1, 0, 2050},
                                    {0, "n\xEC\xF1", 1, 0, 1943},
                                    {0, "n\xEC\xF2", 1, 0, 1944}};
// The s entry has flag 0, not 1 as in kResults0, since kArgs4 takes that value in Variable mode
// too.
constexpr SWArgument kResults4[] = {
    {0, "\xEDr", 2, 0, 1925},     {0, "t", 1, 0, 2019},
    {0, "prob", 1, 0, 2015},      {0, "\xEE\x0C", 1, 0, 2209},
    {0, "s\xED\xE6", 1, 0, 1941}, {0, "n", 1, 0, 1939}};
// sp has flag 3, which IsIgnoredParam drops in either mode when option is 0: ten of the eleven
// results are left then.
constexpr SWArgument kResults5[] = {{0, "\xEDr\xEC\xF1", 3, 0, 1936},
                                    {0, "t", 1, 0, 2019},
                                    {0, "prob", 1, 0, 2015},
                                    {0, "df", 1, 0, 2210},
                                    {0, "\xEE\x0C\xEC\xF1", 1, 0, 1916},
                                    {0, "\xEE\x0C\xEC\xF2", 1, 0, 1917},
                                    {0, "s\xED\xE6\xEC\xF1", 1, 0, 1949},
                                    {0, "s\xED\xE6\xEC\xF2", 1, 0, 1952},
                                    {0, "sp", 1, 3, 2020},
                                    {0, "n\xEC\xF1", 1, 0, 1943},
                                    {0, "n\xEC\xF2", 1, 0, 1944}};
// GetResultName returns the second name with both %s still in it, so two texts have to be filled
// in before it can be shown.
constexpr SWArgument kResults6[] = {{0, "\xED[=a+b\xEE\x92x", 6, 0, 1954},
                                    {0, "\xEDh%s0 & \xEDw%s0", 4, 0, 1954},
                                    {0, "t", 1, 0, 2019},
                                    {0, "prob", 1, 0, 2015},
                                    {0, "df", 1, 0, 2210},
                                    {0, "a", 1, 0, 2021},
                                    {0, "b", 1, 0, 2022},
                                    {0, "se", 1, 0, 2023},
                                    {0, "r", 1, 0, 2024},
                                    {0, "r\xED\xF2", 1, 0, 2025},
                                    {0, "SEb", 1, 0, 2026}};
// Message 2069 also stands in SWResultPaste.cpp as kResPasteExpectedMessage, so a renumbered
// message has to change in both files.
constexpr SWArgument kResults7[] = {{0, "\xED|\xED\xF2", 1, 0, 2027},
                                    {0, "prob", 1, 0, 2015},
                                    {0, "df", 1, 0, 2210},
                                    {2068, nullptr, 5, 5, 2028},
                                    {2069, nullptr, 5, 5, 2029}};
// Here it is the fourth and fifth entries that have flag 1, while the s entries have 0, the
// reverse of kResults1: kArgs8 asks for s and n in Variable mode but not for those two.
constexpr SWArgument kResults8[] = {{0, "\xEDx\xEC\xF1", 3, 0, 1931},
                                    {1070, nullptr, 1, 0, 2016},
                                    {0, "prob", 1, 0, 2015},
                                    {0, "\xEE\x0C\xEC\xF1", 1, 1, 1916},
                                    {0, "\xEE\x0C\xEC\xF2", 1, 1, 1917},
                                    {0, "s\xED\xE6\xEC\xF1", 1, 0, 1949},
                                    {0, "s\xED\xE6\xEC\xF2", 1, 0, 1952},
                                    {0, "n\xEC\xF1", 1, 0, 1943},
                                    {0, "n\xEC\xF2", 1, 0, 1944}};
// The same names and help as the A and Err rows of kResults10, without the B and AB rows. Indexes
// differ: A MS is 4 here and 8 there.
constexpr SWArgument kResults9[] = {
    {0, "A df", 1, 0, 2030}, {0, "Errdf", 1, 0, 2033},
    {0, "A SS", 1, 0, 2034}, {0, "ErrSS", 1, 0, 2037},
    {0, "A MS", 1, 0, 2038}, {0, "ErrMS", 1, 0, 2041},
    {0, "A F", 1, 0, 2042},  {0, "A p", 1, 0, 2045}};
// Three groups of four (df, SS, MS) and two of three (F, p), as Err has neither F nor p; that
// makes the 18 in the operation's row.
constexpr SWArgument kResults10[] = {
    {0, "A df", 1, 0, 2030},  {0, "B df", 1, 0, 2031},
    {0, "AB df", 1, 0, 2032}, {0, "Errdf", 1, 0, 2033},
    {0, "A SS", 1, 0, 2034},  {0, "B SS", 1, 0, 2035},
    {0, "AB SS", 1, 0, 2036}, {0, "ErrSS", 1, 0, 2037},
    {0, "A MS", 1, 0, 2038},  {0, "B MS", 1, 0, 2039},
    {0, "AB MS", 1, 0, 2040}, {0, "ErrMS", 1, 0, 2041},
    {0, "A F", 1, 0, 2042},   {0, "B F", 1, 0, 2043},
    {0, "AB F", 1, 0, 2044},  {0, "A p", 1, 0, 2045},
    {0, "B p", 1, 0, 2046},   {0, "AB p", 1, 0, 2047}};
// Labels 747 and 748 head the result tables 11 to 16 with help 2048 and 2049. In the CD argument
// tables the same labels have help 1913 and 1955.
constexpr SWArgument kResults11[] = {{747, nullptr, 1, 0, 2048},
                                     {748, nullptr, 1, 0, 2049},
                                     {0, "\xEE\x0C", 1, 0, 2209},
                                     {0, "s\xED\xE6", 1, 1, 1941},
                                     {0, "n", 1, 0, 1939}};
constexpr SWArgument kResults12[] = {
    {747, nullptr, 1, 0, 2048},           {748, nullptr, 1, 0, 2049},
    {0, "\xEE\x0C\xEC\xF1", 1, 0, 1916},  {0, "\xEE\x0C\xEC\xF2", 1, 0, 1917},
    {0, "s\xED\xE6\xEC\xF1", 1, 1, 1947}, {0, "s\xED\xE6\xEC\xF2", 1, 1, 1950},
    {0, "n\xEC\xF1", 1, 0, 1943},         {0, "n\xEC\xF2", 1, 0, 1944}};
constexpr SWArgument kResults13[] = {{747, nullptr, 1, 0, 2048},
                                     {748, nullptr, 1, 0, 2049},
                                     {0, "\xEE\x0E", 1, 0, 2050},
                                     {0, "n", 1, 0, 1939}};
constexpr SWArgument kResults14[] = {
    {747, nullptr, 1, 0, 2048},          {748, nullptr, 1, 0, 2049},
    {0, "\xEE\x0E\xEC\xF1", 1, 0, 2017}, {0, "\xEE\x0E\xEC\xF2", 1, 0, 2018},
    {0, "n\xEC\xF1", 1, 0, 1943},        {0, "n\xEC\xF2", 1, 0, 1944}};
constexpr SWArgument kResults15[] = {{747, nullptr, 1, 0, 2048},
                                     {748, nullptr, 1, 0, 2049},
                                     {0, "\xEE\x0C", 1, 0, 2209},
                                     {0, "s\xED\xE6", 1, 0, 1940},
                                     {0, "n", 1, 0, 1939}};
// df stands at index 2 here but at index 3 in kResults5, and sp is again dropped when option is 0.
constexpr SWArgument kResults16[] = {{747, nullptr, 1, 0, 2048},
                                     {748, nullptr, 1, 0, 2049},
                                     {0, "df", 1, 0, 2210},
                                     {0, "\xEE\x0C\xEC\xF1", 1, 0, 1916},
                                     {0, "\xEE\x0C\xEC\xF2", 1, 0, 1917},
                                     {0, "s\xED\xE6\xEC\xF1", 1, 0, 1947},
                                     {0, "s\xED\xE6\xEC\xF2", 1, 0, 1950},
                                     {0, "sp", 1, 3, 2020},
                                     {0, "n\xEC\xF1", 1, 0, 1943},
                                     {0, "n\xEC\xF2", 1, 0, 1944}};
// In the result tables flag 6 marks rows that repeat an argument of the same operation, with the
// same help. IsIgnoredParam does not drop them.
constexpr SWArgument kResults17[] = {{0, "prob", 1, 0, 2051},
                                     {0, "x", 1, 6, 1895},
                                     {0, "\xEDx", 1, 6, 1946},
                                     {0, "\xEDr", 1, 6, 1914}};
// 747 and 748 from kArgs18 are not repeated here; 2077 and 2078 are results of their own, with
// flag 0.
constexpr SWArgument kResults18[] = {{0, "prob", 1, 0, 2211},
                                     {2077, nullptr, 1, 0, 2052},
                                     {2078, nullptr, 1, 0, 2053},
                                     {0, "\xEDx", 1, 6, 1946},
                                     {0, "\xEDr", 1, 6, 1914}};
// The second result has flag 3, so with option 0 only the first one is left above the repeated
// arguments.
constexpr SWArgument kResults19[] = {{0, "x\xEC\xF1InvN", 1, 0, 2055},
                                     {0, "x\xEC\xF2InvN", 1, 3, 2054},
                                     {0, "prob", 1, 6, 1933},
                                     {0, "\xEDx", 1, 6, 1946},
                                     {0, "\xEDr", 1, 6, 1914}};
constexpr SWArgument kResults20[] = {
    {0, "prob", 1, 0, 2056}, {0, "x", 1, 6, 1895}, {0, "df", 1, 6, 2210}};
// 2079 and 2080 use the help of 747 and 748 but have their own labels and flag 0, unlike the
// matching rows in kResults23.
constexpr SWArgument kResults21[] = {{0, "prob", 1, 0, 2057},
                                     {2079, nullptr, 1, 0, 1913},
                                     {2080, nullptr, 1, 0, 1955},
                                     {0, "df", 1, 6, 2210}};
constexpr SWArgument kResults22[] = {
    {0, "prob", 1, 0, 2058}, {0, "x", 1, 6, 1895}, {0, "df", 1, 6, 1898}};
constexpr SWArgument kResults23[] = {{0, "prob", 1, 0, 2059},
                                     {747, nullptr, 1, 6, 1913},
                                     {748, nullptr, 1, 6, 1955},
                                     {0, "df", 1, 6, 1898}};
constexpr SWArgument kResults24[] = {{0, "prob", 1, 0, 2060},
                                     {0, "x", 1, 6, 1895},
                                     {0, "n:df", 1, 6, 1900},
                                     {0, "d:df", 1, 6, 1899}};
constexpr SWArgument kResults25[] = {{0, "prob", 1, 0, 2061},
                                     {747, nullptr, 1, 6, 1913},
                                     {748, nullptr, 1, 6, 1955},
                                     {0, "n:df", 1, 6, 1900},
                                     {0, "d:df", 1, 6, 1899}};
constexpr SWArgument kResults26[] = {{0, "prob", 1, 0, 2062},
                                     {0, "x", 1, 6, 1945},
                                     {2082, nullptr, 1, 6, 1920},
                                     {0, "pos", 1, 6, 1932}};
constexpr SWArgument kResults27[] = {{0, "prob", 1, 0, 2063},
                                     {747, nullptr, 1, 6, 1913},
                                     {748, nullptr, 1, 6, 1955},
                                     {2082, nullptr, 1, 6, 1920},
                                     {0, "pos", 1, 6, 1932}};
constexpr SWArgument kResults28[] = {
    {0, "prob", 1, 0, 2064}, {0, "x", 1, 6, 1945}, {0, "\xEDq", 1, 6, 1915}};
constexpr SWArgument kResults29[] = {{0, "prob", 1, 0, 2065},
                                     {747, nullptr, 1, 6, 1913},
                                     {748, nullptr, 1, 6, 1955},
                                     {0, "\xEDq", 1, 6, 1915}};
constexpr SWArgument kResults30[] = {
    {0, "prob", 1, 0, 2066}, {0, "x", 1, 6, 1945}, {0, "pos", 1, 6, 1932}};
constexpr SWArgument kResults31[] = {{0, "prob", 1, 0, 2067},
                                     {747, nullptr, 1, 6, 1913},
                                     {748, nullptr, 1, 6, 1955},
                                     {0, "pos", 1, 6, 1932}};
constexpr SWArgument kResults32[] = {
    {0, "xInv", 1, 0, 1895}, {0, "prob", 1, 6, 1933}, {0, "df", 1, 6, 1898}};
constexpr SWArgument kResults33[] = {
    {0, "xInv", 1, 0, 1895}, {0, "prob", 1, 6, 1933}, {0, "df", 1, 6, 2210}};
constexpr SWArgument kResults34[] = {{0, "xInv", 1, 0, 1895},
                                     {0, "prob", 1, 6, 1933},
                                     {0, "n:df", 1, 6, 1900},
                                     {0, "d:df", 1, 6, 1899}};
// The last three rows, from the dashes on, close the tables 35, 36, 37 and 55 alike; tables 32 to
// 34 have no such ending. They count in the 7 of the operation's row.
constexpr SWArgument kResults35[] = {
    {0, "xInv", 1, 0, 1895},       {0, "prob", 1, 6, 1933},
    {2082, nullptr, 1, 6, 1920},   {0, "pos", 1, 6, 1932},
    {0, "----------", 7, 0, 1895}, {0, "prob-", 6, 0, 1895},
    {0, "*xInv", 1, 5, 1895}};
constexpr SWArgument kResults36[] = {
    {0, "xInv", 1, 0, 1895},  {0, "prob", 1, 6, 1933},
    {0, "\xEDq", 1, 6, 1915}, {0, "----------", 7, 0, 1895},
    {0, "prob-", 6, 0, 1895}, {0, "*xInv", 1, 5, 1895}};
constexpr SWArgument kResults37[] = {
    {0, "xInv", 1, 0, 1895},  {0, "prob", 1, 6, 1933},
    {0, "pos", 1, 6, 1932},   {0, "----------", 7, 0, 1895},
    {0, "prob-", 6, 0, 1895}, {0, "*xInv", 1, 5, 1895}};
constexpr SWArgument kResults53[] = {{0, "prob", 1, 0, 2066},
                                     {0, "x", 1, 6, 2221},
                                     {0, "n", 1, 6, 2222},
                                     {0, "M", 1, 6, 2223},
                                     {0, "N", 1, 6, 2224}};
constexpr SWArgument kResults54[] = {
    {0, "prob", 1, 0, 2067},    {747, nullptr, 1, 6, 1913},
    {748, nullptr, 1, 6, 1955}, {0, "n", 1, 6, 2222},
    {0, "M", 1, 6, 2223},       {0, "N", 1, 6, 2224}};
// The closing rows start at index 5 here, against 4 in kResults35 and 3 in kResults36, so they
// cannot be found by a fixed index.
constexpr SWArgument kResults55[] = {
    {0, "xInv", 1, 0, 2221},  {0, "prob", 1, 6, 1933},
    {0, "n", 1, 6, 2222},     {0, "M", 1, 6, 2223},
    {0, "N", 1, 6, 2224},     {0, "----------", 7, 0, 1895},
    {0, "prob-", 6, 0, 1895}, {0, "*xInv", 1, 5, 2221}};
// SWChiGOFResultPanel::PasteLabelsToSpreadsheet writes the word Contrib itself, so a new name here
// has to be repeated there.
constexpr SWArgument kResults56[] = {{0, "\xED|\xED\xF2", 1, 0, 2027},
                                     {0, "prob", 1, 0, 2015},
                                     {0, "df", 1, 0, 2210},
                                     {0, "Contrib", 5, 5, 2242}};

// Name, command, description, arguments, results, choice, offset, kinds.
constexpr SWOperationInfo kOperations[kSWOperationCount] = {
    {595, "OneSampleZTest", 1958, 7, 6, 1, 4, 1, 0, kArgs0, kResults0},
    {596, "TwoSampleZTest", 1959, 11, 9, 1, 4, 1, 1, kArgs1, kResults1},
    {597, "OnePropZTest", 1960, 4, 5, 0, 0, 1, 0, kArgs2, kResults2},
    {598, "TwoPropZTest", 1961, 5, 8, 0, 0, 1, 0, kArgs3, kResults3},
    {599, "OneSampleTTest", 1962, 7, 6, 1, 4, 2, 0, kArgs4, kResults4},
    {600, "TwoSampleTTest", 1963, 12, 11, 1, 4, 2, 1, kArgs5, kResults5},
    {601, "LinRegTTest", 1964, 4, 11, 0, 0, 2, 9, kArgs6, kResults6},
    {602, "ChiTest", 1965, 1, 5, 0, 0, 3, 0, kArgs7, kResults7},
    {603, "TwoSampleFTest", 1966, 9, 9, 1, 4, 4, 1, kArgs8, kResults8},
    {604, "OneWayANOVA", 1967, 6, 8, 0, 0, 8, 0, kArgs9, kResults9},
    {605, "TwoWayANOVA", 1968, 16, 18, 0, 0, 0, 0, kArgs10, kResults10},
    {2101, "OneSampleZInt", 1969, 6, 5, 1, 4, 1, 6, kArgs11, kResults11},
    {2102, "TwoSampleZInt", 1970, 11, 8, 1, 4, 1, 7, kArgs12, kResults12},
    {2103, "OnePropZInt", 1971, 3, 4, 0, 0, 1, 4, kArgs13, kResults13},
    {2104, "TwoPropZInt", 1972, 5, 6, 0, 0, 1, 5, kArgs14, kResults14},
    {2105, "OneSampleTInt", 1973, 6, 5, 1, 4, 2, 6, kArgs15, kResults15},
    {2106, "TwoSampleTInt", 1974, 12, 10, 1, 4, 2, 7, kArgs16, kResults16},
    {612, "NormPD", 1975, 3, 4, 0, 0, 1, 2, kArgs17, kResults17},
    {613, "NormCD", 1976, 4, 5, 0, 0, 1, 3, kArgs18, kResults18},
    {614, "InvNormCD", 1977, 4, 5, 0, 4, 1, 8, kArgs19, kResults19},
    {615, "TPD", 1978, 2, 3, 0, 0, 2, 2, kArgs20, kResults20},
    {616, "TCD", 1979, 3, 4, 0, 0, 2, 3, kArgs21, kResults21},
    {617, "ChiPD", 1980, 2, 3, 0, 0, 3, 2, kArgs22, kResults22},
    {618, "ChiCD", 1981, 3, 4, 0, 0, 3, 3, kArgs23, kResults23},
    {619, "FPD", 1982, 3, 4, 0, 0, 4, 2, kArgs24, kResults24},
    {620, "FCD", 1983, 4, 5, 0, 0, 4, 3, kArgs25, kResults25},
    {621, "BinomialPD", 1984, 3, 4, 0, 0, 5, 2, kArgs26, kResults26},
    {622, "BinomialCD", 1985, 4, 5, 0, 0, 5, 3, kArgs27, kResults27},
    {623, "PoissonPD", 1986, 2, 3, 0, 0, 6, 2, kArgs28, kResults28},
    {624, "PoissonCD", 1987, 3, 4, 0, 0, 6, 3, kArgs29, kResults29},
    {625, "GeoPD", 1988, 2, 3, 0, 0, 7, 2, kArgs30, kResults30},
    {626, "GeoCD", 1989, 3, 4, 0, 0, 7, 3, kArgs31, kResults31},
    {2166, "InvChiCD", 2160, 2, 3, 0, 0, 0, 0, kArgs32, kResults32},
    {2167, "InvTCD", 2161, 2, 3, 0, 0, 0, 0, kArgs33, kResults33},
    {2168, "InvFCD", 2162, 3, 4, 0, 0, 0, 0, kArgs34, kResults34},
    {2169, "InvBinomialCD", 2163, 3, 7, 0, 0, 0, 0, kArgs35, kResults35},
    {2170, "InvPoissonCD", 2164, 2, 6, 0, 0, 0, 0, kArgs36, kResults36},
    {2171, "InvGeoCD", 2165, 2, 6, 0, 0, 0, 0, kArgs37, kResults37},
    kNone,
    kNone,
    kNone,
    kNone,
    kNone,
    kNone,
    kNone,
    kNone,
    kNone,
    kNone,
    kNone,
    kNone,
    kNone,
    kNone,
    kNone,
    {2215, "hypergeoPD", 2218, 4, 5, 0, 0, 9, 2, kArgs53, kResults53},
    {2216, "hypergeoCD", 2219, 5, 6, 0, 0, 9, 3, kArgs54, kResults54},
    {2217, "InvHypergeoCD", 2220, 4, 8, 0, 0, 0, 0, kArgs55, kResults55},
    {2238, "ChiGOFTest", 2241, 5, 4, 0, 0, 3, 0, kArgs56, kResults56},
};

} // namespace

// The range test must come before the command test, which reads the table. So -1 and 57 give null,
// as does 40, an unused row, while 56 gives ChiGOFTest. The row belongs to a constant table: the
// pointer stays valid and is not to be freed.
const SWOperationInfo *GetOperationInfo(int operation) {
  if (operation < 0 || operation >= kSWOperationCount ||
      !kOperations[operation].command)
    return nullptr;
  return &kOperations[operation];
}

const char *GetOperationCommand(int operation) {
  const SWOperationInfo *info = GetOperationInfo(operation);
  return info ? info->command : "";
}

// The empty text for an unknown operation lets SWStartPanel::GetShortDescription measure the
// result without a null test, even with operation -1.
const char *GetOperationDescription(int operation) {
  const SWOperationInfo *info = GetOperationInfo(operation);
  return info ? GetLangText(info->descriptionMessage) : "";
}

// A literal name wins over the label: an entry with 0 and n gives n, one with 593 and no name
// gives the text of message 593.
const char *GetArgumentName(const SWArgument &argument) {
  return argument.name ? argument.name : GetLangText(argument.label);
}

// Results use the same struct as arguments, so the same rule settles their names.
const char *GetResultName(const SWArgument &result) {
  return GetArgumentName(result);
}

const char* GetHelpText(int message) { return GetLangText(message); }

// 44 and 45 are SWStartPanel's kListMode and kVariableMode written as plain numbers, so they must
// change together. Flag 1 belongs to List and flag 2 to Variable; flag 3 depends on option alone,
// and any other flag is kept. For example, mode 45 with flag 1 gives true, and mode 44 with flag 1
// gives false.
bool IsIgnoredParam(int mode, int flag, int option) {
  return (mode == 44 && flag == 2) || (mode == 45 && flag == 1) ||
         (flag == 3 && option == 0);
}

// An unknown operation has no choice, so SWStartPanel hides its radio group when a kind brings no
// operations.
bool HasListVariableChoice(int operation) {
  const SWOperationInfo *info = GetOperationInfo(operation);
  return info && info->listVariableChoice != 0;
}
