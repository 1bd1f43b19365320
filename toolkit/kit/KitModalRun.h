// The modal runs on the calculator's stack, innermost first. While the
// program ends or switches applications (the queue is stopped), a run's
// loop must not delete the windows its callers still hold: the quit closes
// the application frame, and a caller that opened an error box in the
// middle of its drawing goes on with its window once the box returns. So
// during such a run, the destruction of any thing other than the modal
// window and its own children is held back and queued again when the run
// ends; the loop outside then deletes it. A run's own window, closed from
// a run nested in it, is never deleted under its loop either: the run
// learns it is gone and ends.
#pragma once

#include <vector>

class KitThing;

class KitModalRun {
public:
    explicit KitModalRun(KitThing* window);
    ~KitModalRun();
    KitModalRun(const KitModalRun&) = delete;
    KitModalRun& operator=(const KitModalRun&) = delete;

    // Queues the held-back destructions again (once); the destructor does
    // it for a run left otherwise.
    void End();

    // True when a running run takes over the destruction of thing.
    static bool Hold(KitThing* thing);

    // Whether the destruction of the run's own window was taken over.
    bool WindowGone() const { return windowGone; }

private:
    KitThing* window;
    KitModalRun* outer;
    std::vector<KitThing*> held;
    bool ended = false;
    bool windowGone = false;
};
