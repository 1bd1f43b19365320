/*
 * Keeps an indexed edge's index behind the edge record, and refills a restored definition from its
 * end, because the record does not hold the value.
 */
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

void gdefinition::on_restored_from_file() {
    edge::on_restored_from_file();
    if (auto* fixed = dynamic_cast<gbasic_geomobj*>(first)) {
        definition = fixed->value;
        // The kind is known only now, so the count set by the default constructor is corrected for
        // circles.
        set_dof(definition.kind == gtype::kCircle ? 3 : 2);
    }
}
