#!/usr/bin/env bash
# Builds the fuzz targets and runs each for SECONDS (default 20), or only the named ones:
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
((${#readers[@]})) || readers=($(cd build/fuzz && ls braxo-fuzz-* | sed 's/^braxo-fuzz-//'))

failed=()
for reader in "${readers[@]}"; do
    corpus=build/fuzz/corpus/$reader findings=build/fuzz/findings/$reader found=tests/robustness/found_by_fuzzing/$reader
    mkdir -p "$corpus" "$findings"
    inputs=("$corpus")
    [[ -d $found ]] && inputs+=("$found")
    echo "== $reader, $seconds s"
    # A second is long for one input: the slowest readers take a few milliseconds.
    if ! ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0 UBSAN_OPTIONS=print_stacktrace=1 \
        SDL_AUDIODRIVER=dummy "build/fuzz/braxo-fuzz-$reader" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2560 -malloc_limit_mb=512 -print_final_stats=1 -artifact_prefix="$findings/" \
        "${inputs[@]}" 2>"build/fuzz/$reader.log"; then
        failed+=("$reader")
        tail -40 "build/fuzz/$reader.log"
    fi
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)|cov: ' "build/fuzz/$reader.log" | tail -3
done

if ((${#failed[@]})); then
    echo "Findings in: ${failed[*]} (see build/fuzz/findings/)" >&2
    exit 1
fi
echo "${#readers[@]} passed, 0 failed"
