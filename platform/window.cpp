// The window and its message queue, on SDL or headless.
#include "platform/window.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/driver_list.h"
#include "platform/surface.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/lock.h"
#include "platform/music.h"
#include "platform/window_state.h"

namespace plat {
namespace {

// Set by SDL's events as they are sent, before its queue (of 65,535
// events) takes them or, when full, drops them, and by SIGINT and SIGTERM:
// a request to close (the window's close button or a signal) is never lost,
// however many events came while nothing read the queue.
std::atomic<bool> closeAsked{false};
// Until the window is made there is nothing to close: a signal ends the game
// at once, holding nothing the system does not free (the lock, the display's
// connection).
std::atomic<bool> windowMade{false};

int NoteClose(void*, SDL_Event* e) {
  if (e->type == SDL_QUIT || (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_CLOSE))
    closeAsked.store(true);
  return 0;
}

// On whichever thread the signal finds: it only sets a flag, or ends the game.
void OnCloseSignal(int) {
  if (!windowMade.load()) _exit(0);
  closeAsked.store(true);
}

// SDL's waiting events into the window's ring, each only while the ring has
// room for all it may make (the rest wait in SDL's queue, which holds 65,535),
// and a close asked for since.
void TakeSdlEvents() {
  SDL_PumpEvents();
  SDL_Event e;
  while (W().queue.HasRoom(MostMessagesOfAnEvent) &&
         SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
    TranslateSdlEvent(e);
  if (closeAsked.exchange(false)) PostMessage(MsgClose);
}

void PumpEvents() {
  RunKeyScript();
  if (PollRaiseRequest()) RaiseGameWindow();
  PollMusic();
  if (W().sdlVideo) TakeSdlEvents();
}

// A driver that makes no window anyone can see is taken only when named in
// SDL_VIDEODRIVER, never as the fallback of a machine without a display.
bool ShowsNothing(const std::string& driver) {
  if (!DriverShowsNothing(driver.c_str())) return false;
  const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return !DriverListNames(named ? named : "", driver.c_str());
}

void DestroyVideo() {
  WindowState& w = W();
  if (w.texture) SDL_DestroyTexture(w.texture);
  if (w.renderer) SDL_DestroyRenderer(w.renderer);
  if (w.window) SDL_DestroyWindow(w.window);
  w.texture = nullptr;
  w.renderer = nullptr;
  w.window = nullptr;
}

// The icon as the window gets it: the picture scaled down, nearest pixel (so
// that the key colour stays exact), to at most MaxIconSide a side. Empty when
// there is none or no memory for it.
Surface IconOfSaneSize(const Surface& picture) {
  Surface icon;
  const int longer = std::max(picture.width, picture.height);
  if (longer <= 0) return icon;
  const int64_t scale = std::max(longer, MaxIconSide);  // the picture's pixels per MaxIconSide pixels of the icon
  try {
    icon.width = std::max<int>(1, static_cast<int>(int64_t{picture.width} * MaxIconSide / scale));
    icon.height = std::max<int>(1, static_cast<int>(int64_t{picture.height} * MaxIconSide / scale));
    icon.pixels.resize(static_cast<size_t>(icon.width) * icon.height);
  } catch (const std::bad_alloc&) {
    return Surface{};
  }
  icon.colorKey = picture.colorKey;
  for (int y = 0; y < icon.height; ++y)
    for (int x = 0; x < icon.width; ++x)
      icon.Row(y)[x] = picture.At(static_cast<int>(x * scale / MaxIconSide), static_cast<int>(y * scale / MaxIconSide));
  return icon;
}

// The icon's key colour (black) becomes transparent, as it is in a blit.
void SetSdlIcon(SDL_Window* window, const Surface& icon) {
  std::vector<uint32_t> argb;
  try {
    argb.resize(icon.pixels.size());
  } catch (const std::bad_alloc&) {
    return;
  }
  std::transform(icon.pixels.begin(), icon.pixels.end(), argb.begin(),
                 [key = icon.colorKey](uint32_t p) { return p == key ? 0 : p | 0xFF000000u; });
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), icon.width, icon.height, 32, icon.width * 4,
                                                      SDL_PIXELFORMAT_ARGB8888);
  if (!s) return;
  SDL_SetWindowIcon(window, s);
  SDL_FreeSurface(s);
}

bool Fail(const std::string& why) {
  DestroyVideo();
  W().failure = "VELKOR: " + why;
  return false;
}
bool FailSdl(const std::string& what) { return Fail(what + ": " + SDL_GetError()); }
const char* const NoDisplay = "no X or Wayland display found (VELKOR_HEADLESS=1 runs without a picture)";
}  // namespace

bool DriverShowsNothing(const char* driver) {
  return !driver || !std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy") || !std::strcmp(driver, "evdev");
}

WindowState& W() {
  static WindowState w;
  return w;
}

bool CreateGameWindow(const WindowDesc& desc) {
  WindowState& w = W();
  w.desc = desc;
  w.queue.Clear();
  w.keys.fill(false);
  w.failure.clear();
  w.icon = desc.icon ? IconOfSaneSize(*desc.icon) : Surface{};
  if (!Headless()) {
    if (!w.sdlVideo) {
      EndGameWhenDisplayIsLost();
      const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return named && *named ? FailSdl(std::string("the video driver named in SDL_VIDEODRIVER cannot start"))
                               : Fail(NoDisplay);
      if (ShowsNothing(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return Fail(NoDisplay);
      }
      SDL_AddEventWatch(NoteClose, nullptr);
      w.sdlVideo = true;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // A window manager may make the window any size (maximised, tiled, full
    // screen, dragged, or out of full screen again): the picture is scaled
    // into whatever it is given. A window of fixed size is floated by tiling
    // window managers and, out of full screen, kept at the desktop's size,
    // which may hang past the screen's edge and over its bars. It is made
    // hidden and shown once whole.
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, width = desc.clientWidth,
        height = desc.clientHeight;
    if (desc.fullScreen) {
      // A borderless window over the whole desktop, made full screen below:
      // the picture is scaled into it with black bars.
      flags |= SDL_WINDOW_BORDERLESS;
      x = y = 0;
      GetDesktopSize(width, height);
    }
    w.window = SDL_CreateWindow(desc.title.c_str(), x, y, width, height, flags);
    if (!w.window) return FailSdl("the game window cannot be made");
    w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED);
    if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
    if (w.renderer) {
      SDL_RenderSetLogicalSize(w.renderer, desc.clientWidth, desc.clientHeight);
      w.texture = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                    desc.clientWidth, desc.clientHeight);
    }
    if (!w.texture) return FailSdl("the game window cannot be drawn in");
    // Once the renderer is made, which may make the window anew, and before
    // the window is full screen, where SDL gives a window manager no least
    // size (one that takes the game out of full screen then finds none). The
    // picture's size is the least a window manager should offer, but SDL on
    // Wayland also holds the window's own buffer to it whatever size the
    // compositor gives, and a tiling compositor then cuts what falls outside
    // the tile.
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "wayland") != 0)
      SDL_SetWindowMinimumSize(w.window, desc.clientWidth, desc.clientHeight);
    if (desc.fullScreen) SDL_SetWindowFullscreen(w.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (!w.icon.pixels.empty()) SetSdlIcon(w.window, w.icon);
    SDL_ShowWindow(w.window);
    SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
    SDL_RenderClear(w.renderer);
    SDL_RenderPresent(w.renderer);
    SDL_DisableScreenSaver();
  }
  w.desc.icon = nullptr;
  DestroySurface(w.screen);
  w.screen = CreateSurface(desc.clientWidth, desc.clientHeight);
  w.exists = true;
  windowMade.store(true);
  LoadKeyScript();
  w.mouseHeld[0] = w.mouseHeld[1] = false;
  PostMessage(MsgActivateApp, 1);
  PostMessage(MsgSetCursor);
  int x = 0, y = 0;
  if (w.window) SDL_GetWindowPosition(w.window, &x, &y);
  PostMessage(MsgMove, 0, PackPoint(x, y));
  return true;
}

bool HasWindow() { return W().exists; }
const std::string& WindowFailure() { return W().failure; }

const Surface* WindowIcon() { return W().icon.pixels.empty() ? nullptr : &W().icon; }

void DestroyGameWindow() {
  WindowState& w = W();
  if (!w.exists) return;
  w.exists = false;
  DestroyVideo();
  DestroySurface(w.screen);
  w.screen = nullptr;
  if (w.desc.proc) w.desc.proc(MsgDestroy, 0, 0);
}

void LeaveFullScreen() {
  if (W().window && W().desc.fullScreen) {
    SDL_SetWindowFullscreen(W().window, 0);
    SDL_MinimizeWindow(W().window);
  }
}

void RaiseGameWindow() {
  if (W().window) {
    SDL_RestoreWindow(W().window);
    SDL_RaiseWindow(W().window);
  }
}

void SetWindowTopmost(bool topmost) {
  if (W().window) SDL_SetWindowAlwaysOnTop(W().window, topmost ? SDL_TRUE : SDL_FALSE);
}

bool PeekMessage(Message& out) {
  PumpEvents();
  WindowState& w = W();
  if (!w.queue.Take(out)) return false;
  // The key state follows the messages as they are taken from the queue.
  if (out.msg == MsgKeyDown || out.msg == MsgSysKeyDown) w.keys[out.wparam % KeyCount] = true;
  if (out.msg == MsgKeyUp) w.keys[out.wparam % KeyCount] = false;
  return true;
}

void PostMessage(uint32_t msg, uintptr_t wparam, intptr_t lparam) { W().queue.Post({msg, wparam, lparam}); }
void PostQuitMessage() { PostMessage(MsgQuit); }

void WaitMessage() {
  PumpEvents();
  if (!W().queue.Empty()) return;
  if (W().sdlVideo) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, 50)) TranslateSdlEvent(e);
    TakeSdlEvents();
  } else {
    SleepMs(1);
  }
}

bool CloseRequested() {
  if (!W().sdlVideo) return false;
  // SDL's queue is taken into the ring as far as it has room: no close, key
  // or click is lost unless both fill, however long the work runs.
  TakeSdlEvents();
  return W().queue.Waits(MsgClose);
}

bool CloseAsked() { return closeAsked.load(); }

void CloseOnSignals() {
  if (Headless()) return;
  for (const int which : {SIGINT, SIGTERM}) {
    struct sigaction action {};
    sigaction(which, nullptr, &action);
    if (action.sa_handler != SIG_DFL) continue;
    action.sa_handler = OnCloseSignal;
    action.sa_flags = SA_RESTART;
    sigaction(which, &action, nullptr);
  }
}

intptr_t DispatchMessage(const Message& m) {
  if (!W().desc.proc) return 0;
  return W().desc.proc(m.msg, m.wparam, m.lparam);
}

intptr_t DefaultWindowProc(uint32_t msg, uintptr_t, intptr_t) {
  if (msg == MsgClose) DestroyGameWindow();
  return 0;
}

bool IsKeyDown(int key) { return key > 0 && key < KeyCount && W().keys[key]; }

void GetCursorPos(int& x, int& y) {
  if (W().sdlVideo) {
    SDL_GetGlobalMouseState(&x, &y);
    // Over a scaled picture: the window's origin plus the picture's pixel.
    if (W().renderer) {
      int left = 0, top = 0;
      float px = 0, py = 0;
      SDL_GetWindowPosition(W().window, &left, &top);
      SDL_RenderWindowToLogical(W().renderer, x - left, y - top, &px, &py);
      x = left + static_cast<int>(std::floor(px));
      y = top + static_cast<int>(std::floor(py));
    }
    return;
  }
  x = W().headlessCursorX;
  y = W().headlessCursorY;
}

void ShowCursor(bool show) {
  if (W().sdlVideo) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void ConfineCursor(bool on) {
  if (W().window) SDL_SetWindowGrab(W().window, on ? SDL_TRUE : SDL_FALSE);
}

void GetDesktopSize(int& w, int& h) {
  SDL_DisplayMode mode;
  if (W().sdlVideo && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    w = mode.w;
    h = mode.h;
    return;
  }
  w = 1024;
  h = 768;
}

void EnableTextInput(bool on) {
  if (!W().sdlVideo) return;
  if (on)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

void BlockScreenSaver() {
  if (W().sdlVideo) SDL_DisableScreenSaver();
}

}  // namespace plat
