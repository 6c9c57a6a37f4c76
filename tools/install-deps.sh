#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the game need, when missing.
set -euo pipefail
packages=(
  cmake ninja-build g++ make pkg-config # build tools
  clang libclang-rt-14-dev              # libFuzzer targets and sanitizers
  qt6-base-dev qt6-base-dev-tools libgl-dev # Qt 6 Widgets and its tools
  libjpeg62-turbo-dev                   # JPEG decoding of the pictures
  libgtest-dev libgmock-dev             # unit and widget tests
  libbenchmark-dev                      # benchmarks
  xvfb xauth                            # start-up measurement under a virtual display
  fonts-dejavu-core                     # a sans-serif face for the windows
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
