#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MathTestSupport.h"
#include "core/streams/MemoryFileSystem.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/DMSMathObject.h"
#include "mathedit/DeltaDerivMathObject.h"
#include "mathedit/DerivativeMathObject.h"
#include "mathedit/DivideMathObject.h"
#include "mathedit/FourierMathObject.h"
#include "mathedit/HeavisideMathObject.h"
#include "mathedit/IntegralMathObject.h"
#include "mathedit/LimitMathObject.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MathObjectStorage.h"
#include "mathedit/MatrixMathObject.h"
#include "mathedit/NthDerivativeMathObject.h"
#include "mathedit/OBCDMathObject.h"
#include "mathedit/PieceWiseMathObject.h"
#include "mathedit/RootMathObject.h"
#include "mathedit/SumMathObject.h"
#include "mathedit/UnaryMathObject.h"
#include "mathedit/windows/MultiLineMathInput.h"
#include "support/BcdText.h"

namespace storage_tests {

using namespace mathtest;
using streamtest::Bytes;

Bytes Stored(const CLinearMathObject& o) {
    return streamtest::WriteTwoPass([&](QDWriteFile& f) { o->Write(f); });
}

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A stored regular text leaf.
Bytes L(const std::string& text, bool bold = false) {
    Bytes b{2, 1, static_cast<unsigned char>(bold ? 1 : 0), 0, 0, 0, static_cast<unsigned char>(text.size())};
    for (char c : text) b.push_back(static_cast<unsigned char>(c));
    return b;
}

// Reads one object; the file's error code comes back in error.
CLinearMathObject ReadBack(const Bytes& bytes, int& error) {
    streamtest::Reader r(bytes);
    CLinearMathObject o(LinearMathObject::Read(r.file));
    error = r.file.GetErrorCode();
    return o;
}

// Kinds and texts of a tree, depth first, for comparing trees.
std::string Shape(const CLinearMathObject& o) {
    struct Walk : LMOFunctional {
        std::string out;
        void ApplyRecursive(LinearMathObject* object) override {
            out += "(" + std::to_string(object->Type());
            if (object->Type() == LinearMathObject::KindText || object->Type() == LinearMathObject::KindNumber) {
                auto* leaf = static_cast<StringMathObject*>(object);
                out += std::string(":") + leaf->Text().Text() + (leaf->IsBold() ? "b" : "");
            }
            object->ApplyFunctional(this);
            out += ")";
        }
        void Apply(LinearMathObject*) override {}
    } walk;
    walk.ApplyRecursive(o.Get());
    return walk.out;
}

template <typename Kind, typename... Parts>
CLinearMathObject Make(Parts... parts) {
    return CLinearMathObject(new Kind(parts...));
}

CLinearMathObject Grid(short rows, short columns, std::vector<std::string> texts) {
    auto* a = new SMathInputArray(rows, columns);
    for (size_t i = 0; i < texts.size(); ++i)
        a->SetElement(static_cast<short>(i / columns), static_cast<short>(i % columns), Leaf(texts[i].c_str()));
    return CLinearMathObject(a);
}

// Guards the stored bytes of the kinds with parts, in their stated order on
// the medium (which differs from the text order for sums and integrals).
TEST(MathStorage, BytesOfTheKinds) {
    kittest::Toolkit kit;
    const struct {
        CLinearMathObject object;
        Bytes bytes;
    } cases[] = {
        {Make<FourierMathObject>(Leaf("f"), Leaf("t"), Leaf("w")), Join({{29}, L("f"), L("t"), L("w")})},
        {Make<InvFourierMathObject>(Leaf("f"), Leaf("t"), Leaf("w")), Join({{30}, L("f"), L("t"), L("w")})},
        {Make<LaplaceMathObject>(Leaf("f"), Leaf("t"), Leaf("s")), Join({{31}, L("f"), L("t"), L("s")})},
        {Make<InvLaplaceMathObject>(Leaf("f"), Leaf("s"), Leaf("t")), Join({{32}, L("f"), L("s"), L("t")})},
        {Make<DeltaMathObject>(Leaf("x")), Join({{25}, L("x")})},
        {Make<DeltaDerivMathObject>(Leaf("x"), Leaf("2")), Join({{26}, L("x"), L("2")})},
        {Make<GammaMathObject>(Leaf("x")), Join({{27}, L("x")})},
        {Make<HeavisideMathObject>(Leaf("x")), Join({{28}, L("x")})},
        {Make<NthDerivativeMathObject>(Leaf("f"), Leaf("x"), Leaf("3")), Join({{33}, L("f"), L("x"), L("3")})},
        {Make<PieceWiseMathObject>(Grid(1, 2, {"v", "c"})), Join({{36, 16, 0, 1, 0, 2}, L("v"), L("c")})},
        {Make<SumMathObject>(Leaf("f"), Leaf("k"), Leaf("1"), Leaf("n")),
         Join({{9}, L("f"), L("1"), L("n"), L("k")})},
        {Make<IntegralMathObject>(Leaf("f"), Leaf("a"), Leaf("b"), Leaf("x")),
         Join({{15}, L("f"), L("a"), L("b"), L("x")})},
        {Make<LogMathObject>(Leaf("8"), Leaf("2")), Join({{21}, L("8"), L("2")})},
        {Make<LimitMathObject>(Leaf("f"), Leaf("x"), Leaf("0")), Join({{11}, L("f"), L("x"), L("0")})},
        {BoldLeaf("b"), L("b", true)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Stored(c.object), c.bytes) << c.object->Type();
}

// Guards rows on the medium: balanced trees of two-part kind-1 nodes, and
// filler leaves for rows of fewer than two members.
TEST(MathStorage, RowsAsBalancedTrees) {
    kittest::Toolkit kit;
    const Bytes f = Join({{3}, L("1"), L("2")});
    auto frac = [] { return Make<DivideMathObject>(Leaf("1"), Leaf("2")); };
    EXPECT_EQ(Stored(RowOf({Leaf("a"), frac(), Leaf("c")})), Join({{1}, L("a"), {1}, f, L("c")}));
    EXPECT_EQ(Stored(RowOf({Leaf("a"), frac(), Leaf("c"), frac()})),
              Join({{1, 1}, L("a"), f, {1}, L("c"), f}));
    EXPECT_EQ(Stored(RowOf({frac()})), Join({{1}, L(""), f}));
    EXPECT_EQ(Stored(RowOf({})), Join({{1}, L(""), L("")}));
    // Multi-line text is stored as a row.
    CLinearMathObject lines(new MultiLineMathInput(RowOf({Leaf("a"), frac()})));
    EXPECT_EQ(Stored(lines)[0], 1);
}

// Guards the round trip of every kind and of nested trees: the same tree,
// rows as vectored rows, and the same linear text.
TEST(MathStorage, EveryKindReadsBackAsTheSameTree) {
    kittest::Toolkit kit;
    auto frac = [] { return Make<DivideMathObject>(Leaf("1"), BoldLeaf("2")); };
    const CLinearMathObject objects[] = {
        Leaf("text"),
        BoldLeaf("bold"),
        CLinearMathObject(new OBCDMathObject(QDString("2.5"), bcdtest::X("2.5"))),
        frac(),
        Make<SquareRootMathObject>(Leaf("2")),
        Make<ParenthesesMathObject>(Leaf("a")),
        Make<AbsMathObject>(Leaf("-1")),
        RowOf({Leaf("x"), Make<PowerMathObject>(Leaf("2"))}),
        Make<SumMathObject>(Leaf("k"), Leaf("k"), Leaf("1"), Leaf("n")),
        Make<ProductMathObject>(Leaf("k"), Leaf("k"), Leaf("1"), Leaf("5")),
        Make<LimitMathObject>(Leaf("f"), Leaf("x"), Leaf("0+")),
        Make<RootMathObject>(Leaf("8"), Leaf("3")),
        Make<DerivativeMathObject>(Leaf("f"), Leaf("x")),
        Make<IntegralMathObject>(Leaf("f"), Leaf("a"), Leaf("b"), Leaf("x")),
        Grid(2, 2, {"1", "2", "3", "4"}),
        Make<MatrixMathObject>(Grid(2, 2, {"1", "2", "3", "4"})),
        Make<ListMathObject>(RowOf({Leaf("1,2"), frac()})),
        Make<SimEqMathObject>(Grid(2, 1, {"x+y=1", "x-y=3"}), Leaf("x,y")),
        Make<LogMathObject>(Leaf("8"), Leaf("2")),
        Make<DeltaMathObject>(Leaf("x")),
        Make<DeltaDerivMathObject>(Leaf("x"), Leaf("2")),
        Make<GammaMathObject>(Leaf("x")),
        Make<HeavisideMathObject>(Leaf("x")),
        Make<FourierMathObject>(Leaf("f(t)"), Leaf("t"), Leaf("w")),
        Make<InvFourierMathObject>(Leaf("g"), Leaf("w"), Leaf("t")),
        Make<LaplaceMathObject>(Leaf("f"), Leaf("t"), Leaf("s")),
        Make<InvLaplaceMathObject>(Leaf("F"), Leaf("s"), Leaf("t")),
        Make<NthDerivativeMathObject>(Leaf("f"), Leaf("x"), Leaf("2")),
        Make<PieceWiseMathObject>(Grid(2, 2, {"x+1", "x<0", "x", ""})),
        Make<DMSMathObject>(Leaf("12"), Leaf("30"), Leaf("5")),
        // Nested: a row holding a fraction inside a root inside a sum.
        RowOf({Leaf("a"),
               Make<SumMathObject>(Make<RootMathObject>(RowOf({frac(), Leaf("+b")}), Leaf("3")), Leaf("k"),
                                   Leaf("1"), Leaf("n")),
               Leaf("c"), frac()}),
    };
    for (const CLinearMathObject& o : objects) {
        int error = -1;
        CLinearMathObject back = ReadBack(Stored(o), error);
        ASSERT_TRUE(back.Get()) << o->Type();
        EXPECT_EQ(error, 0) << o->Type();
        EXPECT_EQ(Shape(back), Shape(o)) << o->Type();
        EXPECT_EQ(Text(back), Text(o)) << o->Type();
    }
    // The n-th derivative's order copy is its order again.
    int error = 0;
    CLinearMathObject nth = ReadBack(Stored(Make<NthDerivativeMathObject>(Leaf("f"), Leaf("x"), Leaf("2"))), error);
    auto* n = static_cast<NthDerivativeMathObject*>(nth.Get());
    EXPECT_EQ(n->OrderCopy().Get(), n->Order().Get());
}

// Guards how rows come back: one member alone, no members as an empty
// leaf, multi-line text as a vectored row, and an older kind-24 record
// with its line-end character.
TEST(MathStorage, RowsReadBackAsVectoredRows) {
    kittest::Toolkit kit;
    int error = 0;
    auto frac = [] { return Make<DivideMathObject>(Leaf("1"), Leaf("2")); };
    CLinearMathObject one = ReadBack(Stored(RowOf({frac()})), error);
    EXPECT_EQ(one->Type(), LinearMathObject::KindDivide);
    CLinearMathObject none = ReadBack(Stored(RowOf({})), error);
    EXPECT_EQ(none->Type(), LinearMathObject::KindText);
    EXPECT_EQ(none->m_length, 0);
    CLinearMathObject four = ReadBack(Join({{1, 1}, L("a"), L("b", true), {1}, L("c"), Join({{3}, L("1"), L("2")})}), error);
    ASSERT_EQ(four->Type(), LinearMathObject::KindVectoredRow);
    EXPECT_EQ(Describe(four), "row['a' 'b'b 'c' box]");
    CLinearMathObject lines(new MultiLineMathInput(RowOf({Leaf("a"), frac()})));
    CLinearMathObject back = ReadBack(Stored(lines), error);
    EXPECT_EQ(back->Type(), LinearMathObject::KindVectoredRow);
    EXPECT_EQ(Text(back), Text(lines));
    CLinearMathObject old = ReadBack(Join({{24, '\r'}, L("ab"), L("cd", true)}), error);
    EXPECT_EQ(error, 0);
    ASSERT_EQ(old->Type(), LinearMathObject::KindVectoredRow);
    EXPECT_EQ(Describe(old), "row['ab\r' 'cd'b]");
    // A binary row is stored like any row and comes back as a vectored row.
    CLinearMathObject twoPart(RowOf({Leaf("x"), frac()}));
    EXPECT_EQ(ReadBack(Stored(twoPart), error)->Type(), LinearMathObject::KindVectoredRow);
}

// Guards the mend: the weight of a leaf or number survives a round trip
// whatever fonts the toolkit's roles hold.
TEST(MathStorage, BoldSurvivesWhateverTheFontRoles) {
    kittest::Toolkit kit;
    KitFont* saved25 = KitTextThing::GetDefaultFont(RegularTextFontRole);
    KitFont* saved26 = KitTextThing::GetDefaultFont(BoldTextFontRole);
    KitFont* math = KitTextThing::GetDefaultFont(MathFontRole);
    // Bold role the math font; then regular and bold one font.
    const std::pair<KitFont*, KitFont*> roles[] = {{saved25, math}, {saved26, saved26}, {math, math}};
    for (auto [regular, bold] : roles) {
        KitTextThing::SetDefaultFont(RegularTextFontRole, regular);
        KitTextThing::SetDefaultFont(BoldTextFontRole, bold);
        for (const bool weight : {false, true}) {
            CLinearMathObject leaf = Leaf("w");
            static_cast<StringMathObject*>(leaf.Get())->SetBold(weight);
            auto* number = new OBCDMathObject(QDString("1"), bcdtest::X("1"));
            number->SetBold(weight);
            for (const CLinearMathObject& o : {leaf, CLinearMathObject(number)}) {
                const Bytes bytes = Stored(o);
                EXPECT_EQ(bytes[2], weight ? 1 : 0);
                int error = 0;
                CLinearMathObject back = ReadBack(bytes, error);
                EXPECT_EQ(static_cast<StringMathObject*>(back.Get())->IsBold(), weight);
            }
        }
    }
    KitTextThing::SetDefaultFont(RegularTextFontRole, saved25);
    KitTextThing::SetDefaultFont(BoldTextFontRole, saved26);
}

// Guards invalid kind bytes: error 415 and an empty leaf in their place, so
// the tree stays well formed; as a part, the whole read fails.
TEST(MathStorage, InvalidKindBytes) {
    kittest::Toolkit kit;
    for (const int kind : {0, 5, 12, 22, 23, 38, 40, 255}) {
        int error = 0;
        CLinearMathObject o = ReadBack(Bytes{static_cast<unsigned char>(kind)}, error);
        ASSERT_TRUE(o.Get()) << kind;
        EXPECT_EQ(o->Type(), LinearMathObject::KindText);
        EXPECT_EQ(o->m_length, 0);
        EXPECT_EQ(error, QDFile::ErrException) << kind;
    }
    int error = 0;
    EXPECT_EQ(ReadBack(Join({{3}, L("1"), {40}}), error).Get(), nullptr);
    EXPECT_EQ(error, QDFile::ErrException);
}

// Guards cut streams: every cut of a stored tree fails with null and the
// stream's short-read error, parts read so far released; an error raised
// inside a part is never replaced on the way out.
TEST(MathStorage, CutStreamsFail) {
    kittest::Toolkit kit;
    const Bytes whole =
        Stored(RowOf({Leaf("a"), Make<DivideMathObject>(Leaf("1"), Leaf("2")),
                      Make<PieceWiseMathObject>(Grid(1, 2, {"v", "c"})),
                      CLinearMathObject(new OBCDMathObject(QDString("2"), bcdtest::X("2")))}));
    for (size_t n = 0; n < whole.size(); ++n) {
        int error = 0;
        CLinearMathObject o = ReadBack(Bytes(whole.begin(), whole.begin() + static_cast<long>(n)), error);
        EXPECT_EQ(o.Get(), nullptr) << n;
        // An array whose cells cannot all be there is a bad size.
        EXPECT_TRUE(error == QDFile::ErrMalloc || error == QDFile::ErrBadLength) << n << " " << error;
    }
    // A fraction cut after its first part.
    int error = 0;
    EXPECT_EQ(ReadBack(Join({{3}, L("1")}), error).Get(), nullptr);
    EXPECT_EQ(error, QDFile::ErrMalloc);
    // A bad array deep in a row keeps its own code.
    EXPECT_EQ(ReadBack(Join({{1}, L("a"), {3, 18, 16, 0, 0, 0, 0}, L("b")}), error).Get(), nullptr);
    EXPECT_EQ(error, QDFile::ErrBadLength);
}

// Guards the mends on sizes: an array needs rows and columns of at least
// one and a cell count that fits, a text may not run past the stream; all
// are refused before anything is allocated or read.
TEST(MathStorage, BadSizesAreRefused) {
    kittest::Toolkit kit;
    const struct {
        Bytes bytes;
        int error;
    } cases[] = {
        {Join({{16, 0, 0, 0, 1}, L("a")}), QDFile::ErrBadLength},
        {Join({{16, 0, 1, 0, 0}, L("a")}), QDFile::ErrBadLength},
        {Join({{16, 0xFF, 0xFF, 0, 1}, L("a")}), QDFile::ErrBadLength},
        {Join({{16, 0x7F, 0xFF, 0x7F, 0xFF}, L("a")}), QDFile::ErrBadLength},
        {Join({{16, 0x01, 0x00, 0x01, 0x00}, L("a")}), QDFile::ErrBadLength},
        // More cells than bytes left.
        {Join({{18, 16, 0, 100, 0, 100}, L("a")}), QDFile::ErrBadLength},
        // A text longer than the stream, and a negative length.
        {Bytes{2, 1, 0, 0, 0, 0x10, 0, 'a'}, QDFile::ErrMalloc},
        {Bytes{2, 1, 0, 0, 0x10, 0, 0, 'a'}, QDFile::ErrBadLength},
        {Bytes{2, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF}, QDFile::ErrBadLength},
    };
    int k = 0;
    for (const auto& c : cases) {
        int error = 0;
        EXPECT_EQ(ReadBack(c.bytes, error).Get(), nullptr) << k;
        EXPECT_EQ(error, c.error) << k++;
    }
    // A row whose parts together pass the largest cursor index.
    const std::string half(16384, 'x');
    Bytes big{1};
    for (int i = 0; i < 2; ++i) {
        Bytes leaf{2, 1, 0, 0, 0, 0x40, 0x00};
        leaf.insert(leaf.end(), half.begin(), half.end());
        big.insert(big.end(), leaf.begin(), leaf.end());
    }
    int error = 0;
    EXPECT_EQ(ReadBack(big, error).Get(), nullptr);
    EXPECT_EQ(error, QDFile::ErrBadLength);
}

// Guards the nesting bound: a tree at the limit reads, one level deeper is
// refused with file error 7 instead of exhausting the stack.
TEST(MathStorage, NestingIsBounded) {
    kittest::Toolkit kit;
    for (const int levels : {kMaxStoredDepth, kMaxStoredDepth + 1, 100000}) {
        Bytes nested(static_cast<size_t>(levels), 6);
        const Bytes leaf = L("x");
        nested.insert(nested.end(), leaf.begin(), leaf.end());
        int error = 0;
        CLinearMathObject o = ReadBack(nested, error);
        if (levels <= kMaxStoredDepth) {
            EXPECT_TRUE(o.Get());
            EXPECT_EQ(error, 0);
        } else {
            EXPECT_EQ(o.Get(), nullptr);
            EXPECT_EQ(error, kErrTreeTooDeep);
        }
    }
}

// A tree levels deep made of the kinds in turn (each holding the next in
// one part, with leaves, numbers, arrays and rows beside it), so that every
// kind's bytes are passed over when it lies too deep.
CLinearMathObject MixedNest(int levels) {
    CLinearMathObject t = Leaf("x");
    for (int i = 0; i < levels; ++i) {
        switch (i % 8) {
        case 0: t = Make<DivideMathObject>(t, Leaf("2")); break;
        case 1: t = Make<SumMathObject>(t, Leaf("k"), Leaf("1"), Leaf("n")); break;
        case 2: t = Make<LimitMathObject>(t, Leaf("x"), Leaf("0")); break;
        case 3: t = RowOf({Leaf("a"), t, CLinearMathObject(new OBCDMathObject(QDString("2.5"), bcdtest::X("2.5")))}); break;
        case 4: {
            CLinearMathObject g = Grid(2, 2, {"1", "2", "3", "4"});
            g->GetArray()->SetElement(1, 0, t);
            t = Make<MatrixMathObject>(g);
            break;
        }
        case 5: t = Make<PowerMathObject>(t); break;
        case 6: t = Make<SimEqMathObject>(Grid(1, 1, {"x=1"}), t); break;
        default: t = Make<ParenthesesMathObject>(t); break;
        }
    }
    return t;
}

// Guards a tree too deep to read: it is refused with error 7 but passed
// over whole, at any depth and of any kinds, so that what follows it in
// the stream (the next history line) still reads.
TEST(MathStorage, TooDeepTreesArePassedOver) {
    kittest::Toolkit kit;
    const Bytes after = L("next");
    const Bytes x = L("x");
    const Bytes parentheses = Join({Bytes(100000, 6), x});
    // Piecewise records around lone values: each value goes into a grid as
    // it is read, so 200 stored levels would write back as 400.
    const Bytes piecewise = Join({Bytes(200, 36), x});
    for (const Bytes& deep : {parentheses, Stored(MixedNest(400)), piecewise}) {
        streamtest::Reader r(Join({deep, after}));
        CLinearMathObject tooDeep(LinearMathObject::Read(r.file));
        EXPECT_EQ(tooDeep.Get(), nullptr);
        EXPECT_EQ(r.file.GetErrorCode(), kErrTreeTooDeep);
        r.file.SetErrorCode(0);
        CLinearMathObject next(LinearMathObject::Read(r.file));
        ASSERT_TRUE(next.Get());
        EXPECT_EQ(Text(next), "next");
        EXPECT_TRUE(r.file.IsNotError());
    }
    // Bytes that are no tree stop the passing over with an error.
    Bytes bad(300, 6);
    bad.push_back(40);
    bad.insert(bad.end(), after.begin(), after.end());
    int error = 0;
    EXPECT_EQ(ReadBack(bad, error).Get(), nullptr);
    EXPECT_NE(error, 0);
    EXPECT_NE(error, kErrTreeTooDeep);
}

// Guards the one depth bound of the editor and the reader: StoredDepth
// says a tree fits exactly when it reads back, for nests of every kind
// around the bound and for rows whose halves add levels.
TEST(MathStorage, StoredDepthAgreesWithTheReader) {
    kittest::Toolkit kit;
    std::vector<CLinearMathObject> trees;
    for (int levels = 100; levels <= 220; levels += 3)
        trees.push_back(MixedNest(levels));
    for (int levels = kMaxStoredDepth - 3; levels <= kMaxStoredDepth + 1; ++levels) {
        CLinearMathObject p = Leaf("1");
        for (int i = 0; i < levels; ++i)
            p = Make<PowerMathObject>(p);
        trees.push_back(p);
        // A long row puts its members several levels down.
        trees.push_back(RowOf({Leaf("a"), Leaf("b"), Leaf("c"), Leaf("d"), Leaf("e"), p}));
    }
    int fitting = 0;
    for (const CLinearMathObject& t : trees) {
        const Bytes bytes = Stored(t);
        int error = 0;
        CLinearMathObject back = ReadBack(bytes, error);
        const bool fits = StoredDepth(t.Get()) <= kMaxStoredDepth;
        fitting += fits;
        EXPECT_EQ(back.Get() != nullptr, fits) << StoredDepth(t.Get());
        EXPECT_EQ(error, fits ? 0 : kErrTreeTooDeep);
        if (back.Get()) {
            EXPECT_EQ(StoredDepth(back.Get()), StoredDepth(t.Get()));
            EXPECT_EQ(Stored(back), bytes);
        }
    }
    // Both sides of the bound were met.
    EXPECT_GT(fitting, 5);
    EXPECT_LT(fitting, static_cast<int>(trees.size()) - 5);
}

// Guards what is written always reading back: a block of cells is stored
// as the array of its cells; a piecewise record around a non-array part
// keeps that part as its value.
TEST(MathStorage, BlocksAndOddRecordsStayInStep) {
    kittest::Toolkit kit;
    CLinearMathObject matrix = Make<MatrixMathObject>(Grid(2, 2, {"1", "2", "3", "4"}));
    CLinearMathObject block(new MathInputSubarray(matrix, 0, 1, 1, 1));
    // The block followed by a leaf: the leaf must still be found.
    const Bytes bytes = Join({{1}, Stored(block), L("z")});
    int error = 0;
    CLinearMathObject back = ReadBack(bytes, error);
    EXPECT_EQ(error, 0);
    ASSERT_EQ(back->Type(), LinearMathObject::KindVectoredRow);
    auto* row = AsRow(back);
    ASSERT_EQ(row->MemberCount(), 2);
    LinearMathObject* array = row->Member(0);
    ASSERT_EQ(array->Type(), LinearMathObject::KindArray);
    EXPECT_EQ(Text(CLinearMathObject(array)), "[2],[4]");
    EXPECT_EQ(Text(CLinearMathObject(row->Member(1))), "z");

    CLinearMathObject odd = ReadBack(Join({{36}, L("v")}), error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(Text(odd), "piecewise(,v,)");
}

} // namespace storage_tests
