/*
 * Wraps zlib for several ways of moving data: memory to memory, memory to file and back in pieces,
 * through buffers handed out by a callback, and a dry run that only measures. Each operation sets
 * up its own ZStream, which releases zlib's memory on whichever path the function leaves, so no
 * zlib state passes between calls. Results are 0 or a negative code, and *outLen is changed only
 * on success, although part of the output may already have been written when a call fails.
 * CompressLib is a thin layer that checks the level and supplies fixed window and memory settings.
 */
#include "apps/system/CompressZlibUtil.h"

#include <zlib.h>

#include <cstdlib>

namespace {

// These equal zlib's Z_STREAM_ERROR, Z_DATA_ERROR and Z_BUF_ERROR, so codes made here and codes
// passed through errorZ2C mean the same to a caller.
constexpr int kBadArgument = -2;
constexpr int kDamaged = -3;
constexpr int kNoRoom = -5;

// calloc does the multiplication itself. A null result makes zlib report Z_MEM_ERROR, which
// reaches the caller as -4.
voidpf zcalloc(voidpf, uInt count, uInt size) { return std::calloc(count, size); }
void zfree(voidpf, voidpf block) { std::free(block); }

// A z_stream that is always ended, whichever way the function leaves.
class ZStream {
public:
    int InitDeflate(int level, int windowBits, int memLevel) {
        prepare();
        return started(deflateInit2(&s, level, Z_DEFLATED, windowBits, memLevel, Z_DEFAULT_STRATEGY), true);
    }
    // inflateInit expects a zlib header and accepts windows up to the largest size, so the reader
    // needs no windowBits. A raw stream, which deflateInit2 makes for negative windowBits, cannot
    // be read this way.
    int InitInflate() {
        prepare();
        return started(inflateInit(&s), false);
    }
    ~ZStream() {
        if (open)
            deflating ? deflateEnd(&s) : inflateEnd(&s);
    }
    z_stream s{};

private:
    // The allocators must be in place before the init call, because zlib allocates its state
    // there.
    void prepare() {
        s.zalloc = zcalloc;
        s.zfree = zfree;
        s.opaque = nullptr;
    }
    // Records which end function is due. After a failed init, open stays false and the destructor
    // leaves the stream alone.
    int started(int err, bool deflate) {
        open = err == Z_OK;
        deflating = deflate;
        return err;
    }
    bool open = false;
    bool deflating = false;
};

// zlib counts in uInt: a length past it cannot be passed in one piece.
bool fits(unsigned long n) { return n <= 0xFFFFFFFFul; }

// Tells apart the two ways inflate can stop early. If the output is full, the buffer was too small
// (-5); if space is left, the input ran out before the stream's end (-3). A 150-byte result sent
// to a 100-byte buffer gives -5, while a cut-off stream that leaves 20 bytes unused gives -3.
int endOfInflate(int err, const z_stream& s) {
    if (err == Z_NEED_DICT || err == Z_DATA_ERROR)
        return kDamaged;
    if (err == Z_BUF_ERROR || err == Z_OK)
        return s.avail_out == 0 ? kNoRoom : kDamaged;
    return CompressZlibUtil::errorZ2C(err);
}

} // namespace

// Z_NEED_DICT is positive in zlib, so it is mapped before the range test. Codes from -5 to 0 pass
// unchanged; others, such as Z_VERSION_ERROR (-6), become -1.
int CompressZlibUtil::errorZ2C(int code) {
    if (code == Z_NEED_DICT)
        return kDamaged;
    return code >= -5 && code <= 0 ? code : -1;
}

// *outLen is the capacity of out on entry and the compressed size on success.
int CompressZlibUtil::compress(unsigned char* out, unsigned long* outLen, const unsigned char* in, unsigned long inLen,
                               int level, int windowBits, int memLevel) {
    if (!out || !outLen || !in || !fits(inLen) || !fits(*outLen))
        return kBadArgument;
    ZStream d;
    if (const int err = d.InitDeflate(level, windowBits, memLevel); err != Z_OK)
        return errorZ2C(err);
    d.s.next_in = const_cast<Bytef*>(in);
    d.s.avail_in = static_cast<uInt>(inLen);
    d.s.next_out = out;
    d.s.avail_out = static_cast<uInt>(*outLen);
    const int err = deflate(&d.s, Z_FINISH);
    // All input and all output space are given in one call, so anything but Z_STREAM_END means it
    // did not finish. Z_OK here still means that the output space ran out.
    if (err != Z_STREAM_END)
        return err == Z_OK || err == Z_BUF_ERROR ? kNoRoom : errorZ2C(err);
    *outLen = d.s.total_out;
    return 0;
}

int CompressZlibUtil::uncompress(unsigned char* out, unsigned long* outLen, const unsigned char* in,
                                 unsigned long inLen) {
    if (!out || !outLen || !in || !fits(inLen) || !fits(*outLen))
        return kBadArgument;
    ZStream i;
    if (const int err = i.InitInflate(); err != Z_OK)
        return errorZ2C(err);
    i.s.next_in = const_cast<Bytef*>(in);
    i.s.avail_in = static_cast<uInt>(inLen);
    i.s.next_out = out;
    i.s.avail_out = static_cast<uInt>(*outLen);
    // Bytes after the end of the stream are not an error: inflate stops at Z_STREAM_END and leaves
    // them unread.
    const int err = inflate(&i.s, Z_FINISH);
    if (err != Z_STREAM_END)
        return endOfInflate(err, i.s);
    *outLen = i.s.total_out;
    return 0;
}

int CompressZlibUtil::compressEx(int file, unsigned long* outLen, const unsigned char* in, unsigned long inLen,
                                 int level, int windowBits, int memLevel) {
    if (!outLen || !in || !fits(inLen))
        return kBadArgument;
    // Output starts at the file's current position, which is also needed to size the first piece.
    const int position = storage.Dfile_GetFilePosition(file);
    if (position < 0)
        return kNoRoom;
    ZStream d;
    if (const int err = d.InitDeflate(level, windowBits, memLevel); err != Z_OK)
        return errorZ2C(err);
    d.s.next_in = const_cast<Bytef*>(in);
    d.s.avail_in = static_cast<uInt>(inLen);
    // At position 5000, 5000 % 4096 is 904, so the first piece is 3192 bytes and ends at 8192.
    // Later pieces then start on a boundary and are full size, except perhaps the last.
    unsigned char piece[kPiece];
    // The first piece fills up to the next 4096-byte boundary of the file.
    uInt room = kPiece - static_cast<uInt>(position % kPiece);
    for (;;) {
        d.s.next_out = piece;
        d.s.avail_out = room;
        const int err = deflate(&d.s, Z_FINISH);
        if (err != Z_OK && err != Z_STREAM_END && err != Z_BUF_ERROR)
            return errorZ2C(err);
        const int produced = static_cast<int>(room - d.s.avail_out);
        // No output and Z_BUF_ERROR means deflate cannot get further; without this exit the loop
        // would repeat forever.
        if (produced == 0 && err == Z_BUF_ERROR)
            return kNoRoom;
        // The write comes before the test for the stream's end, so the last, partly filled piece
        // also reaches the file. A short write ends the call, and pieces written earlier stay in
        // the file.
        if (produced > 0 && storage.Dfile_WriteFileWithNoFlash(file, piece, produced) != produced)
            return kNoRoom;
        if (err == Z_STREAM_END)
            break;
        room = kPiece;
    }
    *outLen = d.s.total_out;
    return 0;
}

// *position moves on by whole reads, also when the call later fails. After success it may lie
// beyond the stream: a 300-byte stream at 100 in a long file leaves it at 4196 if the read returns
// 4096 bytes. The last parameter is ignored.
int CompressZlibUtil::uncompressEx(int file, long* position, unsigned char* out, unsigned long* outLen, int) {
    if (!position || !out || !outLen || !fits(*outLen) || *position < 0)
        return kBadArgument;
    ZStream i;
    if (const int err = i.InitInflate(); err != Z_OK)
        return errorZ2C(err);
    i.s.next_out = out;
    i.s.avail_out = static_cast<uInt>(*outLen);
    unsigned char block[kPiece];
    for (;;) {
        // Refills only once inflate has used up the block, since next_in still points into it
        // until then.
        if (i.s.avail_in == 0) {
            // Keeps the position within int for the cast below and for the addition after the
            // read.
            if (*position > 0x7FFFFFFFL - kPiece)
                return kDamaged;
            const int got = storage.Dfile_ReadFile(file, block, kPiece, static_cast<int>(*position));
            if (got <= 0)
                return kDamaged;  // the file ended before the stream
            *position += got;
            i.s.next_in = block;
            i.s.avail_in = static_cast<uInt>(got);
        }
        const int err = inflate(&i.s, Z_NO_FLUSH);
        if (err == Z_STREAM_END)
            break;
        if (err == Z_NEED_DICT || err == Z_DATA_ERROR)
            return kDamaged;
        if (i.s.avail_out == 0)
            return kNoRoom;
        if (err != Z_OK && err != Z_BUF_ERROR)
            return errorZ2C(err);
    }
    *outLen = i.s.total_out;
    return 0;
}

// The callback supplies each output buffer and its size; null, or a size of 0, stops the work with
// kNoRoom. How much of the last buffer is used is not reported separately and has to be worked out
// from *outLen.
int CompressZlibUtil::compress_continuous(NextBuffer nextBuffer, void* context, unsigned long* outLen,
                                          const unsigned char* in, unsigned long inLen, int level, int windowBits,
                                          int memLevel) {
    if (!nextBuffer || !outLen || !in || !fits(inLen))
        return kBadArgument;
    ZStream d;
    if (const int err = d.InitDeflate(level, windowBits, memLevel); err != Z_OK)
        return errorZ2C(err);
    d.s.next_in = const_cast<Bytef*>(in);
    d.s.avail_in = static_cast<uInt>(inLen);
    unsigned long size = 0;
    unsigned char* buffer = nextBuffer(&size, context);
    if (!buffer || size == 0 || !fits(size))
        return kNoRoom;
    d.s.next_out = buffer;
    d.s.avail_out = static_cast<uInt>(size);
    for (;;) {
        const int err = deflate(&d.s, Z_FINISH);
        if (err != Z_OK && err != Z_STREAM_END && err != Z_BUF_ERROR)
            return errorZ2C(err);
        // A full buffer always leads to another request. With 4096-byte buffers, an 8192-byte
        // stream asks three times and an 8000-byte stream twice, so a callback with exactly enough
        // space must still answer once more.
        if (d.s.avail_out == 0) {
            // Also when the stream ended exactly at the end of a buffer.
            buffer = nextBuffer(&size, context);
            if (!buffer || size == 0 || !fits(size))
                return kNoRoom;
            d.s.next_out = buffer;
            d.s.avail_out = static_cast<uInt>(size);
        } else if (err == Z_BUF_ERROR) {
            return kNoRoom;
        }
        if (err == Z_STREAM_END)
            break;
    }
    *outLen = d.s.total_out;
    return 0;
}

int CompressZlibUtil::uncompress_continuous(NextBuffer nextBuffer, void* context, unsigned long* outLen,
                                            const unsigned char* in, unsigned long inLen) {
    if (!nextBuffer || !outLen || !in || !fits(inLen))
        return kBadArgument;
    ZStream i;
    if (const int err = i.InitInflate(); err != Z_OK)
        return errorZ2C(err);
    i.s.next_in = const_cast<Bytef*>(in);
    i.s.avail_in = static_cast<uInt>(inLen);
    unsigned long size = 0;
    unsigned char* buffer = nextBuffer(&size, context);
    if (!buffer || size == 0 || !fits(size))
        return kNoRoom;
    i.s.next_out = buffer;
    i.s.avail_out = static_cast<uInt>(size);
    for (;;) {
        // inflate keeps its own copy of recent output between calls, so the callback may hand out
        // the same memory again. The end is tested before asking for a buffer, so unlike
        // compress_continuous no extra one is requested once the stream has ended.
        const int err = inflate(&i.s, Z_NO_FLUSH);
        if (err == Z_STREAM_END)
            break;
        // All the input was given at the start, so space left over without an end means that the
        // stream is cut short.
        if (i.s.avail_out != 0)
            return err == Z_OK || err == Z_BUF_ERROR ? kDamaged : endOfInflate(err, i.s);
        if (err == Z_NEED_DICT || err == Z_DATA_ERROR)
            return kDamaged;
        buffer = nextBuffer(&size, context);
        if (!buffer || size == 0 || !fits(size))
            return kNoRoom;
        i.s.next_out = buffer;
        i.s.avail_out = static_cast<uInt>(size);
    }
    *outLen = i.s.total_out;
    return 0;
}

// Does the full compression and throws the bytes away, so it costs as much time as compress. Since
// even empty input yields a non-empty stream, 0 can serve as the failure answer.
unsigned long CompressZlibUtil::get_compressed_size(const unsigned char* in, unsigned long inLen, int level,
                                                    int windowBits, int memLevel) {
    if (!in || !fits(inLen))
        return 0;
    ZStream d;
    if (d.InitDeflate(level, windowBits, memLevel) != Z_OK)
        return 0;
    d.s.next_in = const_cast<Bytef*>(in);
    d.s.avail_in = static_cast<uInt>(inLen);
    unsigned char scratch[kPiece];
    for (;;) {
        d.s.next_out = scratch;
        d.s.avail_out = kPiece;
        const int err = deflate(&d.s, Z_FINISH);
        if (err == Z_STREAM_END)
            return d.s.total_out;
        // Z_OK means that scratch was filled and more is to come; total_out keeps counting while
        // the buffer is reused.
        if (err != Z_OK)
            return 0;
    }
}

// A NextBuffer that returns the context itself every time. The context must point to at least
// kPiece bytes, and each filling overwrites the one before, so it suits callers that want only the
// total.
unsigned char* CompressZlibUtil::dummy_buff_allocator(unsigned long* size, void* context) {
    if (size)
        *size = kPiece;
    return static_cast<unsigned char*>(context);
}

namespace {
// Also refuses zlib's default level, -1, which CompressZlibUtil itself would pass on.
bool goodLevel(int level) { return level >= 0 && level <= 9; }
} // namespace

int CompressLib::mem_compress(unsigned char* out, unsigned long* outLen, const unsigned char* in, unsigned long inLen,
                              int level) {
    if (!goodLevel(level))
        return kBadArgument;
    return util.compress(out, outLen, in, inLen, level, kWindowBits, kMemLevel);
}

int CompressLib::mem_uncompress(unsigned char* out, unsigned long* outLen, const unsigned char* in,
                                unsigned long inLen) {
    return util.uncompress(out, outLen, in, inLen);
}

int CompressLib::men_compress_continuous(CompressZlibUtil::NextBuffer nextBuffer, void* context,
                                         unsigned long* outLen, const unsigned char* in, unsigned long inLen,
                                         int level) {
    if (!goodLevel(level))
        return kBadArgument;
    return util.compress_continuous(nextBuffer, context, outLen, in, inLen, level, kWindowBits, kMemLevel);
}

int CompressLib::mem_uncompress_continuous(CompressZlibUtil::NextBuffer nextBuffer, void* context,
                                           unsigned long* outLen, const unsigned char* in, unsigned long inLen) {
    return util.uncompress_continuous(nextBuffer, context, outLen, in, inLen);
}

// Uses the same window and memory settings as mem_compress, so the answer is the size that call
// would produce at this level. A bad level gives 0, just as a failure does.
unsigned long CompressLib::get_compressed_size(const unsigned char* in, unsigned long inLen, int level) {
    if (!goodLevel(level))
        return 0;
    return util.get_compressed_size(in, inLen, level, kWindowBits, kMemLevel);
}
