#pragma once

// What the tabs of the audio connection window tell it: each carries the tab's caption, a string.
enum class AudioSelectEvent {
  kCallMeCaption = 102,
  kComputerAudioCaption = 103,
  kDialInCaption = 104,
};
