// Fire sequencers and spawners of the six weapons.
#include "game/weapons.h"

#include <climits>

#include "engine/layout.h"
#include "game/player.h"
#include "world/angles.h"
#include "world/sounds.h"

PlayerShotRecord TripleShotPool[TripleShotCount];
PlayerShotRecord WideShotPool[WideShotCount];
PlayerShotRecord FiveWayShotPool[FiveWayShotCount];
PlayerShotRecord OptionShotPool[OptionShotCount];
BombRecord BombPool[BombCount];
BeamPartRecord BeamPartPool[BeamPartCount];

// Indexed by Sequencer. The six fire routines share RunSequencer, while the bomb counter is
// stepped by FireBombFan alone.
int SequencerCounter[SeqCount];
int BeamCounter;
// Launch sets these when a firing record names one. FiveWayLaunch's fourth record sets WideFired,
// not FiveWayFired.
int WideFired, TripleFired, FiveWayFired;

namespace {

// A sequencer fires volley k (1..volleys) on the call whose counter is
// k * interval, and starts over after the last.
// Kept: volley 0 never comes, so record 0 of every group (of the main shots
// records 0, 50, 100 and 150) never fires.
struct SequencerRule {
  int interval;
  int volleys;
  void (*fire)(int k);
};

void FireMainVolley(int k) {
  SpawnMainShot(k, 50 + k, 100 + k, 150 + k);
}
void FireTripleVolley(int k) {
  SpawnTripleShot(k, 26 + k, 52 + k);
}
void FireWideVolley(int k) {
  SpawnWideShot(k, 26 + k, 52 + k);
}
void FireFiveWayVolley(int k) {
  SpawnFiveWayShot(k, 26 + k, 52 + k, 78 + k, 104 + k, 130 + k);
}
void FireOption0Volley(int k) {
  SpawnOptionShot(0, k);
}
void FireOption1Volley(int k) {
  SpawnOptionShot(1, k);
}

// One row per Sequencer from SeqMain to SeqOption1, in enum order; SeqBombs has no row. The volley
// counts fit the pools: main volley 49 uses records 49, 99, 149 and 199, and triple volley 25 uses
// record 77, the last of 78.
constexpr SequencerRule Rules[] = {
    {3, 49, FireMainVolley},    {4, 25, FireTripleVolley},  {4, 25, FireWideVolley},
    {4, 25, FireFiveWayVolley}, {4, 49, FireOption0Volley}, {4, 49, FireOption1Volley},
};

// Each call steps the counter from 1 up to interval * volleys. For the triple shot (4, 25),
// counter 4 fires volley 1 and counter 100 fires volley 25; calls in between fire nothing.
void RunSequencer(Sequencer which) {
  const SequencerRule& rule = Rules[which];
  int& counter = SequencerCounter[which];
  counter += 1;
  if (counter % rule.interval == 0 && counter / rule.interval <= rule.volleys)
    rule.fire(counter / rule.interval);
  // Back to 0 after the last volley, so the next call counts 1 and the cycle repeats.
  if (counter >= rule.interval * rule.volleys) counter = 0;
}

// One record of a volley: its offset from the ship, and per powered state
// (0 unpowered, 1 powered) its step (0: not fired) and drift (Keep: untouched).
constexpr int Keep = INT_MIN;
struct ShotLaunch {
  int dx, dy;
  int step[2];
  int drift[2];
  int* firedFlag;  // set when this record fires
  bool sound;
};

int PlayerPixelX() {
  return static_cast<int>(PlayerX);
}
int PlayerPixelY() {
  return static_cast<int>(PlayerY);
}

// Returns without touching the record when its step for the current powered state is 0 or it is
// still active. The side records of the triple and wide shots therefore fire only when powered.
void Launch(PlayerShotRecord& shot, const ShotLaunch& how) {
  const int step = how.step[WeaponPowered ? 1 : 0];
  if (step == 0 || shot.active) return;
  shot.active = 1;
  shot.x = PlayerPixelX() + how.dx;
  shot.y = PlayerPixelY() + how.dy;
  shot.step = step;
  const int drift = how.drift[WeaponPowered ? 1 : 0];
  if (drift != Keep) shot.drift = drift;
  if (how.firedFlag) *how.firedFlag = 1;
  if (how.sound) PlayEffect(SoundShot);
}

// Unpowered, only the centre shot leaves, at step 10. Powered, all three leave at step 20, the
// side pair 30 pixels out with drift 6.
const ShotLaunch TripleLaunch[] = {
    {0, -38, {10, 20}, {Keep, Keep}, &TripleFired, true},
    {-30, -38, {0, 20}, {Keep, 6}, nullptr, false},
    {30, -38, {0, 20}, {Keep, 6}, nullptr, false},
};
const ShotLaunch WideLaunch[] = {
    {0, -38, {10, 20}, {Keep, Keep}, &WideFired, true},
    {-15, -38, {0, 20}, {Keep, 4}, nullptr, false},
    {15, -38, {0, 20}, {Keep, 4}, nullptr, false},
};
// Only the first record starts above the ship (dy -38); the other five start at dy 28, with
// powered drifts twice the unpowered ones.
const ShotLaunch FiveWayLaunch[] = {
    {0, -38, {10, 20}, {Keep, Keep}, &FiveWayFired, true},
    {-15, 28, {10, 20}, {2, 4}, nullptr, false},
    {-15, 28, {10, 20}, {1, 2}, nullptr, false},
    {0, 28, {10, 20}, {Keep, Keep}, &WideFired, false},
    {15, 28, {10, 20}, {1, 2}, nullptr, false},
    {15, 28, {10, 20}, {2, 4}, nullptr, false},
};

}  // namespace

void FireMainShot() {
  RunSequencer(SeqMain);
}
void FireTripleShot() {
  RunSequencer(SeqTriple);
}
void FireWideShot() {
  RunSequencer(SeqWide);
}
void FireFiveWayShot() {
  RunSequencer(SeqFiveWay);
}
void FireOption0Shots() {
  if (ShipType == 2) RunSequencer(SeqOption0);
}
void FireOption1Shots() {
  if (ShipType == 2) RunSequencer(SeqOption1);
}

// A 48-call cycle of five-bomb groups. Counters 3..21 fire groups 1..7, counter 24 fires group 0,
// and 27..45 fire groups 1..7 again: 27 gives (27-24)/3 = 1. Group 7 takes bombs 35..39, the last
// of the 40.
void FireBombFan() {
  int& counter = SequencerCounter[SeqBombs];
  counter += 1;
  int group = -1;
  if (counter == 24)
    group = 0;
  else if (counter % 3 == 0 && counter >= 3 && counter <= 21)
    group = counter / 3;
  else if (counter % 3 == 0 && counter >= 27 && counter <= 45)
    group = (counter - 24) / 3;
  if (group >= 0)
    for (int i = 5 * group; i < 5 * group + 5; ++i) SpawnBomb(i);
  if (counter >= 48) counter = 0;
}

void SpawnMainShot(int a, int b, int c, int d) {
  // The first two groups fire only when powered, giving two shots per point.
  const int offsetX[4] = {12, 28, 12, 28};
  const int records[4] = {a, b, c, d};
  // Unpowered, g starts at 2, so only records c and d fire.
  for (int g = WeaponPowered ? 0 : 2; g < 4; ++g) {
    MainShotRecord& shot = MainShotPool[records[g]];
    if (shot.active) continue;
    shot.active = 1;
    shot.x = PlayerPixelX() + offsetX[g];
    shot.y = PlayerPixelY() + 10;
  }
}

void SpawnTripleShot(int a, int b, int c) {
  const int records[] = {a, b, c};
  for (int g = 0; g < 3; ++g) Launch(TripleShotPool[records[g]], TripleLaunch[g]);
}

void SpawnWideShot(int a, int b, int c) {
  const int records[] = {a, b, c};
  for (int g = 0; g < 3; ++g) Launch(WideShotPool[records[g]], WideLaunch[g]);
  // A powered wide volley also marks every beam part active.
  if (WeaponPowered)
    for (BeamPartRecord& part : BeamPartPool) part.active = 1;
}

void SpawnFiveWayShot(int a, int b, int c, int d, int e, int f) {
  const int records[] = {a, b, c, d, e, f};
  for (int g = 0; g < 6; ++g) Launch(FiveWayShotPool[records[g]], FiveWayLaunch[g]);
}

void SpawnOptionShot(int pod, int k) {
  // Pod 0 uses records 0..49 and pod 1 uses 50..99, since k runs 1..49.
  PlayerShotRecord& shot = OptionShotPool[OptionShotGroup * pod + k];
  if (shot.active) return;
  shot.active = 1;
  shot.step = 12;
  shot.x = static_cast<int>(OptionPods[pod].x + 22);
  shot.y = static_cast<int>(OptionPods[pod].y + 6);
}

void SpawnBomb(int i) {
  constexpr double TenDegrees = RadiansDouble(10);
  BombRecord& bomb = BombPool[i];
  if (bomb.active) return;
  bomb.active = 1;
  bomb.x = PlayerPixelX() - 10;
  bomb.y = PlayerPixelY() - 10;
  bomb.speed = -30;
  // The sum is (i + 20) tens of degrees: bomb 0 gets 200 and bomb 39 gets 590.
  bomb.angle = static_cast<float>((i - 5) * TenDegrees + 9 * TenDegrees - 2 * TenDegrees + 18 * TenDegrees);
}

void ResetWeapons() {
  for (int& counter : SequencerCounter) counter = 0;
  BeamCounter = 0;
  WideFired = TripleFired = FiveWayFired = 0;
  // Main shots are reset to their default values, not parked with ParkShot.
  for (MainShotRecord& shot : MainShotPool) shot = MainShotRecord{};
  for (PlayerShotRecord& shot : TripleShotPool) ParkShot(shot);
  for (PlayerShotRecord& shot : WideShotPool) ParkShot(shot);
  for (PlayerShotRecord& shot : FiveWayShotPool) ParkShot(shot);
  for (PlayerShotRecord& shot : OptionShotPool) {
    ParkShot(shot);
    // Option shots keep ParkShot's x, but their y is then taken from ParkedY.
    shot.y = static_cast<int>(ParkedY);
  }
  for (BombRecord& bomb : BombPool) bomb = BombRecord{};
  for (BeamPartRecord& part : BeamPartPool) part = BeamPartRecord{};
}
