// Program entry of the desktop calculator.
#include "host/ProgramEntry.h"

int main(int argc, char** argv) { return QuandrelMain(argc, argv); }
