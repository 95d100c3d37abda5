# What the script tests share: a scratch home of their own, and waiting. To be sourced.
set -euo pipefail

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
export HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch
export LC_ALL=C.UTF-8 CUPS_SERVER=$scratch/no-printers
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS DBUS_SESSION_BUS_ADDRESS
settings=$XDG_CONFIG_HOME/quorvel/quorvex.ini

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

expect() {
    "$@" || fail "$*"
}

# Repeats a command until it succeeds.
await() {
    local deadline=$((SECONDS + 60))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "gave up waiting for: $*"
        sleep 0.02
    done
}
