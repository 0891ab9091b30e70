#!/usr/bin/env bash
# Builds the Debian package of the suite in build-package/ (installs what is
# missing first), then checks it with lintian. The package is
# build-package/tilvano_<version>_<arch>.deb; install it with
#   sudo apt install ./build-package/tilvano_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Debian's hardening flags, as a package built by Debian's own tools has them.
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build build-package -j"$(nproc)"
(cd build-package && cpack -G DEB >/dev/null)
package="$(ls build-package/tilvano_*.deb)"
echo "$package"
# lintian ends in failure on any error; warnings are printed.
lintian --fail-on error "$package"
