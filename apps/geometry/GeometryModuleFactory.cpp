#include "apps/geometry/GeometryModuleFactory.h"

#include "apps/geometry/GeometryDocument.h"

QDSequenceableObject* GeometryModuleFactory::CreateObjectOfType(int type) {
    return type == GeometryDocument::kDocType ? new GeometryDocument : nullptr;
}
