// Fire sequencers, spawners and the collision step, on the game's globals.
#include "game/weapons.h"

#include <gtest/gtest.h>

#include "engine/layout.h"
#include "engine/velSystem.h"
#include "foes/foes.h"
#include "game/collisions.h"
#include "game/hud.h"
#include "game/player.h"
#include "game/resets.h"
#include "game/scenes.h"
#include "game/score.h"
#include "game/stage.h"
#include "tests/game/game_fixture.h"

namespace {

class Weapons : public gametest::PlayState {
 protected:
  template <class Pool>
  static int Armed(const Pool& pool) {
    // Sums the active flags, which counts armed records because each flag is 0 or 1.
    int n = 0;
    for (const auto& r : pool) n += r.active;
    return n;
  }
};

TEST_F(Weapons, MainShotFiresEveryThirdCallAndNeverVolleyZero) {
  FireMainShot();
  FireMainShot();
  EXPECT_EQ(Armed(MainShotPool), 0);
  FireMainShot();
  // The first two calls only advance the sequencer; the third fires the unpowered volley into
  // records 101 and 151.
  EXPECT_EQ(Armed(MainShotPool), 2) << "unpowered: one shot at each of two points";
  EXPECT_EQ(MainShotPool[101].active, 1);
  EXPECT_EQ(MainShotPool[151].active, 1);
  // 147 calls make 49 volleys of two shots, 98 records, after which the counter is back at 0.
  for (int i = 0; i < 147 - 3; ++i) FireMainShot();
  EXPECT_EQ(SequencerCounter[SeqMain], 0);
  EXPECT_EQ(Armed(MainShotPool), 98);
  // Record 0 of each 50-record band stays unarmed because volley numbers run 1 to 49.
  for (int r : {0, 50, 100, 150}) EXPECT_EQ(MainShotPool[r].active, 0);
}

TEST_F(Weapons, PoweredMainShotDoublesEachPoint) {
  WeaponPowered = 1;
  for (int i = 0; i < 3; ++i) FireMainShot();
  EXPECT_EQ(Armed(MainShotPool), 4);
  // Powered volleys add bands 0 and 50 at the same x as bands 100 and 150, doubling each point.
  EXPECT_EQ(MainShotPool[1].x, MainShotPool[101].x);
  EXPECT_EQ(MainShotPool[51].x, MainShotPool[151].x);
}

TEST_F(Weapons, ShotsPerVolleyByWeaponAndPower) {
  for (int powered : {0, 1}) {
    // Called again to reset the globals, since TEST_F runs SetUp only once per test.
    SetUp();
    WeaponPowered = powered;
    for (int i = 0; i < 4; ++i) {
      FireTripleShot();
      FireWideShot();
      FireFiveWayShot();
    }
    EXPECT_EQ(Armed(TripleShotPool), powered ? 3 : 1);
    EXPECT_EQ(Armed(WideShotPool), powered ? 3 : 1);
    // The five-way shot arms 6 records whether powered or not, while triple and wide arm 1 or 3.
    EXPECT_EQ(Armed(FiveWayShotPool), 6);
    EXPECT_EQ(TripleShotPool[1].step, powered ? 20 : 10);
    EXPECT_EQ(Armed(BeamPartPool), powered ? BeamPartCount : 0);
  }
}

TEST_F(Weapons, ARecordInFlightIsSkippedOthersFire) {
  WeaponPowered = 1;
  TripleShotPool[27].active = 1;
  for (int i = 0; i < 4; ++i) FireTripleShot();
  EXPECT_EQ(TripleShotPool[1].active, 1);
  EXPECT_EQ(TripleShotPool[53].active, 1);
  // A powered volley uses records 1, 27 and 53; 27 is already in flight, so it is left alone and
  // the count stays 3.
  EXPECT_EQ(Armed(TripleShotPool), 3);
}

TEST_F(Weapons, OptionShotsOnlyForShip2) {
  for (int i = 0; i < 8; ++i) FireOption0Shots();
  EXPECT_EQ(Armed(OptionShotPool), 0);
  ShipType = 2;
  OptionPods[0] = {PlayfieldLeft + 100.0f, 300.0f, 0};
  // The pod's third field is 0; its shot appears 22 to the right and 6 below it.
  for (int i = 0; i < 4; ++i) FireOption0Shots();
  EXPECT_EQ(OptionShotPool[1].active, 1);
  EXPECT_EQ(OptionShotPool[1].x, PlayfieldLeft + 122);
  EXPECT_EQ(OptionShotPool[1].y, 306);
}

TEST_F(Weapons, BombFanFifteenGroupsPerCycle) {
  int fired = 0;
  for (int i = 0; i < 48; ++i) {
    // Clearing before each call makes Armed count only that call's bombs; 48 calls are one cycle
    // of 15 groups of 5.
    for (BombRecord& b : BombPool) b.active = 0;
    FireBombFan();
    fired += Armed(BombPool);
  }
  EXPECT_EQ(fired, 15 * 5);
  EXPECT_EQ(SequencerCounter[SeqBombs], 0);
}

TEST_F(Weapons, ShotOnTheBoxEdgeHitsAnEnemy) {
  EnemyARecord& e = EnemyAPool[2];
  e.x = PlayfieldLeft + 100.5f;
  e.y = 200.9f;
  e.active = 1;
  PlayerShotRecord& shot = TripleShotPool[0];
  shot = {PlayfieldLeft + 100 + 50, 200 + 50 + 10, 0, 10, 1};  // moves 10 up onto the corner
  CheckCollisions();
  EXPECT_EQ(e.destroyed, 1);
  EXPECT_EQ(Score, 100);
  EXPECT_EQ(shot.active, 1) << "shots fly on through enemies";

  e.destroyed = 0;
  shot = {PlayfieldLeft + 100 + 51, 260, 0, 10, 1};
  CheckCollisions();
  EXPECT_EQ(e.destroyed, 0);
}

TEST_F(Weapons, BossDrainAndPointsByWeapon) {
  BossRecord& boss = StageBoss[Stage2BossIndex];
  boss.x = PlayfieldLeft - 70.0f;
  boss.y = 0;
  const float hp = boss.hitPoints;
  MainShotPool[100] = {PlayfieldLeft + 100, 100, 30, 1};
  CheckCollisions();
  // Each main-shot contact scores 60 and drains FrameSeconds times 3 from the boss.
  EXPECT_EQ(Score, 60);
  EXPECT_NEAR(boss.hitPoints, hp - FrameSeconds * 3, 1e-4);
  EXPECT_EQ(MainShotPool[100].active, 1) << "a main shot flies on";
  EXPECT_EQ(boss.hitFlag, 1);

  TripleShotPool[0] = {PlayfieldLeft + 100, 110, 0, 10, 1};
  CheckCollisions();
  // The main shot, still active, hits again for 60 more; the triple shot adds 250 and is retired
  // to SpentShotX.
  EXPECT_EQ(Score, 60 + 60 + 250);
  EXPECT_EQ(TripleShotPool[0].active, 0);
  EXPECT_EQ(TripleShotPool[0].x, SpentShotX);
}

TEST_F(Weapons, PowerUpPickedOnlyBelowY50) {
  PowerUpItem = {PlayerX, 50, 100, 1, 0};
  PlayerY = 60;
  CheckCollisions();
  // Item y must exceed 50; at 51 it is picked up for 2555 points, and UpdatePowerUp then applies
  // the power.
  EXPECT_EQ(PowerUpItem.collected, 0);
  PowerUpItem.y = 51;
  CheckCollisions();
  EXPECT_EQ(PowerUpItem.collected, 1);
  EXPECT_EQ(Score, 2555);
  UpdatePowerUp();
  EXPECT_EQ(WeaponPowered, 1);
  EXPECT_EQ(PowerUpItem.active, 0);
}

TEST_F(Weapons, MainShotKeepsMovingPastItsLastBand) {
  MainShotRecord& shot = MainShotPool[10];
  shot = {PlayfieldLeft + 100, 300, 205, 1};
  CheckCollisions();
  // A record with field 205 moves 5 right and 6 up, while record 160 with field 260 moves 3 left.
  EXPECT_EQ(shot.x, PlayfieldLeft + 105);
  EXPECT_EQ(shot.y, 294);
  MainShotRecord& inner = MainShotPool[160];
  inner = {PlayfieldLeft + 100, 300, 260, 1};
  CheckCollisions();
  EXPECT_EQ(inner.x, PlayfieldLeft + 97);
  EXPECT_EQ(inner.y, 294);
}

TEST_F(Weapons, ScoreIsCappedAndHighScoreFollows) {
  HighScore = 500;
  Score = ScoreCap - 10;
  AddScore(2555);
  EXPECT_EQ(Score, ScoreCap);
  EXPECT_EQ(HighScore, ScoreCap);
  GameMode = {0, 0};
  Score = 0;
  // With GameMode {0, 0}, AddScore adds nothing.
  AddScore(100);
  EXPECT_EQ(Score, 0);
}

TEST_F(Weapons, ContinuePromptParksWideShotsAndStopsTheShip) {
  PlayerEnergy = 0;
  WideShotPool[5].active = 1;
  WideShotPool[40].active = 1;
  ShowContinuePrompt();
  EXPECT_EQ(ContinueShown, 1);
  EXPECT_EQ(Paused, 1);
  EXPECT_EQ(PlayerAlive, 0);
  EXPECT_EQ(WideShotPool[5].active, 0);
  // Record 5 is parked while record 40 keeps flying.
  EXPECT_EQ(WideShotPool[40].active, 1);
}

}  // namespace
