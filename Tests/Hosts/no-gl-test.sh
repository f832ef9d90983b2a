#!/bin/bash
# Runs the program $1 on an X display without OpenGL, where it must refuse to start, in one line.
set -uo pipefail

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

SDL_AUDIODRIVER=dummy timeout 60 "$1" --saves "$folder/saves" 2>"$folder/log"
status=$?
if [ $status = 0 ] || [ $status = 124 ] || [ "$(wc -l <"$folder/log")" != 1 ]; then
    echo "Expected one line and a non-zero exit, not $status after:" >&2
    cat "$folder/log" >&2
    exit 1
fi
