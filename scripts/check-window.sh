#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window as a user meets it, on a 1280 x 900 Xvfb screen, driven with
# xdotool: the program's first window is at least 900 x 650 and fits the
# screen; in the window harness (the same window with loopback fakes) the
# query box has the keyboard, is at least as wide as the server chooser and
# shows a typed 40-character domain whole, Enter starts a query to a server
# that never answers, the status bar names that server, and Escape stops it.
# Exits 77 (skipped) when Xvfb or xdotool is missing. Every step waits on a
# condition, never on a fixed sleep. When a check fails, the script's log, the
# programs' output, the window states and a picture of the screen are kept in
# window_xdotool-failure/ in the folder it runs in (the build folder).
# Usage: check-window.sh KESTOVAPRO HARNESS
set -euo pipefail

if [ -z "${KESTOVA_IN_XVFB:-}" ]; then
    for tool in xvfb-run xdotool; do
        command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
    done
    # -noreset: by default the X server resets whenever its last client goes,
    # and refuses connections meanwhile; between two programs (or two xdotool
    # calls) that is a race the next one can lose.
    exec env KESTOVA_IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x900x24 -noreset" "$0" "$@"
fi

program="$1"
harness="$2"
# A real X server this time, whatever the test environment says.
unset QT_QPA_PLATFORM
work="$(mktemp -d)"
kept="$PWD/window_xdotool-failure"
rm -rf "$kept"
exec > >(tee "$work/check.log") 2>&1
pids=()
failures=0
# The screen as the first failure found it, before anything closes.
picture_screen() {
    [ -e "$kept/screen.png" ] && return 0
    mkdir -p "$kept"
    "$harness" screen "$kept/screen.png" >/dev/null 2>&1 || echo "no picture of the screen could be taken"
}
cleanup() {
    local status=$?
    if [ "$status" -ne 0 ] || [ "$failures" -gt 0 ]; then
        picture_screen
        cp "$work"/*.log "$work/state" "$kept/" 2>/dev/null || true
        echo "kept the log, the states and a picture of the screen in $kept"
    fi
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'echo "FAIL: line $LINENO: \"$BASH_COMMAND\" failed"; picture_screen' ERR
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
    picture_screen
}

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
    local tenths="$1"
    shift
    for ((i = 0; i < tenths; i++)); do
        if "$@"; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

window_of() {
    # The first visible top-level window of that process.
    xdotool search --onlyvisible --pid "$1" --name '^Kestova Pro$' 2>/dev/null | head -n 1
}
has_window() { [ -n "$(window_of "$1")" ]; }

# --- the program itself, started for the first time by a new user ---------
home="$work/home"
mkdir -p "$home/.config/BRONSK" "$work/xdg"
# No network: no version check, and the list and RDAP updates go to a port
# where nobody listens.
cat >"$home/.config/BRONSK/KestovaPro.conf" <<'EOF'
[%General]
chkupddisable=1
vendorurl=http://127.0.0.1:9
serverlisturl=http://127.0.0.1:9/serverslist.xml

[rdap]
bootstrapurl=http://127.0.0.1:9/
redirector=http://127.0.0.1:9
fallback=0
EOF
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" XDG_CONFIG_DIRS="$work/xdg" "$program" >"$work/program.log" 2>&1 &
pids+=($!)
program_pid=$!
if wait_for 300 has_window "$program_pid"; then
    eval "$(xdotool getwindowgeometry --shell "$(window_of "$program_pid")")"
    echo "first window: ${WIDTH} x ${HEIGHT}"
    [ "$WIDTH" -ge 900 ] && [ "$HEIGHT" -ge 650 ] || fail "the first window is ${WIDTH} x ${HEIGHT}"
    [ "$WIDTH" -le 1280 ] && [ "$HEIGHT" -le 900 ] || fail "the first window is larger than the screen"
else
    cat "$work/program.log"
    fail "the program showed no window"
fi
kill "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true

# --- the window harness, typed into --------------------------------------
"$harness" probe >"$work/state" 2>"$work/harness.log" &
pids+=($!)
harness_pid=$!

state() { { grep '^state' "$work/state" || true; } | tail -n 1; }
field() { state | tr '\t' '\n' | sed -n "s/^$1=//p"; }
field_is() { [ "$(field "$1")" = "$2" ]; }
status_names_server() { case "$(field status)" in *localhost*) return 0 ;; esac; return 1; }

if ! wait_for 300 has_window "$harness_pid"; then
    cat "$work/harness.log"
    fail "the harness showed no window"
    exit 1
fi
window="$(window_of "$harness_pid")"
xdotool windowfocus --sync "$window"
# Typing before the query box has the keyboard would lose keys.
wait_for 100 field_is focus queryCombo || { fail "the query box has not the keyboard: focus=$(field focus)"; exit 1; }

query_width="$(field query_width)"
server_width="$(field server_width)"
echo "query box ${query_width} px, server chooser ${server_width} px"
[ "$query_width" -ge "$server_width" ] || fail "the query box is narrower than the server chooser"

domain="a-forty-character-domain-for-the.example"
[ "${#domain}" -eq 40 ] || { echo "the test domain has ${#domain} characters"; exit 1; }
xdotool type --delay 30 "$domain"
wait_for 100 field_is query_text "$domain" || fail "typed '$(field query_text)'"
field_is query_visible 1 || fail "the typed domain is not fully visible in a ${query_width} px box"

xdotool key Return
wait_for 100 field_is running 1 || fail "Enter started no query"
wait_for 100 status_names_server || fail "the status bar does not name the server: '$(field status)'"
echo "status bar: $(field status)"
xdotool key Escape
wait_for 50 field_is running 0 || fail "Escape did not stop the query within 5 s"
wait_for 20 field_is stopped 1 || fail "the log does not say the request stopped"
wait_for 20 field_is status "Stopped" || fail "the status bar does not keep the verdict: '$(field status)'"

xdotool key ctrl+q
wait_for 50 bash -c "! kill -0 $harness_pid 2>/dev/null" || fail "Ctrl+Q did not end the harness"

if [ "$failures" -gt 0 ]; then
    echo "last state: $(state)"
    exit 1
fi
echo "window checked"
