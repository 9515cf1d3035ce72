#!/usr/bin/env bash
# Calibrates the stages of the plan from autoplay runs and writes resources/levels/calibration.txt,
# which `mossbury-levelc plan` reads beside the plan (tools/README.md, "Calibration").
#
#   tools/calibrate-stages.sh            calibrates every stage, writes the file, remakes the stages
#   tools/calibrate-stages.sh STAGE...   prints the blocks of the stages named, changes nothing
#
# Environment: BUILD (the build folder, default build), SEEDS (autoplay seeds per stage, default 6),
# JOBS (stages measured at once, default 6).
#
# For each stage: the autoplay plays the stage with 60 moves on each seed, which gives the moves it
# needs to complete the missions; the move limit is the 60th percentile of those, plus a slack
# that is larger on early stages. The stages are remade with those limits, and the autoplay plays
# each with its own limit on each seed (runs on a fixed clock, so a second calibration of the same
# stages gives the same file):
# the target score, which fills the score bar and gives three stars (good play), is the best
# winning score but at most three times the lowest, as a lucky cascade can score many times a
# plain one; one star takes four fifths of the lowest winning score (a plain play) and two stars
# the median. A stage that the autoplay never wins keeps the plan's values and says so in its
# block. Every block then records the stage's opening (`mossbury-levelc opening`): what its board
# did on its own before the first move on each seed, measured on the remade stages.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
seeds=${SEEDS:-6}
jobs=${JOBS:-6}
levels=$root/resources/levels
levelc=$build/tools/mossbury-levelc
headless=$build/apps/mossbury-headless
out=$levels/calibration.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints "won SCORE MOVES" or "failed SCORE MOVES" for each seed of STAGE played with MOVES moves.
# A stage of the map is played as the map plays it; an event stage from its level file.
measure() {
  local stage=$1 moves=$2 dir=$work/$1 level=$1
  mkdir -p "$dir"
  if [[ $stage == Strawberry-* ]]; then
    sed "s/^moveCnt = .*/moveCnt = $moves/" "$levels/$stage.txt" >"$dir/source.txt"
    "$levelc" compile "$dir/source.txt" "$dir/level.txt"
    level=$dir/level.txt
  fi
  for seed in $(seq 1 "$seeds"); do
    # Each run starts as a new player, on a save folder of its own.
    rm -rf "$dir/save"
    "$headless" --resources "$root/resources" --save-dir "$dir/save" --seed "$seed" \
      --clock "2026-01-01 09:00:00" --autoplay "$level" --autoplay-moves "$moves" 2>/dev/null |
      awk '$1 == "outcome" { print $2, $4, $6 }' | tail -n 1
  done
}

# The first pass: the moves the autoplay needs with 60 moves on each seed give the stage's move
# limit. Writes the start of the stage's block, with "moves = N" unless the autoplay never won.
limit() {
  local stage=$1 slack=2
  case $stage in
    [1-9] | 10) slack=4 ;;
    1[1-9] | [2-3][0-9] | 40) slack=3 ;;
    Strawberry-*) slack=3 ;;
  esac
  local needed
  # A win counts only within the limit: early stages give free moves when the moves run out.
  needed=$(measure "$stage" 60 | awk '$1 == "won" && $3 <= 60 { print $3 }' | sort -n | tr '\n' ' ')
  local wins
  wins=$(echo "$needed" | wc -w)
  case $stage in
    Strawberry-*) echo "event $stage" ;;
    *) echo "stage $stage" ;;
  esac
  if [ "$wins" -eq 0 ]; then
    echo "  # never won by the autoplay in $seeds seeds at 60 moves: the plan's values stay"
    return
  fi
  echo "  # seeds 1-$seeds at 60 moves: won $wins, moves needed $needed"
  local moves
  moves=$(echo "$needed" | tr ' ' '\n' | awk -v n="$wins" 'NF { a[++i] = $1 }
    END { k = int((n * 6 + 9) / 10); print a[k < 1 ? 1 : k] }')
  moves=$((moves + slack))
  moves=$((moves < 10 ? 10 : moves > 50 ? 50 : moves))
  echo "  moves = $moves"
}

# The second pass, on the stages remade with their move limits (so that the autoplay plays each
# with its own limit, as a player does): the scores of the winning runs give the target score and
# the star steps. Completes the stage's block.
scores() {
  local block=$work/$1.block stage=$1
  local moves
  moves=$(awk '$1 == "moves" { print $3 }' "$block")
  [ -n "$moves" ] || return 0
  grep -v '^  moves = ' "$block" >"$block.new"
  mv "$block.new" "$block"
  local scores
  for _ in 1 2 3; do
    scores=$(measure "$stage" "$moves" | awk -v m="$moves" '$1 == "won" && $3 <= m { print $2 }' |
      sort -n | tr '\n' ' ')
    [ -n "${scores// /}" ] && break
    moves=$((moves + 2))
  done
  if [ -z "${scores// /}" ]; then
    echo "  # never won by the autoplay at $moves moves: the plan's values stay" >>"$block"
    return
  fi
  local lowest median best
  lowest=$(echo "$scores" | awk '{ print $1 }')
  median=$(echo "$scores" | awk '{ print $(int((NF + 1) / 2)) }')
  best=$(echo "$scores" | awk '{ print $NF }')
  # The target score fills the score bar and gives three stars: the best winning score, at most
  # three times the lowest. One star takes four fifths of the lowest winning score (a player's
  # boards differ from the autoplay's) and two the median, in steps of five per cent of the target.
  local target cap one two
  target=$(((best + 99) / 100 * 100))
  cap=$(((lowest * 3 + 99) / 100 * 100))
  target=$((target > cap ? cap : target))
  one=$((lowest * 80 / target / 5 * 5))
  one=$((one < 20 ? 20 : one > 80 ? 80 : one))
  two=$((median * 100 / target / 5 * 5))
  two=$((two < one + 10 ? one + 10 : two > 90 ? 90 : two))
  {
    echo "  # at $moves moves: won $(echo "$scores" | wc -w), scores $scores"
    echo "  moves = $moves"
    echo "  target = $target"
    echo "  step = $one $two 100"
  } >>"$block"
}

# Appends the record of the stage's opening on every seed to its block.
opening() {
  local stage=$1
  "$levelc" opening "$root/resources" "$stage" "$seeds" 2>/dev/null |
    awk '$1 == "opening" { print "  " $0 }' >>"$work/$stage.block"
}

stages=("$@")
if [ ${#stages[@]} -eq 0 ]; then
  mapfile -t stages < <(awk '$1 ~ /^(stage|stages|event)$/ { print $2 }' "$levels/plan.txt" |
    while read -r entry; do
      if [[ $entry == *-* && $entry != Strawberry-* ]]; then seq "${entry%-*}" "${entry#*-}"
      else echo "$entry"; fi
    done)
fi

export -f measure limit scores opening
export work levels levelc headless seeds root
# Runs the command on every stage, JOBS at once; the stage is its $0.
each() {
  printf '%s\n' "${stages[@]}" | xargs -P "$jobs" -I{} bash -c "$1" {}
}
write() {
  {
    echo "# Stage calibration, written by tools/calibrate-stages.sh from autoplay runs; each block"
    echo "# records what the autoplay did and the move limit, target score and star steps it gives,"
    echo "# which \`mossbury-levelc plan\` sets over the plan's values. Its \"opening\" records what"
    echo "# the stage's board did on its own before the first move on the seeds: how many openings"
    echo "# won, and the largest share of each mission and of the target score that one did."
    for stage in "${stages[@]}"; do
      echo
      cat "$work/$stage.block"
    done
  } >"$out.new"
  mv "$out.new" "$out"
  "$levelc" plan "$levels/plan.txt" "$levels" "$root/resources/Map"
}

each 'limit "$0" >"$work/$0.block"'
# Named stages: their blocks, measured on the stages as they are now.
if [ $# -gt 0 ]; then
  each 'scores "$0"'
  each 'opening "$0"'
  for stage in "${stages[@]}"; do cat "$work/$stage.block"; done
  exit 0
fi
write
each 'scores "$0"'
write
each 'opening "$0"'
write
