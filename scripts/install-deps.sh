#!/usr/bin/env bash
# Installs the Debian packages that are missing: "run" for building and starting the program,
# "test" for everything the tests need as well. Uses sudo when not root.
set -euo pipefail

run_packages=(build-essential cmake pkg-config qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev nlohmann-json3-dev libcups2-dev
              fonts-arphic-ukai fonts-wqy-microhei fonts-liberation fonts-dejavu-core qt6-translations-l10n
              qt6-l10n-tools qt6-tools-dev
              pybind11-dev python3-dev  # the Python module
              file)  # for CPack's Debian package (README), with dpkg-dev from build-essential
test_packages=(libgtest-dev libbenchmark-dev poppler-utils cups cups-client cups-filters
               clang-14 libclang-rt-14-dev xvfb xauth python3 python3-pytest python3-matplotlib
               desktop-file-utils appstream shared-mime-info libglib2.0-bin man-db groff-base
               dpkg-dev file lintian
               valgrind hyperfine time dbus  # bench/startup.sh
               ngspice)  # the circuit model's check (tests/spice)

packages=("${run_packages[@]}")
[ "${1:-run}" = "test" ] && packages+=("${test_packages[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
