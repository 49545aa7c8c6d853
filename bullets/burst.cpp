// Bursts: five shots from one muzzle of the stage boss on one aimed line, each
// at its own speed. The shot-line engine also serves the ramps, which slide
// sideways while their ramp clock runs, and the enemies' missile lines.
#include "bullets/bullet_routines.h"
#include "bullets/families.h"
#include "engine/layout.h"
#include "engine/velSystem.h"
#include "foes/foes.h"
#include "world/pictures.h"

namespace {

// The hit box that MoveLineBurst hands to MoveShotLine for every burst row; the enemies' missile
// lines pass their own box instead.
constexpr HitBox BurstBox{0, 30, 10, 30};
// Margin passed to OffScreen for record 0 only; once record 0 is past it, every record of the line
// is retired in the same call.
constexpr float LineMargin = 30;
// Ramp clock gain: each move call adds FrameSeconds * 260 to a ramping record's rampTimer.
constexpr float RampRate = 260;
// The ramp slide runs while rampTimer is at most 300, that is for 300 / 260 ≈ 1.15 units of
// FrameSeconds time; past that the clock is pinned at 300 and the record only flies along its
// heading.
constexpr float RampEnd = 300;

// Speeds of records 0 to 4 of a slow burst; FireShotLine copies entry k onto record k, so record 0
// flies slowest, at 170, and its exit retires the line.
constexpr float SlowBurst[] = {170, 200, 230, 250, 270};

// Ids of the burst routines; BurstRows lists one row per id in this order, which the static_assert
// on RowsInOrder below checks.
enum BurstId { VELKOR_BURST_ROUTINES(VELKOR_MEMBER_ID) };

// Builds one burst row: the pool's length N becomes the row's record count, the two x offsets stay
// apart and are summed at spawn, and degrees give both the turn and, 90 degrees on, the heading
// used when the aim point lies exactly above or below the muzzle. Example: degrees 18 gives a turn
// of 18 and a straight heading of 108 degrees, both converted to radians.
template <int N>
constexpr LineBurstRow Burst(BurstId id, AngleBulletRecord60 (&pool)[N], int boss, float x1, float x2,
                             float y, float aim, double degrees, const float* speeds, const int& slot) {
  return {id, pool, N, boss, {x1, x2}, y, aim, Radians(degrees), Radians(90 + degrees), speeds, &slot, 0};
}

// One row per burst. Example: Stage1Burst03 fires from (boss.x + 205 - 120, boss.y + 100), that is
// (boss.x + 85, boss.y + 100), toward the ship's point offset by 15, turned 18 degrees.
constexpr LineBurstRow BurstRows[] = {
    Burst(Stage1Burst02Id, Stage1BurstPool02, Stage1BossIndex, 205, -100, 100, 15, 0, FastLine, PicVALL301),
    Burst(Stage1Burst03Id, Stage1BurstPool03, Stage1BossIndex, 205, -120, 100, 15, 18, FastLine, PicVALL301),
    Burst(Stage1Burst04Id, Stage1BurstPool04, Stage1BossIndex, 205, -120, 100, 9, 0, FastLine, PicVALL301),
    Burst(Stage1Burst05Id, Stage1BurstPool05, Stage1BossIndex, 205, -120, 100, 9, -18, FastLine, PicVALL301),
    Burst(Stage1Burst06Id, Stage1BurstPool06, Stage1BossIndex, 205, 120, 100, 15, 18, FastLine, PicVALL301),
    Burst(Stage1Burst07Id, Stage1BurstPool07, Stage1BossIndex, 205, 120, 100, 15, 0, FastLine, PicVALL301),
    Burst(Stage1Burst08Id, Stage1BurstPool08, Stage1BossIndex, 205, 120, 100, 15, -18, FastLine, PicVALL301),
    Burst(Stage1Burst10Id, Stage1BurstPool10, Stage1BossIndex, 205, 100, 100, 15, 0, FastLine, PicVALL301),
    Burst(Stage2Burst01Id, Stage2BurstPool01, Stage2BossIndex, 235, 120, 100, 15, 0, SlowBurst, PicVALL302),
    Burst(Stage2Burst02Id, Stage2BurstPool02, Stage2BossIndex, 235, 120, 100, 15, 18, SlowBurst, PicVALL301),
    Burst(Stage2Burst03Id, Stage2BurstPool03, Stage2BossIndex, 235, 120, 100, 15, 36, SlowBurst, PicVALL301),
    Burst(Stage2Burst04Id, Stage2BurstPool04, Stage2BossIndex, 235, -120, 100, 15, 54, SlowBurst, PicVALL301),
    Burst(Stage2Burst05Id, Stage2BurstPool05, Stage2BossIndex, 235, -120, 100, 15, 36, SlowBurst, PicVALL301),
    Burst(Stage2Burst06Id, Stage2BurstPool06, Stage2BossIndex, 235, -120, 100, 15, 18, SlowBurst, PicVALL301),
    Burst(Stage2Burst07Id, Stage2BurstPool07, Stage2BossIndex, 235, -120, 100, 15, 0, SlowBurst, PicVALL302),
    Burst(Stage2Burst08Id, Stage2BurstPool08, Stage2BossIndex, 235, -120, 100, 15, -18, SlowBurst,
          PicVALL301),
    Burst(Stage2Burst09Id, Stage2BurstPool09, Stage2BossIndex, 235, -120, 100, 15, -36, SlowBurst,
          PicVALL301),
    Burst(Stage2Burst10Id, Stage2BurstPool10, Stage2BossIndex, 235, 120, 100, 15, -54, SlowBurst, PicVALL301),
    Burst(Stage2Burst11Id, Stage2BurstPool11, Stage2BossIndex, 235, 120, 100, 15, -36, SlowBurst, PicVALL301),
    Burst(Stage2Burst12Id, Stage2BurstPool12, Stage2BossIndex, 235, 120, 100, 15, -18, SlowBurst, PicVALL301),
    Burst(Stage3Burst01Id, Stage3BurstPool01, Stage3BossIndex, 205, -100, 100, 15, 0, FastLine, PicVALL3011),
    Burst(Stage3Burst07Id, Stage3BurstPool07, Stage3BossIndex, 205, 120, 100, 15, -90, SlowBurst,
          PicVALL3011),
    Burst(Stage3Burst08Id, Stage3BurstPool08, Stage3BossIndex, 205, 120, 100, 15, -60, SlowBurst,
          PicVALL3011),
    Burst(Stage3Burst09Id, Stage3BurstPool09, Stage3BossIndex, 205, 120, 100, 15, -30, SlowBurst,
          PicVALL3011),
    Burst(Stage3Burst10Id, Stage3BurstPool10, Stage3BossIndex, 205, 120, 100, 15, 0, SlowBurst, PicVALL3011),
    Burst(Stage3Burst11Id, Stage3BurstPool11, Stage3BossIndex, 205, 120, 100, 15, 30, SlowBurst, PicVALL3011),
    Burst(Stage3Burst13Id, Stage3BurstPool13, Stage3BossIndex, 205, 120, 100, 15, 60, SlowBurst, PicVALL3011),
    Burst(Stage3Burst14Id, Stage3BurstPool14, Stage3BossIndex, 205, 120, 100, 15, 90, SlowBurst, PicVALL3011),
    Burst(Stage3Burst19Id, Stage3BurstPool19, Stage3BossIndex, 205, -120, 100, 15, 90, SlowBurst,
          PicVALL3011),
    Burst(Stage3Burst20Id, Stage3BurstPool20, Stage3BossIndex, 205, -120, 100, 15, 60, SlowBurst,
          PicVALL3011),
    Burst(Stage3Burst21Id, Stage3BurstPool21, Stage3BossIndex, 205, -120, 100, 15, 30, SlowBurst,
          PicVALL3011),
    Burst(Stage3Burst22Id, Stage3BurstPool22, Stage3BossIndex, 205, -120, 100, 15, 0, SlowBurst, PicVALL3011),
    Burst(Stage3Burst23Id, Stage3BurstPool23, Stage3BossIndex, 205, -120, 100, 15, -30, SlowBurst,
          PicVALL3011),
    Burst(Stage3Burst24Id, Stage3BurstPool24, Stage3BossIndex, 205, -120, 100, 15, -60, SlowBurst,
          PicVALL3011),
    Burst(Stage3Burst25Id, Stage3BurstPool25, Stage3BossIndex, 205, -120, 100, 15, -90, SlowBurst,
          PicVALL3011),
    Burst(Stage3Burst26Id, Stage3BurstPool26, Stage3BossIndex, 205, 100, 100, 15, 0, FastLine, PicVALL3011),
    Burst(Stage3Burst27Id, Stage3BurstPool27, Stage3BossIndex, 205, -130, 140, 15, 0, FastLine, PicVALL3011),
    Burst(Stage3Burst28Id, Stage3BurstPool28, Stage3BossIndex, 205, 130, 140, 15, 0, FastLine, PicVALL3011),
};
static_assert(RowsInOrder(BurstRows));

}  // namespace

// Arms every idle record of the line in one call, all from the same muzzle on the same heading;
// records still flying keep their place and heading, so a refire only refills the idle ones.
// speeds must hold at least count entries. With ramp set, each armed record's slide clock restarts
// at 0.
void FireShotLine(AngleBulletRecord60* pool, int count, float x, float y, float aim, float turn,
                  float straight, const float* speeds, bool ramp) {
  for (int k = 0; k < count; ++k) {
    AngleBulletRecord60& r = pool[k];
    if (r.active != 0) continue;
    r.active = 1;
    if (ramp) r.rampTimer = 0;
    r.x = x;
    r.y = y;
    // The table is copied onto every record, flying ones included, each time an idle record is
    // armed.
    for (int j = 0; j < count; ++j) pool[j].speed = speeds[j];
    // The turn is AimedHeading's step, with no centring; straight is taken when the aim point lies
    // exactly above or below the muzzle.
    r.angle = AimedHeading(x, y, aim, turn, 0, straight);
  }
}

// A slide of 0 turns the ramp off; the probe reads the ship once for the whole line.
void MoveShotLine(AngleBulletRecord60* pool, int count, float slide, const HitBox& box) {
  ShipProbe probe;
  const AngleBulletRecord60& first = pool[0];
  for (int k = 0; k < count; ++k) {
    AngleBulletRecord60& r = pool[k];
    if (r.active == 1) {
      // While the ramp clock is at most RampEnd, the record also moves sideways by speed *
      // FrameSeconds * slide and down by a tenth of speed * FrameSeconds, before its normal step.
      // Example: speed 260 and slide -1 give x -= 260 * FrameSeconds and y += 26 * FrameSeconds.
      if (slide != 0) {
        r.rampTimer += FrameSeconds * RampRate;
        if (r.rampTimer <= RampEnd) {
          const float d = r.speed * FrameSeconds;
          r.x += d * slide;
          r.y += d / 10;
        } else {
          r.rampTimer = RampEnd;
        }
      }
      Advance(r.x, r.y, r.angle, r.speed);
    }
    // Kept: record 0, the slowest, retires the whole line, wherever the others
    // are.
    if (OffScreen(first.x, first.y, LineMargin)) r.active = 0;
    probe.Test(r.x, r.y, box);
  }
}

// The muzzle is the boss's position plus the row's two x offsets and its y offset; a nonzero slide
// makes FireShotLine restart the ramp clocks.
void SpawnLineBurst(const LineBurstRow& row) {
  const BossRecord& boss = StageBoss[row.boss];
  FireShotLine(row.pool, row.count, (boss.x + row.muzzleX[0]) + row.muzzleX[1], boss.y + row.muzzleY, row.aim,
               row.turn, row.straight, row.speeds, row.slide != 0);
}

void MoveLineBurst(const LineBurstRow& row) {
  MoveShotLine(row.pool, row.count, row.slide, BurstBox);
}

// Draws every record of the pool, idle ones too, as a 30 x 30 picture taken from source x 0; the
// picture slot is read through the row's pointer on each draw.
void DrawLineBurst(const LineBurstRow& row) {
  for (int k = 0; k < row.count; ++k) DrawStill(row.pool[k].x, row.pool[k].y, *row.slot, 0, 30, 30);
}

// Each burst routine name gets its spawn, move and draw entries, bound to its BurstRows row
// through VELKOR_DIRECT_ENTRIES.
#define VELKOR_BURST_ENTRY(name) \
  VELKOR_DIRECT_ENTRIES(name, BurstRows, SpawnLineBurst, MoveLineBurst, DrawLineBurst)
VELKOR_BURST_ROUTINES(VELKOR_BURST_ENTRY)
