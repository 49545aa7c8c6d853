// The game's two sound effects: their slots (the load order fills them) and
// the play helper that skips a sound whose load failed.
#pragma once

extern int SoundShot;
extern int SoundBom;

// Restarts a sound effect; a sound that failed to load stays silent.
void PlayEffect(int slot);
