/*
 * Builds record names such as "xt12" from a prefix and a number, and uses them to delete the six
 * forms of one function.
 */
#include "apps/graph-app/GraphFunctionRecords.h"

#include <cstdio>
#include <cstring>

#include "core/storage/MCSVariables.h"

void GraphFunctionName(const char* prefix, int n, unsigned char* out) {
    // Leaves room for eight characters and the end zero; longer names are cut.
    std::memset(out, 0, 9);
    std::snprintf(reinterpret_cast<char*>(out), 9, "%s%d", prefix, n);
}

int DeleteMCSGraph(int n) {
    static const char* const kForms[] = {"y", "x", "r", "\xED\xB9", "xt", "yt"};
    int result = 0;
    for (const char* form : kForms) {
        unsigned char name[9];
        GraphFunctionName(form, n, name);
        result = BMCSDeleteVariable("system", name);
    }
    return result;
}
