#!/usr/bin/env bash
# Fetches and unpacks a Debian bookworm source package, with Debian's patches
# applied, without touching the machine's apt configuration: a private sources
# list and private index folders under WORK.
# Usage: debian-source.sh PACKAGE WORK [VERSION]  (prints the unpacked folder;
# fails when VERSION is given and bookworm has another)
set -euo pipefail
package="$1"
work="$2"
version="${3:-}"
mkdir -p "$work/lists/partial" "$work/apt-cache/archives/partial" "$work/src"
# The same archive as the machine's own list.
mirror="$(grep -rhoE 'https?://[^ ]*debian/?( |$)' /etc/apt/sources.list /etc/apt/sources.list.d/ 2>/dev/null \
  | grep -v security | head -1 | tr -d ' ' || true)"
mirror="${mirror:-http://deb.debian.org/debian}"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bookworm main" >"$work/sources.list"
apt_private=(-o "Dir::Etc::sourcelist=$work/sources.list" -o "Dir::Etc::sourceparts=-"
  -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/apt-cache")
if [ ! -f "$work/lists/.updated" ]; then
  apt-get "${apt_private[@]}" update >&2
  touch "$work/lists/.updated"
fi
rm -rf "$work/src/$package"
mkdir -p "$work/src/$package.download"
(cd "$work/src/$package.download" && apt-get "${apt_private[@]}" source --download-only "$package" >&2)
if [ -n "$version" ] && ! ls "$work/src/$package.download/${package}_$version"*.dsc >/dev/null 2>&1; then
  echo "bookworm's $package is not $version" >&2
  exit 1
fi
# dpkg-source unpacks and applies Debian's patches.
(cd "$work/src/$package.download" && dpkg-source -x --no-check ./*.dsc "$work/src/$package" >&2)
rm -rf "$work/src/$package.download"
echo "$work/src/$package"
