// Initial conditions of a differential-equation graph: the start of one
// solution curve (a value per variable, the two plotted positions, a state
// and a line style, its own t range) with the curve last computed through
// it and that curve's bounding box, so that redraws, picks and traces need
// no new integration. ICList holds all of them; they share the plotted
// positions and the field kind they were made for.
#pragma once

#include <cstdint>

#include "apps/diffeq/BCDPointArray.h"
#include "apps/diffeq/QDObArray.h"
#include "apps/graphics/SRegion.h"

class IC : public QDSequenceableObject {
public:
    // States: off (not drawn), on, picked at the start point, picked on the
    // curve; 255 is a marker state that is never drawn.
    enum : uint8_t { Off = 0, On = 1, PickedPoint = 2, PickedCurve = 3, Marker = 255 };

    IC();
    IC(int h, int v);
    ~IC() override = default;

    void Read(QDReadFile& file) override;
    void Write(QDWriteFile& file) override;

    bool IsDrawable() const;
    // -1 for the marker state, 0 when off or a plotted value is not a
    // finite real, else the state.
    int GetSelected() const;
    void Clear() { cache.Clear(); }

    // Undefined beyond the values.
    obcd GetAt(int i) const;
    bool GetAt(int i, obcd& v) const;
    // Grows the values when needed.
    void SetAt(int i, const obcd& v);
    obcd GetX() const { return GetAt(hPos); }
    obcd GetY() const { return GetAt(vPos); }
    void SetX(const obcd& v) { SetAt(hPos, v); }
    void SetY(const obcd& v) { SetAt(vPos, v); }
    void SetPoint(const SCReal& x, const SCReal& y);
    void GetPoint(obcd& x, obcd& y) const;
    void GetPoint(SCReal& x, SCReal& y) const;

    // Stores the pair in increasing order; false when it was already so.
    bool SetTMinMax(const obcd& a, const obcd& b);

    void SetCache(const BCDPointArray& points);
    const BCDPointArray& GetCache() const { return cache; }
    BCDPointArray& GetCache() { return cache; }
    void UpdateBoundingBox();

    bool IntersectsPoint(const s_region& region, SCReal& x, SCReal& y) const;
    bool IntersectsCurve(const s_region& region, SCReal& x, SCReal& y) const;
    // The nearest finite cached point after the first, moved into p; its
    // position, or -1 for a curve of fewer than two points.
    int ClosestPoint(s_point& p) const;
    bool Select(const s_region& region, SCReal& x, SCReal& y, bool pointOnly);

    OBCDArray values;
    BCDPointArray cache;
    s_region box;
    obcd tMin{};
    obcd tMax{};
    uint8_t lineStyle = 1;
    uint8_t state = Off;
    int8_t hPos = 0;
    int8_t vPos = 1;

private:
    bool StartIsFinite() const;
};

class ICList : public QDObArray {
public:
    QDSequenceableObject* NewObject() override { return new IC(); }

    using QDObArray::GetAt;
    using QDObArray::SetAt;
    IC* ICAt(int i) const { return static_cast<IC*>(QDObArray::GetAt(i)); }

    void SetIndices(int h, int v);
    void SetXAxisIndex(int h);
    void SetYAxisIndex(int v);
    void UpdateChildrenIndices();

    // A new kind (once a kind has been set) deletes every condition.
    void SetType(int type);
    int GetType() const { return fieldType; }

    // A new condition at i: values 0 .. n-1 are fill, the plotted ones x and y.
    void SetAt(int i, const obcd& x, const obcd& y, const obcd& fill, int n);
    bool GetAt(int i, obcd& x, obcd& y) const;
    bool GetAt(int i, SCReal& x, SCReal& y) const;

    // Keeps only the conditions that are on with finite plotted values.
    bool DeleteSelected();
    void EmptyCache();
    void SetCache(int i, const BCDPointArray& points);
    BCDPointArray* GetCache(int i) const;

    uint8_t hPos = 0;
    uint8_t vPos = 1;
    int32_t fieldType = -1;
};
