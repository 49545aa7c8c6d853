// The sound device's opening and closing, done off the main thread: a sound
// server may take any time to ready a stream or to let one go, or never do
// either, and the game must go on meanwhile. Attempts and closes run one at a
// time on threads of their own; `audio_keeper.h` decides when.
#pragma once
#include <SDL_audio.h>
#include <SDL_mixer.h>

#include <cstddef>
#include <cstdint>

namespace plat {

// Every device is opened in one format, 44.1 kHz 16-bit stereo, so that
// sounds converted before a device is there play on the one that comes.
constexpr int DeviceFrequency = 44100;
constexpr int DeviceChannels = 2;
constexpr SDL_AudioFormat DeviceFormat = AUDIO_S16SYS;

// What an attempt came to. Running: it has not finished yet (or a close
// before it has not).
enum class DeviceAttempt { Idle, Running, Opened, NoDevice, NoOutput, Unanswered };

// What an attempt makes ready with the device, so that nothing slow is left
// for the main thread: the synthesiser's soundfont and the open song, loaded
// for the device (the soundfont's load takes tens of milliseconds). Copied
// by StartDeviceAttempt.
struct DeviceSetup {
  const char* soundfont = "";  // "" for the synthesiser's own default
  void (*songFinished)() = nullptr;
  const uint8_t* song = nullptr;  // none: nullptr
  size_t songBytes = 0;
  unsigned songTicket = 0;  // told back with the song made from these bytes
};

// Starts an attempt to open SDL's audio and the mixer on the default device,
// on SDL_AUDIODRIVER's drivers, unless one is running already; after a close
// that is still going on, once it is over. Opened leaves both open for the
// caller to adopt; any failure leaves both closed.
void StartDeviceAttempt(const DeviceSetup& setup);
// The attempt's outcome, waiting at most `waitMs` of real time for it to
// finish. An outcome is told once; after it, Idle until the next attempt.
// With Opened, `song` is the song made for the device (null if none or it
// failed) and `songTicket` the ticket it was made for.
DeviceAttempt TakeDeviceAttempt(int waitMs = 0, Mix_Music** song = nullptr, unsigned* songTicket = nullptr);
// True once SDL has told of an output device removed since the device that
// the last attempt opened began to open (the device is then lost).
bool DeviceRemoved();
// Closes the mixer and SDL's audio on a thread of their own; whatever plays
// on them must be halted and freed first.
void LetDeviceGo();
// Waits at most `waitMs` of real time for every attempt and close to end;
// false when one still runs (stuck in a sound server that does not answer).
bool DeviceThreadsDone(int waitMs);

}  // namespace plat
