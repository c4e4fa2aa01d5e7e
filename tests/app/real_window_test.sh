#!/usr/bin/env bash
# Installs the game and plays it, started from another folder, in a real window: from the title into a battle, through
# full screen and back, a resize and a zoom, to SIGTERM; and starts it again to take its display away.
# usage: real_window_test.sh BUILD_FOLDER CMAKE
set -euo pipefail
build=$1
cmake=$2
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || exit 77

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11

fail() {
    echo "FAILED: $1" >&2
    cat "$work/errors" >&2 2>/dev/null || true
    exit 1
}

# within SECONDS COMMAND...
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.3
    done
}

has_saved() {
    /usr/bin/python3 -c 'import sqlite3, sys
rows = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True).execute("SELECT 1 FROM entries WHERE key = ? AND (bits OR length(text))", sys.argv[2:])
sys.exit(not rows.fetchall())' "$work/braxo/progress.db" "$1" 2>/dev/null
}

# click_until X Y COMMAND...: asks the command, and while it fails clicks at that percentage of the window and gives the
# click ten seconds to take effect. Asking first keeps a click from landing on the screen that the last one opened.
click_until() {
    "${@:3}" && return
    xdotool mousemove --window "$window" $((width * $1 / 100)) $((height * $2 / 100)) click 1
    within 10 "${@:3}"
}

# Prints the share of the screen, in per cent, that is the colour of sand, and then that which is black.
look() {
    /usr/bin/python3 -c 'import sys, numpy
pixels = numpy.fromfile(sys.argv[1], numpy.uint8)[-1280 * 960 * 4:].reshape(-1, 4).astype(int)
blue, green, red = pixels[:, 0], pixels[:, 1], pixels[:, 2]
print(int(100 * ((red > 170) & (green > 150) & (red - blue > 35) & (red - green < 30)).mean()), int(100 * (pixels[:, :3].sum(1) == 0).mean()))' \
        "$work/Xvfb_screen0"
}
shows_the_beach() { read -r sand black < <(look) && ((sand > 10)); }
shows_bars() { shows_the_beach && ((black > 55)); }

"$cmake" --install "$build" --prefix "$work/prefix" >/dev/null
for file in bin/braxo share/applications/braxo.desktop share/icons/hicolor/{48x48,256x256}/apps/braxo.png \
    share/doc/braxo/licences/{fonts-gemunu-libre,fonts-play,musescore-general-soundfont-small}.txt; do
    [[ -s $work/prefix/$file ]] || fail "$file is not installed"
done
program=$work/prefix/bin/braxo
[[ $(grep '^Exec=' "$work/prefix/share/applications/braxo.desktop") == "Exec=\"$program\"" ]] ||
    fail "the desktop entry does not start the installed program"
cd "$work"

Xvfb -displayfd 3 -screen 0 1280x960x24 -fbdir "$work" 3>"$work/display" 2>/dev/null &
xvfb=$!
within 20 test -s "$work/display"
export DISPLAY=:$(<"$work/display")

"$program" 2>"$work/errors" &
game=$!
window=$(timeout 60 xdotool search --sync --name '^BRAXO$') || fail "no window opened"
eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)' | tr 'A-Z' 'a-z')"

# Without a window manager full screen leaves the window as it is, and the picture has to keep to it.
xdotool key --window "$window" F11
within 60 click_until 50 92 has_saved gameStartedFirstTime || fail "START GAME did nothing in full screen"
within 30 has_saved gameVersion || fail "the save slots did not open"
xdotool key --window "$window" F11
! DISPLAY=:none SDL_VIDEODRIVER=offscreen "$program" 2>"$work/second" || fail "a second copy ran"
grep -q "already running" "$work/second" || fail "the second copy gave no reason"
within 30 click_until 17 60 has_saved 0hasData || fail "the slot could not be chosen"
# The intro ends by itself, and then CONTINUE lies here.
within 120 click_until 78 89 shows_the_beach || fail "the battle is not drawn"

xdotool windowmove "$window" 0 0 windowsize "$window" 1280 600
within 20 shows_bars || fail "the picture did not follow the window"
xdotool mousemove --window "$window" 640 300 click --repeat 5 4
sleep 1

kill -TERM $game
wait $game || fail "the game did not end cleanly"
[[ ! -s $work/errors ]] || fail "the game logged errors"
has_saved 0wpnInventory || fail "the save is gone"

# When the display goes away the game ends in failure, and says why.
timeout 60 "$program" 2>"$work/errors" &
game=$!
timeout 60 xdotool search --sync --name '^BRAXO$' >/dev/null || fail "no window opened the second time"
kill $xvfb
status=0
wait $game || status=$?
((status == 1)) || fail "losing the display ended the game with status $status"
[[ $(<"$work/errors") == *"display was lost"* && $(wc -l <"$work/errors") == 1 ]] || fail "losing the display was not told"
has_saved 0wpnInventory || fail "the save is gone after losing the display"
