/*
 * Carries the bytes of a stream between its callers and the back end m_fs, either unchanged or as
 * LZ tokens. Reading runs from ReadBytes through DecodeToken and the window to FetchRaw, which
 * takes from a staging buffer or the back end; writing runs from WriteBytes through AppendToWindow
 * and EncodeBatch to StoreRaw. When writing is 0 the same encoder runs but only adds to
 * m_outputCount, which gives the stored size in advance. Bytes can wait in the window or in a
 * staging buffer, so both need flushing before a written stream is complete.
 */
#include "core/streams/QDCompression.h"

#include <cstdlib>
#include <cstring>

#include "core/NoCoverage.h"
#include "core/SystemHooks.h"
#include "core/streams/QDFileSystem.h"

namespace {

// The token format sets these two limits: a literal header below 128 can announce 127 bytes, and
// the six length bits of a match can hold 63.
constexpr int kLzMaxLiteralRun = 127;
constexpr int kLzMaxMatch = 63;
constexpr int kLzMinMatchDistance = 4;
constexpr int kLzLongEnoughMatch = 15;
constexpr int kLzErrTokenZero = 16;
constexpr int kLzErrBadOffset = 415;
constexpr int kLzErrUnsupported = 458;

} // namespace

// The staged argument concerns writing through buffer 1 only; staged reading is switched on by
// SetReadFlag. No buffer is allocated here, and without one the transfers go straight to the back
// end.
QDCompression::QDCompression(bool reading, bool staged)
    : m_windowSize(reading ? kReadWindow : kWriteWindow),
      m_direction(reading ? 1 : 2),
      m_stagedWrite(staged) {}

QDCompression::~QDCompression() {
    std::free(m_stage1.data);
    std::free(m_stage2.data);
    // The flag blocks heap resets of the algebra system; whoever raised it
    // here lowers it, readers included.
    if (m_stagedWrite || m_setEZetFlag) systemHooks().SetEZetFlag(false);
}

bool QDCompression::BackendUsable() const { return m_fs && m_fs->GetErrorCode() == 0; }

// ---------------------------------------------------------------- switching

COMPRESSION_Type QDCompression::SetCompress(COMPRESSION_Type type) {
    const COMPRESSION_Type old = m_type;
    m_type = type;
    return old;
}

COMPRESSION_Type QDCompression::SetCompressRead(COMPRESSION_Type type) {
    const COMPRESSION_Type old = m_type;
    // Going between these two types raises the error but still sets the type; ReadBytes then
    // returns 0 for as long as the type is COMPRESSION_UNSUPPORTED.
    if ((type == COMPRESSION_UNSUPPORTED && old == COMPRESSION_NONE) ||
        (type == COMPRESSION_NONE && old == COMPRESSION_UNSUPPORTED)) {
        if (m_fs) m_fs->SetErrorFlag(kLzErrUnsupported);
    } else if (type == COMPRESSION_LZ && old == COMPRESSION_NONE && !m_window.HasStorage()) {
        // The window is allocated for the first compressed section only. A later section finds the
        // storage in place and carries on with its history and m_decoded.
        m_window.SetBufferSize(m_windowSize);
        m_decoded = 0;
    }
    m_type = type;
    return old;
}

COMPRESSION_Type QDCompression::SetCompressWrite(COMPRESSION_Type type, int writing) {
    const COMPRESSION_Type old = m_type;
    if (type == COMPRESSION_LZ && old == COMPRESSION_NONE) {
        m_window.SetBufferSize(m_windowSize);
    } else if (type == COMPRESSION_NONE && old == COMPRESSION_LZ) {
        if (m_window.HasStorage()) {
            // Leaving LZ encodes what the window still holds. Without this step the last bytes of
            // the section would be missing, and straight bytes written next would follow an
            // incomplete section.
            EncodeBatch(m_window.End(), writing);
            m_window.Reset();
        }
    }
    m_type = type;
    return old;
}

COMPRESSION_Type QDCompression::ReadAndSetCompressionFlag() {
    const COMPRESSION_Type old = m_type;
    unsigned char flag = 0;
    // The flag byte is itself read under the current type, so inside a compressed section it comes
    // out of the decoder. If it cannot be read, the type stays as it was.
    if (!ReadBytes(&flag, 1)) return old;
    ApplyCompressionFlag(flag);
    return old;
}

void QDCompression::ApplyCompressionFlag(unsigned char flag) {
    if (flag == COMPRESSION_NONE || flag == COMPRESSION_LZ) {
        SetCompressRead(static_cast<COMPRESSION_Type>(flag));
    } else if (flag == COMPRESSION_UNSUPPORTED) {
        if (m_fs) m_fs->SetErrorFlag(kLzErrUnsupported);
    }
}

COMPRESSION_Type QDCompression::WriteAndSetCompressionFlag(COMPRESSION_Type type, int writing) {
    const unsigned char flag = static_cast<unsigned char>(type);
    // The flag goes out under the old type, before the switch, because the reader also fetches it
    // before it changes its own type.
    WriteBytes(&flag, 1, writing);
    return SetCompressWrite(type, writing);
}

void QDCompression::SetReadType() {
    // Freeing the window makes the next switch to LZ allocate one of the new size. The staging
    // buffers and m_rawConsumed are left alone; RestartRawCount resets the latter.
    m_window.Free();
    m_outputCount = m_givenWriting = m_givenCounting = 0;
    m_decoded = 0;
    m_type = COMPRESSION_NONE;
    m_direction = 1;
    m_windowSize = kReadWindow;
}

void QDCompression::SetWriteType() {
    m_window.Free();
    m_outputCount = m_givenWriting = m_givenCounting = 0;
    m_decoded = 0;
    m_type = COMPRESSION_NONE;
    m_direction = 2;
    m_windowSize = kWriteWindow;
}

// ---------------------------------------------------------- staging buffers

void QDCompression::IntData_eZet() {
    std::free(m_stage1.data);
    m_stage1 = Staging{};
    m_stage1.data = static_cast<unsigned char*>(std::malloc(kStagingSize));
    if (!m_stage1.data) return; // staged I/O simply stays off
    systemHooks().SetEZetFlag(true);
    m_setEZetFlag = true;
}

void QDCompression::WriteBytesBuffer() {
    // StoreStaged passes on full buffers only, so a partly filled one reaches the back end through
    // this call.
    if (m_stagedWrite && m_stage1.data && m_stage1.position > 0 && m_fs)
        m_fs->WriteData(m_stage1.data, m_stage1.position);
    m_stage1.position = 0;
}

bool QDCompression::LoadStaged(Staging& s, int n) {
    // One load takes at most a buffer full and notes the rest. For n = 100000 it loads 40960 and
    // leaves 59040; FetchStaged then asks for loads of 40960 and 18080, after which remaining is
    // 0.
    const int chunk = n < kStagingSize ? n : kStagingSize;
    s.position = 0;
    s.fill = 0;
    s.remaining = n - chunk;
    if (chunk <= 0) return true;
    if (!BackendRead(s.data, chunk)) {
        // With fill and remaining both 0, further fetches fail at once instead of asking the back
        // end again.
        s.remaining = 0;
        return false;
    }
    s.fill = chunk;
    return true;
}

bool QDCompression::ReadBytesBuffer(int n) {
    if (n < 0) n = 0;
    if (!m_stage1.data) {
        m_stage1.data = static_cast<unsigned char*>(std::malloc(kStagingSize));
        if (!m_stage1.data) return false;
        systemHooks().SetEZetFlag(true);
        m_setEZetFlag = true;
    }
    return LoadStaged(m_stage1, n);
}

void QDCompression::IntData_PP() {
    std::free(m_stage2.data);
    m_stage2 = Staging{};
    m_stage2.data = static_cast<unsigned char*>(std::malloc(kStagingSize));
}

bool QDCompression::IntData_PP(const void* src, int n) {
    IntData_PP();
    // A replayed image larger than the buffer is refused rather than copied
    // past its end.
    if (!m_stage2.data || n < 0 || n > kStagingSize || (n > 0 && !src)) return false;
    if (n > 0) std::memcpy(m_stage2.data, src, static_cast<size_t>(n));
    // The whole image counts as loaded with nothing remaining, so replaying it never turns to the
    // back end.
    m_stage2.fill = n;
    m_stage2.remaining = 0;
    return true;
}

void QDCompression::WriteBytesBufferPP() {
    if (m_stagedWrite2 && m_stage2.data && m_stage2.position > 0 && m_fs)
        m_fs->WriteData(m_stage2.data, m_stage2.position);
    m_stage2.position = 0;
}

bool QDCompression::ReadBytesBufferPP(int n) {
    if (n < 0) n = 0;
    // Unlike ReadBytesBuffer, this allocation does not raise the eZet flag, which goes with buffer
    // 1 alone.
    if (!m_stage2.data) {
        m_stage2.data = static_cast<unsigned char*>(std::malloc(kStagingSize));
        if (!m_stage2.data) return false;
    }
    return LoadStaged(m_stage2, n);
}

// ------------------------------------------------------------ raw transfers

bool QDCompression::StoreStaged(Staging& s, const void* src, int n) {
    const unsigned char* p = static_cast<const unsigned char*>(src);
    while (n > 0) {
        const int room = kStagingSize - s.position;
        const int k = n < room ? n : room;
        std::memcpy(s.data + s.position, p, static_cast<size_t>(k));
        s.position += k;
        p += k;
        n -= k;
        // A full buffer is sent on at once, so position is below kStagingSize at the top of the
        // loop and each turn has room for at least one byte.
        if (s.position == kStagingSize) {
            m_fs->WriteData(s.data, kStagingSize);
            s.position = 0;
        }
    }
    return m_fs->IsOpen() && m_fs->GetErrorCode() == 0;
}

bool QDCompression::StoreRaw(const void* src, int n) {
    if (!m_fs) return false;
    // Buffer 1 wins when both staging buffers are switched on; FetchRaw and RawBytesLeft choose in
    // the same order.
    if (m_stagedWrite && m_stage1.data) return StoreStaged(m_stage1, src, n);
    if (m_stagedWrite2 && m_stage2.data) return StoreStaged(m_stage2, src, n);
    return m_fs->WriteData(src, n) != 0;
}

bool QDCompression::BackendRead(void* dst, int n) {
    if (!m_fs) return false;
    const bool ok = m_fs->ReadData(dst, n) != 0;
    // Counts what has left the back end, loads into a staging buffer included, so that
    // RawBytesLeft can subtract it from the file size.
    if (ok) m_rawConsumed += n;
    return ok;
}

bool QDCompression::FetchStaged(Staging& s, void* dst, int n) {
    unsigned char* d = static_cast<unsigned char*>(dst);
    while (n > 0) {
        // A request may span several loads: the rest of the buffer is copied first, then the next
        // chunk replaces it. On a false result, part of dst may have been filled already.
        if (s.position >= s.fill) {
            if (s.remaining <= 0) return false; // nothing stored beyond the buffer
            if (!LoadStaged(s, s.remaining)) return false;
        }
        const int have = s.fill - s.position;
        const int k = n < have ? n : have;
        std::memcpy(d, s.data + s.position, static_cast<size_t>(k));
        s.position += k;
        d += k;
        n -= k;
    }
    return true;
}

bool QDCompression::FetchRaw(void* dst, int n) {
    if (n <= 0) return true;
    if (m_stagedRead && m_stage1.data) return FetchStaged(m_stage1, dst, n);
    if (m_stagedRead2 && m_stage2.data) return FetchStaged(m_stage2, dst, n);
    return BackendRead(dst, n);
}

long long QDCompression::RawBytesLeft() const {
    // With staging on, the announced size limits the reader and not the file size: what is loaded
    // but not yet taken, plus what is still to be loaded.
    if (m_stagedRead && m_stage1.data)
        return static_cast<long long>(m_stage1.fill - m_stage1.position) + m_stage1.remaining;
    if (m_stagedRead2 && m_stage2.data)
        return static_cast<long long>(m_stage2.fill - m_stage2.position) + m_stage2.remaining;
    if (!m_fs || !m_fs->IsOpen()) return -1;
    const long long left = static_cast<long long>(m_fs->FileSize()) - m_rawConsumed;
    return left > 0 ? left : 0;
}

long long QDCompression::MaxReadable() const {
    const long long raw = RawBytesLeft();
    if (raw < 0) return -1;
    if (m_type == COMPRESSION_NONE) return raw;
    if (m_type == COMPRESSION_LZ) {
        // A two-byte match token gives at most 63 bytes.
        return m_window.BytesAvailableToRead() + (raw + 1) / 2 * kLzMaxMatch;
    }
    return 0;
}

// ------------------------------------------------------------------ reading

int QDCompression::DecodeToken() {
    // Decodes one token into the window and returns the number of bytes it added. ReadBytes takes
    // 0 as failure, so every error path returns 0.
    unsigned char header = 0;
    if (!FetchRaw(&header, 1)) return 0;
    if (header == 0) {
        if (m_fs) m_fs->SetErrorCode(kLzErrTokenZero);
        return 0;
    }
    if (header < 128) {
        unsigned char run[kLzMaxLiteralRun];
        if (!FetchRaw(run, header)) return 0;
        m_window.AddToEnd(run, header);
        // m_decoded stops at the window size, since older bytes have been overwritten and no match
        // may refer to them.
        m_decoded = m_decoded + header < m_windowSize ? m_decoded + header : m_windowSize;
        return header;
    }
    unsigned char next = 0;
    if (!FetchRaw(&next, 1)) return 0;
    // A header of 0x8B followed by 0x05 means 5 bytes from 1 * 256 + 5 = 261 bytes back.
    const int length = GetCompressionLength(header);
    const int offset = GetCompressionOffset(header, next);
    // A match may reach back only into bytes already decoded.
    if (offset < 1 || offset > m_windowSize || offset > m_decoded) {
        if (m_fs) m_fs->SetErrorFlag(kLzErrBadOffset);
        return 0;
    }
    // An empty match would give ReadBytes nothing to hand out, so it ends the read like any other
    // failure.
    if (length == 0) return 0;
    m_window.AddToEndFromOffset(offset, length);
    m_decoded = m_decoded + length < m_windowSize ? m_decoded + length : m_windowSize;
    return length;
}

int QDCompression::ReadBytes(void* dst, int n) {
    if (n < 0) return 0;
    if (m_type == COMPRESSION_NONE) {
        m_outputCount += n;
        return FetchRaw(dst, n) ? 1 : 0;
    }
    if (m_type != COMPRESSION_LZ || !m_window.HasStorage()) return 0;
    // Tokens are decoded only once every decoded byte has been handed out,
    // so undelivered bytes plus one token (at most 127) always fit the
    // window, and the history a match needs (at most 511 back) survives.
    unsigned char* d = static_cast<unsigned char*>(dst);
    while (n > 0) {
        const int have = m_window.BytesAvailableToRead();
        if (have == 0) {
            if (DecodeToken() == 0) return 0;
            continue;
        }
        const int k = n < have ? n : have;
        m_window.ReadFromBuffer(d, k);
        d += k;
        n -= k;
    }
    return 1;
}

// ------------------------------------------------------------------ writing
// The encoder's match search runs over every byte written; the reading side
// above keeps its coverage, since it reads outside input.
QD_NO_COVERAGE_BEGIN

bool QDCompression::EmitLiterals(const unsigned char* p, int k, int writing) {
    if (k <= 0) return true;
    // The counting pass adds the run and its header byte and stores nothing; it has to agree with
    // what the writing branch stores.
    if (!writing) {
        m_outputCount += k + 1;
        return true;
    }
    const unsigned char header = static_cast<unsigned char>(k);
    return StoreRaw(&header, 1) && StoreRaw(p, k);
}

bool QDCompression::EmitMatch(int length, int offset, int writing) {
    if (!writing) {
        m_outputCount += 2;
        return true;
    }
    // The low bit of the first byte is bit 8 of the offset, which therefore must not exceed 511.
    // Length 63 at offset 300 gives 0xFF 0x2C.
    const unsigned char token[2] = {
        static_cast<unsigned char>(0x80 | (length << 1) | ((offset >> 8) & 1)),
        static_cast<unsigned char>(offset & 0xFF),
    };
    return StoreRaw(token, 2);
}

// Searches the batch from its start for the longest earlier copy of the bytes at i and returns its
// length, or 0. The caller's position is set only when a candidate is accepted.
int QDCompression::FindMatch(int i, int count, int& position) const {
    if (i < kLzMinMatchDistance) return 0;
    const unsigned char* b = m_window.Base();
    const int rem = count - i;
    int best = 0;
    for (int p = 0; p <= i - kLzMinMatchDistance; ++p) {
        if (b[p] != b[i]) continue;
        // A match ends before the byte at i - 1, so it never overlaps the bytes it stands for. For
        // i = 10 and p = 6 it can be at most 3 long.
        int m = i - p - 1;
        if (m > kLzMaxMatch) m = kLzMaxMatch;
        if (m > rem) m = rem;
        // A candidate that cannot beat the best length so far is skipped before any bytes are
        // compared.
        if (best >= m) continue;
        // Quick test on the byte after the best so far; at the end of the
        // batch it looks at the storage byte after it, as stored files do.
        if (b[p + best + 1] != b[i + best + 1]) continue;
        int length = 1;
        while (length < m && b[i + length] == b[p + length]) ++length;
        if (length >= best) {
            best = length;
            position = p;
            // More than 15 equal bytes are good enough: the search stops here, which bounds its
            // cost on repetitive data.
            if (length > kLzLongEnoughMatch) break;
        }
    }
    return best;
}

bool QDCompression::EncodeBatch(int count, int writing) {
    const unsigned char* b = m_window.Base();
    if (!b) return true;
    int i = 0;
    int pending = 0;
    while (i < count) {
        int p = 0;
        const int length = FindMatch(i, count, p);
        // A match token takes two bytes, so a match of 3 is the shortest that saves anything.
        if (length >= 3) {
            // Pending literals lie directly before i and must be stored before the match, because
            // the decoder rebuilds the output in token order.
            if (!EmitLiterals(b + i - pending, pending, writing)) return false;
            if (!EmitMatch(length, i - p, writing)) return false;
            i += length;
            pending = 0;
        } else {
            ++pending;
            ++i;
            // The run is cut here because a longer one would not fit a literal header.
            if (pending == kLzMaxLiteralRun) {
                if (!EmitLiterals(b + i - pending, pending, writing)) return false;
                pending = 0;
            }
        }
    }
    return EmitLiterals(b + i - pending, pending, writing);
}

int QDCompression::ByteForceCompression(int writing) {
    if (!m_window.HasStorage()) return 1;
    // Flushes the window without leaving LZ. Each batch is searched on its own, so later matches
    // do not reach back into the bytes encoded here.
    const bool ok = EncodeBatch(m_window.End(), writing);
    m_window.Reset();
    return ok ? 1 : 0;
}

bool QDCompression::AppendToWindow(const unsigned char* src, int n, int writing) {
    if (!m_window.HasStorage() && !m_window.SetBufferSize(m_windowSize)) return false;
    const int w = m_windowSize;
    // With the 512-byte write window a batch is at most 449 bytes, so no offset in it exceeds the
    // nine bits of a match token.
    const int batch = w - kMatchMargin;
    // With 400 bytes waiting and 1000 arriving, the 400 are encoded first, then two batches of
    // 449, and the last 102 stay in the window for the next call.
    if (m_window.End() + n + kMatchMargin > w) {
        const bool ok = EncodeBatch(m_window.End(), writing);
        m_window.Reset();
        if (!ok) return false;
        while (n + kMatchMargin > w) {
            m_window.AddToEnd(src, batch);
            const bool done = EncodeBatch(batch, writing);
            m_window.Reset();
            if (!done) return false;
            src += batch;
            n -= batch;
        }
    }
    if (m_fs && m_fs->GetErrorCode() == 0) m_window.AddToEnd(src, n);
    // The counting pass has noted how many bytes will come. Once the writing pass has been given
    // as many, no later call is expected to fill the window, so the rest is encoded now. This
    // relies on both passes being given the same data.
    if (writing && m_givenWriting == m_givenCounting) {
        const bool ok = EncodeBatch(m_window.End(), writing);
        m_window.Reset();
        return ok;
    }
    return true;
}

int QDCompression::WriteBytes(const void* src, int n, int writing) {
    if (n < 0) return 0;
    // Both totals include straight bytes as well as compressed ones, so that AppendToWindow can
    // compare them across sections of either type.
    if (writing) m_givenWriting += n;
    else m_givenCounting += n;
    if (m_type == COMPRESSION_NONE) {
        if (!writing) {
            m_outputCount += n;
            return n;
        }
        return StoreRaw(src, n) ? n : 0;
    }
    if (m_type == COMPRESSION_LZ) {
        AppendToWindow(static_cast<const unsigned char*>(src), n, writing);
        return n;
    }
    return 0;
}

QD_NO_COVERAGE_END
