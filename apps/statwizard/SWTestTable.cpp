#include "apps/statwizard/SWTestTable.h"

#include "system/Messages.h"

namespace {

constexpr SWOperationInfo kNone{};

// Name, command, description, arguments, results, choice, offset, kinds.
constexpr SWOperationInfo kOperations[kSWOperationCount] = {
    {595, "OneSampleZTest", 1958, 7, 6, 1, 4, 1, 0},
    {596, "TwoSampleZTest", 1959, 11, 9, 1, 4, 1, 1},
    {597, "OnePropZTest", 1960, 4, 5, 0, 0, 1, 0},
    {598, "TwoPropZTest", 1961, 5, 8, 0, 0, 1, 0},
    {599, "OneSampleTTest", 1962, 7, 6, 1, 4, 2, 0},
    {600, "TwoSampleTTest", 1963, 12, 11, 1, 4, 2, 1},
    {601, "LinRegTTest", 1964, 4, 11, 0, 0, 2, 9},
    {602, "ChiTest", 1965, 1, 5, 0, 0, 3, 0},
    {603, "TwoSampleFTest", 1966, 9, 9, 1, 4, 4, 1},
    {604, "OneWayANOVA", 1967, 6, 8, 0, 0, 8, 0},
    {605, "TwoWayANOVA", 1968, 16, 18, 0, 0, 0, 0},
    {2101, "OneSampleZInt", 1969, 6, 5, 1, 4, 1, 6},
    {2102, "TwoSampleZInt", 1970, 11, 8, 1, 4, 1, 7},
    {2103, "OnePropZInt", 1971, 3, 4, 0, 0, 1, 4},
    {2104, "TwoPropZInt", 1972, 5, 6, 0, 0, 1, 5},
    {2105, "OneSampleTInt", 1973, 6, 5, 1, 4, 2, 6},
    {2106, "TwoSampleTInt", 1974, 12, 10, 1, 4, 2, 7},
    {612, "NormPD", 1975, 3, 4, 0, 0, 1, 2},
    {613, "NormCD", 1976, 4, 5, 0, 0, 1, 3},
    {614, "InvNormCD", 1977, 4, 5, 0, 4, 1, 8},
    {615, "TPD", 1978, 2, 3, 0, 0, 2, 2},
    {616, "TCD", 1979, 3, 4, 0, 0, 2, 3},
    {617, "ChiPD", 1980, 2, 3, 0, 0, 3, 2},
    {618, "ChiCD", 1981, 3, 4, 0, 0, 3, 3},
    {619, "FPD", 1982, 3, 4, 0, 0, 4, 2},
    {620, "FCD", 1983, 4, 5, 0, 0, 4, 3},
    {621, "BinomialPD", 1984, 3, 4, 0, 0, 5, 2},
    {622, "BinomialCD", 1985, 4, 5, 0, 0, 5, 3},
    {623, "PoissonPD", 1986, 2, 3, 0, 0, 6, 2},
    {624, "PoissonCD", 1987, 3, 4, 0, 0, 6, 3},
    {625, "GeoPD", 1988, 2, 3, 0, 0, 7, 2},
    {626, "GeoCD", 1989, 3, 4, 0, 0, 7, 3},
    {2166, "InvChiCD", 2160, 2, 3, 0, 0, 0, 0},
    {2167, "InvTCD", 2161, 2, 3, 0, 0, 0, 0},
    {2168, "InvFCD", 2162, 3, 4, 0, 0, 0, 0},
    {2169, "InvBinomialCD", 2163, 3, 7, 0, 0, 0, 0},
    {2170, "InvPoissonCD", 2164, 2, 6, 0, 0, 0, 0},
    {2171, "InvGeoCD", 2165, 2, 6, 0, 0, 0, 0},
    kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
    {2215, "hypergeoPD", 2218, 4, 5, 0, 0, 9, 2},
    {2216, "hypergeoCD", 2219, 5, 6, 0, 0, 9, 3},
    {2217, "InvHypergeoCD", 2220, 4, 8, 0, 0, 0, 0},
    {2238, "ChiGOFTest", 2241, 5, 4, 0, 0, 3, 0},
};

} // namespace

const SWOperationInfo* GetOperationInfo(int operation) {
    if (operation < 0 || operation >= kSWOperationCount || !kOperations[operation].command) return nullptr;
    return &kOperations[operation];
}

const char* GetOperationCommand(int operation) {
    const SWOperationInfo* info = GetOperationInfo(operation);
    return info ? info->command : "";
}

const char* GetOperationDescription(int operation) {
    const SWOperationInfo* info = GetOperationInfo(operation);
    return info ? GetLangText(info->descriptionMessage) : "";
}

bool HasListVariableChoice(int operation) {
    const SWOperationInfo* info = GetOperationInfo(operation);
    return info && info->listVariableChoice != 0;
}
