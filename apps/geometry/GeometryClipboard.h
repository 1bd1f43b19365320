// Geometry objects in transit: a list of objects (copies the item owns, or
// a drawing's own list during a drag) with the document they come from
// (none from a hot link). Offered as the objects themselves, and as the
// text and math input of the selection they make.
#pragma once

#include "core/QDClipboard.h"

class GeometryDocument;
class gob_list;

class GeometryClipboard : public QDClipboard {
public:
    static constexpr int kFormatGeometry = 4;
    // What format 4 gives.
    struct Contents {
        GeometryDocument* source = nullptr;
        gob_list* list = nullptr;
    };

    GeometryClipboard(GeometryDocument* source, gob_list* list, bool ownsList);
    ~GeometryClipboard() override;

    // Text, math input and the objects; a hot link when one is attached.
    bool FormatIsAvailable(int format) override;
    // Format 4 fills a Contents.
    void AsFormat(void* target, int format) override;
    // The selection the objects make, as text or math input; without one
    // the output stays as it was (and AsString answers false).
    bool AsString(QDString& out) override;
    void AsMathInput(CLinearMathObject& math) override;

    GeometryDocument* source;
    gob_list* list;
    bool ownsList;
};
