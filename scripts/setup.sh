# What ./play and ./check share: the packages that they need, and building. To be sourced from the project's root.

PLAY_PACKAGES=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
    libjansson-dev libexpat1-dev libglm-dev
    librsvg2-dev libcairo2-dev libfreetype-dev libfontconfig-dev libpng-dev
    libfluidsynth-dev fluidr3mono-gm-soundfont libmp3lame-dev
    fonts-leckerli-one fonts-league-spartan
)
CHECK_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev default-jdk-headless clang-format xvfb xauth xdotool
    clang-16 libclang-rt-16-dev
)

say() {
    echo "==> $*" >&2
}

die() {
    echo "$0: $*" >&2
    exit 1
}

# Installs those of the named Debian packages that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        [ -d build ] || say "This is not Debian, so nothing is installed. The build needs your system's version of: $*"
        return
    fi

    local installed package missing=() as_root=()
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    say "Installing ${missing[*]}"
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || die "there is no sudo; as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq >&2 || say "The package lists could not all be refreshed; trying with what there is"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" >&2 ||
        die "could not install ${missing[*]}"
}

# configure PRESET ON|OFF: prepares build/PRESET, with or without the tests. Tests that are on already stay on.
configure() {
    local cache=build/$1/CMakeCache.txt
    if [ -f "build/$1/build.ninja" ] && grep -qE "^OMBRELAST_TESTS:BOOL=(ON|$2)$" "$cache"; then return; fi
    say "Configuring build/$1"
    cmake --preset "$1" -DOMBRELAST_TESTS="$2" --log-level=WARNING >&2
}

# build PRESET TARGET...
build() {
    cmake --build "build/$1" --parallel "$(build_jobs)" --target "${@:2}" >&2
}

# One compiler for each core, as far as the memory goes at a gigabyte each.
build_jobs() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(($(getconf _PHYS_PAGES) * $(getconf PAGE_SIZE) / 2 ** 30))
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))}"
}
