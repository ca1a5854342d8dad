# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by run.sh and test.sh: install what is missing, then configure and build.
# Sourced, not run.

KESTOVA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KESTOVA_BUILD="${KESTOVA_BUILD:-$KESTOVA_ROOT/build}"

kestova_packages=(cmake ninja-build g++ lld qt6-base-dev qt6-base-dev-tools libgl-dev libqt6sql6-sqlite
                  libpsl-dev zlib1g-dev publicsuffix xvfb xauth python3
                  # lupdate and lrelease, CMake's module of them, and Qt's own
                  # catalogues (qtbase_<lang>.qm) that the programs load
                  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
                  # the keyring of the proxy password, and its library at run time
                  qtkeychain-qt6-dev libqt6keychain1
                  # the parser of Prometheus metrics in the watch-list test
                  python3-prometheus-client
                  # the window test (xdotool), the install test (validators, file)
                  # and the Debian package (dpkg-shlibdeps, fakeroot)
                  xdotool desktop-file-utils appstream file dpkg-dev fakeroot
                  # the peer of the command-line benchmark
                  whois)

kestova_install_missing() {
    local missing=()
    for p in "${kestova_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

kestova_build() {
    cmake -S "$KESTOVA_ROOT" -B "$KESTOVA_BUILD" -G Ninja "$@" >/dev/null
    cmake --build "$KESTOVA_BUILD" --parallel "$(nproc)"
}
