// The sound device's opening and closing. Each runs on a detached thread of
// its own, one at a time: a sound server may take any time to ready a stream
// or to let one go, or never do either (frozen, or stuck on a device that is
// gone), and the game must go on and be able to end meanwhile. The threads
// touch nothing of the game's but the atomic word `work` and the plain data
// below it, so that one may outlive the game's own data at exit.
#include "platform/audio_device.h"

#include <SDL.h>
#include <alsa/asoundlib.h>
#include <pulse/pulseaudio.h>

#include <atomic>
#include <chrono>
#include <cstdlib>

#include "platform/driver_list.h"

namespace plat {
namespace {

using Clock = std::chrono::steady_clock;

// What the threads are doing. Told: an attempt ended and its outcome waits
// in `told` for the main thread.
enum class Work { Idle, Opening, Closing, ClosingThenOpening, Told };
std::atomic<Work> work{Work::Idle};

// Written by the main thread only while no thread reads them (no attempt is
// running or about to run), read by the attempt; `told` and `madeSong` the
// other way round.
DeviceAttempt told = DeviceAttempt::Idle;
char drivers[128];  // SDL_AUDIODRIVER as the attempt found it
char soundfont[4096];
void (*songFinished)() = nullptr;
uint8_t* songCopy = nullptr;  // the song's bytes, freed by the attempt
size_t songBytes = 0;
unsigned songTicket = 0;
Mix_Music* madeSong = nullptr;

// Set on whichever thread SDL tells of an output device removed (the
// device's own audio thread, or its driver's). Watched from just before each
// device opens until it is closed: a device may go while the attempt is
// still making ready with it, before the main thread takes it.
std::atomic<bool> removed{false};
int WatchRemoval(void*, SDL_Event* e) {
  if (e->type == SDL_AUDIODEVICEREMOVED && !e->adevice.iscapture) removed.store(true);
  return 0;
}

// ALSA writes every failure to standard error as it happens, some eight
// lines of its own for a machine with no sound card; the game says what is
// missing in one line of its own instead.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

enum class Server { Absent, Output, NoOutput, Silent };

// What the PulseAudio server (or PipeWire's stand-in for one) says, within
// half a second (well inside the second the game waits for its device).
// SDL's PulseAudio driver, as it starts, copies the server's default sink and
// source names with strdup, unchecked, and so crashes on a server that has
// none: one with no sound card and no fallback sink, or whose only sink has
// just gone. Such a server is not handed to SDL.
Server AskPulseServer() {
  pa_mainloop* loop = pa_mainloop_new();
  if (!loop) return Server::Absent;
  pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "VELKOR");
  struct Reply {
    bool got = false;
    bool output = false;
  } reply;
  auto answered = [](pa_context*, const pa_server_info* info, void* r) {
    auto* reply = static_cast<Reply*>(r);
    reply->got = true;
    reply->output = info && info->default_sink_name && info->default_source_name;
  };
  pa_operation* asking = nullptr;
  Server answer = Server::Absent;
  // Connected as SDL connects, so that a server SDL would start is started here.
  if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) >= 0) {
    answer = Server::Silent;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(500);
    for (;;) {
      const pa_context_state_t state = pa_context_get_state(context);
      if (!PA_CONTEXT_IS_GOOD(state)) {
        answer = Server::Absent;
        break;
      }
      if (state == PA_CONTEXT_READY && !asking &&
          !(asking = pa_context_get_server_info(context, answered, &reply))) {
        answer = Server::Absent;
        break;
      }
      if (reply.got) {
        answer = reply.output ? Server::Output : Server::NoOutput;
        break;
      }
      const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
      if (left <= 0) break;
      if (pa_mainloop_prepare(loop, static_cast<int>(left)) < 0 || pa_mainloop_poll(loop) < 0 ||
          pa_mainloop_dispatch(loop) < 0) {
        answer = Server::Absent;
        break;
      }
    }
  }
  if (asking) {
    pa_operation_cancel(asking);
    pa_operation_unref(asking);
  }
  if (context) {
    pa_context_disconnect(context);
    pa_context_unref(context);
  }
  pa_mainloop_free(loop);
  return answer;
}

DeviceAttempt Open() {
  // SDL tries its PulseAudio driver where no driver is named, or where it is among those named.
  if (!drivers[0] || DriverListNames(drivers, "pulseaudio")) {
    const Server server = AskPulseServer();
    if (server == Server::NoOutput) return DeviceAttempt::NoOutput;
    if (server == Server::Silent) return DeviceAttempt::Unanswered;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return DeviceAttempt::NoDevice;
  removed.store(false);
  SDL_AddEventWatch(WatchRemoval, nullptr);
  // SDL_mixer forgets its soundfont whenever it closes, and takes the
  // synthesiser for one only if a soundfont is there as it opens: every
  // device is given the game's before it opens.
  if (soundfont[0]) Mix_SetSoundFonts(soundfont);
  if (Mix_OpenAudioDevice(DeviceFrequency, DeviceFormat, DeviceChannels, 1024, nullptr, 0) != 0) {
    SDL_DelEventWatch(WatchRemoval, nullptr);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return DeviceAttempt::NoDevice;
  }
  Mix_HookMusicFinished(songFinished);
  if (songCopy) madeSong = Mix_LoadMUS_RW(SDL_RWFromConstMem(songCopy, static_cast<int>(songBytes)), 1);
  return DeviceAttempt::Opened;
}

void Attempt() {
  madeSong = nullptr;
  told = Open();
  std::free(songCopy);
  songCopy = nullptr;
  work.store(Work::Told);
}

void Close() {
  SDL_DelEventWatch(WatchRemoval, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  Work closing = Work::Closing;
  if (work.compare_exchange_strong(closing, Work::Idle)) return;
  work.store(Work::Opening);  // an attempt was asked for meanwhile
  Attempt();
}

// A thread of SDL's, which frees what SDL keeps for each thread (its error
// text) when it ends; false when none could be made.
bool Run(void (*job)()) {
  SDL_Thread* thread = SDL_CreateThread(
      [](void* j) {
        reinterpret_cast<void (*)()>(j)();
        return 0;
      },
      "sound device", reinterpret_cast<void*>(job));
  if (thread) SDL_DetachThread(thread);
  return thread != nullptr;
}

bool Busy(Work w) { return w == Work::Opening || w == Work::Closing || w == Work::ClosingThenOpening; }

// Waits at most `waitMs` for the threads to be done; the state then.
Work Await(int waitMs) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
  Work seen;
  while (Busy(seen = work.load()) && Clock::now() < deadline) SDL_Delay(2);
  return seen;
}

}  // namespace

void StartDeviceAttempt(const DeviceSetup& setup) {
  static const bool quiet = snd_lib_error_set_handler(QuietAlsa) == 0;
  (void)quiet;
  // The setup is written only where no thread reads it: nothing runs, or a
  // close that will not look at it until it is asked to open.
  const Work now = work.load();
  if (now != Work::Idle && now != Work::Closing) return;
  const char* named = SDL_GetHint(SDL_HINT_AUDIODRIVER);
  SDL_strlcpy(drivers, named ? named : "", sizeof drivers);
  SDL_strlcpy(soundfont, setup.soundfont ? setup.soundfont : "", sizeof soundfont);
  songFinished = setup.songFinished;
  std::free(songCopy);
  songCopy = setup.song && setup.songBytes ? static_cast<uint8_t*>(std::malloc(setup.songBytes)) : nullptr;
  if (songCopy) SDL_memcpy(songCopy, setup.song, setup.songBytes);
  songBytes = setup.songBytes;
  songTicket = setup.songTicket;
  Work closing = Work::Closing;
  if (work.compare_exchange_strong(closing, Work::ClosingThenOpening)) return;
  work.store(Work::Opening);
  if (!Run(Attempt)) {
    told = DeviceAttempt::NoDevice;
    work.store(Work::Told);
  }
}

DeviceAttempt TakeDeviceAttempt(int waitMs, Mix_Music** song, unsigned* ticket) {
  const Work seen = Await(waitMs);
  if (Busy(seen)) return DeviceAttempt::Running;
  if (seen != Work::Told) return DeviceAttempt::Idle;
  const DeviceAttempt outcome = told;
  if (song) *song = madeSong;
  if (ticket) *ticket = songTicket;
  madeSong = nullptr;
  work.store(Work::Idle);
  return outcome;
}

void LetDeviceGo() {
  // A device is let go only once its attempt was taken, when nothing runs.
  Work idle = Work::Idle;
  if (!work.compare_exchange_strong(idle, Work::Closing)) return;
  if (!Run(Close)) Close();
}

bool DeviceRemoved() { return removed.load(); }

bool DeviceThreadsDone(int waitMs) { return !Busy(Await(waitMs)); }

}  // namespace plat
