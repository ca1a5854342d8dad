#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package kestova-pro_<version>_<arch>.deb: a release build
# of the two programs (no tests, no benchmarks) in build-package/, installed
# with prefix /usr by CPack, whose dependencies dpkg-shlibdeps computes from
# the libraries the programs link. Install it with
#   sudo apt install ./build-package/kestova-pro_*.deb
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

package_build="${KESTOVA_PACKAGE_BUILD:-$KESTOVA_ROOT/build-package}"
kestova_install_missing
# Under the machine-wide build lock, like every build here.
flock /tmp/kestova-build.lock bash -c '
    set -e
    cmake -S "$1" -B "$0" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
        -DKESTOVA_BUILD_TESTS=OFF -DKESTOVA_BUILD_BENCH=OFF >/dev/null
    cmake --build "$0" --parallel "$(nproc)"
    cd "$0" && cpack -G DEB
' "$package_build" "$KESTOVA_ROOT"
ls "$package_build"/kestova-pro_*.deb
