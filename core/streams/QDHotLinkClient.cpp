/*
 * Moves data between one document's object and the link's server. A local change goes through
 * OnLocalDataChanged, which hands an item to the server and lets the other end take it; Update
 * either pushes that way or pulls what the other end changed. FlagChanged on the client marks an
 * end that has already taken part in the cycle, while the same flag on the linked object marks an
 * edit. The object is counted; the server is a plain pointer that each side clears when it is
 * destroyed.
 */
#include "core/streams/QDHotLinkClient.h"

#include "core/streams/QDDocument.h"
#include "core/streams/QDHotLinkServer.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

namespace {

// The object read, when it is of the expected kind; another kind is a data
// error.
template <typename T>
T* clientReadAs(QDReadFile& file) {
    QDSequenceableObject* object = file.ReadObject();
    T* typed = dynamic_cast<T*>(object);
    // A null object passes without error, and an error already set is kept.
    if (object && !typed && file.IsNotError())
        file.SetErrorFlag(QDFile::ErrUnknownType);
    return typed;
}

} // namespace

QDHotLinkClient::QDHotLinkClient(QDDocument* doc, QDLinkableObject* object) : document(doc) {
    SetLinkedObject(object);
}

QDHotLinkClient::~QDHotLinkClient() {
    if (server) {
        // The slots are emptied first, because the server's MarkForDeletion calls into both ends
        // and this one is being destroyed.
        if (server->first == this)
            server->first = nullptr;
        if (server->second == this)
            server->second = nullptr;
        server->MarkForDeletion();
    }
    QDLinkableObject::Release(linkedObject);
}

void QDHotLinkClient::SetLinkedObject(QDLinkableObject* object) {
    if (object == linkedObject)
        return;
    if (object)
        object->AddReference();
    // The new pointer is stored before the old object is released, since that release may delete
    // it.
    QDLinkableObject* old = linkedObject;
    linkedObject = object;
    QDLinkableObject::Release(old);
}

void QDHotLinkClient::Write(QDWriteFile& file) {
    file.WriteInt(Type());
    file.WriteObject(document);
    file.WriteObject(linkedObject);
    file.WriteObject(server);
}

void QDHotLinkClient::Read(QDReadFile& file) {
    document = clientReadAs<QDDocument>(file);
    if (!file.IsNotError()) {
        document = nullptr;
        return;
    }
    // The object shown at this end is counted and released by it: a client
    // or server there would end up with two owners. One made just for this
    // end may still be listed by a document read later; the stream frees it
    // when none does.
    const int mark = file.CreationMark();
    QDLinkableObject* object = clientReadAs<QDLinkableObject>(file);
    if (object && (object->IsClient() || dynamic_cast<QDHotLinkServer*>(object))) {
        if (file.IsNotError())
            file.SetErrorFlag(QDFile::ErrUnknownType);
        file.RefuseLinkEnd(mark, object);
        object = nullptr;
    }
    SetLinkedObject(object);
    server = file.IsNotError() ? clientReadAs<QDHotLinkServer>(file) : nullptr;
}

QDHotLinkServer* QDHotLinkClient::ConnectedServer() {
    if (server && server->IsPending())
        server->Connect();
    return server;
}

void QDHotLinkClient::BroadcastMarkedForDeletion() {
    if (IsMarkedForDeletion() || !linkedObject || !linkedObject->IsMarkedForDeletion())
        return;
    // The server carries the mark to the other end.
    MarkForDeletion();
    if (server)
        server->MarkForDeletion();
}

bool QDHotLinkClient::DependsOn(QDLinkableObject* object) { return object && object == linkedObject; }

void QDHotLinkClient::MarkUpdated() {
    flags |= FlagChanged;
    if (linkedObject)
        linkedObject->SetChangedByUser(true);
    if (document)
        document->OnChangedData();
}

void QDHotLinkClient::Update() {
    QDHotLinkServer* s = ConnectedServer();
    if (!s || !linkedObject || (flags & FlagChanged))
        return;
    if (linkedObject->IsChangedByUser()) {
        OnLocalDataChanged();
        return;
    }
    // Nothing was edited here, so data is pulled only if the other end changed in this cycle.
    QDHotLinkClient* other = s->OtherClient(this);
    if (!other || !(other->flags & FlagChanged))
        return;
    const int r = GetRemoteData();
    if (r == 0)
        MarkUpdated();
    else if (r == 1)
        s->ClipboardUnusable(this);
    if (linkedObject)
        linkedObject->SetChangedByUser(true);
}

void QDHotLinkClient::OnLocalDataChanged() {
    QDHotLinkServer* s = ConnectedServer();
    if (!linkedObject || !s)
        return;
    if (linkedObject->IsMarkedForDeletion()) {
        MarkForDeletion();
        s->MarkForDeletion();
        return;
    }
    if (LocalDataSameAsRemote())
        return;
    s->SetClipboard(GetLocalData());
    QDHotLinkClient* other = s->OtherClient(this);
    // When the other end already shows this data, the new item is dropped again: with X current,
    // SetClipboard(N) gives N current and X last good, and the fallback deletes N and makes X
    // current.
    if (other && other->LocalDataSameAsRemote()) {
        s->UseLastGoodClipboard();
        return;
    }
    // Set before the server passes the item on, so a later Update of this end returns early while
    // the flag stands.
    flags |= FlagChanged;
    s->OnDataUpdated(this);
}

void QDHotLinkClient::OnRemoteDataChanged() {
    QDHotLinkServer* s = ConnectedServer();
    const int r = GetRemoteData();
    if (r == 0)
        MarkUpdated();
    else if (r == 1 && s)
        s->ClipboardUnusable(this);
}

void QDHotLinkClient::SetRemoteData() {
    if (QDHotLinkServer* s = ConnectedServer())
        s->SetClipboard(GetLocalData());
}

// Uses the server's recorded ends as they are, so the question itself does not trigger Connect.
bool QDHotLinkClient::RemoteDataSameAsLocal() {
    QDHotLinkClient* other = server ? server->OtherClient(this) : nullptr;
    return other && other->LocalDataSameAsRemote();
}

QDDocument* QDHotLinkClient::GetLinkedDocument() {
    QDHotLinkClient* other = server ? server->OtherClient(this) : nullptr;
    return other ? other->document : nullptr;
}

// The copy takes its own reference on the object and starts without a server.
QDHotLinkClient* QDHotLinkTextClient::Clone() { return new QDHotLinkTextClient(document, linkedObject); }
