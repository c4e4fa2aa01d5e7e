#!/usr/bin/env bash
# Builds the fuzz targets and runs each reader for SECONDS (default 20), all at once, or only the named ones:
#   tools/fuzz/run.sh [SECONDS] [READER...]
# Each keeps its corpus in build/fuzz/corpus/READER, started from the game's own data and records and grown by every
# run; a finding is written to build/fuzz/findings/READER and fails the run. See docs/fuzzing.md.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup.sh

seconds=${1:-20}
shift || true
install_packages packages.txt
install_packages tools/fuzz/packages.txt
build fuzz fuzz-targets
readers=("$@")
((${#readers[@]})) || mapfile -t readers < <(cd build/fuzz && ls braxo-fuzz-* | sed 's/^braxo-fuzz-//')

# fuzz READER: its log goes to build/fuzz/READER.log.
fuzz() {
    local corpus=build/fuzz/corpus/$1 findings=build/fuzz/findings/$1 found=tests/robustness/found_by_fuzzing/$1
    mkdir -p "$corpus" "$findings"
    local inputs=("$corpus")
    [[ -d $found ]] && inputs+=("$found")
    # The slowest readers take a few milliseconds an input, but the templates' start the game afresh now and then,
    # which takes seconds on a busy machine.
    ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer UBSAN_OPTIONS=print_stacktrace=1 SDL_AUDIODRIVER=dummy \
        "build/fuzz/braxo-fuzz-$1" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2560 -malloc_limit_mb=512 \
        -print_final_stats=1 -artifact_prefix="$findings/" "${inputs[@]}" >"build/fuzz/$1.log" 2>&1
}

declare -A running
for reader in "${readers[@]}"; do
    fuzz "$reader" &
    running[$reader]=$!
done
failed=()
for reader in "${readers[@]}"; do
    if wait "${running[$reader]}"; then
        echo "$reader: $(grep -oE 'cov: [0-9]+ ft: [0-9]+' "build/fuzz/$reader.log" | tail -1)," \
            "$(grep -oE 'number_of_executed_units: [0-9]+' "build/fuzz/$reader.log" | grep -oE '[0-9]+') inputs"
    else
        failed+=("$reader")
        echo "$reader: FINDING"
        grep -A30 -E '^==[0-9]+==|ERROR: libFuzzer' "build/fuzz/$reader.log" | head -40
    fi
done

if ((${#failed[@]})); then
    echo "Findings in: ${failed[*]} (inputs in build/fuzz/findings/)" >&2
    exit 1
fi
