/*
 * Turns a type code from a stored record into a newly allocated object of the matching class,
 * which the caller then owns; an unlisted code yields null, so callers must test.
 */
#include "apps/geometry/GeometryModuleFactory.h"

#include "apps/geometry/GeometryDocument.h"
#include "apps/geometry/QDHotLinkGeometryClient.h"
#include "apps/main/LinkableMathWindow.h"

QDSequenceableObject* GeometryModuleFactory::CreateObjectOfType(int type) {
    switch (type) {
    case GeometryDocument::kDocType:
        return new GeometryDocument;
    case QDHotLinkGeometryClient::kType:
        return new QDHotLinkGeometryClient;
    case QDHotLinkMathClient::kType:
        return new QDHotLinkMathClient;
    case LinkableMathString::kType:
        return new LinkableMathString;
    default:
        return nullptr;
    }
}
