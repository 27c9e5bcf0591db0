# shellcheck shell=bash
# What ./play, ./check and .ci/run share: installing what is missing, and building. Source it; it changes no folder.
# Progress goes to stderr, so that stdout belongs to the game or the tests.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

PACKAGES=(
    # Compiler and build
    clang-19 libclang-rt-19-dev clang-format-19 cmake ninja-build ccache mold pkg-config ca-certificates
    # Window, drawing, physics, sound and text
    libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libbox2d-dev libopenal-dev libstb-dev libfreetype-dev
    fonts-comfortaa xdg-utils
    # Maths, logs, arguments, files and the network
    libglm-dev libfmt-dev libspdlog-dev libcli11-dev libyaml-cpp-dev nlohmann-json3-dev libpugixml-dev
    libcurl4-openssl-dev
    # Baking pictures and sounds
    librsvg2-dev librsvg2-bin abcmidi fluidsynth fluidr3mono-gm-soundfont sox espeak-ng festival festvox-us-slt-hts
    vorbis-tools
    # Tests and benchmarks; llvm-19 puts file and line on the sanitizers' reports
    libgtest-dev libgmock-dev libcpp-httplib-dev llvm-19 xvfb xauth xdotool
    # The benchmarks count instructions under callgrind
    valgrind
    # The other reader of the save file, in the tests
    mono-mcs mono-runtime libmono-system-runtime-serialization4.0-cil
)

MEGABYTES_PER_JOB=1200

say() { echo "==> $*" >&2; }

fail() {
    echo "$*" >&2
    exit 1
}

have() { command -v "$1" >/dev/null; }

is_debian_12() { grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release; }

missing_packages() {
    local installed package
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    for package in "${PACKAGES[@]}"; do
        grep -qxF "$package" <<<"$installed" || echo "$package"
    done
    # Node.js often comes from somewhere else than Debian, and any will do.
    have npm || echo npm
}

install_packages() {
    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]} > 0)) || return 0
    if ((EUID != 0)); then
        have sudo || fail "Please have these installed: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    say "Installing ${missing[*]}"
    # One broken source fails the update, though the others may well have what we need.
    "${as_root[@]}" apt-get update >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends \
        -o DPkg::Lock::Timeout=120 "${missing[@]}" >&2
}

list_packages() {
    say "Only Debian 12 is set up automatically. This system needs its equivalents of: ${PACKAGES[*]} npm"
    local tool
    for tool in clang++-19 cmake ninja npm; do
        have "$tool" || fail "$tool is not installed."
    done
}

install_icons() {
    local installed_lock=$ROOT/node_modules/.installed-lock.json
    cmp -s "$ROOT/package-lock.json" "$installed_lock" && return
    say "Installing the icon drawings"
    (cd "$ROOT" && npm ci --ignore-scripts --no-audit --no-fund >&2)
    cp "$ROOT/package-lock.json" "$installed_lock"
}

# Touches the network only when something is missing.
set_up() {
    if is_debian_12; then install_packages; else list_packages; fi
    install_icons
}

free_megabytes() {
    local free limit
    free=$(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo)
    limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null || true)
    if [[ $limit =~ ^[0-9]+$ ]] && ((limit >> 20 < free)); then free=$((limit >> 20)); fi
    echo "$free"
}

# A job for each core, as far as memory allows. CMAKE_BUILD_PARALLEL_LEVEL overrides it.
job_count() {
    local cores fitting
    cores=$(nproc)
    fitting=$(($(free_megabytes) / MEGABYTES_PER_JOB))
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((fitting < 1 ? 1 : fitting < cores ? fitting : cores))}"
}

# Compiles a preset, which also bakes and validates the content.
build() (
    cd "$ROOT" || exit
    say "Building ($1). The first time takes some minutes."
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" --log-level=WARNING >&2
    cmake --build --preset "$1" --parallel "$(job_count)" >&2
)

# Folders count as well as files, since that is where a removal shows.
is_release_current() (
    cd "$ROOT" || exit
    [[ -f build/release/built.stamp && -x build/release/bin/mimsy && -f build/content/documents.pack ]] || exit
    changed=$(find src content tools cmake CMakeLists.txt CMakePresets.json package-lock.json \
        -cnewer build/release/built.stamp -print -quit)
    [[ -z $changed ]]
)

prepare_release() {
    is_release_current && return
    set_up
    # The stamp bears the time at which the build began, so that an edit made during it is not missed.
    mkdir -p "$ROOT/build/release"
    touch "$ROOT/build/release/building.stamp"
    build release
    mv "$ROOT/build/release/building.stamp" "$ROOT/build/release/built.stamp"
}
