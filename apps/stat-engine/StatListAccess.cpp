// The elements of lists as the list editor and the statistics read and
// write them, by folder and name or through a list-editor column; and the
// column formulas in "LISTCAL".
#include <cstdint>
#include <cstring>
#include <vector>

#include "apps/stat-engine/ListData.h"
#include "apps/stat-engine/StatRecordNames.h"
#include "apps/stat-engine/StatRecords.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "kernel/common/KernelFlat.h"
#include "numbers/CalComplex.h"
#include "numbers/QDStringFunctions.h"

namespace {

const char kLaListCal[] = "LISTCAL";

// Writable 9-byte copies of the names, as the list creators want them.
struct LaNames {
    // The members are sized for 8 bytes and a terminator; longer names are cut to 8 bytes by
    // CopyText, and a null name becomes an empty one.
    char folder[9] = {};
    char name[9] = {};
    LaNames(const char* f, const char* n) {
        statrec::CopyText(folder, f);
        statrec::CopyText(name, n);
    }
};

bool laLocked(const char* folder, const char* name) {
    unsigned char attr = 0;
    return BMCSGetVariableAttribute(folder, name, &attr) == 0 && (attr & MCS_ATTR_LOCKED);
}

bool laIsList(const char* folder, const char* name) {
    unsigned char type = 0;
    return BMCSSearchVariable(folder, name, &type, nullptr, nullptr, nullptr) == 0 && type == MCS_TYPE_LIST;
}

bool laColumnNames(int column, char* folder, char* name) { return DispListData::GetListName(column, folder, name); }

// Appends undefined reals until the list has count elements.
bool laLengthen(const char* folder, const char* name, uint32_t have, uint32_t count) {
    obcd undefined;
    Cal_setundef_OBC(&undefined);
    // Each new element is inserted and then filled at once; with have 2 and count 5 the indexes 2,
    // 3 and 4 are added. A failure part way leaves the elements already added in the list.
    for (uint32_t i = have; i < count; ++i)
        if (ClibInsListData(folder, name, 12, i, MCS_TYPE_REAL) != 0 ||
            ClibSetListData(folder, name, 12, i, MCS_TYPE_REAL, undefined.b) != 0)
            return false;
    return true;
}

} // namespace

// An empty list gives 0, so a test for a missing list has to look for a negative result, not for
// zero.
int DispListData::GetListLine(const char* folder, const char* name) {
    uint32_t count = 0;
    if (!laIsList(folder, name) || ClibGetListInfo(folder, name, nullptr, nullptr, nullptr, &count) != 0)
        return -1;
    return static_cast<int>(count);
}

// A column naming no list gives 0, but one whose variable is missing or of another type gives the
// -1 of the name form, since GetListName does not check the type.
int DispListData::GetListLine(int column) {
    char folder[9], name[9];
    if (!laColumnNames(column, folder, name))
        return 0;
    return GetListLine(folder, name);
}

// Row 1 is element 0; rows below 1 are refused first because row - 1 would wrap to a huge unsigned
// index. 33 also covers a variable that is no list.
int DispListData::GetListDataOBCD(const char* folder, const char* name, int row, obcd* value) {
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int type = 0;
    if (row < 1 || !laIsList(folder, name) ||
        ClibGetListElementInfo(folder, name, static_cast<uint32_t>(row - 1), &size, &data, &type) != 0)
        return 33;
    if (type == MCS_TYPE_COMPLEX)
        return 17;
    if (type != MCS_TYPE_REAL || size < 12)
        return 32;
    std::memcpy(value->b, data, 12);
    return 0;
}

// A missing list is made with one element and laLengthen supplies the rest: for row 3 it adds
// indexes 1 and 2, and the value goes to index 2. A variable of another type is left untouched.
bool DispListData::SetListDataOBCD(const char* folder, const char* name, int row, const obcd* value) {
    if (row < 1)
        return false;
    LaNames n(folder, name);
    unsigned char type = 0;
    if (BMCSSearchVariable(n.folder, n.name, &type, nullptr, nullptr, nullptr) != 0) {
        if (ClibCreateList(n.folder, n.name, 12, 1, MCS_TYPE_REAL) != 0)
            return false;
    } else if (type != MCS_TYPE_LIST) {
        return false;
    }
    const int have = GetListLine(n.folder, n.name);
    if (have < 0 || (have < row && !laLengthen(n.folder, n.name, static_cast<uint32_t>(have), static_cast<uint32_t>(row))))
        return false;
    return ClibSetListData(n.folder, n.name, 12, static_cast<uint32_t>(row - 1), MCS_TYPE_REAL, value->b) == 0;
}

bool DispListData::InsListDataOBCD(const char* folder, const char* name, int row, const obcd* value) {
    if (row < 1)
        return false;
    LaNames n(folder, name);
    const auto index = static_cast<uint32_t>(row - 1);
    // The insertion is tried first. Only if it fails for row 1 and no variable has the name is a
    // one-element list made, so this fallback does not replace an existing variable of any type.
    if (ClibInsListData(n.folder, n.name, 12, index, MCS_TYPE_REAL) != 0) {
        if (row != 1 || BMCSSearchVariable(n.folder, n.name, nullptr, nullptr, nullptr, nullptr) == 0 ||
            ClibCreateList(n.folder, n.name, 12, 1, MCS_TYPE_REAL) != 0)
            return false;
    }
    return ClibSetListData(n.folder, n.name, 12, index, MCS_TYPE_REAL, value->b) == 0;
}

bool DispListData::DelListData(const char* folder, const char* name, int row) {
    return row >= 1 && laIsList(folder, name) && ClibDelListData(folder, name, static_cast<uint32_t>(row - 1)) == 0;
}

int DispListData::EmptyList(const char* folder, const char* name) {
    if (laLocked(folder, name))
        return 47;
    LaNames n(folder, name);
    return ClibCreateList(n.folder, n.name, 12, 0, MCS_TYPE_REAL) == 0 ? 0 : 4;
}

int DispListData::EmptyList(int column) {
    char folder[9], name[9];
    if (!laColumnNames(column, folder, name))
        return 4;
    return EmptyList(folder, name);
}

// Everything in "system" is refused before the lock attribute is read, so list1 to list6 can be
// emptied with EmptyList but not deleted.
int DispListData::DeleteList(const char* folder, const char* name) {
    if (QD_StringCmpi(folder, statrec::kSystem) == 0 || laLocked(folder, name))
        return 47;
    return BMCSDeleteVariable(folder, name) == 0 ? 0 : 4;
}

int DispListData::DeleteList(int column) {
    char folder[9], name[9];
    if (!laColumnNames(column, folder, name))
        return 4;
    // The column is cleared only after the variable is gone; a refused or failed deletion leaves
    // the column naming its list.
    const int e = DeleteList(folder, name);
    if (e == 0)
        DelListMCS(column);
    return e;
}

bool DispListData::MakeMCSList(const char* folder, const char* name) {
    if (QD_StringCmpi(folder, statrec::kSystem) == 0 || BMCSSearchVariable(folder, name, nullptr, nullptr, nullptr, nullptr) == 0)
        return false;
    LaNames n(folder, name);
    return ClibCreateList(n.folder, n.name, 12, 0, MCS_TYPE_REAL) == 0;
}

// No empty record is made in its place: SetString creates the list when it is next needed.
void ListCalData::MakeMCS() { BMCSDeleteVariable(statrec::kSystem, kLaListCal); }

bool ListCalData::SetString(int column, const char* text) {
    if (column < 1 || column > 99)
        return false;
    // Written out as arrays because the list creators want writable names; they must keep matching
    // statrec::kSystem and kLaListCal, or GetString and MakeMCS would work on another variable.
    char folder[9] = "system", name[9] = "LISTCAL";
    unsigned char type = 0;
    if (BMCSSearchVariable(folder, name, &type, nullptr, nullptr, nullptr) != 0) {
        if (ClibCreateList(folder, name, 4, 1, MCS_TYPE_STRING) != 0)
            return false;
    } else if (type != MCS_TYPE_LIST) {
        return false;
    }
    uint32_t have = 0;
    if (ClibGetListInfo(folder, name, nullptr, nullptr, nullptr, &have) != 0)
        return false;
    const uint32_t empty = 0;
    // Columns between the old end and this one get four zero bytes, an empty string: with one
    // element and column 4, indexes 1, 2 and 3 are added.
    for (; have < static_cast<uint32_t>(column); ++have)
        if (ClibInsListData(folder, name, 4, have, MCS_TYPE_STRING) != 0 ||
            ClibSetListData(folder, name, 4, have, MCS_TYPE_STRING, &empty) != 0)
            return false;
    const size_t length = text ? std::strlen(text) : 0;
    // Room for the terminator, rounded up to a multiple of 4: length 3 gives 4, length 4 gives 8,
    // and null or empty text gives 4.
    const uint32_t padded = static_cast<uint32_t>((length + 1 + 3) & ~size_t{3});
    std::vector<unsigned char> bytes(padded, 0);
    if (length)
        std::memcpy(bytes.data(), text, length);
    return ClibSetListData(folder, name, padded, static_cast<uint32_t>(column - 1), MCS_TYPE_STRING, bytes.data()) == 0;
}

const char* ListCalData::GetString(int column) {
    if (column < 1 || column > 99)
        return nullptr;
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int type = 0;
    if (!laIsList(statrec::kSystem, kLaListCal) ||
        ClibGetListElementInfo(statrec::kSystem, kLaListCal, static_cast<uint32_t>(column - 1), &size, &data, &type) != 0)
        return nullptr;
    // A damaged element without its terminator is no text.
    if (type != MCS_TYPE_STRING || !data || !std::memchr(data, 0, size))
        return nullptr;
    return reinterpret_cast<const char*>(data);
}

int DispListData::Applox(int column, int row) {
    char folder[9] = {};
    char name[9] = {};
    if (!DispListData::GetListName(column, folder, name)) return 0;
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int type = 0;
    if (ClibGetListElementInfo(folder, name, static_cast<uint32_t>(row - 1), &size, &data, &type) != 0 || !data)
        return 4;
    if (type != MCS_TYPE_TREE) return 0;
    cbcd value{};
    // Status 2 is reported as 4 and other nonzero statuses go out unchanged; in each case the
    // element keeps its expression.
    if (const int status = KernelFlatNumber(data, size, &value)) return status == 2 ? 4 : status;
    const int kind = Cal_dtype(&value);
    if (kind != CREAL && kind != CCOMP) return 32;
    ListData cell;
    // A real result is passed as its real part alone, so the element becomes a plain real that
    // GetListDataOBCD accepts; a complex one gives 17 there.
    if (kind == CCOMP)
        cell.ResetListData(&value);
    else
        cell.ResetListData(&value.re);
    // SetListData changes the element's size and type, so the exact expression is lost. The row
    // was read above, so the list does not have to grow.
    return DispListData::SetListData(column, row, &cell) ? 0 : 23;
}
