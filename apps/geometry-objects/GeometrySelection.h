// The typed view of what is selected in a drawing: which display types it
// offers, the value text, number or vector for a display type, the
// selection as math input, and how a typed value is locked into the
// drawing. The kinds of single objects and pairs derive from the bases
// here; the geometry application builds them and installs the maker that
// reads them back from a selection record.
#pragma once

#include <cstdint>

#include "apps/geometry-engine/CountedHandle.h"
#include "apps/geometry-engine/GObject.h"
#include "apps/graphics/SVector.h"
#include "core/QDString.h"
#include "core/SCReal.h"
#include "core/streams/QDLinkableObject.h"

class CLinearMathObject;
class GeometryDocument;
class GeometryModuleWindow;
class QDDropDownButton;
class QDReadFile;
class QDWriteFile;
class constraint_engine;
class edge;
class gob_list;
class s_region;

// Display type codes: each is also the id of its item on a selector button.
enum : uint16_t {
    kSelectAngle = 2057,
    kSelectAnnotation = 2058,
    kSelectArea = 2059,
    kSelectCircumference = 2060,
    kSelectConcentric = 2061,
    kSelectCongruence = 2062,
    kSelectCoordinates = 2063,
    kSelectDialog = 2064,
    kSelectDilatation = 2065,
    kSelectDirection = 2066,
    kSelectEquation = 2067,
    kSelectExpression = 2068,
    kSelectIncidence = 2069,
    kSelectLength = 2070,
    kSelectName = 2073,
    kSelectRadius = 2074,
    kSelectRotation = 2075,
    kSelectSlope = 2076,
    kSelectSuppAngle = 2077,
    kSelectTangent = 2078,
    kSelectTransform = 2079,
    kSelectSliderWindow = 2299,
};

class GeometrySelection {
public:
    GeometrySelection() = default;
    GeometrySelection(const GeometrySelection&) = delete;
    GeometrySelection& operator=(const GeometrySelection&) = delete;
    virtual ~GeometrySelection() = default;

    virtual void SetDisplayType(uint16_t display_type);
    virtual QDString AsString(uint16_t display_type);
    virtual void OnChangedDisplayType() {}
    virtual uint16_t LastDisplayType() { return m_display_type; }
    virtual QDString Title(uint16_t display_type);
    virtual SCReal AsScalar(uint16_t display_type);
    virtual s_vector AsVector(uint16_t display_type);
    virtual bool IsScalar() { return false; }
    virtual bool IsVector() { return false; }
    virtual QDString DefaultString() { return AsString(0); }
    // A new button the caller owns, or null for a kind without one.
    virtual QDDropDownButton* GetSelectorButton() { return nullptr; }
    virtual void AsMathInput(CLinearMathObject& result);
    // A new edge the caller owns that holds the current display type at the
    // typed value (a default value without text), or null.
    virtual edge* CorrespondingConstraint(QDString* text);
    virtual bool OnLockConstraint(constraint_engine* engine, QDString* text);
    // Whether a refused lock has told the user why itself (the formula
    // kinds show their own error); the window tells of the others.
    virtual bool ReportsRefusedLock() { return false; }
    virtual void OnUnlockConstraint(constraint_engine* engine);
    virtual bool IsLocked(constraint_engine* engine);
    virtual int type() { return 0; }
    virtual QDString StatusString();
    virtual gobject* Object(int n);
    // The handle by which the selection holds member n, or null.
    virtual PQDLinkableObject* Hold(int) { return nullptr; }
    virtual bool MemberIsMarkedForDeletion() { return false; }
    virtual edge* CreateAnimation(GeometryDocument* document, const s_region& region);
    virtual bool OwnDisplay(GeometryModuleWindow* window, QDString& text);
    virtual bool AcceptableNumber(const SCReal& value) { return value.IsAcceptableNumber(); }
    virtual void Write(QDWriteFile& file);
    virtual void Read(QDReadFile& file);
    virtual void AfterLock(GeometryModuleWindow*) {}

    // The typed text evaluated in the graph angle unit; true for an
    // ordinary number (the value is stored either way).
    static bool AsScalar(QDString* text, SCReal& value);
    // The same in the angle unit of a geometry format (0 degrees, 2 grads,
    // else radians).
    static bool AsScalar(QDString* text, SCReal& value, int format);
    // The engine's constraint equal to the current display type's, or null.
    gobject* FindEquivalentConstraint(constraint_engine* engine);

    uint16_t DisplayType() const { return m_display_type; }
    bool Locked() const { return m_locked; }

    uint16_t m_display_type = 0;
    bool m_locked = false;
    short reference_count = 0;
};

// One selected object, held by a counted handle.
class SingleEntityGeometrySelection : public GeometrySelection {
public:
    SingleEntityGeometrySelection() = default;
    explicit SingleEntityGeometrySelection(gobject* object) : m_object(object) {}

    gobject* Object(int n) override;
    PQDLinkableObject* Hold(int n) override { return n == 0 ? &m_object : nullptr; }
    bool MemberIsMarkedForDeletion() override;
    bool OnLockConstraint(constraint_engine* engine, QDString* text) override;
    bool IsLocked(constraint_engine* engine) override;
    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;

    PQDLinkableObject m_object;
};

// A kind that remembers the display type its last selection showed, class
// wide: the next selection of the kind starts with it. Each instance keeps
// its own value, so a kind derived from another remembers apart from it.
template <class Base, uint16_t Start>
class RemembersDisplayType : public Base {
public:
    using Base::Base;

    static constexpr uint16_t kStartDisplayType = Start;
    static inline uint16_t m_last_display_type = Start;
    static void ResetLastDisplayType() { m_last_display_type = Start; }

    void OnChangedDisplayType() override { m_last_display_type = this->m_display_type; }
    uint16_t LastDisplayType() override { return m_last_display_type; }
};

// A set of selected objects that no kind describes: no button, no texts.
class MultipleEntityGeometrySelection : public GeometrySelection {
public:
    explicit MultipleEntityGeometrySelection(gob_list* objects = nullptr) : m_objects(objects) {}

    // The drawing's list; not owned.
    gob_list* m_objects = nullptr;
};

// The counted handle of a selection; a release at a count below 2 deletes
// it.
class PGeometrySelection : public CountedHandle<GeometrySelection> {
public:
    using CountedHandle::CountedHandle;

    void DeleteSelection() { Release(); }

    // The selection record: the kind code, then the kind's own data.
    void Write(QDWriteFile& file);
    // Read into an empty handle. A kind that no maker builds is read past,
    // leaving the handle empty; a code that is no kind puts the stream in
    // error.
    void Read(QDReadFile& file);

    // The application that owns the kinds installs their maker: a new,
    // empty selection of a kind code, or null. Answers the maker it
    // replaces.
    using KindMaker = GeometrySelection* (*)(int kind);
    static KindMaker SetKindMaker(KindMaker maker);
};
