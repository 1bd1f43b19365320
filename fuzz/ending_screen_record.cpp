// The stored ending-screen choice "eScreen" of any bytes and any size: its
// two names are read within their fields and the record's end, and a
// record written from them reads back the same names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "apps/system/dialogs/EndingScreenNames.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = (BMCSInitial(), true);
    (void)started;
    if (size > 4096)
        return 0;
    BMCSDeleteVariable("system", "eScreen");
    // Main memory keeps whole words; an empty record stands for a missing one.
    std::vector<unsigned char> bytes(data, data + size);
    bytes.resize((size + 3) / 4 * 4);
    if (!bytes.empty())
        BMCSCreateVariable("system", "eScreen", MCS_TYPE_MEM, static_cast<uint32_t>(bytes.size()), bytes.data());
    std::string first, second;
    EndingScreenNames::ReadNames(first, second);
    if (first.size() > EndingScreenNames::FieldBytes || second.size() > EndingScreenNames::FieldBytes)
        std::abort();
    EndingScreenNames::Write(reinterpret_cast<const unsigned char*>(first.c_str()),
                            reinterpret_cast<const unsigned char*>(second.c_str()));
    std::string first2, second2;
    if (!EndingScreenNames::ReadNames(first2, second2))
        std::abort();
    // A short record is replaced in place only when long enough to hold
    // both fields; otherwise the overwrite fails and nothing is promised.
    if (bytes.size() >= static_cast<size_t>(EndingScreenNames::RecordBytes) && (first2 != first || second2 != second))
        std::abort();
    return 0;
}
