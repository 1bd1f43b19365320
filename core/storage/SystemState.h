// The process-wide values of the system services, kept together.
#pragma once

#include <cstdint>

struct SystemServiceState {
    int Country = 0;             // message-table language
    int battery = 0;             // battery message setting
    int apotime = 720;           // automatic power-off time
    unsigned char DRAM_OFFTIME = 0; // months to add to dates, packed BCD
    unsigned char dayOffset = 0;    // days to add to dates, packed BCD
    uint32_t heapSize = 262144;
    int heapLimit = 0;
    int disableHeapLimit = 0;
    int heapDisplayDirty = 1;
};

SystemServiceState& systemServiceState();
