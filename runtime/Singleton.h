// Lazily built process-wide host objects. The first caller on any thread
// builds the object; concurrent callers wait for it. Every object built is
// deleted when the process exits.
#pragma once

#include <atomic>
#include <thread>

// Records a destroy function (once) to run at exit, newest first.
void QdRegisterSingletonCleanup(void (*cleanup)());
// Runs the recorded destroy functions now, newest first; main calls it while
// the application object still exists.
void QdDestroySingletons();

template <class T>
class Singleton {
public:
    static T* Instance() {
        int state = flag.load(std::memory_order_acquire);
        if (state == 2) return pointer;
        int expected = 0;
        if (state == 0 && flag.compare_exchange_strong(expected, 1, std::memory_order_acq_rel)) {
            T* built = new T();
            T* previous = pointer;
            pointer = built;
            if (previous && previous != built) delete previous;
            QdRegisterSingletonCleanup(&Singleton<T>::Destroy);
            flag.store(2, std::memory_order_release);
            return built;
        }
        while (flag.load(std::memory_order_acquire) != 2) std::this_thread::yield();
        return pointer;
    }

    // Deletes the object now (process exit, or a test that wants a fresh one).
    static void Destroy() {
        int expected = 2;
        if (!flag.compare_exchange_strong(expected, 1, std::memory_order_acq_rel)) return;
        T* old = pointer;
        pointer = nullptr;
        flag.store(0, std::memory_order_release);
        delete old;
    }

    static bool Exists() { return flag.load(std::memory_order_acquire) == 2; }

private:
    static inline std::atomic<int> flag{0};
    static inline T* pointer = nullptr;
};
