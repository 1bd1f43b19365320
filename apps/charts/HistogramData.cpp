/*
 * Keeps the records sorted by inserting each new one in place, so readers can walk them from index
 * 0 until GetDataTable returns null.
 */
#include "apps/charts/HistogramData.h"

#include <cstddef>

HistogramData::HistogramData(int capacity, int inUse)
    : records(static_cast<size_t>(capacity > 0 ? capacity : 0)) {
    used = inUse < 0 ? 0 : inUse > Capacity() ? Capacity() : inUse;
    for (int i = 0; i < used; ++i) records[i].bin = i;
}

void HistogramData::BoostArraySize() {
    // Growth moves the records to new storage, so pointers from GetDataPoint or GetDataTable must
    // not be kept across AddDataPoint. Bin and count are carried over; the colour of the first
    // record goes to all, spare ones included.
    std::vector<HistogramBin> grown(records.size() + 10);
    const unsigned short colour = records.empty() ? kDefaultColor : records[0].color;
    for (HistogramBin& r : grown) r.color = colour;
    for (int i = 0; i < used; ++i) {
        grown[i].bin = records[i].bin;
        grown[i].count = records[i].count;
    }
    records.swap(grown);
}

void HistogramData::AddDataPoint(int bin, int count, unsigned short colour) {
    if (used >= Capacity()) BoostArraySize();
    int at = 0;
    while (at < used && records[at].bin < bin) ++at;
    // Runs from the end down, or a record would overwrite its neighbour before that one is copied.
    for (int i = used; i > at; --i) {
        records[i].bin = records[i - 1].bin;
        records[i].count = records[i - 1].count;
        records[i].color = colour;
    }
    records[at] = HistogramBin{bin, count, colour};
    ++used;
}

HistogramBin* HistogramData::GetDataPoint(int bin) {
    for (int i = 0; i < used; ++i)
        if (records[i].bin == bin) return &records[i];
    return nullptr;
}

HistogramBin* HistogramData::GetDataTable(int i) { return i >= 0 && i < used ? &records[i] : nullptr; }

bool HistogramData::GetInstantiatedBin(int i, int& bin, int& count) const {
    if (i < 0 || i >= used) return false;
    bin = records[i].bin;
    count = records[i].count;
    return true;
}
