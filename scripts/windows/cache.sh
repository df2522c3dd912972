# Sourced by the build steps of the Windows cache.
# cached_or_continue PREFIX WHAT [--cached]: prints PREFIX and ends the step when
# the cache holds it complete; with --cached (or VANTREL_WIN_OFFLINE=1) ends it
# failing otherwise, so that nothing is fetched or built; else returns.
cached_or_continue() {
  local prefix="$1" what="$2" mode="${3:-}"
  if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
  fi
  if [ "$mode" = --cached ] || [ "${VANTREL_WIN_OFFLINE:-}" = 1 ]; then
    echo "no $what for Windows in $(dirname "$prefix")" >&2
    exit 1
  fi
}
