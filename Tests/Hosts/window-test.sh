#!/bin/bash
# Runs the program $1 in a real window, and checks how it starts, refuses to start, and ends. Needs an X display.
set -euo pipefail

game=$1
folder=$(mktemp -d)
log=$folder/log
pid=
trap '[ -z "$pid" ] || kill -KILL $pid; rm -rf "$folder"' EXIT
export SDL_AUDIODRIVER=dummy

fail() {
    echo "Expected: $1" >&2
    cat "$log" >&2
    exit 1
}

refuses() {
    ! "$@" --saves "$folder" 2>"$log" || fail "a non-zero exit from $*"
    [ "$(wc -l <"$log")" = 1 ] || fail "one line from $*"
}

await_log() {
    for _ in {1..600}; do
        grep -q "$1" "$log" && return
        sleep 0.1
    done
    fail "$1 in the log"
}

refuses "$game" --no-such-option
refuses "$game" --data "$folder/absent"
refuses "$game" --data "$folder"  # holds no baked content, only the log
refuses env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game"

OMBRELAST_LOG=1 SDL_VIDEODRIVER=x11 "$game" --saves "$folder" --size 640x384 2>"$log" &
pid=$!
await_log applicationDidFinishLaunching
xdotool search --onlyvisible --name '^Ombrelast$' getwindowgeometry | grep -q 640x384 || fail "a window of 640x384"

kill -TERM $pid
wait $pid || fail "a clean exit on SIGTERM"
pid=
grep -q pauseArrayMusicContinue "$log" || fail "a way out through the background"
