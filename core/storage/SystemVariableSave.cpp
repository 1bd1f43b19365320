#include "core/storage/SystemVariableSave.h"

#include <cstdint>

#include "core/storage/MCSVariables.h"

namespace {

// Moves the variable, replacing one of the same name at the target.
int moveSystemVariable(const char* from, const char* to, const unsigned char* name) {
    unsigned char type = 0;
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (int e = BMCSSearchVariable(from, name, &type, &entry, &data, &size))
        return e;
    BMCSVariableLockOff(to, name);
    BMCSDeleteVariable(to, name);
    return BMCSMoveVariable(from, name, to, name);
}

} // namespace

int SaveSystemVariable(const unsigned char* name) { return moveSystemVariable("system", "@APLWORK", name); }

int RestoreSystemVariable(const unsigned char* name) { return moveSystemVariable("@APLWORK", "system", name); }
