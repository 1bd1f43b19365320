/*
 * Keeps the columns of the data table in display order and moves them between memory, the
 * document's record and the clipboard. The list holds bare pointers, so the document deletes the
 * columns itself, on destruction, before a read and when selected ones are deleted. Selection is
 * bit 0 of a column's flags, and the editing commands work on whichever columns carry it. Copying
 * clones the data sets, while pasting moves the columns of a temporary list into the document.
 */
#include "apps/geometry/GeomTableDocument.h"

#include <vector>

#include "apps/geometry/TableClipboard.h"
#include "apps/graphics/DataSets.h"
#include "core/QDClipboard.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

GeomTable::~GeomTable() { delete data; }

int GeomTableList::MaxTableLength() const {
    int longest = 0;
    for (int i = 0; i < Count(); ++i)
        if (GeomTable* t = At(i); t && t->data && t->data->Count() > longest) longest = t->data->Count();
    return longest;
}

// Get takes the column off the list as it returns it, which is what ends the loop.
void GeomTableList::DeleteTables() {
    while (Count() > 0) delete static_cast<GeomTable*>(Get());
}

GeomTableDocument::~GeomTableDocument() { tables.DeleteTables(); }

void GeomTableDocument::Write(QDWriteFile& file) {
    QDDocument::Write(file);
    file.WriteInt(tables.Count());
    for (int i = 0; i < tables.Count(); ++i) {
        GeomTable* t = tables.At(i);
        // Title, flags, then values: Read takes them back in this same order.
        t->data->name.Write(file);
        file.WriteInt(t->flags);
        OBCDArray values;
        const int n = t->data->Count();
        values.Resize(n);
        for (int k = 0; k < n; ++k) values.AddDataPoint((*t->data)(k));
        values.Write(file);
    }
}

void GeomTableDocument::Read(QDReadFile& file) {
    tables.DeleteTables();
    QDDocument::Read(file);
    if (!file.IsNotError() || VersionRead() < 2) return;
    // The count is checked before anything is allocated: 10 columns need at least 120 bytes left.
    // The long long factor keeps the product from overflowing an int.
    const int n = file.ReadInt();
    // Each column takes at least its title length, flags and array sizes.
    if (n < 0 || !file.EnoughLeft(12LL * n)) {
        if (file.IsNotError()) file.SetErrorFlag(QDFile::ErrDataError);
        return;
    }
    for (int i = 0; i < n && file.IsNotError(); ++i) {
        auto* values = new SimpleDataSet;
        values->name.Read(file);
        const int flags = file.ReadInt();
        values->values.Read(file);
        // A column cut short is dropped here; those completed before it stay in the document.
        if (!file.IsNotError()) {
            delete values;
            break;
        }
        // Only the selection bit is taken over from the stored flags.
        tables.Append(new GeomTable(values, static_cast<uint8_t>(flags & 1)));
    }
}

void GeomTableDocument::SelectAll() {
    for (int i = 0; i < tables.Count(); ++i) tables.At(i)->set_selected(true);
}

void GeomTableDocument::DeleteSelected() {
    // Gathered first, since removing a column inside the index loop would shift the ones after it.
    std::vector<GeomTable*> gone;
    for (int i = 0; i < tables.Count(); ++i)
        if (tables.At(i)->selected()) gone.push_back(tables.At(i));
    for (GeomTable* t : gone) {
        tables.Remove(t);
        delete t;
    }
}

void GeomTableDocument::MoveSelectedToFront() {
    std::vector<GeomTable*> front, back;
    // Of A, B, C, D with B and D selected, the new order is B, D, A, C.
    for (int i = 0; i < tables.Count(); ++i) (tables.At(i)->selected() ? front : back).push_back(tables.At(i));
    tables.Clear();
    for (GeomTable* t : front) tables.Append(t);
    for (GeomTable* t : back) tables.Append(t);
}

void GeomTableDocument::CopySelected(GeomTableList& list) {
    // The copy gets the default flags of 0, so it starts unselected, and its own data set, so
    // deleting the original leaves it intact.
    for (int i = 0; i < tables.Count(); ++i)
        if (GeomTable* t = tables.At(i); t->selected()) list.Append(new GeomTable(t->data->clone()));
}

void GeomTableDocument::Paste(QDClipboard* clipboard) {
    if (!clipboard || !clipboard->FormatIsAvailable(TableClipboard::kFormatTables)) return;
    GeomTableList pasted;
    clipboard->AsFormat(&pasted, TableClipboard::kFormatTables);
    while (pasted.Count() > 0) {
        auto* t = static_cast<GeomTable*>(pasted.Get());
        t->set_selected(false);
        tables.Append(t);
    }
}
