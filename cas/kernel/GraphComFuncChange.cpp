/*
 * The notice is a single store of 0; nothing is redrawn here.
 */
#include "cas/kernel/GraphComFuncChange.h"

#include "cas/kernel/EntryLine.h"

void GraphCom_FuncChange() { set_graph_function_changed(0); }
