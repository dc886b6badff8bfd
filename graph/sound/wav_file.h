#pragma once

#include "graph/sound/tone_generator.h"

#include <QByteArray>
#include <QString>

namespace graph::sound {

// The sound as a canonical WAVE file: a 44-byte RIFF header, then the
// samples, little-endian.
QByteArray WavBytes(const Pcm &pcm);

// Writes the sound as a WAVE file, whole or not at all; a file that cannot be
// written raises a runtime error that names it and says why.
void SaveWav(const Pcm &pcm, const QString &path);

} // namespace graph::sound
