// zlib behind the calculator's conventions: in memory, into a chain of
// buffers that a callback hands out, and to and from an open file of the
// storage drive. Every stream is a zlib stream (deflate, default strategy);
// decompression reads any window size.
//
// Result codes: 0 success, -2 bad argument, -3 damaged data (also a
// stream that needs a dictionary or whose input ends early), -5 no room
// (output full, a failed storage write or position query, no buffer from
// the callback); other zlib codes from -5 to 0 as they are, and -1 for any
// code outside that range.
#pragma once

#include "core/storage/StorageAPI.h"

class CompressZlibUtil {
public:
    // Hands out the next output buffer and stores its size; null or a size
    // of 0 when there is none.
    using NextBuffer = unsigned char* (*)(unsigned long* size, void* context);

    static constexpr int kPiece = 4096;

    int compress(unsigned char* out, unsigned long* outLen, const unsigned char* in, unsigned long inLen, int level,
                 int windowBits, int memLevel);
    int uncompress(unsigned char* out, unsigned long* outLen, const unsigned char* in, unsigned long inLen);
    // Writes the stream at the file's position, in pieces that end on
    // 4096-byte boundaries of the file.
    int compressEx(int file, unsigned long* outLen, const unsigned char* in, unsigned long inLen, int level,
                   int windowBits, int memLevel);
    // Inflates from the file at *position, read 4096 bytes at a time;
    // *position advances by the bytes read. The picture-data scramble that
    // `convert` would ask for is never switched on, so it changes nothing.
    int uncompressEx(int file, long* position, unsigned char* out, unsigned long* outLen, int convert);
    int compress_continuous(NextBuffer nextBuffer, void* context, unsigned long* outLen, const unsigned char* in,
                            unsigned long inLen, int level, int windowBits, int memLevel);
    int uncompress_continuous(NextBuffer nextBuffer, void* context, unsigned long* outLen, const unsigned char* in,
                              unsigned long inLen);
    // The size compress would give; 0 for a null input or any zlib error.
    unsigned long get_compressed_size(const unsigned char* in, unsigned long inLen, int level, int windowBits,
                                      int memLevel);
    // The same 4096-byte buffer (context) every time, for measuring.
    static unsigned char* dummy_buff_allocator(unsigned long* size, void* context);
    static int errorZ2C(int code);

private:
    StorageAPI storage;
};

// The parameters of the native picture files: window bits 11, memory
// level 5, levels 0-9 (-2 for another).
class CompressLib {
public:
    static constexpr int kWindowBits = 11;
    static constexpr int kMemLevel = 5;

    int mem_compress(unsigned char* out, unsigned long* outLen, const unsigned char* in, unsigned long inLen,
                     int level);
    int mem_uncompress(unsigned char* out, unsigned long* outLen, const unsigned char* in, unsigned long inLen);
    int men_compress_continuous(CompressZlibUtil::NextBuffer nextBuffer, void* context, unsigned long* outLen,
                                const unsigned char* in, unsigned long inLen, int level);
    int mem_uncompress_continuous(CompressZlibUtil::NextBuffer nextBuffer, void* context, unsigned long* outLen,
                                  const unsigned char* in, unsigned long inLen);
    // 0 for a bad level.
    unsigned long get_compressed_size(const unsigned char* in, unsigned long inLen, int level);

    CompressZlibUtil util;
};
