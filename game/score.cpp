// The score and the high score.
#include "game/score.h"

int Score;
int HighScore;
GameModeState GameMode;

void AddScore(int points) {
  if ((GameMode.mode == 1 || GameMode.mode == 2) && (GameMode.second == 0 || GameMode.second == 1)) {
    // Widened so that a score near the cap cannot wrap past it.
    const long long sum = static_cast<long long>(Score) + points;
    Score = sum > ScoreCap ? ScoreCap : static_cast<int>(sum);
  }
  if (Score > ScoreCap) Score = ScoreCap;
  if (Score > HighScore) HighScore = Score;
}
