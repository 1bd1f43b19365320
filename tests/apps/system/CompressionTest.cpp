#include <gtest/gtest.h>

#include <zlib.h>

#include <numeric>
#include <string>
#include <vector>

#include "apps/system/CompressZlibUtil.h"
#include "core/storage/StorageTestSupport.h"

namespace compression_tests {

using Bytes = std::vector<unsigned char>;

Bytes sample(size_t n) {
    Bytes data(n);
    for (size_t i = 0; i < n; ++i)
        data[i] = static_cast<unsigned char>((i * 7 + i / 13) % 251);
    return data;
}

Bytes compressed(const Bytes& in, int level = 6) {
    CompressLib lib;
    Bytes out(in.size() + 1024);
    unsigned long n = out.size();
    EXPECT_EQ(lib.mem_compress(out.data(), &n, in.data(), in.size(), level), 0);
    out.resize(n);
    return out;
}

// Bad arguments and a full output are told apart from damaged data.
TEST(Compression, ResultCodesInMemory) {
    CompressLib lib;
    const Bytes in = sample(5000);
    Bytes out(8000);
    unsigned long n = out.size();
    EXPECT_EQ(lib.mem_compress(out.data(), &n, in.data(), in.size(), 10), -2);
    EXPECT_EQ(n, out.size());
    EXPECT_EQ(lib.mem_compress(out.data(), &n, in.data(), in.size(), -1), -2);
    EXPECT_EQ(lib.util.compress(nullptr, &n, in.data(), in.size(), 6, 15, 8), -2);
    EXPECT_EQ(lib.util.compress(out.data(), nullptr, in.data(), in.size(), 6, 15, 8), -2);

    const Bytes z = compressed(in);
    ASSERT_GT(z.size(), 2u);
    EXPECT_EQ(z[0] & 0x0F, 8);        // deflate
    EXPECT_EQ(z[0] >> 4, 11 - 8);     // a 2 KB window
    n = z.size() - 1;
    EXPECT_EQ(lib.mem_compress(out.data(), &n, in.data(), in.size(), 6), -5);  // one byte too small
    n = z.size();
    EXPECT_EQ(lib.mem_compress(out.data(), &n, in.data(), in.size(), 6), 0);
    EXPECT_EQ(n, z.size());

    Bytes back(in.size());
    n = back.size();
    ASSERT_EQ(lib.mem_uncompress(back.data(), &n, z.data(), z.size()), 0);
    EXPECT_EQ(n, in.size());
    EXPECT_EQ(back, in);
    n = back.size() - 1;
    EXPECT_EQ(lib.mem_uncompress(back.data(), &n, z.data(), z.size()), -5);
}

// A damaged or cut stream is reported as damaged, never read past.
TEST(Compression, DamagedStreams) {
    CompressLib lib;
    const Bytes in = sample(20000);
    const Bytes z = compressed(in);
    Bytes back(in.size() + 10);
    for (size_t cut : {size_t(0), size_t(1), size_t(2), z.size() / 2, z.size() - 1}) {
        unsigned long n = back.size();
        EXPECT_EQ(lib.mem_uncompress(back.data(), &n, z.data(), cut), -3) << cut;
    }
    for (size_t at : {size_t(0), size_t(1), z.size() / 3, z.size() - 2}) {
        Bytes bad = z;
        bad[at] ^= 0x55;
        unsigned long n = back.size();
        EXPECT_EQ(lib.mem_uncompress(back.data(), &n, bad.data(), bad.size()), -3) << at;
    }
    // A stream that asks for a preset dictionary counts as damaged.
    const Bytes dict = {0x78, 0xBB, 0, 0, 0, 1, 0x03, 0x00};
    unsigned long n = back.size();
    EXPECT_EQ(lib.mem_uncompress(back.data(), &n, dict.data(), dict.size()), -3);

    EXPECT_EQ(CompressZlibUtil::errorZ2C(Z_NEED_DICT), -3);
    EXPECT_EQ(CompressZlibUtil::errorZ2C(Z_MEM_ERROR), -4);
    EXPECT_EQ(CompressZlibUtil::errorZ2C(Z_VERSION_ERROR), -1);
    EXPECT_EQ(CompressZlibUtil::errorZ2C(Z_STREAM_END), -1);
}

struct Chain {
    std::vector<Bytes> buffers;
    size_t pieceSize = 100;
    size_t limit = 1000;  // buffers handed out before the chain runs dry
    static unsigned char* next(unsigned long* size, void* context) {
        auto* c = static_cast<Chain*>(context);
        if (c->buffers.size() >= c->limit)
            return nullptr;
        c->buffers.emplace_back(c->pieceSize);
        *size = c->pieceSize;
        return c->buffers.back().data();
    }
    Bytes joined(unsigned long total) const {
        Bytes all;
        for (const Bytes& b : buffers)
            all.insert(all.end(), b.begin(), b.end());
        all.resize(total);
        return all;
    }
};

// Output split over caller buffers is the same stream, and the measuring
// size agrees with a real compression.
TEST(Compression, BufferChainsAndMeasuring) {
    CompressLib lib;
    const Bytes in = sample(3000);
    Chain out;
    unsigned long total = 0;
    ASSERT_EQ(lib.men_compress_continuous(Chain::next, &out, &total, in.data(), in.size(), 6), 0);
    EXPECT_EQ(out.joined(total), compressed(in));

    // A stream that ends exactly at a buffer's end asks for one more.
    Chain exact;
    exact.pieceSize = total;
    unsigned long again = 0;
    ASSERT_EQ(lib.men_compress_continuous(Chain::next, &exact, &again, in.data(), in.size(), 6), 0);
    EXPECT_EQ(exact.buffers.size(), 2u);

    Chain back;
    unsigned long size = 0;
    const Bytes z = out.joined(total);
    ASSERT_EQ(lib.mem_uncompress_continuous(Chain::next, &back, &size, z.data(), z.size()), 0);
    EXPECT_EQ(back.joined(size), in);
    EXPECT_EQ(back.buffers.size(), 30u);  // 3000 bytes exactly: no extra buffer

    Chain cut;
    EXPECT_EQ(lib.mem_uncompress_continuous(Chain::next, &cut, &size, z.data(), z.size() - 3), -3);
    Chain dry;
    dry.limit = 3;
    EXPECT_EQ(lib.mem_uncompress_continuous(Chain::next, &dry, &size, z.data(), z.size()), -5);
    EXPECT_EQ(lib.men_compress_continuous(Chain::next, &dry, &size, in.data(), in.size(), 6), -5);

    const Bytes zeros(100000, 0);
    unsigned long n = 4096;
    Bytes small(n);
    ASSERT_EQ(lib.mem_compress(small.data(), &n, zeros.data(), zeros.size(), 6), 0);
    EXPECT_EQ(lib.get_compressed_size(zeros.data(), zeros.size(), 6), n);
    EXPECT_EQ(lib.get_compressed_size(zeros.data(), zeros.size(), 11), 0u);
    EXPECT_EQ(lib.get_compressed_size(nullptr, 10, 6), 0u);
    unsigned char scratch[4096];
    unsigned long scratchSize = 0;
    EXPECT_EQ(CompressZlibUtil::dummy_buff_allocator(&scratchSize, scratch), scratch);
    EXPECT_EQ(scratchSize, 4096u);
}

class FileCompression : public storagetest::Drive {};

// A stream written into a file at any position reads back from there, and
// the reader reports where its last block ended; a cut file is damaged.
TEST_F(FileCompression, StreamsInStorageFiles) {
    const Bytes in = sample(30000);
    std::string prefix(4000, 'p');
    PutHost(Host("pic.bin"), prefix);
    StorageAPI api;
    const auto path = storagetest::D("pic.bin");
    int file = api.Dfile_OpenFile(path.data(), 3);
    ASSERT_GE(file, 0);
    ASSERT_EQ(api.Dfile_SeekFile(file, 4000, 0), 4000);
    CompressZlibUtil util;
    unsigned long written = 0;
    ASSERT_EQ(util.compressEx(file, &written, in.data(), in.size(), 6, 11, 5), 0);
    api.Dfile_CloseFile(file);
    const std::string host = ReadHost(Host("pic.bin"));
    ASSERT_EQ(host.size(), 4000 + written);
    const Bytes z(host.begin() + 4000, host.end());
    EXPECT_EQ(z, compressed(in));  // exactly the zlib stream, no header of its own

    file = api.Dfile_OpenFile(path.data(), 1);
    ASSERT_GE(file, 0);
    long position = 4000;
    Bytes back(in.size());
    unsigned long n = back.size();
    ASSERT_EQ(util.uncompressEx(file, &position, back.data(), &n, 0), 0);
    EXPECT_EQ(n, in.size());
    EXPECT_EQ(back, in);
    EXPECT_EQ(position, static_cast<long>(host.size()));
    api.Dfile_CloseFile(file);

    PutHost(Host("cut.bin"), host.substr(0, host.size() - 10));
    const auto cutPath = storagetest::D("cut.bin");
    file = api.Dfile_OpenFile(cutPath.data(), 1);
    position = 4000;
    n = back.size();
    EXPECT_EQ(util.uncompressEx(file, &position, back.data(), &n, 0), -3);
    api.Dfile_CloseFile(file);

    // A file that cannot be written leaves no room for the stream.
    file = api.Dfile_OpenFile(path.data(), 1);
    EXPECT_EQ(util.compressEx(file, &written, in.data(), in.size(), 6, 11, 5), -5);
    api.Dfile_CloseFile(file);
    EXPECT_EQ(util.compressEx(-1, &written, in.data(), in.size(), 6, 11, 5), -5);
}

} // namespace compression_tests
