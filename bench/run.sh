#!/usr/bin/env bash
# Builds the release preset's benchmark programs, runs each once and prints every figure that has a target beside
# it: a benchmark reports a figure NAME together with NAME_target, the most it may be (bench/support/Targets.h).
# Exits 1 when a figure misses its target. Arguments go to every program, for example --benchmark_filter=Ratio.
set -euo pipefail
cd "$(dirname "$0")/.."

programs=(core_bench lua_bench script_state_bench client_bench net_bench assets_bench views_bench ui_bench
  tween_bench widgets_bench richtext_bench list_bench effect_bench render_bench)

cmake --preset release >/dev/null
nice cmake --build --preset release -j"${VELK_BENCH_JOBS:-3}" --target "${programs[@]}" >/dev/null

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for program in "${programs[@]}"; do
  echo "running $program" >&2
  build/release/bin/"$program" --benchmark_format=json --benchmark_out_format=json \
    --benchmark_out="$results/$program.json" "$@" >/dev/null
done

# Google Benchmark writes one key a line; a benchmark's object ends at a line of "}" or "},".
awk '
  BEGIN { printf "%-19s %-34s %-22s %12s %10s  %s\n", "program", "benchmark", "figure", "measured", "target", "result" }
  FNR == 1 { program = FILENAME; sub(/.*\//, "", program); sub(/\.json$/, "", program) }
  /^ *"name": / { name = $2; gsub(/[",]/, "", name); sub(/\/iterations:[0-9]+$/, "", name); n = 0; next }
  /^ *"[A-Za-z0-9_]+": -?[0-9.]/ {
    key = $1; gsub(/[":]/, "", key); value = $2; sub(/,$/, "", value)
    values[key] = value + 0; keys[++n] = key; next
  }
  /^ *},?$/ && name != "" {
    for (i = 1; i <= n; ++i) {
      key = keys[i]
      if ((key "_target") in values) {
        met = values[key] <= values[key "_target"]
        if (!met) missed = 1
        printf "%-19s %-34s %-22s %12.4g %10.4g  %s\n", program, name, key, values[key], values[key "_target"], met ? "met" : "MISSED"
      }
    }
    name = ""; n = 0; delete values
  }
  END { exit missed }
' $(printf "$results/%s.json " "${programs[@]}")
