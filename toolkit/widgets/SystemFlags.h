// The set-up flags and redraw flags of main memory kept safe around work
// that changes them: copies of the flag records in "@REV2", snapshots of
// the 128 redraw flags and of flags 0-51, and guards that put them back.
// Results are main-memory error numbers (0 success). The redraw-flag guard
// alone is PreserveRedrawFlags (core/storage/MCSPrimitives.h).
#pragma once

#include <cstdint>

// "StupFLG2" to "@REV2" / "StupCPY2"; with withSystem also "StupFLG1" and
// "StupFLG3" to "StupCPY1" and "StupCPY3". The first error in the order
// 1, 3, 2.
int SaveSystemFlags(bool withSystem);
// The reverse copies, then the global flag buffer reloaded.
int CopySavedSystemFlags(bool withSystem);
int DeleteSavedSystemFlags();
// Copies back and deletes the copies.
int RestoreSystemFlags(bool withSystem);

struct MCSRedrawFlags {
    void Read();
    void Write() const;
    bool operator==(const MCSRedrawFlags& o) const;
    bool operator!=(const MCSRedrawFlags& o) const { return !(*this == o); }
    uint32_t words[4] = {};
};

// Flags 0-51 of the global buffer.
class MCSSetupFlags {
public:
    MCSSetupFlags() { Read(); }
    int Read();
    // Flags 0-39 as "system" / "StupFLG1", 40-51 as "@REV3" / "StupFLG2",
    // then the global buffer reloaded from them.
    int Write() const;
    unsigned char flags[52] = {};
};

// Keeps the set-up flags (written back to main memory) and the redraw flags.
class PreserveAllFlags {
public:
    PreserveAllFlags() { redraw.Read(); }
    ~PreserveAllFlags() {
        setup.Write();
        redraw.Write();
    }
    PreserveAllFlags(const PreserveAllFlags&) = delete;
    PreserveAllFlags& operator=(const PreserveAllFlags&) = delete;

private:
    MCSRedrawFlags redraw;
    MCSSetupFlags setup;
};
