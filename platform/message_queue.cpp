// The window's message queue as a ring of fixed size, and its rules when full.
#include "platform/message_queue.h"

namespace plat {
namespace {

// The mouse's messages: each only sets what the next of its kind sets again.
bool IsMotion(uint32_t msg) { return msg == MsgSetCursor || msg == MsgMouseMove; }
bool EndsTheGame(uint32_t msg) { return msg == MsgClose || msg == MsgQuit; }

}  // namespace

bool MessageQueue::Take(Message& out) {
  if (count == 0) return false;
  out = slots[head];
  head = (head + 1) % Size;
  --count;
  return true;
}

void MessageQueue::Post(const Message& m) {
  if (count == Size && !MakeRoomFor(m)) {
    size_t newest;
    if (!EndsTheGame(m.msg) || Waits(m.msg) || !FindNewestOrdinary(newest)) return;
    Remove(newest);
  }
  At(count) = m;
  ++count;
}

// The messages on the shorter side of `i` move up by one.
void MessageQueue::Remove(size_t i) {
  if (i < count / 2) {
    for (; i > 0; --i) At(i) = At(i - 1);
    head = (head + 1) % Size;
  } else {
    for (; i + 1 < count; ++i) At(i) = At(i + 1);
  }
  --count;
}

// First a motion overridden by one of its kind in the same run of motions,
// which nothing else is read between; then one overridden by any later one.
bool MessageQueue::MakeRoomFor(const Message& m) {
  for (const bool sameRun : {true, false})
    for (size_t i = 0; i < count; ++i)
      if (IsMotion(At(i).msg) && Overridden(i, m, sameRun)) {
        Remove(i);
        return true;
      }
  return false;
}

// Whether a later message of the motion at `i`'s kind, or the one `coming`,
// follows it (with only motions between, for `sameRun`).
bool MessageQueue::Overridden(size_t i, const Message& coming, bool sameRun) const {
  const uint32_t kind = At(i).msg;
  size_t j = i + 1;
  while (j < count && At(j).msg != kind && (!sameRun || IsMotion(At(j).msg))) ++j;
  return j < count ? At(j).msg == kind : coming.msg == kind;
}

bool MessageQueue::FindNewestOrdinary(size_t& found) const {
  for (size_t i = count; i-- > 0;)
    if (!EndsTheGame(At(i).msg)) {
      found = i;
      return true;
    }
  return false;
}

// Each message posted to a full ring takes the place of a mouse message
// that a later one of its kind follows: every one but the newest of each
// kind, and a message posted leaves one fewer of those at most.
bool MessageQueue::HasRoom(size_t n) const {
  if (Size - count >= n) return true;
  size_t cursors = 0, moves = 0;
  for (size_t i = 0; i < count; ++i) {
    cursors += At(i).msg == MsgSetCursor;
    moves += At(i).msg == MsgMouseMove;
  }
  const size_t repeated = (cursors > 0 ? cursors - 1 : 0) + (moves > 0 ? moves - 1 : 0);
  return Size - count + repeated >= n;
}

bool MessageQueue::Waits(uint32_t msg) const {
  for (size_t i = 0; i < count; ++i)
    if (At(i).msg == msg) return true;
  return false;
}

}  // namespace plat
