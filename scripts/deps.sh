# Sourced by run.sh and test.sh: installs what the build and the tests need.
# As root it runs apt-get; otherwise it prints the one line to run and stops.
mw_need_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" \
      || { apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"; }
  else
    echo "Missing packages. Please run:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
}

# mw_build <dir> [cmake options...] [--target name...]
mw_build() {
  local dir=$1; shift
  local options=() targets=()
  while [ $# -gt 0 ]; do
    if [ "$1" = --target ]; then shift; targets=("$@"); break; fi
    options+=("$1"); shift
  done
  cmake -S . -B "$dir" "${options[@]}" >/dev/null
  cmake --build "$dir" -j"$(nproc)" ${targets[@]:+--target "${targets[@]}"}
}

# mw_build_quietly <dir> [as mw_build]: one line of progress in place of the
# build's log, which is kept in <dir>/build.log and shown when the build fails.
mw_build_quietly() {
  local dir=$1 log=$1/build.log line status
  mkdir -p "$dir"
  printf 'Building Mealwise ...' >&2
  set +e
  mw_build "$@" 2>&1 | tee "$log" | while IFS= read -r line; do
    [[ $line =~ ^\[\ *([0-9]+)%\] ]] && printf '\rBuilding Mealwise ... %s%%' "${BASH_REMATCH[1]}" >&2
  done
  status=${PIPESTATUS[0]}
  set -e
  if [ "$status" -ne 0 ]; then
    printf '\rThe build failed (the whole log: %s):\n' "$log" >&2
    tail -n 30 "$log" >&2
    return "$status"
  fi
  printf '\r\033[K' >&2
}
