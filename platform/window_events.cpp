// SDL's events turned into the window's messages.
#include <SDL.h>

#include <algorithm>

#include "platform/keys.h"
#include "platform/window_state.h"

namespace plat {

namespace {

// Letters and digits become their uppercase character codes, so SDLK_c gives 'A' + 2 = 'C'; F1 to
// F12 are counted from KeyF1, so SDLK_F3 gives KeyF1 + 2. Any key not listed gives 0, which
// QueueKey drops.
int MapKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return KeyF1 + (k - SDLK_F1);
  switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyReturn;
    case SDLK_ESCAPE: return KeyEscape;
    case SDLK_SPACE: return KeySpace;
    case SDLK_BACKSPACE: return KeyBack;
    case SDLK_TAB: return KeyTab;
    case SDLK_LEFT: return KeyLeft;
    case SDLK_RIGHT: return KeyRight;
    case SDLK_UP: return KeyUp;
    case SDLK_DOWN: return KeyDown;
    // Left and right modifier keys share one code each, so either Shift, Ctrl or Alt sets the same
    // entry.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return KeyShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return KeyControl;
    case SDLK_LALT:
    case SDLK_RALT: return KeyAlt;
    case SDLK_PAUSE: return KeyPause;
    case SDLK_PAGEUP: return KeyPageUp;
    case SDLK_PAGEDOWN: return KeyPageDown;
    case SDLK_HOME: return KeyHome;
    case SDLK_END: return KeyEnd;
    case SDLK_INSERT: return KeyInsert;
    case SDLK_DELETE: return KeyDelete;
    default: return 0;
  }
}

}  // namespace

// Keeps the point inside the client area: with a width of 640, x = -5 becomes 0 and x = 700
// becomes 639.
void ClampToClient(int& x, int& y) {
  x = std::clamp(x, 0, W().desc.clientWidth - 1);
  y = std::clamp(y, 0, W().desc.clientHeight - 1);
}

// Index 0 is the left button and 1 the right. An up is posted only for a button still marked held,
// so a button that was not down sends nothing.
void ReleaseHeldButtons() {
  static const uint32_t ups[2] = {MsgLButtonUp, MsgRButtonUp};
  for (int b = 0; b < 2; ++b)
    if (W().mouseHeld[b]) {
      W().mouseHeld[b] = false;
      PostMessage(ups[b]);
    }
}

void QueueMouseButton(int button, bool down, bool doubleClick) {
  // TranslateSdlEvent passes -1 for the middle button and any other button, and those return here.
  if (button < 0 || button > 1) return;
  static const uint32_t downs[2] = {MsgLButtonDown, MsgRButtonDown};
  static const uint32_t dbls[2] = {MsgLButtonDblClk, MsgRButtonDblClk};
  static const uint32_t ups[2] = {MsgLButtonUp, MsgRButtonUp};
  // The held mark is set before posting so that ReleaseHeldButtons can later send the missing up
  // for a press whose release never arrives.
  W().mouseHeld[button] = down;
  // A double click posts the double-click message instead of the down, never both.
  PostMessage(down ? (doubleClick ? dbls[button] : downs[button]) : ups[button]);
}

void QueueKey(int key, bool down, bool alt) {
  // 0 is MapKey's "no key", and a value of KeyCount or more would fall outside the keys array.
  if (key <= 0 || key >= KeyCount) return;
  // A press with Alt held, F10, or Alt itself becomes a system key down; every release is a plain
  // MsgKeyUp.
  if (down)
    PostMessage((alt || key == KeyF10 || key == KeyAlt) ? MsgSysKeyDown : MsgKeyDown, key);
  else
    PostMessage(MsgKeyUp, key);
}

// A close (SDL_QUIT, SDL_WINDOWEVENT_CLOSE) is not read here: window.cpp
// notes it as SDL sends it, even when SDL's queue has no room for it.
void TranslateSdlEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      QueueKey(MapKey(e.key.keysym.sym), e.type == SDL_KEYDOWN, (e.key.keysym.mod & KMOD_ALT) != 0);
      break;
    case SDL_MOUSEMOTION: {
      PostMessage(MsgSetCursor);
      int x = e.motion.x, y = e.motion.y;
      ClampToClient(x, y);
      PostMessage(MsgMouseMove, 0, PackPoint(x, y));
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : -1;
      // Only exactly two clicks count as a double click, so a third click posts a plain down.
      QueueMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN, e.button.clicks == 2);
      break;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: PostMessage(MsgActivateApp, 1); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // The ups go first, so both buttons are released before deactivation, giving the three
          // messages of MostMessagesOfAnEvent.
          ReleaseHeldButtons();
          PostMessage(MsgActivateApp, 0);
          break;
        case SDL_WINDOWEVENT_MOVED: PostMessage(MsgMove, 0, PackPoint(e.window.data1, e.window.data2)); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: ShowScreen(); break;
        // A repaint shows the screen again and asks for the cursor to be set anew.
        case SDL_WINDOWEVENT_EXPOSED:
          ShowScreen();
          PostMessage(MsgSetCursor);
          break;
        case SDL_WINDOWEVENT_ENTER: PostMessage(MsgSetCursor); break;
        default: break;
      }
      break;
    default: break;
  }
}

}  // namespace plat
