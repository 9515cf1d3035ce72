#!/usr/bin/env bash
# Plays every shipped stage to its end with the headless runner's autoplay, built with
# AddressSanitizer and UndefinedBehaviorSanitizer, on a few seeds (tools/README.md, "Soak").
#
#   tools/soak.sh [OPTIONS] [STAGE...]
#
#   --seeds LIST   comma-separated seeds, each stage is played once per seed (default 1,2)
#   --jobs N       runs at once, and the build's job count (default: nproc)
#   --build DIR    the sanitizer build folder (default build-soak)
#   --timeout S    seconds a run may take before it counts as stuck (default 600)
#   --no-build     play with the runner already in the build folder
#
# Without STAGE arguments it plays every level of resources/Map: the stages of the map by id, the
# event stages (Strawberry-A to -E) from their level files. Prints per seed how many stages were
# won and lost, then every run that got stuck (exit status 1, no outcome line, or out of time),
# crashed or made a sanitizer report, with its log; exits 1 if there was any such run.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
seeds=1,2
jobs=$(nproc)
build=$root/build-soak
timeout=600
should_build=true

# Prints the comment above and exits with the status given.
usage() {
  sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//'
  exit "$1"
}

while [ $# -gt 0 ]; do
  case $1 in
    --seeds) seeds=${2:?}; shift 2 ;;
    --jobs) jobs=${2:?}; shift 2 ;;
    --build) build=$(realpath -m "${2:?}"); shift 2 ;;
    --timeout) timeout=${2:?}; shift 2 ;;
    --no-build) should_build=false; shift ;;
    -h | --help) usage 0 ;;
    --*) echo "soak: unknown option $1" >&2; usage 2 >&2 ;;
    *) break ;;
  esac
done
[[ $seeds =~ ^[0-9]+(,[0-9]+)*$ ]] || { echo "soak: --seeds takes numbers like 1,2" >&2; exit 2; }
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "soak: --jobs takes a positive number" >&2; exit 2; }
[[ $timeout =~ ^[1-9][0-9]*$ ]] || { echo "soak: --timeout takes seconds" >&2; exit 2; }

if $should_build; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOSSBURY_SANITIZE=ON \
    -DMOSSBURY_BENCH=OFF >/dev/null
  cmake --build "$build" -j "$jobs" --target mossbury-headless >/dev/null
fi

stages=("$@")
if [ ${#stages[@]} -eq 0 ]; then
  mapfile -t stages < <(find "$root/resources/Map" -maxdepth 1 -name '*.txt' -printf '%f\n' |
    sed 's/\.txt$//' | sort -V)
fi

logs=$build/soak
rm -rf "$logs"
mkdir -p "$logs"

# The result of a run from its exit status and its logs: "won", "lost", or a fault with what
# showed it: "sanitizer", "stuck (...)" or "crashed (...)".
verdict() {
  local status=$1 out=$2 err=$3
  local outcome
  outcome=$(awk '$1 == "outcome" { print $2 }' "$out" | tail -n 1)
  if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:|UndefinedBehaviorSanitizer' "$err"; then
    echo sanitizer
  elif [ "$status" -eq 124 ]; then
    echo "stuck (out of time after ${timeout}s)"
  elif [ "$status" -eq 1 ]; then
    echo "stuck (exit status 1)"
  elif [ "$status" -ne 0 ]; then
    echo "crashed (exit status $status)"
  elif [ "$outcome" = won ] || [ "$outcome" = failed ]; then
    echo "${outcome/failed/lost}"
  else
    echo "stuck (no outcome line)"
  fi
}

# Plays STAGE on SEED as a new player (a save folder of its own, a fixed clock) and writes the
# run's result to its .result file.
play() {
  local stage=$1 seed=$2
  local run=$logs/$seed/$stage level=$1
  [[ $stage =~ ^[0-9]+$ ]] || level=$root/resources/Map/$stage.txt
  mkdir -p "$run.save"
  local status=0
  # The group keeps the shell's own note of a run killed by a signal off the terminal.
  {
    ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1 \
      UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      timeout -k 10 "$timeout" "$build/apps/mossbury-headless" --resources "$root/resources" \
      --save-dir "$run.save" --seed "$seed" --clock "2026-01-01 09:00:00" --autoplay "$level" \
      >"$run.out" 2>"$run.err" || status=$?
  } 2>/dev/null
  rm -rf "$run.save"
  verdict "$status" "$run.out" "$run.err" >"$run.result"
}
export -f play verdict
export logs root build timeout

IFS=, read -r -a seed_list <<<"$seeds"
for seed in "${seed_list[@]}"; do mkdir -p "$logs/$seed"; done

# Every run, one "STAGE SEED" a line.
runs() {
  for seed in "${seed_list[@]}"; do
    for stage in "${stages[@]}"; do echo "$stage $seed"; done
  done
}

start=$SECONDS
# shellcheck disable=SC2016 # $1 and $2 are the arguments xargs hands to the inner shell
runs | xargs -P "$jobs" -n 2 bash -c 'play "$1" "$2"' _
elapsed=$((SECONDS - start))

echo "soak: ${#stages[@]} stages, seeds $seeds, $jobs jobs, ${elapsed}s"
bad=()
for seed in "${seed_list[@]}"; do
  declare -A count=([won]=0 [lost]=0 [stuck]=0 [crashed]=0 [sanitizer]=0)
  for stage in "${stages[@]}"; do
    result=$(cat "$logs/$seed/$stage.result" 2>/dev/null || echo "crashed (no result)")
    kind=${result%% *}
    count[$kind]=$((count[$kind] + 1))
    case $kind in
      won | lost) ;;
      *) bad+=("seed $seed stage $stage: $result, logs $logs/$seed/$stage.out and .err") ;;
    esac
  done
  echo "seed $seed: won ${count[won]}, lost ${count[lost]}, stuck ${count[stuck]}," \
    "crashed ${count[crashed]}, sanitizer reports ${count[sanitizer]}"
  unset count
done
if [ ${#bad[@]} -gt 0 ]; then
  printf '%s\n' "${bad[@]}"
  exit 1
fi
