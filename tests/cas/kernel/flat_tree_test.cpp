#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Parser.h"
#include "cas/kernel/UtlConvertTree.h"
#include "numbers/obcd.h"
#include "cas/support/ParseFixture.h"

using namespace castest;

namespace {

class FlatTreeTest : public CasTest {
protected:
    void TearDown() override {
        CASByteSwapping(0);
        SetCASisIncoming(0);
        CasTest::TearDown();
    }

    static std::vector<uint8_t> DeviceFlat(alg_expr_node* tree) {
        const int swapping = CASByteSwapping(1);
        const int incoming = SetCASisIncoming(0);
        std::vector<uint8_t> bytes = Flat(tree);
        CASByteSwapping(swapping);
        SetCASisIncoming(incoming);
        return bytes;
    }

    // Reads bytes held in a block of exactly their size; 0 or the code raised.
    static int ReadExact(const std::vector<uint8_t>& bytes, alg_expr_node** out = nullptr) {
        auto* block = static_cast<unsigned char*>(std::malloc(bytes.size()));
        std::memcpy(block, bytes.data(), bytes.size());
        alg_expr_node* tree = nullptr;
        const int code = alg_run_guarded([&] { tree = alg_unserialize_bounded(block, bytes.size()); });
        std::free(block);
        if (out) *out = code ? nullptr : tree;
        return code;
    }

    static alg_expr_node* Node(uint8_t tag, std::initializer_list<alg_expr_node*> ops) {
        alg_expr_node* n = alg_create_tagged(tag, 0);
        for (alg_expr_node* op : ops) alg_append(n, op);
        return alg_compute_numeric_flag(n);
    }

    // n factorial nodes around a symbol, as flat bytes in native order.
    static std::vector<uint8_t> NestedFlat(int n) {
        std::vector<uint8_t> b(2);
        for (int i = 0; i < n; ++i) b.insert(b.end(), {0x21, 0x01, 0x00});
        b.insert(b.end(), {0x03, 0x00, 0x00, 'x', 0, 0, 0, 0, 0, 0, 0});
        while (b.size() % 4) b.push_back(0);
        const auto size = static_cast<uint16_t>(b.size());
        std::memcpy(b.data(), &size, 2);
        return b;
    }
};

TEST_F(FlatTreeTest, IntegerBytesInBothOrders) {
    EXPECT_EQ(Hex(Flat(Int("300"))), "10 00 01 02 00 00 02 2C 01 00 00 00 00 00 00 00");
    EXPECT_EQ(Hex(DeviceFlat(Int("300"))), "00 10 01 00 02 00 02 2C 01 00 00 00 00 00 00 00");
}

TEST_F(FlatTreeTest, RealBytesInBothOrders) {
    // Mantissa bytes as the value holds them; only the exponent word (bytes
    // 10-11 of the value) follows the byte order.
    alg_expr_node* r = exCreateReal(bcdtest::X("1.5"));
    EXPECT_EQ(Hex(Flat(r)), "14 00 02 00 00 01 50 00 00 00 00 00 00 00 00 00 10 00 00 00");
    const std::vector<uint8_t> device = DeviceFlat(r);
    EXPECT_EQ(Hex(device), "00 14 02 00 00 01 50 00 00 00 00 00 00 00 00 10 00 00 00 00");
    CASByteSwapping(1);
    SetCASisIncoming(1);
    alg_expr_node* back = nullptr;
    ASSERT_EQ(ReadExact(device, &back), 0);
    EXPECT_EQ(TextFree(back), "1.5");
    alg_delete(r);
}

// A real's flat tree written straight from its value must be the bytes of
// its serialized node; anything but an ordinary number, a short buffer or
// device order is left to the node's way, with the buffer untouched.
TEST_F(FlatTreeTest, RealValueWrittenDirectlyAsItsNodeIs) {
    for (const char* text : {"1.5", "0", "-2.5", "1E-99", "-9.99999999999999E99", "123456789012345", "-1E-999",
                             "3.14159265358979"}) {
        const obcd x = bcdtest::X(text);
        alg_expr_node* r = exCreateReal(x);
        const std::vector<uint8_t> want = Flat(r);
        alg_delete(r);
        std::vector<uint8_t> got(want.size() + 8, 0xAA);
        ASSERT_TRUE(alg_serialize_real_value(x, got.data(), static_cast<unsigned>(got.size()))) << text;
        EXPECT_EQ(Hex(std::vector<uint8_t>(got.begin(), got.begin() + want.size())), Hex(want)) << text;
        EXPECT_EQ(got[want.size()], 0xAA) << text << ": nothing written past the tree";
    }
    obcd special[4];
    Cal_setinfp_OBC(&special[0]);
    Cal_setundef_OBC(&special[1]);
    Cal_seterr_OBC(2, &special[2]);
    Cal_settrue_OBC(&special[3]);
    std::vector<uint8_t> buffer(32, 0xAA);
    for (const obcd& x : special)
        EXPECT_FALSE(alg_serialize_real_value(x, buffer.data(), 32));
    const obcd one = bcdtest::X("1");
    EXPECT_FALSE(alg_serialize_real_value(one, buffer.data(), 19));
    CASByteSwapping(1);
    EXPECT_FALSE(alg_serialize_real_value(one, buffer.data(), 32));
    CASByteSwapping(0);
    EXPECT_EQ(buffer, std::vector<uint8_t>(32, 0xAA));
}

TEST_F(FlatTreeTest, NegativeIntegerSignMovesToBitSevenInDeviceOrder) {
    const std::vector<uint8_t> device = DeviceFlat(Int("-5"));
    EXPECT_EQ(Hex(device), "00 0C 01 00 01 80 01 05 00 00 00 00");

    CASByteSwapping(1);
    SetCASisIncoming(1);
    alg_expr_node* back = nullptr;
    ASSERT_EQ(ReadExact(device, &back), 0);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(alg_integer_of(back)->flags, IP_SIGN);
    EXPECT_EQ(TextFree(back), "-5");
}

TEST_F(FlatTreeTest, LeafRecords) {
    // A symbol of eight characters has no terminator in its record.
    alg_expr_node* eight = Sym("abcdefgh");
    EXPECT_EQ(Hex(Flat(eight)), "10 00 03 00 00 61 62 63 64 65 66 67 68 00 00 00");
    alg_expr_node* back = alg_unserialize(Flat(eight).data());
    EXPECT_EQ(std::string(alg_symbol_name(back), 8), "abcdefgh");
    EXPECT_EQ(alg_payload(back)[8], 0);
    alg_delete(back);
    alg_delete(eight);

    // A string without text writes its terminator alone.
    alg_expr_node* empty = exCreateString2("");
    EXPECT_EQ(Hex(Flat(empty)), "08 00 04 00 00 00 00 00");
    back = alg_unserialize(Flat(empty).data());
    ASSERT_EQ(back->tag, TAG_STRING);
    EXPECT_EQ(alg_string_of(back), nullptr);
    alg_delete(back);
    alg_delete(empty);

    // A null tree is a size word and padding, and reads as no tree.
    EXPECT_EQ(Hex(Flat(nullptr)), "04 00 00 00");
    EXPECT_EQ(alg_unserialize(Flat(nullptr).data()), nullptr);
}

TEST_F(FlatTreeTest, StaleCountIsRecountedFromTheChain) {
    alg_expr_node* sum = Node(TAG_PLUS, {Sym("a"), Sym("b"), Sym("c")});
    sum->count = 2;
    const std::vector<uint8_t> bytes = Flat(sum);
    EXPECT_EQ(sum->count, 3);
    EXPECT_EQ(bytes[2], TAG_PLUS);
    EXPECT_EQ(bytes[3], 3);
    EXPECT_EQ(TextFree(alg_unserialize(bytes.data())), "(+ a b c)");
    alg_delete(sum);
}

TEST_F(FlatTreeTest, ReadTreesLoseTheirFlagsButNotNumeric) {
    alg_expr_node* sum = Node(TAG_PLUS, {Sym("a"), Int("2")});
    sum->flags = ALG_FINAL;
    alg_expr_node* back = alg_unserialize(Flat(sum).data());
    EXPECT_EQ(back->flags, 0);
    EXPECT_EQ(back->rest->operand->flags, ALG_NUMERIC);
    alg_delete(back);
    alg_delete(sum);
}

TEST_F(FlatTreeTest, BoundVariablesComeBackProtected) {
    alg_expr_node* d = Node(TAG_DIFF, {Node(TAG_POWER, {Sym("x"), Int("2")}), Sym("x")});
    const std::vector<uint8_t> bytes = Flat(d);
    EXPECT_EQ(TextFree(alg_unserialize(bytes.data())), "(#117 (#34 (#116 (^ x 2) x) x) x)");

    // Lite parsing reads the operator as it was stored.
    set_lite_parse_flag(1);
    EXPECT_EQ(TextFree(alg_unserialize(bytes.data())), "(#34 (^ x 2) x)");
    set_lite_parse_flag(0);

    // The in-place conversion keeps the stored operator as it is.
    std::vector<uint8_t> converted = bytes;
    ASSERT_EQ(UtlConvertTree(converted.data(), 0), 0);
    EXPECT_EQ(converted, DeviceFlat(d));
    ASSERT_EQ(UtlConvertTree(converted.data(), 1), 0);
    EXPECT_EQ(converted, bytes);
    alg_delete(d);
}

// A tree read back is written with its protection; read again, it must
// come back as it was written, not protected once more (a document saved
// and opened over and over grew by a layer each time). Each bound
// operator, and one whose body is protected for another variable, which
// still needs its own.
TEST_F(FlatTreeTest, ProtectedRecordsReadBackAsWritten) {
    struct Case {
        const char* name;
        alg_expr_node* tree;
    };
    const Case cases[] = {
        {"derivative", Node(TAG_DIFF, {Node(TAG_POWER, {Sym("x"), Int("2")}), Sym("x"), Int("1")})},
        {"integral", Node(TAG_INTEGRAL, {Sym("x"), Sym("y")})},
        {"limit", Node(TAG_LIM, {Node(TAG_TIMES, {Sym("x"), Sym("y")}), Sym("x"), Int("0")})},
        {"product", Node(TAG_PRODUCT_RANGE, {Sym("k"), Sym("k"), Int("1"), Int("3")})},
        {"sum", Node(TAG_SUM_RANGE, {Sym("k"), Sym("k"), Int("1"), Int("3")})},
        {"nested", Node(TAG_INTEGRAL, {Node(TAG_SUM_RANGE, {Sym("k"), Sym("k"), Int("1"), Sym("x")}), Sym("x")})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        alg_expr_node* once = alg_unserialize(Flat(c.tree).data());
        ASSERT_EQ(once->tag, TAG_UNPROTECT);
        const std::vector<uint8_t> written = Flat(once);
        alg_expr_node* twice = alg_unserialize(written.data());
        EXPECT_EQ(Text(twice), Text(once));
        EXPECT_EQ(Hex(Flat(twice)), Hex(written));
        alg_delete(twice);
        alg_delete(once);
        alg_delete(c.tree);
    }

    // Protected for another variable: the operator's own is still added.
    alg_expr_node* other = Node(TAG_INTEGRAL, {Node(TAG_PROTECT, {Sym("x"), Sym("y")}), Sym("x")});
    EXPECT_EQ(TextFree(alg_unserialize(Flat(other).data())), "(#117 (#35 (#116 (#116 x y) x) x) x)");
    alg_delete(other);
}

TEST_F(FlatTreeTest, ConversionMatchesTheWriterInBothOrders) {
    obcd r = bcdtest::X("-1.25E-7");
    alg_expr_node* direct = exCreateDirect("main\\f");
    alg_expr_node* tree = Node(TAG_LIST, {Int("-70000"), exCreateReal(r), Sym("x"), exCreateString2("t\"x"), direct,
                                          Rat("3", "4"), Node(TAG_PLUS, {Sym("y"), Int("0")})});
    const std::vector<uint8_t> native = Flat(tree);
    const std::vector<uint8_t> device = DeviceFlat(tree);
    ASSERT_NE(native, device);

    std::vector<uint8_t> buffer = native;
    ASSERT_EQ(UtlConvertTree(buffer.data(), 0), 0);
    EXPECT_EQ(Hex(buffer), Hex(device));
    ASSERT_EQ(UtlConvertTree(buffer.data(), 1), 0);
    EXPECT_EQ(Hex(buffer), Hex(native));

    // Device data reads back to the same tree.
    CASByteSwapping(1);
    SetCASisIncoming(1);
    alg_expr_node* back = nullptr;
    ASSERT_EQ(ReadExact(device, &back), 0);
    CASByteSwapping(0);
    EXPECT_EQ(TextFree(back), Text(tree));
    alg_delete(tree);
}

TEST_F(FlatTreeTest, TooLargeTreesMeasureZeroAndAreNeverWrittenEmpty) {
    alg_expr_node* fits = exCreateString2(std::string(65526, 'a').c_str());
    alg_expr_node* over = exCreateString2(std::string(65527, 'a').c_str());
    EXPECT_EQ(alg_sizeofW(fits), 65532);
    EXPECT_EQ(ex_sizeof(over), 65531);
    EXPECT_EQ(alg_sizeofW(over), 0);

    alg_delete(fits);
    alg_delete(over);

    // Each error resets the heap, so each write is of a tree of its own.
    std::vector<uint8_t> buffer(8, 0xEE);
    const auto write = [&](unsigned size) {
        return alg_run_guarded([&] {
            alg_expr_node* t = exCreateString2(std::string(65527, 'a').c_str());
            alg_serialize(&t, buffer.data(), size);
        });
    };
    EXPECT_EQ(write(0), 4);
    EXPECT_EQ(write(2), 31);
    EXPECT_EQ(buffer, std::vector<uint8_t>(8, 0xEE));
    // A size too small for the tree stops the writer at the buffer's end.
    EXPECT_EQ(write(8), 4);
    EXPECT_EQ(alg_sizeof_check(0), 4);
    EXPECT_EQ(alg_sizeof_check(2), 31);
    EXPECT_EQ(alg_sizeof_check(16), 0);
}

TEST_F(FlatTreeTest, DamagedDataIsRefusedWithoutReadingPastIt) {
    struct Case {
        const char* what;
        const char* bytes;
    };
    const Case cases[] = {
        {"size word beyond the buffer", "10 00 03 00 00 61 00 00 00 00 00 00"},
        {"integer of no digits", "0C 00 01 00 00 00 00 00 00 00 00 00"},
        {"integer of 255 digits", "0C 00 01 FF 00 00 FF 00 00 00 00 00"},
        {"integer digits past the size", "0C 00 01 14 00 00 14 01 02 03 04 05"},
        {"integer without its zero bytes", "08 00 01 01 00 00 01 05"},
        {"string without terminator", "08 00 04 00 00 61 62 63"},
        {"direct text without terminator", "08 00 D5 01 00 61 62 63"},
        {"real cut short", "0C 00 02 00 00 10 00 00 00 00 00 00"},
        {"symbol cut short", "08 00 03 00 00 61 62 63"},
        {"count the bytes cannot hold", "10 00 0D 88 13 03 00 00 61 00 00 00 00 00 00 00"},
        {"second operand missing", "10 00 0D 02 00 03 00 00 61 00 00 00 00 00 00 00"},
        {"derivative without its variable", "10 00 22 01 00 03 00 00 78 00 00 00 00 00 00 00"},
        {"record head cut short", "08 00 0D 02 00 0D 02 00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadExact(Bytes(c.bytes)), 31) << c.what;
        std::vector<uint8_t> converted = Bytes(c.bytes);
        EXPECT_EQ(UtlConvertTree(converted.data(), 0, static_cast<uint32_t>(converted.size())), 31) << c.what;
        EXPECT_EQ(converted, Bytes(c.bytes)) << c.what;
    }
}

TEST_F(FlatTreeTest, NumbersOfAWrongShapeAreRefused) {
    // The records are well formed; what they hold is no number the number
    // code can work on.
    struct Case {
        const char* what;
        const char* bytes;
    };
    const Case cases[] = {
        {"rational of one operand", "10 00 05 01 00 01 01 00 00 01 02 00 00 00 00 00"},
        {"rational over a symbol",
         "1C 00 05 02 00 01 01 00 00 01 02 00 00 00 00 03 00 00 78 00 00 00 00 00 00 00 00 00"},
        {"complex of one operand", "10 00 06 01 00 01 01 00 00 01 02 00 00 00 00 00"},
        {"pi without its value", "08 00 08 00 00 00 00 00"},
        {"error node holding a symbol", "10 00 57 01 00 03 00 00 78 00 00 00 00 00 00 00"},
        {"negation of nothing", "08 00 78 00 00 00 00 00"},
        {"negation of two operands",
         "1C 00 78 02 00 03 00 00 78 00 00 00 00 00 00 00 03 00 00 79 00 00 00 00 00 00 00 00"},
        {"power of one operand", "10 00 0E 01 00 03 00 00 78 00 00 00 00 00 00 00"},
        {"relation of one side", "10 00 48 01 00 03 00 00 78 00 00 00 00 00 00 00"},
        {"equation of no sides", "08 00 46 00 00 00 00 00"},
        {"marker holding an operand", "10 00 58 01 00 03 00 00 78 00 00 00 00 00 00 00"},
        {"truth value holding an operand", "10 00 D4 01 00 03 00 00 78 00 00 00 00 00 00 00"},
        {"power of nothing below a sum", "14 00 0D 02 00 0E 00 00 03 00 00 78 00 00 00 00 00 00 00 00"},
        {"real digit above 9", "14 00 02 00 00 0A 00 00 00 00 00 00 00 00 00 00 10 00 00 00"},
        {"real digit above 9 in the middle", "14 00 02 00 00 01 00 00 00 C0 00 00 00 00 00 10 00 00 00 00"},
        {"real last digit above 9", "14 00 02 00 00 01 00 00 00 00 00 00 00 00 0B 10 00 00 00 00"},
        {"real exponent word out of range", "14 00 02 00 00 01 00 00 00 00 00 00 00 00 00 00 20 00 00 00"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadExact(Bytes(c.bytes)), 31) << c.what;

    // Special values carry no digits to check; an empty error node is one.
    alg_expr_node* back = nullptr;
    ASSERT_EQ(ReadExact(Bytes("14 00 02 00 00 40 00 00 00 00 00 00 00 00 00 00 10 00 00 00"), &back), 0);
    EXPECT_EQ(back->tag, TAG_REAL);
    ASSERT_EQ(ReadExact(Bytes("08 00 57 00 00 00 00 00"), &back), 0);
    EXPECT_EQ(back->tag, TAG_ERROR);
}

TEST_F(FlatTreeTest, CommandsHoldTheArgumentCountsTheParserAccepts) {
    struct Case {
        const char* what;
        const char* bytes;
    };
    // Printing or evaluating these reached for an argument that was not there.
    const Case refused[] = {
        {"dim of nothing", "08 00 84 00 00 00 00 00"},
        {"dim of nothing below a sum", "14 00 0D 02 00 84 00 00 03 00 00 78 00 00 00 00 00 00 00 00"},
        {"sine of two operands",
         "1C 00 15 02 00 03 00 00 78 00 00 00 00 00 00 00 03 00 00 79 00 00 00 00 00 00 00 00"},
        {"nCr of one operand", "10 00 68 01 00 03 00 00 78 00 00 00 00 00 00 00"},
        {"product range of one operand", "10 00 27 01 00 03 00 00 78 00 00 00 00 00 00 00"},
        {"store of one operand", "10 00 EC 01 00 03 00 00 78 00 00 00 00 00 00 00"},
    };
    for (const Case& c : refused) EXPECT_EQ(ReadExact(Bytes(c.bytes)), 31) << c.what;

    // Commands that stand bare, and nodes that are no command, keep any count
    // the parser lets them have.
    const Case kept[] = {
        {"bare rand", "08 00 D1 00 00 00 00 00"},
        {"bare cursor", "08 00 D8 00 00 00 00 00"},
        {"sum of one operand", "10 00 0D 01 00 03 00 00 78 00 00 00 00 00 00 00"},
        {"empty list", "08 00 07 00 00 00 00 00"},
    };
    for (const Case& c : kept) EXPECT_EQ(ReadExact(Bytes(c.bytes)), 0) << c.what;

    // Typed entries come back, also with the arguments the parser adds.
    for (const char* text : {"dim({1,2})", "nCr(5,2)", "diff(x^2)", "integral(x)", "solve(x=1)", "taylor(sin(x),x,3)",
                             "rand()", "conicsForm(x^2+y^2=1,1)", "fourier(f,t,w)", "log(8,2)"}) {
        char* buffer = strdup(text);
        int position = 0;
        int16_t code = 0;
        alg_expr_node* tree = nullptr;
        ASSERT_EQ(alg_run_guarded([&] { tree = alg_parse(buffer, &position, &code); }), 0) << text;
        std::free(buffer);
        ASSERT_NE(tree, nullptr) << text;
        ASSERT_EQ(code, 0) << text;
        const std::vector<uint8_t> bytes = Flat(tree);
        alg_expr_node* back = nullptr;
        EXPECT_EQ(ReadExact(bytes, &back), 0) << text << ": " << Text(tree);
        alg_delete(back);
        alg_delete(tree);
    }
}

TEST_F(FlatTreeTest, IntegersComeBackInNormalForm) {
    // -5 stored with a zero digit on top, and a negative zero: the integer
    // code relies on the normal form (a rational over such a zero never
    // finished simplifying).
    alg_expr_node* back = nullptr;
    ASSERT_EQ(ReadExact(Bytes("10 00 01 02 00 01 02 05 00 00 00 00 00 00 00 00"), &back), 0);
    EXPECT_EQ(Text(back), "-5");
    EXPECT_EQ(back->count, 1);
    EXPECT_EQ(alg_integer_of(back)->length, 1);
    ASSERT_EQ(ReadExact(Bytes("10 00 01 02 00 01 02 00 00 00 00 00 00 00 00 00"), &back), 0);
    EXPECT_EQ(Text(back), "0");
    EXPECT_EQ(alg_integer_of(back)->flags, 0);
    EXPECT_EQ(back->count, 1);
}

TEST_F(FlatTreeTest, NestingDepthIsLimited) {
    alg_expr_node* tree = nullptr;
    ASSERT_EQ(ReadExact(NestedFlat(CAS_MAX_TREE_DEPTH - 1), &tree), 0);
    EXPECT_EQ(tree->tag, TAG_FACTORIAL);
    EXPECT_EQ(ReadExact(NestedFlat(CAS_MAX_TREE_DEPTH)), 7);

    std::vector<uint8_t> deepest = NestedFlat(CAS_MAX_TREE_DEPTH - 1);
    EXPECT_EQ(UtlConvertTree(deepest.data(), 0), 0);
    std::vector<uint8_t> deeper = NestedFlat(CAS_MAX_TREE_DEPTH);
    const std::vector<uint8_t> before = deeper;
    EXPECT_EQ(UtlConvertTree(deeper.data(), 0), 7);
    EXPECT_EQ(deeper, before);

    // Writing a tree that deep is refused as well.
    alg_expr_node* deep = Sym("x");
    for (int i = 0; i < CAS_MAX_TREE_DEPTH; ++i) deep = alg_create_unary(TAG_FACTORIAL, deep);
    EXPECT_EQ(alg_run_guarded([&] { alg_sizeofW(deep); }), 7);
}

TEST_F(FlatTreeTest, ConversionInsideACalculationRaisesItsCode) {
    std::vector<uint8_t> bad = Bytes("08 00 04 00 00 61 62 63");
    EXPECT_EQ(UtlConvertTree(bad.data(), 0), 31);
    EXPECT_EQ(alg_run_guarded([&] { UtlConvertTree(bad.data(), 0); }), 31);
    EXPECT_EQ(has_error_set(), 0);
}

TEST_F(FlatTreeTest, SwapHelpers) {
    unsigned char word[2] = {1, 2};
    __SwapWord(word);
    EXPECT_EQ(word[0], 2);
    unsigned char dword[4] = {1, 2, 3, 4};
    SwapObject(dword, 4);
    EXPECT_EQ(Hex(std::vector<uint8_t>(dword, dword + 4)), "04 03 02 01");
    unsigned char real[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xAA, 0xBB};
    SwapObject(real, 12);
    EXPECT_EQ(real[10], 0xBB);
    EXPECT_EQ(real[11], 0xAA);

    // Sign and status move between bits 0-3 and bits 7, 4-6; the rest drops.
    unsigned char flags = 0x09 | 0x40;
    SetCASisIncoming(0);
    SwapIpFlags(&flags);
    EXPECT_EQ(flags, 0xC0);
    SetCASisIncoming(1);
    SwapIpFlags(&flags);
    EXPECT_EQ(flags, 0x09);
}

} // namespace
