#include "apps/program/GraphComEntry.h"

#include "apps/program/SentenceMain.h"

int GraphCom_GraphExpEntly(unsigned char* /*record*/, int /*number*/, int /*graphType*/, int /*graphFlag*/) {
    return SENTENCE_NOT_AVAILABLE;
}
