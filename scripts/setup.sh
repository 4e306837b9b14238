# Shared by ./play, ./check and ./bench: installs what is missing and configures a build folder.
# The caller's working directory is the checkout.

# packages_of GROUP...: the packages that packages.txt lists for these groups.
packages_of() {
    local group packages
    while read -r group packages; do
        if [[ -n $group && " $* " == *" $group "* ]]; then
            echo "$packages"
        fi
    done <packages.txt
}

# install_packages GROUP...: runs the package manager only when something is missing.
install_packages() {
    local package missing=()
    for package in $(packages_of "$@"); do
        if [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) != installed* ]]; then
            missing+=("$package")
        fi
    done
    if ((${#missing[@]} == 0)) || [[ -n ${DOUDIZHU_NO_INSTALL:-} ]]; then
        return
    fi

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    if ! is_debian_12 || ! command -v "${as_root[0]:-apt-get}" >/dev/null; then
        echo "These Debian 12 packages, or your system's equivalents, are needed:" >&2
        printf '  %s\n' "${missing[@]}" >&2
        echo "Install them and run this again (with DOUDIZHU_NO_INSTALL=1 if their names differ)." >&2
        exit 1
    fi

    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

is_debian_12() {
    [[ $(. /etc/os-release 2>/dev/null && echo "${ID:-} ${VERSION_ID:-}") == "debian 12" ]]
}

# configure_all PRESET: a build folder with the tests and benchmarks in it.
configure_all() {
    cmake --preset "$1" -DDOUDIZHU_GAME_ONLY=OFF --log-level=WARNING >/dev/null
}
