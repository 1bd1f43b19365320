// The steps that a figure with one constraint left takes from a tie, an
// image pair, a transformation's definition or a stored definition.
#pragma once

class construction;
class edge;
class gobject;

// Null when the edge gives the figure no step.
construction* match_tie_or_image(gobject* o, edge* e);
