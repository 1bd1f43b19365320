// The source tree the test programs were built from (tests that read the
// sources themselves, such as the message-number scan).
#pragma once

const char* testSourceRoot();
