#include "apps/launcher/OffFlag.h"

namespace {
int off_flag = 0;
}

int getoff_flag() { return off_flag; }
void setoff_flag(int on) { off_flag = on; }
