/*
 * Maps small caption indexes to message numbers through one constant table, so callers never
 * handle the numbers themselves, and passes list references on to the engine's splitter. Neither
 * function keeps state.
 */
#include "apps/statwizard/SWCaptions.h"

#include "apps/stat-engine/ListSelectComboBox.h"
#include "system/Messages.h"

namespace {

// Message number of each caption index.
constexpr short kCaptionMessages[kSWCaptionCount] = {
    0,    40,   2083, 1990,                                                        // 0-3
    595,  596,  597,  598,  599,  600,  601,  602,  603,  604,  605,               // 4-14 tests
    2101, 2102, 2103, 2104, 2105, 2106,                                            // 15-20 intervals
    612,  613,  614,  615,  616,  617,  618,  619,  620,  621,  622,  623,  624,  625, 626, // 21-35
    2166, 2167, 2168, 2169, 2170, 2171,                                            // 36-41 inverse
    1991, 131,  593,  594,  173,  719,  1991, 1993, 1994, 2239,                    // 42-51
    1995, 840,  1450, 141,  140,                                                   // 52-56
    2215, 2216, 2217, 2238, 117,                                                   // 57-61
};

} // namespace

const char* GetCaptionText(int index) {
    if (index <= 0 || index >= kSWCaptionCount) return nullptr;
    // The table position is the caption index, so caption 4 fetches message 595; inserting an
    // entry in the middle would shift every later caption.
    return GetLang(kCaptionMessages[index]);
}

// Only adapts the pointer types: the splitting and the result come from SplitListReference, which
// writes into the caller's two buffers.
bool GetListPath(const unsigned char* text, unsigned char* folder, unsigned char* name) {
    return SplitListReference(reinterpret_cast<const char*>(text), reinterpret_cast<char*>(folder),
                              reinterpret_cast<char*>(name));
}
