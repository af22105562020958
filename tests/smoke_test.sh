#!/usr/bin/env bash
# Starts the real game in a real X server, loads the default level with Alt+L,
# unloads it with Ctrl+U, opens the other two windows and leaves through
# File > Exit.
set -euo pipefail
game=$1
work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "$1"
    exit 1
}

# Retries a command for some seconds, until it succeeds.
eventually() {
    for _ in $(seq 100); do
        "$@" && return
        sleep 0.05
    done
    return 1
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
eventually test -s "$work/display" || fail "Xvfb did not start"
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
shows_title() { [ "$(board_hash)" = "$title" ]; }
shows_level() { ! shows_title; }
has_keyboard() { [ "$(xdotool getwindowfocus -f)" = "$1" ]; }
has_ended() { ! kill -0 "$game_pid" 2>/dev/null; }

# With no level loaded Ctrl+U is nobody's: X11's binding must not wipe the
# time box, or leaving it would complain of an invalid time.
time_box
xdotool key ctrl+u Tab
sleep 0.5
if xdotool search --name '^Golly!$' >/dev/null; then
    fail "Ctrl+U wiped the time box"
fi
xdotool key alt+l
eventually shows_level || fail "Alt+L did not uncover the board"

# Ctrl+U unloads the level even from the time box, whose own X11 binding
# for it would delete the line.
time_box
xdotool key ctrl+u
eventually shows_title || fail "Ctrl+U in the time box did not unload the level"

# Clicks the button at $2, $3 and checks what the window named $1 asks of a
# window manager. There is none here, so only the game can give it the keyboard.
check_manners() {
    local name=$1 opened properties
    xdotool mousemove --window "$window" "$2" $((top + $3)) click 1
    opened=$(timeout 10 xdotool search --sync --onlyvisible --name "^$name\$" | head -n 1)
    properties=$(xprop -id "$opened")
    if grep -E '^WM_TRANSIENT_FOR|specified location|_TYPE_(DIALOG|UTILITY)' <<<"$properties"; then
        fail "$name has an owner or places itself"
    fi
    grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$properties" || fail "$name is in the task bar"
    eventually has_keyboard "$opened" || fail "$name did not get the keyboard"
    xdotool windowraise "$window" windowfocus --sync "$window"
}
check_manners 'Open Level' 596 120
check_manners Help 560 484

# File menu, then its last item, "Exit".
xdotool mousemove --window "$window" 15 8 click 1
sleep 0.3
xdotool key Up Return
eventually has_ended || fail "Exit did not end the game"
wait "$game_pid"
