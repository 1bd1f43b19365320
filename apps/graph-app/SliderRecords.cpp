/*
 * Keeps slider ranges and slider window data as records in the "system" folder, works out a range
 * for a variable that has no record, and lists the variables of an expression that a slider may
 * vary. Records are stored with certain words byte-swapped, so the read and write functions swap
 * on the way; the two SLD_GEO records are also stored in degrees and converted to and from the
 * geometry angle unit. Variables are found by name among the three SLD_GRA slots.
 * GetVariablesFromExpression produces the comma-closed list form that GetOneVariable reads. Which
 * names qualify depends on the graph type and, through CheckConicsSlider, on the open windows.
 */
#include "apps/graph-app/SliderRecords.h"

#include <cstring>
#include <string>

#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "cas/kernel/ProgramCalls.h"
#include "core/SystemHooks.h"
#include "core/storage/ClibList.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "kernel/common/KernelListReals.h"
#include "numbers/CalArith.h"
#include "numbers/CalRounding.h"
#include "numbers/QDStringFunctions.h"
#include "numbers/format/RealConstants.h"
#include "system/GeometrySetupFlags.h"
#include "system/SetupFlags.h"
#include "toolkit/widgets/QDMainFrame.h"

const char kSliderScratchRecord[] = "SLD_GRAS";
const char kSliderInfoRecord[] = "SLD_INFO";

namespace {

const char kSystem[] = "system";
const char kWorkFolder[] = "@APLWORK";
const char kVariableList[] = "SLD_LIST";

uint16_t Swap16(uint16_t w) { return static_cast<uint16_t>((w << 8) | (w >> 8)); }

void SwapWordAt(unsigned char* p) {
    const unsigned char t = p[0];
    p[0] = p[1];
    p[1] = t;
}

bool IsAngleRecord(const char* name) {
    return std::strcmp(name, "SLD_GEO1") == 0 || std::strcmp(name, "SLD_GEO2") == 0;
}

// Bytes 0x80 to 0xFE open a two-byte character; 0xFF stands alone.
bool RecordTextLead(unsigned char c) { return c >= 0x80 && c != 0xFF; }

// Real number of a record field, or false when the arithmetic failed.
bool Ok(const obcd& v) { return graphbcd::IsNumber(v); }

obcd Multiply(obcd a, obcd b) {
    // The product replaces the first operand, which is why both parameters are taken as copies.
    Cal_mul_OBC(&a, &b);
    return a;
}

// a - n * int(a / n), with the rounding subtraction.
obcd ReduceBy(obcd x, int n) {
    // For x 450 and n 360 the quotient is 1.25, its whole part 1, and 450 - 1 * 360 leaves 90.
    obcd q = x;
    obcd d = graphbcd::Num(n);
    Cal_div_OBC(&q, &d);
    Cal_int_OBC(&q);
    Cal_mul_OBC(&q, &d);
    Cal_subrnd_OBC(&x, &q);
    return x;
}

// Factor from degrees to the geometry angle unit (0 for degrees).
bool DegreeFactor(bool toDegrees, obcd& factor) {
    // For any unit but 1 and 2 factor stays unset, so callers must look at the answer before they
    // use it.
    const int unit = GetGeometryAngleFormat();
    if (unit != 1 && unit != 2)
        return false;
    // A right angle links the units: 90 degrees are 100 in unit 2 and piby2 in unit 1. In unit 2,
    // 45 degrees times 100 / 90 is 50.
    obcd other = unit == 2 ? graphbcd::Num(100) : piby2;
    obcd ninety = graphbcd::Num(90);
    if (toDegrees) {
        Cal_div_OBC(&ninety, &other);
        factor = ninety;
    } else {
        Cal_div_OBC(&other, &ninety);
        factor = other;
    }
    return true;
}

// First 8 characters of two names, two-byte characters whole.
bool SameName(const char* a, const char* b) { return QD_StringnCmp(a, b, 8) == 0; }

void CopyName(char* out, const char* name, int bytes) {
    // out must have room for nine bytes. Clearing them all ends the name even at eight bytes, and
    // a null name comes out empty.
    std::memset(out, 0, 9);
    if (!name)
        return;
    int n = 0;
    while (n < bytes && name[n])
        ++n;
    // A two-byte character cut in half is dropped whole.
    int end = 0;
    // end moves on only past whole characters. Seven single bytes and then a two-byte character,
    // cut at 8, stop with i = 7 since 7 + 2 > 8, and seven bytes are copied.
    for (int i = 0; i < n;) {
        const int w = RecordTextLead(static_cast<unsigned char>(name[i])) ? 2 : 1;
        if (i + w > n)
            break;
        i += w;
        end = i;
    }
    std::memcpy(out, name, static_cast<size_t>(end));
}

// The byte rule of the graph's own variable (type already resolved).
bool ValidForType(const unsigned char* name, int type) {
    const unsigned char c = name[0];
    switch (type) {
    case 3124:
        return c != 't' && c != 'T';
    case 3126:
        return c != 'y' && c != 'Y';
    case 3125:
        // Only the polar angle itself (the two-byte character ED 6D).
        return !(c == 0xED && name[1] == 0x6D);
    default:
        // x is the graph's own variable for the remaining types; while the conics are in use y is
        // refused as well.
        if (CheckConicsSlider())
            return c != 'x' && c != 'X' && c != 'y' && c != 'Y';
        return c != 'x' && c != 'X';
    }
}

// The flag counts from 0, so 0 stands for type 3123 and 1 for type 3124.
int DefaultGraphType() { return 3123 + GetGSETUP_FLAG(GSETUP_GRAPH_TYPE); }

void SetDefaults(SLIDER_DATA& out) {
    out.value = graphbcd::Num(1);
    out.min = graphbcd::Num(-10);
    out.max = graphbcd::Num(10);
    out.step = graphbcd::Num(1);
}

// The range of a new slider from the variable's value v; false on any
// arithmetic failure.
bool RangeFromValue(const obcd& v, SLIDER_DATA& out) {
    using namespace graphbcd;
    if (!IsNumber(v))
        return false;
    // The sign is set aside and the size alone picks the range below; signedRange brings the sign
    // back where the range is one-sided.
    const bool negative = IsNegative(v);
    obcd a = v;
    Cal_abs_OBC(&a);
    obcd fraction = a;
    const bool whole = Cal_cmpint_OBC(&fraction) == 0;
    auto set = [&](obcd lo, obcd hi, obcd step) {
        out.min = lo;
        out.max = hi;
        out.step = step;
    };
    auto signedRange = [&](obcd lo, obcd hi, obcd step) {
        // The positive range, mirrored for a negative value.
        if (!negative) {
            set(lo, hi, step);
        } else {
            // The bounds change places as they change sign: 7 gets 0 to 20, so -7 gets -20 to 0.
            obcd nlo = Sub(Num(0), hi), nhi = Sub(Num(0), lo);
            set(nlo, nhi, step);
        }
    };
    // From 100 up the range follows the power of ten: 250 has exponent 2, so the top is 1 shifted
    // by 3, or 1000, and the step 5 shifted by 1, or 50. A failing shift makes the caller use the
    // defaults.
    if (!Less(a, Num(100))) {
        const int n = Cal_sexpnt_OBC(&a);
        obcd top = Num(1), step = Num(5);
        if (Cal_shift_OBC(&top, static_cast<int16_t>(n + 1)) != 0 ||
            Cal_shift_OBC(&step, static_cast<int16_t>(n - 1)) != 0)
            return false;
        signedRange(Num(0), top, step);
    } else if (Less(Num(20), a)) {
        // Above 20 and below 100 whole and fractional values are treated alike; the branches after
        // this one tell them apart.
        signedRange(Num(0), Num(100), Num(5));
    } else if (whole) {
        // Whole values up to 5 get -10 to 10 whatever their sign, and 6 to 20 get the one-sided
        // range.
        if (!Less(Num(5), a))
            set(Num(-10), Num(10), Num(1));
        else
            signedRange(Num(0), Num(20), Num(1));
    } else if (Less(Num(10), a)) {
        // Fractions are split at 10 and at 1: 12.5 gets 10 to 20, 2.5 gets 0 to 10, and 0.25 gets
        // -1 to 1 in steps of 0.1.
        signedRange(Num(10), Num(20), Text("0.5"));
    } else if (!Less(a, Num(1))) {
        signedRange(Num(0), Num(10), Text("0.5"));
    } else {
        set(Num(-1), Num(1), Text("0.1"));
    }
    return Ok(out.min) && Ok(out.max) && Ok(out.step);
}

} // namespace

void SliderGraphRecordName(int slot, char out[9]) {
    // The nine bytes include the closing zero, and the digit at index 7 is replaced, so slot has
    // to be a single digit: 2 gives SLD_GRA2.
    std::memcpy(out, "SLD_GRA1", 9);
    out[7] = static_cast<char>('0' + slot);
}

void SliderGeometryRecordName(int slot, char out[9]) {
    std::memcpy(out, "SLD_GEO1", 9);
    out[7] = static_cast<char>('0' + slot);
}

void SwapSliderData(SLIDER_DATA& r) {
    // Only the word at CINDIG of each number is swapped, along with the colour. A second call
    // undoes the first, so one function serves both reading and writing.
    for (obcd* v : {&r.value, &r.min, &r.max, &r.step})
        SwapWordAt(v->b + CINDIG);
    r.color = Swap16(r.color);
}

void SwapSliderInfo(SLIDER_INFO& i) {
    for (int16_t* w : {&i.left, &i.top, &i.right, &i.bottom})
        *w = static_cast<int16_t>(Swap16(static_cast<uint16_t>(*w)));
}

int VarDataMod360(obcd& x) {
    if (!Ok(x))
        return 0;
    const obcd r = ReduceBy(x, 360);
    // x changes only when the remainder is exactly 180: 540 becomes 180 and answers 1, while 360
    // is left alone and answers 0.
    if (graphbcd::Equal(r, graphbcd::Num(180))) {
        x = r;
        return 1;
    }
    return 0;
}

void VarDataMod180(obcd& x) {
    // The call to VarDataMod360 keeps a half turn at 180, which the reduction below would turn
    // into 0. A number that is not valid stays as it is.
    if (!Ok(x) || VarDataMod360(x))
        return;
    x = ReduceBy(x, 180);
    // A negative remainder is lifted into the range: -30 ends as 150.
    if (graphbcd::IsNegative(x)) {
        obcd h = graphbcd::Num(180);
        Cal_addrnd_OBC(&x, &h);
    }
}

void VarDataDegToOther(SLIDER_DATA& r) {
    obcd f;
    if (!DegreeFactor(false, f))
        return;
    // Only the bounds and the step are converted; value stays as it was stored.
    for (obcd* v : {&r.min, &r.max, &r.step})
        *v = Multiply(*v, f);
}

void VarDataOtherToDeg(SLIDER_DATA& r) {
    obcd f;
    if (DegreeFactor(true, f))
        for (obcd* v : {&r.min, &r.max, &r.step})
            *v = Multiply(*v, f);
    // The reduction runs in degree mode too, when no factor applies: 270 is stored as 90, while
    // 180 stays 180.
    for (obcd* v : {&r.min, &r.max, &r.step})
        VarDataMod180(*v);
}

int MCSGetVarData(const char* name, SLIDER_DATA* out) {
    SLIDER_DATA r;
    if (!name || BMCSReadData(kSystem, name, 0, sizeof r, &r) != 0)
        return 4;
    // The numbers must be back in working order before the angle conversion calculates with them;
    // MCSSetVarData converts first and swaps last for the same reason.
    SwapSliderData(r);
    // Stored bytes are outside input: the name is used as a text.
    r.name[8] = 0;
    if (IsAngleRecord(name))
        VarDataDegToOther(r);
    *out = r;
    return 0;
}

int MCSSetVarData(const char* name, const SLIDER_DATA& record) {
    if (!name)
        return 4;
    // Conversion and swap work on a copy, so the caller's record keeps its unit and byte order.
    SLIDER_DATA r = record;
    if (IsAngleRecord(name))
        VarDataOtherToDeg(r);
    SwapSliderData(r);
    // A failed overwrite is always 4, whereas a failed creation passes on the converted store
    // error.
    if (MCSCheckExistVar(kSystem, name))
        return BMCSOverWriteData(kSystem, name, 0, sizeof r, &r) == 0 ? 0 : 4;
    const int e = BMCSCreateVariable(kSystem, name, kSliderRecordType, sizeof r, &r);
    return e == 0 ? 0 : SentenceMCSErrConv(e);
}

int MCSDeleteVarData(const char* name) {
    if (!name || !MCSCheckExistVar(kSystem, name))
        return 4;
    return BMCSDeleteVariable(kSystem, name) == 0 ? 0 : 4;
}

int MCSGetSliderInfo(const char* name, SLIDER_INFO* out) {
    SLIDER_INFO i;
    if (!name || BMCSReadData(kSystem, name, 0, sizeof i, &i) != 0)
        return 4;
    SwapSliderInfo(i);
    *out = i;
    return 0;
}

int MCSSetSliderInfo(const char* name, const SLIDER_INFO& info) {
    if (!name)
        return 4;
    SLIDER_INFO i = info;
    SwapSliderInfo(i);
    if (MCSCheckExistVar(kSystem, name))
        return BMCSOverWriteData(kSystem, name, 0, sizeof i, &i) == 0 ? 0 : 4;
    return BMCSCreateVariable(kSystem, name, kSliderRecordType, sizeof i, &i) == 0 ? 0 : 4;
}

bool MCSCheckExistVar(const char* folder, const char* name) {
    return folder && name && BMCSSearchVariable(folder, name, nullptr, nullptr, nullptr, nullptr) == 0;
}

int MCSGetDataTop(const char* name, unsigned char** data) {
    unsigned char* p = nullptr;
    if (!name || BMCSSearchVariable(kSystem, name, nullptr, nullptr, &p, nullptr) != 0)
        return 4;
    *data = p;
    return 0;
}

int MCSSetStrData(const char* name, const QDString& text) {
    const uint32_t bytes = static_cast<uint32_t>(text.ByteLength());
    // The size is a multiple of four with at least one zero after the text: 5 bytes take 8, and 8
    // bytes take 12.
    const uint32_t size = (bytes + 4) & ~3u;
    std::string data(size, '\0');
    std::memcpy(data.data(), text.Text(), bytes);
    // The size follows the text, so an old record is deleted and made anew instead of being
    // overwritten in place like the fixed-size ones.
    if (MCSCheckExistVar(kSystem, name))
        BMCSDeleteVariable(kSystem, name);
    return BMCSCreateVariable(kSystem, name, kSliderRecordType, size, data.data()) == 0 ? 0 : 4;
}

bool MCSCheckOverWriteVarType(const char* folder, const char* name) {
    unsigned char type = 0;
    // A variable that cannot be found answers true, since there is nothing to overwrite; an
    // existing one must be of type 1 or 18.
    if (!folder || !name || BMCSSearchVariable(folder, name, &type, nullptr, nullptr, nullptr) != 0)
        return true;
    return type == 1 || type == 18;
}

int MCSGetGraph(int kind, int n, const unsigned char* texts[2], _GRAPHTYPE* type) {
    if (!QDWindow::GetMainFrame())
        return -1;
    // Beside the picture plot's graph the slider varies its functions py1
    // to py5.
    if (kind == SliderKindGraph && QDWindow::GetMainFrame()->GetModuleOfType(ModulePicturePlotGraph)) {
        texts[1] = nullptr;
        return n >= 1 && n <= 5 && GetMCSGraphPy(n, &texts[0], type) ? 0 : -1;
    }
    if (kind == SliderKindGraph)
        return GetMCSGraph(n, &texts[0], &texts[1], type) ? 0 : -1;
    if (kind == SliderKindConics) {
        const char name[3] = {'\xE4', '\x5C', 0};
        // A missing conic answers 4 instead of -1. The type data is filled in either way, but
        // texts[0] is set only when the answer is 0.
        int r = 4;
        unsigned char* data = nullptr;
        if (MCSGetDataTop(name, &data) == 0) {
            texts[0] = data;
            r = 0;
        }
        type->type = 3123;
        type->color = 0x633F;
        type->checked = 1;
        return r;
    }
    return -1;
}

int GetVarSliderData(SLIDER_DATA* out, const char* name, const char* folder) {
    for (int k = 1; k <= 3; ++k) {
        char record[9];
        SliderGraphRecordName(k, record);
        SLIDER_DATA r;
        if (MCSGetVarData(record, &r) == 0 && SameName(r.name, name)) {
            *out = r;
            return k;
        }
    }
    // Nothing is stored here. The answer 0 tells the caller that the data is new and has no slot,
    // where 1 to 3 name the slot it came from.
    NewVarSliderData(out, name, folder);
    return 0;
}

void NewVarSliderData(SLIDER_DATA* out, const char* name, const char* folder) {
    CopyName(out->name, name, 8);
    obcd v;
    // The tests run in order, and whichever fails leads to the defaults, which replace all four
    // numbers. The lookup uses the name as cut to eight bytes, the form the record keeps.
    if (!folder || ReadSliderVariable(folder, out->name, &v) != 0 || !RangeFromValue(v, *out)) {
        SetDefaults(*out);
        return;
    }
    out->value = v;
}

int ReadSliderVariable(const char* folder, const char* name, obcd* value) {
    char f[9] = {}, n[9] = {};
    if (!folder || !name)
        return 4;
    // At most eight bytes go into zeroed buffers of nine, so both names are terminated however
    // long the input is.
    std::strncpy(f, folder, 8);
    std::strncpy(n, name, 8);
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(f, n, &type, nullptr, &data, &size) != 0)
        return 4;
    if (type == MCS_TYPE_REAL)
        return ClibReadValOBCD(f, n, value) == 0 ? 0 : 4;
    // An exact number as Main stores it (1/3), at its decimal value.
    if (type == MCS_TYPE_TREE)
        return KernelElementReal(data, size, type, value) == 0 ? 0 : 4;
    return 4;
}

bool SetVarSliderData(const SLIDER_DATA& record, const char* name) {
    int target = 0;
    // All three slots are searched for the name before a free one is considered. Otherwise a
    // variable kept in slot 3 would get a second record as soon as slot 1 was empty.
    for (int k = 1; k <= 3 && target == 0; ++k) {
        char slot[9];
        SliderGraphRecordName(k, slot);
        SLIDER_DATA r;
        if (MCSGetVarData(slot, &r) == 0 && SameName(r.name, name))
            target = k;
    }
    for (int k = 1; k <= 3 && target == 0; ++k) {
        char slot[9];
        SliderGraphRecordName(k, slot);
        if (!MCSCheckExistVar(kSystem, slot))
            target = k;
    }
    // With three other variables in the slots nothing is replaced, and the caller gets false.
    if (target == 0)
        return false;
    char slot[9];
    SliderGraphRecordName(target, slot);
    return MCSSetVarData(slot, record) == 0;
}

bool DeleteSliderData(const char* name) {
    for (int k = 1; k <= 3; ++k) {
        char slot[9];
        SliderGraphRecordName(k, slot);
        SLIDER_DATA r;
        if (MCSGetVarData(slot, &r) == 0 && SameName(r.name, name))
            return MCSDeleteVarData(slot) == 0;
    }
    return false;
}

bool CheckValidVariable(const char* name, int graphType) {
    if (!name)
        return false;
    // Type 0 asks for the graph type currently set.
    const int type = graphType == 0 ? DefaultGraphType() : graphType;
    return ValidForType(reinterpret_cast<const unsigned char*>(name), type);
}

int GetVariablesFromExpression(const unsigned char* expression, QDString& out, int graphType) {
    out = QDString("");
    const QDString text = ConvertToAscii(expression);
    // The listing leaves its list in the work folder: it goes on every path.
    struct ListRemover {
        ~ListRemover() {
            if (MCSCheckExistVar(kWorkFolder, kVariableList))
                BMCSDeleteVariable(kWorkFolder, kVariableList);
        }
    } remover;
    // A list left over from before must not mix with the new one, so it goes before the listing
    // starts.
    if (MCSCheckExistVar(kWorkFolder, kVariableList))
        BMCSDeleteVariable(kWorkFolder, kVariableList);
    if (const int e = GetNumSolveVarList(text.Text(), kWorkFolder, kVariableList))
        return e;
    uint32_t count = 0;
    if (const int e = ClibGetListInfo(kWorkFolder, kVariableList, nullptr, nullptr, nullptr, &count))
        return e;
    for (uint32_t i = 0; i < count; ++i) {
        char element[9] = {};
        int type = 0;
        if (const int e = ClibGetListData(kWorkFolder, kVariableList, 8, i, &type, element))
            return e;
        element[8] = 0;
        if (!CheckValidVariable(element, graphType))
            continue;
        // The last name gets a comma too, as in "A,B,". GetOneVariable depends on it: it treats
        // text without a closing comma as a remainder, not as a name.
        out += element;
        out += ",";
    }
    return 0;
}

bool GetOneVariable(QDString& list, QDString& other, bool accumulate) {
    // Both texts are copied first because list is overwritten on every path; a caller that wants
    // to continue must keep the full list itself. With accumulate, list "A,B," and other "A," give
    // list "B", other "A,B," and true; the full list again then gives an empty list and false.
    const std::string all = list.Text();
    const std::string others = other.Text();
    const int defaultType = DefaultGraphType();
    size_t start = 0;
    std::string rest;
    while (start <= all.size()) {
        // The run up to the next comma, two-byte characters whole.
        size_t i = start;
        bool ended = false;
        while (i < all.size()) {
            if (all[i] == ',') {
                ended = true;
                break;
            }
            // A second byte that happens to equal a comma is skipped with its lead byte. A lead
            // byte at the very end counts as one, so i cannot pass the end.
            i += RecordTextLead(static_cast<unsigned char>(all[i])) && i + 1 < all.size() ? 2 : 1;
        }
        const std::string run = all.substr(start, i - start);
        if (!ended) {
            rest = run;
            break;
        }
        start = i + 1;
        unsigned char bytes[3] = {};
        // Two bytes are all the name test looks at, and the zeroed buffer covers a name of one
        // byte.
        std::memcpy(bytes, run.data(), run.size() < 2 ? run.size() : 2);
        if (run.empty() || !ValidForType(bytes, defaultType))
            continue;
        if (accumulate) {
            bool present = false;
            size_t p = 0;
            while (p < others.size()) {
                const size_t c = others.find(',', p);
                if (c == std::string::npos)
                    break;
                // Whole entries are compared, so "A" is not taken as present because of "AB,".
                if (others.compare(p, c - p, run) == 0)
                    present = true;
                p = c + 1;
            }
            if (present)
                continue;
            other += run.c_str();
            other += ",";
            list = QDString(run.c_str());
            return true;
        }
        // Without accumulate other is a single name without a comma, and the search only confirms
        // that the list holds it as a valid variable.
        if (run == others) {
            list = QDString(run.c_str());
            return true;
        }
    }
    list = QDString(rest.c_str());
    return false;
}

int GetActiveModuleType() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    QDModuleWindow* w = frame ? frame->ActiveWindow() : nullptr;
    return w ? w->type : 0;
}

int GetNonActiveModuleType() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    QDModuleWindow* w = frame ? frame->OtherWindow(frame->ActiveWindow()) : nullptr;
    return w ? w->type : 0;
}

int GetGraphButtonId() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    // The cast gives null when the active window is not a graph window, and the answer is then 0.
    auto* graph = frame ? dynamic_cast<GraphWindow*>(frame->ActiveWindow()) : nullptr;
    return graph ? graph->windowKind : 0;
}

bool CheckConicsSlider() {
    // The editor counts in either window, the conics graph only in the active one.
    return GetActiveModuleType() == ModuleConicsEditor || GetNonActiveModuleType() == ModuleConicsEditor ||
           GetGraphButtonId() == kConicsGraphId;
}

int GetCurrentPageNum() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    // Page 0 goes with the same open module that makes MCSGetGraph turn to the functions py1 to
    // py5.
    if (frame && frame->GetModuleOfType(ModulePicturePlotGraph))
        return 0;
    return Sheet();
}

uint16_t SliderBandColor(uint16_t line) {
    // Line colours not listed share the default; the conics colour 0x633F from MCSGetGraph is one
    // of them and gets 0xB59F.
    switch (line) {
    case 0x0000: return 0xAD55;
    case 0x0660: return 0x7F2F;
    case 0x07FF: return 0x7F3C;
    case 0xF986: return 0xFCB2;
    case 0xF99B: return 0xFCDD;
    case 0xFFE0: return 0xEF4F;
    default: return 0xB59F;
    }
}
