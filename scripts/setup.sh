# shellcheck shell=bash
# Shared by ./run and ./test, which set `root` to the checkout. KORVEX_PRESET picks another preset than release.

preset=${KORVEX_PRESET:-release}
bin=${root:?}/build/$preset/bin

install_missing_packages() {
    local package status wanted=() missing=() as_root=()
    local -A installed=()
    mapfile -t wanted < <(grep -v -e '^#' -e '^$' "$root/cmake/packages.txt")
    # One query for the whole list; a package that dpkg has never heard of prints no line.
    while read -r package status; do
        if [[ $status == installed ]]; then installed[$package]=1; fi
    done < <(dpkg-query -W -f '${Package} ${db:Status-Status}\n' "${wanted[@]}" 2>/dev/null || true)
    for package in "${wanted[@]}"; do
        [[ -v installed[$package] ]] || missing+=("$package")
    done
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
