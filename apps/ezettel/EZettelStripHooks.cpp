/*
 * Holds the single hook table that all callers share, built on first use.
 */
#include "apps/ezettel/EZettelStripHooks.h"

EZettelStripHooks& ezettelStripHooks() {
    static EZettelStripHooks hooks;
    return hooks;
}
