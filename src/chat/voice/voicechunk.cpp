/*
 * Packs voice audio for the network and unpacks it again. Incoming data passes from
 * DecompressData, which yields raw bytes or nothing, to ToAudioClipX, which turns the bytes into
 * samples.
 */
#include "chat/voice/voicechunk.h"

#include <QtEndian>
#include <zstd.h>

namespace chat {

QByteArray CompressData(const QByteArray &pcm)
{
    constexpr int level = 3;
    // ZSTD_compressBound gives the worst-case size, so the frame always fits, and first() then
    // cuts it to what was written.
    QByteArray frame(qsizetype(ZSTD_compressBound(pcm.size())), Qt::Uninitialized);
    const std::size_t size = ZSTD_compress(frame.data(), frame.size(), pcm.data(), pcm.size(), level);
    return ZSTD_isError(size) ? QByteArray() : frame.first(qsizetype(size));
}

std::optional<QByteArray> DecompressData(const QByteArray &frame)
{
    // "Unknown" and "error" are the two largest values, so the limit refuses them too.
    const unsigned long long recorded = ZSTD_getFrameContentSize(frame.data(), frame.size());
    if (recorded > maxVoiceChunkBytes)
        return std::nullopt;
    // Allocated only after the check above, so a header can claim at most 1048576 bytes.
    QByteArray pcm(qsizetype(recorded), Qt::Uninitialized);
    // An error code is a huge value and never equals the recorded size, so one comparison refuses
    // both errors and short output.
    if (ZSTD_decompress(pcm.data(), pcm.size(), frame.data(), frame.size()) != recorded)
        return std::nullopt;
    return pcm;
}

std::vector<qint16> ToAudioClipX(const QByteArray &pcm)
{
    // The integer division drops an odd byte: 5 bytes give 2 samples.
    std::vector<qint16> samples(pcm.size() / sizeof(qint16));
    if (!samples.empty())
        qFromLittleEndian<qint16>(pcm.data(), qsizetype(samples.size()), samples.data());
    return samples;
}

} // namespace chat
