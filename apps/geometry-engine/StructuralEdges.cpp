#include "apps/geometry-engine/StructuralEdges.h"

#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

void indexed_edge::Write(QDWriteFile& file) {
    edge::Write(file);
    file.WriteInt(index);
}

void indexed_edge::Read(QDReadFile& file) {
    edge::Read(file);
    index = file.ReadInt();
}
