// A failed allocation while a file's path is put together is a failed load,
// told as any other, and the game goes on: the next load finds room again.
// This program's operator new can be made to fail once, on the calling
// thread, so that the real loaders meet std::bad_alloc where they build a path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/velDraw.h"
#include "engine/velSound.h"
#include "engine/velSystem.h"
#include "platform/msgbox.h"
#include "platform/music.h"
#include "platform/paths.h"
#include "tests/engine/fixtures.h"
#include "tests/engine/test_scenes.h"
#include "tests/harness/harness.h"

namespace {
thread_local bool failNextAllocation = false;

void* Allocate(std::size_t bytes) {
  if (failNextAllocation) {
    failNextAllocation = false;
    throw std::bad_alloc();
  }
  if (void* p = std::malloc(bytes ? bytes : 1)) return p;
  throw std::bad_alloc();
}

void* AllocateOrNull(std::size_t bytes) noexcept {
  try {
    return Allocate(bytes);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
}  // namespace

// Every form but the aligned ones (left to the library, which pairs them with
// its own), so that whatever one form allocates another may free. Out of line:
// inlined where a pointer from operator new is freed, the call to free would
// look mismatched to the compiler.
void* operator new(std::size_t bytes) {
  return Allocate(bytes);
}
void* operator new[](std::size_t bytes) {
  return Allocate(bytes);
}
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
  return AllocateOrNull(bytes);
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
  return AllocateOrNull(bytes);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}

namespace {

class NoRoomForAPath : public ::testing::Test {
 protected:
  void SetUp() override {
    test_scenes::Reset();
    dir.Write("IMAGE/BESIDE.BMP", fixtures::SolidBmp(2, 2, 0xFFFFFF));
    dir.Write("SOUND/BESIDE.WAV", fixtures::Wav(2205));
    dir.Write("MIDI/FIRST.MID", fixtures::Song(3000));
    dir.Write("MIDI/BESIDE.MID", fixtures::Song(3000));
    plat::SetExeDir(dir.Path());
    run.Start();
    plat::ClearBoxLog();
  }
  void TearDown() override { failNextAllocation = false; }
  std::string LastBox() { return plat::BoxLog().empty() ? "" : plat::BoxLog().back().text; }
  fixtures::TempDir dir;
  harness::Run run{false};
};

// Each file lies only beside the game, with no built-in copy to fall back on,
// and the first allocation of each load is the one that fails.
TEST_F(NoRoomForAPath, APictureASoundOrASongIsNotLoadedAndTheNextLoadIs) {
  failNextAllocation = true;
  EXPECT_EQ(velDraw::LoadObject("IMAGE/BESIDE.BMP", 1), 0);
  EXPECT_FALSE(failNextAllocation);
  EXPECT_EQ(LastBox(), "velDraw::LoadObject : BMPファイルを読み込めません");
  EXPECT_EQ(velDraw::LoadObject("IMAGE/BESIDE.BMP", 1), velDraw::FirstPictureSlot + 1);

  failNextAllocation = true;
  EXPECT_EQ(velSound::LoadObject("SOUND/BESIDE.WAV", 1), -1);
  EXPECT_FALSE(failNextAllocation);
  EXPECT_EQ(LastBox(), "velSound::LoadObject : WAVEリソースが見つかりません");
  EXPECT_EQ(velSound::LoadObject("SOUND/BESIDE.WAV", 1), 0);

  // A song that cannot be named is not opened, and the one playing stops, as
  // when a song is missing.
  velSound::PlayMidi("MIDI/FIRST.MID", 1);
  ASSERT_EQ(MidiOpen, 1);
  failNextAllocation = true;
  velSound::PlayMidi("MIDI/BESIDE.MID", 1);
  EXPECT_FALSE(failNextAllocation);
  EXPECT_EQ(MidiOpen, 0);
  EXPECT_FALSE(plat::MusicIsOpen());
  velSound::PlayMidi("MIDI/BESIDE.MID", 1);
  EXPECT_EQ(MidiOpen, 1);
  EXPECT_EQ(plat::MusicPath(), dir.Path() + "MIDI/BESIDE.MID");
}

}  // namespace
