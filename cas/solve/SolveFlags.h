// The equation solver's flags. They live in the CAS state (CasSolveState),
// start clear in every calculation, and each setter below is paired with a
// restore by the code that sets it.
#pragma once

int solve_command_active();
void set_solve_command_active(int on);
int solve_conditions_active();
void set_solve_conditions_active(int on);
// 0, or 1 / 2: the periodic families of one answer share their parameters.
int solve_shared_constn();
void set_solve_shared_constn(int v);
int solve_cleanup_active();
void set_solve_cleanup_active(int on);
int ignored_abs();
void set_ignored_abs(int on);
