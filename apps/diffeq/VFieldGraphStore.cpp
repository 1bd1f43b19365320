// The stored record of a differential-equation graph, with the readers of
// every older layout.
#include "apps/diffeq/VFieldGraph.h"

#include "apps/diffeq/VFieldGraphOld.h"
#include "apps/graphics/SCWorldWindow.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

namespace {

// Holds a step count to 1 .. kMaxSteps; a stored word that reads as negative becomes 1.
int ClampSteps(int n) { return n < 1 ? 1 : (n > VFieldGraph::kMaxSteps ? VFieldGraph::kMaxSteps : n); }

} // namespace

// The begin and end calls bracket the read, so that objects created by it can be sorted out.
// Foreign ones go to foreignObjects, and those with no reference go to unheldObjects so that they
// stay reachable.
void VFieldGraph::ReadObjects(QDReadFile& file) {
    gobject::begin_read_collection();
    objects.Read(file, false);
    for (QDSequenceableObject* o : gobject::take_foreign()) foreignObjects.push_back(o);
    for (gobject* o : gobject::end_read_collection())
        if (o->referenceCount == 0) unheldObjects.add(o);
}

// The order and widths here are what the newest branches of Read expect; a change needs a new
// object version and a matching test there.
void VFieldGraph::Write(QDWriteFile& file) {
    const int kind = GetType();
    // A negative type is stored as 0xFFFF, which Read takes back as -1 through int16_t.
    file.WriteWord(static_cast<unsigned short>(kind < 0 ? 0xFFFF : kind));
    file.WriteByte(static_cast<int>(arrowStyle));
    file.WriteByte(static_cast<int>(unitVectors));
    file.WriteByte(static_cast<int>(fieldOn));
    for (int i = 0; i < 20; ++i) file.WriteByte(0);
    // The key of the window the field was last computed for, when the
    // window's mapping is sound.
    if (worldWindow) {
        // When the mapping fails the test, the key values already held are written instead.
        const SCReal& sx = worldWindow->xPixelsPerUnit;
        const SCReal& sy = worldWindow->yPixelsPerUnit;
        if (sx.IsFinite() && !(sx == SCReal(real_zero)) && sy.IsFinite() && !(sy == SCReal(real_zero)) &&
            worldWindow->origin.IsReal()) {
            keyXScale = sx;
            keyYScale = sy;
            keyOrigin = worldWindow->origin;
        }
    }
    file.WriteDouble(keyXScale.Value());
    file.WriteDouble(keyYScale.Value());
    file.WriteDouble(keyOrigin.x.Value());
    file.WriteDouble(keyOrigin.y.Value());
    slopeList->Write(file);
    planeList->Write(file);
    nthList->Write(file);
    objects.Write(file);
    domain.Write(file);
    range.Write(file);
    file.WriteWord(static_cast<unsigned short>(xSteps));
    file.WriteWord(static_cast<unsigned short>(ySteps));
    file.WriteWord(static_cast<unsigned short>(solutionDirection));
    // The type sits above an empty low nibble: 2 is stored as 0x0020, and -1 as 0xFFF0, which Read
    // shifts back to -1. A nonzero nibble tells Read to use the graph's own type instead.
    file.WriteWord(static_cast<unsigned short>(conditions.fieldType << 4));
    conditions.Write(file);
    file.WriteByte(axesStyle);
}

// The version picks one of three layouts for the equations and objects; the ranges, steps and
// conditions after them are common to all. Each branch must consume exactly its own bytes, or
// everything behind it is misread.
void VFieldGraph::Read(QDReadFile& file) {
    const short v = file.GetObjectVersion();
    objects.clear();
    if (v >= 4) {
        // The type is set first because it decides which equation list current stands for in the
        // reads below.
        const int kind = static_cast<int16_t>(file.ReadWord());
        SetType(kind);
        if (v == 8) {
            const int h = file.ReadByte();
            const int vert = file.ReadByte();
            // Version 8 alone stores the axes here. A changed axis is copied to the conditions and
            // followed by a Reset, and the independent variable is then made to match the x axis.
            if (h != current->GetXAxis()) {
                current->SetXAxis(h);
                conditions.SetXAxisIndex(current->GetXAxisIndex());
                Reset(true);
            }
            if (vert != current->GetYAxis(false)) {
                current->SetYAxis(vert);
                conditions.SetYAxisIndex(current->GetYAxisIndex());
                Reset(true);
            }
            if (current->GetXAxis() != current->GetIndep()) {
                current->SetIndep(current->GetXAxis());
                Reset(true);
            }
        }
        if (v >= 6) {
            const int a = static_cast<uint8_t>(file.ReadByte());
            const int u = static_cast<uint8_t>(file.ReadByte());
            // Values beyond the known range fall back to 0 instead of being clamped to the nearest
            // one.
            arrowStyle = static_cast<uint8_t>(a >= 5 ? 0 : a);
            unitVectors = static_cast<uint8_t>(u >= 2 ? 0 : u);
        } else {
            // Before version 6 two expressions stood here; they are read just to move past them.
            QDExpression dropped;
            dropped.Read(file);
            dropped.Read(file);
        }
        if (v >= 12 && file.IsNotError()) {
            fieldOn = static_cast<uint8_t>(file.ReadByte());
            for (int i = 0; i < 20; ++i) file.ReadByte();
        } else {
            fieldOn = 1;
        }
        if (v >= 13 && file.IsNotError()) {
            keyXScale = SCReal(file.ReadDouble());
            keyYScale = SCReal(file.ReadDouble());
            const obcd ox = file.ReadDouble();
            const obcd oy = file.ReadDouble();
            keyOrigin = s_vector(SCReal(ox), SCReal(oy));
        } else {
            // Older records hold no key, so both scales are zeroed.
            keyXScale = keyYScale = SCReal(real_zero);
        }
        // Up to version 8 one list was stored, the one for the current type; later records hold
        // all three.
        if (v <= 8 && file.IsNotError()) {
            current->Read(file);
        } else {
            slopeList->Read(file);
            planeList->Read(file);
            nthList->Read(file);
        }
        const unsigned short documentVersion = file.GetDocumentVersion();
        // The nested objects are read under older version numbers: both are lowered up to version
        // 9, and the document version alone from 10 to 19. Both must be put back before the rest
        // of the record is read.
        if (v <= 9) file.SetObjectVersion(2);
        if (v <= 19) file.SetDocumentVersion(9);
        ReadObjects(file);
        if (v <= 19) file.SetDocumentVersion(documentVersion);
        if (v <= 9) file.SetObjectVersion(v);
    } else if (v == 3) {
        const int selectedIndex = file.ReadWord();
        VGraphListOld old;
        old.Read(file);
        // An index outside the list falls back to the first entry, and an empty list to type 1.
        const VGraphDataOld* chosen = old.DataAt(selectedIndex >= 0 && selectedIndex < old.GetSize() ? selectedIndex : 0);
        SetType(chosen ? chosen->kind : 1);
        // Pairs are flattened into single equations: a pair with a usable second followed by one
        // without fills slots 0, 1 and 2. Both halves of the selected pair are marked selected.
        int k = 0;
        for (int i = 0; i < old.GetSize(); ++i) {
            const VGraphDataOld* d = old.DataAt(i);
            if (!d) continue;
            auto* first = new VGraphEquation();
            first->SetExpression(d->first);
            first->selected = i == selectedIndex ? 1 : 0;
            // The qualified call goes to the base array's SetAt, past any override in the list
            // class.
            current->QDObArray::SetAt(k++, first);
            if (d->second.HasUsableExpression()) {
                auto* second = new VGraphEquation();
                second->SetExpression(d->second);
                second->selected = i == selectedIndex ? 1 : 0;
                current->QDObArray::SetAt(k++, second);
            }
        }
        file.SetObjectVersion(2);
        ReadObjects(file);
        file.SetObjectVersion(v);
    } else {
        // Versions below 3 hold one equation and its selection byte.
        current->Clear(0);
        auto* e = new VGraphEquation();
        e->expression.Read(file);
        e->selected = file.ReadByte() != 0 ? 1 : 0;
        current->QDObArray::SetAt(0, e);
    }

    SWInterval x;
    SWInterval y;
    x.Read(file);
    y.Read(file);
    // Both intervals are read before either is used, so a failed read leaves the old domain and
    // range as they were.
    if (file.IsNotError()) {
        domain = x;
        AutoGridIntervals();
        range = y;
        AutoGridIntervals();
    }
    if (file.IsNotError()) {
        // Steps are held to 1 .. 40 here too, so that the field cache is
        // never asked for more cells than it can hold.
        xSteps = ClampSteps(static_cast<int16_t>(file.ReadWord()));
        ySteps = ClampSteps(static_cast<int16_t>(file.ReadWord()));
        const int d = file.ReadWord();
        solutionDirection = d >= 2 ? 2 : d;
        const unsigned short w = file.ReadWord();
        conditions.fieldType = (w & 0x0F) ? GetType() : (static_cast<int16_t>(w) >> 4);
        conditions.Read(file);
        DeriveICIndices();
    }
    // Records up to version 8 take the t range of each condition from the domain.
    if (v <= 8 && file.IsNotError())
        for (int i = 0; i < conditions.GetSize(); ++i)
            if (IC* c = conditions.ICAt(i)) c->SetTMinMax(domain.lo.Value(), domain.hi.Value());
    if (v >= 11 && file.IsNotError()) axesStyle = file.ReadByte();
    // Whatever was cached belongs to the equations held before the read.
    FreeCache();
    conditions.EmptyCache();
    SetDataChanged();
}
