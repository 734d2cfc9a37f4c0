#!/usr/bin/env bash
# Validates the desktop entries and the AppStream metadata: anything
# desktop-file-validate says (an error, a warning or a hint such as two main
# categories) and an error or warning of appstreamcli fails.
#   validate_test.sh FILE.desktop... FILE.metainfo.xml...
set -uo pipefail
status=0
for file in "$@"; do
  case "$file" in
    *.desktop)
      out=$(desktop-file-validate "$file" 2>&1) || status=1
      [ -z "$out" ] || { echo "$out"; status=1; } ;;
    *.metainfo.xml)
      appstreamcli validate --no-net --pedantic "$file" || status=1 ;;
    *) echo "not a desktop entry or metainfo file: $file"; status=1 ;;
  esac
done
exit $status
