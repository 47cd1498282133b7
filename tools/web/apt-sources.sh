#!/usr/bin/env bash
# Adds a deb-src entry beside each Debian binary source, so `apt-get source` can fetch the
# libraries the browser build compiles itself. Idempotent: a second run changes nothing.
set -euo pipefail

target=/etc/apt/sources.list.d/quibbo-deb-src.sources
main=/etc/apt/sources.list.d/debian.sources

# Already there: ours, or a deb-src line or stanza someone else wrote.
if [ -f "$target" ] || grep -Eqs '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; then
  exit 0
fi
if [ ! -f "$main" ]; then
  echo "tools/web: $main is missing; add a deb-src entry for Debian by hand" >&2
  exit 1
fi

# Copy each stanza of the deb822 file with its Types swapped to deb-src; the original stays as it is.
tmp=$(mktemp)
awk '
  /^Types:/ { print "Types: deb-src"; next }
  { print }
' "$main" > "$tmp"
install -m 0644 "$tmp" "$target"
rm -f "$tmp"
DEBIAN_FRONTEND=noninteractive apt-get update -qq
