#!/usr/bin/env bash
# Start-up benchmark of the real program on a 1024x768 Xvfb display (run by hand, not by ctest):
#  - the time from process start until the start window is first on screen (mapped), polled;
#  - the program's memory once the start window is up;
#  - the peak memory of the program and the browser engine's helper processes, sampled every
#    0.1 s, while the paper practice window opens on the first mock paper and draws its first page.
# Goals: start window within 0.3 s, 100 MB at the start window, 300 MB peak with a practice window.
# RSS counts shared library pages once per process; PSS shares them out and sums to the memory
# the processes take together. Both are printed.
# Usage: bench/startup.sh [path of the built quorvane (build/quorvane/quorvane)] [runs (5)]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
built=${1:-$root/build/quorvane/quorvane}
runs=${2:-5}

if [[ -z ${DISPLAY:-} ]]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$built" "$runs"
fi
source "$root/tests/gui/real_program.sh"

work=$(mktemp -d)
program_pid=
cleanup() {
  if [[ -n $program_pid ]]; then kill "$program_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
program_copy "$built" "$work"
# The first mock paper was chosen before, so the practice window opens on its first page.
paper=$(sqlite3 -separator '|' "$work/数据库/data.mdb" "SELECT bianhao, biaoshi FROM mbiao LIMIT 1")
printf '[试卷类型]\r\n试卷名称m=%s\r\n试卷文本夹号m=%s\r\n' "${paper%%|*}" "${paper#*|}" |
  iconv -f UTF-8 -t GBK >"$work/setting/setting.ini"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
kilobytes() { awk -v key="$2:" '$1 == key { print $2 }' "$1" 2>/dev/null || true; }
# RSS and PSS in kB, summed over the program and every process below it.
tree_memory() {
  local rss=0 pss=0 pid value
  for pid in "$program_pid" $(descendants "$program_pid"); do
    value=$(kilobytes "/proc/$pid/status" VmRSS)
    rss=$((rss + ${value:-0}))
    value=$(kilobytes "/proc/$pid/smaps_rollup" Pss)
    pss=$((pss + ${value:-0}))
  done
  echo "$rss $pss"
}
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
practice_window_shown() { xdotool search --onlyvisible --name '^Quorvane$' >/dev/null; }
stop() {
  echo "run $run: $*; stopping" >&2
  exit 1
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
megabytes() { echo $((($1 + 512) / 1024)); }

shown_ms=() start_rss=() start_pss=() peak_rss=() peak_pss=()
for ((run = 1; run <= runs; run++)); do
  started=$(now_ms)
  "$work/quorvane" 2>/dev/null &
  program_pid=$!
  until xdotool search --onlyvisible --pid "$program_pid" >/dev/null 2>&1; do :; done
  shown_ms+=($(($(now_ms) - started)))

  sleep 1  # the start window settles: first paint done, nothing pending
  read -r rss pss < <(tree_memory)
  start_rss+=("$rss") start_pss+=("$pss")

  # The mock-test button at the centre of its place in the centred start artwork.
  xdotool mousemove 512 516 click 1
  max_rss=0 max_pss=0
  sampled_until=$(($(now_ms) + 8000))
  while (($(now_ms) < sampled_until)); do
    read -r rss pss < <(tree_memory)
    ((rss > max_rss)) && max_rss=$rss
    ((pss > max_pss)) && max_pss=$pss
    sleep 0.1
  done
  peak_rss+=("$max_rss") peak_pss+=("$max_pss")
  practice_window_shown || stop "the mock-test button opened no paper practice window"

  # The practice window's exit button, then the start window's.
  xdotool mousemove 932 44 click 1
  sleep 1
  xdotool mousemove 861 598 click 1
  within 30 program_ended || stop "the exit buttons did not end the program"
  wait "$program_pid" || true
  program_pid=
  echo "run $run: shown after ${shown_ms[-1]} ms; start window $(megabytes "${start_rss[-1]}") MB;" \
    "peak $(megabytes "$max_rss") MB RSS, $(megabytes "$max_pss") MB PSS"
done

echo
echo "median of $runs runs:"
echo "  start window shown after:        $(printf '%s\n' "${shown_ms[@]}" | median) ms (goal 300 ms)"
echo "  memory at the start window:      $(megabytes "$(printf '%s\n' "${start_rss[@]}" | median)") MB RSS," \
  "$(megabytes "$(printf '%s\n' "${start_pss[@]}" | median)") MB PSS (goal 100 MB)"
echo "  peak with a practice window open, helpers included:" \
  "$(megabytes "$(printf '%s\n' "${peak_rss[@]}" | median)") MB RSS summed," \
  "$(megabytes "$(printf '%s\n' "${peak_pss[@]}" | median)") MB PSS summed (goal 300 MB)"
