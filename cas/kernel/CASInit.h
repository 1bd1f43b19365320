// The counted start of the CAS system for the value class: the first start
// opens the system (QD_init_system), the last stop closes it.
#pragma once

class CASInit {
public:
    // Starts the system (counted).
    CASInit();
    // A holder that has not started anything (started 0); its end stops
    // nothing either.
    explicit CASInit(int started);
    ~CASInit();
    CASInit(const CASInit&) = delete;
    CASInit& operator=(const CASInit&) = delete;

private:
    bool started_;
};

// The new count.
int CAS_init_system();
// Lowers a non-zero count and closes the system at 0; the new count.
int CAS_destroy_system();
