# What ./run, ./test and tools/check share. To be sourced.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs those packages of the named groups of packages.txt that are missing.
install_packages() {
    local package missing=() sudo=()
    for package in $(awk -v groups=" $* " 'index(groups, " " $1 " ") { print $2 }' "$root/packages.txt"); do
        dpkg-query --show --showformat '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Builds what is stale: build PRESET [TARGET...]. Without a target, everything.
build() {
    local preset=$1
    shift
    # CMake runs in the project's folder, so a relative path would change its meaning.
    [[ -z ${QUORVEL_CARD_SETS:-} ]] || QUORVEL_CARD_SETS=$(realpath -m "$QUORVEL_CARD_SETS")
    (cd "$root" && cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" --target "${@:-all}")
}
