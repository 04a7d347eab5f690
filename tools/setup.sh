# Sourced by ./play, ./test and ./bench: installs what is missing and builds.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_packages() {
    local package missing=() sudo=() checked=$root/build/.packages_checked
    # Nothing to ask while neither the list nor the installed packages have changed since all were there.
    [ "$checked" -nt "$root/tools/packages.txt" ] && [ "$checked" -nt /var/lib/dpkg/status ] && return 0
    local wanted=($(grep -v '^#' "$root/tools/packages.txt"))
    if ! command -v dpkg-query >/dev/null; then
        [ -d "$root/build" ] || echo "This is not Debian. The build needs this system's counterparts of: ${wanted[*]}" >&2
        return
    fi
    # One question for all of them: asked one by one, they cost half a second on every start.
    local installed=" $(dpkg-query -W -f '${db:Status-Status}:${Package} ' "${wanted[@]}" 2>/dev/null |
                         tr ' ' '\n' | sed -n 's/^installed://p' | tr '\n' ' ')"
    for package in "${wanted[@]}"; do
        [[ $installed == *" $package "* ]] || missing+=("$package")
    done
    if [ ${#missing[@]} -eq 0 ]; then
        mkdir -p "$root/build" && touch "$checked"
        return 0
    fi
    if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
        echo "This is not Debian 12. If the build fails, install the counterparts of: ${missing[*]}" >&2
        return
    fi
    echo "Installing: ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# One compiler for each core, as far as there are 1.5 GiB of memory for it.
build_jobs() {
    awk -v cores="$(nproc)" '/^MemTotal/ { fit = int($2 / 1500000); print (fit < 1 ? 1 : fit < cores ? fit : cores) }' /proc/meminfo
}

# build FOLDER TARGET [cmake options]
build() {
    local folder=$1 target=$2
    shift 2
    install_packages
    [ -f "$folder/build.ninja" ] || cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING "$@"
    # Ninja by itself: through cmake, a build with nothing to do takes twice as long.
    ninja -C "$folder" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(build_jobs)}" "$target"
}
