// One end of a hot link: the object of one document that the link keeps
// equal to the object at the other end. Concrete clients convert between
// their object and clipboard items.
#pragma once

#include "core/streams/QDLinkableObject.h"

class QDClipboard;
class QDDocument;
class QDHotLinkServer;

class QDHotLinkClient : public QDLinkableObject {
public:
    QDHotLinkClient() = default;
    // Holds one reference on the object.
    QDHotLinkClient(QDDocument* document, QDLinkableObject* object);
    ~QDHotLinkClient() override;

    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    void BroadcastMarkedForDeletion() override;
    bool DependsOn(QDLinkableObject* object) override;
    void Update() override;
    bool IsClient() override { return true; }

    virtual void OnLocalDataChanged();
    // Applies the server's current item: 0 done, 1 unusable (another item
    // may be tried), anything else stops the update.
    virtual int GetRemoteData() = 0;
    // A new item (the caller's) with the linked object's data.
    virtual QDClipboard* GetLocalData() = 0;
    virtual bool LocalDataSameAsRemote() { return false; }
    virtual QDHotLinkClient* Clone() = 0;

    void OnRemoteDataChanged();
    void SetRemoteData();
    bool RemoteDataSameAsLocal();
    QDDocument* GetLinkedDocument();
    // This end took data in this cycle: its flag, its object's changed
    // flag, and its document is told.
    void MarkUpdated();
    void SetLinkedObject(QDLinkableObject* object);

    QDDocument* document = nullptr;
    QDLinkableObject* linkedObject = nullptr;
    QDHotLinkServer* server = nullptr;

protected:
    // The server's ends joined before they are used.
    QDHotLinkServer* ConnectedServer();
};

// An end that shows text: it never takes data from the other end.
class QDHotLinkTextClient : public QDHotLinkClient {
public:
    static constexpr int kType = 502;

    using QDHotLinkClient::QDHotLinkClient;
    int Type() override { return kType; }
    int GetRemoteData() override { return 1; }
    QDClipboard* GetLocalData() override { return nullptr; }
    QDHotLinkClient* Clone() override;
};
