// The enemies' own shots: aimed groups per enemy block, single missiles and
// missile lines.
#include "tests/game/bullets_fixture.h"

namespace {

using bullettest::Bullets;
using bullettest::Degrees;
using bullettest::Turn;

using EnemyShots = Bullets;

// Forty timer calls release one group of three from block 4: each shot sits 20 px right of and 20
// px below the gunship, flies at 220, and is aimed -12, 0 and +12 degrees around the line to the
// ship's point 10 px in.
TEST_F(EnemyShots, GunshipFiresGroupsOfThreeFromItsOwnBlock) {
  EnemyBPool[4].x = PlayfieldLeft + 100;
  EnemyBPool[4].y = 50;
  for (int call = 0; call < 40; ++call) TimeEnemyAimed03(4);
  const AngleBulletRecord* block = EnemyAimedPool03 + 4 * EnemyAimedBlock;
  for (int k = 0; k < 3; ++k) EXPECT_EQ(block[k].active, 1) << k;
  EXPECT_EQ(block[3].active, 0);
  // Block 3 lies just before block 4 in the same pool, so a write that went one block too low
  // would show here.
  EXPECT_EQ(EnemyAimedPool03[3 * EnemyAimedBlock].active, 0) << "other gunships' blocks untouched";
  const float x = PlayfieldLeft + 120, y = 70;
  EXPECT_FLOAT_EQ(block[1].x, x);
  EXPECT_FLOAT_EQ(block[1].y, y);
  EXPECT_FLOAT_EQ(block[1].speed, 220);
  // Turn gives each shot's angle relative to this aim, which is then converted to degrees.
  const double aim = std::atan2(PlayerY + 10 - y, PlayerX + 10 - x);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(Degrees(Turn(block[k].angle, aim)), -12 + 12 * k, 1e-4);
  for (int call = 0; call < 40; ++call) TimeEnemyAimed03(4);
  // After 80 calls, the second group of three starts at record 3.
  EXPECT_EQ(block[3].active, 1) << "group 1 on tick 80";
}

TEST_F(EnemyShots, CarrierArmsFireFromTheirTips) {
  EnemyCLeftArmPool[1][0].x = PlayfieldLeft + 50;
  EnemyCLeftArmPool[1][0].y = 10;
  EnemyCRightArmPool[1][0].x = PlayfieldLeft + 250;
  EnemyCRightArmPool[1][0].y = 20;
  for (int call = 0; call < 40; ++call) {
    TimeEnemyAimed01(1);
    TimeEnemyAimed02(1);
  }
  // Left tip (50, 10) fires from 30 px right and 60 px left, so 20 px into the playfield, and 160
  // px lower; the right tip (250, 20) fires from its own x at 180.
  EXPECT_FLOAT_EQ(EnemyAimedPool01[EnemyAimedBlock].x, PlayfieldLeft + 50 + 30 - 60);
  EXPECT_FLOAT_EQ(EnemyAimedPool01[EnemyAimedBlock].y, 170);
  EXPECT_FLOAT_EQ(EnemyAimedPool02[EnemyAimedBlock].x, PlayfieldLeft + 250);
  EXPECT_FLOAT_EQ(EnemyAimedPool02[EnemyAimedBlock].y, 180);
}

// Each call gives an enemy or argument outside its pool's blocks, with negatives included, and
// must leave every pool unarmed.
TEST_F(EnemyShots, EnemiesWithoutABlockAreIgnored) {
  TimeEnemyAimed01(2);
  TimeEnemyAimed03(-1);
  MoveEnemyAimed02(7);
  SpawnEnemyAimed03(12, 0, 0);
  SpawnEnemyAimed03(0, 15, 15);
  SpawnEnemyMissile(24);
  SpawnEnemyMissileFan(-1);
  MoveEnemyMissileFan(30);
  EXPECT_TRUE(AllBulletPoolsIdle());
}

TEST_F(EnemyShots, AimedShotRetiresPastMinus40) {
  PlayerAlive = 0;
  AngleBulletRecord& r = EnemyAimedPool03[0];
  r.active = 1;
  r.angle = 3.1415927f;
  // Angle about pi at speed 30 gives x steps of -0.5: -39.5 reaches -40, which the test expects to
  // stay, then -40.5, which must retire to -500.
  r.speed = 30;  // half a pixel left per frame
  r.x = -39.5f;
  r.y = 300;
  MoveEnemyAimed03(0);
  EXPECT_EQ(r.active, 1) << "exactly -40 stays";
  MoveEnemyAimed03(0);
  EXPECT_EQ(r.active, 0);
  EXPECT_EQ(r.x, -500);
}

TEST_F(EnemyShots, MissileFliesAtTheShipAtARandomSpeed) {
  EnemyAPool[6].x = PlayfieldLeft + 100;
  EnemyAPool[6].y = 40;
  SpawnEnemyMissile(6);
  const AngleBulletRecord60& r = EnemyMissilePool[6];
  // Enemy 6 at (100, 40) fires from 25 px right and 50 px lower, aimed at the ship's point 15 px
  // in.
  EXPECT_FLOAT_EQ(r.x, PlayfieldLeft + 125);
  EXPECT_FLOAT_EQ(r.y, 90);
  EXPECT_GE(r.speed, 130);
  EXPECT_LE(r.speed, 179);
  EXPECT_GE(r.rampTimer, 100);
  EXPECT_LE(r.rampTimer, 179);
  const double aim = std::atan2(PlayerY + 15 - 90, PlayerX + 15 - (PlayfieldLeft + 125));
  EXPECT_NEAR(Turn(r.angle, aim), 0, 1e-6);
  // Flying into the ship's box: hit, and the missile flies on.
  ShipAtOffset(r.x, r.y, 10, 20);
  MoveEnemyMissile(6);
  EXPECT_EQ(PlayerAlive, 0);
  EXPECT_EQ(r.active, 1);
}

// Record 3 starts idle yet still collides: moved under the ship it ends the ship and stays idle.
TEST_F(EnemyShots, IdleMissileIsStillTested) {
  MoveEnemyMissile(3);
  EXPECT_EQ(PlayerAlive, 1) << "parked far from the ship";
  EnemyMissilePool[3].x = 300;
  EnemyMissilePool[3].y = 300;
  ShipAtOffset(300, 300, 30, 30);
  MoveEnemyMissile(3);
  EXPECT_EQ(PlayerAlive, 0);
  EXPECT_EQ(EnemyMissilePool[3].active, 0);
}

TEST_F(EnemyShots, ArmingOneMissileOfALineResetsTheSpeedsOfTheRest) {
  EnemyAPool[2].x = PlayfieldLeft + 100;
  EnemyAPool[2].y = 40;
  AngleBulletRecord60* line = EnemyMissileFanPool + 2 * MissileLineLength;
  SpawnEnemyMissileFan(2);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(line[k].active, 1);
    // Enemy 2 stands at y 40, so all five missiles of its line start 25 px lower, at 65.
    EXPECT_FLOAT_EQ(line[k].y, 65);
  }
  line[1].active = 0;
  line[3].speed = 5;
  SpawnEnemyMissileFan(2);
  EXPECT_FLOAT_EQ(line[3].speed, 320);
  EXPECT_EQ(EnemyMissileFanPool[0].active, 0) << "slot 0's line untouched";
}

TEST_F(EnemyShots, MissileLineRetiresWithItsFirstMissile) {
  AngleBulletRecord60* line = EnemyMissileFanPool + 9 * MissileLineLength;
  SpawnEnemyMissileFan(9);
  PlayerAlive = 0;
  // Only missile 0 passes the bottom; missile 4 must still retire with it, moving at most one
  // frame's step.
  line[0].y = 601;
  line[4].y = 300;
  MoveEnemyMissileFan(9);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(line[k].active, 0);
  EXPECT_NEAR(line[4].y, 300, 10) << "left where it was";
}

}  // namespace
