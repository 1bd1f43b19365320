// The bins of a histogram that hold values: bin number, count and bar
// colour, sorted by bin number and grown ten records at a time.
#pragma once

#include <vector>

struct HistogramBin {
    int bin = 0;
    int count = 0;
    unsigned short color = 0x633F;
};

class HistogramData {
public:
    static constexpr unsigned short kDefaultColor = 0x633F;

    // capacity records; the first used ones get the bins 0 .. used - 1.
    HistogramData(int capacity, int used);

    // A new record before the first one whose bin is at least bin (an equal
    // bin is not merged); the records moved take the new colour.
    void AddDataPoint(int bin, int count, unsigned short colour);
    // The record of bin, or null.
    HistogramBin* GetDataPoint(int bin);
    // The i-th record in use, or null.
    HistogramBin* GetDataTable(int i);
    // The bin number and count of the i-th record; false outside the table.
    bool GetInstantiatedBin(int i, int& bin, int& count) const;
    void BoostArraySize();

    int Capacity() const { return static_cast<int>(records.size()); }
    int Count() const { return used; }

private:
    std::vector<HistogramBin> records;
    int used = 0;
};
