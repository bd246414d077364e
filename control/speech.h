#pragma once
// How long a screen reader needs to say a text, estimated from its length. Automatic running
// waits at least that long after a step while a screen reader runs, so that speech keeps pace
// with the window instead of falling behind it.
//
// The rate is espeak-ng's at its default speed, the voice a screen reader such as Orca uses
// through speech-dispatcher unless told otherwise, with its pauses at full stops and commas and
// the silence after a sentence. bench/speech measures it for every step sentence of a run in
// each language, and shows that the estimate is not shorter than the real speech.

#include <cstddef>

namespace bubble {

inline constexpr int kSpeechMsPerCharacter = 120;

constexpr int SpeechMs(std::size_t characters) {
    return static_cast<int>(characters) * kSpeechMsPerCharacter;
}

} // namespace bubble
