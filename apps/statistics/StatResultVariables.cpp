// The result variables of the last statistics calculation: reals (and the
// residual and mode lists) of "system" named by their 16-bit codes.
#include <cstdint>
#include <cstring>

#include "apps/statistics/StatRecordNames.h"
#include "apps/statistics/StatRecords.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"

using statrec::kSystem;

namespace {

// Holds a code as the zero-terminated name the variable calls take: up to two code bytes and the
// terminator fill the three chars.
struct CodeName {
    char text[3];
    explicit CodeName(unsigned short code) { SystemVars::GetQDChar(code, text); }
};

// True when the search returns 0, that is, when the variable exists; data and size are asked for
// only by callers that pass them.
bool typeOf(const CodeName& n, unsigned char* type, unsigned char** data = nullptr, uint32_t* size = nullptr) {
    return BMCSSearchVariable(kSystem, n.text, type, nullptr, data, size) == 0;
}

} // namespace

// The high byte comes first and is left out when zero: 0xE476 gives the bytes E4 76 00, 0x0041
// gives 41 00. out needs room for three chars.
void SystemVars::GetQDChar(unsigned short code, char* out) {
    int i = 0;
    if (code >> 8)
        out[i++] = static_cast<char>(code >> 8);
    out[i++] = static_cast<char>(code & 0xFF);
    out[i] = 0;
}

bool SystemVars::GetDataType(unsigned short code, int* type) {
    unsigned char t = 0;
    if (!typeOf(CodeName(code), &t))
        return false;
    *type = t;
    return true;
}

bool SystemVars::GetOBCD(unsigned short code, obcd* value) {
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (!typeOf(CodeName(code), &type, &data, &size)) {
        // A missing variable puts error 14 into value, one of another type or shorter than 12
        // bytes error 32, so value is written on failure too.
        Cal_seterr_OBC(14, value);
        return false;
    }
    if (type != MCS_TYPE_REAL || size < 12) {
        Cal_seterr_OBC(32, value);
        return false;
    }
    std::memcpy(value->b, data, 12);
    return true;
}

// A variable of another type is refused, not replaced. A real of exactly 12 bytes is overwritten
// in place; a missing one, or a real of another size, goes to the create call.
bool SystemVars::SetOBCD(unsigned short code, const obcd* value) {
    const CodeName n(code);
    unsigned char type = 0;
    uint32_t size = 0;
    if (typeOf(n, &type, nullptr, &size)) {
        if (type != MCS_TYPE_REAL)
            return false;
        if (size == 12)
            return BMCSOverWriteData(kSystem, n.text, 0, 12, value->b) == 0;
    }
    return BMCSCreateVariable(kSystem, n.text, MCS_TYPE_REAL, 12, value->b) == 0;
}

void SystemVars::DelFile(unsigned short code) { BMCSDeleteVariable(kSystem, CodeName(code).text); }

void SystemVars::DelData(unsigned short code) {
    const CodeName n(code);
    unsigned char type = 0;
    uint32_t size = 0;
    // Only a real: 12 undefined bytes over a list's head would break it.
    if (!typeOf(n, &type, nullptr, &size) || type != MCS_TYPE_REAL || size < 12)
        return;
    obcd undefined;
    Cal_setundef_OBC(&undefined);
    BMCSOverWriteData(kSystem, n.text, 0, 12, undefined.b);
}

int SystemVars::EmptyListData(unsigned short code) { return DispListData::EmptyList(kSystem, CodeName(code).text); }

int SystemVars::GetLineListOBCD(unsigned short code) {
    const int n = DispListData::GetListLine(kSystem, CodeName(code).text);
    // A negative line count, the call's failure answer, reads as an empty list.
    return n < 0 ? 0 : n;
}

bool SystemVars::SetListDataOBCD(unsigned short code, int row, const obcd* value) {
    const CodeName n(code);
    unsigned char type = 0;
    // Only an existing variable of another type is refused; a missing one is passed on.
    if (typeOf(n, &type) && type != MCS_TYPE_LIST)
        return false;
    return DispListData::SetListDataOBCD(kSystem, n.text, row, value);
}

bool SystemVars::GetListDataOBCD(unsigned short code, int row, obcd* value) {
    return DispListData::GetListDataOBCD(kSystem, CodeName(code).text, row, value) == 0;
}

int SetSystemVariableStatAns(unsigned short code, const obcd* value) {
    const CodeName n(code);
    // Deleted before value is checked, so an error value leaves no older result under the code.
    BMCSDeleteVariable(kSystem, n.text);
    // The check works on a copy; the create below stores value as it was passed.
    obcd v = *value;
    if (Cal_jdata_OBC(&v) == CERR)
        return Cal_werror_OBC(&v);
    return BMCSCreateVariable(kSystem, n.text, MCS_TYPE_REAL, 12, value->b) == 0 ? 0 : 4;
}

void StatCalcInitialize() {
    // Both ends are included: 30 codes.
    for (unsigned short code = 0xE476; code <= 0xE493; ++code)
        SystemVars::DelFile(code);
    for (unsigned short code : {0xE4E0, 0xE4E2, 0xE4E1, 0xE4E3})
        SystemVars::DelFile(code);
}
