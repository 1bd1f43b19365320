/*
 * Builds the value table of up to three sequences, given by recurrence (types 3136 to 3139) or
 * directly in n (type 3140), and sums one sequence over a range. recursion() and sigma() each put
 * a Cache on the stack for the length of their run; the accessors for values and cells work
 * through it while it is set and go straight to main memory otherwise. Both runs check the range,
 * seed the initial terms and let rec_init place n. They then advance n by one per step, evaluating
 * the needed formulas before the recurrence moves on.
 */
#include "apps/table/Recursion.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/graph/SequenceGetMCSGraph.h"
#include "apps/graph/ViewWindow.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/table/RecursionConvert.h"
#include "cas/kernel/BcdTrees.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/GraphEval.h"
#include "cas/kernel/Modes.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateChars.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "mathedit/intermediate/InterMediateProgram.h"
#include "numbers/CalArith.h"
#include "numbers/CalComplex.h"
#include "numbers/CalDigitRounding.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalRounding.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "system/SetupFlags.h"

using namespace graphbcd;

namespace {

constexpr char kRecFolder[] = "system";
constexpr char kRecWork[] = "@APLWORK";
// Indexed by the work codes 0 to 6: the running sum of sequence k (1 to 6) is code k - 1, and n is
// code 6.
const char* const kRecWorkNames[7] = {"rec_as", "rec_bs", "rec_cs", "rec_eas", "rec_ebs", "rec_ecs", "rec_n"};
// As a two-byte code this name is 0xE447, the one inside the range of GetRec_Var that it refuses:
// it names the table matrix, not a real number.
const unsigned char kRecTable[3] = {0xE4, 0x47, 0};

constexpr int kRecStart = 0xE445, kRecEnd = 0xE446, kRecNSeq = 0xE448;
// Three initial values for each sequence s (0 to 2). For s = 1 and index 2 the code is 0xE449 + 3
// + 2 = 0xE44E.
constexpr int kRecInitial = 0xE449;  // + 3 s + index
constexpr int kRecCurrent = 0xE4D1;  // + s
// The term after the current one, used by the two-term recurrences. The codes are 0xE439, 0xE43E
// and 0xE443 for s = 0, 1 and 2.
constexpr int kRecFollowing = 0xE439; // + 5 s

void RecNameOf(int code, char* name) {
    name[0] = static_cast<char>(code >> 8);
    name[1] = static_cast<char>(code & 0xFF);
    name[2] = 0;
}

// out is changed only when the read succeeds, so a caller may put a default in it after a failure.
int RecReadReal(const char* folder, const char* name, obcd& out) {
    obcd v{};
    if (BMCSReadData(folder, name, 0, sizeof v.b, v.b) != 0)
        return 1;
    out = v;
    return 0;
}

int RecWriteReal(const char* folder, const char* name, const obcd& v) {
    // Overwriting in place is tried first. When it fails, because the variable is absent or does
    // not fit for instance, it is deleted and made again as a real; 4 means that this failed too.
    if (BMCSOverWriteData(folder, name, 0, sizeof v.b, v.b) == 0)
        return 0;
    BMCSDeleteVariable(folder, name);
    return BMCSCreateVariable(folder, name, MCS_TYPE_REAL, sizeof v.b, v.b) ? 4 : 0;
}

// Counts the set bits among the three starting at from. With flags 0x140, bits 6 and 8 are set, so
// from 6 gives 2.
int RecBits(int flags, int from) {
    int n = 0;
    for (int i = 0; i < 3; ++i)
        n += (flags >> (from + i)) & 1;
    return n;
}

// The integer part of v (v finite), clamped to the range of an int.
long RecIntegerPart(obcd v) {
    // v is a copy, so truncating it leaves the caller's number alone. A number the conversion
    // refuses becomes the limit of its own sign.
    Cal_int_OBC(&v);
    int32_t n = 0;
    if (Cal_tolong_OBC(&v, &n))
        return IsNegative(v) ? -2147483647L : 2147483647L;
    return n;
}

} // namespace

// What one build or sum holds besides main memory: the converted formulas,
// the values it has read or written (the terms and n go to main memory at
// once, since the formulas read them there; the sums, rec_n and the range
// at the end), and the table's cells until the build is done. Main memory
// is searched by name, so this keeps the rows from searching it over and
// over.
struct Recursion::Cache {
    // The rewritten formulas in intermediate code (empty: not convertible).
    std::vector<char> converted[7];
    // Tells a formula not yet converted from one whose conversion failed: both have empty code,
    // but the failed one is not tried again in this run.
    bool made[7] = {};
    int type = 3136;
    // False during a sum: wr_rec_ and recursion_Do then write no cells.
    bool table = true;
    // By sequence number 1 to 6, the sequences its formula refers to, bit j - 1 standing for
    // sequence j. Entry 0 is unused.
    int depends[7] = {};
    struct Value {
        int code;
        obcd v;
        // Set while the value here is newer than the one in main memory; Flush writes just these.
        bool dirty;
    };
    // Find returns a pointer into this vector, which a later push_back may make invalid. Do not
    // keep one across a call that can add a value.
    std::vector<Value> values;
    int rows = 0, columns = 0;
    int mode = -1;  // the table mode, read once
    // Row after row, so a cell is at row * columns + column. Being non-empty is also the sign that
    // the table lives here rather than in the matrix.
    std::vector<obcd> cells;
    // One mark per cell, kept beside the values because an undefined cell is stored in the matrix
    // as another kind of element.
    std::vector<unsigned char> undefined;

    Value* Find(int code) {
        for (Value& v : values)
            if (v.code == code)
                return &v;
        return nullptr;
    }
    // Work values and the range wait for the end; n and the terms do not.
    static bool Deferred(int code) { return (code >= 0 && code <= 6) || code == 0xE445 || code == 0xE446; }
};

int Recursion::CurrentType() {
    // The setting is clamped to 0 to 3, so an odd stored value still gives one of the recurrence
    // types 3136 to 3139.
    return SheetR() != 0 ? 3140 : 3136 + std::clamp(GetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE), 0, 3);
}

// Width of one sequence's block: the term, the running sum if wanted, then the derived columns
// that ExtraColumns fills. Mode 3 has two of those, so with sums a block is 4 wide.
int Recursion::ColumnsPerSequence(int mode, int sum) {
    const int s = sum ? 1 : 0;
    switch (mode) {
    case 0: return 1 + s;
    case 3: return 3 + s;
    default: return 2 + s;
    }
}

int Recursion::Mode() {
    if (!cache)
        return std::clamp(Table(), 0, 4);
    // -1 means not read yet. Reading once also keeps the column layout the same from the creation
    // of the table to its last column.
    if (cache->mode < 0)
        cache->mode = std::clamp(Table(), 0, 4);
    return cache->mode;
}

int Recursion::TypeOf(int k, int type) const {
    if (k > 3)
        return 3140;
    // Sequences 1 to 3 are recurrences even while the explicit sheet is in use, so for them 3140
    // is replaced by the recurrence type from the setup.
    return type != 3140 ? type : 3136 + std::clamp(GetGSETUP_FLAG(GSETUP_SEQUENCE_TYPE), 0, 3);
}

// ---- variables ----------------------------------------------------------------

int Recursion::get_rec_range(int code, obcd& out) {
    if (cache)
        if (Cache::Value* v = cache->Find(code)) {
            out = v->v;
            return 0;
        }
    const int e = ReadRange(code, out);
    // Kept as clean: the value just came from main memory and needs no writing back.
    if (!e && cache)
        cache->values.push_back({code, out, false});
    return e;
}

// A variable that cannot be read is created with a default, 5 for the range end and 0 for the
// others. A first use therefore gives a usable range of 0 to 5, and an error means that the
// creation failed.
int Recursion::ReadRange(int code, obcd& out) {
    if (code >= 0 && code <= 6) {
        if (RecReadReal(kRecWork, kRecWorkNames[code], out) == 0)
            return 0;
        out = Num(0);
        return RecWriteReal(kRecWork, kRecWorkNames[code], out);
    }
    char name[3];
    RecNameOf(code, name);
    if (RecReadReal(kRecFolder, name, out) == 0)
        return 0;
    out = Num(code == kRecEnd ? 5 : 0);
    return RecWriteReal(kRecFolder, name, out);
}

int Recursion::GetRec_Var(int code, obcd& out) {
    const int type = CurrentType();
    // The range ends and the initial values are open to every type; 0xE448 is left out here but
    // let in again through work. The current terms need a recurrence type, and the following terms
    // a two-term one. Any other code is answered with 2.
    bool allowed = code >= 0xE445 && code <= 0xE454 && code != 0xE447 && code != kRecNSeq;
    const bool work = (code >= 0 && code <= 6) || code == kRecNSeq;
    if (type == 3140)
        allowed = allowed || work;
    else
        allowed = allowed || work || (code >= 0xE4D1 && code <= 0xE4D3) ||
                  ((type == 3138 || type == 3139) && (code == 0xE439 || code == 0xE43E || code == 0xE443));
    if (!allowed)
        return 2;
    return get_rec_range(code, out);
}

int Recursion::SetRec_Var(int code, const obcd& value) {
    if (cache) {
        Cache::Value* v = cache->Find(code);
        if (!v) {
            cache->values.push_back({code, value, false});
            // Taken after the push_back, which may have moved the values.
            v = &cache->values.back();
        }
        v->v = value;
        // Deferred values stop here and report success; a failure to store them shows up only in
        // Flush. The others fall through and are written at once as well.
        if (Cache::Deferred(code)) {
            v->dirty = true;
            return 0;
        }
    }
    return WriteVar(code, value);
}

int Recursion::Flush() {
    int e = 0;
    if (!cache)
        return 0;
    for (Cache::Value& v : cache->values)
        if (v.dirty) {
            // Cleared before the write, so a second Flush does nothing more. One failed write does
            // not stop the others, but makes the result 4.
            v.dirty = false;
            if (WriteVar(v.code, v.v))
                e = 4;
        }
    return e;
}

int Recursion::WriteVar(int code, const obcd& value) {
    if (code >= 0 && code <= 6)
        return RecWriteReal(kRecWork, kRecWorkNames[code], value);
    char name[3];
    RecNameOf(code, name);
    return RecWriteReal(kRecFolder, name, value);
}

obcd& Recursion::Cal_add_round_OBC(obcd& a, const obcd& b) {
    // The addition takes a pointer to a changeable operand, so b is copied first. The sum is
    // rounded after each term, and a is both changed and returned.
    obcd right = b;
    Cal_add_OBC(&a, &right);
    Cal_round_OBC(&a);
    return a;
}

// Goes through SetRec_Var, so during a run n changes in the cache and reaches rec_n with the
// Flush. The formulas see their index in kRecNSeq instead.
int Recursion::rec_n_inc1(int step) {
    obcd n{};
    if (get_rec_range(RecN, n))
        return 4;
    return SetRec_Var(RecN, graphbcd::Add(n, Num(step)));
}

// ---- formulas -----------------------------------------------------------------

int Recursion::GetRecFuncSel(int k) {
    int selected = 0;
    char* text = nullptr;
    // Sequences 1 to 3 and 4 to 6 share the numbers 1 to 3, and the type tells them apart. For
    // example, k = 5 asks for number 2 with type 3140.
    SequenceGetMCSGraph((k - 1) % 3 + 1, &text, &selected, TypeOf(k, cache ? cache->type : CurrentType()));
    return selected;
}

const char* Recursion::GetRecFuncPoint(int k) {
    char* text = nullptr;
    int selected = 0;
    if (k < 1 || k > 6 || !SequenceGetMCSGraph((k - 1) % 3 + 1, &text, &selected,
                                                TypeOf(k, cache ? cache->type : CurrentType())))
        return nullptr;
    return text;
}

// Converts the explicit formulas into the variables 0xE4D4 to 0xE4D6, with kRecNSeq as their
// parameter. Both runs do this before evaluating anything. An entry without text is passed over.
void Recursion::PrepareExplicit() {
    for (int n = 1; n <= 3; ++n) {
        char* text = nullptr;
        int selected = 0;
        if (!SequenceGetMCSGraph(n, &text, &selected, 3140) || !text)
            continue;
        const std::string converted = RecursionConvert(QDString(text)).Text();
        char name[3];
        RecNameOf(0xE4D4 + n - 1, name);
        BMCSDeleteVariable(kRecFolder, name);
        char parameter[3];
        RecNameOf(kRecNSeq, parameter);
        unsigned char record[8] = {};
        record[4] = static_cast<unsigned char>(selected);
        int position = 0;
        InterMediate_ConvertMacro2(kRecFolder, name, converted.c_str(), parameter, record, &position);
    }
}

// Finds which sequences formula k mentions by looking for their codes in its converted text. Bits
// 0 to 2 stand for sequences 1 to 3, which have two codes each, and bits 3 to 5 for sequences 4 to
// 6. No formula, or one that does not convert, gives 0.
int Recursion::rec_code_search(int k) {
    const char* text = GetRecFuncPoint(k);
    if (!text)
        return 0;
    int status = 0;
    const QDString code = ConvertToInterMediate(QDString(text), &status);
    if (status)
        return 0;
    static const struct {
        int bit;
        uint16_t codes[2];
    } kFind[] = {{0, {0xE436, 0xE437}}, {1, {0xE43B, 0xE43C}}, {2, {0xE440, 0xE441}},
                 {3, {0xE455, 0xE455}}, {4, {0xE456, 0xE456}}, {5, {0xE457, 0xE457}}};
    int found = 0;
    for (const auto& f : kFind)
        for (uint16_t c : f.codes) {
            int offset = 0;
            if (InterMediate_SearchCode(code.Text(), c, &offset))
                found |= 1 << f.bit;
        }
    return found;
}

// Builds the flags that steer a run: bits 0 to 5 mark the sequences 1 to 6 to compute, bits 6 to
// 11 the same sequences to show. It reports no errors; the result is 0 whatever the formulas hold.
int Recursion::rec_syntax_check(int& flags) {
    int depends[7] = {};
    for (int k = 1; k <= 6; ++k)
        depends[k] = rec_code_search(k);
    for (int k = 1; k <= 6; ++k) {
        // Adds what the directly named sequences refer to. If 1 names 2 and 2 names 3, depends[1]
        // goes from 2 to 2 | 4 = 6.
        int widened = depends[k];
        for (int j = 1; j <= 6; ++j)
            if (depends[k] & (1 << (j - 1)))
                widened |= depends[j];
        depends[k] = widened;
    }
    flags = 0;
    const int type = cache ? cache->type : CurrentType();
    for (int k = 1; k <= 3; ++k) {
        const int at = type == 3140 ? k + 3 : k;
        char* text = nullptr;
        int selected = 0;
        if (!SequenceGetMCSGraph(k, &text, &selected, TypeOf(at, type)) || !selected)
            continue;
        // Ticking the second sequence sets bits 7 and 1 (130) for a recurrence type, and bits 10
        // and 4 (1040) for type 3140.
        flags |= type == 3140 ? (1 << (9 + k - 1)) | (1 << (3 + k - 1)) : (1 << (6 + k - 1)) | (1 << (k - 1));
        // What a ticked sequence refers to is computed too, but gets no column, since these bits
        // stay below 6.
        flags |= depends[at];
    }
    if (cache)
        std::copy(depends, depends + 7, cache->depends);
    return 0;
}

// ---- the table ------------------------------------------------------------------

int Recursion::InitRectbl(int rows, int columns) {
    // Removes the old matrix first and empties the cached cells with it. They are filled again
    // only after the new matrix exists, so a failed creation leaves no cells behind.
    DelRectbl();
    char folder[9] = "system";
    char name[9] = {};
    std::memcpy(name, kRecTable, 3);
    if (ClibCreateMatrix(folder, name, sizeof(obcd), static_cast<uint32_t>(rows), static_cast<uint32_t>(columns),
                         MCS_TYPE_REAL))
        return 4;
    if (cache) {
        cache->rows = rows;
        cache->columns = columns;
        cache->cells.assign(static_cast<size_t>(rows) * static_cast<size_t>(columns), obcd{});
        cache->undefined.assign(cache->cells.size(), 0);
    }
    return 0;
}

void Recursion::DelRectbl() {
    BMCSDeleteVariable(kRecFolder, kRecTable);
    if (cache) {
        // With the cells empty, the cell accessors turn to the matrix again.
        cache->cells.clear();
        cache->undefined.clear();
    }
}

namespace {

bool RecInBuffer(int row, int column, int rows, int columns) {
    // A column past the edge has to be refused by itself: its computed index could still fall
    // inside the cells, but in the next row.
    return row >= 0 && column >= 0 && row < rows && column < columns;
}

} // namespace

int Recursion::GetRectblData(obcd& out, int row, int column) {
    if (cache && !cache->cells.empty()) {
        if (!RecInBuffer(row, column, cache->rows, cache->columns))
            return 4;
        const size_t i = static_cast<size_t>(row) * static_cast<size_t>(cache->columns) + static_cast<size_t>(column);
        // An undefined cell is a successful read. The result 4 is kept for a place outside the
        // table.
        out = cache->undefined[i] ? Undefined() : cache->cells[i];
        return 0;
    }
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int type = 0;
    if (ClibGetMatElementInfo(kRecFolder, kRecTable, static_cast<uint32_t>(row), static_cast<uint32_t>(column), &size, &data,
                              &type) != 0)
        return 4;
    // In the matrix an undefined cell is an element of another type, so whatever is not a real of
    // at least this size reads as undefined.
    if (type != 1 || size < sizeof(obcd) || !data)
        out = Undefined();
    else
        std::memcpy(&out, data, sizeof(obcd));
    return 0;
}

int Recursion::SetRectblData(const obcd& value, int row, int column) {
    if (cache && !cache->cells.empty()) {
        if (!RecInBuffer(row, column, cache->rows, cache->columns))
            return 4;
        const size_t i = static_cast<size_t>(row) * static_cast<size_t>(cache->columns) + static_cast<size_t>(column);
        cache->cells[i] = value;
        // A new value also lifts an earlier undefined mark; otherwise the cell would go on reading
        // as undefined.
        cache->undefined[i] = 0;
        return 0;
    }
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int type = 0;
    if (ClibGetMatElementInfo(kRecFolder, kRecTable, static_cast<uint32_t>(row), static_cast<uint32_t>(column), &size, &data,
                              &type) != 0)
        return 4;
    // An element that is already a real of the right size is overwritten in place. Another kind,
    // such as an undefined cell, must first be resized and turned into a real.
    if (type == 1 && size == sizeof(obcd) && data) {
        std::memcpy(data, &value, sizeof(obcd));
        return 0;
    }
    if (ClibReSizeMatElement(kRecFolder, kRecTable, sizeof(obcd), static_cast<uint32_t>(row), static_cast<uint32_t>(column),
                             1))
        return 4;
    return ClibSetMatData(kRecFolder, kRecTable, sizeof(obcd), static_cast<uint32_t>(row), static_cast<uint32_t>(column), 1,
                          &value)
               ? 4
               : 0;
}

int Recursion::SetUndefData(int row, int column) {
    if (cache && !cache->cells.empty()) {
        if (!RecInBuffer(row, column, cache->rows, cache->columns))
            return 4;
        cache->undefined[static_cast<size_t>(row) * static_cast<size_t>(cache->columns) + static_cast<size_t>(column)] =
            1;
        return 0;
    }
    // Without cached cells the undefined value is stored as a flattened expression, which differs
    // from a real in kind and can differ in size.
    cbcd value{};
    Cal_setundef_OBC(&value.re);
    unsigned char* flat = nullptr;
    if (int e = convert_flat_cbcd(&flat, &value, 2))
        return e;
    if (!flat)
        return 4;
    const int bytes = alg_get_size_flat(flat);
    // Rounded up to a multiple of 4: 13 bytes become (13 + 3) / 4 * 4 = 16. The padding is zero.
    const uint32_t size = static_cast<uint32_t>((bytes + 3) / 4 * 4);
    std::string padded(size, '\0');
    std::memcpy(padded.data(), flat, static_cast<size_t>(bytes));
    if (bytes < 1 ||
        ClibReSizeMatElement(kRecFolder, kRecTable, size, static_cast<uint32_t>(row), static_cast<uint32_t>(column), 18) ||
        ClibSetMatData(kRecFolder, kRecTable, size, static_cast<uint32_t>(row), static_cast<uint32_t>(column), 18,
                       padded.data()))
        return 4;
    return 0;
}

int Recursion::FlushTable() {
    if (!cache || cache->cells.empty())
        return 0;
    const int rows = cache->rows, columns = cache->columns;
    std::vector<obcd> cells;
    std::vector<unsigned char> undefined;
    // The swap does more than save a copy: with cache->cells empty, SetRectblData and SetUndefData
    // below write to the matrix. Otherwise they would only put the values back into the cache.
    cells.swap(cache->cells);
    undefined.swap(cache->undefined);
    // The fresh matrix holds 12-byte reals one after the other: when its
    // last element lies where a run from the first would put it, the whole
    // table is one run.
    uint32_t size = 0, lastSize = 0;
    unsigned char *first = nullptr, *last = nullptr;
    int type = 0, lastType = 0;
    const bool run =
        ClibGetMatElementInfo(kRecFolder, kRecTable, 0, 0, &size, &first, &type) == 0 &&
        ClibGetMatElementInfo(kRecFolder, kRecTable, static_cast<uint32_t>(rows - 1), static_cast<uint32_t>(columns - 1),
                              &lastSize, &last, &lastType) == 0 &&
        type == 1 && lastType == 1 && size == sizeof(obcd) && lastSize == sizeof(obcd) && first &&
        last == first + (cells.size() - 1) * sizeof(obcd);
    // Used when the matrix is not one run. Each row is copied whole if its first element is a
    // plain real, and cell by cell if not.
    for (int r = 0; r < rows && !run; ++r) {
        const obcd* row = cells.data() + static_cast<size_t>(r) * static_cast<size_t>(columns);
        // The fresh matrix holds 12-byte reals one after the other: a row
        // is one run of them.
        uint32_t size = 0;
        unsigned char* data = nullptr;
        int type = 0;
        if (ClibGetMatElementInfo(kRecFolder, kRecTable, static_cast<uint32_t>(r), 0, &size, &data, &type) == 0 &&
            type == 1 && size == sizeof(obcd) && data) {
            std::memcpy(data, row, sizeof(obcd) * static_cast<size_t>(columns));
            continue;
        }
        for (int c = 0; c < columns; ++c)
            if (SetRectblData(row[c], r, c))
                return 4;
    }
    if (run)
        std::memcpy(first, cells.data(), cells.size() * sizeof(obcd));
    // Undefined cells change size and kind: after the runs are written.
    for (size_t i = 0; i < undefined.size(); ++i)
        if (undefined[i])
            if (int e = SetUndefData(static_cast<int>(i) / columns, static_cast<int>(i) % columns))
                return e;
    return 0;
}

// ---- build steps ------------------------------------------------------------------

int Recursion::rec_range_data_reinit(int type) {
    // Checks the range without changing it, and answers 118 for one that cannot be used: ends that
    // are not numbers or are too large, a negative end, or an end below the start.
    obcd start{}, end{};
    if (get_rec_range(kRecStart, start) || get_rec_range(kRecEnd, end))
        return 118;
    if (!IsNumber(start) || !IsNumber(end) || Check1e98(start) || Check1e98(end))
        return 118;
    if (IsNegative(start) || IsNegative(end) || Less(end, start))
        return 118;
    // These two types number their terms from 1, so there is nothing at index 0.
    if ((type == 3137 || type == 3139) && (Less(start, Num(1)) || Less(end, Num(1))))
        return 118;
    return 0;
}

int Recursion::rec_table_data_make(int sum, int flags, int& rows, int create) {
    obcd start{}, end{};
    if (get_rec_range(kRecStart, start) || get_rec_range(kRecEnd, end))
        return 118;
    const obcd q = Sub(end, start);
    // Tested before the conversion to int, so the row count cannot overflow: the largest
    // difference let through gives 32767 rows, which kMaxRows then limits further.
    if (!IsNumber(q) || IsNegative(q) || Less(Num(32766), q))
        return 118;
    // Both ends count: 1 to 5 gives 4 + 1 = 5 rows. A fraction is dropped, so 1 to 3.5 gives 3
    // rows.
    rows = static_cast<int>(RecIntegerPart(q)) + 1;
    if (rows > kMaxRows)
        return 118;
    const int shown = RecBits(flags, 6) + RecBits(flags, 9);
    const int f = ColumnsPerSequence(Mode(), sum);
    if (shown * f == 0)
        return 4;
    // Column 0 holds n and the blocks follow it. Two sequences in mode 3 with sums need 2 * 4 + 1
    // = 9 columns. A sum passes create as 0 and wants only the checks and the row count.
    if (create)
        return InitRectbl(rows, shown * f + 1);
    return 0;
}

// Puts the recurrences back to their first terms, so that a run does not carry on from where the
// last one stopped. It comes before rec_init, which writes these terms into the first rows.
int Recursion::rec_bak_data_make(int type) {
    for (int s = 0; s < 3; ++s) {
        obcd initial[3];
        for (int i = 0; i < 3; ++i)
            if (get_rec_range(kRecInitial + 3 * s + i, initial[i]))
                return 4;
        int e = 0;
        switch (type) {
        case 3136:
        case 3137: {
            // Type 3136 starts from the initial value of index 0 and type 3137 from that of index
            // 1. The running sum starts with that same term.
            const obcd& first = initial[type - 3136];
            e = SetRec_Var(kRecCurrent + s, first) || SetRec_Var(SumA + s, first);
            break;
        }
        case 3138:
        case 3139: {
            // Type 3138 starts from the values of index 0 and 1, type 3139 from those of index 1
            // and 2. The sum already holds both terms, since the first computed term is the third.
            const int i = type - 3138;
            obcd both = initial[i];
            Cal_add_round_OBC(both, initial[i + 1]);
            e = SetRec_Var(kRecCurrent + s, initial[i]) || SetRec_Var(kRecFollowing + 5 * s, initial[i + 1]) ||
                SetRec_Var(SumA + s, both);
            break;
        }
        default:
            break;
        }
        // The sums of the explicit sequences start empty for every type, as these have no initial
        // terms.
        if (e || SetRec_Var(SumEA + s, Num(0)))
            return 4;
    }
    return 0;
}

int Recursion::WriteColumns(int row, int column, const obcd& term, const obcd* sum) {
    if (SetRectblData(term, row, column))
        return 4;
    if (sum && SetRectblData(*sum, row, column + 1))
        return 4;
    return 0;
}

// Writes a row of initial terms: which is 1 for the current terms, otherwise the following ones.
// Only the recurrences shown (bits 6 to 8) are written, packed from the left.
int Recursion::wr_rec_(int which, int row, int sum, int flags) {
    if (cache && !cache->table)
        return 0;
    const int f = ColumnsPerSequence(Mode(), sum);
    int o = 0;
    for (int s = 0; s < 3; ++s) {
        if (!(flags & (1 << (6 + s))))
            continue;
        obcd term{}, running{};
        if (get_rec_range(which == 1 ? kRecCurrent + s : kRecFollowing + 5 * s, term))
            return 4;
        if (which == 1)
            running = term;
        else if (get_rec_range(SumA + s, running))
            return 4;
        if (WriteColumns(row, o * f + 1, term, sum ? &running : nullptr))
            return 4;
        ++o;
    }
    obcd n{};
    if (get_rec_range(RecN, n))
        return 4;
    return SetRectblData(n, row, 0);
}

// Places n and writes the initial terms that lie at the start of the range. The result is the
// number of rows they take, and n is left at the next index to compute. It needs the terms from
// rec_bak_data_make.
int Recursion::rec_init(int row, int sum, int type, int flags) {
    obcd start{}, end{};
    get_rec_range(kRecStart, start);
    get_rec_range(kRecEnd, end);
    SetRec_Var(RecN, start);
    // Just the values 0, 1 and 2 matter below, so a start of 10 or more is given as -1 and matches
    // no case.
    const long d = Less(start, Num(10)) ? RecIntegerPart(start) : -1;
    if ((type == 3136 && d == 0) || (type == 3137 && d == 1)) {
        wr_rec_(1, row, sum, flags);
        rec_n_inc1(1);
        return 1;
    }
    if ((type == 3138 && d == 0) || (type == 3139 && d == 1)) {
        wr_rec_(1, row, sum, flags);
        rec_n_inc1(1);
        // A range of a single index has no second row to write into.
        if (Equal(end, start))
            return 1;
        wr_rec_(2, row + 1, sum, flags);
        rec_n_inc1(1);
        return 2;
    }
    // The range starts at the second initial term, so the first one is not shown and one row is
    // filled.
    if ((type == 3138 && d == 1) || (type == 3139 && d == 2)) {
        wr_rec_(2, row, sum, flags);
        rec_n_inc1(1);
        return 1;
    }
    // The first index that each recurrence type has to compute. A range that starts later is still
    // reached from there, as every term needs those before it: with type 3136 and start 5, n
    // begins at 1, and the terms 1 to 4 are computed without a row.
    static const int first[4] = {1, 2, 2, 3};
    SetRec_Var(RecN, type == 3140 ? start : Num(first[std::clamp(type - 3136, 0, 3)]));
    return 0;
}

namespace {

// The rewritten formula in intermediate code; empty when it does not
// convert (the evaluation then reports 2 as ExecuteToOBCD does).
std::vector<char> RecCode(const char* text) {
    const std::string converted = RecursionConvert(QDString(text)).Text();
    std::vector<char> code(INTERMEDIATE_LINE_SIZE, 0);
    int length = 0, position = 0;
    if (InterMediate_ConvertLine(converted.c_str(), code.data(), &length, &position, INTERMEDIATE_LINE_SIZE))
        return {};
    return code;
}

// ExecuteToOBCD on code already converted, so that a build converts each
// formula once rather than once a row.
int RecEvaluateCode(const std::vector<char>& code, obcd& value) {
    // value holds an error until a real result replaces it, so a failed evaluation cannot pass for
    // a number.
    Cal_seterr_OBC(3, &value);
    if (code.empty())
        return 2;
    cbcd result{};
    unsigned char* flat = nullptr;
    int status = 0;
    const int kind = InputDataConvert(code.data(), &result, &flat, &status, 1);
    // These two errors are both reported as 32, the same number as a result that is not a plain
    // number.
    const auto typeError = [](int e) { return e == 18 || e == 106; };
    if (kind == 3)
        return typeError(status) ? 32 : (status ? status : 2);
    if (kind != 0) {
        // The result came as an expression instead of a number. It is freed here, as nothing
        // further on would do it.
        if (flat)
            do_free(flat);
        return 32;
    }
    if (status)
        return typeError(status) ? 32 : status;
    // A number can itself carry an error even when status is 0; that error is then the result.
    if (Cal_jdata_OBC(&result.re) == CERR)
        return Cal_werror_OBC(&result.re);
    // The terms are real, so a complex result is refused with 17.
    if (Cal_dtype(&result) == CCOMP)
        return 17;
    value = result.re;
    return 0;
}

} // namespace

// Evaluates formula k against the terms now in main memory, so kRecNSeq and the terms must be set
// first. Errors come back as positive numbers, which the step methods turn negative.
int Recursion::func_abcn(int k, obcd& out) {
    std::vector<char> local;
    const std::vector<char>* code = nullptr;
    if (cache && cache->made[k]) {
        code = &cache->converted[k];
    } else {
        const char* text = GetRecFuncPoint(k);
        if (!text || !*text)
            return 4;
        local = RecCode(text);
        if (cache) {
            cache->converted[k] = std::move(local);
            cache->made[k] = true;
            code = &cache->converted[k];
        } else {
            code = &local;
        }
    }
    // The flag is set around the evaluation alone, and is cleared before the result is looked at,
    // so no way out leaves it on.
    alg_set_graph_calc_ok();
    const int e = RecEvaluateCode(*code, out);
    alg_clear_graph_calc_ok();
    if (e == 0)
        return 0;
    // A point where the formula is undefined is a value and not a failure: the cell becomes
    // undefined and the run goes on.
    if (GraphUndefinedPointError(e)) {
        out = Undefined();
        return 0;
    }
    return e;
}

namespace {

// One step of the computed sequences: the new values by k (1-6), taken
// before any recurrence moves on, since b's formula may read a's terms.
int RecStep(Recursion& r, int flags, obcd* values) {
    for (int k = 1; k <= 6; ++k)
        if (flags & (1 << (k - 1)))
            if (int e = r.func_abcn(k, values[k]))
                return e;
    return 0;
}

} // namespace

// Computes the terms for the present n, adds them to the sums, writes the row and moves on to the
// next n. The result is 1 when a row was written, 0 while n is still before the start, and a
// negated error number otherwise, so the caller can add it to its row count.
int Recursion::recursion_Do(int row, int flags, int sum, int type) {
    obcd n{}, start{};
    if (get_rec_range(RecN, n) || get_rec_range(kRecStart, start))
        return -4;
    const bool written = !Less(n, start);
    // The formulas give a later term from the index they see. For the term at n = 5, a two-term
    // type sets that index to 3, a one-term type to 4, and an explicit sequence to 5.
    const int back = type == 3140 ? 0 : (type >= 3138 ? 2 : 1);
    if (SetRec_Var(kRecNSeq, Sub(n, Num(back))))
        return -4;
    obcd values[7];
    if (int e = RecStep(*this, flags, values))
        return -e;
    obcd sums[7];
    // Terms before the start are added too, so with a recurrence the sum runs from the first term
    // of the sequence and not from the first row.
    if (sum)
        for (int k = 1; k <= 6; ++k) {
            if (!(flags & (1 << (k - 1))))
                continue;
            if (get_rec_range(k - 1, sums[k]))
                return -4;
            Cal_add_round_OBC(sums[k], values[k]);
            if (SetRec_Var(k - 1, sums[k]))
                return -4;
        }
    if (written && (!cache || cache->table)) {
        const int f = ColumnsPerSequence(Mode(), sum);
        int o = 0;
        for (int bit = 6; bit < 12; ++bit) {
            if (!(flags & (1 << bit)))
                continue;
            // Bit 6 is sequence 1 and bit 11 is sequence 6. The block position o counts only the
            // sequences shown, so no gaps are left.
            const int k = bit - 5;
            if (WriteColumns(row, o * f + 1, values[k], sum ? &sums[k] : nullptr))
                return -4;
            ++o;
        }
        // n is the copy read at the top, the index of this row; the stored n moves on just below.
        if (SetRectblData(n, row, 0))
            return -4;
    }
    if (rec_n_inc1(1))
        return -4;
    // Last step of all: the recurrences take over their new terms. The two-term types move
    // following to current before following gets the new value; the other way round would lose a
    // term.
    for (int s = 0; s < 3; ++s) {
        if (!(flags & (1 << s)) || type == 3140)
            continue;
        if (type >= 3138) {
            obcd following{};
            if (get_rec_range(kRecFollowing + 5 * s, following) || SetRec_Var(kRecCurrent + s, following) ||
                SetRec_Var(kRecFollowing + 5 * s, values[s + 1]))
                return -4;
        } else if (SetRec_Var(kRecCurrent + s, values[s + 1])) {
            return -4;
        }
    }
    return written ? 1 : 0;
}

int Recursion::recursion_Do_sigma(int flags, int type, int k, obcd& value, int step) {
    // Stays an error if the step fails before the term of sequence k is known.
    value = ErrorValue(3);
    obcd n{}, start{};
    if (get_rec_range(RecN, n) || get_rec_range(kRecStart, start))
        return -4;
    const bool counted = !Less(n, start);
    // The same shift of the index as in recursion_Do.
    const int back = type == 3140 ? 0 : (type >= 3138 ? 2 : 1);
    if (SetRec_Var(kRecNSeq, Sub(n, Num(back))))
        return -4;
    obcd values[7];
    if (int e = RecStep(*this, flags, values))
        return -e;
    value = values[k];
    if (rec_n_inc1(1))
        return -4;
    // The recurrences move on even for a term that is not summed, since later terms are built on
    // it.
    for (int s = 0; s < 3; ++s) {
        if (!(flags & (1 << s)) || type == 3140)
            continue;
        if (type >= 3138) {
            obcd following{};
            if (get_rec_range(kRecFollowing + 5 * s, following) || SetRec_Var(kRecCurrent + s, following) ||
                SetRec_Var(kRecFollowing + 5 * s, values[s + 1]))
                return -4;
        } else if (SetRec_Var(kRecCurrent + s, values[s + 1])) {
            return -4;
        }
    }
    // The recurrence moves one term at a time whatever the step: only the
    // terms at start, start + step, ... are summed.
    if (!counted)
        return 0;
    // With start 2 and step 3 the offsets 0, 3 and 6 count, which are the terms at n = 2, 5 and 8.
    const long offset = RecIntegerPart(Sub(n, start));
    return step > 0 && offset % step == 0 ? 1 : 0;
}

// Fills the derived columns from the finished terms. Each row needs the one above it, so this runs
// once the terms are all in place, and before FlushTable while the cells are still cached.
int Recursion::ExtraColumns(int rows, int flags, int sum) {
    const int mode = Mode();
    if (mode == 0)
        return 0;
    const int f = ColumnsPerSequence(mode, sum);
    const int shown = RecBits(flags, 6) + RecBits(flags, 9);
    for (int i = 0; i < rows; ++i) {
        for (int o = 0; o < shown; ++o) {
            // a is the term's column and u the last column of the block. For the second block (o =
            // 1) with f = 3, a is 4 and u is 6.
            const int a = o * f + 1, u = (o + 1) * f;
            // The first row has no term before it, so its derived cells are undefined.
            if (i == 0) {
                if (SetUndefData(i, u) || (mode == 3 && SetUndefData(i, u - 1)))
                    return 4;
                continue;
            }
            obcd t{}, p{};
            GetRectblData(t, i, a);
            GetRectblData(p, i - 1, a);
            obcd r = t;
            // Combines the term with the one above it: the difference in mode 1, the quotient in
            // mode 2, the sum in mode 4. Mode 3 is handled below.
            switch (mode) {
            case 1: Cal_sub_OBC(&r, &p); break;
            case 2: Cal_div_OBC(&r, &p); break;
            case 4: Cal_add_OBC(&r, &p); break;
            default: break;
            }
            if (mode != 3) {
                if (SetRectblData(r, i, u))
                    return 4;
                continue;
            }
            Cal_sub_OBC(&r, &p);
            if (SetRectblData(r, i, u - 1))
                return 4;
            // The ratio in mode 3 needs two differences, and the first difference stands in row 1,
            // so the ratio starts at row 2.
            if (i == 1) {
                if (SetUndefData(i, u))
                    return 4;
                continue;
            }
            obcd before{};
            // The difference written in the row above. For terms 1, 3, 7 the differences are 2 and
            // 4, and the ratio in row 2 is 4 / 2 = 2.
            GetRectblData(before, i - 1, u - 1);
            obcd q = r;
            Cal_div_OBC(&q, &before);
            if (SetRectblData(q, i, u))
                return 4;
        }
        if (BreakCheck())
            return 1;
    }
    return 0;
}

// ---- the two operations ---------------------------------------------------------

int Recursion::recursion() {
    // Declared before reset, so it outlives it: the destructor still flushes from the cache and
    // then clears the pointer, on every way out.
    Cache local;
    local.type = CurrentType();
    cache = &local;
    struct Reset {
        Recursion* r;
        ~Reset() {
            r->Flush();
            r->cache = nullptr;
        }
    } reset{this};
    PrepareExplicit();
    CalcBusyDispON();
    const int type = local.type;
    const int sum = GetGSETUP_FLAG(GSETUP_SIGMA_DISPLAY) == 1 ? 1 : 0;
    // The old table goes before the checks, so a build refused for its range leaves no table that
    // does not belong to it.
    DelRectbl();
    int flags = 0;
    rec_syntax_check(flags);
    if (rec_range_data_reinit(type))
        return 118;
    int rows = 0;
    if (int e = rec_table_data_make(sum, flags, rows, 1))
        return e;
    // After a failure past this point the half-made table is removed, but the values reached so
    // far are still stored.
    auto fail = [&](int e) {
        Flush();
        DelRectbl();
        return e;
    };
    if (int e = rec_bak_data_make(type))
        return fail(e);
    int row = rec_init(0, sum, type, flags);
    // A step before the start of the range adds 0, so row stays put while n moves towards the
    // start.
    while (row < rows) {
        const int r = recursion_Do(row, flags, sum, type);
        if (r < 0)
            return fail(-r);
        row += r;
        if (BreakCheck())
            return fail(1);
    }
    if (int e = ExtraColumns(rows, flags, sum))
        return fail(e);
    // The single | makes both calls run even when one fails. Either failure removes the table and
    // gives 4.
    const int e = Flush() | FlushTable();
    return e ? fail(4) : 0;
}

// Sums sequence k without touching the table. A negative start or end means the stored one is
// used. The type is the caller's and need not be the one set up.
int Recursion::sigma(int k, obcd& out, int start, int end, int type, int step) {
    if (k < 1 || k > 6 || step < 1)
        return 4;
    Cache local;
    local.type = type;
    local.table = false;
    cache = &local;
    struct Reset {
        Recursion* r;
        ~Reset() {
            r->Flush();
            r->cache = nullptr;
        }
    } reset{this};
    PrepareExplicit();
    // A sum over a range of its own leaves the table's range as it was.
    obcd storedStart{}, storedEnd{};
    get_rec_range(kRecStart, storedStart);
    get_rec_range(kRecEnd, storedEnd);
    // Declared after reset and so destroyed before it: the old range goes back into the cache
    // first, and the Flush in Reset then writes it to main memory.
    struct Restore {
        Recursion* r;
        obcd start, end;
        bool on;
        ~Restore() {
            if (on) {
                r->SetRec_Var(kRecStart, start);
                r->SetRec_Var(kRecEnd, end);
            }
        }
    } restore{this, storedStart, storedEnd, start >= 0 || end >= 0};
    if (start >= 0)
        SetRec_Var(kRecStart, Num(start));
    if (end >= 0)
        SetRec_Var(kRecEnd, Num(end));
    CalcBusyDispON();
    int flags = 0;
    rec_syntax_check(flags);
    // The summed sequence and what it refers to are computed, ticked or not.
    flags |= (1 << (6 + k - 1)) | (1 << (k - 1)) | local.depends[k];
    if (rec_range_data_reinit(type))
        return 118;
    int rows = 0;
    if (int e = rec_table_data_make(0, flags, rows, 0))
        return e;
    if (int e = rec_bak_data_make(type))
        return e;
    obcd first{}, last{};
    get_rec_range(kRecStart, first);
    get_rec_range(kRecEnd, last);
    // The initial terms that lie in the range, each at its own index.
    const long d = Less(first, Num(10)) ? RecIntegerPart(first) : -1;
    const long lastIndex = RecIntegerPart(last);
    const int h = rec_init(0, 0, type, flags);
    out = Num(0);
    const int s = (k - 1) % 3;
    // Only recurrences have initial terms, and h tells how many of them rec_init passed over. They
    // must be added here because the loop starts after them.
    if (k <= 3 && h > 0) {
        obcd current{}, following{};
        get_rec_range(kRecCurrent + s, current);
        get_rec_range(kRecFollowing + 5 * s, following);
        const bool firstIndex = (type == 3136 && d == 0) || (type == 3137 && d == 1) || (type == 3138 && d == 0) ||
                                (type == 3139 && d == 1);
        if (firstIndex) {
            out = current;
            // The second initial term is one index on, so it counts only with step 1. With start 0
            // and step 2 it is left out, and the next term added is the one at n = 2.
            if (h == 2 && step == 1 && d + 1 <= lastIndex)
                out = graphbcd::Add(out, following);
        } else {
            // The range starts at the second initial term, which is held as following.
            out = following;
        }
    }
    // The loop ends past n end; the guard only bounds a range it misreads.
    for (int guard = h; guard <= rows + 2; ++guard) {
        obcd n{};
        // Read anew each time round, because recursion_Do_sigma is what advances it.
        get_rec_range(RecN, n);
        if (Less(last, n))
            break;
        obcd value{};
        const int r = recursion_Do_sigma(flags, type, k, value, step);
        if (r < 0)
            return -r;
        // A result of 0 is a term that was needed for the recurrence but lies before the start or
        // between two steps.
        if (r > 0) {
            obcd right = value;
            Cal_add_OBC(&out, &right);
        }
        if (BreakCheck())
            return 1;
    }
    return 0;
}
