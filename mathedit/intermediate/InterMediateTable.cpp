/*
 * Turns the spelling of a reserved word into its 16-bit code and back, and classes codes by range.
 * At compile time the raw rows are laid out in one array that is both hash table and chain
 * storage; a slot table by code and an answer table for one-byte texts are then derived from it. A
 * look-up tries the one-byte table, then takes two bytes with a lead of E0..EB as a code, then
 * walks a hash chain, and last asks for a graph name. Hash and comparison must fold case alike, or
 * words become unreachable. The tables are constant and need no set-up call.
 */
#include "mathedit/intermediate/InterMediateTable.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "mathedit/intermediate/InterMediateNameCheck.h"

namespace {

// One input row, before it is given a slot. Row order matters in one way: among words with the
// same hash, the earlier row comes earlier in the chain, so if two spellings compared equal the
// look-up would stop at the earlier one. A new row also needs INTERMEDIATE_WORD_COUNT raised to
// match.
struct ImRawWord {
    // Should stay unique: the slot table by code has room for one slot per code, so a second row
    // with the same code would hide the first one there, while InterMediate_FindCode could still
    // return either of them depending on their slots.
    uint16_t code;
    // Raw bytes, in which a character may take two. A hex escape swallows every hex digit after
    // it, so a row whose next letter is A to F or a to f has to split the literal, as in
    // "a\xEC\xFE" "E"; written in one piece the E would become part of the escape.
    const char* text;
    // The rows with 1 here, such as To, Step and ColorRed, have four zero counts. Their codes lie
    // in the command range, so InterMediate_CommandType classes them as commands, and this byte is
    // what sets them apart.
    unsigned char keyword;
    // Carried by position into the finished entry. Nothing in the look-ups reads these bytes, so
    // they have no effect on hashing, chains or codes.
    unsigned char counts[4];
};

// Every reserved word by code. Counts as in InterMediateWord.
constexpr ImRawWord kImRawWords[INTERMEDIATE_WORD_COUNT] = {
    {0xE001, "\xEE\x13", 0, {0, 0, 0, 0}},
    {0xE002, "\xEE\x12", 0, {0, 0, 0, 0}},
    {0xE003, "\xEE\x11", 0, {0, 0, 0, 0}},
    {0xE004, "and", 0, {0, 0, 0, 0}},
    {0xE005, "or", 0, {0, 0, 0, 0}},
    {0xE006, "xor", 0, {0, 0, 0, 0}},
    {0xE007, "\xEE\x06", 0, {0, 0, 0, 0}},
    {0xE008, "\xEE\x07", 0, {0, 0, 0, 0}},
    {0xE009, "\xEE\x0F", 0, {0, 0, 0, 0}},
    {0xE020, "abs", 0, {1, 0, 0, 0}},
    {0xE021, "absExpand", 0, {1, 0, 0, 0}},
    {0xE022, "andConnect", 0, {2, 0, 0, 0}},
    {0xE023, "angle", 0, {2, 0, 0, 0}},
    {0xE024, "randList", 0, {1, 3, 0, 0}},
    {0xE025, "approx", 0, {1, 0, 0, 0}},
    {0xE026, "arcLen", 0, {4, 0, 0, 0}},
    {0xE027, "arg", 0, {1, 0, 0, 0}},
    {0xE028, "arrange", 0, {1, 0, 0, 0}},
    {0xE029, "augment", 0, {2, 0, 0, 0}},
    {0xE02A, "colDim", 0, {1, 0, 0, 0}},
    {0xE02B, "collect", 0, {1, 2, 0, 0}},
    {0xE02C, "colNorm", 0, {1, 0, 0, 0}},
    {0xE02D, "combine", 0, {1, 0, 0, 0}},
    {0xE02E, "compToPol", 0, {1, 0, 0, 0}},
    {0xE02F, "compToTrig", 0, {1, 0, 0, 0}},
    {0xE030, "conjg", 0, {1, 0, 0, 0}},
    {0xE031, "toRect", 0, {1, 2, 0, 0}},
    {0xE032, "toPol", 0, {1, 2, 0, 0}},
    {0xE033, "toSph", 0, {1, 2, 0, 0}},
    {0xE034, "toCyl", 0, {1, 2, 0, 0}},
    {0xE035, "crossP", 0, {2, 0, 0, 0}},
    {0xE036, "cuml", 0, {1, 0, 0, 0}},
    {0xE037, "denominator", 0, {1, 0, 0, 0}},
    {0xE038, "det", 0, {1, 0, 0, 0}},
    {0xE039, "diag", 0, {1, 0, 0, 0}},
    {0xE03A, "diff", 0, {1, 4, 0, 1}},
    {0xE03B, "dim", 0, {1, 0, 0, 0}},
    {0xE03C, "dotP", 0, {2, 0, 0, 0}},
    {0xE03D, "dSolve", 0, {3, 9, 0, 1}},
    {0xE03E, "eigVc", 0, {1, 0, 0, 0}},
    {0xE03F, "eigVl", 0, {1, 0, 0, 0}},
    {0xE040, "eliminate", 0, {3, 0, 0, 0}},
    {0xE041, "exchange", 0, {1, 0, 0, 0}},
    {0xE042, "expand", 0, {1, 2, 0, 0}},
    {0xE043, "cExpand", 0, {1, 0, 0, 0}},
    {0xE044, "expToTrig", 0, {1, 0, 0, 0}},
    {0xE045, "factor", 0, {1, 0, 0, 0}},
    {0xE046, "rFactor", 0, {1, 0, 0, 0}},
    {0xE047, "fill", 0, {2, 3, 0, 0}},
    {0xE048, "fMin", 0, {1, 2, 4, 5}},
    {0xE049, "fMax", 0, {1, 2, 4, 5}},
    {0xE04A, "gcd", 0, {2, 0, 0, 0}},
    {0xE04B, "getRight", 0, {1, 0, 0, 0}},
    {0xE04C, "sin", 0, {1, 0, 0, 0}},
    {0xE04D, "sin\xED\xFC", 0, {1, 0, 0, 0}},
    {0xE04E, "sinh", 0, {1, 0, 0, 0}},
    {0xE04F, "sinh\xED\xFC", 0, {1, 0, 0, 0}},
    {0xE050, "cos", 0, {1, 0, 0, 0}},
    {0xE051, "cos\xED\xFC", 0, {1, 0, 0, 0}},
    {0xE052, "cosh", 0, {1, 0, 0, 0}},
    {0xE053, "cosh\xED\xFC", 0, {1, 0, 0, 0}},
    {0xE054, "tan", 0, {1, 0, 0, 0}},
    {0xE055, "tan\xED\xFC", 0, {1, 0, 0, 0}},
    {0xE056, "tanh", 0, {1, 0, 0, 0}},
    {0xE057, "tanh\xED\xFC", 0, {1, 0, 0, 0}},
    {0xE058, "ident", 0, {1, 0, 0, 0}},
    {0xE059, "im", 0, {1, 0, 0, 0}},
    {0xE05A, "\xEES", 0, {1, 2, 4, 5}},
    {0xE05B, "invert", 0, {1, 3, 0, 0}},
    {0xE05C, "lcm", 0, {2, 0, 0, 0}},
    {0xE05D, "lim", 0, {3, 4, 0, 0}},
    {0xE05E, "listToMat", 0, {1, 99, 0, 1}},
    {0xE05F, "ln", 0, {1, 0, 0, 0}},
    {0xE060, "log", 0, {1, 2, 0, 0}},
    {0xE061, "matToList", 0, {2, 0, 0, 0}},
    {0xE062, "max", 0, {1, 2, 0, 0}},
    {0xE063, "mean", 0, {1, 2, 0, 0}},
    {0xE064, "median", 0, {1, 2, 0, 0}},
    {0xE065, "min", 0, {1, 2, 0, 0}},
    {0xE066, "mod", 0, {2, 0, 0, 0}},
    {0xE067, "nCr", 0, {2, 0, 0, 0}},
    {0xE068, "norm", 0, {1, 0, 0, 0}},
    {0xE069, "nPr", 0, {2, 0, 0, 0}},
    {0xE06A, "numerator", 0, {1, 0, 0, 0}},
    {0xE06B, "polyEval", 0, {1, 2, 0, 0}},
    {0xE06C, "prod", 0, {1, 2, 0, 0}},
    {0xE06D, "\xEER", 0, {4, 0, 0, 0}},
    {0xE06E, "re", 0, {1, 0, 0, 0}},
    {0xE06F, "ref", 0, {1, 0, 0, 0}},
    {0xE070, "replace", 0, {1, 0, 0, 0}},
    {0xE071, "rewrite", 0, {1, 0, 0, 0}},
    {0xE072, "rotate", 0, {1, 2, 0, 0}},
    {0xE073, "rowAdd", 0, {3, 0, 0, 0}},
    {0xE074, "mRow", 0, {3, 0, 0, 0}},
    {0xE075, "mRowAdd", 0, {4, 0, 0, 0}},
    {0xE076, "rowDim", 0, {1, 0, 0, 0}},
    {0xE077, "rowNorm", 0, {1, 0, 0, 0}},
    {0xE078, "rref", 0, {1, 0, 0, 0}},
    {0xE079, "seq", 0, {4, 5, 0, 0}},
    {0xE07A, "shift", 0, {1, 2, 0, 0}},
    {0xE07B, "signum", 0, {1, 0, 0, 0}},
    {0xE07C, "simplify", 0, {1, 0, 0, 0}},
    {0xE07D, "solve", 0, {1, 2, 3, 5}},
    {0xE07E, "sortA", 0, {1, 0, 0, 0}},
    {0xE07F, "sortD", 0, {1, 0, 0, 0}},
    {0xE080, "stdDev", 0, {1, 0, 0, 0}},
    {0xE081, "subList", 0, {1, 3, 0, 1}},
    {0xE082, "subMat", 0, {1, 5, 0, 1}},
    {0xE083, "sum", 0, {1, 2, 0, 0}},
    {0xE084, "\xEEQ", 0, {1, 3, 4, 5}},
    {0xE085, "swap", 0, {3, 0, 0, 0}},
    {0xE086, "tanLine", 0, {3, 0, 0, 0}},
    {0xE087, "taylor", 0, {3, 4, 0, 0}},
    {0xE088, "tCollect", 0, {1, 0, 0, 0}},
    {0xE089, "tExpand", 0, {1, 0, 0, 0}},
    {0xE08A, "trigToExp", 0, {1, 0, 0, 0}},
    {0xE08B, "trn", 0, {1, 0, 0, 0}},
    {0xE08C, "unitV", 0, {1, 0, 0, 0}},
    {0xE08D, "variance", 0, {1, 0, 0, 0}},
    {0xE08E, "percent", 0, {1, 0, 0, 0}},
    {0xE08F, "\xEExlist", 0, {1, 0, 0, 0}},
    {0xE090, "\xEEP", 0, {1, 0, 0, 0}},
    {0xE091, "not", 0, {1, 0, 0, 0}},
    {0xE092, "dms", 0, {1, 3, 0, 1}},
    {0xE093, "toDMS", 0, {1, 0, 0, 0}},
    {0xE094, "frac", 0, {1, 0, 0, 0}},
    {0xE095, "int", 0, {1, 0, 0, 0}},
    {0xE096, "intg", 0, {1, 0, 0, 0}},
    {0xE097, "\xEE\x0B", 0, {1, 2, 0, 0}},
    {0xE098, "toFrac", 0, {1, 0, 0, 0}},
    {0xE099, "Q\xEC\xF1", 0, {1, 2, 0, 0}},
    {0xE09A, "Q\xEC\xF3", 0, {1, 2, 0, 0}},
    {0xE09B, "mode", 0, {1, 2, 0, 0}},
    {0xE09C, "sequence", 0, {1, 3, 0, 1}},
    {0xE09D, "sumSeq", 0, {1, 3, 0, 1}},
    {0xE09E, "normal", 0, {3, 0, 0, 0}},
    {0xE09F, "rSolve", 0, {2, 3, 0, 0}},
    {0xE0A0, "propFrac", 0, {1, 0, 0, 0}},
    {0xE0A1, "factorOut", 0, {2, 0, 0, 0}},
    {0xE0A2, "getLeft", 0, {1, 0, 0, 0}},
    {0xE0A3, "plotTest", 0, {2, 0, 0, 0}},
    {0xE0A4, "pxlTest", 0, {2, 0, 0, 0}},
    {0xE0A5, "strToExp", 0, {1, 0, 0, 0}},
    {0xE0A6, "judge", 0, {1, 0, 0, 0}},
    {0xE0A7, "piecewise", 0, {3, 4, 0, 0}},
    {0xE0A8, "const", 0, {1, 0, 0, 0}},
    {0xE0A9, "constn", 0, {1, 0, 0, 0}},
    {0xE0AA, "element", 0, {2, 3, 0, 0}},
    {0xE0AB, "select", 0, {0, 99, 0, 1}},
    {0xE0AC, "apply", 0, {0, 99, 0, 1}},
    {0xE0AD, "rand", 0, {0, 2, 0, 1}},
    {0xE0AE, "fRound", 0, {2, 0, 0, 0}},
    {0xE0AF, "sRound", 0, {2, 0, 0, 0}},
    {0xE0B0, "move", 0, {0, 99, 0, 1}},
    {0xE0B1, "cursor", 0, {0, 99, 0, 1}},
    {0xE0B2, "insert", 0, {0, 99, 0, 1}},
    {0xE0B3, "completeSqr", 0, {0, 99, 0, 1}},
    {0xE0B4, "\xE0\xB4", 0, {0, 99, 0, 1}},
    {0xE0B5, "conicsForm", 0, {2, 0, 0, 0}},
    {0xE0B6, "LU", 0, {3, 0, 0, 0}},
    {0xE0B7, "QR", 0, {3, 0, 0, 0}},
    {0xE0B8, "rangeAppoint", 0, {3, 0, 0, 0}},
    {0xE0B9, "percentile", 0, {2, 3, 0, 0}},
    {0xE0BA, "laplace", 0, {3, 4, 0, 0}},
    {0xE0BB, "invLaplace", 0, {3, 0, 0, 0}},
    {0xE0BC, "FFT", 0, {1, 2, 0, 0}},
    {0xE0BD, "IFFT", 0, {1, 2, 0, 0}},
    {0xE0BE, "heaviside", 0, {1, 0, 0, 0}},
    {0xE0BF, "delta", 0, {1, 2, 0, 0}},
    {0xE0C0, "fourier", 0, {3, 4, 0, 0}},
    {0xE0C1, "invFourier", 0, {3, 4, 0, 0}},
    {0xE0C2, "finCalc", 0, {3, 4, 0, 0}},
    {0xE0C3, "getFinVal", 0, {1, 2, 0, 0}},
    {0xE0C4, "gamma", 0, {1, 0, 0, 0}},
    {0xE0C5, "rank", 0, {1, 0, 0, 0}},
    {0xE0C6, "exp", 0, {1, 0, 0, 0}},
    {0xE0C7, "baseConvert", 0, {3, 0, 0, 0}},
    {0xE0C8, "impDiff", 0, {1, 3, 0, 1}},
    {0xE0C9, "normPDf", 0, {1, 2, 3, 0}},
    {0xE0CA, "normCDf", 0, {2, 3, 4, 0}},
    {0xE0CB, "binomialPDf", 0, {2, 3, 0, 0}},
    {0xE0CC, "binomialCDf", 0, {2, 3, 4, 0}},
    {0xE0CD, "chiPDf", 0, {2, 0, 0, 0}},
    {0xE0CE, "chiCDf", 0, {3, 0, 0, 0}},
    {0xE0CF, "fPDf", 0, {3, 0, 0, 0}},
    {0xE0D0, "fCDf", 0, {4, 0, 0, 0}},
    {0xE0D1, "geoPDf", 0, {2, 0, 0, 0}},
    {0xE0D2, "geoCDf", 0, {2, 3, 0, 0}},
    {0xE0D3, "poissonPDf", 0, {2, 0, 0, 0}},
    {0xE0D4, "poissonCDf", 0, {2, 3, 0, 0}},
    {0xE0D5, "tPDf", 0, {2, 0, 0, 0}},
    {0xE0D6, "tCDf", 0, {3, 0, 0, 0}},
    {0xE0D7, "invNormCDf", 0, {1, 2, 3, 4}},
    {0xE0D8, "invChiCDf", 0, {2, 0, 0, 0}},
    {0xE0D9, "invFCDf", 0, {3, 0, 0, 0}},
    {0xE0DA, "invTCDf", 0, {2, 0, 0, 0}},
    {0xE0DB, "invBinomialCDf", 0, {3, 0, 0, 0}},
    {0xE0DC, "invPoissonCDf", 0, {2, 0, 0, 0}},
    {0xE0DD, "invGeoCDf", 0, {2, 0, 0, 0}},
    {0xE0DE, "iMod", 0, {2, 0, 0, 0}},
    {0xE0DF, "iGcd", 0, {2, 10, 0, 1}},
    {0xE0E0, "iLcm", 0, {2, 10, 0, 1}},
    {0xE0E1, "isPrime", 0, {1, 0, 0, 0}},
    {0xE0E2, "iFunc", 0, {2, 0, 0, 0}},
    {0xE0E3, "randNorm", 0, {2, 3, 0, 0}},
    {0xE0E4, "randBin", 0, {2, 3, 0, 0}},
    {0xE0E5, "hypergeoPDf", 0, {4, 0, 0, 0}},
    {0xE0E6, "hypergeoCDf", 0, {4, 5, 0, 0}},
    {0xE0E7, "invHypergeoCDf", 0, {4, 0, 0, 0}},
    {0xE0E8, "ncrln", 0, {2, 0, 0, 0}},
    {0xE0E9, "compToRect", 0, {1, 0, 0, 0}},
    {0xE120, "simpInt", 0, {3, 0, 0, 0}},
    {0xE121, "simpFV", 0, {3, 0, 0, 0}},
    {0xE122, "cmpdN", 0, {4, 5, 6, 0}},
    {0xE123, "cmpdIR", 0, {4, 5, 6, 0}},
    {0xE124, "cmpdPV", 0, {4, 5, 6, 0}},
    {0xE125, "cmpdPmt", 0, {4, 5, 6, 0}},
    {0xE126, "cmpdFV", 0, {4, 5, 6, 0}},
    {0xE127, "cashNPV", 0, {2, 0, 0, 0}},
    {0xE128, "cashIRR", 0, {1, 0, 0, 0}},
    {0xE129, "cashPBP", 0, {2, 0, 0, 0}},
    {0xE12A, "cashNFV", 0, {2, 0, 0, 0}},
    {0xE12B, "amortBal", 0, {5, 6, 7, 0}},
    {0xE12C, "amortInt", 0, {5, 6, 7, 0}},
    {0xE12D, "amortPrn", 0, {5, 6, 7, 0}},
    {0xE12E, "amortSumInt", 0, {5, 6, 7, 0}},
    {0xE12F, "amortSumPrn", 0, {5, 6, 7, 0}},
    {0xE130, "convEff", 0, {2, 0, 0, 0}},
    {0xE131, "convNom", 0, {2, 0, 0, 0}},
    {0xE132, "priceCost", 0, {2, 0, 0, 0}},
    {0xE133, "priceSell", 0, {2, 0, 0, 0}},
    {0xE134, "priceMargin", 0, {2, 0, 0, 0}},
    {0xE135, "dayCount", 0, {6, 0, 0, 0}},
    {0xE136, "bondPriceDate", 0, {9, 0, 0, 0}},
    {0xE137, "bondYieldDate", 0, {9, 0, 0, 0}},
    {0xE138, "bondPriceTerm", 0, {4, 0, 0, 0}},
    {0xE139, "bondYieldTerm", 0, {4, 0, 0, 0}},
    {0xE401, "\xEE\x05", 0, {0, 0, 0, 0}},
    {0xE402, "\xEE\x04", 0, {0, 0, 0, 0}},
    {0xE403, "\xEE\x02", 0, {0, 0, 0, 0}},
    {0xE404, "\xEE\x03", 0, {0, 0, 0, 0}},
    {0xE405, "\xEE\x01", 0, {0, 0, 0, 0}},
    {0xE406, "FALSE", 0, {0, 0, 0, 0}},
    {0xE407, "TRUE", 0, {0, 0, 0, 0}},
    {0xE408, "Undefined", 0, {0, 0, 0, 0}},
    {0xE409, "No_Solution", 0, {0, 0, 0, 0}},
    {0xE40A, "Identity", 0, {0, 0, 0, 0}},
    {0xE40B, "Null", 0, {0, 0, 0, 0}},
    {0xE410, "xmin3D", 0, {0, 0, 0, 0}},
    {0xE411, "xmax3D", 0, {0, 0, 0, 0}},
    {0xE412, "xgrid3D", 0, {0, 0, 0, 0}},
    {0xE413, "ymin3D", 0, {0, 0, 0, 0}},
    {0xE414, "ymax3D", 0, {0, 0, 0, 0}},
    {0xE415, "ygrid3D", 0, {0, 0, 0, 0}},
    {0xE416, "zmin3D", 0, {0, 0, 0, 0}},
    {0xE417, "zmax3D", 0, {0, 0, 0, 0}},
    {0xE418, "angle\xEDn", 0, {0, 0, 0, 0}},
    {0xE419, "angle\xED{", 0, {0, 0, 0, 0}},
    {0xE41A, "xmin", 0, {0, 0, 0, 0}},
    {0xE41B, "xmax", 0, {0, 0, 0, 0}},
    {0xE41C, "xscl", 0, {0, 0, 0, 0}},
    {0xE41D, "xdot", 0, {0, 0, 0, 0}},
    {0xE41E, "ymin", 0, {0, 0, 0, 0}},
    {0xE41F, "ymax", 0, {0, 0, 0, 0}},
    {0xE420, "yscl", 0, {0, 0, 0, 0}},
    {0xE421, "t\xEDnmin", 0, {0, 0, 0, 0}},
    {0xE422, "t\xEDnmax", 0, {0, 0, 0, 0}},
    {0xE423, "t\xEDnStep", 0, {0, 0, 0, 0}},
    {0xE424, "xfact", 0, {0, 0, 0, 0}},
    {0xE425, "yfact", 0, {0, 0, 0, 0}},
    {0xE426, "GconWStart", 0, {0, 0, 0, 0}},
    {0xE427, "GconWEnd", 0, {0, 0, 0, 0}},
    {0xE428, "GconWStep", 0, {0, 0, 0, 0}},
    {0xE429, "GconHStart", 0, {0, 0, 0, 0}},
    {0xE42A, "GconHEnd", 0, {0, 0, 0, 0}},
    {0xE42B, "GconHStep", 0, {0, 0, 0, 0}},
    {0xE42C, "FStart", 0, {0, 0, 0, 0}},
    {0xE42D, "FEnd", 0, {0, 0, 0, 0}},
    {0xE42E, "FStep", 0, {0, 0, 0, 0}},
    {0xE42F, "FResult", 0, {0, 0, 0, 0}},
    {0xE430, "xc", 0, {0, 0, 0, 0}},
    {0xE431, "yc", 0, {0, 0, 0, 0}},
    {0xE432, "zc", 0, {0, 0, 0, 0}},
    {0xE433, "rc", 0, {0, 0, 0, 0}},
    {0xE434, "\xEDnc", 0, {0, 0, 0, 0}},
    {0xE435, "tc", 0, {0, 0, 0, 0}},
    {0xE436, "a\xEC\xFE", 0, {0, 0, 0, 0}},
    {0xE437, "a\xEC\xFE\xEC\xFA\xEC\xF1", 0, {0, 0, 0, 0}},
    {0xE438, "a\xEC\xFE\xEC\xFA\xEC\xF2", 0, {0, 0, 0, 0}},
    {0xE439, "a\xEC\xFE\xEC\xF1", 0, {0, 0, 0, 0}},
    {0xE43A, "a\xEC\xFE\xEC\xF2", 0, {0, 0, 0, 0}},
    {0xE43B, "b\xEC\xFE", 0, {0, 0, 0, 0}},
    {0xE43C, "b\xEC\xFE\xEC\xFA\xEC\xF1", 0, {0, 0, 0, 0}},
    {0xE43D, "b\xEC\xFE\xEC\xFA\xEC\xF2", 0, {0, 0, 0, 0}},
    {0xE43E, "b\xEC\xFE\xEC\xF1", 0, {0, 0, 0, 0}},
    {0xE43F, "b\xEC\xFE\xEC\xF2", 0, {0, 0, 0, 0}},
    {0xE440, "c\xEC\xFE", 0, {0, 0, 0, 0}},
    {0xE441, "c\xEC\xFE\xEC\xFA\xEC\xF1", 0, {0, 0, 0, 0}},
    {0xE442, "c\xEC\xFE\xEC\xFA\xEC\xF2", 0, {0, 0, 0, 0}},
    {0xE443, "c\xEC\xFE\xEC\xF1", 0, {0, 0, 0, 0}},
    {0xE444, "c\xEC\xFE\xEC\xF2", 0, {0, 0, 0, 0}},
    {0xE445, "SqStart", 0, {0, 0, 0, 0}},
    {0xE446, "SqEnd", 0, {0, 0, 0, 0}},
    {0xE447, "SqResult", 0, {0, 0, 0, 0}},
    {0xE448, "nSeq", 0, {0, 0, 0, 0}},
    {0xE449, "a\xEC\xF0", 0, {0, 0, 0, 0}},
    {0xE44A, "a\xEC\xF1", 0, {0, 0, 0, 0}},
    {0xE44B, "a\xEC\xF2", 0, {0, 0, 0, 0}},
    {0xE44C, "b\xEC\xF0", 0, {0, 0, 0, 0}},
    {0xE44D, "b\xEC\xF1", 0, {0, 0, 0, 0}},
    {0xE44E, "b\xEC\xF2", 0, {0, 0, 0, 0}},
    {0xE44F, "c\xEC\xF0", 0, {0, 0, 0, 0}},
    {0xE450, "c\xEC\xF1", 0, {0, 0, 0, 0}},
    {0xE451, "c\xEC\xF2", 0, {0, 0, 0, 0}},
    {0xE452, "a\xEC\xFEStart", 0, {0, 0, 0, 0}},
    {0xE453, "b\xEC\xFEStart", 0, {0, 0, 0, 0}},
    {0xE454, "c\xEC\xFEStart", 0, {0, 0, 0, 0}},
    {0xE455, "a\xEC\xFE" "E", 0, {0, 0, 0, 0}},
    {0xE456, "b\xEC\xFE" "E", 0, {0, 0, 0, 0}},
    {0xE457, "c\xEC\xFE" "E", 0, {0, 0, 0, 0}},
    {0xE458, "ncSeq", 0, {0, 0, 0, 0}},
    {0xE459, "acSeq", 0, {0, 0, 0, 0}},
    {0xE45A, "bcSeq", 0, {0, 0, 0, 0}},
    {0xE45B, "ccSeq", 0, {0, 0, 0, 0}},
    {0xE45C, "ConicsEq", 0, {0, 0, 0, 0}},
    {0xE45D, "list1", 0, {0, 0, 0, 0}},
    {0xE45E, "list2", 0, {0, 0, 0, 0}},
    {0xE45F, "list3", 0, {0, 0, 0, 0}},
    {0xE460, "list4", 0, {0, 0, 0, 0}},
    {0xE461, "list5", 0, {0, 0, 0, 0}},
    {0xE462, "list6", 0, {0, 0, 0, 0}},
    {0xE463, "residual", 0, {0, 0, 0, 0}},
    {0xE464, "Sres11", 0, {0, 0, 0, 0}},
    {0xE465, "Sres12", 0, {0, 0, 0, 0}},
    {0xE466, "Sres21", 0, {0, 0, 0, 0}},
    {0xE467, "Sres22", 0, {0, 0, 0, 0}},
    {0xE468, "Sres31", 0, {0, 0, 0, 0}},
    {0xE469, "Sres32", 0, {0, 0, 0, 0}},
    {0xE46A, "Sres41", 0, {0, 0, 0, 0}},
    {0xE46B, "Sres42", 0, {0, 0, 0, 0}},
    {0xE46C, "Sres51", 0, {0, 0, 0, 0}},
    {0xE46D, "Sres52", 0, {0, 0, 0, 0}},
    {0xE46E, "Sres61", 0, {0, 0, 0, 0}},
    {0xE46F, "Sres62", 0, {0, 0, 0, 0}},
    {0xE470, "Sres71", 0, {0, 0, 0, 0}},
    {0xE471, "Sres72", 0, {0, 0, 0, 0}},
    {0xE472, "Sres81", 0, {0, 0, 0, 0}},
    {0xE473, "Sres82", 0, {0, 0, 0, 0}},
    {0xE474, "Sres91", 0, {0, 0, 0, 0}},
    {0xE475, "Sres92", 0, {0, 0, 0, 0}},
    {0xE476, "nStat", 0, {0, 0, 0, 0}},
    {0xE477, "\xEE\x0C", 0, {0, 0, 0, 0}},
    {0xE478, "\xECxx", 0, {0, 0, 0, 0}},
    {0xE479, "\xECxx\xED\xF2", 0, {0, 0, 0, 0}},
    {0xE47A, "x\xEDx\xEC\xFE", 0, {0, 0, 0, 0}},
    {0xE47B, "x\xEDx\xEC\xFE\xEC\xFB\xEC\xF1", 0, {0, 0, 0, 0}},
    {0xE47C, "minX", 0, {0, 0, 0, 0}},
    {0xE47D, "maxX", 0, {0, 0, 0, 0}},
    {0xE47E, "\xEE\x0D", 0, {0, 0, 0, 0}},
    {0xE47F, "\xECxy", 0, {0, 0, 0, 0}},
    {0xE480, "\xECxy\xED\xF2", 0, {0, 0, 0, 0}},
    {0xE481, "\xECxxy", 0, {0, 0, 0, 0}},
    {0xE482, "y\xEDx\xEC\xFE", 0, {0, 0, 0, 0}},
    {0xE483, "y\xEDx\xEC\xFE\xEC\xFB\xEC\xF1", 0, {0, 0, 0, 0}},
    {0xE484, "minY", 0, {0, 0, 0, 0}},
    {0xE485, "maxY", 0, {0, 0, 0, 0}},
    {0xE486, "aCoef", 0, {0, 0, 0, 0}},
    {0xE487, "bCoef", 0, {0, 0, 0, 0}},
    {0xE488, "cCoef", 0, {0, 0, 0, 0}},
    {0xE489, "dCoef", 0, {0, 0, 0, 0}},
    {0xE48A, "eCoef", 0, {0, 0, 0, 0}},
    {0xE48B, "rCorr", 0, {0, 0, 0, 0}},
    {0xE48C, "r\xED\xF2" "Corr", 0, {0, 0, 0, 0}},
    {0xE48D, "MSe", 0, {0, 0, 0, 0}},
    {0xE48E, "Q\xEC\xF1Stat", 0, {0, 0, 0, 0}},
    {0xE48F, "MedStat", 0, {0, 0, 0, 0}},
    {0xE490, "Q\xEC\xF3Stat", 0, {0, 0, 0, 0}},
    {0xE491, "ModeStat", 0, {0, 0, 0, 0}},
    {0xE492, "ModeNStat", 0, {0, 0, 0, 0}},
    {0xE493, "ModeFStat", 0, {0, 0, 0, 0}},
    {0xE494, "HStart", 0, {0, 0, 0, 0}},
    {0xE495, "HStep", 0, {0, 0, 0, 0}},
    {0xE496, "medx\xEC\xF1", 0, {0, 0, 0, 0}},
    {0xE497, "medx\xEC\xF2", 0, {0, 0, 0, 0}},
    {0xE498, "medx\xEC\xF3", 0, {0, 0, 0, 0}},
    {0xE499, "medy\xEC\xF1", 0, {0, 0, 0, 0}},
    {0xE49A, "medy\xEC\xF2", 0, {0, 0, 0, 0}},
    {0xE49B, "medy\xEC\xF3", 0, {0, 0, 0, 0}},
    {0xE49C, "prob", 0, {0, 0, 0, 0}},
    {0xE49D, "Zvalue", 0, {0, 0, 0, 0}},
    {0xE49E, "\xEE\x0C\xEC\xF1", 0, {0, 0, 0, 0}},
    {0xE49F, "\xEE\x0C\xEC\xF2", 0, {0, 0, 0, 0}},
    {0xE4A0, "x\xEC\xF1\xEDx\xEC\xFE\xEC\xFB\xEC\xF1", 0, {0, 0, 0, 0}},
    {0xE4A1, "x\xEC\xF2\xEDx\xEC\xFE\xEC\xFB\xEC\xF1", 0, {0, 0, 0, 0}},
    {0xE4A2, "xp\xEDx\xEC\xFE\xEC\xFB\xEC\xF1", 0, {0, 0, 0, 0}},
    {0xE4A3, "n\xEC\xF1Stat", 0, {0, 0, 0, 0}},
    {0xE4A4, "n\xEC\xF2Stat", 0, {0, 0, 0, 0}},
    {0xE4A5, "\xEE\x0E", 0, {0, 0, 0, 0}},
    {0xE4A6, "\xEE\x0E\xEC\xF1", 0, {0, 0, 0, 0}},
    {0xE4A7, "\xEE\x0E\xEC\xF2", 0, {0, 0, 0, 0}},
    {0xE4A8, "Tvalue", 0, {0, 0, 0, 0}},
    {0xE4A9, "df", 0, {0, 0, 0, 0}},
    {0xE4AA, "sStat", 0, {0, 0, 0, 0}},
    {0xE4AB, "\xED|\xED\xF2value", 0, {0, 0, 0, 0}},
    {0xE4AC, "Expected", 0, {0, 0, 0, 0}},
    {0xE4AD, "Fvalue", 0, {0, 0, 0, 0}},
    {0xE4AE, "dfA", 0, {0, 0, 0, 0}},
    {0xE4AF, "SumSA", 0, {0, 0, 0, 0}},
    {0xE4B0, "MeanSA", 0, {0, 0, 0, 0}},
    {0xE4B1, "FvalueA", 0, {0, 0, 0, 0}},
    {0xE4B2, "probA", 0, {0, 0, 0, 0}},
    {0xE4B3, "dfB", 0, {0, 0, 0, 0}},
    {0xE4B4, "SumSB", 0, {0, 0, 0, 0}},
    {0xE4B5, "MeanSB", 0, {0, 0, 0, 0}},
    {0xE4B6, "FvalueB", 0, {0, 0, 0, 0}},
    {0xE4B7, "probB", 0, {0, 0, 0, 0}},
    {0xE4B8, "dfAB", 0, {0, 0, 0, 0}},
    {0xE4B9, "SumSAB", 0, {0, 0, 0, 0}},
    {0xE4BA, "MeanSAB", 0, {0, 0, 0, 0}},
    {0xE4BB, "FvalueAB", 0, {0, 0, 0, 0}},
    {0xE4BC, "probAB", 0, {0, 0, 0, 0}},
    {0xE4BD, "dfErr", 0, {0, 0, 0, 0}},
    {0xE4BE, "SumSErr", 0, {0, 0, 0, 0}},
    {0xE4BF, "MeanSErr", 0, {0, 0, 0, 0}},
    {0xE4C0, "LInterval", 0, {0, 0, 0, 0}},
    {0xE4C1, "RInterval", 0, {0, 0, 0, 0}},
    {0xE4C2, "Probc", 0, {0, 0, 0, 0}},
    {0xE4C3, "\xED|\xED\xF2" "c", 0, {0, 0, 0, 0}},
    {0xE4C4, "Fvaluec", 0, {0, 0, 0, 0}},
    {0xE4C5, "FactAc", 0, {0, 0, 0, 0}},
    {0xE4C6, "Meanc", 0, {0, 0, 0, 0}},
    {0xE4C7, "zLower", 0, {0, 0, 0, 0}},
    {0xE4C8, "zUpper", 0, {0, 0, 0, 0}},
    {0xE4C9, "x\xEC\xF1InvN", 0, {0, 0, 0, 0}},
    {0xE4CA, "x\xEC\xF2InvN", 0, {0, 0, 0, 0}},
    {0xE4CB, "tLower", 0, {0, 0, 0, 0}},
    {0xE4CC, "tUpper", 0, {0, 0, 0, 0}},
    {0xE4CD, "Seed", 0, {0, 0, 0, 0}},
    {0xE4CE, "randResult", 0, {0, 0, 0, 0}},
    {0xE4CF, "ans", 0, {0, 0, 0, 0}},
    {0xE4D0, "ydot", 0, {0, 0, 0, 0}},
    {0xE4D1, "a\xEC\xFE\xEC\xF0", 0, {0, 0, 0, 0}},
    {0xE4D2, "b\xEC\xFE\xEC\xF0", 0, {0, 0, 0, 0}},
    {0xE4D3, "c\xEC\xFE\xEC\xF0", 0, {0, 0, 0, 0}},
    {0xE4D4, "a\xEC\xFE" "E\xEC\xF0", 0, {0, 0, 0, 0}},
    {0xE4D5, "b\xEC\xFE" "E\xEC\xF0", 0, {0, 0, 0, 0}},
    {0xE4D6, "c\xEC\xFE" "E\xEC\xF0", 0, {0, 0, 0, 0}},
    {0xE4D7, "smin3D", 0, {0, 0, 0, 0}},
    {0xE4D8, "smax3D", 0, {0, 0, 0, 0}},
    {0xE4D9, "tmin3D", 0, {0, 0, 0, 0}},
    {0xE4DA, "tmax3D", 0, {0, 0, 0, 0}},
    {0xE4DD, "Observed", 0, {0, 0, 0, 0}},
    {0xE4DE, "xInv", 0, {0, 0, 0, 0}},
    {0xE4DF, "Contrib", 0, {0, 0, 0, 0}},
    {0xE4E0, "\xEDx\xED\xE6", 0, {0, 0, 0, 0}},
    {0xE4E1, "s\xED\xE6", 0, {0, 0, 0, 0}},
    {0xE4E2, "\xEDx\xED\xE7", 0, {0, 0, 0, 0}},
    {0xE4E3, "s\xED\xE7", 0, {0, 0, 0, 0}},
    {0xE4E4, "s\xED\xE6\xEC\xF1", 0, {0, 0, 0, 0}},
    {0xE4E5, "s\xED\xE6\xEC\xF2", 0, {0, 0, 0, 0}},
    {0xE4E6, "sp\xED\xE6", 0, {0, 0, 0, 0}},
    {0xE810, "Break", 0, {0, 0, 0, 0}},
    {0xE811, "Do", 0, {0, 0, 0, 0}},
    {0xE812, "Else", 0, {0, 0, 0, 0}},
    {0xE813, "ElseIf", 0, {1, 0, 0, 0}},
    {0xE814, "For", 0, {0, 99, 0, 1}},
    {0xE815, "Goto", 0, {1, 0, 0, 0}},
    {0xE816, "If", 0, {1, 0, 0, 0}},
    {0xE817, "IfEnd", 0, {0, 0, 0, 0}},
    {0xE818, "Lbl", 0, {1, 0, 0, 0}},
    {0xE819, "LpWhile", 0, {1, 0, 0, 0}},
    {0xE81A, "Next", 0, {0, 0, 0, 0}},
    {0xE81B, "Step", 1, {0, 0, 0, 0}},
    {0xE81C, "Then", 0, {0, 0, 0, 0}},
    {0xE81D, "To", 1, {0, 0, 0, 0}},
    {0xE81E, "While", 0, {1, 0, 0, 0}},
    {0xE81F, "WhileEnd", 0, {0, 0, 0, 0}},
    {0xE820, "Switch", 0, {1, 0, 0, 0}},
    {0xE821, "Case", 0, {1, 0, 0, 0}},
    {0xE822, "Default", 0, {0, 0, 0, 0}},
    {0xE823, "SwitchEnd", 0, {0, 0, 0, 0}},
    {0xE824, "Skip", 0, {0, 0, 0, 0}},
    {0xE825, "Return", 0, {0, 1, 0, 0}},
    {0xE826, "Stop", 0, {0, 0, 0, 0}},
    {0xE827, "Pause", 0, {0, 0, 0, 0}},
    {0xE828, "Wait", 0, {0, 1, 0, 0}},
    {0xE829, "Circle", 0, {3, 4, 0, 0}},
    {0xE82A, "ClrGraph", 0, {0, 0, 0, 0}},
    {0xE82B, "Cls", 0, {0, 0, 0, 0}},
    {0xE82C, "Plot", 0, {2, 3, 0, 0}},
    {0xE82D, "CallUndef", 1, {0, 0, 0, 0}},
    {0xE82E, "DispFTable", 0, {0, 0, 0, 0}},
    {0xE82F, "DispSeqTbl", 0, {0, 0, 0, 0}},
    {0xE830, "DispSmryTbl", 0, {0, 0, 0, 0}},
    {0xE831, "Distance", 0, {4, 0, 0, 0}},
    {0xE832, "ZAuto", 0, {0, 0, 0, 0}},
    {0xE833, "DrawFTGCon", 0, {0, 0, 0, 0}},
    {0xE834, "DrawFTGPlot", 0, {0, 0, 0, 0}},
    {0xE835, "DrawGraph", 0, {0, 1, 2, 0}},
    {0xE836, "DrawSeqCon", 0, {0, 0, 0, 0}},
    {0xE837, "DrawSeqPlt", 0, {0, 0, 0, 0}},
    {0xE838, "DrawSeqEtrCon", 0, {0, 0, 0, 0}},
    {0xE839, "DrawSeqEtrPlt", 0, {0, 0, 0, 0}},
    {0xE83A, "GraphType", 0, {1, 0, 0, 0}},
    {0xE83B, "GTSelOff", 0, {0, 1, 0, 0}},
    {0xE83C, "GTSelOn", 0, {0, 1, 0, 0}},
    {0xE83D, "Horizontal", 0, {1, 2, 0, 0}},
    {0xE83E, "Inverse", 0, {1, 2, 0, 0}},
    {0xE83F, "Line", 0, {4, 5, 0, 0}},
    {0xE840, "NormalLine", 0, {2, 3, 0, 0}},
    {0xE841, "PlotChg", 0, {2, 3, 0, 0}},
    {0xE842, "PlotOff", 0, {2, 0, 0, 0}},
    {0xE843, "PlotOn", 0, {2, 3, 0, 0}},
    {0xE844, "PTCross", 0, {1, 0, 0, 0}},
    {0xE845, "PTDot", 0, {1, 0, 0, 0}},
    {0xE846, "PTNormal", 0, {1, 0, 0, 0}},
    {0xE847, "PTSquare", 0, {1, 0, 0, 0}},
    {0xE848, "PTBrokenThck", 0, {1, 0, 0, 0}},
    {0xE849, "PTThick", 0, {1, 0, 0, 0}},
    {0xE84A, "PxlChg", 0, {2, 3, 0, 0}},
    {0xE84B, "PxlOff", 0, {2, 0, 0, 0}},
    {0xE84C, "PxlOn", 0, {2, 3, 0, 0}},
    {0xE84D, "RclGMem", 0, {1, 0, 0, 0}},
    {0xE84E, "RclPict", 0, {1, 0, 0, 0}},
    {0xE84F, "RclVWin", 0, {1, 0, 0, 0}},
    {0xE850, "SeqSelOff", 0, {1, 0, 0, 0}},
    {0xE851, "SeqSelOn", 0, {1, 0, 0, 0}},
    {0xE852, "SeqType", 0, {1, 0, 0, 0}},
    {0xE853, "SheetActive", 0, {1, 0, 0, 0}},
    {0xE854, "SheetName", 0, {2, 0, 0, 0}},
    {0xE855, "Done", 0, {0, 0, 0, 0}},
    {0xE856, "StoGMem", 0, {1, 0, 0, 0}},
    {0xE857, "StoPict", 0, {1, 0, 0, 0}},
    {0xE858, "StoVWin", 0, {1, 0, 0, 0}},
    {0xE859, "ClearSheet", 0, {0, 1, 0, 0}},
    {0xE85A, "TangentLine", 0, {2, 3, 0, 0}},
    {0xE85B, "Text", 0, {3, 4, 0, 0}},
    {0xE85C, "Vertical", 0, {1, 2, 0, 0}},
    {0xE85D, "LogP", 1, {0, 0, 0, 0}},
    {0xE85E, "ViewWindow", 0, {0, 10, 0, 1}},
    {0xE85F, "SmryTSelOn", 0, {1, 0, 0, 0}},
    {0xE860, "ZFactor", 0, {2, 0, 0, 0}},
    {0xE861, "CheckNaturalNum", 0, {1, 0, 0, 0}},
    {0xE862, "Draw3D", 0, {0, 0, 0, 0}},
    {0xE863, "SelOn3D", 0, {1, 0, 0, 0}},
    {0xE864, "ClearSheet3D", 0, {0, 1, 0, 0}},
    {0xE865, "DispDfrTbl", 0, {0, 0, 0, 0}},
    {0xE866, "SheetName3D", 0, {2, 0, 0, 0}},
    {0xE867, "SheetActive3D", 0, {1, 0, 0, 0}},
    {0xE868, "ViewWindow3D", 0, {0, 14, 0, 1}},
    {0xE869, "LinearReg", 0, {2, 5, 0, 1}},
    {0xE86A, "MedMedLine", 0, {2, 5, 0, 1}},
    {0xE86B, "QuadReg", 0, {2, 5, 0, 1}},
    {0xE86C, "CubicReg", 0, {2, 5, 0, 1}},
    {0xE86D, "QuartReg", 0, {2, 5, 0, 1}},
    {0xE86E, "LogReg", 0, {2, 5, 0, 1}},
    {0xE86F, "ExpReg", 0, {2, 5, 0, 1}},
    {0xE870, "abExpReg", 0, {2, 5, 0, 1}},
    {0xE871, "PowerReg", 0, {2, 5, 0, 1}},
    {0xE872, "SinReg", 0, {2, 4, 0, 1}},
    {0xE873, "LogisticReg", 0, {2, 4, 0, 1}},
    {0xE874, "OneVariable", 0, {1, 2, 0, 1}},
    {0xE875, "TwoVariable", 0, {2, 3, 0, 1}},
    {0xE876, "DispStat", 0, {0, 0, 0, 0}},
    {0xE877, "StatGraph", 0, {2, 7, 0, 1}},
    {0xE878, "StatGraphSel", 0, {1, 2, 0, 1}},
    {0xE879, "Scatter", 1, {0, 0, 0, 0}},
    {0xE87A, "xyLine", 1, {0, 0, 0, 0}},
    {0xE87B, "NPPlot", 1, {0, 0, 0, 0}},
    {0xE87C, "Histogram", 1, {0, 0, 0, 0}},
    {0xE87D, "MedBox", 1, {0, 0, 0, 0}},
    {0xE87E, "ModBox", 1, {0, 0, 0, 0}},
    {0xE87F, "MeanBox", 1, {0, 0, 0, 0}},
    {0xE880, "NDist", 1, {0, 0, 0, 0}},
    {0xE881, "Broken", 1, {0, 0, 0, 0}},
    {0xE882, "LinearR", 1, {0, 0, 0, 0}},
    {0xE883, "MedMed", 1, {0, 0, 0, 0}},
    {0xE884, "QuadR", 1, {0, 0, 0, 0}},
    {0xE885, "CubicR", 1, {0, 0, 0, 0}},
    {0xE886, "QuartR", 1, {0, 0, 0, 0}},
    {0xE887, "LogR", 1, {0, 0, 0, 0}},
    {0xE888, "ExpR", 1, {0, 0, 0, 0}},
    {0xE889, "abExpR", 1, {0, 0, 0, 0}},
    {0xE88A, "PowerR", 1, {0, 0, 0, 0}},
    {0xE88B, "SinR", 1, {0, 0, 0, 0}},
    {0xE88C, "LogisticR", 1, {0, 0, 0, 0}},
    {0xE88D, "Square", 1, {0, 0, 0, 0}},
    {0xE88E, "Cross", 1, {0, 0, 0, 0}},
    {0xE88F, "Ldot", 1, {0, 0, 0, 0}},
    {0xE890, "Dot", 1, {0, 0, 0, 0}},
    {0xE891, "DrawStat", 0, {0, 0, 0, 0}},
    {0xE892, "MultiSortA", 0, {1, 6, 0, 1}},
    {0xE893, "MultiSortD", 0, {1, 6, 0, 1}},
    {0xE894, "DispListEditor", 0, {0, 0, 0, 0}},
    {0xE895, "SetSmryTable", 0, {1, 0, 0, 0}},
    {0xE896, "VWin", 1, {0, 0, 0, 0}},
    {0xE897, "DefaultListEditor", 0, {0, 0, 0, 0}},
    {0xE898, "OneSampleZTest", 0, {4, 5, 0, 1}},
    {0xE899, "TwoSampleZTest", 0, {5, 7, 0, 1}},
    {0xE89A, "OnePropZTest", 0, {4, 0, 0, 0}},
    {0xE89B, "TwoPropZTest", 0, {5, 0, 0, 0}},
    {0xE89C, "OneSampleTTest", 0, {3, 5, 0, 1}},
    {0xE89D, "TwoSampleTTest", 0, {3, 8, 0, 1}},
    {0xE89E, "LinRegTTest", 0, {3, 5, 0, 1}},
    {0xE89F, "ChiTest", 0, {1, 0, 0, 0}},
    {0xE8A0, "TwoSampleFTest", 0, {3, 5, 0, 1}},
    {0xE8A1, "OneWayANOVA", 0, {2, 0, 0, 0}},
    {0xE8A2, "TwoWayANOVA", 0, {3, 0, 0, 0}},
    {0xE8A3, "OneSampleZInt", 0, {3, 4, 0, 1}},
    {0xE8A4, "TwoSampleZInt", 0, {5, 7, 0, 1}},
    {0xE8A5, "OnePropZInt", 0, {3, 0, 0, 0}},
    {0xE8A6, "TwoPropZInt", 0, {5, 0, 0, 0}},
    {0xE8A7, "OneSampleTInt", 0, {2, 4, 0, 1}},
    {0xE8A8, "TwoSampleTInt", 0, {3, 8, 0, 1}},
    {0xE8A9, "NormPD", 0, {3, 0, 0, 0}},
    {0xE8AA, "NormCD", 0, {4, 0, 0, 0}},
    {0xE8AB, "InvNorm", 0, {4, 0, 0, 0}},
    {0xE8AC, "TPD", 0, {2, 0, 0, 0}},
    {0xE8AD, "TCD", 0, {3, 0, 0, 0}},
    {0xE8AE, "ChiPD", 0, {2, 0, 0, 0}},
    {0xE8AF, "ChiCD", 0, {3, 0, 0, 0}},
    {0xE8B0, "FPD", 0, {3, 0, 0, 0}},
    {0xE8B1, "FCD", 0, {4, 0, 0, 0}},
    {0xE8B2, "BinomialPD", 0, {3, 0, 0, 0}},
    {0xE8B3, "BinomialCD", 0, {3, 4, 0, 0}},
    {0xE8B4, "PoissonPD", 0, {2, 0, 0, 0}},
    {0xE8B5, "PoissonCD", 0, {2, 3, 0, 0}},
    {0xE8B6, "GeoPD", 0, {2, 0, 0, 0}},
    {0xE8B7, "GeoCD", 0, {2, 3, 0, 0}},
    {0xE8B8, "Off", 1, {0, 0, 0, 0}},
    {0xE8B9, "On", 1, {0, 0, 0, 0}},
    {0xE8BA, "SetDispGCon", 0, {1, 0, 0, 0}},
    {0xE8BB, "SetStatWinAuto", 0, {1, 0, 0, 0}},
    {0xE8BC, "SetAxes", 0, {1, 0, 0, 0}},
    {0xE8BD, "SetAxes3D", 0, {1, 0, 0, 0}},
    {0xE8BE, "SetBG", 0, {0, 1, 0, 1}},
    {0xE8BF, "Box", 1, {0, 0, 0, 0}},
    {0xE8C0, "SetCellWidth", 0, {1, 0, 0, 0}},
    {0xE8C1, "SetComplex", 0, {0, 0, 0, 0}},
    {0xE8C2, "SetCoord", 0, {1, 0, 0, 0}},
    {0xE8C3, "SetCoordOff3D", 0, {0, 0, 0, 0}},
    {0xE8C4, "SetCoordPol3D", 0, {0, 0, 0, 0}},
    {0xE8C5, "SetCoordRect3D", 0, {0, 0, 0, 0}},
    {0xE8C6, "SetDecimal", 0, {0, 0, 0, 0}},
    {0xE8C7, "SetDegree", 0, {0, 0, 0, 0}},
    {0xE8C8, "SetDeriv", 0, {1, 0, 0, 0}},
    {0xE8C9, "SetFix", 0, {1, 0, 0, 0}},
    {0xE8CA, "SetFunc", 0, {1, 0, 0, 0}},
    {0xE8CB, "SetGrid", 0, {1, 0, 0, 0}},
    {0xE8CC, "DispQutTbl", 0, {0, 0, 0, 0}},
    {0xE8CD, "SetLabel", 0, {1, 0, 0, 0}},
    {0xE8CE, "SetLabel3D", 0, {1, 0, 0, 0}},
    {0xE8CF, "SetLeadCursor", 0, {1, 0, 0, 0}},
    {0xE8D0, "SetNormal", 0, {1, 0, 0, 0}},
    {0xE8D1, "SetRadian", 0, {0, 0, 0, 0}},
    {0xE8D2, "SetReal", 0, {0, 0, 0, 0}},
    {0xE8D3, "SetSci", 0, {1, 0, 0, 0}},
    {0xE8D4, "SetSequence", 0, {1, 0, 0, 0}},
    {0xE8D5, "SetSimulGraph", 0, {1, 0, 0, 0}},
    {0xE8D6, "SetStandard", 0, {0, 0, 0, 0}},
    {0xE8D7, "DispDQTbl", 0, {0, 0, 0, 0}},
    {0xE8D8, "Set\xECxdisp", 0, {1, 0, 0, 0}},
    {0xE8D9, "OpenComPort38k", 0, {0, 0, 0, 0}},
    {0xE8DA, "CloseComPort38k", 0, {0, 0, 0, 0}},
    {0xE8E2, "DefaultSetup", 0, {0, 0, 0, 0}},
    {0xE8E3, "DispFibTbl", 0, {0, 0, 0, 0}},
    {0xE8E4, "StepDisp", 1, {0, 0, 0, 0}},
    {0xE8E5, "SetTVariable", 0, {1, 0, 0, 0}},
    {0xE8E6, "TableInput", 1, {0, 0, 0, 0}},
    {0xE8E7, "DelFolder", 0, {1, 0, 0, 0}},
    {0xE8E8, "DelVar", 0, {1, 99, 0, 1}},
    {0xE8E9, "GetFolder", 0, {1, 0, 0, 0}},
    {0xE8EA, "GetType", 0, {2, 0, 0, 0}},
    {0xE8EB, "Local", 0, {1, 99, 0, 1}},
    {0xE8EC, "Lock", 0, {1, 99, 0, 1}},
    {0xE8ED, "MoveVar", 0, {3, 0, 0, 0}},
    {0xE8EE, "NewFolder", 0, {1, 0, 0, 0}},
    {0xE8EF, "Rename", 0, {2, 0, 0, 0}},
    {0xE8F0, "SetFolder", 0, {1, 2, 0, 0}},
    {0xE8F1, "Unlock", 0, {1, 99, 0, 1}},
    {0xE8F2, "CopyVar", 0, {2, 0, 0, 0}},
    {0xE8F3, "LockFolder", 0, {1, 0, 0, 0}},
    {0xE8F4, "UnlockFolder", 0, {1, 0, 0, 0}},
    {0xE8F5, "RandSeed", 0, {1, 0, 0, 0}},
    {0xE8F6, "ChrToNum", 0, {2, 3, 0, 0}},
    {0xE8F7, "ExpToStr", 0, {2, 0, 0, 0}},
    {0xE8F8, "NumToChr", 0, {2, 0, 0, 0}},
    {0xE8F9, "StrJoin", 0, {3, 0, 0, 0}},
    {0xE8FA, "StrCmp", 0, {3, 0, 0, 0}},
    {0xE8FB, "StrInv", 0, {2, 0, 0, 0}},
    {0xE8FC, "StrLeft", 0, {3, 0, 0, 0}},
    {0xE8FD, "StrLen", 0, {2, 0, 0, 0}},
    {0xE901, "StrLwr", 0, {2, 0, 0, 0}},
    {0xE902, "StrMid", 0, {3, 4, 0, 0}},
    {0xE903, "NumToStr", 0, {3, 0, 0, 0}},
    {0xE904, "StrRight", 0, {3, 0, 0, 0}},
    {0xE905, "StrRotate", 0, {2, 3, 0, 0}},
    {0xE906, "StrShift", 0, {2, 3, 0, 0}},
    {0xE907, "StrSrc", 0, {3, 4, 0, 0}},
    {0xE908, "StrUpr", 0, {2, 0, 0, 0}},
    {0xE909, "GetKey", 0, {1, 0, 0, 0}},
    {0xE90A, "GetPen", 0, {2, 0, 0, 0}},
    {0xE90B, "Locate", 0, {3, 4, 0, 0}},
    {0xE90C, "Input", 0, {1, 2, 3, 0}},
    {0xE90D, "InputStr", 0, {1, 2, 3, 0}},
    {0xE90E, "InputFunc", 0, {1, 2, 3, 0}},
    {0xE90F, "Print", 0, {1, 2, 0, 0}},
    {0xE910, "ClrText", 0, {0, 0, 0, 0}},
    {0xE911, "DispText", 0, {0, 0, 0, 0}},
    {0xE912, "Message", 0, {1, 2, 0, 0}},
    {0xE913, "PrintNatural", 0, {1, 2, 0, 0}},
    {0xE914, "\xE9\x14", 0, {0, 0, 0, 0}},
    {0xE915, "Receive", 0, {1, 0, 0, 0}},
    {0xE916, "Send", 0, {1, 0, 0, 0}},
    {0xE917, "Define", 0, {1, 0, 0, 0}},
    {0xE918, "DrawConics", 0, {0, 0, 0, 0}},
    {0xE919, "Send38k", 0, {1, 0, 0, 0}},
    {0xE91A, "Receive38k", 0, {1, 0, 0, 0}},
    {0xE91B, "SetSmryTableQD", 0, {1, 0, 0, 0}},
    {0xE91C, "SetDrawCon", 0, {0, 0, 0, 0}},
    {0xE91D, "Clear_a_z", 0, {0, 1, 0, 0}},
    {0xE91E, "SetDrawPlt", 0, {0, 0, 0, 0}},
    {0xE91F, "SendVar38k", 0, {1, 0, 0, 0}},
    {0xE920, "GetVar38k", 0, {1, 0, 0, 0}},
    {0xE921, "DrawShade", 0, {2, 6, 0, 1}},
    {0xE922, "InvChiCD", 0, {2, 0, 0, 0}},
    {0xE923, "InvTCD", 0, {2, 0, 0, 0}},
    {0xE924, "InvFCD", 0, {3, 0, 0, 0}},
    {0xE925, "InvBinomialCD", 0, {3, 0, 0, 0}},
    {0xE926, "InvPoissonCD", 0, {2, 0, 0, 0}},
    {0xE927, "InvGeoCD", 0, {2, 0, 0, 0}},
    {0xE928, "InvNormCD", 0, {4, 0, 0, 0}},
    {0xE929, "Number", 1, {0, 0, 0, 0}},
    {0xE92A, "SetGrad", 0, {0, 0, 0, 0}},
    {0xE92B, "hypergeoPD", 0, {4, 0, 0, 0}},
    {0xE92C, "hypergeoCD", 0, {5, 0, 0, 0}},
    {0xE92D, "InvHypergeoCD", 0, {4, 0, 0, 0}},
    {0xE92E, "PmtBgn", 0, {0, 0, 0, 0}},
    {0xE92F, "PmtEnd", 0, {0, 0, 0, 0}},
    {0xE930, "DateMode365", 0, {0, 0, 0, 0}},
    {0xE931, "DateMode360", 0, {0, 0, 0, 0}},
    {0xE932, "PeriodsAnnual", 0, {0, 0, 0, 0}},
    {0xE933, "PeriodsSemi", 0, {0, 0, 0, 0}},
    {0xE934, "ChiGOFTest", 0, {3, 0, 0, 0}},
    {0xE935, "PTThin", 0, {1, 0, 0, 0}},
    {0xE936, "SetInequalityPlot", 0, {1, 0, 0, 0}},
    {0xE937, "SetSketchColor", 0, {1, 0, 0, 0}},
    {0xE938, "SetGraphColor", 0, {2, 0, 0, 0}},
    {0xE939, "LineType", 1, {0, 0, 0, 0}},
    {0xE93A, "ClrPict", 0, {0, 0, 0, 0}},
    {0xE93B, "ColorBlack", 1, {0, 0, 0, 0}},
    {0xE93C, "ColorBlue", 1, {0, 0, 0, 0}},
    {0xE93D, "ColorRed", 1, {0, 0, 0, 0}},
    {0xE93E, "ColorMagenta", 1, {0, 0, 0, 0}},
    {0xE93F, "ColorGreen", 1, {0, 0, 0, 0}},
    {0xE940, "ColorCyan", 1, {0, 0, 0, 0}},
    {0xE941, "ColorYellow", 1, {0, 0, 0, 0}},
    {0xE942, "Intersection", 1, {0, 0, 0, 0}},
    {0xE943, "Union", 1, {0, 0, 0, 0}},
};

// Counts bytes, not characters, so a two-byte letter adds 2. It stands in for std::strlen, which
// the standard does not make constexpr, because imtBuild needs lengths at compile time. A row left
// without a text would make it read through null, which stops the compilation.
constexpr int imtLength(const char* s) {
    int n = 0;
    // Stopping at the first NUL works for two-byte characters as well, because no word in the rows
    // has a zero second byte.
    while (s[n])
        ++n;
    return n;
}

// Case folding of lookups: ASCII capitals to small letters, {ECxx} to
// {EDxx} for the letters xx 0x01..0xDF.
constexpr unsigned imtFold(const char* s, int i, int n) {
    // The cast to unsigned matters where char is signed: a lead byte such as 0xEC would otherwise
    // be negative and miss the comparisons below.
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 'A' && c <= 'Z')
        return c + 32u;
    // The bound check keeps the read inside the n bytes given, since a text to look up need not
    // end in NUL. A lone 0xEC as the last byte therefore stays 0xEC.
    if (c == 0xEC && i + 1 < n) {
        const auto t = static_cast<unsigned char>(s[i + 1]);
        // Second bytes above 0xDF are not letters with a capital and a small form, so their lead
        // is kept. In "Q\xEC\xF1" the second byte is 0xF1 and the hash sees 0xEC; for "\xECx" it
        // would see 0xED.
        if (t >= 0x01 && t <= 0xDF)
            return 0xED;
    }
    // Also reached by the second byte of a two-byte character when a sampled position falls on
    // one. This does no harm, because texts that compare equal have identical second bytes and so
    // fold to the same value.
    return c;
}

// Samples three folded bytes: the first, the one at n / 2 and the next to last. Any two texts that
// imtCommandCmp calls equal must give the same result here, because a look-up searches just the
// one chain its hash leads to. A change to the folding has to be made in both places.
constexpr int imtHash(const char* s, int n) {
    // Without this an empty text would have its first byte read, and the last sample would be
    // taken at index -1. The 0 is also a normal hash value, so it does not mark a failure.
    if (n <= 0)
        return 0;
    // Example: "angle" has n = 5 and samples 'a' (97), 'g' at index 2 (103) and 'l' at index 3
    // (108). The sum is 97 + 26 * 103 + 676 * 108 = 75783, and less 68191 it is 7592 before the
    // remainder is taken.
    const int f = static_cast<int>(imtFold(s, 0, n));
    const int m = static_cast<int>(imtFold(s, n / 2, n));
    // For more than two bytes the last byte is left out, so "sortA" and "sortD" both reach 13304
    // and share a chain. With two bytes the second one is used, and with one byte all three
    // samples are that same byte.
    const int e = static_cast<int>(imtFold(s, n > 2 ? n - 2 : n - 1, n));
    // 68191 is 97 * 703, the sum that three times 'a' gives, so the text "a" hashes to 0. The
    // largest possible sum, 255 * 703 = 179265, is far within an int.
    const int v = (f + 26 * m + 676 * e - 68191) % INTERMEDIATE_HASH_SLOTS;
    // The remainder takes the sign of the dividend, and bytes below 'a' can make that negative:
    // "xmin3D" samples 'x', 'n' and '3' and gives 120 + 2860 + 34476 - 68191 = -30735. Dropping
    // the sign gives an index from 0 to INTERMEDIATE_HASH_SLOTS - 1.
    return v < 0 ? -v : v;
}

// Heads first, so that every used hash slot holds its own chain's head and
// chains never merge; the other words then take the free slots from the
// top down and are appended to their chain.
constexpr std::array<InterMediateWord, INTERMEDIATE_WORD_COUNT> imtBuild() {
    // There are exactly as many slots as words, so after both passes no slot is left empty. That
    // is why a look-up may start at whatever slot its hash names and find a real entry there, even
    // when no word has that hash.
    std::array<InterMediateWord, INTERMEDIATE_WORD_COUNT> t{};
    // Indexed by slot, while placed below is indexed by row. The two arrays have the same size,
    // and mixing up their indices would still compile.
    std::array<bool, INTERMEDIATE_WORD_COUNT> used{};
    std::array<bool, INTERMEDIATE_WORD_COUNT> placed{};
    // Writes an entry as the end of a chain. The link from the preceding entry is made separately
    // in the second pass, and a head needs none.
    auto put = [&](int slot, const ImRawWord& w) {
        t[slot] = InterMediateWord{w.code, w.text, w.keyword,
                                   {w.counts[0], w.counts[1], w.counts[2], w.counts[3]},
                                   INTERMEDIATE_CHAIN_END};
        used[slot] = true;
    };
    // The first row with a given hash takes the slot of that number. This pass has to be complete
    // before any other word is placed: otherwise a displaced word could sit in a slot that a later
    // head needs, and that head's chain could not start at its own hash.
    for (int i = 0; i < INTERMEDIATE_WORD_COUNT; ++i) {
        const int h = imtHash(kImRawWords[i].text, imtLength(kImRawWords[i].text));
        // The hash indexes the array of words directly, so INTERMEDIATE_HASH_SLOTS must not be
        // larger than INTERMEDIATE_WORD_COUNT.
        if (!used[h]) {
            put(h, kImRawWords[i]);
            placed[i] = true;
        }
    }
    // Runs downwards only and is kept across rows, since every slot above it is already taken.
    int spare = INTERMEDIATE_WORD_COUNT - 1;
    for (int i = 0; i < INTERMEDIATE_WORD_COUNT; ++i) {
        if (placed[i])
            continue;
        // This stops before the start of the array because the rows still unplaced are as many as
        // the free slots. A displaced word may land on a hash number that no word has. A text with
        // that hash then enters another chain midway, matches nothing there and still reaches its
        // end.
        while (used[spare])
            --spare;
        // The new entry already carries the end mark when it is linked in below, so the chain
        // stays terminated throughout.
        put(spare, kImRawWords[i]);
        // The first pass guarantees that this slot holds the head of the row's own chain, so the
        // walk starts in the right place.
        int k = imtHash(kImRawWords[i].text, imtLength(kImRawWords[i].text));
        // Going to the tail keeps the chain in row order: "sortD" is linked somewhere behind
        // "sortA". Inserting after the head would reverse the displaced words.
        while (t[k].next != INTERMEDIATE_CHAIN_END)
            k = t[k].next;
        // Slots are stored in 16 bits, so the word count must fit them and must not reach the
        // value of INTERMEDIATE_CHAIN_END, or a real link would be taken for the end.
        t[k].next = static_cast<uint16_t>(spare);
    }
    return t;
}

} // namespace

// Ordered by slot, not by code or spelling. A slot depends on the whole set of rows, and adding
// one word can move others, so a slot number is good for indexing this array within one build but
// not as a lasting identifier; the code serves for that.
constexpr std::array<InterMediateWord, INTERMEDIATE_WORD_COUNT> InterMediate_list = imtBuild();

// Gives the same value that placed the words, so the result can be used as the start of a chain in
// InterMediate_list. Null and empty texts give 0, as "a" does, so a caller can't tell them apart
// by the result.
int InterMediate_Hash(const char* text, int length) { return text ? imtHash(text, length) : 0; }

namespace {
// The first byte as the comparison below folds it: ASCII capitals to small
// letters and both lead bytes of 2-byte letters to one.
constexpr unsigned imtFirstKey(unsigned char c) {
    // This key may be coarser than the full comparison but not finer: if it told apart two bytes
    // that the full comparison accepts as equal, the early answer would reject a valid word.
    if (c >= 'A' && c <= 'Z')
        return c + 32u;
    // The second byte is not looked at, so 0xEC and 0xED get one key even before a non-letter such
    // as 0xF1. Such a pair passes the quick test and is rejected in the full comparison.
    return c == 0xEC ? 0xEDu : c;
}
} // namespace

namespace {

// Gives 0 for equal and 1 for different, with no ordering, so it can't serve for sorting. The text
// is measured by length and needs no NUL at its end, while the word must have one. The whole word
// has to match: "sinh" does not match "sin".
constexpr int imtCommandCmp(const char* text, const char* word, int length) {
    // Most words of a hash chain differ in their first byte: that answer
    // needs no length of the word.
    if (length > 0 && imtFirstKey(static_cast<unsigned char>(text[0])) !=
                          imtFirstKey(static_cast<unsigned char>(word[0])))
        return 1;
    // The lengths must agree before the loop runs, because it takes its bound from the word and
    // uses the same index for the text.
    const int n = imtLength(word);
    if (length != n)
        return 1;
    // Read as unsigned bytes through a conversion a constant expression
    // allows (the one-byte table below is worked out at compile time).
    auto a = [text](int i) { return static_cast<unsigned char>(text[i]); };
    // Unsigned values are needed for the range tests on lead bytes, which would fail for negative
    // chars.
    auto b = [word](int i) { return static_cast<unsigned char>(word[i]); };
    // The step is 1 or 2 bytes, chosen from the word alone. The text can't get out of step, since
    // a lead byte that differs from the word's ends the comparison at once.
    for (int i = 0; i < n;) {
        // A byte from 0x80 to 0xFE starts a two-byte character if another byte follows. As the
        // last byte of a word it is compared as a single byte instead, which keeps the read of i +
        // 1 inside both strings.
        if (b(i) >= 0x80 && b(i) <= 0xFE && i + 1 < n) {
            // Capital and small 2-byte letters share their second byte.
            const bool letter = b(i + 1) >= 0x01 && b(i + 1) <= 0xDF;
            // Example: the text bytes EC 78 match the word bytes ED 78, because 0x78 is in the
            // letter range. EC F2 does not match ED F2, because 0xF2 is outside it and the leads
            // must then be identical.
            const bool leadsMatch = a(i) == b(i) || (letter && (a(i) == 0xEC || a(i) == 0xED) &&
                                                     (b(i) == 0xEC || b(i) == 0xED));
            // The second byte is compared exactly, without folding. EE 53 is a reserved word, and
            // EE 73 must not match it although 0x53 and 0x73 are 'S' and 's' in ASCII.
            if (!leadsMatch || a(i + 1) != b(i + 1))
                return 1;
            // Skipping both bytes keeps the second one away from the ASCII folding below, which
            // would undo the exact comparison just made.
            i += 2;
            continue;
        }
        // Only single bytes get here. If the text has a lead byte where the word has an ASCII
        // character, the values differ and the comparison ends with 1.
        const unsigned ca = a(i) >= 'A' && a(i) <= 'Z' ? a(i) + 32u : a(i);
        const unsigned cb = b(i) >= 'A' && b(i) <= 'Z' ? b(i) + 32u : b(i);
        if (ca != cb)
            return 1;
        ++i;
    }
    return 0;
}

} // namespace

// The comparison for callers outside, identical to the one the chain walk uses, so both agree on
// which spellings are the same. Neither pointer is checked for null.
int InterMediate_CommandCmp(const char* text, const char* word, int length) {
    return imtCommandCmp(text, word, length);
}

namespace {

// The stored answer for one byte. A byte that is no reserved word has code 0 together with slot
// -1; the slot is the member that tells, since 0 is a valid slot number.
struct ImtSingleByte {
    int code;
    int slot;
};

// The code of the word the text is on its hash chain, its slot in *slot;
// -1 for none. A constant expression: the one-byte table is made from it.
constexpr int imtChainLookup(const char* text, int length, int* slot) {
    // Capitals and small letters start at the same slot: "SIN" and "sin" both sample 115, 105 and
    // 105 and give 5634 before the remainder. The walk ends because imtBuild closes every chain
    // with the end mark. The callers pass a length of at least 1.
    for (int k = imtHash(text, length); k != INTERMEDIATE_CHAIN_END; k = InterMediate_list[k].next) {
        if (imtCommandCmp(text, InterMediate_list[k].text, length) == 0) {
            *slot = k;
            // The slot is written just before this return, so a caller may test either the slot or
            // the code for success.
            return InterMediate_list[k].code;
        }
    }
    // The slot is left untouched here, so callers set it to -1 beforehand and test it afterwards.
    return -1;
}

// The slot of every two-byte code with a lead byte from E0 to EB (the last
// word holding it where several do), -1 where no word has it, worked out
// at compile time: names read from text in code form (a program's store
// targets) reach the look-up as codes, and a walk through the whole word
// list cost thousands of instructions a code.
constexpr int kImtCodeLeadFirst = 0xE0;
// Twelve leads from 0xE0 end at 0xEB. The leads 0xEC, 0xED and 0xEE start characters used inside
// spellings, so a two-byte text such as EE 13 must be looked up as a word and not read as a code.
// Widening this range would cut those words off.
constexpr int kImtCodeLeads = 12;
using ImtCodeSlots = std::array<int16_t, kImtCodeLeads * 256>;

// Inverts InterMediate_list into an index by code, and must therefore be worked out after it. An
// entry is 16 bits with -1 reserved, so slots have to stay below 32768.
constexpr ImtCodeSlots imtCodeSlotTable() {
    ImtCodeSlots t{};
    // Zero would be wrong as the empty mark, because slot 0 holds a word.
    for (int16_t& s : t)
        s = -1;
    for (int i = 0; i < INTERMEDIATE_WORD_COUNT; ++i) {
        // Example: code 0xE810 has lead 0xE8, so its index is (0xE8 - 0xE0) * 256 + 0x10 = 2064.
        // Code 0xE04C, the one for "sin", has index 76.
        const int code = InterMediate_list[static_cast<size_t>(i)].code;
        const int lead = code >> 8;
        // A word whose code had a lead outside the twelve would be left out here and could be
        // found through its spelling only.
        if (lead >= kImtCodeLeadFirst && lead < kImtCodeLeadFirst + kImtCodeLeads)
            t[static_cast<size_t>((lead - kImtCodeLeadFirst) * 256 + (code & 0xFF))] = static_cast<int16_t>(i);
    }
    return t;
}

// The index formula in imtReservedLookup must stay the same as the one that filled this table.
constexpr ImtCodeSlots kImtCodeSlots = imtCodeSlotTable();

// Out of line: most look-ups are of one byte, and this one's registers
// would make each of them save and restore its own.
[[gnu::noinline]] int imtReservedLookup(const char* text, int length, int* slot) {
    // Handles texts of two or more bytes, as InterMediate_ReservedCheck has already dealt with
    // null, empty and one-byte ones. The order of the three attempts matters: code form first,
    // then the word list, then graph names, so a reserved word wins over a graph name of the same
    // spelling.
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    // Two words, those of 0xE0B4 and 0xE914, are spelled with the bytes of their own code. They
    // are answered here with the same code and slot that the chain would give.
    if (length == 2 && p[0] >= kImtCodeLeadFirst && p[0] < kImtCodeLeadFirst + kImtCodeLeads) {
        // The bytes are in high-low order: E0 4C becomes 0xE04C.
        const int code = p[0] << 8 | p[1];
        if (slot) {
            // A code no word holds leaves the slot as the caller set it.
            if (const int found = kImtCodeSlots[static_cast<size_t>((p[0] - kImtCodeLeadFirst) * 256 + p[1])];
                found >= 0)
                *slot = found;
        }
        // The code is returned even when no word holds it. E8 01 gives 0xE801 with the slot still
        // -1, so a nonzero result alone does not prove that the list has an entry for it.
        return code;
    }
    // A local slot is used because the caller's pointer may be null, while imtChainLookup writes
    // through its pointer without checking.
    int found = -1;
    // Success is read from the slot; the code is -1 when nothing matched and must not be handed
    // on.
    if (const int code = imtChainLookup(text, length, &found); found >= 0) {
        if (slot)
            *slot = found;
        return code;
    }
    // A graph name has no entry in the word list, so it comes back as IM_CODE_GRAPH with the slot
    // left at -1. Anything unrecognised gives 0.
    return InterMediate_ReservedCheck2(text, length, nullptr) ? IM_CODE_GRAPH : 0;
}

// The answers for every one-byte text, worked out at compile time: the
// converter asks for each bracket, comma and operator of a line, and a hash
// chain's walk costs far more than the look-up. No one-byte text is a graph
// function's name (those have two to five bytes).
constexpr std::array<ImtSingleByte, 256> imtSingleByteTable() {
    // Runs the ordinary chain look-up once for each byte value, so the table can't disagree with
    // the word list and follows any change to it.
    std::array<ImtSingleByte, 256> t{};
    for (int c = 0; c < 256; ++c) {
        // The length passed below is 1, so the byte 0 is looked up as a real one-byte text and not
        // as an empty one.
        const char text[2] = {static_cast<char>(c), 0};
        int slot = -1;
        const int code = imtChainLookup(text, 1, &slot);
        // Turns the -1 of a failed walk into 0, the value the longer look-ups also give for an
        // unknown text. Without this, callers would have to know two different marks for "not
        // reserved".
        t[c].code = slot >= 0 ? code : 0;
        t[c].slot = slot;
    }
    return t;
}

constexpr std::array<ImtSingleByte, 256> kImtSingleBytes = imtSingleByteTable();

const std::array<ImtSingleByte, 256>& imtSingleBytes() { return kImtSingleBytes; }

} // namespace

// Gives the code of a text, or 0 when it is not reserved. The slot pointer is optional. A nonzero
// code with slot -1 is a valid result and means a graph name or a code that no word holds, so the
// slot must be checked before InterMediate_list is indexed with it.
int InterMediate_ReservedCheck(const char* text, int length, int* slot) {
    // Done before any return, because the failing paths further down leave the slot as it is and
    // rely on this value.
    if (slot)
        *slot = -1;
    // Guards the byte reads below and the hash, which treats a missing text like a valid one by
    // giving 0.
    if (!text || length <= 0)
        return 0;
    if (length == 1) {
        // The cast keeps the index between 0 and 255; where char is signed, a byte of 0x80 or more
        // would otherwise become a huge index.
        const ImtSingleByte& e = imtSingleBytes()[static_cast<unsigned char>(text[0])];
        if (slot)
            *slot = e.slot;
        return e.code;
    }
    return imtReservedLookup(text, length, slot);
}

// Searches slot by slot, since the list is not sorted by code, so the cost grows with the number
// of words. The pointer leads into the constant table: it stays valid for the whole run and must
// not be freed.
const InterMediateWord* InterMediate_FindCode(int code) {
    for (const InterMediateWord& w : InterMediate_list)
        if (w.code == code)
            return &w;
    // Codes that can be returned by a look-up may still end here, for example a two-byte code form
    // that no row holds, so callers must be ready for null.
    return nullptr;
}

// Writes the spelling as the list has it, capitals included, whatever case was used in the
// look-up. The caller supplies the buffer and no size is passed: the longest spellings, such as
// "DefaultListEditor", need 18 bytes with the closing NUL.
int InterMediate_ReverseCode(int code, char* out) {
    const InterMediateWord* w = InterMediate_FindCode(code);
    // The buffer is filled on failure as well. "Unknown" is not a reserved word, so the text must
    // not be fed back into a look-up without testing the result first.
    std::strcpy(out, w ? w->text : "Unknown");
    return w ? 1 : 0;
}

// Classes by range alone and does not ask whether a word has the code: 0xE200 is no row of the
// list but still counts as a function. Values in the gaps, such as 0xE00A to 0xE01F, 0xE400 or
// 0xE80B to 0xE80F, fall through to the last return, as do negative ones.
int InterMediate_CommandType(int code) {
    if (code == 0)
        return IM_CLASS_NONE;
    // Tested before the ranges, so the class of a graph name does not depend on where the value of
    // IM_CODE_GRAPH lies.
    if (code == IM_CODE_GRAPH)
        return IM_CLASS_GRAPH;
    if (code >= 0xE001 && code <= 0xE009)
        return IM_CLASS_OPERATOR;
    // Covers both groups of function rows, those from 0xE020 and the ones from 0xE120 on, and
    // leaves space up to 0xE3FF for new ones without a change here.
    if (code >= 0xE020 && code <= 0xE3FF)
        return IM_CLASS_FUNCTION;
    if (code >= 0xE401 && code <= 0xE40B)
        return IM_CLASS_CONSTANT;
    // Starts at 0xE410, right above a gap after the constants: "Null" is 0xE40B and still a
    // constant, while "xmin3D" at 0xE410 is the first system variable.
    if (code >= 0xE410 && code <= 0xE7FF)
        return IM_CLASS_SYSVAR;
    // No row of the list has a code in this range. A look-up can yield one only from the two-byte
    // code form, as with E8 01.
    if (code >= 0xE801 && code <= 0xE80A)
        return IM_CLASS_JUMP;
    // The upper end 0xEBFF matches the last lead that imtReservedLookup accepts as a code. Keyword
    // rows such as "To" (0xE81D) are classed here too.
    if (code >= 0xE810 && code <= 0xEBFF)
        return IM_CLASS_COMMAND;
    return IM_CLASS_OTHER;
}
