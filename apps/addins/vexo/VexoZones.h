// The per-zone state of the tutor's worksheet: whether the zone was checked
// (against its top line or line by line) and its three calculation modes.
#pragma once

#include <memory>
#include <vector>

class Zone {
public:
    Zone() = default;
    Zone(int checked, int m1, int m2, int m3) : checkedStatus(checked), mode1(m1), mode2(m2), mode3(m3) {}

    int GetCheckedStatus() const { return checkedStatus; }
    int GetMode1Setting() const { return mode1; }
    int GetMode2Setting() const { return mode2; }
    int GetMode3Setting() const { return mode3; }
    bool SetCheckedStatus(int v) { return (checkedStatus = v), true; }
    bool SetMode1Setting(int v) { return (mode1 = v), true; }
    bool SetMode2Setting(int v) { return (mode2 = v), true; }
    bool SetMode3Setting(int v) { return (mode3 = v), true; }
    // Writes the set-up flags 4, 3 and 2 from the modes (unknown values
    // leave their flag alone).
    void ApplyModes() const;

    // 1 checked vs top, 2 vs previous, 3 not checked; Standard/Decimal;
    // Real/Complex; degrees/radians/grads.
    int checkedStatus = 3, mode1 = 1, mode2 = 1, mode3 = 2;
};

class ZoneArray {
public:
    int GetNumZones() const { return static_cast<int>(zones.size()); }
    Zone* GetZoneObject(int i) const;
    void AddNewZoneToEnd();
    void AddNewZoneToEnd(int checkedStatus, int mode1, int mode2, int mode3);
    void InsertNewZone(int index);
    bool RemoveZone(int i);
    void RemoveAllZones();
    bool MakeZoneIdenticalToAnotherZone(int dest, int src);

private:
    std::vector<std::unique_ptr<Zone>> zones;
};

namespace VexoModes {
// The single-mode writes of a zone's settings to the set-up flags.
void ApplyMode1(int mode1);
void ApplyMode2(int mode2);
void ApplyMode3(int mode3);
} // namespace VexoModes
