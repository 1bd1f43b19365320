// The public obcd interface in one include.
#pragma once

#include "numbers/CalArith.h"
#include "numbers/CalLogic.h"
#include "numbers/CalRelations.h"
#include "numbers/CalRounding.h"
#include "numbers/CalWorking.h"
#include "numbers/obcd.h"
