// The random generator's seed: two reals of "system" named by 2-byte codes,
// the seed (0: mix the clock in at every call; 1 to 9: a user's seed) and
// the state (-1: freshly seeded).
#pragma once

struct obcd;

// Stores the seed n (a whole number from 0 to 9, else 8, written into n)
// and restarts the sequence; 4 when a variable cannot be written.
int Cal_RandSeed(obcd* n);
// Seed 0 and state -1, as the system data's initialisation sets them.
int Cal_Inintial();
