// The window's queue while nothing reads it: a flood of mouse moves loses no
// key, click or close, nor where the mouse was at each; keys with the mouse
// moving between them are kept until only the mouse's newest messages are
// left beside them; a queue full of keys still takes a close.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/headless.h"
#include "platform/message_queue.h"
#include "platform/window.h"

namespace {

void Drain() {
  for (plat::Message m; plat::PeekMessage(m);) {
  }
}

TEST(MessageQueue, AFloodOfMovesLosesNoKeyClickOrCloseNorWhereTheMouseWas) {
  Drain();
  // Places inside the smallest window another test makes.
  const int flood = 3 * static_cast<int>(plat::MessageQueue::Size);
  for (int i = 0; i < flood; ++i) plat::InjectMouseMove(i % 10, 1);
  plat::InjectMouseMove(5, 6);
  plat::InjectMouseButton(0, true);
  plat::InjectKeyDown('Z');
  for (int i = 0; i < flood; ++i) plat::InjectMouseMove(i % 10, 2);
  plat::InjectMouseMove(7, 8);
  plat::InjectClose();
  std::vector<uint32_t> others;
  intptr_t mouse = -1, atClick = -1;
  for (plat::Message m; plat::PeekMessage(m);) {
    if (m.msg == plat::MsgMouseMove) {
      mouse = m.lparam;
      continue;
    }
    others.push_back(m.msg);
    if (m.msg == plat::MsgLButtonDown) atClick = mouse;
  }
  plat::InjectKeyUp('Z');
  plat::InjectMouseButton(0, false);
  Drain();
  EXPECT_EQ(others, (std::vector<uint32_t>{plat::MsgLButtonDown, plat::MsgKeyDown, plat::MsgClose}));
  EXPECT_EQ(atClick, plat::PackPoint(5, 6));
  EXPECT_EQ(mouse, plat::PackPoint(7, 8));
}

TEST(MessageQueue, KeysBetweenMovesGiveWayOnlyToTheMousesNewestMessages) {
  Drain();
  // Every motion in a window is two messages.
  const int keysPosted = 2 * static_cast<int>(plat::MessageQueue::Size);
  for (int i = 0; i < keysPosted; ++i) {
    plat::InjectKeyDown('A' + i % 26);
    plat::PostMessage(plat::MsgSetCursor);
    plat::InjectMouseMove(i % 10, 3);
  }
  int keys = 0, cursors = 0, outOfOrder = 0;
  intptr_t mouse = -1;
  for (plat::Message m; plat::PeekMessage(m);) {
    if (m.msg == plat::MsgKeyDown) outOfOrder += m.wparam != static_cast<uintptr_t>('A' + keys++ % 26);
    if (m.msg == plat::MsgSetCursor) ++cursors;
    if (m.msg == plat::MsgMouseMove) mouse = m.lparam;
  }
  for (int k = 'A'; k <= 'Z'; ++k) plat::InjectKeyUp(k);
  Drain();
  // The first keys, in order, in every slot but the mouse's two.
  EXPECT_EQ(keys, static_cast<int>(plat::MessageQueue::Size) - 2);
  EXPECT_EQ(outOfOrder, 0);
  EXPECT_EQ(cursors, 1);
  EXPECT_EQ(mouse, plat::PackPoint((keysPosted - 1) % 10, 3));
}

TEST(MessageQueue, AQueueFullOfKeysStillTakesACloseAndAQuit) {
  Drain();
  for (size_t i = 0; i < plat::MessageQueue::Size + 10; ++i) plat::InjectKeyDown('A' + static_cast<int>(i % 26));
  plat::InjectClose();
  plat::PostQuitMessage();
  plat::InjectClose();  // one already waits
  size_t keys = 0;
  std::vector<uint32_t> ends;
  for (plat::Message m; plat::PeekMessage(m);) {
    if (m.msg == plat::MsgKeyDown)
      ++keys;
    else
      ends.push_back(m.msg);
  }
  for (int k = 'A'; k <= 'Z'; ++k) plat::InjectKeyUp(k);
  Drain();
  EXPECT_EQ(keys, plat::MessageQueue::Size - 2);
  EXPECT_EQ(ends, (std::vector<uint32_t>{plat::MsgClose, plat::MsgQuit}));
}

}  // namespace
