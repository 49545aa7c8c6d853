// Every routine the families' lists and the enemies' shots name exists under
// its own name: these tables have external linkage, so the compiler keeps
// them and the linker must find each routine; a missing one fails the link of
// the game tests.
#include "bullets/bullet_routines.h"

using Routine = const void*;
#define VELKOR_DIRECT(name)                                                      \
  reinterpret_cast<Routine>(Spawn##name), reinterpret_cast<Routine>(Move##name), \
      reinterpret_cast<Routine>(Draw##name),
#define VELKOR_TIMED(name) reinterpret_cast<Routine>(Time##name), VELKOR_DIRECT(name)
#define VELKOR_ROUTINE(name) reinterpret_cast<Routine>(name)

extern const Routine BulletPoolRoutines[];
const Routine BulletPoolRoutines[] = {
    VELKOR_BURST_ROUTINES(VELKOR_DIRECT) VELKOR_RAMP_ROUTINES(VELKOR_DIRECT)
        VELKOR_SPREAD_ROUTINES(VELKOR_DIRECT) VELKOR_WHIP_ROUTINES(VELKOR_DIRECT)
            VELKOR_AIMED_ROUTINES(VELKOR_TIMED) VELKOR_RING_ROUTINES(VELKOR_TIMED)
                VELKOR_RADIAL_ROUTINES(VELKOR_TIMED) VELKOR_FAN_ROUTINES(VELKOR_TIMED)
                    VELKOR_TWO_WAY_ROUTINES(VELKOR_TIMED) VELKOR_STRAIGHT_ROUTINES(VELKOR_TIMED)
                        VELKOR_CURVE_ROUTINES(VELKOR_TIMED)};

extern const Routine EnemyShotRoutines[];
const Routine EnemyShotRoutines[] = {
    VELKOR_ROUTINE(TimeEnemyAimed01),    VELKOR_ROUTINE(TimeEnemyAimed02),
    VELKOR_ROUTINE(TimeEnemyAimed03),    VELKOR_ROUTINE(SpawnEnemyAimed01),
    VELKOR_ROUTINE(SpawnEnemyAimed02),   VELKOR_ROUTINE(SpawnEnemyAimed03),
    VELKOR_ROUTINE(MoveEnemyAimed01),    VELKOR_ROUTINE(MoveEnemyAimed02),
    VELKOR_ROUTINE(MoveEnemyAimed03),    VELKOR_ROUTINE(DrawEnemyAimed01),
    VELKOR_ROUTINE(DrawEnemyAimed02),    VELKOR_ROUTINE(DrawEnemyAimed03),
    VELKOR_ROUTINE(SpawnEnemyMissile),   VELKOR_ROUTINE(MoveEnemyMissile),
    VELKOR_ROUTINE(DrawEnemyMissile),    VELKOR_ROUTINE(SpawnEnemyMissileFan),
    VELKOR_ROUTINE(MoveEnemyMissileFan), VELKOR_ROUTINE(DrawEnemyMissileFan)};
