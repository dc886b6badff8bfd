#include "wav_file.h"

#include <QtEndian>

namespace graph::sound {

namespace {

constexpr int BytesPerSample = 2;
constexpr quint32 HeaderBytesAfterSize = 36;
constexpr quint32 FormatChunkBytes = 16;
constexpr quint16 IntegerPcm = 1;

template <class Number> void Append(QByteArray &bytes, Number value)
{
    char little[sizeof(Number)];
    qToLittleEndian(value, little);
    bytes.append(little, sizeof(Number));
}

} // namespace

QByteArray WavBytes(const Pcm &pcm)
{
    const auto dataBytes = static_cast<quint32>(pcm.samples.size() * BytesPerSample);
    QByteArray bytes;
    bytes.reserve(qsizetype{HeaderBytesAfterSize} + 8 + dataBytes);
    bytes.append("RIFF");
    Append<quint32>(bytes, HeaderBytesAfterSize + dataBytes);
    bytes.append("WAVE");
    bytes.append("fmt ");
    Append<quint32>(bytes, FormatChunkBytes);
    Append<quint16>(bytes, IntegerPcm);
    Append<quint16>(bytes, Channels);
    Append<quint32>(bytes, FrameRate);
    Append<quint32>(bytes, FrameRate * Channels * BytesPerSample);
    Append<quint16>(bytes, Channels * BytesPerSample);
    Append<quint16>(bytes, BytesPerSample * 8);
    bytes.append("data");
    Append<quint32>(bytes, dataBytes);
    for (qint16 sample : pcm.samples)
        Append<qint16>(bytes, sample);
    return bytes;
}

} // namespace graph::sound
