# Sourced by ./run, ./check and .ci/run: makes sure of the Debian packages that they need.

BUILD_PACKAGES=(g++ make cmake libncurses-dev)
TEST_PACKAGES=(libgtest-dev libgmock-dev libvterm-dev ncurses-term)
LINT_PACKAGES=(clang-format clang-tidy)

require_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This needs what Debian calls: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *" installed" ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >&2 || {
        echo "Please install them as root: apt-get install ${missing[*]}" >&2
        return 1
    }
}
