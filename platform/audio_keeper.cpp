// The sound device's life. The device is opened and closed off the main
// thread (audio_device.cpp); here the main thread decides when, says what
// happened, and keeps watch: SDL tells of a device removed (even before the
// main thread takes it), and a device that takes no samples for a while, as
// one whose sound server went away may do without a word from SDL, is lost
// too.
#include "platform/audio_keeper.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>

#include "platform/audio_device.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/music_device.h"
#include "platform/sound.h"

namespace plat {
namespace {

bool open = false;
bool device = false;  // a real mixer behind the buffers
bool deviceMissing = false;
bool wanted = false;  // sound is on but no device is open: one is looked for
// The last thing said of the device: nothing yet, that none is there (and
// why), that it was lost, or that it is there.
enum class Said { Nothing, Missing, Lost, There };
Said said = Said::Nothing;
bool driverNamed = false;  // SDL_AUDIODRIVER was set here, to the lost device's driver
uint32_t lastTryMs = 0;
constexpr uint32_t RetryMs = 1000;  // a missing device is looked for once a second
char driver[32] = "";  // the audio driver the device was opened on

// Counted on the audio thread each time the device takes samples.
std::atomic<unsigned> beats{0};
void Beat(void*, Uint8*, int) { beats.fetch_add(1, std::memory_order_relaxed); }

// The watch on the beats, in real time (the game's clock may be a test's).
// A device quiet for StallMs while the game looked on is lost, or before it
// takes samples steadily, for FirstBuffersMs: a PulseAudio stream on a null
// sink takes its first and then nothing for up to two seconds (the sink
// plays in blocks of two seconds until a stream comes), and a sound server
// may pause for over a second on top of that. When the game itself was away
// (stopped, or busy) for a while, the watch starts over.
constexpr std::chrono::milliseconds StallMs{1500}, FirstBuffersMs{4000}, AwayMs{250};
constexpr unsigned SteadyBeats = 4;
using Clock = std::chrono::steady_clock;
Clock::time_point quietSince, lastLook;
unsigned firstBeat = 0, seenBeats = 0;
bool steady = false;

void StartWatch() {
  firstBeat = seenBeats = beats.load();
  steady = false;
  quietSince = lastLook = Clock::now();
}

bool Stalled() {
  const Clock::time_point now = Clock::now();
  const unsigned b = beats.load(std::memory_order_relaxed);
  if (b != seenBeats || now - lastLook > AwayMs) {
    seenBeats = b;
    quietSince = now;
  }
  lastLook = now;
  steady = steady || b - firstBeat >= SteadyBeats;
  return now - quietSince >= (steady ? StallMs : FirstBuffersMs);
}

void Say(const char* line) { std::fprintf(stderr, "VELKOR: %s\n", line); }

// Everything that plays on the device stops and lets go of it, and the
// device is closed on a thread of its own.
void LetGo() {
  ReleaseMusicDevice();
  Mix_HaltChannel(-1);
  LetDeviceGo();
  device = false;
}

void StartAttempt() {
  lastTryMs = Milliseconds();
  StartDeviceAttempt(MusicDeviceSetup());
}

// Takes what the last attempt to open a device came to; `started` is true
// for the game's first attempt, after which a device still opening is a
// sound server that does not ready a stream.
void Settle(int waitMs, bool started = false) {
  Mix_Music* song = nullptr;
  unsigned ticket = 0;
  const char* why = nullptr;
  switch (TakeDeviceAttempt(waitMs, &song, &ticket)) {
    case DeviceAttempt::Idle: return;
    case DeviceAttempt::Running:
      if (started) why = "the sound server has not readied a stream in a second; the game plays on silently until it does";
      break;
    case DeviceAttempt::NoDevice:
      why = "no sound device was found (no sound server, and no sound card that opens); the game plays on silently until one appears";
      break;
    case DeviceAttempt::NoOutput:
      why = "the sound server has no output (no sound card, and no sink); the game plays on silently until it has one";
      break;
    case DeviceAttempt::Unanswered:
      why = "the sound server does not answer; the game plays on silently until it does";
      break;
    case DeviceAttempt::Opened:
      if (!wanted) {  // an attempt that ended after the sound was closed
        if (song) Mix_FreeMusic(song);
        LetDeviceGo();
        return;
      }
      Mix_SetPostMix(Beat, nullptr);
      StartWatch();
      if (const char* d = SDL_GetCurrentAudioDriver()) SDL_strlcpy(driver, d, sizeof driver);
      if (driverNamed) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
      driverNamed = false;
      Mix_AllocateChannels(SoundChannelsTaken());
      device = true;
      wanted = false;
      // A device already gone is not said to be there: the watch finds it lost.
      if (!DeviceRemoved()) {
        if (said == Said::Lost)
          Say("the sound device is back");
        else if (said == Said::Missing)
          Say("a sound device is there now; the game is heard from here on");
        said = Said::There;
      }
      RestoreMusicDevice(song, ticket);
      return;
  }
  if (why && wanted && said == Said::Nothing) {
    Say(why);
    said = Said::Missing;
  }
}

}  // namespace

bool OpenAudio() {
  if (open) return true;
  if (deviceMissing) return false;
  open = true;
  device = false;
  ResetSoundChannels();
  if (Headless() && !HeadlessSound()) return true;
  // SDL's events start with the audio and would turn SIGINT and SIGTERM into
  // quit events, which a headless run never reads: there the signals keep
  // their usual effect and end the run at once.
  if (Headless()) SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
  wanted = true;
  said = Said::Nothing;
  // A device that is there opens in a few milliseconds, before the first
  // sound is made; one that takes longer is taken when it comes. An attempt
  // left from a sound closed before is taken (and let go) first.
  Settle(0);
  StartAttempt();
  Settle(1000, true);
  return true;
}

void CloseAudio() {
  if (!open) return;
  if (device) LetGo();
  if (driverNamed) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  open = wanted = driverNamed = false;
  // What runs off the main thread is given a tenth of a second to end (a
  // device that plays closes in a few hundredths): an attempt that opens
  // meanwhile is let go at once. A sound server that holds either longer
  // holds nothing of the game's, and the game ends all the same.
  const auto until = Clock::now() + std::chrono::milliseconds(100);
  auto left = [&] {
    return static_cast<int>(std::max<long long>(
        0, std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count()));
  };
  Settle(left());
  DeviceThreadsDone(left());
}

void KeepAudioDevice() {
  if (device) {
    const bool stalled = Stalled();
    if (!DeviceRemoved() && !stalled) return;
    if (said != Said::Lost) Say("the sound device was lost; the game plays on silently until it is back");
    said = Said::Lost;
    LetGo();
    wanted = true;
    lastTryMs = Milliseconds();
    // Looked for again on the same driver only: the sound server's own fails
    // in well under a millisecond while its server is away, where the next
    // drivers in SDL's list may take a hundred.
    if (driver[0] && !SDL_GetHint(SDL_HINT_AUDIODRIVER)) {
      SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
      driverNamed = true;
    }
    return;
  }
  Settle(0);
  if (!wanted || Milliseconds() - lastTryMs < RetryMs) return;
  StartAttempt();
}

bool AudioOpen() { return open; }
bool AudioDeviceOpen() { return device; }
bool AudioMixed() { return device || wanted; }
void SetAudioDeviceMissing(bool missing) { deviceMissing = missing; }

}  // namespace plat
