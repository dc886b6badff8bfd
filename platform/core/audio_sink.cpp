#include "audio_sink.h"

#include <algorithm>
#include <memory>

namespace platform {

// A clip held whole, handed out piece by piece as any source's is.
void AudioSink::play(std::vector<qint16> samples)
{
    auto clip = std::make_shared<const std::vector<qint16>>(std::move(samples));
    play([clip, at = std::size_t{0}](std::span<qint16> out) mutable {
        const std::size_t count = std::min(out.size(), clip->size() - at) / AudioChannels * AudioChannels;
        std::copy_n(clip->begin() + static_cast<std::ptrdiff_t>(at), count, out.begin());
        at += count;
        return static_cast<qint64>(count / AudioChannels);
    });
}

} // namespace platform
