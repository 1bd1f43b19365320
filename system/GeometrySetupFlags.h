// The geometry set-up values, packed into set-up flags 38, 39, 53 and 54.
#pragma once

// 0 number format (flag 38 bits 0-4); 1 length unit of measurements
// ((flag 53 + 1) & 0xFF: 1 none, 2-9 the eight units); 2 measurement angle
// (flag 38 bits 5-6); 3 graph angle (flag 39 bits 0-1); 4 axes (flag 39
// bits 2-3); 5 grid (flag 54: 1 gives 1, 0 gives 2, anything else 3);
// -1 for any other item.
int GetGeometrySETUP_FLAG(unsigned which);
// Writes one item through SetGSETUP_FLAG, other bits kept, and answers its
// result (item 5: the result of the flag-54 write; grid 1 also sets bit 7
// of flag 38); 0 and nothing written for any other item.
int SetGeometrySETUP_FLAG(unsigned which, int value);

// The angle unit of measurements and of graphs (0 degrees, 1 radians, 2
// grads): the geometry setting, or the system's when it follows it.
int GetGeometryAngleFormat();
int GetGeometryGraphFormat();
// The number format and digits: from the geometry index when it is set
// (answers NumberFormatFromIndex), else the system's (answers 0).
int GetGeometryNumberFormat(int* format, int* digits);
// Axes: 1 or 2, 0 for the stored 0 or 3.
int GetGeometryAxesSetting();
// Stores 1 or 2, and 3 for any other value.
int SetGeometryAxesSetting(int value);
bool GetGeometryGridSetting();
