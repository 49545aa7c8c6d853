// The songs' side of the sound device's life (audio_keeper.cpp): what an
// attempt to open a device makes ready for them, and the song's letting go
// of a device and taking the next.
#pragma once
#include "platform/audio_device.h"

namespace plat {

// The soundfont, the end's notice and the open song, for the attempt to
// make ready with the device, off the main thread.
DeviceSetup MusicDeviceSetup();
// The sound device is about to close: the song lets go of it. Once one is
// open again the song takes what was made for it (`made`, for the song of
// `ticket`; made on the spot where that is another song) and, if it was
// playing, starts over from its beginning, its play counted from then.
void ReleaseMusicDevice();
void RestoreMusicDevice(Mix_Music* made, unsigned ticket);

}  // namespace plat
