#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a DESTDIR with prefix /usr and checks what lands there:
# every file in its standard place, the desktop entry and the AppStream
# metadata valid, manual pages and shell completion naming every option of
# kestova-whois, and the installed kestova-whois reading its server list from
# the installed data folder. A validator that is not installed is skipped
# with a note. Usage: check-install.sh BUILD_DIR VERSION
set -euo pipefail

build="$1"
version="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
dest="$work/root"
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

DESTDIR="$dest" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 || {
    cat "$work/install.log"
    echo "FAIL: cmake --install"
    exit 1
}
usr="$dest/usr"

expected=(
    bin/kestovapro
    bin/kestova-whois
    share/kestova-pro/serverslist.xml
    share/kestova-pro/factlabels.json
    share/kestova-pro/rootzone.tsv
    share/kestova-pro/rdap/dns.json
    share/kestova-pro/rdap/ipv4.json
    share/kestova-pro/rdap/ipv6.json
    share/kestova-pro/rdap/asn.json
    share/applications/com.kestova.KestovaPro.desktop
    share/metainfo/com.kestova.KestovaPro.metainfo.xml
    share/man/man1/kestovapro.1
    share/man/man1/kestova-whois.1
    share/bash-completion/completions/kestova-whois
    lib/systemd/user/kestova-whois-watch.service
    lib/systemd/user/kestova-whois-watch.timer
)
for size in 16 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/kestovapro.png")
done
for file in "${expected[@]}"; do
    [ -f "$usr/$file" ] || fail "missing $file"
done
if command -v systemd-analyze >/dev/null; then
    out="$(systemd-analyze verify --man=no "$usr/lib/systemd/user/kestova-whois-watch.timer" 2>&1)" \
        || fail "systemd-analyze verify: $out"
fi
grep -q "^ExecStart=kestova-whois --watch check$" "$usr/lib/systemd/user/kestova-whois-watch.service" \
    || fail "the watch service runs something else"
for program in kestovapro kestova-whois; do
    [ -x "$usr/bin/$program" ] || fail "$program is not executable"
done
if command -v file >/dev/null; then
    for size in 16 32 48 64 128 256; do
        file "$usr/share/icons/hicolor/${size}x${size}/apps/kestovapro.png" | grep -q "PNG image data, $size x $size" \
            || fail "the ${size}x${size} icon is not a $size x $size PNG"
    done
fi

desktop="$usr/share/applications/com.kestova.KestovaPro.desktop"
metainfo="$usr/share/metainfo/com.kestova.KestovaPro.metainfo.xml"
if command -v desktop-file-validate >/dev/null; then
    out="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate: $out"
    # Hints do not fail the validator; they are still worth fixing.
    [ -z "$out" ] || fail "desktop-file-validate says: $out"
else
    echo "note: desktop-file-validate not installed, desktop entry not validated"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 || {
        cat "$work/appstream.log"
        fail "appstreamcli validate"
    }
else
    echo "note: appstreamcli not installed, AppStream metadata not validated"
fi
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
grep -q '<screenshot type="default">' "$metainfo" || fail "the metainfo has no default screenshot"
grep -q "^Icon=kestovapro$" "$desktop" || fail "the desktop entry names another icon"
grep -q "^Exec=kestovapro$" "$desktop" || fail "the desktop entry starts another program"

# Every option kestova-whois --help lists is completed and documented.
"$usr/bin/kestova-whois" --version | grep -q "kestova-whois" || fail "kestova-whois --version"
options="$("$usr/bin/kestova-whois" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u)"
[ -n "$options" ] || fail "kestova-whois --help lists no options"
completion="$usr/share/bash-completion/completions/kestova-whois"
for option in $options; do
    grep -qw -- "$option" "$completion" || fail "the bash completion lacks $option"
    grep -q -- "${option//-/\\\\-}" "$usr/share/man/man1/kestova-whois.1" || fail "the manual page lacks $option"
done
if command -v bash >/dev/null; then
    # The completion offers the options for "--js".
    got="$(bash -c 'source "$1"; COMP_WORDS=(kestova-whois --js); COMP_CWORD=1; _kestova_whois; echo "${COMPREPLY[*]}"' _ "$completion")"
    [ "$got" = "--json" ] || fail "completing --js gave '$got'"
fi
for page in kestovapro kestova-whois; do
    grep -q "\"Kestova Pro $version\"" "$usr/share/man/man1/$page.1" || fail "the manual page $page is not of $version"
    if command -v man >/dev/null; then
        warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$usr/share/man/man1/$page.1" 2>&1 >/dev/null)"
        [ -z "$warnings" ] || fail "man $page: $warnings"
    fi
done

# The installed program reads the installed server list: a list there that
# sends .installed-list-test to a server of its own, dated later than any
# shipped one, becomes the user's list at the first start and is what
# --explain follows.
sed -i 's/datetime="[^"]*"/datetime="2099-01-01 00:00"/' "$usr/share/kestova-pro/serverslist.xml"
cat >"$work/extra.xml" <<'EOF'
    <server exactname="whois.installed-list.test" type="whois">
      <domains>
        |\.installed-list-test$|
      </domains>
    </server>
EOF
sed -i "/<exactservers>/r $work/extra.xml" "$usr/share/kestova-pro/serverslist.xml"
mkdir -p "$work/home" "$work/xdg-dirs"
explained="$(env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_CONFIG_DIRS="$work/xdg-dirs" XDG_DATA_HOME="$work/home/.local/share" \
    "$usr/bin/kestova-whois" --explain lighthouse.installed-list-test 2>&1)" || true
echo "$explained" | grep -q "whois.installed-list.test" \
    || fail "kestova-whois did not read the installed server list: $explained"

if [ "$failures" -gt 0 ]; then
    echo "$failures problem(s)"
    exit 1
fi
echo "installed layout checked"
