// The sound effects' slots and their play helper.
#include "world/sounds.h"

#include "engine/velSound.h"

int SoundShot = -1;
int SoundBom = -1;

void PlayEffect(int slot) {
  if (slot < 0 || slot >= velSound::ObjectCount) return;
  velSound::Play(slot, -1);
}
