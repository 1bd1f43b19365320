// The geometry end of a hot link: one object of a drawing kept equal to a
// value in another document. It publishes a copy of its object on a
// geometry clipboard item and takes the other end's data (geometry objects
// or a text describing a figure) into its object, solving the drawing.
#pragma once

#include "apps/geometry-engine/GObject.h"
#include "core/streams/QDHotLinkClient.h"

class GeometryDocument;
class QDClipboard;

class QDHotLinkGeometryClient : public QDHotLinkClient {
public:
    static constexpr int kType = 503;
    // Results of GetRemoteData.
    enum : int { kTaken = 0, kUnusable = 1, kAlreadyEqual = 2 };

    QDHotLinkGeometryClient() = default;
    QDHotLinkGeometryClient(GeometryDocument* document, gobject* object);

    int Type() override { return kType; }
    QDHotLinkClient* Clone() override;
    // A copy of the object, alone and selected, on an item the caller owns.
    QDClipboard* GetLocalData() override;
    // The other end's value into the object: kTaken once the drawing holds
    // it, kAlreadyEqual without touching anything, kUnusable for data that
    // is no figure the object can take, and also when the drawing cannot
    // hold the new value (the drawing is then as it was).
    int GetRemoteData() override;
    bool LocalDataSameAsRemote() override;

    // The figure clipboard data carry: the one selected object of a list,
    // or the figure a text describes (as a function graph when function
    // is set), new and filed nowhere; null otherwise.
    static gobject* ObjectFromClipboard(QDClipboard* data, bool function);
    bool GetRemoteObject(SCGObject& out);
    // The figure the other end would publish; the caller files it.
    static gobject* CreateLinkedObject(QDHotLinkClient* other);

    GeometryDocument* Document() const;
    gobject* Object() const;
};
