// What the zoomable graph window asks of the variable-slider window of its
// owner. Graph&Table, which owns the slider window, sits above this layer
// and fills the table when the program loads
// (apps/graph-app/GraphAppHooksInstall.cpp); until then no owner has a
// slider window.
#pragma once

class KitThing;

struct SliderWindowHooks {
    // The slider window of owner is in the presentation (on the screen).
    bool (*shown)(const KitThing* owner) = [](const KitThing*) { return false; };
    // Its Auto Play runs.
    bool (*animating)(const KitThing* owner) = [](const KitThing*) { return false; };
    // Hands it a key from from; false when owner has no slider window.
    bool (*key)(const KitThing* owner, KitThing* from, unsigned short code) =
        [](const KitThing*, KitThing*, unsigned short) { return false; };
};

SliderWindowHooks& sliderWindowHooks();
