// The public obcd interface in one include.
#pragma once

#include "numbers/CalAngle.h"
#include "numbers/CalArith.h"
#include "numbers/CalAtan2.h"
#include "numbers/CalComplex.h"
#include "numbers/CalDigitRounding.h"
#include "numbers/CalExponential.h"
#include "numbers/CalHyperbolic.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalLogic.h"
#include "numbers/CalRelations.h"
#include "numbers/CalRounding.h"
#include "numbers/CalTrigonometry.h"
#include "numbers/CalWorking.h"
#include "numbers/obcd.h"
