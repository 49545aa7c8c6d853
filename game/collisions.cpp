// The collision step: pickups, how each weapon hurts what it strikes, and
// what a hit or a pickup marks.
#include "game/collisions.h"

#include "engine/layout.h"
#include "engine/velSystem.h"
#include "foes/foes.h"
#include "game/player.h"
#include "game/score.h"
#include "game/stage.h"
#include "game/weapons.h"
#include "world/clock_window.h"
#include "world/pictures.h"
#include "world/sounds.h"

namespace {

// Each HitBox is a pair of offsets across and then a pair down, from an enemy's corner; a shot
// counts when its point falls inside. So {-40, 50, -60, 50} reaches from 40 left of the corner to
// 50 right of it.
constexpr HitBox WideEnemyABox = {-40, 50, -60, 50};
// Gunships get a wider box for the three spread weapons; bombs test gunships with the flier box
// instead.
constexpr HitBox WideEnemyBBox = {-60, 60, -80, 50};
// The option and main shots test fliers and gunships alike with this one box.
constexpr HitBox NarrowBox = {10, 70, 0, 50};

// Kept: bosses are tested Stage1, Stage3, Stage2, so a used-up shot spares the
// later ones.
constexpr int BossOrder[3] = {Stage1BossIndex, Stage3BossIndex, Stage2BossIndex};
// These three tables are indexed by the boss index from BossOrder, not by position in it, so each
// entry must sit at its own boss's index.
constexpr int BossLeft[3] = {80, 50, 80};
void (*const BossMarker[3])() = {MarkStage1BossHit, MarkStage2BossHit, MarkStage3BossHit};
void (*const BossSparks[3])() = {SpawnStage1BossSparks, SpawnStage2BossSparks, SpawnStage3BossSparks};

// Kept: shots and bombs strike only fliers 0 to 20 and gunships 0 to 3: the
// mid-bosses (fliers 21 to 23, which only the beam reaches) and their escorts
// end on the clock.
constexpr int EnemyATargets = 21;
constexpr int EnemyBTargets = 4;
constexpr int CoinTargets = 23;  // Kept: coin 23, the third mid-boss's, is never picked up

void PickUp() {
  const int px = static_cast<int>(PlayerX), py = static_cast<int>(PlayerY);
  const int ix = static_cast<int>(PowerUpItem.x), iy = static_cast<int>(PowerUpItem.y);
  // The item enters at y -60 and can only be picked up once it has fallen past 50.
  if (PowerUpItem.active && iy > 50 && InsideBox(px, py, ix, iy, {-60, 60, -60, 60})) {
    CollectPowerUp();
    AddScore(2555);
  }
  for (int i = 0; i < CoinTargets; ++i) {
    const CoinRecord& coin = EnemyACoinPool[i];
    const int cy = static_cast<int>(coin.y);
    if (cy < -10) continue;
    // This box reaches 40 below the coin's corner, not 60. A coin at (200, 300) is taken when the
    // ship's corner lies within x 140 to 260 and y 240 to 340.
    if (InsideBox(px, py, static_cast<int>(coin.x), cy, {-60, 60, -60, 40})) {
      CollectEnemyACoin(i);
      AddScore(558);
    }
  }
}

}  // namespace

// Gunships lose 100 hit points per second of contact. The stage 2 boss has the wider box (to 390)
// and pays 250 per hit. A boss hit uses the shot up.
const WeaponRules FiveWayRules = {WideEnemyABox,   WideEnemyBBox, 100,  {300, 390, 300},
                                  {100, 250, 100}, 100,           true, false};
const WeaponRules TripleRules = FiveWayRules;
// Differs from the five-way rules only in the smaller boss points.
const WeaponRules WideRules = {WideEnemyABox, WideEnemyBBox, 100,  {300, 390, 300},
                               {50, 60, 50},  100,           true, false};
const WeaponRules OptionRules = {NarrowBox, NarrowBox, 10, {344, 434, 344}, {50, 60, 50}, 10, true, false};
// Main shots pass through bosses, draining 3 per second, and are the only rules that raise sparks.
const WeaponRules MainRules = {NarrowBox, NarrowBox, 100, {340, 430, 340}, {50, 60, 50}, 3, false, true};
const WeaponRules BombRules = {WideEnemyABox,   WideEnemyABox, 100,  {300, 390, 300},
                               {100, 250, 100}, 100,           true, false};

// Fliers and gunships never use up the shot. Only a boss hit under spentOnBoss returns true, which
// also skips the bosses later in BossOrder.
bool StrikeTargets(int sx, int sy, const WeaponRules& rules) {
  for (int i = 0; i < EnemyATargets; ++i) {
    const EnemyARecord& e = EnemyAPool[i];
    const int ex = static_cast<int>(e.x), ey = static_cast<int>(e.y);
    if (e.hitGuard == 0 && ey >= 10 && InsideBox(sx, sy, ex, ey, rules.enemyA)) {
      DestroyEnemyA(i);
      AddScore(100);
    }
  }
  for (int i = 0; i < EnemyBTargets; ++i) {
    EnemyBRecord& e = EnemyBPool[i];
    const int ex = static_cast<int>(e.x), ey = static_cast<int>(e.y);
    if (e.hitGuard == 0 && ey >= 10 && InsideBox(sx, sy, ex, ey, rules.enemyB)) {
      AddScore(100);
      // Points come on every frame of contact. With a drain of 100, a gunship of 50 hit points
      // falls after half a second.
      e.hitPoints -= FrameSeconds * rules.enemyBDrain;
      if (e.hitPoints <= 0) DestroyEnemyB(i);
    }
  }
  for (int b : BossOrder) {
    BossRecord& boss = StageBoss[b];
    const int bx = static_cast<int>(boss.x), by = static_cast<int>(boss.y);
    // A boss above the top edge, or guarded, takes no hit.
    if (boss.hitGuard != 0 || by < 0) continue;
    if (!InsideBox(sx, sy, bx, by, {BossLeft[b], rules.bossRight[b], 10, 200})) continue;
    if (rules.sparks) BossSparks[b]();
    BossMarker[b]();
    AddScore(rules.bossPoints[b]);
    // Hit points may go below zero here; nothing in this loop ends the boss.
    boss.hitPoints -= FrameSeconds * rules.bossDrain;
    if (rules.spentOnBoss) return true;
  }
  return false;
}

void CheckCollisions() {
  // Pickups are tested before the shots move, at the positions of the frame drawn last.
  PickUp();
  MovePlayerShots();
}

void MarkStage1BossHit() {
  // Only set here; whatever reads the flag must also clear it.
  StageBoss[Stage1BossIndex].hitFlag = 1;
}
void MarkStage2BossHit() {
  StageBoss[Stage2BossIndex].hitFlag = 1;
}
void MarkStage3BossHit() {
  StageBoss[Stage3BossIndex].hitFlag = 1;
}

void CollectPowerUp() {
  // Only marks the item; UpdatePowerUp later turns the mark into WeaponPowered and parks the item.
  PowerUpItem.collected = 1;
  PlayEffect(SoundBom);
}

void CollectEnemyACoin(int i) {
  EnemyACoinPool[i].collected = 1;
  PlayEffect(SoundBom);
}

void DestroyEnemyA(int i) {
  // Only a 0 becomes 1, so a record already past 0 keeps its value when hit again.
  if (EnemyAPool[i].destroyed == 0) EnemyAPool[i].destroyed = 1;
}

void DestroyEnemyB(int i) {
  if (EnemyBPool[i].destroyed == 0) EnemyBPool[i].destroyed = 1;
}

void DestroyEnemyC(int i) {
  if (EnemyCPool[i].destroyed == 0) EnemyCPool[i].destroyed = 1;
}

namespace {
// Marks every segment of one arm in a single call.
void DestroyArm(EnemyARecord (&arm)[ArmSegments]) {
  for (EnemyARecord& segment : arm)
    if (segment.destroyed == 0) segment.destroyed = 1;
}
}  // namespace

void DestroyEnemyCLeftArm(int i) {
  DestroyArm(EnemyCLeftArmPool[i]);
}
void DestroyEnemyCRightArm(int i) {
  DestroyArm(EnemyCRightArmPool[i]);
}
