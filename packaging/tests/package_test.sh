#!/usr/bin/env bash
# Makes the Debian package of the build with cpack and checks its control
# fields, that it holds the four programs, tabulon-cli's picture module,
# their data, the desktop entries, icons, metadata, manual pages, changelog
# and copyright, and nothing outside /usr, and that lintian, Debian's own
# checker, reports no error and no warning on it.
#   package_test.sh BUILD_DIR VERSION TABULON_ID WEIGHTCALC_ID
set -euo pipefail
build=$1 version=$2 tabulon=$3 weightcalc=$4

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# A build configured without a maintainer takes the packager from Debian's
# variables: here the test names itself, for a package that is never shipped.
(cd "$build" && DEBFULLNAME="Package test" DEBEMAIL="package-test@build.invalid" \
   cpack -G DEB -B "$tmp" >"$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log"; exit 1; }
debs=("$tmp"/*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: cpack made ${#debs[@]} packages"; exit 1; }
deb=${debs[0]}

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

dpkg-deb --info "$deb" >"$tmp/info.txt"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = interpolation-workbench ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
# dpkg-shlibdeps found the libraries the programs link; the font is added.
for dep in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 libgmp10 fonts-dejavu-core; do
  field Depends | tr ',' '\n' | grep -q "^ *$dep\( \|$\)" || fail "Depends lacks $dep: $(field Depends)"
done

dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$tmp/contents.txt"
expected=(
  /usr/bin/Tabulon /usr/bin/Weightcalc /usr/bin/tabulon-cli /usr/bin/weightcalc-cli
  /usr/libexec/tabulon/tabulon-cli-pictures.so
  /usr/share/tabulon/Формула1.bmp /usr/share/tabulon/Формула5.bmp /usr/share/tabulon/HTML/Программа.html
  /usr/share/weightcalc/Weighthelp.html /usr/share/weightcalc/otrezok2.bmp
  "/usr/share/applications/$tabulon.desktop" "/usr/share/applications/$weightcalc.desktop"
  "/usr/share/metainfo/$tabulon.metainfo.xml" "/usr/share/metainfo/$weightcalc.metainfo.xml"
  "/usr/share/icons/hicolor/scalable/apps/$tabulon.svg" "/usr/share/icons/hicolor/scalable/apps/$weightcalc.svg"
  /usr/share/man/man1/tabulon-cli.1.gz /usr/share/man/man1/weightcalc-cli.1.gz
  /usr/share/man/man1/Tabulon.1.gz /usr/share/man/man1/Weightcalc.1.gz
  /usr/share/doc/interpolation-workbench/copyright /usr/share/doc/interpolation-workbench/changelog.gz
)
for size in 16 24 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$tabulon.png"
             "/usr/share/icons/hicolor/${size}x${size}/apps/$weightcalc.png")
done
for path in "${expected[@]}"; do
  grep -qxF -- "$path" "$tmp/contents.txt" || fail "the package lacks $path"
done
outside=$(grep -v '^/usr/\(bin\|share\|libexec/tabulon\)/' "$tmp/contents.txt" | grep -vx '/\|/usr/\|/usr/libexec/' || true)
[ -z "$outside" ] || fail "files outside /usr/bin, /usr/libexec/tabulon and /usr/share: $outside"
in_bin=$(grep '^/usr/bin/.' "$tmp/contents.txt" | tr '\n' ' ')
[ "$in_bin" = "/usr/bin/Tabulon /usr/bin/Weightcalc /usr/bin/tabulon-cli /usr/bin/weightcalc-cli " ] \
  || fail "/usr/bin holds: $in_bin"

# Only lintian's notes (I:) may remain.  It says on standard error that it
# should not run as root, which is how CI runs.
lintian "$deb" >"$tmp/lintian.txt" 2>"$tmp/lintian.err" || true
if grep -q '^[EW]: ' "$tmp/lintian.txt" || grep -v 'running with root privileges' "$tmp/lintian.err" | grep -q .; then
  fail "lintian:"
  cat "$tmp/lintian.txt" "$tmp/lintian.err" >&2
fi

if ((failures)); then
  cat "$tmp/info.txt" "$tmp/contents.txt" >&2
  exit 1
fi
echo "$(basename "$deb"): $(wc -l <"$tmp/contents.txt") entries"
