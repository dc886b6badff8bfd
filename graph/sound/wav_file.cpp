/*
 * Turns a Pcm into the bytes of a WAVE file and writes them to disk. WavBytes builds the header
 * from the sound's format constants, then appends each sample little-endian; SaveWav hands the
 * result to a QSaveFile.
 */
#include "wav_file.h"

#include "platform/core/runtime_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QtEndian>

namespace graph::sound {

namespace {

constexpr int BytesPerSample = 2;
// The RIFF size counts everything after its own field: 1000 samples give 36 + 2000 = 2036.
constexpr quint32 HeaderBytesAfterSize = 36;
constexpr quint32 FormatChunkBytes = 16;
constexpr quint16 IntegerPcm = 1;

// Puts the bytes in little-endian order whatever the host's order.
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
    // The 8 are "RIFF" and its size field, which with the 36 make the 44-byte header.
    bytes.reserve(qsizetype{HeaderBytesAfterSize} + 8 + dataBytes);
    bytes.append("RIFF");
    Append<quint32>(bytes, HeaderBytesAfterSize + dataBytes);
    bytes.append("WAVE");
    bytes.append("fmt ");
    Append<quint32>(bytes, FormatChunkBytes);
    Append<quint16>(bytes, IntegerPcm);
    Append<quint16>(bytes, Channels);
    Append<quint32>(bytes, FrameRate);
    // Byte rate: 44100 × 2 × 2 = 176400 a second.
    Append<quint32>(bytes, FrameRate * Channels * BytesPerSample);
    // Block align: 4 bytes a frame.
    Append<quint16>(bytes, Channels * BytesPerSample);
    Append<quint16>(bytes, BytesPerSample * 8);
    bytes.append("data");
    Append<quint32>(bytes, dataBytes);
    for (qint16 sample : pcm.samples)
        Append<qint16>(bytes, sample);
    return bytes;
}

void SaveWav(const Pcm &pcm, const QString &path)
{
    const QByteArray bytes = WavBytes(pcm);
    QSaveFile file(path);
    // A failed open, a short write or a failed commit all throw.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        //: A runtime error's message: %1 is the sound file, %2 the system's reason.
        throw platform::RuntimeError(platform::ErrorCode::PathFileAccessError,
                                     QCoreApplication::translate("SoundFile", "บันทึกเสียง %1 ไม่ได้: %2")
                                         .arg(QDir::toNativeSeparators(path), file.errorString()));
}

} // namespace graph::sound
