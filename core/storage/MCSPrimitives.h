// Memory primitives of main memory, the block move that keeps the program
// counter on its byte, name conversion and the redraw flags.
#pragma once

#include <cstdint>

void MCSMemSet(void* destination, int byte, uint32_t length);
void MCSMemMove(void* destination, const void* source, uint32_t length);
void MCSMemoryCopy(void* destination, const void* source, uint32_t length);
// Fills from first to last, both included.
void BMCSFillData(int byte, unsigned char* first, unsigned char* last);
// Moving down (source > destination): both point at the first bytes of their
// ranges. Moving up: both point at the last bytes. A program counter in the
// header that addresses a byte of the source range follows the move.
void MCSBlockMove(unsigned char* source, unsigned char* destination, uint32_t length);
// Copies a name zero-padded to 8 bytes: mode 0 upper case, 1 lower case,
// other modes unchanged. 240 for an empty name.
int MCSConvertName(const void* name, unsigned char* out, int mode);

// All 128 redraw flags on or off.
void BMCSSetReDrawOn();
void BMCSSetReDrawOff();
// Flag n (a byte) read and cleared; 0xFFFFFFFF when n has bit 0x80.
uint32_t BMCSChkReDrawFlag(int n);
void BMCSReadReDrawFlag(uint32_t* flags);
void BMCSWriteReDrawFlag(const uint32_t* flags);

// Saves the redraw flags when built and puts them back when destroyed.
class PreserveRedrawFlags {
public:
    PreserveRedrawFlags() { BMCSReadReDrawFlag(saved); }
    ~PreserveRedrawFlags() { BMCSWriteReDrawFlag(saved); }
    PreserveRedrawFlags(const PreserveRedrawFlags&) = delete;
    PreserveRedrawFlags& operator=(const PreserveRedrawFlags&) = delete;

private:
    uint32_t saved[4];
};
