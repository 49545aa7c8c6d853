// The collision step: pickups, and what the player's shots and bombs strike.
#pragma once
#include "world/hit_box.h"

// How one kind of player shot hurts what it meets. Boss entries are indexed
// by BossIndex (Stage1, Stage2, Stage3).
struct WeaponRules {
  HitBox enemyA;
  HitBox enemyB;
  float enemyBDrain;  // hit points per second of contact
  int bossRight[3];   // right edge of the boss box, from the boss's x
  int bossPoints[3];
  float bossDrain;
  bool spentOnBoss;
  bool sparks;
};
extern const WeaponRules FiveWayRules, TripleRules, WideRules, OptionRules, MainRules, BombRules;

// Tests one shot at (sx, sy) against the enemies and the bosses, scoring and
// draining; true when a boss hit used the shot up.
bool StrikeTargets(int sx, int sy, const WeaponRules& rules);

// Pickups, then the player's shots moved and striking.
void CheckCollisions();
void MarkStage1BossHit();
void MarkStage2BossHit();
void MarkStage3BossHit();
void CollectPowerUp();
void CollectEnemyACoin(int i);
void DestroyEnemyA(int i);
void DestroyEnemyB(int i);
void DestroyEnemyC(int i);
void DestroyEnemyCLeftArm(int i);
void DestroyEnemyCRightArm(int i);
