#include "apps/ezettel/eZettelFactory.h"

#include "apps/ezettel/EZettelDocument.h"
#include "apps/main/LinkableMathWindow.h"

QDSequenceableObject* eZettelFactory::StaticCreateObjectOfType(int type) {
    switch (type) {
    case EZettelDocument::kType:
        return new EZettelDocument;
    case QDHotLinkMathClient::kType:
        return new QDHotLinkMathClient;
    case LinkableMathString::kType:
        return new LinkableMathString;
    default:
        return nullptr;
    }
}
