// The program-counter holder of the statement interpreter. A holder is the
// address of either the program-counter word of main memory (a 32-bit
// device address, used while a stored program runs, so that the position
// follows the program when main memory moves it) or of an ordinary host
// pointer (entry lines and function bodies in ordinary memory). Every
// statement and command receives a holder and advances it.
#pragma once

#include <cstdint>

// The byte at the holder's position (null for an empty main-memory word).
const char* SentencePCText(void* holder);
// Moves the holder to a host position.
void SentenceSetPC(void* holder, const char* position);
// Advances by n bytes, or by one character (2 bytes at a lead byte).
void SentenceIncNPC(void* holder, int n);
void SentenceIncPC(void* holder);
// Steps back one character, judging by the byte two places back.
void SentenceDecPC(void* holder);
// The address of the main-memory program-counter word (null without main
// memory).
void* SentenceGetAdrsPC();
// A holder loaded from the main-memory word: the word itself for the word
// form, the mapped host pointer otherwise (null when the word is 0).
const char* SentenceReadPC(void* holder);
// Stores a host pointer into the main-memory word as a device address (0
// for null or a pointer outside main memory).
void SentenceWritePC(const char* position);
