# Shared by ./run and ./test: installs what the build needs and builds one configuration.
# Sourced, not run; expects KAKITORI_ROOT to be set.

KAKITORI_PACKAGES=(
  cmake ninja-build g++ ccache pkg-config
  clang libclang-rt-14-dev            # sanitizer and fuzzing build
  qt6-base-dev qt6-qpa-plugins        # Qt (its ICU gives code page 932), window platforms
  qt6-translations-l10n               # Japanese texts of Qt's own dialogs
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-ipaexfont fonts-klee fonts-noto-cjk
                                      # faces for the Windows font names
  fonts-kanjistrokeorders             # KanjiStrokeOrders: kanji with each stroke numbered
  libharfbuzz-dev                     # vertical-writing glyphs
  libmecab-dev mecab-ipadic-utf8      # readings of words (MeCab, IPA dictionary)
  libgtest-dev libgmock-dev libbenchmark-dev
)

# What only ./test needs: the system tests' tools.
KAKITORI_TEST_PACKAGES=(
  dpkg-dev desktop-file-utils         # the Debian package and the desktop file's check
  cups printer-driver-cups-pdf poppler-utils
                                      # printing through a real queue
  lintian appstream man-db groff-base binutils file
                                      # the package as a school's IT checks it
)

# Installs the packages not yet installed; says nothing when all are there.
kakitori_install_missing() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing ${#missing[@]} Debian packages (a few minutes on a fresh machine): ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
}

# kakitori_build DIR TARGET [CMAKE OPTIONS...]: configures once, then builds TARGET incrementally,
# saying so only when there is something to build. Ninja's status is one line rewritten in place
# on a terminal and a line for each step otherwise.
kakitori_build() {
  local dir=$1 target=$2
  shift 2
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$KAKITORI_ROOT" -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null || return 1
  fi
  if ninja -C "$dir" -n "$target" 2>/dev/null | grep -q '^ninja: no work to do'; then
    return 0
  fi
  echo "Building kakitori in ${dir#"$KAKITORI_ROOT"/} (the first build takes a few minutes) …"
  cmake --build "$dir" --target "$target"
}

# Everything, tests and benchmarks too, with warnings as errors: what ./test and CI build.
kakitori_build_release() {
  kakitori_build "$KAKITORI_ROOT/build/release" all -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKAKITORI_WERROR=ON
}

# The program alone, for ./run: a newer compiler's new warning must not stop a teacher's build.
kakitori_build_program() {
  kakitori_build "$KAKITORI_ROOT/build/program" kakitori -DCMAKE_BUILD_TYPE=Release
}

# Qt reaches ibus by itself; a desktop that runs fcitx5 needs its Qt 6 front end for Japanese input.
kakitori_input_method_packages() {
  dpkg-query -W -f='${Status}' fcitx5 2>/dev/null | grep -q 'install ok installed' &&
    echo fcitx5-frontend-qt6
  return 0
}
