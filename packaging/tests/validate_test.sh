#!/usr/bin/env bash
# Validates the desktop entries and the AppStream metadata: an error or a
# warning of desktop-file-validate or appstreamcli fails.  (Hints stay: the
# entries name two main categories, Education and Science, on purpose.)
#   validate_test.sh FILE.desktop... FILE.metainfo.xml...
set -uo pipefail
status=0
for file in "$@"; do
  case "$file" in
    *.desktop)
      out=$(desktop-file-validate "$file" 2>&1) || status=1
      [ -z "$out" ] || echo "$out"
      if grep -q ': \(error\|warning\): ' <<<"$out"; then status=1; fi ;;
    *.metainfo.xml)
      appstreamcli validate --no-net --pedantic "$file" || status=1 ;;
    *) echo "not a desktop entry or metainfo file: $file"; status=1 ;;
  esac
done
exit $status
