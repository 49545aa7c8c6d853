#!/usr/bin/env bash
# The game, headless with its sound on a sound server of the test's own,
# meets the states a desktop's sound server may be in. It must never crash
# or freeze; it says what is missing once, in one line of its own (and no
# line of the sound libraries'), and is heard within a couple of seconds of
# an output being there. Sound heard on the server's sink shows that the
# game really ran.
#
#   returns    a PulseAudio server goes away in mid-game and comes back: the
#              loss and the return are said once each, and the stage song is
#              heard again, through the soundfont it was first heard through,
#              made for the device off the main thread.
#   no-output  a PulseAudio server with no output at all (no sink) at the
#              start: said; a sink is added: heard; the only sink is taken
#              away in play: said; added again: heard.
#   blink      the only sink is taken away in play: said; added again, it
#              goes again the moment the game's stream appears, while the
#              game is still taking the device: never said to be back once
#              gone; added again a second later: said to be back, and heard
#              within three seconds.
#   late       no server and no sound card at the start (and SDL's drivers
#              left to choose): said in one line; the server starts three
#              seconds later: heard within about two seconds.
#   stalled    PipeWire's PulseAudio server with no session manager, which
#              never readies a stream: said, and the game, in a window, still
#              loads, and Esc ends it with 0 within a couple of seconds.
#   frozen     a PulseAudio server with a sink: Esc just after the start ends
#              the game as promptly as on SDL's dummy driver; in play, a
#              server that pauses a second goes unremarked, one that stops
#              answering is said to be lost, and SIGTERM still ends the game,
#              in a window, with 0 within a second.
#   restarted  PipeWire with its session manager, on SDL's own PipeWire
#              driver, which tells of no device removed: PipeWire restarted
#              in mid-game is said to be lost and back, and heard again.
# Usage: sound_returns.sh MODE GAME [RUNNER]
set -u
source "$(dirname "$0")/isolate.sh"
source "$(dirname "$0")/pack_files.sh"
mode=$1 exe=$2 runner=${3:-}
dir=$(mktemp -d)
servers=() game=''
finish() {
  [ -n "$game" ] && kill -9 "$(game_process)" "$game" 2>/dev/null
  if [ ${#servers[@]} -gt 0 ]; then
    kill -CONT "${servers[@]}" $(pgrep -P "${servers[0]}") 2>/dev/null
    kill "${servers[@]}" 2>/dev/null
    sleep 0.5
    kill -9 "${servers[@]}" 2>/dev/null
  fi
  wait
  rm -rf "$dir"
}
trap finish EXIT
export XDG_RUNTIME_DIR=$dir HOME=$dir PULSE_SERVER=unix:$dir/pulse/native
driver=pulseaudio  # SDL's audio driver for the game
traced=()          # what the game runs under
mkdir -p "$dir/pulse"

# A PulseAudio server: with a sink (the null sink, named "null"), or with none.
start_pulse() {  # [sink | no-sink]
  local sink=(-L module-null-sink)
  [ "${1:-sink}" = no-sink ] && sink=()
  timeout -k 5 110 pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit "${sink[@]}" \
    -L "module-native-protocol-unix socket=$dir/pulse/native auth-anonymous=1" >>"$dir/server.log" 2>&1 &
  servers+=($!)
  wait_for 30 pactl info >/dev/null 2>&1 || fail "the sound server did not start"
}
# wait_for SECONDS COMMAND...: true as soon as COMMAND is, false once SECONDS have passed.
wait_for() {
  local until=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$until" ] || return 1
    sleep 0.2
  done
}
streams() { [ "$(pactl list short sink-inputs 2>/dev/null | wc -l)" -gt 0 ]; }
said() { grep -c "$1" "$dir/err"; }
saying() { [ "$(said "$1")" -gt 0 ]; }
# The loudest sample the server's sink plays in two seconds (PipeWire's
# takes a while to start recording: four).
listen=2
peak() {
  timeout "$listen" parec -d null.monitor --format=s16le --channels=1 --rate=22050 2>/dev/null | od -An -v -td2 |
    tr -s ' ' '\n' | awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }'
}
heard() {  # WHAT
  local loudest
  loudest=$(peak)
  echo "$1: the game's loudest sample is $loudest"
  [ "$loudest" -gt 1000 ] || fail "$1: nothing is heard on the server"
}
fail() {
  echo "FAIL: $1"
  echo "--- the game said:"
  cat "$dir/err"
  echo "--- the server said:"
  tail -5 "$dir/server.log"
  exit 1
}
alive() { kill -0 "$game" 2>/dev/null || fail "the game has ended"; }
# Into Stage 1, whose song plays until the game is ended: headless, or in a
# window on SDL's dummy video driver, where a signal is a close.
play() {  # [window]
  local shown=(VELKOR_HEADLESS=1 VELKOR_HEADLESS_SOUND=1)
  [ "${1:-}" = window ] && shown=(SDL_VIDEODRIVER=dummy)
  env "${shown[@]}" VELKOR_KEYS=800:13,2000:79,2300:112 SDL_AUDIODRIVER=$driver \
    timeout -k 5 110 "${traced[@]}" "${isolate[@]}" "$exe" 2>"$dir/err" </dev/null &
  game=$!
}
# The game's own process, at the foot of what it runs under.
game_process() {
  local p=$game child
  while child=$(pgrep -P "$p" | head -1) && [ -n "$child" ]; do p=$child; done
  echo "$p"
}
# Ends the game; what it said must be these lines, each once, in this order.
end_saying() {  # LINE...
  alive
  kill "$(game_process)"
  wait "$game"
  game=''
  local expected
  expected=$(printf 'VELKOR: %s\n' "$@")
  [ "$(cat "$dir/err")" = "$expected" ] || fail "the game was to say just these lines:
$expected"
  cat "$dir/err"
}
lost='the sound device was lost; the game plays on silently until it is back'
back='the sound device is back'
appeared='a sound device is there now; the game is heard from here on'

case $mode in
  returns)
    start_pulse
    # Which soundfont the synthesiser opens, each time.
    traced=(strace -f -qq -tt --seccomp-bpf -e trace=openat -o "$dir/opened")
    play
    wait_for 60 streams || fail "the game opened no stream on the server"
    echo "the game plays on the server"
    sleep 3
    kill "${servers[@]}"
    wait "${servers[@]}"
    servers=()
    wait_for 30 saying "$lost" || fail "the game did not say that the sound was lost"
    echo "the server is gone: the game says so"
    sleep 2
    start_pulse
    wait_for 30 streams || fail "the game opened no new stream once the server was back"
    wait_for 30 saying "$back" || fail "the game did not say that the sound is back"
    heard "the server is back"
    end_saying "$lost" "$back"
    fonts=$(grep -o '"[^"]*\.sf[23]"' "$dir/opened" | sort | uniq -c)
    echo "soundfonts opened: $fonts"
    [ "$(wc -l <<<"$fonts")" = 1 ] && [ "$(awk '{ print $1 }' <<<"$fonts")" -ge 2 ] || {
      grep '\.sf[23]"' "$dir/opened"
      fail "the song was to be played through one soundfont, opened anew with each device"
    }
    # The song for the device that came back was made off the main thread
    # (whose id is the process's, on the log's first line): loading the
    # soundfont there held up a frame.
    main=$(awk '{ print $1; exit }' "$dir/opened")
    [ "$(grep '\.sf[23]"' "$dir/opened" | awk 'END { print $1 }')" != "$main" ] ||
      fail "the song was made for the returning device on the main thread"

    ;;
  no-output)
    start_pulse no-sink
    play
    wait_for 30 saying "has no output" || fail "the game did not say that the server has no output"
    sleep 2
    alive
    echo "a server with no output: the game says so and plays on"
    sink=$(pactl load-module module-null-sink)
    wait_for 5 saying "$appeared" || fail "the game did not take the output added"
    heard "an output is added"
    sleep 1
    pactl unload-module "$sink"
    wait_for 10 saying "$lost" || fail "the game did not say that its only output went"
    sleep 2
    alive
    echo "the only output is taken away: the game says so and plays on"
    pactl load-module module-null-sink >/dev/null
    wait_for 5 saying "$back" || fail "the game did not take the output added again"
    heard "the output is back"
    end_saying "the sound server has no output (no sound card, and no sink); the game plays on silently until it has one" \
      "$appeared" "$lost" "$back"
    ;;
  blink)
    start_pulse
    play
    wait_for 60 streams || fail "the game opened no stream on the server"
    sleep 2
    pactl unload-module module-null-sink
    wait_for 10 saying "$lost" || fail "the game did not say that its only output went"
    echo "the only output is taken away: the game says so"
    # The game's next stream, the moment the server makes it (while the game
    # is still taking the device, making the song for it): the output goes
    # again. Every pactl run is an event too, which shows the watch is on.
    exec {events}< <(exec timeout 30 pactl subscribe)
    subscriber=$!
    for ((i = 0; i < 20; i++)); do
      pactl info >/dev/null 2>&1
      read -r -t 0.5 -u "$events" _ && break
    done
    [ "$i" -lt 20 ] || fail "the server's events could not be watched"
    pactl load-module module-null-sink >/dev/null
    blinked=''
    while read -r -t 10 -u "$events" event; do
      if [[ $event == *"'new' on sink-input"* ]]; then
        pactl unload-module module-null-sink
        blinked=1
        break
      fi
    done
    kill "$subscriber"
    exec {events}<&-
    [ -n "$blinked" ] || fail "the game opened no stream on the output added"
    echo "the output went again as the game's stream appeared"
    sleep 1
    alive
    before=$(wc -l <"$dir/err")
    pactl load-module module-null-sink >/dev/null
    # The null sink first plays what it is given two seconds after it is
    # loaded: a game that looks for it within a second is heard then.
    listen=3 heard "the output is back"
    [ "$(tail -n +$((before + 1)) "$dir/err")" = "VELKOR: $back" ] ||
      fail "the game was to say that the sound is back once the output returned, and only then"
    # The second loss is said only where the game had taken the device
    # before it went: lost and back in turn.
    lines=()
    for ((i = 0; i < (before + 1) / 2; i++)); do lines+=("$lost" "$back"); done
    end_saying "${lines[@]}"
    ;;
  late)
    # SDL tries its drivers in turn; ALSA, on a configuration with no card,
    # would write lines of its own.
    : >"$dir/alsa.conf"
    driver=''
    export ALSA_CONFIG_PATH=$dir/alsa.conf
    play
    sleep 3
    alive
    start_pulse
    started=$SECONDS
    wait_for 10 streams || fail "the game opened no stream on the server that came late"
    echo "the server started late: the game's stream is there after $((SECONDS - started)) s"
    [ $((SECONDS - started)) -le 3 ] || fail "the game took too long to find the server"
    heard "the server started late"
    end_saying "no sound device was found (no sound server, and no sound card that opens); the game plays on silently until one appears" \
      "$appeared"
    ;;
  stalled)
    pipewire >>"$dir/server.log" 2>&1 &
    servers+=($!)
    wait_for 30 test -S "$dir/pipewire-0" || fail "PipeWire did not start"
    pipewire-pulse >>"$dir/server.log" 2>&1 &
    servers+=($!)
    wait_for 30 pactl info >/dev/null 2>&1 || fail "PipeWire's PulseAudio server did not start"
    copy_game "$exe" "$dir/game"
    # In a window (on SDL's dummy video driver), Esc three seconds after the
    # start; the last picture loaded shows that the game got past its sound.
    last=$dir/game/IMAGE/CONTINU1.BMP
    read -r code seconds _ opened since < <(SDL_VIDEODRIVER=dummy VELKOR_KEYS=3000:27 SDL_AUDIODRIVER=pulseaudio \
      "$runner" 30 1024 "$last" "${isolate[@]}" "$dir/game/$(basename "$exe")" 2>"$dir/err" </dev/null)
    echo "a server that never readies a stream: exit $code after $seconds s, $since s after the pack was loaded"
    [ "$opened" = 1 ] || fail "the game never loaded its pack"
    [ "$code" = 0 ] || fail "the game did not end with 0"
    # Esc comes three seconds after the start of play, at most.
    awk "BEGIN { exit !($since < 5) }" || fail "Esc did not end the game within a couple of seconds"
    [ "$(cat "$dir/err")" = "VELKOR: the sound server has not readied a stream in a second; the game plays on silently until it does" ] ||
      fail "the game was to say once that the server readies no stream"
    cat "$dir/err"
    ;;
  frozen)
    start_pulse
    # Esc a third of a second into the game, on the server and on SDL's
    # dummy driver: the time from the end of the load to the end, the
    # shorter of two runs (a loaded machine may hold up either).
    copy_game "$exe" "$dir/game"
    declare -A ended=([dummy]=99 [pulseaudio]=99)
    for d in dummy pulseaudio dummy pulseaudio; do
      read -r code _ _ opened since < <(VELKOR_HEADLESS=1 VELKOR_HEADLESS_SOUND=1 VELKOR_KEYS=300:27 SDL_AUDIODRIVER=$d \
        "$runner" 30 1024 "$dir/game/IMAGE/CONTINU1.BMP" "${isolate[@]}" "$dir/game/$(basename "$exe")" 2>/dev/null </dev/null)
      [ "$opened" = 1 ] && [ "$code" = 0 ] || fail "Esc on the $d driver: exit $code, the pack loaded: $opened"
      echo "Esc just after the start on the $d driver: the game ends $since s after its load"
      ended[$d]=$(awk "BEGIN { print ($since < ${ended[$d]}) ? $since : ${ended[$d]} }")
    done
    echo "the shortest: ${ended[pulseaudio]} s on the server, ${ended[dummy]} s on the dummy driver"
    awk "BEGIN { exit !(${ended[pulseaudio]} < ${ended[dummy]} + 0.5) }" || fail "Esc waited for the sound server"
    server=$(pgrep -P "${servers[0]}")  # under its timeout
    play window
    wait_for 60 streams || fail "the game opened no stream on the server"
    sleep 3
    kill -STOP "$server"
    sleep 1
    kill -CONT "$server"
    sleep 3
    [ "$(said "$lost")" = 0 ] || fail "a server that paused for a second was taken for lost"
    echo "a server that pauses for a second: the game plays on"
    kill -STOP "$server"
    wait_for 10 saying "$lost" || fail "the game did not notice that its sound server stopped answering"
    echo "a server that stops answering: the game says so"
    sleep 1
    alive
    start=$(date +%s%N)
    kill "$(game_process)"
    wait "$game"
    code=$? game=''
    seconds=$(awk "BEGIN { print ($(date +%s%N) - $start) / 1e9 }")
    kill -CONT "$server"
    echo "SIGTERM with the server stopped: exit $code after $seconds s"
    [ "$code" = 0 ] || fail "the game did not shut down cleanly"
    awk "BEGIN { exit !($seconds < 1) }" || fail "the game took more than a second to end"
    [ "$(cat "$dir/err")" = "VELKOR: $lost" ] || fail "the game was to say just that the device was lost"
    ;;
  restarted)
    dbus-daemon --session --address="unix:path=$dir/bus" --nofork --nopidfile >>"$dir/server.log" 2>&1 &
    servers+=($!)
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$dir/bus
    pipewires=()
    start_pipewire() {
      pipewire >>"$dir/server.log" 2>&1 &
      pipewires=($!)
      wait_for 30 test -S "$dir/pipewire-0" || fail "PipeWire did not start"
      wireplumber >>"$dir/server.log" 2>&1 &
      pipewires+=($!)
      pipewire-pulse >>"$dir/server.log" 2>&1 &
      pipewires+=($!)
      servers+=("${pipewires[@]}")
      wait_for 30 pactl info >/dev/null 2>&1 || fail "PipeWire's PulseAudio server did not start"
      pactl load-module module-null-sink sink_name=null >/dev/null
      pactl set-default-sink null
    }
    start_pipewire
    driver=pipewire listen=4
    play
    wait_for 60 streams || fail "the game opened no stream on PipeWire"
    heard "PipeWire plays"
    # PipeWire first, then its session manager and its PulseAudio server.
    kill "${pipewires[0]}"
    sleep 0.3
    kill "${pipewires[@]:1}" 2>/dev/null
    wait "${pipewires[@]}" 2>/dev/null
    wait_for 10 saying "$lost" || fail "the game did not notice that PipeWire went"
    echo "PipeWire is gone: the game says so"
    sleep 1
    start_pipewire
    wait_for 30 saying "$back" || fail "the game did not take PipeWire back"
    wait_for 10 streams || fail "the game opened no stream on PipeWire once it was back"
    heard "PipeWire is back"
    end_saying "$lost" "$back"
    ;;
  *) echo "unknown mode $mode"; exit 2 ;;
esac
