#!/usr/bin/env bash
# Writes vantrel-probe's dumps of every command over the shared real replays and
# the demo replays into OUT_DIR, so that a reshaping of the code can be checked
# for unchanged behaviour with `diff -r` against the dumps of an earlier commit.
#
#   scripts/probe-dumps.sh OUT_DIR [BUILD_DIR]
#   VANTREL_PROBE=EXE VANTREL_PROBE_RUNNER=CMD scripts/probe-dumps.sh ...
#       another probe (the Windows one, run by Wine); the demo replays and
#       tanks.ini still come from BUILD_DIR
#   VANTREL_DUMP_TANKS_INI=FILE scripts/probe-dumps.sh ...
#       every run starts from FILE instead of the shipped data/tanks.ini
#
# Commands that move or write files (series, html, xlsx, catalogue) run on
# copies in a fixed scratch folder, so the paths inside the dumps are the same
# from run to run and nothing under ../shared is touched. Each run gets a fresh
# program folder holding a copy of the shipped tanks.ini (never the build
# folder's: running the program there writes tank names into it, so two builds
# of the same code would give different dumps); every file an export
# writes there is kept beside the dumps. A workbook (a zip) differs in its
# bytes from run to run (the zip entries' times and docProps/core.xml record
# when it was made), so it is kept as the text of every part it holds except
# docProps/core.xml. Three things change from run to run and are
# written as placeholders: the elapsed time in the status bar ("<elapsed>") and
# the date and time in an export's file name ("<export-time>").
set -euo pipefail

out=${1:?usage: probe-dumps.sh OUT_DIR [BUILD_DIR]}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${2:-$root/build}" && pwd)
shared=$(cd "$root/../shared/replays" && pwd)
probe="${VANTREL_PROBE:-$build/vantrel-probe}"
read -r -a runner <<<"${VANTREL_PROBE_RUNNER:-}"
work=${VANTREL_DUMP_WORK:-/tmp/vantrel-probe-dumps-work}
tanks_ini=$(realpath "${VANTREL_DUMP_TANKS_INI:-$root/data/tanks.ini}")

rm -rf "$work" "$out"
mkdir -p "$work" "$out"
out=$(cd "$out" && pwd)

# The replays of a folder, both realms' files, each realm's in the shell's name order.
replays_in() {  # FOLDER
  shopt -s nullglob
  local files=("$1"/*.wotreplay "$1"/*.mtreplay)
  shopt -u nullglob
  [ ${#files[@]} = 0 ] || printf '%s\n' "${files[@]}"
}

# The demo replays, made with a throwaway copy of tanks.ini (the tool writes into it).
cp "$tanks_ini" "$work/demo-tanks.ini"
"$build/vantrel-demo-replays" "$work/demo" "$work/demo-tanks.ini" >/dev/null

# Every replay folder: each folder of the shared replays, and the demo folder.
sets=()
for dir in "$shared"/*/; do
  name=$(basename "$dir")
  mkdir -p "$work/sets/$name"
  find "$dir" -maxdepth 1 -type f \( -name '*.wotreplay' -o -name '*.mtreplay' \) -exec cp {} "$work/sets/$name/" \;
  sets+=("$name")
done
mkdir -p "$work/sets/demo"
replays_in "$work/demo" | while read -r replay; do cp "$replay" "$work/sets/demo/"; done
sets+=(demo)

fresh_program_dir() {
  rm -rf "$work/program"
  mkdir -p "$work/program"
  cp "$tanks_ini" "$work/program/tanks.ini"
}

normalize() {
  sed -E -e 's/^status\t[0-9]+,[0-9]+$/status\t<elapsed>/' \
    -e 's/(Время выполнения: )[0-9]+,[0-9]+/\1<elapsed>/' \
    -e 's/[0-9]{4}\.[0-9]{2}\.[0-9]{2} [0-9]{2}\.[0-9]{2}\.[0-9]{2}/<export-time>/g'
}

run_probe() {  # OUT_FILE PROBE_ARGS...
  local file=$1 status=0
  shift
  fresh_program_dir
  "${runner[@]}" "$probe" --program-dir "$work/program" --decimal , "$@" >"$file.raw" 2>&1 || status=$?
  [ "$status" = 0 ] || echo "exit $status" >>"$file.raw"
  normalize <"$file.raw" >"$file"
  rm "$file.raw"
}

# Every file an export wrote into the program folder, beside the dump.
keep_exports() {  # DEST_PREFIX
  local written name
  for written in "$work/program"/*; do
    name=$(basename "$written" | normalize)
    [ "$name" = tanks.ini ] && continue
    if [ "$(head -c 2 "$written")" = PK ]; then
      unzip -Z1 "$written" | sort | grep -v '^docProps/core.xml$' | while read -r part; do
        echo "== $part"
        # unzip reads a member name as a pattern: escape its brackets and stars.
        unzip -p "$written" "$(printf '%s' "$part" | sed 's/[][*?]/\\&/g')"
        echo
      done >"$1.$name.parts"
    else
      normalize <"$written" >"$1.$name"
    fi
  done
}

# A copy of one folder's replays, made anew for each command that may move them.
fresh_copy() {  # SET -> prints the copy's folder
  rm -rf "$work/run"
  mkdir -p "$work/run"
  cp -r "$work/sets/$1" "$work/run/$1"
  echo "$work/run/$1"
}

for set in "${sets[@]}"; do
  dest="$out/$set"
  mkdir -p "$dest"
  while read -r replay; do
    base=$(basename "$replay")
    base=${base%.wotreplay}
    for command in blocks decode single; do
      run_probe "$dest/$base.$command" "$command" "$replay"
    done
  done < <(replays_in "$work/sets/$set")

  for option in "" --additional --group --to-begin; do
    copy=$(fresh_copy "$set")
    mapfile -t files < <(replays_in "$copy")
    run_probe "$dest/series${option:-.plain}" $option series "${files[@]}"
    ls "$copy" >"$dest/series${option:-.plain}.files"
  done

  copy=$(fresh_copy "$set")
  run_probe "$dest/catalogue" catalogue "$copy"
  ls -R "$copy" >"$dest/catalogue.files"

  for command in html xlsx; do
    copy=$(fresh_copy "$set")
    mapfile -t files < <(replays_in "$copy")
    run_probe "$dest/$command" "$command" "${files[@]}"
    keep_exports "$dest/$command"
  done
done
echo "dumps in $out"
