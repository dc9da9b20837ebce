#!/usr/bin/env bash
# Start-up benchmark of the real program on a 1024x768 Xvfb display (run by hand, not by ctest).
# Each run measures, from what is on screen (bench/screen_watch polls it every 2 ms):
#  - the time from process start until the start window's artwork is on screen, and the same for
#    a bare Qt Widgets program showing that picture (bench/bare_window), the yardstick; the two
#    are started one after the other, their order alternated run by run;
#  - from the click on 真题演练 (the first real paper chosen before) until the paper window's skin
#    and lists are on screen, and until the text of page 1 is painted in its page box;
#  - the memory (PSS, summed over the program and the page engine's processes) once the start
#    window has settled, and once the paper window has settled with its page drawn; and the same
#    for a bare Qt WebEngine program showing that page 1 (bench/bare_page_view), the yardstick,
#    started in the same run.
# Medians are printed with their goals. PSS shares the pages that processes have in common out
# among them, so the sum is what the processes take together; page engine processes of other
# programs running meanwhile share the engine's pages and lower it by an amount that differs from
# one measurement to the next, so the script says when it saw any and that its figures of memory
# are then not comparable.
# Usage: bench/startup.sh [build folder (build)] [runs (9)]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-9}

if [[ -z ${DISPLAY:-} ]]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$runs"
fi
source "$root/tests/gui/real_program.sh"
watch=$build/bench/screen_watch
bare=$build/bench/bare_window
bare_view=$build/bench/bare_page_view
picture=$build/quorvane/resources/pictures/start_screen.jpg

work=$(mktemp -d)
pid=
cleanup() {
  if [[ -n $pid ]]; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
program_copy "$build/quorvane/quorvane" "$work"
# The first real paper was chosen before, so the paper window opens on its first page.
paper=$(sqlite3 -separator '|' "$work/数据库/data.mdb" "SELECT bianhao, biaoshi FROM biao LIMIT 1")
printf '[试卷类型]\r\n试卷名称=%s\r\n试卷文本夹号=%s\r\n' "${paper%%|*}" "${paper#*|}" |
  iconv -f UTF-8 -t GBK >"$work/setting/setting.ini"
page_1=$build/quorvane/试题库/${paper#*|}/1.mht
[[ -f $page_1 ]] || { echo "no page 1 at $page_1" >&2; exit 1; }
# The engine refuses to run as root with its sandbox on; the program turns it off itself there.
bare_view_environment=()
if ((EUID == 0)); then bare_view_environment=(QTWEBENGINE_DISABLE_SANDBOX=1); fi

# What the screen shows, as stages of screen_watch. The start artwork (800x600, centred at
# 112,69) has its title at 330,170: a gradient under antialiased text, hundreds of colours. The
# paper window's skin stands at 71,27: its question list is white, its answer sheet light blue,
# and the first line of page 1 stands at the top of its page box.
artwork_shown=330,170,360,80,colours,200
list_shown=100,190,60,400,ffffff,60
answer_sheet_shown=265,620,330,40,d2e7fa,80
page_text_painted=265,165,450,30,colours,20

now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }
kilobytes() { awk -v key="$2:" '$1 == key { print $2 }' "$1" 2>/dev/null || true; }
engines_elsewhere=0
tree_pss() {
  local total=0 each value tree
  tree=$(descendants "$pid")
  for each in "$pid" $tree; do
    value=$(kilobytes "/proc/$each/smaps_rollup" Pss)
    total=$((total + ${value:-0}))
  done
  # Every process that maps the engine's library shares its pages: its helpers and the programs
  # that run it.
  for each in $(grep -l libQt6WebEngineCore /proc/[0-9]*/maps 2>/dev/null | cut -d/ -f3); do
    [[ $each == "$pid" ]] || grep -qx "$each" <<<"$tree" || engines_elsewhere=1
  done
  echo "$total"
}
program_ended() { ! kill -0 "$pid" 2>/dev/null; }
stop() {
  echo "run $run: $*; stopping" >&2
  exit 1
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
megabytes() { echo $((($1 + 512) / 1024)); }

# Starts a command and sets $shown_after to how long it took until the start artwork was on
# screen; the process stays, in $pid.
start_until_artwork() {
  local started shown
  exec 3< <("$watch" 20000 "$artwork_shown")
  sleep 0.2 # the watcher is looking at the empty screen
  started=$(now_ms)
  "$@" 2>/dev/null &
  pid=$!
  read -r -u 3 shown || stop "$1 showed no artwork"
  exec 3<&-
  shown_after=$((shown - started))
}

# Ends a bare program and waits for its helper processes, if any, to go.
end_bare() {
  local helpers each
  helpers=$(descendants "$pid")
  kill "$pid"
  wait "$pid" || true
  pid=
  for each in $helpers; do within 10 process_gone "$each" || true; done
}

# Starts the bare page view and sets $view_pss to its memory once its page 1 is painted and it has
# settled as the paper window does.
measure_bare_view() {
  exec 3< <("$watch" 30000 "$page_text_painted")
  sleep 0.2
  env "${bare_view_environment[@]}" "$bare_view" "$page_1" 2>/dev/null &
  pid=$!
  read -r -u 3 _ || stop "the bare page view painted no page 1"
  exec 3<&-
  sleep 1
  tree_pss >"$work/pss"
  view_pss=$(<"$work/pss")
  end_bare
}

end_program() {
  xdotool mousemove 932 44 click 1 # the paper window's exit button
  sleep 0.5
  xdotool mousemove 861 598 click 1 # the start window's
  within 30 program_ended || stop "the exit buttons did not end the program"
  wait "$pid" || true
  pid=
}

program_shown=() bare_shown=() skin_shown=() page_painted=() start_pss=() paper_pss=()
view_pss_all=()
for ((run = 1; run <= runs; run++)); do
  for side in $( ((run % 2)) && echo "bare program view" || echo "view program bare"); do
    if [[ $side == view ]]; then
      measure_bare_view
      view_pss_all+=("$view_pss")
      continue
    fi
    if [[ $side == bare ]]; then
      start_until_artwork "$bare" "$picture"
      bare_shown+=("$shown_after")
      end_bare
      continue
    fi
    start_until_artwork "$work/quorvane"
    program_shown+=("$shown_after")
    sleep 1 # the start window settles: first paint done, nothing pending
    tree_pss >"$work/pss"
    start_pss+=("$(<"$work/pss")")

    xdotool mousemove 512 564 # over 真题演练
    sleep 0.3
    exec 3< <("$watch" 20000 "$list_shown" "$answer_sheet_shown" "$page_text_painted")
    sleep 0.2
    clicked=$(now_ms)
    xdotool click 1
    read -r -u 3 listed && read -r -u 3 skin && read -r -u 3 painted ||
      stop "the paper window did not show its skin, lists and page 1"
    exec 3<&-
    skin_shown+=($((skin - clicked))) page_painted+=($((painted - clicked)))
    sleep 1 # the paper window settles
    tree_pss >"$work/pss"
    paper_pss+=("$(<"$work/pss")")
    end_program
  done
  echo "run $run: start window ${program_shown[-1]} ms, bare ${bare_shown[-1]} ms;" \
    "click → skin ${skin_shown[-1]} ms, → page 1 ${page_painted[-1]} ms;" \
    "PSS $(megabytes "${start_pss[-1]}") MB at the start window," \
    "$(megabytes "${paper_pss[-1]}") MB with the paper window," \
    "$(megabytes "${view_pss_all[-1]}") MB for the bare page view"
done

program_median=$(printf '%s\n' "${program_shown[@]}" | median)
bare_median=$(printf '%s\n' "${bare_shown[@]}" | median)
echo
echo "medians of $runs runs:"
printf '  start window shown after process start: %s ms; bare Qt window: %s ms; ratio %s' \
  "$program_median" "$bare_median" "$(awk -v a="$program_median" -v b="$bare_median" \
    'BEGIN { printf "%.2f", a / b }')"
echo " (goal ≤ 1.15)"
echo "  click on 真题演练 → skin and lists on screen: $(printf '%s\n' "${skin_shown[@]}" | median) ms" \
  "(goal ≤ 150 ms)"
echo "  click on 真题演练 → page 1 text painted:      $(printf '%s\n' "${page_painted[@]}" | median) ms" \
  "(goal ≤ 450 ms)"
echo "  PSS at the start window:         $(megabytes "$(printf '%s\n' "${start_pss[@]}" | median)") MB" \
  "(goal ≤ 40 MB)"
paper_median=$(printf '%s\n' "${paper_pss[@]}" | median)
view_median=$(printf '%s\n' "${view_pss_all[@]}" | median)
printf '  PSS with the paper window open:  %s MB; bare Qt WebEngine view: %s MB; ratio %s' \
  "$(megabytes "$paper_median")" "$(megabytes "$view_median")" \
  "$(awk -v a="$paper_median" -v b="$view_median" 'BEGIN { printf "%.2f", a / b }')"
echo " (goal ≤ 1.0)"
if ((engines_elsewhere)); then
  echo "  NOTE: other programs on the machine ran the page engine meanwhile and shared its pages:"
  echo "  the PSS figures above read low by varying amounts and are not comparable."
fi
