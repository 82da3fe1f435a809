# The set-up that all scripts share. Leaves the shell in the repository's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
ROOT=$PWD

source scripts/lib/packages.sh
source scripts/lib/windows_libraries.sh

step() { printf '\n== [%3d s] %s\n' "$SECONDS" "$*"; }

# quietly COMMAND...: shows the command's output only when it fails.
quietly() {
  local log status=0
  log=$(mktemp)
  "$@" >"$log" 2>&1 || status=$?
  ((status == 0)) || cat "$log" >&2
  rm -f "$log"
  return "$status"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  step "Building $preset"
  quietly cmake --preset "$preset"
  local command=(cmake --build --preset "$preset" ${1:+--target "$@"})
  if [[ -t 1 ]]; then "${command[@]}"; else quietly "${command[@]}"; fi
}
