// The score, the high score, and the game mode that lets points count.
#pragma once

struct GameModeState {
  int mode = 0;
  int second = 0;
};

extern int Score;
extern int HighScore;
extern GameModeState GameMode;
constexpr int ScoreCap = 999999999;

// Adds points while the game mode lets them count, never past ScoreCap; the
// high score follows the score.
void AddScore(int points);
