#!/usr/bin/env bash
# The game on a display of its own, in four parts:
#
#   fills WIDE NARROW  on X (Xvfb): the picture fills the window whatever size
#                      it is given, scaled with its aspect kept and centred on
#                      black: the narrow window resized by another client,
#                      then made full screen and maximised by a window manager
#                      (openbox) and given back its own size, never less; the
#                      wide one resized. Each copy ends with its display killed
#                      under it: exit 1 with one line saying that the display
#                      was lost.
#   lost WIDE NARROW   the display killed at moments all through start-up:
#                      exit 1 with one line on standard error, never a signal.
#   sway WIDE NARROW   on a Wayland compositor (sway, headless), the game a
#                      client of it, not through X: the whole picture in every
#                      size the compositor gives, far below the picture's own:
#                      the narrow window tiled in a column of a 1920x1080
#                      screen split seven ways, of a 1366x768 one split four
#                      ways, in a third of the screen's height, and floating
#                      at 240x400; the wide one out of full screen and back in.
#   i3 WIDE NARROW     on X under a tiling window manager (i3) with its bar:
#                      the wide game taken out of full screen and back, twice,
#                      never to be made smaller than its picture, and the
#                      narrow window tiled in a seventh of the screen.
#
# A shot of the window is compared with the title as first shown: the box
# around its pixels that are not black, scaled and centred as the picture must
# be, is where the shot's must be, and all else is black. Under sway and i3
# the shot is of the screen where the window manager put the window, so a
# picture larger than that, cut or hanging past it, or a window that leaves
# it, fails too. A tile's size is made by the size of the screen (sway) or by
# other windows beside the game (i3): the game is told the same either way.
set -u
mode=$1 wide=$2 narrow=$3
source "$(dirname "$0")/isolate.sh"
source "$(dirname "$0")/private_x.sh"
dir=$(mktemp -d)
mkdir "$dir/run"  # a runtime folder with no Wayland display in it
xpid= wmpid= gpid=
trap '[ -n "$gpid" ] && kill -9 $gpid 2>/dev/null; [ -n "$wmpid" ] && kill $wmpid 2>/dev/null;
      [ -n "$xpid" ] && kill $xpid 2>/dev/null; wait; rm -rf "$dir"' EXIT
export XDG_RUNTIME_DIR=$dir/run SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY VELKOR_HEADLESS SDL_VIDEODRIVER VELKOR_KEYS
# Under the leak sanitizer the display's client leaves leaks it suppresses;
# the count of those would be lines of standard error the game did not say.
[ -n "${LSAN_OPTIONS:-}" ] && export LSAN_OPTIONS="$LSAN_OPTIONS:print_suppressions=0"
status=0
fail() { echo "FAIL: $*"; status=1; }

start_x() {  # [WxH]: a display of 1280x1024 or WxH, named in DISPLAY once it takes clients
  start_xvfb "$dir/display" -screen 0 "${1:-1280x1024}x24"
  xpid=$xvfb_pid
}

start_game() {  # EXE: in the background, its standard error in $dir/err
  timeout -k 5 120 "${isolate[@]}" "$1" >/dev/null 2>"$dir/err" &
  gpid=$!
}

# Ends a game that needs no lost display to end: it must have run until then.
end_game() {  # WHAT
  kill $gpid
  wait $gpid
  local code=$?
  gpid=
  echo "$1: exit $code"
  [ "$code" -eq 0 ] || { cat "$dir/err"; fail "$1: the game did not run to its end"; }
}

# Kills the display under the game (it leaves no files behind when asked to
# end rather than killed outright, and its clients see the same) and waits for
# the game: exit 1, one line on standard error, a line that is WORDS (a
# pattern). Prints what happened.
display_lost() {  # WHAT WORDS
  kill $xpid
  wait $xpid 2>/dev/null
  xpid=
  [ -n "$wmpid" ] && wait $wmpid 2>/dev/null
  wmpid=
  wait $gpid
  local code=$? said
  gpid=
  said=$(cat "$dir/err")
  echo "$1: exit $code: $said"
  [ "$code" -eq 1 ] && [ "$(grep -c . <<<"$said")" -eq 1 ] && grep -q "^VELKOR: $2" <<<"$said" ||
    fail "$1: not one line of a lost display and exit 1"
}

# Where the window is shown, W H X Y on the screen: as the X server has it,
# or as the window manager placed it (i3, sway).
wm=x
area() {
  case $wm in
    x) xwininfo -id "$wid" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
                                /Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h, x, y }' ;;
    i3) i3-msg -t get_tree | jq -r --argjson wid "$wid" '.. | objects | select(.window? == $wid) | .rect |
                                                          "\(.width) \(.height) \(.x) \(.y)"' ;;
    sway) swaymsg -t get_tree | jq -r '.. | objects | select(.name? == "VELKOR" and .shell? == "xdg_shell") |
            "\(.window_rect.width) \(.window_rect.height) \(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y)"' ;;
  esac
}
size() { area | awk '{ print $1 "x" $2 }'; }

box() {  # the box around the pixels that are not black where the window is shown: W H X Y
  local w h x y
  read -r w h x y <<<"$(area)"
  [ -n "$y" ] || return 1
  case $wm in
    x) import -window "$wid" "$dir/shot.png" ;;
    i3) import -window root -crop "$(printf '%dx%d%+d%+d' "$w" "$h" "$x" "$y")" +repage "$dir/shot.png" ;;
    sway) grim -g "$x,$y ${w}x$h" "$dir/shot.png" ;;
  esac 2>/dev/null && convert "$dir/shot.png" -format '%@' info: 2>/dev/null | tr 'x+' '  '
}

# The title as first shown, once two shots half a second apart agree, in a
# window of WxH (the picture's own size unless given): ref_* is the box of
# its pixels that are not black in the picture's own pixels.
reference() {  # PICTURE_W PICTURE_H [W H]
  local w=${3:-$1} h=${4:-$2} last= now i
  for ((i = 0; i < 60; i++)); do
    now=$(box)
    [ "$(size)" = "${w}x$h" ] && [ -n "$now" ] && [ "$now" = "$last" ] && break
    last=$now
    sleep 0.5
  done
  client_w=$1 client_h=$2
  read -r ref_w ref_h ref_x ref_y <<<"$(awk -v cw=$1 -v ch=$2 -v w=$w -v h=$h -v box="$now" '
    BEGIN { split(box, b, " "); s = w / cw < h / ch ? w / cw : h / ch
            printf "%.2f %.2f %.2f %.2f", b[1] / s, b[2] / s, (b[3] - (w - cw * s) / 2) / s, (b[4] - (h - ch * s) / 2) / s }')"
  echo "title at ${w}x$h: picture box $now, ${ref_w}x$ref_h+$ref_x+$ref_y in the picture's pixels"
  # The title's picture, 360x480, shows: a black window would fill any box.
  awk -v w="$ref_w" -v h="$ref_h" 'BEGIN { exit !(w >= 300 && h >= 400) }' || fail "the title is not shown"
}

# Waits for the window to be WxH (any size when not given) and its picture to
# be the title scaled into it, aspect kept and centred (within a pixel or
# three of rounding).
fills() {  # WHAT [W H]
  local want= got= size= w h i
  for ((i = 0; i < 120; i++)); do
    read -r w h _ <<<"$(area)"
    size=${w:-0}x${h:-0}
    [ $# -eq 3 ] && w=$2 h=$3
    want=$(awk -v cw=$client_w -v ch=$client_h -v w=$w -v h=$h -v bw=$ref_w -v bh=$ref_h -v bx=$ref_x -v by=$ref_y '
      BEGIN { s = w / cw < h / ch ? w / cw : h / ch
              printf "%d %d %d %d", bw * s, bh * s, (w - cw * s) / 2 + bx * s, (h - ch * s) / 2 + by * s }')
    got=$(box)
    [ "$size" = "${w}x$h" ] && awk -v a="$want" -v b="$got" 'BEGIN {
      n = split(a, x, " "); if (split(b, y, " ") != 4) exit 1
      for (i = 1; i <= n; i++) if (x[i] - y[i] > 3 || y[i] - x[i] > 3) exit 1 }' && break
    sleep 0.25
  done
  echo "$1: window $size, picture box $got, wanted ${w}x$h and $want"
  [ $i -lt 120 ] || fail "$1: the picture does not fill the window"
}

resize() { xdotool windowmove "$wid" 0 0 windowsize "$wid" "$1" "$2"; }

find_window() {
  wid=$(timeout 60 xdotool search --sync --name '^VELKOR$' 2>/dev/null | head -1)
  [ -n "$wid" ] || fail "no game window"
}

skip() { echo "skipped: $*"; exit 77; }

# A headless sway of its own, showing one screen of WxH, run as a user that is
# not root (as root, as nobody), its socket in WAYLAND_DISPLAY once it takes
# clients, and no X display. Skips where it cannot start.
start_sway() {  # WxH
  command -v sway >/dev/null && command -v grim >/dev/null || skip "sway or grim is not installed"
  local run=$dir/sway as=() i
  mkdir -m 700 "$run"
  if [ "$(id -u)" -eq 0 ]; then
    id nobody >/dev/null 2>&1 || skip "no user but root to run the compositor as"
    chmod 711 "$dir"
    chown nobody "$run"
    as=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
  fi
  printf 'output HEADLESS-1 mode %s\ndefault_border none\ndefault_floating_border none\nxwayland disable\n' "$1" \
    >"$run/config"
  env -i PATH="$PATH" HOME="$run" XDG_RUNTIME_DIR="$run" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_RENDERER=pixman "${as[@]}" sway -c "$run/config" >"$dir/sway.log" 2>&1 &
  wmpid=$!
  for ((i = 0; i < 200; i++)); do
    SWAYSOCK=$(ls "$run"/sway-ipc.*.sock 2>/dev/null | head -1)
    [ -n "$SWAYSOCK" ] && swaymsg -s "$SWAYSOCK" -t get_outputs >/dev/null 2>&1 && break
    kill -0 $wmpid 2>/dev/null || break
    sleep 0.1
  done
  WAYLAND_DISPLAY=$(cd "$run" && ls wayland-? 2>/dev/null | head -1)
  if [ -z "$SWAYSOCK" ] || [ -z "$WAYLAND_DISPLAY" ] || ! kill -0 $wmpid 2>/dev/null; then
    cat "$dir/sway.log"
    skip "sway did not start"
  fi
  export SWAYSOCK WAYLAND_DISPLAY XDG_RUNTIME_DIR=$run
  unset DISPLAY
  # On Wayland the GL driver is unloaded with the window before the game
  # ends, so the leak sanitizer finds its leaks in no library it can name,
  # and no suppression keeps them apart from ours: it looks for leaks in the
  # game's other runs.
  [ -n "${LSAN_OPTIONS:-}" ] && export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
  wm=sway
}

# The screen made WxH: a tile alone on it takes all of it.
sway_screen() { swaymsg output HEADLESS-1 mode "$1" >/dev/null; }

# The game's window as a client of the compositor's own, not through X.
find_sway_window() {
  local i
  for ((i = 0; i < 240; i++)); do
    [ -n "$(area)" ] && return
    sleep 0.25
  done
  fail "no game window on Wayland"
}

# Floating at WxH: the client's answer to being floated may overtake the
# first request, so it is made again until the window has the size.
sway_float() {  # W H
  local i
  swaymsg '[title="^VELKOR$"] floating enable' >/dev/null
  for ((i = 0; i < 80; i++)); do
    swaymsg "[title=\"^VELKOR\$\"] resize set $1 $2" >/dev/null
    sleep 0.25
    [ "$(size)" = "$1x$2" ] && break
  done
}

# i3 on a display of 1920x1080 with its bar at the bottom, once it answers.
start_i3() {
  command -v i3 >/dev/null || skip "i3 is not installed"
  local i
  start_x 1920x1080
  rm -f "$dir/i3.sock"
  printf '# i3 config file (v4)\nipc-socket %s\nfont pango:monospace 8\ndefault_border none\ndefault_floating_border none\nbar {\n  position bottom\n}\n' \
    "$dir/i3.sock" >"$dir/i3.config"
  i3 -c "$dir/i3.config" >"$dir/i3.log" 2>&1 &
  wmpid=$!
  for ((i = 0; i < 300; i++)); do
    i3-msg -t get_version >/dev/null 2>&1 && break
    sleep 0.1
  done
  [ $i -lt 300 ] || { tail -n 20 "$dir/i3.log"; fail "i3 does not answer"; }
  wm=i3
}
# Always this test's own i3, at the socket its configuration names.
i3-msg() { command i3-msg -s "$dir/i3.sock" "$@"; }

# The size of the screen less the bar: what a tiled window alone takes.
i3_workspace() { i3-msg -t get_workspaces | jq -r '.[] | select(.focused) | .rect | "\(.width) \(.height)"'; }

# Once i3 manages the game's window (it lists the window in its tree).
find_i3_window() {
  local i
  find_window
  for ((i = 0; i < 200; i++)); do
    [ -n "$(area)" ] && return
    sleep 0.1
  done
  fail "i3 does not manage the game window"
}

if [ "$mode" = fills ]; then
  start_x
  start_game "$narrow"
  find_window
  if [ -n "$wid" ]; then
    reference 360 600
    resize 720 1000 && fills "narrow sized 720x1000" 720 1000
    resize 1000 700 && fills "narrow sized 1000x700" 1000 700
    resize 360 600 && fills "narrow sized back" 360 600
    openbox >/dev/null 2>&1 &
    wmpid=$!
    # Once it manages the window, it lists it.
    for ((i = 0; i < 300; i++)); do
      wmctrl -l 2>/dev/null | grep -q "^$(printf '0x%08x' "$wid") " && break
      sleep 0.1
    done
    wmctrl -i -r "$wid" -b add,fullscreen && fills "narrow made full screen" 1280 1024
    wmctrl -i -r "$wid" -b remove,fullscreen && fills "narrow full screen no more" 360 600
    # Maximised (openbox offers it, as its button does), it takes the screen
    # but for the frame's title bar.
    wmctrl -i -r "$wid" -b add,maximized_vert,maximized_horz
    for ((i = 0; i < 40; i++)); do
      read -r max_w max_h <<<"$(size | tr x ' ')"
      [ "$max_w" -eq 1280 ] && [ "$max_h" -gt 900 ] && break
      sleep 0.25
    done
    fills "narrow maximised" "$max_w" "$max_h"
    wmctrl -i -r "$wid" -b remove,maximized_vert,maximized_horz && fills "narrow maximised no more" 360 600
    grep -q "minimum size: 360 by 600" <<<"$(xprop -id "$wid" WM_NORMAL_HINTS)" ||
      fail "the narrow window may be made smaller than its picture"
  fi
  display_lost "narrow, display killed in play" "the connection to the display was lost$"

  start_x
  start_game "$wide"
  find_window
  if [ -n "$wid" ]; then
    resize 800 600 && reference 800 600
    resize 1000 700 && fills "wide sized 1000x700" 1000 700
    resize 1280 1024 && fills "wide sized 1280x1024" 1280 1024
  fi
  display_lost "wide, display killed in play" "the connection to the display was lost$"
fi

if [ "$mode" = lost ]; then
  # Before the game reaches the display it finds none (or, on a machine with a
  # graphics card, may try the console); after, it has lost it.
  for exe in "$wide" "$narrow"; do
    for ((ms = 0; ms <= 200; ms += 5)); do
      start_x
      start_game "$exe"
      sleep "$(awk -v ms=$ms 'BEGIN { print ms / 1000 }')"
      display_lost "${exe##*/}, display killed ${ms} ms after start" ""
    done
  done
fi

if [ "$mode" = sway ]; then
  start_sway 1920x1080
  start_game "$narrow"
  find_sway_window
  reference 360 600 1920 1080  # alone on the screen, tiled
  sway_screen 274x1080 && fills "narrow in a seventh of 1920x1080" 274 1080
  sway_screen 341x768 && fills "narrow in a quarter of 1366x768" 341 768
  sway_screen 1920x360 && fills "narrow in a third of 1920x1080's height" 1920 360
  sway_screen 1280x1024 && sway_float 240 400 && fills "narrow floating at 240x400" 240 400
  end_game "narrow on Wayland"

  sway_screen 1920x1080
  start_game "$wide"
  find_sway_window
  reference 800 600 1920 1080  # full screen
  swaymsg '[title="^VELKOR$"] fullscreen disable' >/dev/null
  sway_screen 1000x700 && fills "wide out of full screen, tiled in 1000x700" 1000 700
  swaymsg '[title="^VELKOR$"] fullscreen enable' >/dev/null && fills "wide full screen again" 1000 700
  swaymsg '[title="^VELKOR$"] fullscreen disable' >/dev/null
  sway_screen 640x480 && fills "wide out of full screen, tiled in 640x480" 640 480
  end_game "wide on Wayland"
fi

if [ "$mode" = i3 ]; then
  start_i3
  start_game "$wide"
  find_i3_window
  if [ -n "$wid" ]; then
    reference 800 600 1920 1080  # full screen
    read -r ws_w ws_h <<<"$(i3_workspace)"
    for round in 1 2; do
      i3-msg "[id=$wid] fullscreen toggle" >/dev/null && fills "wide out of full screen ($round)" "$ws_w" "$ws_h"
      i3-msg "[id=$wid] fullscreen toggle" >/dev/null && fills "wide full screen again ($round)" 1920 1080
    done
    # Out of full screen, floating or under another window manager, it may
    # be made no smaller than its picture.
    grep -q "minimum size: 800 by 600" <<<"$(xprop -id "$wid" WM_NORMAL_HINTS)" ||
      fail "the wide window may be made smaller than its picture"
  fi
  display_lost "wide under i3, display killed in play" "the connection to the display was lost$"

  start_i3
  start_game "$narrow"
  find_i3_window
  if [ -n "$wid" ]; then
    read -r ws_w ws_h <<<"$(i3_workspace)"
    reference 360 600 "$ws_w" "$ws_h"  # alone on the screen, tiled
    # Six windows beside it: seven columns.
    for ((i = 0; i < 6; i++)); do xmessage "$i" >/dev/null 2>&1 & done
    for ((i = 0; i < 100; i++)); do
      [ "$(i3-msg -t get_tree | jq '[.. | objects | select(.window_properties?.class? == "Xmessage")] | length')" -eq 6 ] &&
        break
      sleep 0.1
    done
    read -r col_w _ <<<"$(area)"
    echo "narrow tiled beside six windows: a column $col_w wide"
    [ "${col_w:-999}" -lt 300 ] || fail "the narrow window is not in a seventh of the screen"
    fills "narrow in a seventh of 1920x1080"
  fi
  display_lost "narrow under i3, display killed in play" "the connection to the display was lost$"
fi
exit $status
