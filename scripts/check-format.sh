#!/usr/bin/env bash
# Checks every tracked C++ source against .clang-format and lists the files
# that formatting would change; exits 1 when there is any.
#   scripts/check-format.sh           check
#   scripts/check-format.sh --fix     reformat those files in place
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format)
changed=0
while IFS= read -r file; do
  if ! "$format" --dry-run -Werror "$file" >/dev/null 2>&1; then
    if [ "${1:-}" = --fix ]; then
      "$format" -i "$file"
    fi
    echo "$file"
    changed=$((changed + 1))
  fi
done < <(git ls-files '*.cpp' '*.h')
if [ "$changed" -gt 0 ] && [ "${1:-}" != --fix ]; then
  echo "$changed file(s) differ from .clang-format" >&2
  exit 1
fi
