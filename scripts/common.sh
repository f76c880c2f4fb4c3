# Shared by scripts/test and scripts/play: installs the Debian packages the build needs.
# shellcheck shell=bash

REPO="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# JOBS may be set from outside to share the machine with other builds.
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 4)}"

# Every Debian package the build, the tests and the game use.
PACKAGES=(
  g++ cmake make pkg-config clang-format
  nlohmann-json3-dev libtsl-ordered-map-dev libcurl4-openssl-dev libssl-dev ca-certificates libpng-dev libjpeg-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  tzdata
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-wqy-microhei
  xvfb xauth librsvg2-bin
)

ensure_packages() {
  local missing=()
  for p in "${PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}
