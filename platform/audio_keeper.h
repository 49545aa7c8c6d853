// The sound device's life as the game sees it: opened at start-up, kept
// while it plays, looked for again while it is missing, let go without
// waiting when it is lost or the game ends.
#pragma once

namespace plat {

// Turns the sound on; false means no sound at all (every later call is
// harmless). The device is given a second to open; one that takes longer, or
// is not there, is taken when it comes, and the game plays silently until then.
bool OpenAudio();
// Turns the sound off. The device is closed on a thread of its own, given a
// tenth of a second, and otherwise left to the process's end: a sound server
// that does not answer never holds up quitting.
void CloseAudio();
// True while the sound is on.
bool AudioOpen();
// True when a real device plays the sound (false headless or without one).
bool AudioDeviceOpen();
// True when sounds are made for a device, open or awaited (false off and
// headless without sound).
bool AudioMixed();
// Called by the message pump (through PollMusic). A device missing at the
// start, or lost later (removed, even while it was being taken, or taking no
// samples for a second and a half, four seconds over its first buffers), is
// said once on standard error in the game's own words and looked for again
// at most once a second; its coming is said once too, never for a device
// already gone. The song lets go of a lost device and takes the next
// (music_device.h).
void KeepAudioDevice();
// Tests: make OpenAudio fail as if the machine had no sound device.
void SetAudioDeviceMissing(bool missing);

}  // namespace plat
