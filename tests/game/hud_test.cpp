// The score panel and the ranking read back from the back buffer, with digit
// strips painted one colour per digit.
#include "game/hud.h"

#include "game/player.h"
#include "game/scenes.h"
#include "game/score.h"
#include "game/stage.h"
#include "tests/game/game_fixture.h"

namespace {

using gametest::GameRun;
using gametest::PlantPicture;

// Each strip is painted one flat colour per digit, so a single back-buffer pixel tells which digit
// the panel blitted there.
constexpr int LargeDigitsIndex = 94;  // SUJI09_2 in the load order
constexpr int SmallDigitsIndex = 91;  // MYMY

// Large digits differ only in red (0x40 to 0x49) and small digits only in green (0x20 to 0x29), so
// the two sets and LabelColour never share a colour and each lookup is unambiguous.
uint32_t LargeColour(int d) {
  return plat::Rgb(0x40 + d, 0x80, 0xC0);
}
uint32_t SmallColour(int d) {
  return plat::Rgb(0x10, 0x20 + d, 0x30);
}
const uint32_t LabelColour = plat::Rgb(0xAA, 0xBB, 0xCC);

class Hud : public GameRun {
 protected:
  // On the large strip digit d fills columns 20d to 20d+20 over the full height; on the small
  // strip it fills a 7-pixel cell at 7d+8 on rows 70 to 80, so digit 3 covers x 29 to 36.
  void PaintDigits() {
    plat::Surface* large = PlantPicture(PicSUJI09_2, LargeDigitsIndex, 200, 25);
    for (int d = 0; d < 10; ++d) plat::Fill(large, 20 * d, 0, 20 * d + 20, 25, LargeColour(d));
    plat::Surface* small = PlantPicture(PicMYMY, SmallDigitsIndex, 240, 80);
    for (int d = 0; d < 10; ++d) plat::Fill(small, 7 * d + 8, 70, 7 * d + 15, 80, SmallColour(d));
    plat::Fill(small, 200, 70, 224, 80, LabelColour);
  }
  // The digit whose colour the back buffer shows at (x, y), or -1.
  int LargeDigitAt(int x, int y) {
    // Scans all ten colours; a background pixel or the label colour matches none and yields -1.
    for (int d = 0; d < 10; ++d)
      if (run->BackPixel(x, y) == LargeColour(d)) return d;
    return -1;
  }
  int SmallDigitAt(int x, int y) {
    for (int d = 0; d < 10; ++d)
      if (run->BackPixel(x, y) == SmallColour(d)) return d;
    return -1;
  }
};

TEST_F(Hud, ScorePanelShowsEightScoreDigitsNineHighAndEnergy) {
  EnterStage1();
  ASSERT_TRUE(WaitForWipeEnd());
  PaintDigits();
  Score = 123456789;
  HighScore = 987654321;
  PlayerEnergy = 42;
  run->Frame();
  // The leading score digit is clipped away at the playfield's left edge.
  EXPECT_NE(LargeDigitAt(PlayfieldLeft - 10, 12), 1);
  // Score cells start at PlayfieldLeft-20 on a 20-pixel pitch, so cell j is sampled at its middle;
  // j=1 lands at PlayfieldLeft+10 and reads 2, the second digit of 123456789.
  for (int j = 1; j < 9; ++j) EXPECT_EQ(LargeDigitAt(PlayfieldLeft - 20 + 20 * j + 10, 12), j + 1) << j;
  // High-score cells sit on a 10-pixel pitch from PlayfieldLeft+160, sampled 3 pixels into each
  // 7-wide glyph; j=0 reads 9 and j=8 reads 1.
  for (int j = 0; j < 9; ++j) EXPECT_EQ(SmallDigitAt(PlayfieldLeft + 160 + 10 * j + 3, 10), 9 - j) << j;
  // Energy 42 shows as three zero-padded digits, 0 then 4 then 2.
  EXPECT_EQ(SmallDigitAt(PlayfieldLeft + 280 + 3, 10), 0);
  EXPECT_EQ(SmallDigitAt(PlayfieldLeft + 290 + 3, 10), 4);
  EXPECT_EQ(SmallDigitAt(PlayfieldLeft + 300 + 3, 10), 2);
  EXPECT_EQ(run->BackPixel(PlayfieldLeft + 260, 10), LabelColour);
}

TEST_F(Hud, NegativeEnergyDrawsNoDigitsButTheLabel) {
  EnterStage1();
  ASSERT_TRUE(WaitForWipeEnd());
  PaintDigits();
  PlayerEnergy = -1;
  Paused = 0;
  ContinueShown = 1;  // keep the prompt from pausing this frame
  run->Frame();
  // These pixels fall inside the first two energy cells, which show no digit colour.
  EXPECT_EQ(SmallDigitAt(PlayfieldLeft + 283, 10), -1);
  EXPECT_EQ(SmallDigitAt(PlayfieldLeft + 293, 10), -1);
  EXPECT_EQ(run->BackPixel(PlayfieldLeft + 260, 10), LabelColour);
}

TEST_F(Hud, RankingRowsReadFromTheScreen) {
  EnterStage1();
  ASSERT_TRUE(WaitForWipeEnd());
  PaintDigits();
  HighScore = 75000000;
  ChangeScene(SceneEnding, 60);
  ASSERT_TRUE(WaitForWipeEnd());
  StageClock = 400;
  run->Frame();
  const int rows[] = {100000000, 75000000, 30000000};
  for (int k = 0; k < 3; ++k) {
    const int y = 225 + 40 * k + 12;
    // Each row is 40 pixels below the last, sampled 12 pixels into the 25-pixel glyph height; the
    // rank cell reads 1 to 3.
    EXPECT_EQ(LargeDigitAt(PlayfieldLeft + 10 + 10, y), k + 1);
    int value = 0;
    // Builds the number digit by digit, so a -1 from an unpainted cell skews the value and fails
    // the check; 75000000 is drawn with a leading 0.
    for (int j = 0; j < 9; ++j) value = value * 10 + LargeDigitAt(PlayfieldLeft + 90 + 20 * j + 10, y);
    EXPECT_EQ(value, rows[k]);
  }
}

}  // namespace
