# Installs the Debian packages that are missing, with one apt-get update at most.
# Quick and silent when everything is there. Sourced by the scripts.

# What building and playing the game needs.
QW_PLAY_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libpng-dev libjpeg62-turbo-dev libvorbis-dev libx11-dev
  zenity
  xfonts-base  # the X core fonts of SDL's own message box, used when zenity fails
)

# What the tests need on top: GoogleTest, clang with its sanitizer and fuzzer
# runtimes, clang-format, and a virtual X server with the tools that drive and
# photograph it.
QW_TEST_PACKAGES=(
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  clang-format  # scripts/lib/format-check.sh
  xvfb xdotool x11-utils x11-apps x11-xserver-utils libx11-dev imagemagick
  console-setup-linux  # the console font the 8 x 16 glyph table is checked against
)

# What building and checking the Debian package needs (scripts/package).
QW_PACKAGE_PACKAGES=(
  dpkg-dev file lintian desktop-file-utils appstream
)

# What scripts/fresh-check needs on this machine to build a fresh Debian root
# and watch the game's window there.
QW_FRESH_CHECK_PACKAGES=(
  mmdebstrap git xvfb x11-utils imagemagick
)

qw_install_missing() {
  local missing=() pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}
