#!/usr/bin/env bash
# The shipped programs from installation to removal, under a real X server and window manager, driven from
# outside by keyboard and mouse. The argument is the build folder.
source "$(dirname "$0")/common.sh"
build=$1
home="$scratch/My Cards, 1996"

# Whether the window with the focus has this title. Its id is left in $window.
is_active() {
    window=$(xdotool getactivewindow) && [[ $(xdotool getwindowname "$window") == "$1" ]] &&
        [[ $(xdotool getwindowfocus) == "$window" ]]
}

# Waits for a window and presses keys in it.
in_window() {
    await is_active "$1"
    shift
    (($# == 0)) || xdotool key "$@"
}

enter_path() {
    in_window "$1"
    xdotool type --delay 1 -- "$2"
    xdotool key Return
}

# The wait dialog has the same title as the main window, so this waits for there to be no other.
main_is_alone() {
    is_active Quorvel && [[ $(xdotool search --onlyvisible --pid "$(xdotool getwindowpid "$window")" --name .) == "$window" ]] &&
        [[ $(xdotool getwindowgeometry "$window") == *640x480 ]]
}

in_main() {
    await main_is_alone
    (($# == 0)) || xdotool key "$@"
}

# A plain message box has its owner's title, and the owner may have the focus for a moment before it comes.
is_box_over() {
    is_active "$(xdotool getwindowname "$1")" && [[ $window != "$1" ]]
}

mouse_at() {
    xdotool mousemove --window "$window" "$@"
}

# A command that comes during another's waits is dropped, so these two are repeated until they take.
save_changes_file() {
    xdotool key ctrl+s
    ! cmp -s "$home/mine.qvx" "$scratch/unpriced.qvx"
}

close_ends_program() {
    if is_active Quorvel; then xdotool key alt+F4; fi
    flock --nonblock "$(dirname "$settings")" true
}

export_to() {
    in_main ctrl+e
    in_window "Export Deck Information" alt+x
    enter_path "Export Deck File" "$1"
    in_window Confirm Return
    await test -f "$home/$1"
}

start_deck_manager() {
    "$home/BIN/QVX20.EXE" &
    program=$!
    in_main
}

exit_deck_manager() {
    in_main alt+f x
    expect wait "$program"
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
await test -s "$scratch/display"
export DISPLAY=:$(<"$scratch/display")
openbox --startup "touch $scratch/managed" >/dev/null 2>&1 &
await test -f "$scratch/managed"

echo "Installing"
(cd "$build/dist" && exec ./SETUP.EXE) &
program=$!
in_window "Quorvel Setup" alt+s
enter_path "Select Directory" "$home"
in_window Confirm Return
in_window "Quorvel Setup" alt+i
in_window Information Return
expect wait "$program"
expect diff -r "$build/home" "$home"
expect desktop-file-validate "$XDG_DATA_HOME"/applications/*.desktop

echo "Building a deck"
start_deck_manager
expect "$home/BIN/QVX20.EXE" # a second instance ends at once
in_main ctrl+n shift+Tab
xdotool type "Journey"
xdotool key Return alt+d e
in_window "Modify Deck's Inventory"
mouse_at 100 85 click 1 key i i i  # three of the first card, by key
mouse_at 100 101 click 1
mouse_at 269 85 click 1            # one of the second, by spin button
mouse_at 100 117 mousedown 1       # the press marks the third, and the drag takes all three
mouse_at 200 150
mouse_at 450 200 mouseup 1
mouse_at 400 117 click 1
mouse_at 285 173 click 1           # the arrow removes the third again
xdotool key alt+o
in_main ctrl+s
enter_path "Saving an Inventory File" mine
await cp "$home/mine.qvx" "$scratch/unpriced.qvx"
expect test "$(stat -c %s "$home/mine.qvx")" = $((2 * 149))

echo "Importing prices"
in_main ctrl+i
enter_path "Select Cloister Price List" "$home/PRICES/CL022196.TXT"
await save_changes_file

echo "Analysing"
for analysis in "o Overview of Cards" "m Mana Recommendation" "d Draw 8" "t Tourney Legal"; do
    in_main alt+r "${analysis%% *}"
    in_window "${analysis#* }" Return
done
in_main
expect test ! -e "$home/BIN/~qvx.tmp"

echo "Exporting and printing"
export_to first.csv
expect grep -qE '^A,"[^"]+",4th,.*,3,\$[0-9.]*[1-9][0-9.]*,' "$home/first.csv"
expect grep -qE '^A,"[^"]+",4th,.*,1,\$[0-9.]*[1-9][0-9.]*,' "$home/first.csv"
in_main ctrl+p
# The file that the dialog offers will do. Typing brings up Qt's completion list, which may take the Return.
in_window Print Return
await pdftotext -layout "$HOME/print.pdf" "$scratch/deck.txt"
expect grep -q Journey "$scratch/deck.txt"
expect grep -qE "Artifact +$(sed -n 2p "$home/first.csv" | cut -d '"' -f 2) +4th +3 " "$scratch/deck.txt"

echo "Starting again"
in_main
xdotool windowmove --sync "$window" 120 80
exit_deck_manager
expect grep -qx "Deck Name=Journey" "$settings"
expect grep -qx "Left=120" "$settings"
sort "$settings" >"$scratch/first.ini"
start_deck_manager
export_to second.csv
expect cmp "$home/first.csv" "$home/second.csv"
exit_deck_manager
expect diff "$scratch/first.ini" <(sort "$settings") # nothing has drifted

echo "Starting from the menu, after a crash"
start_deck_manager
kill -KILL "$program"
wait "$program" 2>/dev/null || true
expect gio launch "$XDG_DATA_HOME/applications/quorvel-quorvel-version-2-0.desktop" "$scratch/unpriced.qvx"
in_main
await close_ends_program
expect grep -qx "1=$scratch/unpriced.qvx" "$settings"

echo "Uninstalling"
"$home/BIN/SETUP.EXE" &
program=$!
in_window "Quorvel Setup" alt+u
intro=$window
in_window Warning alt+y
await is_box_over "$intro" # the directory stays, since it holds the deck
xdotool key Return
in_window Information Return
expect wait "$program"
expect test "$(ls "$home" | xargs)" = "first.csv mine.qvx second.csv"
expect test ! -e "$settings"
