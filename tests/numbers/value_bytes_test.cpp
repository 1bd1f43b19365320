#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "numbers/Cal.h"
#include "numbers/DoubleBackend.h"
#include "numbers/Primitives.h"
#include "numbers/bcd/DefaultBackend.h"
#include "numbers/format/DisplayFormat.h"
#include "support/BcdText.h"

namespace value_bytes_test {

using namespace bcdtest;

// Numbers are compared and stored byte for byte, so a producer that leaves
// a byte of its destination unwritten (bytes 8-9 above all, which are zero)
// makes equal numbers differ and stores whatever memory held before.
// (Special values are made by their kind byte and exponent word alone; the
// readers below write them whole all the same.)
struct Producer {
    std::string name;
    std::function<void(obcd*)> make;
};

std::vector<unsigned char> madeOver(const Producer& p, unsigned char fill) {
    obcd x;
    std::memset(x.b, fill, sizeof x.b);
    p.make(&x);
    return std::vector<unsigned char>(x.b, x.b + sizeof x.b);
}

std::vector<Producer> producers() {
    std::vector<Producer> out = {
        {"Cal_shortto_OBC 0", [](obcd* x) { Cal_shortto_OBC(0, x); }},
        {"Cal_shortto_OBC -32768", [](obcd* x) { Cal_shortto_OBC(-32768, x); }},
        {"Cal_shortto_OBC 7", [](obcd* x) { Cal_shortto_OBC(7, x); }},
        {"Cal_longto_OBC 0", [](obcd* x) { Cal_longto_OBC(0, x); }},
        {"Cal_longto_OBC max", [](obcd* x) { Cal_longto_OBC(INT32_MAX, x); }},
        {"Cal_longto_OBC min", [](obcd* x) { Cal_longto_OBC(INT32_MIN, x); }},
        {"_wtoo", [](obcd* x) { _wtoo(-99, x); }},
        {"_ltoo", [](obcd* x) { _ltoo(123456789, x); }},
        {"dbl_wtoo", [](obcd* x) { dbl_wtoo(-99, x); }},
        {"dbl_ltoo", [](obcd* x) { dbl_ltoo(123456789, x); }},
        {"dbl_rtn", [](obcd* x) { obcd2 w; setDigitsAndWord(w.b, 16, 23, CALDIG, "1.25"); dbl_rtn(&w, x); }},
        {"_rtn", [](obcd* x) { obcd2 w; setDigitsAndWord(w.b, 16, 23, CALDIG, "1.25"); _rtn(&w, x); }},
        {"Cal_asciito_OBC", [](obcd* x) { char d[] = "125"; Cal_asciito_OBC(d, 1, 1, x); }},
        {"Cal_asciito_OBC zero", [](obcd* x) { char d[] = "000"; Cal_asciito_OBC(d, 1, 0, x); }},
        {"DoubleToNormalOBCD", [](obcd* x) { DoubleToNormalOBCD(x, -0.5); }},
        {"Cal_setn_OBC 10", [](obcd* x) { Cal_setn_OBC(10, x); }},
        {"Cal_setpi_OBC", [](obcd* x) { Cal_setpi_OBC(x); }},
        {"Cal_setlmin_OBC", [](obcd* x) { Cal_setlmin_OBC(x); }},
    };
    for (const char* text : {"12.5", "-3\xE4\x04-7", "0", "\xE4\x01", "\xE4\x02", "\xE4\x06", "\xE4\x07",
                             "\xE4\x08", "\xE4\x0B", "1x"}) {
        out.push_back({std::string("QD_codech_OBC ") + text, [text](obcd* x) { QD_codech_OBC(text, x); }});
    }
    for (int part = 0; part < 3; ++part) {
        out.push_back({"Cal_dms_Main part " + std::to_string(part), [part](obcd* x) {
                           const obcd v = X("-12.5125");
                           obcd parts[3] = {*x, *x, *x};
                           Cal_dms_Main(&v, &parts[0], &parts[1], &parts[2]);
                           *x = parts[part];
                       }});
    }
    return out;
}

TEST(ValueBytes, EveryProducerWritesAllTwelveBytes) {
    for (const Producer& p : producers()) {
        const std::vector<unsigned char> over0 = madeOver(p, 0x00);
        const std::vector<unsigned char> overFF = madeOver(p, 0xFF);
        EXPECT_EQ(overFF, over0) << p.name;
        EXPECT_EQ(overFF[8], 0) << p.name;
        EXPECT_EQ(overFF[9], 0) << p.name;
    }
}

} // namespace value_bytes_test
