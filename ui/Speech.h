#pragma once
// How long a screen reader needs to say a text, estimated from its length in characters: the
// whole utterance, the screen reader's word for the role included ("notification Line 8. x is
// 2."). Automatic running waits at least that long after a step while a screen reader runs, so
// that speech keeps pace with the window instead of falling behind it.
//
// The rate is espeak-ng's at its default speed, the voice a screen reader such as Orca uses
// through speech-dispatcher unless told otherwise, with its pauses at full stops and commas and
// the silence after a sentence; Russian takes longer per character than English, and the rate
// is the slower one. bench/speech.sh measures every step sentence of a run in each language, and
// shows that the estimate is never shorter than the real speech.

#include <cstddef>

namespace bubble {

inline constexpr int kSpeechMsPerCharacter = 125;

constexpr int SpeechMs(std::size_t characters) {
    return static_cast<int>(characters) * kSpeechMsPerCharacter;
}

} // namespace bubble
