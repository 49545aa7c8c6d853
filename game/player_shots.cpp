// The player's shots: moving them, each striking what it meets, and drawing
// them with the muzzle flashes of the volley just fired.
#include <span>

#include "engine/layout.h"
#include "engine/velSystem.h"
#include "game/collisions.h"
#include "game/player.h"
#include "game/scenes.h"
#include "game/weapons.h"
#include "world/clock_window.h"
#include "world/parking.h"
#include "world/pictures.h"

namespace {

// A shot that struck a target or left the screen waits where spent shots do.
template <class Shot>
void ParkSpentShot(Shot& shot) {
  ParkRecord(shot, SpentShotX, SpentShotY);
}

// Moves one pool of straight shots a frame; `motion` gives, per group, the
// signs of the step along y and of the drift along x.
struct GroupMotion {
  int stepSign;
  int driftSign;
};

template <int N>
void RunShots(PlayerShotRecord (&pool)[N], const GroupMotion* motion, bool parkBelow,
              const WeaponRules& rules) {
  for (int i = 0; i < N; ++i) {
    PlayerShotRecord& shot = pool[i];
    if (!shot.active) continue;
    const GroupMotion& m = motion[i / ShotGroup];
    shot.y += m.stepSign * shot.step;
    shot.x += m.driftSign * shot.drift;
    if (shot.y < -60 || (parkBelow && shot.y > ScreenHeight)) {
      ParkSpentShot(shot);
      continue;
    }
    if (StrikeTargets(shot.x, shot.y, rules)) ParkSpentShot(shot);
  }
}

constexpr GroupMotion FiveWayMotion[6] = {{-1, 0}, {1, -1}, {1, -1}, {1, 0}, {1, 1}, {1, 1}};
constexpr GroupMotion ForwardMotion[3] = {{-1, 0}, {-1, -1}, {-1, 1}};

void RunOptionShots() {
  for (PlayerShotRecord& shot : OptionShotPool) {
    if (!shot.active) continue;
    shot.y -= shot.step;
    if (shot.y < -15) {
      shot.active = 0;  // Kept: left where it is, not parked
      continue;
    }
    if (StrikeTargets(shot.x, shot.y, OptionRules)) ParkSpentShot(shot);
  }
}

// Main shots swerve out and back along bands of their phase clock; the last
// band of each group is open-ended so a slow shot never freezes in place.
constexpr StepBand OuterBands[] = {
    {Within(0, 3), -6, 0},   {Within(4, 6), -6, -3},      {Within(7, 9), -6, -6},  {Within(10, 12), -3, -6},
    {Within(13, 15), 0, -6}, {Within(16, 18), 1, -6},     {Within(19, 21), 2, -6}, {Within(22, 24), 3, -6},
    {Within(25, 27), 4, -6}, {Within(28, Endless), 5, -6}};
constexpr StepBand InnerBands[] = {
    {Within(0, 3), -6, 0},   {Within(4, 6), -6, -3},  {Within(7, 9), -6, -6},  {Within(10, 12), -3, -6},
    {Within(13, 15), 0, -6}, {Within(16, 18), 1, -6}, {Within(19, 21), 2, -6}, {Within(22, Endless), 3, -6}};

void SwerveMainShot(MainShotRecord& shot, std::span<const StepBand> bands, int side) {
  if (const StepBand* band = FindStepBand(bands, shot.phase)) {
    shot.x += side * band->dx;
    shot.y += band->dy;
  }
}

void RunMainShots() {
  for (int i = 0; i < MainShotCount; ++i) {
    MainShotRecord& shot = MainShotPool[i];
    if (!shot.active) continue;
    shot.phase += FrameSeconds * 20;
    const int group = i / MainShotGroup;
    const int side = group % 2 == 0 ? 1 : -1;
    if (group < 2)
      SwerveMainShot(shot, OuterBands, side);
    else
      SwerveMainShot(shot, InnerBands, side);
    if (shot.y < -60) {
      ParkSpentShot(shot);
      shot.phase = 0;
      continue;
    }
    StrikeTargets(shot.x, shot.y, MainRules);
  }
}

// The look of one group of a pool: picture, source corner and size, offset.
struct ShotLook {
  const int* slot;
  int sx, sy, w, h, dx, dy;
};

struct PoolLook {
  const PlayerShotRecord* pool;
  int count;
  int groupSize;
  ShotLook looks[6];
};

void DrawLook(int x, int y, const ShotLook& look) {
  DrawPicture(x + look.dx, y + look.dy, *look.slot, look.sx, look.sy, look.sx + look.w, look.sy + look.h);
}

const PoolLook ShotPools[] = {
    {WideShotPool,
     WideShotCount,
     ShotGroup,
     {{&PicSFLH6, 0, 0, 60, 60, 0, 0}, {&PicSFLH7, 0, 0, 60, 60, 0, 0}, {&PicSFLH8, 0, 0, 60, 60, 0, 0}}},
    {TripleShotPool,
     TripleShotCount,
     ShotGroup,
     {{&PicFLW1_3, 0, 0, 120, 60, -30, 0},
      {&PicFLW2_1, 0, 0, 60, 60, 0, 0},
      {&PicFLW3_2, 0, 0, 60, 60, 0, 0}}},
    {FiveWayShotPool,
     FiveWayShotCount,
     ShotGroup,
     {{&PicSFLHV1, 120, 0, 60, 60, 0, 0},
      {&PicSFLHV2, 0, 0, 60, 60, 0, 0},
      {&PicSFLHV2, 60, 0, 60, 60, 0, 0},
      {&PicSFLHV2, 120, 0, 60, 60, 0, 0},
      {&PicSFLHV2, 180, 0, 60, 60, 0, 0},
      {&PicSFLHV2, 240, 0, 60, 60, 0, 0}}},
};

const ShotLook MainSmall = {&PicRAY2, 0, 0, 20, 20, 0, 0};
const ShotLook MainLarge = {&PicRAY1, 0, 0, 30, 30, -5, -5};
const ShotLook OptionLook = {&PicMYME1OP1ST1, 0, 0, 16, 16, 0, 0};
const ShotLook WideFlash = {&PicFLHST12, 0, 0, 70, 50, -5, -15};
const ShotLook SmallFlash = {&PicFLHST2, 0, 0, 70, 36, -5, -15};
const ShotLook TripleBigFlash = {&PicFLHST22, 0, 0, 124, 70, -32, -40};
const ShotLook FiveWayBigFlash = {&PicFLHST22, 0, 0, 124, 70, -32, 5};

}  // namespace

void MovePlayerShots() {
  RunShots(FiveWayShotPool, FiveWayMotion, true, FiveWayRules);
  RunShots(TripleShotPool, ForwardMotion, false, TripleRules);
  RunShots(WideShotPool, ForwardMotion, false, WideRules);
  RunOptionShots();
  RunMainShots();
}

void DrawPlayerShots() {
  if (Difficulty != 1 && Difficulty != 2) return;
  for (int i = 100; i < MainShotCount; ++i)
    if (MainShotPool[i].active) DrawLook(MainShotPool[i].x, MainShotPool[i].y, MainSmall);
  for (int i = 0; i < 100; ++i)
    if (MainShotPool[i].active) DrawLook(MainShotPool[i].x, MainShotPool[i].y, MainLarge);
  for (const PoolLook& look : ShotPools)
    for (int i = 0; i < look.count; ++i)
      if (look.pool[i].active) DrawLook(look.pool[i].x, look.pool[i].y, look.looks[i / look.groupSize]);
  if (ShipType == 2)
    for (const PlayerShotRecord& shot : OptionShotPool)
      if (shot.active) DrawLook(shot.x, shot.y, OptionLook);

  const int px = static_cast<int>(PlayerX), py = static_cast<int>(PlayerY);
  if (WideFired) DrawLook(px, py, WideFlash);
  if (TripleFired) {
    DrawLook(px, py, SmallFlash);
    if (WeaponPowered) DrawLook(px, py, TripleBigFlash);
  }
  if (FiveWayFired) {
    DrawLook(px, py, SmallFlash);
    if (WeaponPowered) DrawLook(px, py, FiveWayBigFlash);
  }
  WideFired = TripleFired = FiveWayFired = 0;
}
