#!/bin/bash
# The automatic player with the driver $1 meets a menu that it did not open, left by the script: it must stop at
# once and name that menu, rather than wait for a battle that the menu holds up.
set -uo pipefail

driver=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# Into the first level, past its booster menu.
opening=$'level 1 easy\nwait 3\ntap-on Next\nwait 1.5\ntap-on "To battle!"\nwait 1.5'

# What the script opens, and what the player must say of it.
cases=(
    "tap-on button_pause_A.png|the pause menu opened"
    "tap-map 352 410|the ring of the Buoy at 352,410 opened"
)

failures=0
for entry in "${cases[@]}"; do
    IFS='|' read -r opener said <<<"$entry"
    printf '%s\n%s\nwait 1\nautoplay good\n' "$opening" "$opener" >"$folder/script.play"
    timeout 300 "$driver" "$folder/script.play" >/dev/null 2>"$folder/log"
    status=$?
    if [ $status != 1 ] || ! grep -q "line 9: autoplay good: $said, which the player did not ask for" "$folder/log"; then
        echo "$opener: expected the player to fail at once with \"$said\", not status $status after:" >&2
        head -n 20 "$folder/log" >&2
        failures=$((failures + 1))
    fi
done
echo "$((${#cases[@]} - failures)) passed, $failures failed"
[ $failures = 0 ]
