#!/usr/bin/env bash
# Installs the build into a temporary prefix and uses the installed programs
# from another working folder: both command-line programs, and the help of
# both windowed programs, started offscreen and driven by the help probe
# plugin.  Then, with two data files taken away, the programs name the
# installed files they could not find.
#   install_test.sh BUILD_DIR VERSION PROBE_PLUGIN_DIR
set -euo pipefail
build=$1 version=$2 probes=$3

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
tmp=$(cd -P "$tmp" && pwd)
prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
mkdir "$tmp/elsewhere"
cd "$tmp/elsewhere"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# has_line FILE LINE: the file has exactly this line.
has_line() { grep -qxF -- "$2" "$1" || fail "$1 has no line \"$2\""; }
# has_text FILE TEXT: the file has this text in a line.
has_text() { grep -qF -- "$2" "$1" || fail "$1 has no \"$2\""; }

# Only the four programs are in bin; their data lives in share/<program>.
bin=$(cd "$prefix/bin" && ls | tr '\n' ' ')
[ "$bin" = "Tabulon Weightcalc tabulon-cli weightcalc-cli " ] || fail "bin holds: $bin"

"$prefix/bin/tabulon-cli" --version >version.txt
has_line version.txt "tabulon-cli $version"
"$prefix/bin/weightcalc-cli" --version >version.txt
has_line version.txt "weightcalc-cli $version"

"$prefix/bin/tabulon-cli" --form lagrange --x "1;2;3" --y "1;4;9" --at 2.5 >tabulon.txt
has_line tabulon.txt "(1/2)(x-3)(x-2)-4(x-3)(x-1)+(9/2)(x-2)(x-1)"
has_line tabulon.txt "L2(2,5) = 6,25"
# --plot paints through the picture module, found from the installed program.
"$prefix/bin/tabulon-cli" --form lagrange --x "1;2;3" --y "1;4;9" --plot plot.png >/dev/null 2>plot.txt ||
  fail "tabulon-cli --plot ended with status $?: $(cat plot.txt)"
[ "$(head -c 4 plot.png | tail -c 3)" = PNG ] || fail "tabulon-cli --plot wrote no PNG picture"
"$prefix/bin/weightcalc-cli" --a 0 --b 1 --n 4 --x 0,3 --values "0;0,0625;0,25;0,5625;1" >weightcalc.txt
printf '0\t1\t2\t3\t4\n-0,0336\t0,8064\t0,3024\t-0,0896\t0,0144\nL4(0,3)=0,09\n' >expected.txt
cmp -s weightcalc.txt expected.txt || fail "weightcalc-cli printed: $(cat weightcalc.txt)"

# open_help PROGRAM: starts the installed program offscreen, chooses its help
# menu item and prints what the probe saw.
open_help() {
  QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$probes" QT_QPA_GENERIC_PLUGINS=helpprobe \
    HELP_PROBE_MENU_ITEM="Описание работы с программой" "$prefix/bin/$1"
}

open_help Tabulon >tabulon-help.txt || fail "Tabulon ended with status $?"
has_line tabulon-help.txt "help-title: Описание работы с программой"
has_line tabulon-help.txt "help-source: $prefix/share/tabulon/HTML/Программа.html"
has_text tabulon-help.txt "Tabulon, версия $version"
if grep -q '^message: ' tabulon-help.txt; then fail "Tabulon showed $(grep '^message: ' tabulon-help.txt)"; fi

open_help Weightcalc >weightcalc-help.txt || fail "Weightcalc ended with status $?"
has_line weightcalc-help.txt "help-title: Form2"
has_line weightcalc-help.txt "help-source: $prefix/share/weightcalc/Weighthelp.html"
has_text weightcalc-help.txt "Weightcalc, версия $version"
if grep -q '^message: ' weightcalc-help.txt; then fail "Weightcalc showed $(grep '^message: ' weightcalc-help.txt)"; fi

rm "$prefix/share/weightcalc/Weighthelp.html" "$prefix/share/weightcalc/otrezok2.bmp"
open_help Weightcalc >missing.txt || fail "Weightcalc without its data ended with status $?"
has_line missing.txt "message: Cannot open file \"$prefix/share/weightcalc/otrezok2.bmp\""
has_line missing.txt "help-source: "
has_text missing.txt "Страница справки не найдена"
has_text missing.txt "$prefix/share/weightcalc/Weighthelp.html"

if ((failures)); then
  for f in tabulon-help.txt weightcalc-help.txt missing.txt; do
    [ -f "$f" ] && { echo "== $f"; head -c 2000 "$f"; echo; } >&2
  done
  exit 1
fi
echo "installed programs work from $prefix"
