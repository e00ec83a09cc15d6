# Shared by ./run and ./test: installs what the build needs and builds one configuration.
# Sourced, not run; expects KAKITORI_ROOT to be set.

# What the program needs to build and run: all ./run installs.
KAKITORI_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins        # Qt (its ICU gives code page 932), window platforms
  qt6-translations-l10n               # Japanese texts of Qt's own dialogs
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-ipaexfont fonts-klee fonts-noto-cjk
                                      # faces for the Windows font names
  fonts-kanjistrokeorders             # KanjiStrokeOrders: kanji with each stroke numbered
  libharfbuzz-dev                     # vertical-writing glyphs
  libmecab-dev mecab-ipadic-utf8      # readings of words (MeCab, IPA dictionary)
)

# What only ./test needs: the tests, benchmarks and fuzzers, and the system tests' tools.
KAKITORI_TEST_PACKAGES=(
  ccache                              # rebuilds of every configuration
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev            # sanitizer and fuzzing build
  dpkg-dev file desktop-file-utils    # the Debian package and the desktop file's check
  cups printer-driver-cups-pdf poppler-utils
                                      # printing through a real queue
  lintian appstream man-db groff-base binutils file
                                      # the package as a school's IT checks it
)

# Installs the packages not yet installed; says nothing when all are there. Without root and
# without sudo it says in one line what root has to run, and fails.
kakitori_install_missing() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Debian packages are missing and there is no sudo; as root, run:" \
        "apt-get update && apt-get install -y ${missing[*]}" >&2
      return 1
    fi
    sudo=(sudo)
  fi
  echo "Installing ${#missing[@]} Debian packages (a few minutes on a fresh machine): ${missing[*]}"
  "${sudo[@]}" apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
}

# kakitori_build DIR TARGET [CMAKE OPTIONS...]: configures once (and again when one of the
# project's own KAKITORI_ options differs from the folder's cache), then builds TARGET
# incrementally, saying so only when there is something to build. Ninja's status is one line
# rewritten in place on a terminal and a line for each step otherwise.
kakitori_build() {
  local dir=$1 target=$2
  shift 2
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  if [ ! -f "$dir/build.ninja" ] || ! kakitori_cache_has "$dir" "$@"; then
    cmake -S "$KAKITORI_ROOT" -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null || return 1
  fi
  if ninja -C "$dir" -n "$target" 2>/dev/null | grep -q '^ninja: no work to do'; then
    return 0
  fi
  echo "Building kakitori in ${dir#"$KAKITORI_ROOT"/} (the first build takes a few minutes) …"
  cmake --build "$dir" --target "$target"
}

# kakitori_cache_has DIR [CMAKE OPTIONS...]: whether DIR's cache holds every -DKAKITORI_…=VALUE
# given (other options, such as the compiler, are left to the first configure).
kakitori_cache_has() {
  local dir=$1 option name value
  shift
  for option in "$@"; do
    case $option in
      -DKAKITORI_*=*)
        name=${option#-D}
        name=${name%%=*}
        value=${option#*=}
        grep -qx "$name:[A-Z]*=$value" "$dir/CMakeCache.txt" 2>/dev/null || return 1
        ;;
    esac
  done
}

# Everything, tests and benchmarks too, with warnings as errors: what ./test and CI build.
kakitori_build_release() {
  kakitori_build "$KAKITORI_ROOT/build/release" all -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKAKITORI_WERROR=ON -DKAKITORI_TESTS=ON
}

# The program alone, for ./run: a newer compiler's new warning must not stop a teacher's build,
# and without the tests it needs neither GoogleTest nor Google Benchmark.
kakitori_build_program() {
  kakitori_build "$KAKITORI_ROOT/build/program" kakitori -DCMAKE_BUILD_TYPE=Release \
    -DKAKITORI_TESTS=OFF
}

# Qt reaches ibus by itself; a desktop that runs fcitx5 needs its Qt 6 front end for Japanese input.
kakitori_input_method_packages() {
  dpkg-query -W -f='${Status}' fcitx5 2>/dev/null | grep -q 'install ok installed' &&
    echo fcitx5-frontend-qt6
  return 0
}
