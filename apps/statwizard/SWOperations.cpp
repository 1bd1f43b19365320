/*
 * Groups the wizard's operations by kind and answers what an operation allows. The tables hold
 * caption indices, while the two predicates take operation numbers, which are 4 lower.
 */
#include "apps/statwizard/SWOperations.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kOperationCaptionOffset = 4;
constexpr int kTests[] = {4, 5, 6, 7, 8, 9, 10, 11, 60, 12, 13, 14};
constexpr int kIntervals[] = {15, 16, 17, 18, 19, 20};
constexpr int kDistributions[] = {21, 22, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 57, 58};
constexpr int kInverses[] = {23, 37, 36, 38, 39, 40, 41, 59};
// Captions of the operations whose results are not drawn.
constexpr int kNotGraphable[] = {15, 16, 17, 18, 19, 20, 37, 36, 38, 39, 40, 41, 14, 59};
// Operation 16 is caption 20, the last of kIntervals. Goodness of fit was given caption 60, above
// the distributions, so IsDistribution must exclude it by name.
constexpr int kLastTestOrInterval = 16;
constexpr int kGoodnessOfFit = 56;

} // namespace

std::span<const int> SWKindCaptions(int kind) {
    switch (kind) {
    case kSWTest: return kTests;
    case kSWInterval: return kIntervals;
    case kSWDistribution: return kDistributions;
    case kSWInverse: return kInverses;
    default: return {};
    }
}

// Anything not listed counts as drawable: operation 19 is caption 23 and passes, operation 10 is
// caption 14 and does not.
bool IsGraphable(int operation) {
    const int caption = operation + kOperationCaptionOffset;
    return std::find(std::begin(kNotGraphable), std::end(kNotGraphable), caption) == std::end(kNotGraphable);
}

bool IsDistribution(int operation) { return operation > kLastTestOrInterval && operation != kGoodnessOfFit; }
