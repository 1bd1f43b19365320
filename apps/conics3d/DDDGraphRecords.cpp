#include "apps/conics3d/DDDGraphRecords.h"

#include <cstdio>
#include <cstring>

#include "core/storage/MCSVariables.h"
#include "system/Messages.h"

int DDDDeleteMCSGraph(int n) {
    static const char* const kForms[] = {"z", "Xst", "Yst", "Zst"};
    int result = 0;
    for (const char* form : kForms) {
        char name[9] = {};
        std::snprintf(name, sizeof name, "%s%d", form, n);
        result = BMCSDeleteVariable("system", name);
    }
    return result;
}

void SetSheetName(int n, unsigned char* name) {
    std::memset(name, 0, 16);
    const char* word = GetLang(774);
    std::snprintf(reinterpret_cast<char*>(name), 16, "%s%d", word ? word : "", n);
}
