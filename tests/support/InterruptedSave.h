// A save of a file by a process that ends before the save is done, as a
// program killed in the middle of one: the new file the save began stays
// beside the file, named as the save names it.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "core/host/SafeFile.h"

namespace testsupport {

// True when the save was begun and left.
inline bool InterruptedSave(const std::string& path) {
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        safefile::SafeWrite save(path);
        ::_exit(save.IsOpen() && save.Write("half a document", 15) ? 0 : 1);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace testsupport
