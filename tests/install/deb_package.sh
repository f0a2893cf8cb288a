#!/usr/bin/env bash
# The Debian package: built by CPack from this build, its dependencies worked
# out from the programs, unpacked into a fresh root with dpkg -x; there
# mealwise answers --version, holds no path of the build, and a walk from the
# title through the main menu into meal review and out again runs on the
# installed layout alone (companions in lib/mealwise, data in share/mealwise).
# lintian finds no error in it and no hardening note.
. "$(dirname "$0")/../e2e/lib/suite.bash" "$1"
need cpack:cmake dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev file:file man:man-db lintian:lintian
build=$(cd "$bin/.." && pwd)

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/pkg" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log"; fail "cpack failed"; }
deb=$(ls "$tmp"/pkg/mealwise_*.deb)
info=$(dpkg-deb -f "$deb" Depends Recommends)
# Worked out from the programs (the C++ runtime is linked in, so only the C
# library's version is asked for).
grep -qE "^Depends:.*libc6 \(>= [0-9.]+\)" <<<"$info" || fail "no libc6 version among the dependencies: $info"
grep -q "^Recommends: cups-client" <<<"$info" || fail "cups-client is not recommended: $info"

# Errors, and the hardening notes of the programs (information level).
report=$(lintian --display-info --tag-display-limit 0 "$deb" 2>&1 | grep -v "^running with root privileges") || true
bad=$(grep -E "^E: |hardening-" <<<"$report") && fail "lintian:
$bad"

root=$tmp/root
dpkg -x "$deb" "$root"
for f in usr/bin/mealwise usr/lib/mealwise/{mwstart,mwmenu,mwcore,mwinfo,mwmore} \
  usr/share/mealwise/{starter-foods.csv,usda-sr24.csv} usr/share/man/man1/mealwise.1.gz \
  usr/share/doc/mealwise/{README.md,copyright,changelog.gz}; do
  [ -e "$root/$f" ] || fail "the package lacks /$f"
done
grep -rlF "$build" "$root" && fail "a build path in the package"
# One version: the package's, the programs' and the changelog's.
version=$(dpkg-deb -f "$deb" Version)
[ "$version" = 2.0.0 ] || fail "the package is of version $version"
"$root/usr/bin/mealwise" --version | grep -qx "mealwise (Mealwise) $version" || fail "mealwise --version"
zcat "$root/usr/share/doc/mealwise/changelog.gz" | head -1 | grep -q "^mealwise ($version)" ||
  fail "the changelog does not start at $version"
"$root/usr/lib/mealwise/mwcore" --help | grep -q "^Usage: mwcore" || fail "mwcore --help"
MANWIDTH=80 man -l "$root/usr/share/man/man1/mealwise.1.gz" 2>/dev/null | grep -q "mealwise - personal nutrition diary" ||
  fail "the man page does not show"

# The walk, in a home of its own: the default data folder is made.
home=$tmp/home
mkdir -p "$home"
t -f /dev/null new-session -d -s mw -x 80 -y 25 -c "$home" \
  "read go; env -u MEALWISE_DATA -u XDG_DATA_HOME HOME='$home' '$root/usr/bin/mealwise'; echo SHELL-BACK \$?; sleep 60"
t send-keys -t mw Enter
wait_for "Mealwise!  v2.0"
wait_for "File is now open for : sample"
folder=$home/.local/share/mealwise
[ "$(stat -c %s "$folder/sample.dsc")" = $((359 * 26)) ] || fail "the starter foods were not found in share/mealwise"
keys Enter
wait_for "Main Menu"
keys 2
wait_for "ESC to exit"
keys Escape
wait_for "Main Menu"
keys Escape
wait_for "SHELL-BACK 0"
echo "package: $(basename "$deb") installs and runs"
