// Opens the variable manager modally so that the user can free memory.
#pragma once

int DoVariableManager();
