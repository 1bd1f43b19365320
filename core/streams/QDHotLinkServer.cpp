/*
 * Passes clipboard items between two ends and owns those items, but not the clients, which it only
 * unhooks and marks. SetClient fills the first slot and collects that end's data, then fills the
 * second and makes it take that data. Later changes arrive through SetClipboard and OnDataUpdated;
 * a refusal (result 1) goes to ClipboardUnusable. After Read the ends are only recorded, and
 * Connect has to join them before the link is used.
 */
#include "core/streams/QDHotLinkServer.h"

#include "core/QDClipboard.h"
#include "core/streams/QDDocument.h"
#include "core/streams/QDHotLinkClient.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

#include <initializer_list>

namespace {

QDHotLinkClient* serverReadClient(QDReadFile& file) {
    QDSequenceableObject* object = file.ReadObject();
    auto* client = dynamic_cast<QDHotLinkClient*>(object);
    if (object && !client && file.IsNotError())
        file.SetErrorFlag(QDFile::ErrUnknownType);
    return client;
}

} // namespace

QDHotLinkServer::QDHotLinkServer(QDHotLinkClient* client) {
    if (client)
        SetClient(client);
}

QDHotLinkServer::~QDHotLinkServer() {
    delete current;
    delete lastGood;
    for (QDHotLinkClient* client : {first, second}) {
        if (client) {
            // Cleared so that the client's destructor, if it runs later, does not reach this
            // server.
            client->server = nullptr;
            client->MarkForDeletion();
        }
    }
}

QDHotLinkServer* QDHotLinkServer::CreateServer(QDHotLinkClient* a, QDHotLinkClient* b) {
    if (!a || !b)
        return nullptr;
    auto* server = new QDHotLinkServer;
    // The order decides whose data wins: a supplies the item and b takes it.
    server->SetClient(a);
    server->SetClient(b);
    if (a->document) {
        a->document->AddHotLink(a);
        a->document->AddHotLink(server);
    }
    if (b->document)
        b->document->AddHotLink(b);
    return server;
}

void QDHotLinkServer::Write(QDWriteFile& file) {
    file.WriteInt(kType);
    file.WriteObject(first);
    file.WriteObject(second);
}

void QDHotLinkServer::Read(QDReadFile& file) {
    first = serverReadClient(file);
    second = file.IsNotError() ? serverReadClient(file) : nullptr;
    // The other document may still be half read: the ends are joined later.
    pending = true;
}

void QDHotLinkServer::Connect() {
    if (!pending)
        return;
    // Cleared before joining, because SetClient leads to OnLocalDataChanged and so to
    // ConnectedServer, which would call Connect again.
    pending = false;
    QDHotLinkClient* a = first;
    QDHotLinkClient* b = second;
    // SetClient fills only empty slots. If a is null, b ends up in the first one.
    first = second = nullptr;
    SetClient(a);
    SetClient(b);
}

void QDHotLinkServer::CheckReadLinks(QDReadFile& file, const QDArray& created) {
    bool cut = false;
    for (int i = 0; i < created.GetSize(); ++i) {
        auto* s = dynamic_cast<QDHotLinkServer*>(static_cast<QDSequenceableObject*>(created[i]));
        if (!s)
            continue;
        if (s->second && s->second == s->first) {
            s->second = nullptr;
            cut = true;
        }
        for (QDHotLinkClient** slot : {&s->first, &s->second}) {
            // If servers S and T both list client C and C names S, T's slot is emptied here and S
            // keeps C.
            if (*slot && (*slot)->server != s) {
                *slot = nullptr;
                cut = true;
            }
        }
    }
    // The other direction: a client whose server lists it in neither slot loses its pointer.
    for (int i = 0; i < created.GetSize(); ++i) {
        auto* c = dynamic_cast<QDHotLinkClient*>(static_cast<QDSequenceableObject*>(created[i]));
        if (c && c->server && c->server->first != c && c->server->second != c) {
            c->server = nullptr;
            cut = true;
        }
    }
    if (cut && file.IsNotError())
        file.SetErrorFlag(QDFile::ErrUnknownType);
}

void QDHotLinkServer::MarkForDeletion() {
    if (first)
        first->MarkForDeletion();
    if (second)
        second->MarkForDeletion();
    flags |= FlagMarkedForDeletion;
}

bool QDHotLinkServer::DependsOn(QDLinkableObject* object) {
    return (first && first->DependsOn(object)) || (second && second->DependsOn(object));
}

void QDHotLinkServer::SetClient(QDHotLinkClient* client) {
    if (!first) {
        first = client;
        if (!client)
            return;
        client->server = this;
        // The server pointer must be set by now, as OnLocalDataChanged stops without one. The
        // second slot is still empty, so the item just waits as current.
        client->OnLocalDataChanged();
        if (client->linkedObject)
            client->linkedObject->SetChangedByUser(false);
    } else if (!second) {
        second = client;
        if (!client)
            return;
        client->server = this;
        const int r = client->GetRemoteData();
        if (r == 0)
            client->MarkUpdated();
        else if (r == 1)
            ClipboardUnusable(client);
        // Joining is not an edit, so the flag MarkUpdated may have set on the object is taken off.
        if (client->linkedObject)
            client->linkedObject->SetChangedByUser(false);
    }
}

QDHotLinkClient* QDHotLinkServer::OtherClient(QDHotLinkClient* client) const {
    return client == first ? second : first;
}

void QDHotLinkServer::RemoveClient(QDHotLinkClient* client) {
    if (first == client)
        first = nullptr;
    else if (second == client)
        second = nullptr;
    // The removed client is out of its slot by now, so only the remaining end gets the mark.
    MarkForDeletion();
}

void QDHotLinkServer::OnDeleteClient(QDHotLinkClient*) { MarkForDeletion(); }

void QDHotLinkServer::SetClipboard(QDClipboard* item) {
    delete lastGood;
    lastGood = current;
    current = item;
}

void QDHotLinkServer::UseLastGoodClipboard() {
    if (!current)
        return;
    delete current;
    current = lastGood;
    lastGood = nullptr;
}

void QDHotLinkServer::ClipboardUnusable(QDHotLinkClient* client) {
    QDHotLinkClient* at = client;
    while (current) {
        // Example: N is current, X last good, and B refuses N. N is deleted and the other end A is
        // offered X; if A also refuses, X is deleted and the loop ends with no item.
        UseLastGoodClipboard();
        if (!current)
            return;
        QDHotLinkClient* producer = OtherClient(at);
        if (!producer)
            return;
        const int r = producer->GetRemoteData();
        if (r != 1) {
            if (r == 0)
                producer->MarkUpdated();
            return;
        }
        at = producer;
    }
}

int QDHotLinkServer::OnDataUpdated(QDHotLinkClient* client) {
    QDHotLinkClient* other = OtherClient(client);
    if (IsMarkedForDeletion() || !other)
        return 0;
    const int r = other->GetRemoteData();
    if (r == 0)
        other->MarkUpdated();
    else if (r == 1)
        ClipboardUnusable(other);
    // Taken and refused both count as handled and give 0; another code is passed to the caller.
    return r == 0 || r == 1 ? 0 : r;
}
