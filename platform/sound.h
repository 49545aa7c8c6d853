// Sound buffers of PCM samples, mixed on the audio device. Without a device
// (or headless) buffers keep their play state so the game runs the same.
// The device itself comes and goes through audio_keeper.h.
#pragma once
#include <cstddef>
#include <cstdint>

namespace plat {

struct WaveFormat {
  uint16_t formatTag = 1;  // 1 = PCM
  uint16_t channels = 1;
  uint32_t samplesPerSec = 22050;
  uint32_t avgBytesPerSec = 44100;
  uint16_t blockAlign = 2;
  uint16_t bitsPerSample = 16;
};

struct SoundBuffer;

// The buffers' channels on the mixer, one each: counted anew when the sound
// is turned on, and as many given to each device that comes.
void ResetSoundChannels();
int SoundChannelsTaken();

// Null when the format cannot be played or the device is not open.
SoundBuffer* CreateSoundBuffer(const WaveFormat& fmt, const uint8_t* samples, size_t bytes);
void DestroySoundBuffer(SoundBuffer* b);
void StopSound(SoundBuffer* b);
void RewindSound(SoundBuffer* b);
void PlaySound(SoundBuffer* b, bool loop);
bool SoundPlaying(const SoundBuffer* b);
uint32_t SoundFrequency(const SoundBuffer* b);
int SoundPlayCount(const SoundBuffer* b);
int LiveSoundBufferCount();
// A short warning tone on the device, when there is one.
void PlayBeepTone();

}  // namespace plat
