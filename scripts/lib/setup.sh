# Sourced by every command: installs the packages that are missing, and defines `run_python`.

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

fail() {
  printf '%s\n' "$@" >&2
  exit 1
}

missing_packages() {
  local wanted=$root/scripts/lib/packages.txt
  # dpkg-query fails when it does not know a package, which is an answer here and not an error.
  { xargs dpkg-query -W -f '${db:Status-Status} ${Package}\n' <"$wanted" 2>/dev/null || true; } |
    sed -n 's/^installed //p' | { grep -vxFf - "$wanted" || true; }
}

install_missing_packages() {
  command -v dpkg-query >/dev/null ||
    fail "These scripts need Debian 12. Run them in a container or a virtual machine that has it."
  local missing apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
  mapfile -t missing < <(missing_packages)
  ((${#missing[@]})) || return 0

  echo "==> Installing ${missing[*]}" >&2
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "Installing needs root or sudo. As root, run:" \
      "  apt-get install --no-install-recommends ${missing[*]}"
    apt=(sudo "${apt[@]}")
  fi
  { "${apt[@]}" update && "${apt[@]}" install -y --no-install-recommends "${missing[@]}"; } >&2 ||
    fail "The packages could not be installed. Check the network and apt's sources, and try again."
}

# Runs scripts/lib/<name>.py with Debian's Python, which is the one that has the packages above.
run_python() {
  PYTHONDONTWRITEBYTECODE=1 exec /usr/bin/python3 "$root/scripts/lib/$1.py" "${@:2}"
}

install_missing_packages
