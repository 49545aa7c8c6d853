#!/usr/bin/env bash
# SIGINT and SIGTERM end the game promptly whatever way it runs: headless,
# headless with the sound device open, in a window (on SDL's dummy video
# driver), where the game shuts down cleanly and exits with 0, and in a window
# while it loads a pack whose every picture is of the largest size, which it
# leaves within a second. The signal comes once the game has opened the last
# picture it loads (the first, while loading), which also shows that it ran.
# Then in a real window on an X display of its own (Xvfb):
#  - a signal at moments all through the game's life, from its first picture
#    (the icon, read before the window is made) on: before the window, while
#    it is made, through the load and at the title. Each ends the game with 0
#    within three seconds, leaving no process and no file behind, and no lock:
#    every copy runs in the same network namespace, where a copy that found
#    the lock taken would leave at once, opening nothing.
#  - the game held still as soon as it opens its first picture while 100,000
#    pointer motions come over its window, more than SDL's own queue of
#    events holds, then one SIGTERM comes after them and the game goes on:
#    that one signal ends it cleanly and at once.
#  - (the first executable only: both read keys alike) the game held still
#    in the first stage while 30,000 key events come, far more than its ring
#    of messages holds, then S: once it has caught up it is paused, and one
#    more S sets it going again. Held still again, 30,000 more and Esc: it
#    ends with 0.
# Each copy of the game runs beside a pack of its own, which no other test
# opens.
# Usage: signal_ends.sh RUNNER EXECUTABLE...
set -u
here=$(dirname "$0")
source "$here/isolate.sh"
if [ "${1:-}" != --inside ]; then exec "${isolate[@]}" "$0" --inside "$@"; fi
shift
runner=$1
shift
first=$1
source "$here/pack_files.sh"
source "$here/private_x.sh"
work=$(mktemp -d)
xvfb_pid= runner_pid=
trap '[ -n "$runner_pid" ] && kill $runner_pid 2>/dev/null; [ -n "$xvfb_pid" ] && kill $xvfb_pid 2>/dev/null;
      wait; rm -rf "$work"' EXIT
picture 4096 24 "$work/largest.bmp"
mkdir "$work/run" "$work/tmp"
status=0

# What the game's copy runs with in a window on the X display.
on_x=(env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u VELKOR_HEADLESS SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$work/run"
      TMPDIR="$work/tmp")

# The state of a process as /proc tells it: T while it is held still.
state() { awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null; }
held_still() {  # PID: true once it is, false after half a minute
  local i
  for ((i = 0; i < 600; i++)); do
    [ "$(state "$1")" = T ] && return 0
    sleep 0.05
  done
  return 1
}
# True once the game has read every message it was sent: it sleeps between
# frames again, so its main thread's count of voluntary context switches
# climbs (it stands still while messages are read), for a whole second.
caught_up() {  # PID
  local last now i climbing=0
  last=$(awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$1/status")
  for ((i = 0; i < 480 && climbing < 2; i++)); do
    sleep 0.5
    now=$(awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
    [ $((now - last)) -ge 20 ] && climbing=$((climbing + 1)) || climbing=0
    last=$now
  done
  [ $climbing -ge 2 ]
}
# Says how a copy's run went; one that failed also shows what the game wrote
# to its error stream (a sanitizer's report, say).
verdict_is() {  # LINE
  echo "$1"
  [ "$verdict" = ok ] && return
  status=1
  sed -n '1,60s/^/    /p' "$work/said"
}
shot() { import -window "$1" rgb:- 2>/dev/null | cksum; }
# Key events to the window with the focus: N presses and releases of Q (a key
# the game reads and ignores), then KEY.
flood_keys() {  # N KEY
  awk -v n="$1" 'BEGIN { for (i = 0; i < n / 2; i++) print "q" }' | xargs xdotool key --delay 0
  xdotool key --delay 0 "$2"
}
# Starts the game in a window, held still by the runner as soon as it opens
# FILE, and finds its window (wid) and process (pid); true once it is held.
start_held() {  # LIMIT_SECONDS FILE [VARIABLE=VALUE...]
  "${on_x[@]}" "${@:3}" "$runner" --signal "$(kill -l STOP)" "$1" 2048 "$2" "$game" >"$work/result" 2>"$work/said" \
    </dev/null &
  runner_pid=$!
  wid=$(timeout 60 xdotool search --sync --name '^VELKOR$' 2>/dev/null | head -1)
  pid=$([ -n "$wid" ] && xdotool getwindowpid "$wid")
  [ -n "$pid" ] && held_still "$pid"
}
# Waits for the runner and says how the game held still ended: WHAT, its exit
# (then AFTER) and the verdict, which an unclean exit fails.
report_held() {  # WHAT [AFTER]
  wait $runner_pid
  runner_pid=
  read -r code _ <"$work/result"
  [ "$verdict" = ok ] && [ "$code" != 0 ] && verdict="not a clean shutdown"
  verdict_is "$(basename "$exe") $1: exit $code${2:-}: $verdict"
}

for exe in "$@"; do
  # A copy of the game beside its pack, and one beside a pack whose every
  # picture is the largest one.
  for copy in plain heavy; do copy_game "$exe" "$work/$copy"; done
  every_picture_as "$work/largest.bmp" "$work/heavy/IMAGE"
  for mode in headless sound window loading; do
    for sig in INT TERM; do
      settings=(SDL_AUDIODRIVER=dummy VELKOR_KEYS=60000:27)
      game=$work/plain/$(basename "$exe") watched=IMAGE/CONTINU1.BMP bound=2
      case $mode in
        headless) settings+=(VELKOR_HEADLESS=1) ;;
        sound) settings+=(VELKOR_HEADLESS=1 VELKOR_HEADLESS_SOUND=1) ;;
        window) settings+=(SDL_VIDEODRIVER=dummy) ;;
        loading) settings+=(SDL_VIDEODRIVER=dummy) game=$work/heavy/$(basename "$exe") watched=IMAGE/COIN1.BMP bound=1 ;;
      esac
      number=$(kill -l "$sig")
      read -r code seconds peak opened since < <(env "${settings[@]}" "$runner" --signal "$number" 30 2048 \
        "$(dirname "$game")/$watched" "$game" 2>"$work/said" </dev/null)
      verdict=ok
      if [ "$opened" != 1 ]; then verdict="never loaded the pack"
      elif awk "BEGIN { exit !($since > $bound) }"; then verdict="took longer than $bound s"
      elif [ "$mode" != headless ] && [ "$mode" != sound ] && [ "$code" -ne 0 ]; then verdict="not a clean shutdown"
      fi
      verdict_is "$(basename "$exe") $mode SIG$sig: exit $code, $since s after the signal: $verdict"
    done
  done

  game=$work/plain/$(basename "$exe")
  if ! start_xvfb "$work/display" -screen 0 1280x1024x24; then
    echo "$(basename "$exe") in a window on X: no X display"
    status=1
    continue
  fi

  # Signalled so many ms after the icon is opened, SIGTERM and SIGINT in turn.
  n=0
  for ms in 0 1 2 3 5 8 13 20 40 80 150 300 500 800 1200 2000; do
    sig=TERM
    [ $((n++ % 2)) = 1 ] && sig=INT
    read -r code _ _ opened since < <("${on_x[@]}" VELKOR_KEYS=60000:27 "$runner" --signal "$(kill -l $sig)+$ms" 30 \
      2048 "$work/plain/IMAGE/MAIN.BMP" "$game" 2>"$work/said" </dev/null)
    took=$(awk -v since="$since" -v ms=$ms 'BEGIN { printf "%.2f", since - ms / 1000 }')
    left=$(find "$work/run" "$work/tmp" -mindepth 1)
    verdict=ok
    if [ "$opened" != 1 ]; then verdict="never ran"
    elif [ "$code" != 0 ]; then verdict="not a clean shutdown"
    elif awk "BEGIN { exit !($took > 3) }"; then verdict="took longer than 3 s"
    elif [ -n "$(copies_running "$game")" ]; then verdict="left a process"
    elif [ -n "$left" ]; then verdict="left files: $left"
    fi
    verdict_is "$(basename "$exe") in a window, SIG$sig $ms ms after its icon: exit $code, $took s after the signal: $verdict"
  done

  # Held still by the runner as soon as it opens its first picture.
  verdict=ok took=-
  if start_held 120 "$work/plain/IMAGE/COIN1.BMP"; then
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    # A thousand motions a command, so that none is cut from its coordinates.
    awk -v x=$X -v y=$Y 'BEGIN { for (i = 0; i < 100000; i++) printf "mousemove %d %d\n", x + 10 + i % 300, y + 10 + int(i / 300) % 300 }' |
      xargs -n 3000 xdotool
    kill -TERM "$pid"
    kill -CONT "$pid"
    start=$(date +%s.%N)
    for ((i = 0; i < 300; i++)); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
    took=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }')
    if kill -0 "$pid" 2>/dev/null; then
      verdict="went on after the signal"
      kill -TERM "$pid"
    fi
  else
    verdict="no game window held still"
  fi
  report_held "in a window flooded with motions, SIGTERM" ", $took s after the signal"

  # Into the first stage (Enter at the title, F1 at ship select), held still
  # by the runner as soon as the stage opens its song.
  if [ "$exe" = "$first" ]; then
    verdict=ok
    if ! start_held 300 "$work/plain/MIDI/VKS1.MID" VELKOR_KEYS=800:13,2300:112; then
      verdict="no game window held still in the first stage"
    else
      flood_keys 30000 s
      kill -CONT "$pid"
      if ! caught_up "$pid"; then
        verdict="never caught up with 30,000 keys"
      else
        before=$(shot "$wid")
        sleep 1
        if [ "$(shot "$wid")" != "$before" ]; then
          verdict="S after 30,000 keys did not pause the game"
        else
          # The picture stood still because the game was paused: S again sets it going.
          xdotool key s
          for ((i = 0; i < 40; i++)); do
            sleep 0.25
            [ "$(shot "$wid")" != "$before" ] && break
          done
          if [ $i -ge 40 ]; then
            verdict="S again did not set the game going"
          else
            kill -STOP "$pid"
            held_still "$pid" && flood_keys 30000 Escape
            kill -CONT "$pid"
            for ((i = 0; i < 1200; i++)); do
              kill -0 "$pid" 2>/dev/null || break
              sleep 0.1
            done
            kill -0 "$pid" 2>/dev/null && verdict="Esc after 30,000 keys did not end the game"
          fi
        fi
      fi
      kill -TERM "$pid" 2>/dev/null
    fi
    report_held "in the first stage flooded with keys, then S, S and Esc"
  fi

  kill $xvfb_pid
  wait $xvfb_pid
  xvfb_pid=
  rm -rf "$work/plain" "$work/heavy"
done
exit $status
