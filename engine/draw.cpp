// The screen, the picture object table, blits, wipes, text and present;
// reading a picture is picture_load.cpp's.
#include <algorithm>
#include <cstring>

#include "engine/layout.h"
#include "engine/velDraw.h"
#include "engine/velSound.h"
#include "engine/velSystem.h"
#include "platform/display.h"
#include "platform/system_files.h"
#include "platform/text.h"
#include "platform/window.h"

// Every blit is cut to this rectangle before it is drawn. Screen sets it to the whole screen.
ClipRectangle ClipRect;
// The part of the back buffer that Present sends to the window. Screen sets it to the whole back
// buffer.
ClipRectangle PresentSrcRect;
ClipRectangle PresentDestRect;
// While progress is nonzero, Present draws one wipe step before each present and PollKey reports
// every key as idle.
WipeRecord WipeState;

namespace velDraw {

// Screen fills slots below FirstPictureSlot with screen-sized surfaces, and LoadObject puts
// pictures in the slots after them. LoadObject treats a picture slot as taken while its name is
// non-empty.
velDrawObject Objects[ObjectCount];

namespace {
// This is null until Screen succeeds and again after Release. Every drawing call returns at once
// while it is null.
plat::Surface* backBuffer = nullptr;
bool deviceUp = false;
int screenW = 0, screenH = 0;
int vsync = 0;
// SwapObject reloads a picture with this colour key. Restore sets it from the slot's own stored
// key before each reload.
int loadColorKey = 0;
// Restore runs at most once between presents, so several lost blits in one frame restore the
// surfaces only once. Present clears this flag.
bool restoredThisPresent = false;
// Everything drawn into the back buffer since the last clear lies inside
// `drawn`; outside it the buffer is black, so a clear blackens just that.
ClipRectangle drawn;

// A rectangle of all zeros counts as empty, and that is how `drawn` marks a buffer with nothing
// drawn since the last clear.
bool IsEmpty(const ClipRectangle& r) { return r.right <= r.left || r.bottom <= r.top; }

// The result is the bounding box of both rectangles. For example, drawn (10,10,20,20) and r
// (0,15,5,30) give (0,10,20,30).
void MarkDrawn(const ClipRectangle& r) {
  if (IsEmpty(r)) return;
  if (IsEmpty(drawn)) {
    drawn = r;
    return;
  }
  drawn = {std::min(drawn.left, r.left), std::min(drawn.top, r.top), std::max(drawn.right, r.right),
           std::max(drawn.bottom, r.bottom)};
}

// The font description lives from the screen's set-up to shutdown; the face
// carries over from one text run to the next when none is named.
bool fontReady = false;
plat::TextStyle font;
bool textBegun = false;

const char* const InternalNames[4] = {"内部用１", "内部用２", "内部用３", "内部用４"};

// COLORREF (0x00BBGGRR) to our pixel value.
uint32_t KeyPixel(int colorRef) {
  // Red sits in the low byte, so 0x0000FF gives Rgb(255, 0, 0) and 0x800000 gives blue 128.
  const uint32_t c = static_cast<uint32_t>(colorRef);
  return plat::Rgb(c & 255, (c >> 8) & 255, (c >> 16) & 255);
}

// Every field is reset, the name included, so LoadObject sees the slot as free again.
void ClearSlot(velDrawObject& o) {
  plat::DestroySurface(o.surface);
  o = velDrawObject{};
}

// If the read fails, the slot is left untouched. The key is kept in two forms: as the COLORREF for
// later reloads and as a pixel value on the surface.
bool FillSlot(velDrawObject& o, const char* name, int colorKey) {
  plat::Surface* s = ReadPicture(name);
  if (!s) return false;
  o.surface = s;
  o.width = static_cast<uint16_t>(s->width);
  o.height = static_cast<uint16_t>(s->height);
  o.colorKey = colorKey;
  s->colorKey = KeyPixel(colorKey);
  return true;
}

// The slot keeps its name, so the picture is read again under it.
int SwapObject(int slot) {
  velDrawObject& o = Objects[slot];
  plat::DestroySurface(o.surface);
  o.surface = nullptr;
  // The name must end within its array before it is used to build a path.
  if (strnlen(o.name, sizeof o.name) >= sizeof o.name)
    return velSystem::ReportError("velDraw::SwapObject", "ファイル名またはリソース名が長すぎます");
  // The reload uses loadColorKey rather than the slot's stored key. Restore sets loadColorKey
  // first.
  if (!FillSlot(o, o.name, loadColorKey))
    return velSystem::ReportError("velDraw::SwapObject", "BMPファイルを読み込めません");
  return 1;
}

int ScreenError(const char* message) { return velSystem::ReportError("velDraw::Screen", message); }

// Clips to ClipRect, then blits when everything lies inside both surfaces.
void ClippedBlit(int x, int y, int slot, int sx1, int sy1, int sx2, int sy2, bool keyed) {
  if (!backBuffer || slot < 0 || slot >= ObjectCount) return;
  const plat::Surface* src = Objects[slot].surface;
  if (!src) return;
  // Clip cuts the area only against ClipRect. The checks below refuse the whole blit if any part
  // falls outside either surface.
  const BlitArea b = Clip(x, y, sx1, sy1, sx2, sy2);
  if (b.Empty()) return;
  // A rectangle outside either surface is refused whole.
  if (b.sx1 < 0 || b.sy1 < 0 || b.sx2 > src->width || b.sy2 > src->height) return;
  if (b.x < 0 || b.y < 0 || b.x + (b.sx2 - b.sx1) > backBuffer->width || b.y + (b.sy2 - b.sy1) > backBuffer->height)
    return;
  const int dx = static_cast<int>(b.x), dy = static_cast<int>(b.y);
  // The destination is recorded before the blit, so the next ClearScreen blackens it.
  MarkDrawn({dx, dy, dx + static_cast<int>(b.sx2 - b.sx1), dy + static_cast<int>(b.sy2 - b.sy1)});
  // A lost blit triggers a restore but is not retried, so that picture is missing from this frame.
  if (plat::Blit(backBuffer, dx, dy, src, static_cast<int>(b.sx1), static_cast<int>(b.sy1), static_cast<int>(b.sx2),
                 static_cast<int>(b.sy2), keyed) == plat::BlitResult::Lost)
    Restore();
}

void DrawWipe() {
  WipeRecord& w = WipeState;
  if (w.type == CoverWipe) {
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 10; ++c) PutObject(c * 64, r * 48, 0, (w.progress - 1) * 64, 0, w.progress * 64, 48);
  } else if (w.type == RevealWipe) {
    const int step = w.steps > 0 ? w.steps : 1;  // a zero step count would never leave the loop
    // Every `step` rows, a strip progress + 1 rows high is copied from slot 1. With steps 10 and
    // progress 4, rows 0 to 4, 10 to 14 and so on show.
    for (int y = 0; y < screenH; y += step) PutObjectOpaque(0, y, 1, 0, y, screenW, y + w.progress + 1);
  }
  w.progress += w.direction;
  // After StartCoverWipe, progress runs from 1 to 10, one step per present, for ten presents. It
  // then reaches 11 and the wipe ends.
  if ((w.direction < 0 && w.progress < 1) || (w.direction > 0 && w.progress > 10)) {
    w.progress = 0;
    w.direction = 0;
  }
}
}  // namespace

const plat::Surface* BackBuffer() { return backBuffer; }

int Screen(int width, int height, int) {
  backBuffer = nullptr;
  deviceUp = false;
  restoredThisPresent = false;
  screenW = width;
  screenH = height;
  // The clip and deviceUp are set before any surface exists, so Release still runs after a failure
  // part-way through.
  SetClip(0, 0, width, height);
  deviceUp = true;
  if (!plat::ScreenSurface()) return ScreenError("表画面が生成できません");
  plat::Surface* back = plat::CreateSurface(width, height);
  if (!back) return ScreenError("裏画面が生成できません");
  static const char* const failures[4] = {"Bufferスプライトが生成できません", "Screenスプライトが生成できません",
                                          "Fontスプライトが生成できません", "Fontバッファスプライトが生成できません"};
  for (int i = 0; i < 4; ++i) {
    // Old internal surfaces are freed first, so calling Screen again does not keep the previous
    // ones.
    ClearSlot(Objects[i]);
    plat::Surface* s = plat::CreateSurface(width, height);
    if (!s) {
      plat::DestroySurface(back);
      // On failure backBuffer stays null, which keeps all drawing off. Slots made before this one
      // keep their new surfaces.
      return ScreenError(failures[i]);
    }
    Objects[i].surface = s;
    std::strncpy(Objects[i].name, InternalNames[i], sizeof Objects[i].name - 1);
    Objects[i].colorKey = 0;
    Objects[i].width = static_cast<uint16_t>(width);
    Objects[i].height = static_cast<uint16_t>(height);
  }
  backBuffer = back;
  drawn = {};
  // All picture slots are emptied here, so every picture has to be loaded again after Screen.
  for (int i = FirstPictureSlot; i < ObjectCount; ++i) ClearSlot(Objects[i]);
  PresentSrcRect = {0, 0, width, height};
  // The destination is offset by the window's client origin.
  PresentDestRect = {ClientOriginX, ClientOriginY, ClientOriginX + width, ClientOriginY + height};
  velSound::Init();
  velSound::ClearObjects();
  velSound::InitMidi();
  velSystem::InitWaits();
  InitFonts();
  plat::ReportSystemFiles();  // what is missing of the system's faces and soundfont, said at start
  return 1;
}

int LoadObject(const char* name, int) {
  // The name must fit in the 31-byte array with its terminator, which means at most 30 characters.
  if (!name || std::strlen(name) >= sizeof Objects[0].name)
    return velSystem::ReportError("velDraw::LoadObject", "ファイル名またはリソース名が長すぎます");
  int slot = FirstPictureSlot;
  while (slot < ObjectCount && Objects[slot].name[0] != '\0') ++slot;
  if (slot == ObjectCount) return velSystem::ReportError("velDraw::LoadObject", "オブジェクト数が多過ぎます");
  velDrawObject& o = Objects[slot];
  // The name is stored before the read. A slot whose read fails keeps the name, and the search
  // above passes over it.
  std::strncpy(o.name, name, sizeof o.name - 1);
  // New pictures are loaded with colour key 0, whatever SetColorKey last set.
  if (!backBuffer || !FillSlot(o, name, 0))
    return velSystem::ReportError("velDraw::LoadObject", "BMPファイルを読み込めません");
  return slot;
}

void Restore() {
  if (!backBuffer || restoredThisPresent) return;
  restoredThisPresent = true;
  plat::RestoreScreen();
  if (backBuffer->lost) plat::RestoreSurface(backBuffer);
  for (int i = 0; i < FirstPictureSlot; ++i)
    if (Objects[i].surface && Objects[i].surface->lost) plat::RestoreSurface(Objects[i].surface);
  // Only lost picture slots with a name are reloaded, each from its own name and key. loadColorKey
  // is left holding the last of those keys.
  for (int i = FirstPictureSlot; i < ObjectCount; ++i) {
    velDrawObject& o = Objects[i];
    if (o.name[0] == '\0' || !o.surface || !o.surface->lost) continue;
    plat::RestoreSurface(o.surface);
    SetColorKey(o.colorKey);
    SwapObject(i);
  }
}

void Release() {
  if (!deviceUp) return;
  // Every slot, internal ones included, is freed and its name cleared.
  for (velDrawObject& o : Objects) ClearSlot(o);
  plat::DestroySurface(backBuffer);
  backBuffer = nullptr;
  restoredThisPresent = false;
  if (FullScreen) plat::LeaveFullScreen();
  deviceUp = false;
}

void SetClip(int left, int top, int right, int bottom) { ClipRect = {left, top, right, bottom}; }
void SetColorKey(int color) { loadColorKey = color; }
int GetDesktopDepth() { return plat::DesktopDepth(); }

void PutObject(int x, int y, int slot, int sx1, int sy1, int sx2, int sy2) {
  ClippedBlit(x, y, slot, sx1, sy1, sx2, sy2, true);
}

void PutObjectOpaque(int x, int y, int slot, int sx1, int sy1, int sx2, int sy2) {
  ClippedBlit(x, y, slot, sx1, sy1, sx2, sy2, false);
}

void ClearScreen() {
  if (!backBuffer) return;
  // Only the bounding box of what was drawn is filled. `drawn` is reset only when the fill
  // succeeds, so a lost fill leaves the area to be cleared next time.
  if (plat::Fill(backBuffer, drawn.left, drawn.top, drawn.right, drawn.bottom, 0) == plat::BlitResult::Lost)
    Restore();
  else
    drawn = {};
}

void CaptureScreen(int slot, int left, int top, int right, int bottom) {
  if (!backBuffer || slot < 0 || slot >= ObjectCount || !Objects[slot].surface) return;
  // The rectangle is copied to the slot's origin without clipping or marking anything drawn. The
  // reveal wipe reads its blinds from slot 1.
  if (plat::Blit(Objects[slot].surface, 0, 0, backBuffer, left, top, right, bottom, false) == plat::BlitResult::Lost)
    Restore();
}

void Present() {
  if (!backBuffer) return;
  if (WipeState.progress != 0) DrawWipe();
  const ClipRectangle& s = PresentSrcRect;
  if (plat::PresentToWindow(backBuffer, s.left, s.top, s.right, s.bottom, vsync != 0) == plat::BlitResult::Lost)
    Restore();
  // The flag is cleared after each present, so a loss in the next frame can restore the surfaces
  // again.
  restoredThisPresent = false;
}

void StartCoverWipe() {
  // The wipe type is not touched here. Only progress and direction start the covering run.
  WipeState.progress = 1;
  WipeState.direction = 1;
}

void SetVSync(int flag) { vsync = flag; }

void InitFonts() { fontReady = true; }

void FreeFont() {
  fontReady = false;
  textBegun = false;
  plat::ShutdownText();
}

void BeginText(int face, int height, int escapement, int bold, int italic, int underline) {
  if (!fontReady || !backBuffer) return;
  // A face number other than 0 or 1 keeps the face from the previous text run.
  if (face == 0) font.face = plat::Face::Mincho;
  if (face == 1) font.face = plat::Face::Gothic;
  font.height = height;
  font.escapementDegrees = escapement;
  // Bold is on only for exactly 1, while italic and underline are on for any nonzero value.
  font.bold = bold == 1;
  font.italic = italic != 0;
  font.underline = underline != 0;
  textBegun = true;
}

void SetTextColor(uint32_t textColor, uint32_t backColor, int transparent) {
  font.color = KeyPixel(static_cast<int>(textColor));
  font.background = KeyPixel(static_cast<int>(backColor));
  font.transparent = transparent == 1;
}

void PutText(int x, int y, const char* text) {
  if (!textBegun || !backBuffer || !text) return;
  // The extent of the text is not measured, so the whole buffer is marked drawn and the next
  // ClearScreen blackens all of it.
  MarkDrawn({0, 0, backBuffer->width, backBuffer->height});
  plat::DrawText(backBuffer, x, y, text, font);
}

void EndText() { textBegun = false; }

void PutTextLine(int x, int y, const char* text) {
  BeginText(1, 12, 0, 0, 0, 0);
  // Transparency is off here, so the text is drawn in white on a dark blue background.
  SetTextColor(0xFFFFFF, 0x800000, 0);
  PutText(x, y, text);
  EndText();
}

}  // namespace velDraw
