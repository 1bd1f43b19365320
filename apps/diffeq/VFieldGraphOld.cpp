/*
 * Reads one old equation pair; before object version 2, kind depends on whether second is empty.
 */
#include "apps/diffeq/VFieldGraphOld.h"

#include "core/streams/QDReadFile.h"

void VGraphDataOld::Read(QDReadFile& file) {
    first.Read(file);
    second.Read(file);
    third.Read(file);
    fourth.Read(file);
    if (file.GetObjectVersion() >= 2)
        kind = static_cast<int16_t>(file.ReadWord());
    else
        kind = second.IsEmpty() ? 1 : 2;
}
