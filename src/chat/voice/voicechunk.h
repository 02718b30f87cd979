#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

namespace chat {

inline constexpr qsizetype maxVoiceChunkBytes = 1 << 20;

/// One Zstandard frame, whose header records the size.
QByteArray CompressData(const QByteArray &pcm);

/// Nothing for a broken frame, or one that would grow beyond the limit.
std::optional<QByteArray> DecompressData(const QByteArray &frame);

/// The little-endian samples. An odd last byte is ignored.
std::vector<qint16> ToAudioClipX(const QByteArray &pcm);

} // namespace chat
