// A character device node of a test's own (the null device's numbers), so
// that a fault writes over a node in a temporary folder, never over one of
// the system's. Making a node needs the right to; without it a FIFO is
// made instead, which the same checks refuse.
#pragma once

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <string>

namespace testsupport {

// True when path is a device node; false when it is a FIFO instead, or
// when neither could be made.
inline bool MakeDeviceNode(const std::string& path) {
    if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        return true;
    ::mkfifo(path.c_str(), 0666);
    return false;
}

} // namespace testsupport
