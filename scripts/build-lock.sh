# SPDX-License-Identifier: GPL-3.0-or-later
# The machine-wide build lock shared with dev-build.sh, for the sanitizer and
# fuzz scripts. Sourced, not run.
#
# kestova_locked CMD...  runs CMD holding the lock, unless a process this one
# descends from holds it already (a caller that wrapped the whole run in
# flock): waiting for it then would wait forever.
KESTOVA_BUILD_LOCK=/tmp/kestova-build.lock

kestova_lock_held_by_ancestor() {
    [ -e "$KESTOVA_BUILD_LOCK" ] || return 1
    local inode holder pid
    inode=$(stat -c %i "$KESTOVA_BUILD_LOCK") || return 1
    # The holder's line has no "->" (those are the waiting processes).
    holder=$(awk -v ino=":$inode" '$2 != "->" && $2 == "FLOCK" && substr($6, length($6) - length(ino) + 1) == ino { print $5 }' /proc/locks)
    [ -n "$holder" ] || return 1
    pid=$$
    while [ -n "$pid" ] && [ "$pid" -gt 1 ]; do
        for h in $holder; do
            [ "$h" = "$pid" ] && return 0
        done
        pid=$(awk '/^PPid:/ { print $2 }' "/proc/$pid/status" 2>/dev/null)
    done
    return 1
}

kestova_locked() {
    if kestova_lock_held_by_ancestor; then
        "$@"
    else
        flock "$KESTOVA_BUILD_LOCK" "$@"
    fi
}
