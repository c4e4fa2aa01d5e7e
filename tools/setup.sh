# Shared by play.sh, test.sh and .ci/run, which source it from the top of the tree.

# install_packages LIST: installs those named in that file that are missing.
install_packages() {
    local wanted missing
    wanted=$(sed 's/#.*//' "$1" | xargs -n1 | sort)
    if ! command -v dpkg-query >/dev/null; then
        check_without_dpkg
        return
    fi
    missing=$(for package in $wanted; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || echo "$package"
    done | xargs)
    [[ -n $missing ]] || return 0

    echo "Installing missing packages: $missing"
    as_root apt-get update -qq
    # shellcheck disable=SC2086
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Elsewhere packages have other names, so this can only say what is missing.
check_without_dpkg() {
    local missing=() item
    for item in g++ cmake ninja pkg-config rsvg-convert fc-match abc2midi fluidsynth flite oggenc; do
        command -v "$item" >/dev/null || missing+=("$item")
    done
    for item in sdl2 SDL2_mixer glesv2 bullet pugixml fmt sqlite3 libcurl imgui stb gtest; do
        pkg-config --exists "$item" 2>/dev/null || missing+=("the $item library")
    done
    for item in numpy scipy PIL; do
        /usr/bin/python3 -c "import $item" 2>/dev/null || missing+=("Python's $item")
    done
    ((${#missing[@]})) || return 0
    echo "This is not Debian, so nothing was installed. Please install (packages.txt has Debian's names):" >&2
    printf '  %s\n' "${missing[@]}" >&2
    return 1
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build "build/$preset" ${1:+--target "$@"}
}
