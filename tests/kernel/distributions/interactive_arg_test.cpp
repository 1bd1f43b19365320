#include <gtest/gtest.h>

#include <string>

#include "kernel/distributions/GetInteractiveArg.h"

namespace {

// Guards the argument names the popups draw as labels: the Greek ones in
// the calculator's two-byte codes (UTF-8 bytes showed as unknown glyphs),
// and no name of any distribution command in another encoding.
TEST(InteractiveArg, NamesAreInTheCalculatorsCodes) {
    const struct {
        int item, n;
        const char* name;
    } symbols[] = {
        {637, 1, "\xED\x78"},  // normPDf: population standard deviation
        {637, 2, "\xED\x72"},  // and mean
        {639, 2, "\xED\x78"},  // invNormCDf, after the tail setting
        {648, 1, "\xED\x71"},  // poissonPDf: mean
        {656, 1, "\xED\x71"},  // invPoissonCDf
    };
    for (const auto& s : symbols) EXPECT_STREQ(GetInteractiveArg(s.item, s.n, 0), s.name) << s.item << "/" << s.n;

    for (int item = 637; item <= 677; ++item)
        for (int n = 0; const char* name = GetInteractiveArg(item, n, 0); ++n) {
            // ASCII, or a two-byte code whose lead byte is 0xEC-0xEE.
            for (const unsigned char* c = reinterpret_cast<const unsigned char*>(name); *c; ++c) {
                if (*c < 0x80) continue;
                EXPECT_TRUE(*c >= 0xEC && *c <= 0xEE && c[1] >= 0x01) << item << "/" << n;
                if (c[1]) ++c;
            }
        }
}

} // namespace
