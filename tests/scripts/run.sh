#!/usr/bin/env bash
# What ./run does to the user's home and settings. The argument is the project's folder.
source "$(dirname "$0")/common.sh"
project=$1
home=$XDG_DATA_HOME/quorvel

is_running() {
    [[ $(readlink "/proc/$1/exe") == "$home/BIN/QVX20.EXE" ]]
}

# Leaves the program's arguments in $arguments and the script's output in $output.
run() {
    DISPLAY=:unused QT_QPA_PLATFORM=offscreen "$project/run" "$@" >"$scratch/output" &
    await is_running $!
    arguments=$(tr '\0' '\n' <"/proc/$!/cmdline" | tail -n +2 | xargs)
    output=$(<"$scratch/output")
    kill $!
    wait $! || true
}

! "$project/run" 2>"$scratch/output" || fail "it claimed to run without a display"
expect test "$(wc -l <"$scratch/output")" = 1

run mine.qvx
expect test "$arguments" = "$home/example.qvx mine.qvx"
expect grep -qxF "HomePath=$home\\" "$settings"

echo changed >"$home/example.qvx"
echo stale >"$home/BIN/QVX20.DAT"
installed=$scratch/installed
cp -r "$project/build/home" "$installed"
printf '[Quorvel]\nHomePath=%s\\\n' "$installed" >"$settings"
run
expect test -z "$arguments"
expect grep -qx changed "$home/example.qvx"
expect diff -r -x example.qvx "$project/build/home" "$home"
expect grep -qxF "HomePath=$installed\\" "$settings"
expect grep -q "home is $installed" <<<"$output"
! grep -q "setup again" <<<"$output" || fail "it took the same card pool for another"

echo older >"$installed/BIN/QVX20.DAT"
run
expect grep -q "setup again" <<<"$output"

rm -r "$installed"
run
expect grep -qxF "HomePath=$home\\" "$settings"
