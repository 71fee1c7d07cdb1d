# shellcheck shell=bash
# Shared by ./run and ./test, which set `root` to the checkout. KORVEX_PRESET picks another preset than release.

preset=${KORVEX_PRESET:-release}
bin=${root:?}/build/$preset/bin

install_missing_packages() {
    local package missing=() as_root=()
    while read -r package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done < <(grep -v '^#' "$root/cmake/packages.txt")
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing${as_root:+ through sudo}: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build TARGET...
build() {
    cmake -S "$root" --preset "$preset" -DKORVEX_TEST_FOLDERS= --log-level=WARNING >/dev/null
    cmake --build "$root/build/$preset" --target "$@"
}
