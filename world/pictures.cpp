// The picture slots, and the draw helper every object kind goes through.
#include "world/pictures.h"

#include "engine/velDraw.h"

#define VELKOR_DEFINE_SLOT(name, file) int Pic##name = NoPicture;
VELKOR_PICTURES_FRONT(VELKOR_DEFINE_SLOT)
VELKOR_PICTURES_BACK(VELKOR_DEFINE_SLOT)
#undef VELKOR_DEFINE_SLOT

void DrawPicture(int x, int y, int slot, int sx1, int sy1, int sx2, int sy2) {
  // Slots below 4 are the engine's own buffers, never a picture of ours.
  if (slot < velDraw::FirstPictureSlot || slot >= velDraw::ObjectCount) return;
  velDraw::PutObject(x, y, slot, sx1, sy1, sx2, sy2);
}
