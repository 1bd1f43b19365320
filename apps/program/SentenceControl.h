// The control codes that the converter writes for If, loops, Switch and
// jumps, and Return, Pause and Wait. Each routine receives the holder just
// after its 2-byte code and, where needed, the level's control record.
#pragma once

#include <cstdint>

struct SentenceCtr;

int Com_If(void* holder, SentenceCtr* control);
int Com_Goto(void* holder);
// The jumps taken when the last condition held (GotoTrue) or failed
// (GotoFalse); otherwise they step over their address.
int Com_GotoTrue(void* holder, SentenceCtr* control);
int Com_GotoFalse(void* holder, SentenceCtr* control);
// The Step marker of a For: to the statement's end and past its separator;
// 2 when a store arrow ends it.
int Com_Step(void* holder);
// The end of a Switch block: to the statement's delimiter.
int Com_SwitchEnd(void* holder);
// Stop: to the statement's delimiter; status SENTENCE_STOP.
int Com_Stop(void* holder);
int Com_For(void* holder, SentenceCtr* control);
int Com_To(void* holder, SentenceCtr* control);
int Com_Switch(void* holder, SentenceCtr* control);
int Com_Case(void* holder, SentenceCtr* control);
// Status 50 in a program when it returns a value.
int Com_Return(void* holder, unsigned char* result, int context);
// Saves the position in "@APLWORK"; status 105.
int Com_Pause(void* holder, SentenceCtr* control);
int Com_Wait(void* holder);
// The 4-byte big-endian jump address at bytes.
uint32_t SentenceCharToDword(const char* bytes);
