#include "core/streams/HotLinkFactory.h"

#include "core/streams/QDHotLinkServer.h"

QDSequenceableObject* HotLinkFactory::CreateObjectOfType(int type) {
    return type == QDHotLinkServer::kType ? new QDHotLinkServer : nullptr;
}
