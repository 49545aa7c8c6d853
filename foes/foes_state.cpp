// The enemy side's records, and the two resets that park them.
#include <initializer_list>

#include "engine/random.h"
#include "foes/foes.h"

// Each pool starts in its members' defaults: enemy, coin, debris and boss records at ParkedX,
// ParkedY and inactive, sparks at the spark parking point. The two resets below put them back
// there.
EnemyARecord EnemyAPool[EnemyACount];
CoinRecord EnemyACoinPool[EnemyACount];
EnemyBRecord EnemyBPool[EnemyBCount];
DebrisRecord EnemyBDebrisPool[EnemyBCount * DebrisPerOwner];
EnemyCRecord EnemyCPool[EnemyCCount];
EnemyARecord EnemyCLeftArmPool[EnemyCCount][ArmSegments];
EnemyARecord EnemyCRightArmPool[EnemyCCount][ArmSegments];
DebrisRecord EnemyCLeftDebrisPool[EnemyCCount][DebrisPerOwner];
DebrisRecord EnemyCRightDebrisPool[EnemyCCount][DebrisPerOwner];

BossRecord StageBoss[3];
ArrivalSlide Stage1ArrivalSlide;
ArrivalSlide Stage2ArrivalSlide;
BossExplosion BossDamageBursts[BigExplosionSlots];
BossExplosion Stage2BossBigBlasts[BigExplosionSlots];
BossExplosion Stage3BossBigBlasts[BigExplosionSlots];
BossExplosion BossSmallBlasts[3][SmallExplosionSlots];
int BossDamageFrame[3];

SparkRecord Stage1Sparks[SparkRows][SparksPerRow];
SparkRecord Stage2Sparks[SparkRows][SparksPerRow];
SparkRecord Stage3Sparks[SparkRows][SparksPerRow];

namespace {

// An idle enemy keeps no motion, only a fresh explosion layout.
// Kept: angle and radial speed are not reset; the spawner clears the angle,
// and the circling programs write the speed.
void ParkEnemy(EnemyARecord& e) {
  // These two are saved before the whole record is replaced by a default one, then written back.
  const float angle = e.angle, radial = e.radialSpeed;
  e = EnemyARecord{};
  e.angle = angle;
  e.radialSpeed = radial;
  // One random draw per parked record. The resets draw in a fixed order, so reordering the loops
  // changes which record gets which layout.
  e.variant = Random() % 4;
}

// N is deduced from the array, so a whole pool or one carrier's row of a two-dimensional pool both
// fit.
template <int N>
void ParkAll(DebrisRecord (&pool)[N]) {
  for (DebrisRecord& d : pool) d = DebrisRecord{};
}

template <int N>
void ParkAll(BossExplosion (&pool)[N]) {
  for (BossExplosion& b : pool) b = BossExplosion{};
}

}  // namespace

void ResetEnemySide() {
  for (EnemyARecord& e : EnemyAPool) ParkEnemy(e);
  for (CoinRecord& c : EnemyACoinPool) c = CoinRecord{};
  for (EnemyBRecord& b : EnemyBPool) {
    b = EnemyBRecord{};
    b.variant = Random() % 4;
  }
  ParkAll(EnemyBDebrisPool);
  // Per carrier: its body first, then the left and right segment at each index in turn, so the
  // arms' draws alternate.
  for (int c = 0; c < EnemyCCount; ++c) {
    ParkEnemy(EnemyCPool[c]);
    for (int s = 0; s < ArmSegments; ++s) {
      ParkEnemy(EnemyCLeftArmPool[c][s]);
      ParkEnemy(EnemyCRightArmPool[c][s]);
    }
    ParkAll(EnemyCLeftDebrisPool[c]);
    ParkAll(EnemyCRightDebrisPool[c]);
  }
  // All thirty sparks of each row are cleared, not only the three in use.
  for (auto* sparks : {Stage1Sparks, Stage2Sparks, Stage3Sparks})
    for (int r = 0; r < SparkRows; ++r)
      for (SparkRecord& s : sparks[r]) s = SparkRecord{};
}

void ResetBosses() {
  for (int b = 0; b < 3; ++b) {
    StageBoss[b] = BossRecord{};
    // Stage1's boss starts with 1020 hit points, the other two with 1000.
    StageBoss[b].hitPoints = b == Stage1BossIndex ? 1020.0f : 1000.0f;
    ParkAll(BossSmallBlasts[b]);
    BossDamageFrame[b] = 0;
  }
  Stage1ArrivalSlide = ArrivalSlide{};
  Stage2ArrivalSlide = ArrivalSlide{};
  ParkAll(BossDamageBursts);
  ParkAll(Stage2BossBigBlasts);
  ParkAll(Stage3BossBigBlasts);
}
