#!/bin/bash
# Plays the first steps of the game with the driver $1 on copies of the data folder, each with one file of a kind
# deleted or cut in half. Each must end in the driver's own report of a problem that names the file: no crash, no
# sanitizer's report, no hang, and no silence.
set -uo pipefail

driver=$1
data=$(readlink -f "$(dirname "$(readlink -f "$driver")")/../../data")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# From the first launch through the main menu and the world map into a level, and its pause menu.
cat >"$folder/script.play" <<'EOF'
await new_user.png
wait 0.6
type Ada
key enter
wait 1
tap-on icon_play.png
wait 3
profile funded
world-map 1
wait 3
level 1 easy
autoplay good 2
tap-on button_pause_A.png
wait 2
tap-on resume_button
wait 2
EOF

# The file, and what befalls it.
cases=(
    "Maps/level01.plist delete"
    "Plists/Waves/level01_waves.plist truncate"
    "Images/Game/UI/hud-hd.plist truncate"
    "Images/Game/UI/hud-hd.png truncate"
    "Fonts/fonts_ipad_sd/Jambono19.fnt truncate"
    "Fonts/fonts_ipad_sd/Jambono19.png delete"
    "Spriter/pause_menu/pause_menu.scmlx truncate"
    "Localization/en-EN.plist truncate"
    "Sounds/SFX/button_click.mp3 delete"
)

failures=0
for entry in "${cases[@]}"; do
    read -r file damage <<<"$entry"
    copy="$folder/data"
    rm -rf "$copy"
    cp -as "$data" "$copy"
    rm "$copy/$file"
    if [ "$damage" = truncate ]; then
        size=$(stat -L -c %s "$data/$file")
        head -c $((size / 2)) "$data/$file" >"$copy/$file"
    fi

    timeout 300 "$driver" --data "$copy" "$folder/script.play" >/dev/null 2>"$folder/log"
    status=$?
    if [ $status != 1 ] || ! grep -q "problem: .*$(basename "$file")" "$folder/log" ||
        grep -q -e "Sanitizer" -e "runtime error" "$folder/log"; then
        echo "$file, ${damage}d: expected a problem that names it and an exit status of 1, not $status after:" >&2
        head -n 20 "$folder/log" >&2
        failures=$((failures + 1))
    fi
done
echo "$((${#cases[@]} - failures)) passed, $failures failed"
[ $failures = 0 ]
