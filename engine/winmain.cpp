// Start-up, the main loop and the window procedure.
#include <cstdio>
#include <string>

#include "engine/game_doors.h"
#include "engine/layout.h"
#include "engine/random.h"
#include "engine/velDraw.h"
#include "engine/velSound.h"
#include "engine/velSystem.h"
#include "platform/clock.h"
#include "platform/music.h"
#include "platform/surface.h"
#include "platform/window.h"

namespace {
constexpr char Title[] = "VELKOR";
constexpr char IconPicture[] = "IMAGE/MAIN.BMP";
// Put into words before the game starts, so that asking allocates nothing.
const std::string MusicStatus = "status midi mode";

using SceneFn = void (*)();
// Each scene id maps to its per-frame function. Any other id, such as SceneNone or the unused
// numbers between the listed ones, gives null, and RunLoopPass then runs no scene that pass.
SceneFn SceneFunction(int scene) {
  switch (scene) {
    case SceneTitle: return RunTitle;
    case SceneStage1: return RunStage1;
    case SceneStage2: return RunStage2;
    case SceneEnding: return RunEnding;
    case SceneStage3: return RunStage3;
    case SceneShipSelect: return RunShipSelect;
    default: return nullptr;
  }
}

// Reads the low 16 bits as a signed value: 0xFFF6 gives -10. A window dragged partly past the left
// or top edge therefore gets a negative origin rather than one near 65535.
int Low16Signed(intptr_t v) {
  int x = static_cast<int>(v & 0xFFFF);
  return x >= 32768 ? x - 65536 : x;
}
}  // namespace

// Globals are reset before the single-instance check. A narrow layout forces windowed mode with
// WindowOptions 3: bit 0 keeps the window from being topmost and bit 1 keeps frames running while
// inactive.
bool StartProgram() {
  velSystem::ResetGlobals();
  if (!velSystem::CheckSingleInstance(Title)) return false;
  if (NarrowLayout) {
    WindowOptions = 3;
    FullScreen = 0;
  }
  plat::WindowDesc desc;
  desc.title = Title;
  desc.fullScreen = FullScreen != 0;
  desc.clientWidth = ScreenWidth;
  desc.clientHeight = ScreenHeight;
  desc.proc = WindowProc;
  plat::Surface* icon = velDraw::ReadPicture(IconPicture);
  desc.icon = icon;
  const bool created = plat::CreateGameWindow(desc);
  // The icon surface is destroyed whether or not the window was created.
  plat::DestroySurface(icon);
  if (!created) return false;
  MainWindow = true;
  if (!FullScreen) plat::SetWindowTopmost((WindowOptions & 1) == 0);
  // Seeded from calendar seconds, so two runs started within the same second share one random
  // sequence.
  SeedRandom(static_cast<unsigned>(plat::CalendarSeconds()));
  velSystem::EnableIme(0);
  plat::BlockScreenSaver();
  LoadAssets();
  return true;
}

// A pending message always goes before a game frame, so a pass handles at most one message or one
// frame step.
bool RunLoopPass() {
  plat::Message m;
  if (plat::PeekMessage(m)) {
    if (m.msg == plat::MsgQuit) return false;
    plat::DispatchMessage(m);
    return true;
  }
  // While inactive with bit 1 clear, the pass blocks until a message arrives, which pauses the
  // game.
  if (ActiveFlag == 0 && (WindowOptions & 2) == 0) {
    plat::WaitMessage();
    return true;
  }
  // Once shutdown has begun nothing is left to draw with: wait for the quit.
  if (ShutdownDone) {
    plat::WaitMessage();
    return true;
  }
  if (PreviousScene == 0 && CurrentScene != 0) {
    SceneEntered = 1;
    PreviousScene = CurrentScene;
  }
  bool ran = false;
  // During a covering wipe no scene function runs. Each pass presents one wipe step, and once the
  // present has set the direction back to 0, the pending NextScene becomes current.
  if (WipeState.direction == 1) {
    velDraw::Present();
    ++CoverWipeSteps;
    if (WipeState.direction == 0) CurrentScene = NextScene;
  } else if (SceneFn fn = SceneFunction(CurrentScene)) {
    if (velSystem::IsFrameDue()) {
      ++SceneCalls;
      fn();
      ran = true;
    } else {
      velSystem::YieldUntilFrame();
    }
  }
  // After a scene switch, SceneEntered stays 1 until a scene call runs with the scene unchanged.
  // The new scene's first call therefore sees 1, and the flag clears after that call.
  if (CurrentScene != PreviousScene)
    SceneEntered = 1;
  else if (ran)
    SceneEntered = 0;
  PreviousScene = CurrentScene;

  // In windowed mode the cursor is hidden over the client area. CursorShown makes ShowCursor run
  // only when the cursor crosses the edge.
  if (!FullScreen && !ShutdownDone) {
    int x, y;
    plat::GetCursorPos(x, y);
    const bool inside =
        x >= ClientOriginX && x < ClientOriginX + ScreenWidth && y >= ClientOriginY && y < ClientOriginY + ScreenHeight;
    if (inside && CursorShown == 1) {
      plat::ShowCursor(false);
      CursorShown = 0;
    } else if (!inside && CursorShown == 0) {
      plat::ShowCursor(true);
      CursorShown = 1;
    }
  }
  return true;
}

int WinMain() {
  if (!StartProgram()) {
    // A second copy leaves quietly; a game that cannot be shown says why and fails.
    if (plat::WindowFailure().empty()) return 0;
    std::fprintf(stderr, "%s\n", plat::WindowFailure().c_str());
    return 1;
  }
  while (RunLoopPass()) {
  }
  return 0;
}

intptr_t WindowProc(uint32_t msg, uintptr_t wparam, intptr_t lparam) {
  using namespace plat;
  switch (msg) {
    case MsgDestroy:
      PostQuitMessage();
      MainWindow = false;
      return 0;
    case MsgMove:
      ClientOriginX = Low16Signed(lparam);
      ClientOriginY = Low16Signed(lparam >> 16);
      PresentDestRect = {ClientOriginX, ClientOriginY, ClientOriginX + ScreenWidth, ClientOriginY + ScreenHeight};
      break;
    case MsgClose:
      // The first close sets CloseState to 1 and shuts down. A later close with CloseState still 1
      // shuts down again, and other states skip it. The window is destroyed in every case.
      if (CloseState == 0) {
        CloseState = 1;
        velSystem::Shutdown();
      } else if (CloseState == 1) {
        velSystem::Shutdown();
      }
      DestroyGameWindow();
      return 0;
    case MsgActivateApp:
      velSystem::SetActive(wparam ? 1 : 0);
      // On deactivation a hidden cursor is shown again, so it is not left hidden over other
      // windows.
      if (!wparam && CursorShown == 0) {
        ShowCursor(true);
        CursorShown = 1;
      }
      return 0;
    case MsgSetCursor:
      // In full screen the cursor is hidden on every set-cursor message, and the default handler
      // is skipped.
      if (FullScreen) {
        ShowCursor(false);
        return 1;
      }
      break;
    case MsgKeyDown:
      HandleKeyDown(static_cast<int>(wparam));
      break;
    case MsgKeyUp:
      // LastKey clears only when the released key is the one last pressed.
      if (static_cast<int>(wparam) == LastKey) LastKey = 0;
      break;
    case MsgSysKeyDown:
      // With SysKeyMode 0, system keys are swallowed before the default handler sees them.
      if (SysKeyMode == 0) return 0;
      break;
    case MsgSysCommand:
      // Screen-saver requests are refused. The low four bits of the command are masked off before
      // comparing.
      if ((wparam & 0xFFF0) == SysCmdScreenSave) return 0;
      break;
    case MsgMouseMove:
      // Unlike MsgMove, these words are read unsigned, in the range 0 to 65535.
      MouseX = static_cast<int>(lparam & 0xFFFF);
      MouseY = static_cast<int>((lparam >> 16) & 0xFFFF);
      break;
    case MsgLButtonDown: MouseLeftHeld = 1; break;
    case MsgRButtonDown: MouseRightHeld = 1; break;
    case MsgLButtonUp: MouseLeftHeld = 0; break;
    case MsgRButtonUp: MouseRightHeld = 0; break;
    case MsgLButtonDblClk:
    // Double clicks are swallowed, so button state comes only from the down and up messages.
    case MsgRButtonDblClk: return 0;
    case MsgMusicNotify:
      // Only successful notifications while MIDI is open are acted on. The prebuilt status string
      // is sent, and a mode reply beginning with "st" hands over to OnMidiNotify.
      if (wparam == MusicNotifySuccessful && MidiOpen == 1) {
        std::string mode;
        SendMusicCommand(MusicStatus, &mode);
        if (mode.rfind("st", 0) == 0) velSound::OnMidiNotify();
      }
      break;
    default: break;
  }
  return DefaultWindowProc(msg, wparam, lparam);
}
