/*
 * Holds the single hook table, built on first use.
 */
#include "apps/stat-engine/DistributionSource.h"

StatDistributionHooks& statDistributionHooks() {
    static StatDistributionHooks hooks;
    return hooks;
}
