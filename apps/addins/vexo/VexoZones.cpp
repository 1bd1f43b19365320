#include "apps/addins/vexo/VexoZones.h"

#include "system/SetupFlags.h"

namespace VexoModes {

void ApplyMode1(int mode1) {
    if (mode1 == 1 || mode1 == 2)
        SetGSETUP_FLAG(4, mode1 == 2 ? 1 : 0);
}

void ApplyMode2(int mode2) {
    if (mode2 == 1 || mode2 == 2)
        SetGSETUP_FLAG(3, mode2);
}

void ApplyMode3(int mode3) {
    if (mode3 >= 1 && mode3 <= 3)
        SetGSETUP_FLAG(2, mode3 - 1);
}

} // namespace VexoModes

void Zone::ApplyModes() const {
    VexoModes::ApplyMode1(mode1);
    VexoModes::ApplyMode2(mode2);
    VexoModes::ApplyMode3(mode3);
}

Zone* ZoneArray::GetZoneObject(int i) const {
    return i >= 0 && i < GetNumZones() ? zones[static_cast<size_t>(i)].get() : nullptr;
}

void ZoneArray::AddNewZoneToEnd() { zones.push_back(std::make_unique<Zone>()); }

void ZoneArray::AddNewZoneToEnd(int checkedStatus, int mode1, int mode2, int mode3) {
    zones.push_back(std::make_unique<Zone>(checkedStatus, mode1, mode2, mode3));
}

void ZoneArray::InsertNewZone(int index) {
    if (index < 0 || index >= GetNumZones())
        AddNewZoneToEnd();
    else
        zones.insert(zones.begin() + index, std::make_unique<Zone>());
}

bool ZoneArray::RemoveZone(int i) {
    if (i < 0 || i >= GetNumZones())
        return false;
    zones.erase(zones.begin() + i);
    return true;
}

void ZoneArray::RemoveAllZones() {
    while (!zones.empty())
        zones.pop_back();
}

bool ZoneArray::MakeZoneIdenticalToAnotherZone(int dest, int src) {
    Zone* d = GetZoneObject(dest);
    Zone* s = GetZoneObject(src);
    if (dest == src || !d || !s)
        return false;
    *d = *s;
    return true;
}
