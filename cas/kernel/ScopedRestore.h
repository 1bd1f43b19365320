// A mode or flag that a rule sets for its own work is put back when the work
// ends, also when an error or a break (a C++ exception) unwinds through it:
// the restoring step runs in the destructor.
#pragma once

template <class Restore>
class ScopedRestore {
public:
    explicit ScopedRestore(Restore restore) : restore_(restore) {}
    ~ScopedRestore() { restore_(); }
    ScopedRestore(const ScopedRestore&) = delete;
    ScopedRestore& operator=(const ScopedRestore&) = delete;

private:
    Restore restore_;
};
