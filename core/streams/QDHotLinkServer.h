// The middle of a hot link: it joins two clients (in two documents) and
// keeps the data in transit as clipboard items, the current one and the last
// good one, so that data one end cannot use can be taken back.
//
// A server read from a stream only records its clients; the ends are
// joined (Connect) when the link is first used, after the whole object
// graph, both documents included, has been read.
#pragma once

#include "core/streams/QDLinkableObject.h"

class QDArray;
class QDClipboard;
class QDHotLinkClient;
class QDReadFile;

class QDHotLinkServer : public QDLinkableObject {
public:
    static constexpr int kType = 508;

    explicit QDHotLinkServer(QDHotLinkClient* client = nullptr);
    ~QDHotLinkServer() override;

    // Joins a and then b, and puts a and the server into a's document and b
    // into b's. Null (nothing made) unless both are given.
    static QDHotLinkServer* CreateServer(QDHotLinkClient* a, QDHotLinkClient* b);

    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    int Type() override { return kType; }
    void MarkForDeletion() override;
    bool DependsOn(QDLinkableObject* object) override;

    void SetClient(QDHotLinkClient* client);
    QDHotLinkClient* OtherClient(QDHotLinkClient* client) const;
    void RemoveClient(QDHotLinkClient* client);
    void OnDeleteClient(QDHotLinkClient* client);
    // The item becomes current; the current one the last good one.
    void SetClipboard(QDClipboard* item);
    void UseLastGoodClipboard();
    // The data in transit was refused at client: fall back to the last good
    // item and give it to the other end, as long as items remain.
    void ClipboardUnusable(QDHotLinkClient* client);
    // The client produced new data: the other end takes it.
    int OnDataUpdated(QDHotLinkClient* client);
    // Joins the clients recorded by Read.
    void Connect();
    // Called by a reader once the graph below its outermost object is read,
    // with the objects created for it: a link is kept only where both
    // sides name each other; every other pointer between clients and
    // servers is cut and the file gets error 1509.
    static void CheckReadLinks(QDReadFile& file, const QDArray& created);
    bool IsPending() const { return pending; }

    QDClipboard* current = nullptr;
    QDClipboard* lastGood = nullptr;
    QDHotLinkClient* first = nullptr;
    QDHotLinkClient* second = nullptr;

private:
    bool pending = false;
};
