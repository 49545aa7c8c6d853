// Falling volleys: the volley scheduler, the launchers of lane fans and of
// pairs, the lane mover and the drawer shared by the fan, two-way and straight
// pools; and the fan pools themselves.
#include "bullets/bullet_routines.h"
#include "bullets/families.h"
#include "engine/layout.h"
#include "engine/velSystem.h"
#include "foes/foes.h"
#include "world/pictures.h"

namespace {

// Start offsets of the lanes of a SpreadLanes launch, indexed by lane, so such a row may have at
// most five lanes; SpreadFan is applied only to five-lane rows.
constexpr float SpreadLaneX[] = {-44, -22, 0, 22, 44};

// Adds all four muzzleX terms to the boss's x one at a time, unused terms being 0: Stage1Fan02
// gives boss.x + 210 - 120.
float MuzzleX(const VolleyRow& row, const BossRecord& boss) {
  float x = boss.x;
  for (float term : row.muzzleX) x += term;
  return x;
}

}  // namespace

// The row's lane count is the group size; each record the timer hands out reaches LaunchVolley
// with the index of its group's first record.
void TimeVolley(const VolleyRow& row) {
  RunGroupTimer(row.pool, row.count, row.lanes, row.wrap, row.schedule.ticks,
                [&row](int index, int base) { LaunchVolley(row, index, base); });
}

// Every record of a group shares one fire tick.
// Kept: the launchers rewrite the start points of the whole group, shots in
// flight included.
void LaunchVolley(const VolleyRow& row, int index, int base) {
  VelBulletRecord32& r = row.pool[index];
  // A record already in flight is left alone, and the early return also leaves the rest of its
  // group unchanged.
  if (r.active != 0) return;
  const BossRecord& boss = StageBoss[row.boss];
  r.active = 1;
  switch (row.launch) {
    case Launch::Lanes:
      r.x = MuzzleX(row, boss);
      // Only the launched record gets the muzzle x, but every lane of the group gets its height:
      // Fan5 with topY 110 starts its lanes at boss.y + 110, 133, 140, 133, 110.
      for (int j = 0; j < row.lanes; ++j) row.pool[base + j].y = boss.y + row.laneY[j];
      break;
    case Launch::SpreadLanes: {
      const float centre = MuzzleX(row, boss);
      for (int j = 0; j < row.lanes; ++j) {
        row.pool[base + j].x = centre + SpreadLaneX[j];
        row.pool[base + j].y = boss.y + row.laneY[j];
      }
      break;
    }
    case Launch::Pair: {
      const float centre = MuzzleX(row, boss);
      // Both records of the pair move to either side of the centre, but only the launched one gets
      // its height.
      row.pool[base].x = centre - row.halfSpacing;
      row.pool[base + 1].x = centre + row.halfSpacing;
      r.y = (boss.y + row.muzzleY[0]) + row.muzzleY[1];
      break;
    }
  }
}

void MoveVolley(const VolleyRow& row) {
  const float dt = FrameSeconds;
  ShipProbe probe;
  // Kept: lanes drift sideways whatever their state; a parked record is
  // placed afresh when it is launched, so its drift never shows.
  for (int k = 0; k < row.count; ++k) {
    // Record k uses lane k % lanes, and its step is added `repeat` times, so the net sideways
    // speed is laneSpeed × repeat: Fan5's -20..20 with repeat 5 gives -100..+100 px/s, and
    // Stage1Fan01's -30..30 with repeat 7 gives -210..+210. Pair rows have every lane speed at 0
    // and skip this.
    const float c = row.laneSpeed[k % row.lanes];
    if (c == 0) continue;
    const float step = c * dt;
    for (int n = 0; n < row.repeat; ++n) row.pool[k].x += step;
  }
  for (int k = 0; k < row.count; ++k) {
    VelBulletRecord32& r = row.pool[k];
    if (r.active == 0) continue;
    r.vy = row.fall;
    if (row.sideDrift != 0) {
      r.vx = row.sideDrift;
      r.x += row.sideDrift * dt;
    }
    r.y += row.fall * dt;
    // A record that falls past the bottom of the screen is parked and is not tested against the
    // ship.
    if (r.y > ScreenHeight) {
      ParkRecord(r);
      continue;
    }
    probe.Test(r.x, r.y, row.box);
  }
}

void DrawVolley(const VolleyRow& row) {
  for (int k = 0; k < row.count; ++k) {
    VelBulletRecord32& r = row.pool[k];
    // Every record is drawn, armed or not. A strip (frames != 0) animates from the record's frame;
    // the others cut a still from the sheet at the lane's column, which stays 0 unless ByLane or
    // PairRow sets it.
    if (row.sprite.frames != 0)
      DrawSprite(r.frame, r.x, r.y, row.sprite);
    else
      DrawStill(r.x, r.y, *row.sprite.slot, row.column[k % row.lanes], row.sprite.w, row.sprite.h);
  }
}

namespace {

// Each member's id is its place in the fan routine list; the entry macros index FanRows by it, and
// the static_assert below checks it.
enum FanId { VELKOR_FAN_ROUTINES(VELKOR_MEMBER_ID) };

constexpr Sprite FanStrip{&PicVAL20241, 20, 20, 24};
constexpr Sprite FanStill{&PicVALL20, 20, 20, 0};
// Each schedule has ten ticks, one per group of a ten-group pool, and in every row here the last
// tick lies below the row's wrap.
constexpr Schedule EveryEighty{80, 160, 240, 320, 400, 480, 560, 640, 720, 800};
constexpr Schedule EverySixty{60, 120, 180, 240, 300, 360, 420, 480, 540, 600};
constexpr Schedule TwoBursts{10, 20, 30, 40, 100, 110, 120, 180, 190, 200};
constexpr Schedule EveryTen{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr Schedule ThreeTriples{10, 20, 30, 60, 70, 80, 110, 120, 130, 140};
constexpr int Open5[] = {-20, -10, 0, 10, 20};

// A five-lane pool of ten groups opening at -100..+100 px/s.
constexpr VolleyRow Fan5(FanId id, VelBulletRecord32 (&pool)[50], int wrap, Schedule ticks, int boss,
                         float x1, float x2, float x3, float x4, float topY, float fall, HitBox box,
                         Sprite sprite) {
  return {.id = id,
          .pool = pool,
          .count = 50,
          .lanes = 5,
          .wrap = wrap,
          .schedule = ticks,
          .boss = boss,
          .muzzleX = {x1, x2, x3, x4},
          .laneY = {topY, topY + 23, topY + 30, topY + 23, topY},
          .laneSpeed = {Open5[0], Open5[1], Open5[2], Open5[3], Open5[4]},
          .repeat = 5,
          .fall = fall,
          .box = box,
          .sprite = sprite};
}

// A pool drawn by lane cuts lane j's picture from column j of its sheet.
constexpr VolleyRow ByLane(VolleyRow row) {
  // Columns step by 40 px, so five lanes cut at 0, 40, 80, 120 and 160, and Stage1Fan01's seven
  // lanes reach 240.
  for (int j = 0; j < row.lanes; ++j) row.column[j] = 40 * j;
  return row;
}

constexpr VolleyRow WithDrift(VolleyRow row, float drift) {
  // MoveVolley applies the drift only to armed records, on top of their lane speed, and also
  // stores it as their vx.
  row.sideDrift = drift;
  return row;
}

constexpr VolleyRow SpreadFan(VolleyRow row, float side) {
  // Lanes 1 and 3 lose their sideways speed and fall straight from ±22 px, while the outer lanes
  // still open at ±100 px/s. The side replaces Fan5's second muzzle term, which callers pass as 0.
  row.launch = Launch::SpreadLanes;
  row.laneSpeed[1] = row.laneSpeed[3] = 0;
  row.muzzleX[1] = side;
  return row;
}

constexpr VolleyRow Fan3(FanId id, VelBulletRecord32 (&pool)[30], float side, float lane) {
  // Lane speeds of lane, 2 × lane and 3 × lane with repeat 3 give 30, 60 and 90 px/s when lane is
  // 10.
  return {.id = id,
          .pool = pool,
          .count = 30,
          .lanes = 3,
          .wrap = 800,
          .schedule = EverySixty,
          .boss = Stage1BossIndex,
          .muzzleX = {210, side},
          .laneY = {90, 113, 120},
          .laneSpeed = {lane, 2 * lane, 3 * lane},
          .repeat = 3,
          .fall = 120,
          .box = SmallBox,
          .sprite = FanStill};
}

constexpr Sprite Lanes402{&PicVAL402, 40, 40, 0};

// Stage1Fan01 holds 35 records in seven lanes, which makes five groups for its five ticks.
constexpr VolleyRow FanRows[] = {
    ByLane({.id = Stage1Fan01Id,
            .pool = Stage1FanPool01,
            .count = 35,
            .lanes = 7,
            .wrap = 140,
            .schedule = {25, 50, 75, 100, 125},
            .boss = Stage1BossIndex,
            .muzzleX = {200},
            .laneY = {154, 183, 194, 200, 194, 183, 154},
            .laneSpeed = {-30, -20, -10, 0, 10, 20, 30},
            .repeat = 7,
            .fall = 200,
            .box = LargeBox,
            .sprite = {&PicVAL404, 40, 40, 0}}),
    Fan3(Stage1Fan02Id, Stage1FanPool02, -120, 10),
    Fan3(Stage1Fan03Id, Stage1FanPool03, 120, -10),
    Fan5(Stage2Fan06Id, Stage2FanPool06, 230, {20, 40, 60, 80, 100, 120, 140, 160, 180, 200}, Stage2BossIndex,
         240, 0, 0, 0, 110, 130, SmallBox, FanStrip),
    ByLane(Fan5(Stage2Fan07Id, Stage2FanPool07, 860, EveryEighty, Stage2BossIndex, 230, -30, 0, 0, 60, 120,
                LaneBox, Lanes402)),
    ByLane(Fan5(Stage2Fan08Id, Stage2FanPool08, 860, EveryEighty, Stage2BossIndex, 230, 30, 0, 0, 60, 120,
                LaneBox, Lanes402)),
    ByLane(Fan5(Stage2Fan09Id, Stage2FanPool09, 260, TwoBursts, Stage2BossIndex, 230, -120, 0, 0, 60, 120,
                LaneBox, Lanes402)),
    ByLane(Fan5(Stage2Fan10Id, Stage2FanPool10, 260, TwoBursts, Stage2BossIndex, 230, 120, 0, 0, 60, 120,
                LaneBox, Lanes402)),
    SpreadFan(Fan5(Stage2Fan11Id, Stage2FanPool11, 150, EveryTen, Stage2BossIndex, 240, 0, 0, 0, 50, 180,
                   SmallBox, FanStrip),
              -120),
    SpreadFan(Fan5(Stage2Fan12Id, Stage2FanPool12, 150, EveryTen, Stage2BossIndex, 240, 0, 0, 0, 50, 180,
                   SmallBox, FanStrip),
              120),
    Fan5(Stage3Fan01Id, Stage3FanPool01, 150, {10, 20, 30, 40, 50, 80, 90, 100, 120, 130}, Stage3BossIndex,
         210, 0, 0, 0, 60, 210, SmallBox, FanStill),
    WithDrift(Fan5(Stage3Fan04Id, Stage3FanPool04, 200, ThreeTriples, Stage3BossIndex, 210, -50, -10, 0, 60,
                   110, SmallBox, FanStill),
              90),
    WithDrift(Fan5(Stage3Fan05Id, Stage3FanPool05, 200, ThreeTriples, Stage3BossIndex, 210, 50, 10, 0, 60,
                   110, SmallBox, FanStill),
              -90),
    Fan5(Stage3Fan06Id, Stage3FanPool06, 720, EverySixty, Stage3BossIndex, 210, -50, -40, -30, 30, 280,
         SmallBox, FanStill),
    Fan5(Stage3Fan07Id, Stage3FanPool07, 720, EverySixty, Stage3BossIndex, 210, 50, 40, 30, 30, 280, SmallBox,
         FanStill),
};
static_assert(RowsInOrder(FanRows));

}  // namespace

// Each fan member gets Time, Spawn(index, base), Move and Draw entry points over its row.
#define VELKOR_FAN_ENTRY(name) \
  VELKOR_GROUP_ENTRIES(name, FanRows, TimeVolley, LaunchVolley, MoveVolley, DrawVolley)
VELKOR_FAN_ROUTINES(VELKOR_FAN_ENTRY)
