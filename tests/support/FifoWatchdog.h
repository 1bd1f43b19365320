// Gives a reader stuck in the open of a FIFO its end of file after a
// generous while, so that a fault shows as a failure instead of a hang.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace testsupport {

class FifoWatchdog {
public:
    explicit FifoWatchdog(std::string fifo) : path(std::move(fifo)), thread([this] { Watch(); }) {}
    ~FifoWatchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        wake.notify_all();
        thread.join();
    }
    // Some reader waited in the open for a writer.
    bool Rescued() const { return rescued; }

private:
    void Watch() {
        std::unique_lock<std::mutex> lock(mutex);
        if (wake.wait_for(lock, std::chrono::seconds(30), [this] { return done; }))
            return;
        do {
            // Opens without waiting only when a reader has the FIFO open.
            const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                rescued = true;
                ::close(fd);
            }
        } while (!wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return done; }));
    }
    std::string path;
    std::mutex mutex;
    std::condition_variable wake;
    bool done = false;
    std::atomic<bool> rescued{false};
    std::thread thread;
};

} // namespace testsupport
