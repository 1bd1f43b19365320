#include "apps/launcher/OffFlag.h"

namespace {
int gOffFlag = 0;
}

int getoff_flag() { return gOffFlag; }
void setoff_flag(int on) { gOffFlag = on; }
