#include "mathedit/intermediate/Catalogue.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/storage/ClibFolders.h"
#include "core/storage/ClibTypeValNames.h"
#include "core/storage/MCSStore.h"
#include "core/storage/McsFolderNames.h"

constexpr std::array<CatalogueEntry, CATALOGUE_ALL_COUNT> CatalogAll = {{
    {"a\xEC\xF0", CAT_SYSVAR, 0},
    {"a\xEC\xF1", CAT_SYSVAR, 0},
    {"a\xEC\xF2", CAT_SYSVAR, 0},
    {"abExpR", CAT_COMMAND, 0},
    {"abExpReg", CAT_COMMAND, 2},
    {"abs", CAT_FUNCTION, 1},
    {"absExpand", CAT_FUNCTION, 1},
    {"aCoef", CAT_SYSVAR, 0},
    {"acSeq", CAT_SYSVAR, 0},
    {"amortBal", CAT_FUNCTION, 1},
    {"amortInt", CAT_FUNCTION, 1},
    {"amortPrn", CAT_FUNCTION, 1},
    {"amortSumInt", CAT_FUNCTION, 1},
    {"amortSumPrn", CAT_FUNCTION, 1},
    {"a\xEC\xFE", CAT_SYSVAR, 0},
    {"a\xEC\xFE\xEC\xFA\xEC\xF1", CAT_SYSVAR, 0},
    {"a\xEC\xFE\xEC\xFA\xEC\xF2", CAT_SYSVAR, 0},
    {"and", CAT_COMMAND, 3},
    {"andConnect", CAT_FUNCTION, 1},
    {"a\xEC\xFE" "E", CAT_SYSVAR, 0},
    {"angle", CAT_FUNCTION, 1},
    {"ans", CAT_SYSVAR, 0},
    {"a\xEC\xFEStart", CAT_SYSVAR, 0},
    {"approx", CAT_FUNCTION, 1},
    {"arcLen", CAT_FUNCTION, 1},
    {"arg", CAT_FUNCTION, 1},
    {"arrange", CAT_FUNCTION, 1},
    {"augment", CAT_FUNCTION, 1},
    {"b\xEC\xF0", CAT_SYSVAR, 0},
    {"b\xEC\xF1", CAT_SYSVAR, 0},
    {"b\xEC\xF2", CAT_SYSVAR, 0},
    {"baseConvert", CAT_FUNCTION, 1},
    {"bCoef", CAT_SYSVAR, 0},
    {"bcSeq", CAT_SYSVAR, 0},
    {"BinomialCD", CAT_COMMAND, 2},
    {"binomialCDf", CAT_FUNCTION, 1},
    {"BinomialPD", CAT_COMMAND, 2},
    {"binomialPDf", CAT_FUNCTION, 1},
    {"b\xEC\xFE", CAT_SYSVAR, 0},
    {"b\xEC\xFE\xEC\xFA\xEC\xF1", CAT_SYSVAR, 0},
    {"b\xEC\xFE\xEC\xFA\xEC\xF2", CAT_SYSVAR, 0},
    {"b\xEC\xFE" "E", CAT_SYSVAR, 0},
    {"b\xEC\xFEStart", CAT_SYSVAR, 0},
    {"bondPriceDate", CAT_FUNCTION, 1},
    {"bondPriceTerm", CAT_FUNCTION, 1},
    {"bondYieldDate", CAT_FUNCTION, 1},
    {"bondYieldTerm", CAT_FUNCTION, 1},
    {"Break", CAT_COMMAND, 0},
    {"Broken", CAT_COMMAND, 0},
    {"c\xEC\xF0", CAT_SYSVAR, 0},
    {"c\xEC\xF1", CAT_SYSVAR, 0},
    {"c\xEC\xF2", CAT_SYSVAR, 0},
    {"CallUndef", CAT_COMMAND, 0},
    {"Case", CAT_COMMAND, 2},
    {"cashIRR", CAT_FUNCTION, 1},
    {"cashNFV", CAT_FUNCTION, 1},
    {"cashNPV", CAT_FUNCTION, 1},
    {"cashPBP", CAT_FUNCTION, 1},
    {"cCoef", CAT_SYSVAR, 0},
    {"ccSeq", CAT_SYSVAR, 0},
    {"cExpand", CAT_FUNCTION, 1},
    {"ChiCD", CAT_COMMAND, 2},
    {"chiCDf", CAT_FUNCTION, 1},
    {"ChiGOFTest", CAT_COMMAND, 2},
    {"ChiPD", CAT_COMMAND, 2},
    {"chiPDf", CAT_FUNCTION, 1},
    {"ChiTest", CAT_COMMAND, 2},
    {"ChrToNum", CAT_COMMAND, 2},
    {"Circle", CAT_COMMAND, 2},
    {"ClearSheet", CAT_COMMAND, 2},
    {"Clear_a_z", CAT_COMMAND, 2},
    {"CloseComPort38k", CAT_COMMAND, 0},
    {"ClrGraph", CAT_COMMAND, 0},
    {"ClrPict", CAT_COMMAND, 0},
    {"ClrText", CAT_COMMAND, 0},
    {"Cls", CAT_COMMAND, 0},
    {"cmpdFV", CAT_FUNCTION, 0},
    {"cmpdIR", CAT_FUNCTION, 0},
    {"cmpdN", CAT_FUNCTION, 0},
    {"cmpdPmt", CAT_FUNCTION, 0},
    {"cmpdPV", CAT_FUNCTION, 0},
    {"c\xEC\xFE", CAT_SYSVAR, 0},
    {"c\xEC\xFE\xEC\xFA\xEC\xF1", CAT_SYSVAR, 0},
    {"c\xEC\xFE\xEC\xFA\xEC\xF2", CAT_SYSVAR, 0},
    {"c\xEC\xFE" "E", CAT_SYSVAR, 0},
    {"c\xEC\xFEStart", CAT_SYSVAR, 0},
    {"colDim", CAT_FUNCTION, 1},
    {"collect", CAT_FUNCTION, 1},
    {"colNorm", CAT_FUNCTION, 1},
    {"ColorBlack", CAT_COMMAND, 2},
    {"ColorBlue", CAT_COMMAND, 2},
    {"ColorCyan", CAT_COMMAND, 2},
    {"ColorGreen", CAT_COMMAND, 2},
    {"ColorMagenta", CAT_COMMAND, 2},
    {"ColorRed", CAT_COMMAND, 2},
    {"ColorYellow", CAT_COMMAND, 2},
    {"combine", CAT_FUNCTION, 1},
    {"compToPol", CAT_FUNCTION, 1},
    {"compToRect", CAT_FUNCTION, 1},
    {"compToTrig", CAT_FUNCTION, 1},
    {"ConicsEq", CAT_SYSVAR, 0},
    {"conjg", CAT_FUNCTION, 1},
    {"const", CAT_FUNCTION, 1},
    {"constn", CAT_FUNCTION, 1},
    {"Contrib", CAT_SYSVAR, 0},
    {"convEff", CAT_FUNCTION, 2},
    {"convNom", CAT_FUNCTION, 2},
    {"CopyVar", CAT_COMMAND, 2},
    {"cos", CAT_FUNCTION, 1},
    {"cos\xED\xFC", CAT_FUNCTION, 1},
    {"cosh", CAT_FUNCTION, 1},
    {"cosh\xED\xFC", CAT_FUNCTION, 1},
    {"Cross", CAT_COMMAND, 0},
    {"crossP", CAT_FUNCTION, 1},
    {"CubicR", CAT_COMMAND, 0},
    {"CubicReg", CAT_COMMAND, 2},
    {"cuml", CAT_FUNCTION, 1},
    {"DateMode360", CAT_COMMAND, 0},
    {"DateMode365", CAT_COMMAND, 0},
    {"dayCount", CAT_FUNCTION, 1},
    {"dCoef", CAT_SYSVAR, 0},
    {"Default", CAT_COMMAND, 0},
    {"DefaultListEditor", CAT_COMMAND, 0},
    {"DefaultSetup", CAT_COMMAND, 0},
    {"Define", CAT_COMMAND, 2},
    {"DelFolder", CAT_COMMAND, 2},
    {"delta", CAT_FUNCTION, 1},
    {"DelVar", CAT_COMMAND, 2},
    {"denominator", CAT_FUNCTION, 1},
    {"det", CAT_FUNCTION, 1},
    {"df", CAT_SYSVAR, 0},
    {"dfA", CAT_SYSVAR, 0},
    {"dfAB", CAT_SYSVAR, 0},
    {"dfB", CAT_SYSVAR, 0},
    {"dfErr", CAT_SYSVAR, 0},
    {"diag", CAT_FUNCTION, 1},
    {"diff", CAT_FUNCTION, 1},
    {"dim", CAT_FUNCTION, 1},
    {"DispDfrTbl", CAT_COMMAND, 0},
    {"DispDQTbl", CAT_COMMAND, 0},
    {"DispFibTbl", CAT_COMMAND, 0},
    {"DispFTable", CAT_COMMAND, 0},
    {"DispListEditor", CAT_COMMAND, 0},
    {"DispQutTbl", CAT_COMMAND, 0},
    {"DispSeqTbl", CAT_COMMAND, 0},
    {"DispSmryTbl", CAT_COMMAND, 0},
    {"DispStat", CAT_COMMAND, 0},
    {"DispText", CAT_COMMAND, 0},
    {"Distance", CAT_COMMAND, 2},
    {"dms", CAT_FUNCTION, 1},
    {"Do", CAT_COMMAND, 0},
    {"Dot", CAT_COMMAND, 0},
    {"dotP", CAT_FUNCTION, 1},
    {"DrawConics", CAT_COMMAND, 0},
    {"DrawFTGCon", CAT_COMMAND, 0},
    {"DrawFTGPlot", CAT_COMMAND, 0},
    {"DrawGraph", CAT_COMMAND, 2},
    {"DrawSeqCon", CAT_COMMAND, 0},
    {"DrawSeqEtrCon", CAT_COMMAND, 0},
    {"DrawSeqEtrPlt", CAT_COMMAND, 0},
    {"DrawSeqPlt", CAT_COMMAND, 0},
    {"DrawShade", CAT_COMMAND, 2},
    {"DrawStat", CAT_COMMAND, 0},
    {"dSolve", CAT_FUNCTION, 1},
    {"\xEE\x03", CAT_COMMAND, 0},
    {"\xEE\x02^", CAT_FUNCTION, 1},
    {"eCoef", CAT_SYSVAR, 0},
    {"eigVc", CAT_FUNCTION, 1},
    {"eigVl", CAT_FUNCTION, 1},
    {"eliminate", CAT_FUNCTION, 1},
    {"Else", CAT_COMMAND, 0},
    {"ElseIf", CAT_COMMAND, 2},
    {"exchange", CAT_FUNCTION, 1},
    {"expand", CAT_FUNCTION, 1},
    {"Expected", CAT_SYSVAR, 0},
    {"ExpR", CAT_COMMAND, 0},
    {"ExpReg", CAT_COMMAND, 2},
    {"ExpToStr", CAT_COMMAND, 2},
    {"expToTrig", CAT_FUNCTION, 1},
    {"factor", CAT_FUNCTION, 1},
    {"factorOut", CAT_FUNCTION, 1},
    {"FCD", CAT_COMMAND, 2},
    {"fCDf", CAT_FUNCTION, 1},
    {"FEnd", CAT_SYSVAR, 0},
    {"FFT", CAT_FUNCTION, 1},
    {"fill", CAT_FUNCTION, 1},
    {"fMax", CAT_FUNCTION, 1},
    {"fMin", CAT_FUNCTION, 1},
    {"For", CAT_COMMAND, 2},
    {"fourier", CAT_FUNCTION, 1},
    {"FPD", CAT_COMMAND, 2},
    {"fPDf", CAT_FUNCTION, 1},
    {"frac", CAT_FUNCTION, 1},
    {"FResult", CAT_SYSVAR, 0},
    {"fRound", CAT_FUNCTION, 1},
    {"FStart", CAT_SYSVAR, 0},
    {"FStep", CAT_SYSVAR, 0},
    {"Fvalue", CAT_SYSVAR, 0},
    {"FvalueA", CAT_SYSVAR, 0},
    {"FvalueAB", CAT_SYSVAR, 0},
    {"FvalueB", CAT_SYSVAR, 0},
    {"gamma", CAT_FUNCTION, 1},
    {"gcd", CAT_FUNCTION, 1},
    {"GconHEnd", CAT_SYSVAR, 0},
    {"GconHStart", CAT_SYSVAR, 0},
    {"GconHStep", CAT_SYSVAR, 0},
    {"GconWEnd", CAT_SYSVAR, 0},
    {"GconWStart", CAT_SYSVAR, 0},
    {"GconWStep", CAT_SYSVAR, 0},
    {"GeoCD", CAT_COMMAND, 2},
    {"geoCDf", CAT_FUNCTION, 1},
    {"GeoPD", CAT_COMMAND, 2},
    {"geoPDf", CAT_FUNCTION, 1},
    {"GetFolder", CAT_COMMAND, 2},
    {"GetKey", CAT_COMMAND, 2},
    {"getLeft", CAT_FUNCTION, 1},
    {"GetPen", CAT_COMMAND, 2},
    {"getRight", CAT_FUNCTION, 1},
    {"GetType", CAT_COMMAND, 2},
    {"GetVar38k", CAT_COMMAND, 2},
    {"Goto", CAT_COMMAND, 2},
    {"GraphType", CAT_COMMAND, 2},
    {"GTSelOff", CAT_COMMAND, 2},
    {"GTSelOn", CAT_COMMAND, 2},
    {"heaviside", CAT_FUNCTION, 1},
    {"Histogram", CAT_COMMAND, 0},
    {"Horizontal", CAT_COMMAND, 2},
    {"HStart", CAT_SYSVAR, 0},
    {"HStep", CAT_SYSVAR, 0},
    {"hypergeoCD", CAT_COMMAND, 2},
    {"hypergeoCDf", CAT_FUNCTION, 1},
    {"hypergeoPD", CAT_COMMAND, 2},
    {"hypergeoPDf", CAT_FUNCTION, 1},
    {"\xEE\x01", CAT_COMMAND, 0},
    {"ident", CAT_FUNCTION, 1},
    {"If", CAT_COMMAND, 2},
    {"IfEnd", CAT_COMMAND, 0},
    {"IFFT", CAT_FUNCTION, 1},
    {"iGcd", CAT_FUNCTION, 1},
    {"iLcm", CAT_FUNCTION, 1},
    {"im", CAT_FUNCTION, 1},
    {"iMod", CAT_FUNCTION, 1},
    {"impDiff", CAT_FUNCTION, 1},
    {"Input", CAT_COMMAND, 2},
    {"InputFunc", CAT_COMMAND, 2},
    {"InputStr", CAT_COMMAND, 2},
    {"int", CAT_FUNCTION, 1},
    {"Intersection", CAT_COMMAND, 0},
    {"intg", CAT_FUNCTION, 1},
    {"InvBinomialCD", CAT_COMMAND, 2},
    {"invBinomialCDf", CAT_FUNCTION, 1},
    {"InvChiCD", CAT_COMMAND, 2},
    {"invChiCDf", CAT_FUNCTION, 1},
    {"Inverse", CAT_COMMAND, 2},
    {"invert", CAT_FUNCTION, 1},
    {"InvFCD", CAT_COMMAND, 2},
    {"invFCDf", CAT_FUNCTION, 1},
    {"invFourier", CAT_FUNCTION, 1},
    {"InvGeoCD", CAT_COMMAND, 2},
    {"invGeoCDf", CAT_FUNCTION, 1},
    {"InvHypergeoCD", CAT_COMMAND, 2},
    {"invHypergeoCDf", CAT_FUNCTION, 1},
    {"invLaplace", CAT_FUNCTION, 1},
    {"InvNorm", CAT_COMMAND, 2},
    {"InvNormCD", CAT_COMMAND, 2},
    {"invNormCDf", CAT_FUNCTION, 1},
    {"InvPoissonCD", CAT_COMMAND, 2},
    {"invPoissonCDf", CAT_FUNCTION, 1},
    {"InvTCD", CAT_COMMAND, 2},
    {"invTCDf", CAT_FUNCTION, 1},
    {"isPrime", CAT_FUNCTION, 1},
    {"judge", CAT_FUNCTION, 1},
    {"laplace", CAT_FUNCTION, 1},
    {"Lbl", CAT_COMMAND, 2},
    {"lcm", CAT_FUNCTION, 1},
    {"Ldot", CAT_COMMAND, 0},
    {"lim", CAT_FUNCTION, 1},
    {"Line", CAT_COMMAND, 2},
    {"LinearR", CAT_COMMAND, 0},
    {"LinearReg", CAT_COMMAND, 2},
    {"LineType", CAT_COMMAND, 0},
    {"LinRegTTest", CAT_COMMAND, 2},
    {"LInterval", CAT_SYSVAR, 0},
    {"list1", CAT_SYSVAR, 0},
    {"list2", CAT_SYSVAR, 0},
    {"list3", CAT_SYSVAR, 0},
    {"list4", CAT_SYSVAR, 0},
    {"list5", CAT_SYSVAR, 0},
    {"list6", CAT_SYSVAR, 0},
    {"listToMat", CAT_FUNCTION, 1},
    {"ln", CAT_FUNCTION, 1},
    {"Local", CAT_COMMAND, 2},
    {"Locate", CAT_COMMAND, 2},
    {"Lock", CAT_COMMAND, 2},
    {"LockFolder", CAT_COMMAND, 2},
    {"log", CAT_FUNCTION, 1},
    {"LogisticR", CAT_COMMAND, 0},
    {"LogisticReg", CAT_COMMAND, 2},
    {"LogP", CAT_COMMAND, 2},
    {"LogR", CAT_COMMAND, 0},
    {"LogReg", CAT_COMMAND, 2},
    {"LpWhile", CAT_COMMAND, 2},
    {"LU", CAT_FUNCTION, 1},
    {"matToList", CAT_FUNCTION, 1},
    {"max", CAT_FUNCTION, 1},
    {"maxX", CAT_SYSVAR, 0},
    {"maxY", CAT_SYSVAR, 0},
    {"mean", CAT_FUNCTION, 1},
    {"MeanSA", CAT_SYSVAR, 0},
    {"MeanSAB", CAT_SYSVAR, 0},
    {"MeanSB", CAT_SYSVAR, 0},
    {"MeanSErr", CAT_SYSVAR, 0},
    {"MedBox", CAT_COMMAND, 0},
    {"median", CAT_FUNCTION, 1},
    {"MedMed", CAT_COMMAND, 0},
    {"MedMedLine", CAT_COMMAND, 2},
    {"MedStat", CAT_SYSVAR, 0},
    {"medx\xEC\xF1", CAT_SYSVAR, 0},
    {"medx\xEC\xF2", CAT_SYSVAR, 0},
    {"medx\xEC\xF3", CAT_SYSVAR, 0},
    {"medy\xEC\xF1", CAT_SYSVAR, 0},
    {"medy\xEC\xF2", CAT_SYSVAR, 0},
    {"medy\xEC\xF3", CAT_SYSVAR, 0},
    {"Message", CAT_COMMAND, 2},
    {"min", CAT_FUNCTION, 1},
    {"minX", CAT_SYSVAR, 0},
    {"minY", CAT_SYSVAR, 0},
    {"mod", CAT_FUNCTION, 1},
    {"ModBox", CAT_COMMAND, 0},
    {"mode", CAT_FUNCTION, 1},
    {"ModeFStat", CAT_SYSVAR, 0},
    {"ModeNStat", CAT_SYSVAR, 0},
    {"ModeStat", CAT_SYSVAR, 0},
    {"MoveVar", CAT_COMMAND, 2},
    {"mRow", CAT_FUNCTION, 1},
    {"mRowAdd", CAT_FUNCTION, 1},
    {"MSe", CAT_SYSVAR, 0},
    {"MultiSortA", CAT_COMMAND, 2},
    {"MultiSortD", CAT_COMMAND, 2},
    {"n\xEC\xF1Stat", CAT_SYSVAR, 0},
    {"n\xEC\xF2Stat", CAT_SYSVAR, 0},
    {"nCr", CAT_FUNCTION, 1},
    {"ncSeq", CAT_SYSVAR, 0},
    {"NDist", CAT_COMMAND, 0},
    {"NewFolder", CAT_COMMAND, 2},
    {"Next", CAT_COMMAND, 0},
    {"norm", CAT_FUNCTION, 1},
    {"normal", CAT_FUNCTION, 1},
    {"NormalLine", CAT_COMMAND, 2},
    {"NormCD", CAT_COMMAND, 2},
    {"normCDf", CAT_FUNCTION, 1},
    {"NormPD", CAT_COMMAND, 2},
    {"normPDf", CAT_FUNCTION, 1},
    {"not", CAT_FUNCTION, 1},
    {"NPPlot", CAT_COMMAND, 0},
    {"nPr", CAT_FUNCTION, 1},
    {"nSeq", CAT_SYSVAR, 0},
    {"nStat", CAT_SYSVAR, 0},
    {"Number", CAT_COMMAND, 0},
    {"numerator", CAT_FUNCTION, 1},
    {"NumToChr", CAT_COMMAND, 2},
    {"NumToStr", CAT_COMMAND, 2},
    {"Observed", CAT_SYSVAR, 0},
    {"Off", CAT_COMMAND, 0},
    {"On", CAT_COMMAND, 0},
    {"OnePropZInt", CAT_COMMAND, 2},
    {"OnePropZTest", CAT_COMMAND, 2},
    {"OneSampleTInt", CAT_COMMAND, 2},
    {"OneSampleTTest", CAT_COMMAND, 2},
    {"OneSampleZInt", CAT_COMMAND, 2},
    {"OneSampleZTest", CAT_COMMAND, 2},
    {"OneVariable", CAT_COMMAND, 2},
    {"OneWayANOVA", CAT_COMMAND, 2},
    {"OpenComPort38k", CAT_COMMAND, 0},
    {"or", CAT_COMMAND, 3},
    {"Pause", CAT_COMMAND, 0},
    {"percent", CAT_FUNCTION, 1},
    {"percentile", CAT_FUNCTION, 1},
    {"PeriodsAnnual", CAT_COMMAND, 0},
    {"PeriodsSemi", CAT_COMMAND, 0},
    {"piecewise", CAT_FUNCTION, 1},
    {"Plot", CAT_COMMAND, 2},
    {"PlotChg", CAT_COMMAND, 2},
    {"PlotOff", CAT_COMMAND, 2},
    {"PlotOn", CAT_COMMAND, 2},
    {"plotTest", CAT_FUNCTION, 1},
    {"PmtBgn", CAT_COMMAND, 0},
    {"PmtEnd", CAT_COMMAND, 0},
    {"PoissonCD", CAT_COMMAND, 2},
    {"poissonCDf", CAT_FUNCTION, 1},
    {"PoissonPD", CAT_COMMAND, 2},
    {"poissonPDf", CAT_FUNCTION, 1},
    {"polyEval", CAT_FUNCTION, 1},
    {"PowerR", CAT_COMMAND, 0},
    {"PowerReg", CAT_COMMAND, 2},
    {"priceCost", CAT_FUNCTION, 1},
    {"priceMargin", CAT_FUNCTION, 1},
    {"priceSell", CAT_FUNCTION, 1},
    {"Print", CAT_COMMAND, 2},
    {"PrintNatural", CAT_COMMAND, 2},
    {"prob", CAT_SYSVAR, 0},
    {"probA", CAT_SYSVAR, 0},
    {"probAB", CAT_SYSVAR, 0},
    {"probB", CAT_SYSVAR, 0},
    {"prod", CAT_FUNCTION, 1},
    {"propFrac", CAT_FUNCTION, 1},
    {"PTBrokenThck", CAT_COMMAND, 2},
    {"PTDot", CAT_COMMAND, 2},
    {"PTNormal", CAT_COMMAND, 2},
    {"PTThick", CAT_COMMAND, 2},
    {"PTThin", CAT_COMMAND, 2},
    {"PxlChg", CAT_COMMAND, 2},
    {"PxlOff", CAT_COMMAND, 2},
    {"PxlOn", CAT_COMMAND, 2},
    {"pxlTest", CAT_FUNCTION, 1},
    {"Q\xEC\xF1", CAT_FUNCTION, 1},
    {"Q\xEC\xF1Stat", CAT_SYSVAR, 0},
    {"Q\xEC\xF3", CAT_FUNCTION, 1},
    {"Q\xEC\xF3Stat", CAT_SYSVAR, 0},
    {"QR", CAT_FUNCTION, 1},
    {"QuadR", CAT_COMMAND, 0},
    {"QuadReg", CAT_COMMAND, 2},
    {"QuartR", CAT_COMMAND, 0},
    {"QuartReg", CAT_COMMAND, 2},
    {"r\xED\xF2" "Corr", CAT_SYSVAR, 0},
    {"rand", CAT_FUNCTION, 1},
    {"randBin", CAT_FUNCTION, 1},
    {"randList", CAT_FUNCTION, 1},
    {"randNorm", CAT_FUNCTION, 1},
    {"RandSeed", CAT_COMMAND, 2},
    {"rangeAppoint", CAT_FUNCTION, 1},
    {"rank", CAT_FUNCTION, 1},
    {"rc", CAT_SYSVAR, 0},
    {"RclGMem", CAT_COMMAND, 2},
    {"RclPict", CAT_COMMAND, 2},
    {"RclVWin", CAT_COMMAND, 2},
    {"rCorr", CAT_SYSVAR, 0},
    {"re", CAT_FUNCTION, 1},
    {"Receive38k", CAT_COMMAND, 2},
    {"ref", CAT_FUNCTION, 1},
    {"Rename", CAT_COMMAND, 2},
    {"replace", CAT_FUNCTION, 1},
    {"residual", CAT_SYSVAR, 0},
    {"Return", CAT_COMMAND, 2},
    {"rewrite", CAT_FUNCTION, 1},
    {"rFactor", CAT_FUNCTION, 1},
    {"RInterval", CAT_SYSVAR, 0},
    {"rotate", CAT_FUNCTION, 1},
    {"rowAdd", CAT_FUNCTION, 1},
    {"rowDim", CAT_FUNCTION, 1},
    {"rowNorm", CAT_FUNCTION, 1},
    {"rref", CAT_FUNCTION, 1},
    {"rSolve", CAT_FUNCTION, 1},
    {"Scatter", CAT_COMMAND, 0},
    {"Send38k", CAT_COMMAND, 2},
    {"SendVar38k", CAT_COMMAND, 2},
    {"seq", CAT_FUNCTION, 1},
    {"SeqSelOff", CAT_COMMAND, 2},
    {"SeqSelOn", CAT_COMMAND, 2},
    {"SeqType", CAT_COMMAND, 2},
    {"sequence", CAT_FUNCTION, 1},
    {"SetAxes", CAT_COMMAND, 2},
    {"SetCellWidth", CAT_COMMAND, 2},
    {"SetComplex", CAT_COMMAND, 0},
    {"SetCoord", CAT_COMMAND, 2},
    {"SetDecimal", CAT_COMMAND, 0},
    {"SetDegree", CAT_COMMAND, 0},
    {"SetDeriv", CAT_COMMAND, 2},
    {"SetDispGCon", CAT_COMMAND, 2},
    {"SetDrawCon", CAT_COMMAND, 0},
    {"SetDrawPlt", CAT_COMMAND, 0},
    {"SetFix", CAT_COMMAND, 2},
    {"SetFolder", CAT_COMMAND, 2},
    {"SetFunc", CAT_COMMAND, 2},
    {"SetGrad", CAT_COMMAND, 0},
    {"SetGraphColor", CAT_COMMAND, 2},
    {"SetGrid", CAT_COMMAND, 2},
    {"SetInequalityPlot", CAT_COMMAND, 2},
    {"SetLabel", CAT_COMMAND, 2},
    {"SetLeadCursor", CAT_COMMAND, 2},
    {"SetNormal", CAT_COMMAND, 2},
    {"SetRadian", CAT_COMMAND, 0},
    {"SetReal", CAT_COMMAND, 0},
    {"SetSci", CAT_COMMAND, 2},
    {"SetSequence", CAT_COMMAND, 2},
    {"SetSimulGraph", CAT_COMMAND, 2},
    {"SetSketchColor", CAT_COMMAND, 2},
    {"SetSmryTable", CAT_COMMAND, 2},
    {"SetSmryTableQD", CAT_COMMAND, 2},
    {"SetStandard", CAT_COMMAND, 0},
    {"SetStatWinAuto", CAT_COMMAND, 2},
    {"SetTVariable", CAT_COMMAND, 2},
    {"Set\xECxdisp", CAT_COMMAND, 2},
    {"SheetActive", CAT_COMMAND, 2},
    {"SheetName", CAT_COMMAND, 2},
    {"shift", CAT_FUNCTION, 1},
    {"signum", CAT_FUNCTION, 1},
    {"simpFV", CAT_FUNCTION, 1},
    {"simpInt", CAT_FUNCTION, 1},
    {"simplify", CAT_FUNCTION, 1},
    {"sin", CAT_FUNCTION, 1},
    {"sin\xED\xFC", CAT_FUNCTION, 1},
    {"sinh", CAT_FUNCTION, 1},
    {"sinh\xED\xFC", CAT_FUNCTION, 1},
    {"SinR", CAT_COMMAND, 0},
    {"SinReg", CAT_COMMAND, 2},
    {"Skip", CAT_COMMAND, 0},
    {"SmryTSelOn", CAT_COMMAND, 2},
    {"solve", CAT_FUNCTION, 1},
    {"sortA", CAT_FUNCTION, 1},
    {"sortD", CAT_FUNCTION, 1},
    {"sp\xED\xE6", CAT_SYSVAR, 0},
    {"SqEnd", CAT_SYSVAR, 0},
    {"SqResult", CAT_SYSVAR, 0},
    {"SqStart", CAT_SYSVAR, 0},
    {"Square", CAT_COMMAND, 0},
    {"Sres11", CAT_SYSVAR, 0},
    {"Sres12", CAT_SYSVAR, 0},
    {"Sres21", CAT_SYSVAR, 0},
    {"Sres22", CAT_SYSVAR, 0},
    {"Sres31", CAT_SYSVAR, 0},
    {"Sres32", CAT_SYSVAR, 0},
    {"Sres41", CAT_SYSVAR, 0},
    {"Sres42", CAT_SYSVAR, 0},
    {"Sres51", CAT_SYSVAR, 0},
    {"Sres52", CAT_SYSVAR, 0},
    {"Sres61", CAT_SYSVAR, 0},
    {"Sres62", CAT_SYSVAR, 0},
    {"Sres71", CAT_SYSVAR, 0},
    {"Sres72", CAT_SYSVAR, 0},
    {"Sres81", CAT_SYSVAR, 0},
    {"Sres82", CAT_SYSVAR, 0},
    {"Sres91", CAT_SYSVAR, 0},
    {"Sres92", CAT_SYSVAR, 0},
    {"sRound", CAT_FUNCTION, 1},
    {"sStat", CAT_SYSVAR, 0},
    {"StatGraph", CAT_COMMAND, 2},
    {"StatGraphSel", CAT_COMMAND, 2},
    {"stdDev", CAT_FUNCTION, 1},
    {"Step", CAT_COMMAND, 3},
    {"StepDisp", CAT_COMMAND, 0},
    {"StoGMem", CAT_COMMAND, 2},
    {"Stop", CAT_COMMAND, 0},
    {"StoPict", CAT_COMMAND, 2},
    {"StoVWin", CAT_COMMAND, 2},
    {"StrCmp", CAT_COMMAND, 2},
    {"StrInv", CAT_COMMAND, 2},
    {"StrJoin", CAT_COMMAND, 2},
    {"StrLeft", CAT_COMMAND, 2},
    {"StrLen", CAT_COMMAND, 2},
    {"StrLwr", CAT_COMMAND, 2},
    {"StrMid", CAT_COMMAND, 2},
    {"StrRight", CAT_COMMAND, 2},
    {"StrRotate", CAT_COMMAND, 2},
    {"StrShift", CAT_COMMAND, 2},
    {"StrSrc", CAT_COMMAND, 2},
    {"strToExp", CAT_FUNCTION, 1},
    {"StrUpr", CAT_COMMAND, 2},
    {"subList", CAT_FUNCTION, 1},
    {"subMat", CAT_FUNCTION, 1},
    {"sum", CAT_FUNCTION, 1},
    {"SumSA", CAT_SYSVAR, 0},
    {"SumSAB", CAT_SYSVAR, 0},
    {"SumSB", CAT_SYSVAR, 0},
    {"sumSeq", CAT_FUNCTION, 1},
    {"SumSErr", CAT_SYSVAR, 0},
    {"swap", CAT_FUNCTION, 1},
    {"Switch", CAT_COMMAND, 2},
    {"SwitchEnd", CAT_COMMAND, 0},
    {"s\xED\xE6", CAT_SYSVAR, 0},
    {"s\xED\xE6\xEC\xF1", CAT_SYSVAR, 0},
    {"s\xED\xE6\xEC\xF2", CAT_SYSVAR, 0},
    {"s\xED\xE7", CAT_SYSVAR, 0},
    {"TableInput", CAT_COMMAND, 0},
    {"tan", CAT_FUNCTION, 1},
    {"tan\xED\xFC", CAT_FUNCTION, 1},
    {"TangentLine", CAT_COMMAND, 2},
    {"tanh", CAT_FUNCTION, 1},
    {"tanh\xED\xFC", CAT_FUNCTION, 1},
    {"tanLine", CAT_FUNCTION, 1},
    {"taylor", CAT_FUNCTION, 1},
    {"tc", CAT_SYSVAR, 0},
    {"TCD", CAT_COMMAND, 2},
    {"tCDf", CAT_FUNCTION, 1},
    {"tCollect", CAT_FUNCTION, 1},
    {"tExpand", CAT_FUNCTION, 1},
    {"Text", CAT_COMMAND, 2},
    {"Then", CAT_COMMAND, 0},
    {"tLower", CAT_SYSVAR, 0},
    {"To", CAT_COMMAND, 3},
    {"toCyl", CAT_FUNCTION, 1},
    {"toDMS", CAT_FUNCTION, 1},
    {"toFrac", CAT_FUNCTION, 1},
    {"toPol", CAT_FUNCTION, 1},
    {"toRect", CAT_FUNCTION, 1},
    {"toSph", CAT_FUNCTION, 1},
    {"TPD", CAT_COMMAND, 2},
    {"tPDf", CAT_FUNCTION, 1},
    {"trigToExp", CAT_FUNCTION, 1},
    {"trn", CAT_FUNCTION, 1},
    {"tUpper", CAT_SYSVAR, 0},
    {"Tvalue", CAT_SYSVAR, 0},
    {"TwoPropZInt", CAT_COMMAND, 2},
    {"TwoPropZTest", CAT_COMMAND, 2},
    {"TwoSampleFTest", CAT_COMMAND, 2},
    {"TwoSampleTInt", CAT_COMMAND, 2},
    {"TwoSampleTTest", CAT_COMMAND, 2},
    {"TwoSampleZInt", CAT_COMMAND, 2},
    {"TwoSampleZTest", CAT_COMMAND, 2},
    {"TwoVariable", CAT_COMMAND, 2},
    {"TwoWayANOVA", CAT_COMMAND, 2},
    {"t\xEDnmax", CAT_SYSVAR, 0},
    {"t\xEDnmin", CAT_SYSVAR, 0},
    {"t\xEDnStep", CAT_SYSVAR, 0},
    {"Union", CAT_COMMAND, 0},
    {"unitV", CAT_FUNCTION, 1},
    {"Unlock", CAT_COMMAND, 2},
    {"UnlockFolder", CAT_COMMAND, 2},
    {"variance", CAT_FUNCTION, 1},
    {"Vertical", CAT_COMMAND, 2},
    {"ViewWindow", CAT_COMMAND, 2},
    {"VWin", CAT_COMMAND, 0},
    {"Wait", CAT_COMMAND, 2},
    {"While", CAT_COMMAND, 2},
    {"WhileEnd", CAT_COMMAND, 0},
    {"x\xEC\xF1InvN", CAT_SYSVAR, 0},
    {"x\xEC\xF1\xEDx\xEC\xFE\xEC\xFB\xEC\xF1", CAT_SYSVAR, 0},
    {"x\xEC\xF2InvN", CAT_SYSVAR, 0},
    {"x\xEC\xF2\xEDx\xEC\xFE\xEC\xFB\xEC\xF1", CAT_SYSVAR, 0},
    {"xc", CAT_SYSVAR, 0},
    {"xdot", CAT_SYSVAR, 0},
    {"xfact", CAT_SYSVAR, 0},
    {"xInv", CAT_SYSVAR, 0},
    {"xmax", CAT_SYSVAR, 0},
    {"xmin", CAT_SYSVAR, 0},
    {"xor", CAT_COMMAND, 3},
    {"xp\xEDx\xEC\xFE\xEC\xFB\xEC\xF1", CAT_SYSVAR, 0},
    {"xscl", CAT_SYSVAR, 0},
    {"xyLine", CAT_COMMAND, 0},
    {"x\xEDx\xEC\xFE", CAT_SYSVAR, 0},
    {"x\xEDx\xEC\xFE\xEC\xFB\xEC\xF1", CAT_SYSVAR, 0},
    {"yc", CAT_SYSVAR, 0},
    {"ydot", CAT_SYSVAR, 0},
    {"yfact", CAT_SYSVAR, 0},
    {"ymax", CAT_SYSVAR, 0},
    {"ymin", CAT_SYSVAR, 0},
    {"yscl", CAT_SYSVAR, 0},
    {"y\xEDx\xEC\xFE", CAT_SYSVAR, 0},
    {"y\xEDx\xEC\xFE\xEC\xFB\xEC\xF1", CAT_SYSVAR, 0},
    {"ZAuto", CAT_COMMAND, 0},
    {"zc", CAT_SYSVAR, 0},
    {"ZFactor", CAT_COMMAND, 2},
    {"zLower", CAT_SYSVAR, 0},
    {"zUpper", CAT_SYSVAR, 0},
    {"Zvalue", CAT_SYSVAR, 0},
    {"+", CAT_COMMAND, 0},
    {"-", CAT_COMMAND, 0},
    {"\xEE\x10", CAT_COMMAND, 0},
    {"/", CAT_COMMAND, 0},
    {"^", CAT_COMMAND, 0},
    {"^2", CAT_COMMAND, 0},
    {"^(-1)", CAT_COMMAND, 0},
    {"=", CAT_COMMAND, 0},
    {"\xEE\x11", CAT_COMMAND, 0},
    {"<", CAT_COMMAND, 0},
    {">", CAT_COMMAND, 0},
    {"\xEE\x12", CAT_COMMAND, 0},
    {"\xEE\x13", CAT_COMMAND, 0},
    {"!", CAT_COMMAND, 0},
    {"%", CAT_COMMAND, 0},
    {"|", CAT_COMMAND, 0},
    {"\xEE\x07", CAT_COMMAND, 0},
    {"\xEE\x06", CAT_COMMAND, 0},
    {"\xEE\x0F", CAT_COMMAND, 0},
    {":=", CAT_COMMAND, 0},
    {"#", CAT_COMMAND, 0},
    {"'", CAT_COMMAND, 0},
    {"\"", CAT_COMMAND, 0},
    {"\xEE\x04", CAT_COMMAND, 0},
    {"\xEE\x05", CAT_COMMAND, 0},
    {"\xEDnc", CAT_SYSVAR, 0},
    {"\xECxx", CAT_SYSVAR, 0},
    {"\xECxx\xED\xF2", CAT_SYSVAR, 0},
    {"\xECxxy", CAT_SYSVAR, 0},
    {"\xECxy", CAT_SYSVAR, 0},
    {"\xECxy\xED\xF2", CAT_SYSVAR, 0},
    {"\xEDx\xED\xE6", CAT_SYSVAR, 0},
    {"\xEDx\xED\xE7", CAT_SYSVAR, 0},
    {"\xED|\xED\xF2value", CAT_SYSVAR, 0},
    {"\xEE\x0B", CAT_FUNCTION, 1},
    {"\xEE\x0C", CAT_SYSVAR, 0},
    {"\xEE\x0C\xEC\xF1", CAT_SYSVAR, 0},
    {"\xEE\x0C\xEC\xF2", CAT_SYSVAR, 0},
    {"\xEE\x0D", CAT_SYSVAR, 0},
    {"\xEE\x0E", CAT_SYSVAR, 0},
    {"\xEE\x0E\xEC\xF1", CAT_SYSVAR, 0},
    {"\xEE\x0E\xEC\xF2", CAT_SYSVAR, 0},
    {"\xEEP", CAT_FUNCTION, 1},
    {"\xEEQ", CAT_FUNCTION, 1},
    {"\xEER", CAT_FUNCTION, 1},
    {"\xEES", CAT_FUNCTION, 1},
    {"\xEExlist", CAT_FUNCTION, 1},
}};

namespace {

template <int N>
constexpr std::array<const CatalogueEntry*, N> catSelect(unsigned char category) {
    std::array<const CatalogueEntry*, N> out{};
    int n = 0;
    for (const CatalogueEntry& e : CatalogAll)
        if (e.category == category)
            out[n++] = &e;
    return out;
}

} // namespace

constexpr std::array<const CatalogueEntry*, CATALOGUE_FUNC_COUNT> CatalogFunc =
    catSelect<CATALOGUE_FUNC_COUNT>(CAT_FUNCTION);
constexpr std::array<const CatalogueEntry*, CATALOGUE_SYS_COUNT> CatalogSys = catSelect<CATALOGUE_SYS_COUNT>(CAT_SYSVAR);
constexpr std::array<const CatalogueEntry*, CATALOGUE_COM_COUNT> CatalogCom = catSelect<CATALOGUE_COM_COUNT>(CAT_COMMAND);

namespace {

using uchar = unsigned char;

bool catLead(uchar c) { return c >= 0x80 && c <= 0xFE; }

int catCharLength(const char* p) { return catLead(static_cast<uchar>(p[0])) && p[1] ? 2 : 1; }

bool catAscii(uchar c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool catEeVariable(uchar b) {
    return b == 0x28 || b == 0x29 || b == 0x79 || b == 0x7A || b == 0x7D || b == 0x7E || (b >= 0x80 && b <= 0x84) ||
           (b >= 0x89 && b <= 0x8C) || (b >= 0xA2 && b <= 0xA5);
}

bool catLetter(const char* p, int n) {
    const auto a = static_cast<uchar>(p[0]);
    if (n == 1)
        return catAscii(a);
    const auto b = static_cast<uchar>(p[1]);
    return ((a == 0xEC || a == 0xED) && b >= 0x01 && b <= 0xDF) || (a == 0xED && b == 0xEB) ||
           (a == 0xEE && catEeVariable(b));
}

// The letter a catalogue name starts with: {EE03} counts as "E", {EE02}
// with "^" as "e", {EE01} as "i".
uchar catInitial(const char* name) {
    const auto* p = reinterpret_cast<const uchar*>(name);
    if (p[0] == 0xEE && p[1] == 0x03)
        return 'E';
    if (p[0] == 0xEE && p[1] == 0x02 && p[2] == '^')
        return 'e';
    if (p[0] == 0xEE && p[1] == 0x01)
        return 'i';
    return p[0];
}

// Merge groups of the "all" category. Letter groups (0, 2, 4, 6) compare
// by catalogue order; the rest by number.
constexpr int kCatOtherLetters = 6;
const char* const kCatSymbolGroups[] = {
    "+",  "\xEE\x10", "/", "^",  "^2", "^(-1)",    "=",        "\xEE\x11", "<",        ">",        "\xEE\x12", "\xEE\x13",
    "!",  "%",        "|", "\xEE\x07", "\xEE\x06", "\xEE\x0F", "#",        "'",        "\"",       "\xEE\x04", "\xEE\x05",
};

int catGroup(const char* name) {
    const auto* p = reinterpret_cast<const uchar*>(name);
    if (p[0] == 0xEE && p[1] == 0x03)
        return 1;
    if (p[0] == 0xEE && p[1] == 0x02 && p[2] == '^')
        return 3;
    if (p[0] == 0xEE && p[1] == 0x01)
        return 5;
    const uchar c = p[0];
    if ((c >= 'A' && c <= 'D') || (c >= 'a' && c <= 'd'))
        return 0;
    if (c == 'E')
        return 2;
    if ((c >= 'F' && c <= 'I') || (c >= 'e' && c <= 'h'))
        return 4;
    if ((c >= 'J' && c <= 'Z') || (c >= 'i' && c <= 'z'))
        return 6;
    for (int i = 0; i < static_cast<int>(sizeof kCatSymbolGroups / sizeof kCatSymbolGroups[0]); ++i)
        if (std::strcmp(name, kCatSymbolGroups[i]) == 0)
            return 10 + i;
    return kCatOtherLetters;
}

bool catLetterGroup(int g) { return g == 0 || g == 2 || g == 4 || g == 6; }

struct CatItem {
    const char* name;
    int length; // bytes of the name shown
    unsigned char kind;
};

int catNameLength(const char* name, int most) {
    int n = 0;
    while (n < most && name[n])
        n += catCharLength(name + n);
    return n > most ? most - 1 : n;
}

// The entries of a category in order.
std::vector<CatItem> catItems(int category, const char* library, const char* allFolders) {
    std::vector<CatItem> items;
    auto fixed = [&](const CatalogueEntry* e, unsigned char kind) {
        items.push_back({e->name, static_cast<int>(std::strlen(e->name)), kind});
    };
    std::vector<const char*> users;
    for (const char* p = library; p && *p; p += CATALOGUE_NAME_SIZE)
        users.push_back(p);
    switch (category) {
    case CAT_FUNCTION:
        for (const CatalogueEntry* e : CatalogFunc)
            fixed(e, CAT_SHOW_CALL);
        break;
    case CAT_SYSVAR:
        for (const CatalogueEntry* e : CatalogSys)
            fixed(e, CAT_SHOW_NAME);
        break;
    case CAT_COMMAND:
        for (const CatalogueEntry* e : CatalogCom)
            fixed(e, e->kind);
        break;
    case CAT_USER:
        for (const char* u : users)
            items.push_back({u, catNameLength(u, 8), CAT_SHOW_CALL});
        for (const char* p = allFolders; p && *p; p += CATALOGUE_RECORD_SIZE)
            items.push_back({p, catNameLength(p, 8), CAT_SHOW_CALL});
        break;
    case CAT_ALL: {
        size_t i = 0, j = 0;
        while (i < CatalogAll.size() || j < users.size()) {
            const bool user =
                i == CatalogAll.size() || (j < users.size() && CatalogueSpecialCmp(CatalogAll[i].name, users[j]) > 0);
            if (user) {
                items.push_back({users[j], catNameLength(users[j], 8), CAT_SHOW_CALL});
                ++j;
            } else {
                fixed(&CatalogAll[i], CatalogAll[i].kind);
                ++i;
            }
        }
        break;
    }
    default:
        break;
    }
    return items;
}

void catShow(char* slot, const CatItem& item) {
    std::string text;
    if (item.kind == CAT_SHOW_BLANKS)
        text += ' ';
    text.append(item.name, static_cast<size_t>(item.length));
    if (item.kind == CAT_SHOW_CALL)
        text += '(';
    else if (item.kind == CAT_SHOW_BLANK_AFTER || item.kind == CAT_SHOW_BLANKS)
        text += ' ';
    const size_t n = text.size() < CATALOGUE_SLOT_SIZE - 1 ? text.size() : CATALOGUE_SLOT_SIZE - 1;
    std::memcpy(slot, text.data(), n);
    slot[n] = 0;
}

} // namespace

int CatalogueInCmp(const char* a, const char* b) {
    for (;;) {
        if (!*a || !*b)
            return (*a ? 1 : 0) - (*b ? 1 : 0);
        const int la = catCharLength(a), lb = catCharLength(b);
        if (la == lb && std::memcmp(a, b, static_cast<size_t>(la)) == 0) {
            a += la;
            b += lb;
            continue;
        }
        const bool letterA = catLetter(a, la), letterB = catLetter(b, lb);
        if (letterA != letterB)
            return letterA ? -1 : 1;
        if (la != lb)
            return la == 1 ? -1 : 1;
        const auto a0 = static_cast<uchar>(a[0]), b0 = static_cast<uchar>(b[0]);
        if (la == 2) {
            const auto a1 = static_cast<uchar>(a[1]), b1 = static_cast<uchar>(b[1]);
            if (letterA && a1 != b1)
                return a1 < b1 ? -1 : 1;
            if (a0 != b0)
                return a0 < b0 ? -1 : 1;
            return a1 < b1 ? -1 : 1;
        }
        if (letterA) {
            const int ca = a0 | 0x20, cb = b0 | 0x20;
            if (ca != cb)
                return ca < cb ? -1 : 1;
            return a0 < b0 ? -1 : 1; // the capital first
        }
        return a0 < b0 ? -1 : 1;
    }
}

void CatalogueInSort(char* names, int count) {
    char swap[CATALOGUE_NAME_SIZE];
    for (int i = 0; i + 1 < count; ++i) {
        for (int j = count - 1; j > i; --j) {
            char* lower = names + CATALOGUE_NAME_SIZE * (j - 1);
            char* upper = names + CATALOGUE_NAME_SIZE * j;
            if (CatalogueInCmp(lower, upper) > 0) {
                std::memcpy(swap, lower, CATALOGUE_NAME_SIZE);
                std::memcpy(lower, upper, CATALOGUE_NAME_SIZE);
                std::memcpy(upper, swap, CATALOGUE_NAME_SIZE);
            }
        }
    }
}

int CatalogueOneCharCmp(const char* name, int letter) {
    if (letter == 0)
        return name[0] == 0 ? 0 : -100;
    const uchar c = catInitial(name);
    if (letter == '*')
        return catAscii(c) ? -100 : 0;
    if (letter < 'A' || letter > 'Z')
        return -100;
    if (!catAscii(c))
        return 100;
    const int upper = c & ~0x20;
    return upper == letter ? 0 : upper > letter ? 100 : -100;
}

int CatalogueSpecialCmp(const char* catalogueName, const char* userName) {
    const int ga = catGroup(catalogueName), gb = catGroup(userName);
    if (catLetterGroup(ga) && catLetterGroup(gb))
        return CatalogueInCmp(catalogueName, userName);
    return ga - gb;
}

char* CatalogueFirstProcess() {
    const int count = ClibGetTypeCount(CONST_MCS_LIBRARY_FOLDER_NAME, MCS_TYPE_FUNCTION);
    // Room for every name and the empty one that ends the list.
    auto* list = static_cast<char*>(std::calloc(static_cast<size_t>(count) + 1, CATALOGUE_NAME_SIZE));
    if (!list)
        return nullptr;
    const int n = ClibGetTypeValNames(CONST_MCS_LIBRARY_FOLDER_NAME, MCS_TYPE_FUNCTION,
                                      reinterpret_cast<unsigned char*>(list), count);
    CatalogueInSort(list, n);
    return list;
}

void CatalogueLastProcess(char* list) { std::free(list); }

int GetCatalogue(char* page, const char* library, const char* allFolders, int category, int startLetter,
                 int* startIndex) {
    std::memset(page, 0, CATALOGUE_PAGE_SIZE);
    const std::vector<CatItem> items = catItems(category, library, category == CAT_USER ? allFolders : nullptr);
    const int count = static_cast<int>(items.size());
    if (startLetter) {
        *startIndex = -1;
        for (int i = 0; i < count; ++i) {
            char name[24] = {};
            std::memcpy(name, items[static_cast<size_t>(i)].name, static_cast<size_t>(items[static_cast<size_t>(i)].length));
            const int r = CatalogueOneCharCmp(name, startLetter);
            if (r == 0 || r == 100) {
                *startIndex = i;
                break;
            }
        }
        if (*startIndex < 0)
            return count;
    }
    const int start = *startIndex;
    for (int slot = 0; slot < CATALOGUE_SLOTS; ++slot) {
        const long index = static_cast<long>(start) + slot;
        if (index >= 0 && index < count)
            catShow(page + CATALOGUE_SLOT_SIZE * slot, items[static_cast<size_t>(index)]);
    }
    return count;
}
