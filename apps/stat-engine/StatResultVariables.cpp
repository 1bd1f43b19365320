// The result variables of the last statistics calculation: reals (and the
// residual and mode lists) of "system" named by their 16-bit codes.
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "apps/stat-engine/StatRecordNames.h"
#include "apps/stat-engine/StatRecords.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"

namespace {

// Room for two code bytes and the terminator.
struct RvCodeName {
    char text[3];
    explicit RvCodeName(unsigned short code) { SystemVars::GetQDChar(code, text); }
};

// Turns the store's 0 for success into true for found. The data pointer leads into the store
// itself, so callers copy from it at once.
bool rvTypeOf(const RvCodeName& n, unsigned char* type, unsigned char** data = nullptr, uint32_t* size = nullptr) {
    return BMCSSearchVariable(statrec::kSystem, n.text, type, nullptr, data, size) == 0;
}

} // namespace

// High byte first: 0xE476 becomes the bytes E4 76 00. A zero high byte is left out, since it would
// end the name before it began.
void SystemVars::GetQDChar(unsigned short code, char* out) {
    int i = 0;
    if (code >> 8)
        out[i++] = static_cast<char>(code >> 8);
    out[i++] = static_cast<char>(code & 0xFF);
    out[i] = 0;
}

bool SystemVars::GetDataType(unsigned short code, int* type) {
    unsigned char t = 0;
    if (!rvTypeOf(RvCodeName(code), &t))
        return false;
    *type = t;
    return true;
}

// On failure value is still written, with error 14 when there is no such variable and 32 when it
// is not a real or is too short.
bool SystemVars::GetOBCD(unsigned short code, obcd* value) {
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (!rvTypeOf(RvCodeName(code), &type, &data, &size)) {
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

// Refuses to replace a variable of another type. A real of 12 bytes is overwritten in place,
// without being created again.
bool SystemVars::SetOBCD(unsigned short code, const obcd* value) {
    const RvCodeName n(code);
    unsigned char type = 0;
    uint32_t size = 0;
    if (rvTypeOf(n, &type, nullptr, &size)) {
        if (type != MCS_TYPE_REAL)
            return false;
        if (size == 12)
            return BMCSOverWriteData(statrec::kSystem, n.text, 0, 12, value->b) == 0;
    }
    return BMCSCreateVariable(statrec::kSystem, n.text, MCS_TYPE_REAL, 12, value->b) == 0;
}

void SystemVars::DelFile(unsigned short code) { BMCSDeleteVariable(statrec::kSystem, RvCodeName(code).text); }

// Unlike DelFile this keeps the variable and makes its value undefined.
void SystemVars::DelData(unsigned short code) {
    const RvCodeName n(code);
    unsigned char type = 0;
    uint32_t size = 0;
    // Only a real: 12 undefined bytes over a list's head would break it.
    if (!rvTypeOf(n, &type, nullptr, &size) || type != MCS_TYPE_REAL || size < 12)
        return;
    obcd undefined;
    Cal_setundef_OBC(&undefined);
    BMCSOverWriteData(statrec::kSystem, n.text, 0, 12, undefined.b);
}

int SystemVars::EmptyListData(unsigned short code) { return DispListData::EmptyList(statrec::kSystem, RvCodeName(code).text); }

int SystemVars::GetLineListOBCD(unsigned short code) {
    const int n = DispListData::GetListLine(statrec::kSystem, RvCodeName(code).text);
    // A negative answer becomes 0, so callers can use the result directly as a loop limit.
    return n < 0 ? 0 : n;
}

bool SystemVars::SetListDataOBCD(unsigned short code, int row, const obcd* value) {
    const RvCodeName n(code);
    unsigned char type = 0;
    // A name not yet in use is let through; just an existing variable that is not a list is
    // refused.
    if (rvTypeOf(n, &type) && type != MCS_TYPE_LIST)
        return false;
    return DispListData::SetListDataOBCD(statrec::kSystem, n.text, row, value);
}

bool SystemVars::GetListDataOBCD(unsigned short code, int row, obcd* value) {
    return DispListData::GetListDataOBCD(statrec::kSystem, RvCodeName(code).text, row, value) == 0;
}

// Returns 0 when stored, the value's own error code when it holds an error, and 4 when the
// variable can't be created, which SetSystemMeomory takes as full memory.
int SetSystemVariableStatAns(unsigned short code, const obcd* value) {
    const RvCodeName n(code);
    // Deleted before the value is checked, so a result in error leaves no variable instead of the
    // one from an earlier calculation.
    BMCSDeleteVariable(statrec::kSystem, n.text);
    obcd v = *value;
    if (Cal_jdata_OBC(&v) == CERR)
        return Cal_werror_OBC(&v);
    return BMCSCreateVariable(statrec::kSystem, n.text, MCS_TYPE_REAL, 12, value->b) == 0 ? 0 : 4;
}

void StatCalcInitialize() {
    for (unsigned short code = 0xE476; code <= 0xE493; ++code)
        SystemVars::DelFile(code);
    // The copies kept for one- and two-variable results lie outside the range above and are
    // deleted by name.
    for (unsigned short code : {0xE4E0, 0xE4E2, 0xE4E1, 0xE4E3})
        SystemVars::DelFile(code);
}
