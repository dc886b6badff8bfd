#pragma once

#include "graph/sound/tone_generator.h"

#include <QByteArray>

namespace graph::sound {

// The sound as a canonical WAVE file: a 44-byte RIFF header, then the
// samples, little-endian.
QByteArray WavBytes(const Pcm &pcm);

} // namespace graph::sound
