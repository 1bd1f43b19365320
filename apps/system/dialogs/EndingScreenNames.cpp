/*
 * Keeps two names in one main-memory variable as two fixed fields laid end to end. Write makes
 * sure that the variable exists and then overwrites each field in place; ReadNames finds the
 * variable and leaves the splitting to NamesOf, which copies the text out so that callers hold no
 * pointer into main memory.
 */
#include "apps/system/dialogs/EndingScreenNames.h"

#include <cstring>

#include "core/storage/MCSData.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/McsFolderNames.h"
#include "numbers/QDStringFunctions.h"

namespace {
constexpr char kName[] = "eScreen";
} // namespace

int EndingScreenNames::Init() { return Write(nullptr, nullptr); }

int EndingScreenNames::Write(const unsigned char* first, const unsigned char* second) {
    // One byte more than a field, so that a full field still ends in the
    // buffer; only the field's bytes are stored.
    char a[FieldBytes + 1] = {}, b[FieldBytes + 1] = {};
    QD_StringByteCopy(a, first ? reinterpret_cast<const char*>(first) : "", FieldBytes);
    QD_StringByteCopy(b, second ? reinterpret_cast<const char*>(second) : "", FieldBytes);
    // Overwriting needs an existing variable, so a missing one is first created at its full size
    // of 532 bytes (530 rounded up to whole words), all zero.
    if (BMCSSearchVariable(CONST_MCS_SYSTEM_FOLDER_NAME, kName, nullptr, nullptr, nullptr, nullptr) != 0) {
        static const unsigned char blank[StoredBytes] = {};
        BMCSCreateVariable(CONST_MCS_SYSTEM_FOLDER_NAME, kName, MCS_TYPE_MEM, StoredBytes, blank);
    }
    BMCSOverWriteData(CONST_MCS_SYSTEM_FOLDER_NAME, kName, 0, FieldBytes, a);
    return BMCSOverWriteData(CONST_MCS_SYSTEM_FOLDER_NAME, kName, FieldBytes, FieldBytes, b);
}

void EndingScreenNames::NamesOf(const unsigned char* record, unsigned size, std::string& first,
                               std::string& second) {
    auto field = [&](unsigned offset) {
        std::string out;
        // Three limits end a name: the field, the record and a zero byte. With a record of 300
        // bytes the second field yields at most bytes 265 to 299, and with 265 or fewer it is
        // empty.
        for (unsigned i = offset; i < offset + FieldBytes && i < size && record[i]; ++i)
            out.push_back(static_cast<char>(record[i]));
        return out;
    };
    first = record ? field(0) : std::string();
    second = record ? field(FieldBytes) : std::string();
}

bool EndingScreenNames::ReadNames(std::string& first, std::string& second) {
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(CONST_MCS_SYSTEM_FOLDER_NAME, kName, nullptr, nullptr, &data, &size) != 0) {
        // Clears both names so that a caller who ignores the result does not go on with old text.
        first.clear();
        second.clear();
        return false;
    }
    NamesOf(data, size, first, second);
    return true;
}
