#!/usr/bin/env bash
# Starts the real game in a real X server, loads the default level with Alt+L,
# unloads it with Ctrl+U and leaves through File > Exit.
set -euo pipefail
game=$1
work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb

"$game" &
game_pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Gridfray$' | head -n 1)
xdotool windowfocus --sync "$window"

# The board: the client area's last 513 rows, 16 pixels in.
eval "$(xdotool getwindowgeometry --shell "$window")"
board="481x481+16+$((HEIGHT - 513 + 16))"
board_hash() { import -window "$window" -crop "$board" rgb:- | md5sum; }

title=$(board_hash)
top=$((HEIGHT - 513))
time_box() { xdotool mousemove --window "$window" 576 $((top + 270)) click 1; }

# With no level loaded Ctrl+U is nobody's: X11's binding must not wipe the
# time box, or leaving it would complain of an invalid time.
time_box
xdotool key ctrl+u Tab
sleep 0.5
if xdotool search --name '^Golly!$' >/dev/null; then
    echo "Ctrl+U wiped the time box"
    exit 1
fi
xdotool key alt+l
for _ in $(seq 40); do
    [ "$(board_hash)" != "$title" ] && break
    sleep 0.05
done
[ "$(board_hash)" != "$title" ] || { echo "Alt+L did not uncover the board"; exit 1; }

# Ctrl+U unloads the level even from the time box, whose own X11 binding
# for it would delete the line.
time_box
xdotool key ctrl+u
for _ in $(seq 40); do
    [ "$(board_hash)" = "$title" ] && break
    sleep 0.05
done
[ "$(board_hash)" = "$title" ] || { echo "Ctrl+U in the time box did not unload the level"; exit 1; }

# File menu, then its last item, "Exit".
xdotool mousemove --window "$window" 15 8 click 1
sleep 0.3
xdotool key Up Return
for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.05
done
if kill -0 "$game_pid" 2>/dev/null; then
    echo "Exit did not end the game"
    kill "$game_pid"
    exit 1
fi
wait "$game_pid"
