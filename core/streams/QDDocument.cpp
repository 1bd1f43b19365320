/*
 * Keeps a document's list of hot-link elements, stores and reloads it, passes changes along the
 * links, and counts the handles on a document. The list owns its elements, and each is taken out
 * before it is deleted, so the list holds no dead pointer while a destructor runs. A change made
 * in a window enters through OnChangedData(window), which resets counters and flags, updates the
 * elements and then clears the changed state of the linked objects. OnChangedData() serves the
 * notifications in between, and m_callCounter limits how many of them are acted on.
 */
#include "core/streams/QDDocument.h"

#include <vector>

#include "core/CoreHooks.h"
#include "core/streams/QDHotLinkClient.h"
#include "core/streams/QDHotLinkServer.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

namespace {

QDLinkableObject* docLinkable(void* element) {
    // Elements are stored as QDSequenceableObject pointers, so the void pointer must be turned
    // back into that type before the dynamic cast. The result is null for an element of another
    // kind.
    return dynamic_cast<QDLinkableObject*>(static_cast<QDSequenceableObject*>(element));
}

QDHotLinkClient* docClient(void* element) {
    return dynamic_cast<QDHotLinkClient*>(static_cast<QDSequenceableObject*>(element));
}

} // namespace

QDDocument::QDDocument(QDMainFrame*) {}

QDDocument::~QDDocument() { DeleteHotLinks(); }

bool QDDocument::IsListed(const QDSequenceableObject* object) const {
    for (int i = 0; i < m_hotLinks.GetSize(); ++i)
        if (m_hotLinks[i] == object)
            return true;
    return false;
}

void QDDocument::AddHotLink(QDSequenceableObject* object) {
    // A second entry for the same object would make DeleteHotLinks delete it twice.
    if (object && !IsListed(object))
        m_hotLinks.Add(object);
}

void QDDocument::Write(QDWriteFile& file) {
    file.WriteInt(DocType() & 0x7FFF);
    file.WriteWord(static_cast<unsigned short>(Version()));
    // The update may delete elements, so it has to run before the count is written.
    UpdateHotLinks();
    file.WriteInt(m_hotLinks.GetSize());
    for (int i = 0; i < m_hotLinks.GetSize(); ++i)
        file.WriteObject(static_cast<QDSequenceableObject*>(m_hotLinks[i]));
}

void QDDocument::Read(QDReadFile& file) {
    const unsigned short version = file.ReadWord();
    m_versionRead = version;
    file.SetDocumentVersion(version);
    // The version is recorded before this test, so it is known even when the document is refused;
    // no link is read in that case.
    if (version > static_cast<unsigned short>(Version())) {
        file.SetErrorFlag(QDFile::ErrNewerVersion);
        return;
    }
    ReadHotLinks(file);
}

void QDDocument::ReadHotLinks(QDReadFile& file) {
    const int n = file.ReadInt();
    // Every stored reference takes at least four bytes.
    if (n < 0 || !file.EnoughLeft(4LL * n)) {
        if (file.IsNotError())
            file.SetErrorCode(QDFile::ErrMalloc);
        return;
    }
    for (int i = 0; i < n && file.IsNotError(); ++i) {
        const int mark = file.CreationMark();
        QDSequenceableObject* object = file.ReadObject();
        if (!object || IsListed(object))
            continue;
        // The list owns its elements: a document (this one included), an
        // object shown at a link's end, or an element of another document's
        // list would be deleted twice.
        const bool linkEnd = docClient(object) || dynamic_cast<QDHotLinkServer*>(object);
        // Clients and servers pass this test although they may be linkable objects too: they are
        // the link ends that the list is meant to hold.
        const bool owned =
            dynamic_cast<QDDocument*>(object) || (dynamic_cast<QDLinkableObject*>(object) && !linkEnd);
        if (owned || !file.ClaimForList(object)) {
            if (file.IsNotError())
                file.SetErrorFlag(QDFile::ErrUnknownType);
            // A document or shown value made just now for this list has no
            // other owner (no list takes those).
            if (owned)
                file.KeepRefused(mark, object);
            break;
        }
        AddHotLink(object);
    }
}

void QDDocument::UpdateHotLinks() {
    // Updates reach other documents and may come back here: the walk goes
    // over a copy and skips what an inner update has taken out already.
    std::vector<QDSequenceableObject*> elements;
    for (int i = 0; i < m_hotLinks.GetSize(); ++i)
        elements.push_back(static_cast<QDSequenceableObject*>(m_hotLinks[i]));
    // Every element broadcasts its deletion mark before the second walk starts, so that walk can
    // act on a mark that a later element has passed to an earlier one.
    for (QDSequenceableObject* e : elements)
        if (IsListed(e))
            if (QDLinkableObject* l = dynamic_cast<QDLinkableObject*>(e))
                l->BroadcastMarkedForDeletion();
    for (QDSequenceableObject* e : elements) {
        // IsListed compares addresses only, so it can be asked about an element that an inner
        // update has already deleted.
        if (!IsListed(e))
            continue;
        QDLinkableObject* l = dynamic_cast<QDLinkableObject*>(e);
        if (!l)
            continue;
        if (l->IsMarkedForDeletion()) {
            // The position is looked up again because the list may have changed since the copy was
            // made.
            for (int i = 0; i < m_hotLinks.GetSize(); ++i) {
                if (m_hotLinks[i] == e) {
                    m_hotLinks.RemoveAt(i);
                    break;
                }
            }
            delete l;
        } else {
            l->Update();
        }
    }
}

void QDDocument::DeleteHotLinks() {
    // The size is read again on each turn, so a destructor that changes the list does not upset
    // the loop.
    while (m_hotLinks.GetSize() > 0) {
        auto* e = static_cast<QDSequenceableObject*>(m_hotLinks[m_hotLinks.GetSize() - 1]);
        m_hotLinks.RemoveAt(m_hotLinks.GetSize() - 1);
        delete e;
    }
}

void QDDocument::Unlink(QDLinkableObject* object) {
    // Walking downwards keeps i valid, since RemoveAt moves only the elements after it, which have
    // been visited.
    for (int i = m_hotLinks.GetSize() - 1; i >= 0; --i) {
        QDLinkableObject* l = docLinkable(m_hotLinks[i]);
        if (l && l->DependsOn(object)) {
            m_hotLinks.RemoveAt(i);
            delete l;
        }
    }
}

void QDDocument::Clients(QDArray& out) const {
    for (int i = 0; i < m_hotLinks.GetSize(); ++i)
        if (QDHotLinkClient* c = docClient(m_hotLinks[i]))
            out.Add(c);
}

QDHotLinkClient* QDDocument::AlreadyLinkedClient(QDLinkableObject* object) {
    QDArray clients;
    Clients(clients);
    for (int i = 0; i < clients.GetSize(); ++i) {
        auto* c = static_cast<QDHotLinkClient*>(clients[i]);
        // The other end is reached through the server. The client returned is this document's own,
        // the one whose partner shows the object.
        QDHotLinkClient* partner = c->server ? c->server->OtherClient(c) : nullptr;
        if (partner && partner->linkedObject == object)
            return c;
    }
    return nullptr;
}

QDDocument* QDDocument::GetHotLinkedDocument() {
    QDArray clients;
    Clients(clients);
    for (int i = 0; i < clients.GetSize(); ++i)
        if (QDDocument* d = static_cast<QDHotLinkClient*>(clients[i])->GetLinkedDocument())
            return d;
    return nullptr;
}

void QDDocument::ClearClientFlags() {
    QDArray clients;
    Clients(clients);
    for (int i = 0; i < clients.GetSize(); ++i)
        static_cast<QDHotLinkClient*>(clients[i])->flags &= static_cast<unsigned char>(~QDLinkableObject::FlagChanged);
}

void QDDocument::ClearLinkedObjectFlags() {
    QDArray clients;
    Clients(clients);
    for (int i = 0; i < clients.GetSize(); ++i)
        if (QDLinkableObject* l = static_cast<QDHotLinkClient*>(clients[i])->linkedObject)
            l->SetChangedByUser(false);
}

void QDDocument::ResetHotLinkCounters() { ClearClientFlags(); }

void QDDocument::ResetHotLinks() { ClearLinkedObjectFlags(); }

void QDDocument::OnChangedData() {
    // Linked documents can keep notifying each other; calls past the limit are dropped until the
    // counter is reset. It is raised before the update so that nested calls count as well.
    if (m_callCounter >= kMaxCallsPerCycle)
        return;
    ++m_callCounter;
    UpdateHotLinks();
    coreHooks().documentChanged(this);
}

void QDDocument::OnChangedData(QDModuleWindow* window) {
    m_moduleWindow = window;
    m_callCounter = 0;
    QDDocument* linked = GetHotLinkedDocument();
    ClearClientFlags();
    // Both documents start with fresh counters and client flags, while the linked objects keep
    // their changed state until the update is over.
    if (linked && linked != this) {
        linked->m_callCounter = 0;
        linked->ClearClientFlags();
        UpdateHotLinks();
        ClearLinkedObjectFlags();
        linked->ClearLinkedObjectFlags();
    } else {
        UpdateHotLinks();
        ClearLinkedObjectFlags();
    }
    coreHooks().moduleWindowChanged(m_moduleWindow);
}

// ---------------------------------------------------------------- handles

PQDDocument::PQDDocument(QDDocument* document) { SetObject(document); }

PQDDocument::PQDDocument(const PQDDocument& other) { SetObject(other.m_document); }

PQDDocument::~PQDDocument() { Release(); }

void PQDDocument::Release() {
    QDDocument* d = m_document;
    // The handle is emptied first, so it no longer points at the document while the destructor
    // runs.
    m_document = nullptr;
    if (!d)
        return;
    // The last handle deletes the document; with more than one, only the count goes down.
    if (d->m_referenceCount < 2)
        delete d;
    else
        --d->m_referenceCount;
}

PQDDocument& PQDDocument::operator=(const PQDDocument& other) {
    if (other.m_document != m_document)
        SetObject(other.m_document);
    return *this;
}

void PQDDocument::SetObject(QDDocument* document) {
    // Counting up before the release matters when the handle already holds this document: a count
    // of 1 goes to 2 and back to 1, where the reverse order would delete it.
    if (document)
        ++document->m_referenceCount;
    Release();
    m_document = document;
}

// Gives up this handle's reference only; the document lives on while other handles hold it.
void PQDDocument::DeleteQDDocument() { Release(); }
