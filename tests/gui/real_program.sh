# Sourced by the scripts that run the real program (the window tests, the start-up benchmark).

# Makes the test script's work folder, $work, where the program's error output goes to
# $program_errors. When the script ends, the program it started last, $program_pid, is stopped
# unless the script has seen it end (and emptied $program_pid), and the folder is removed.
make_work_folder() {
  work=$(mktemp -d)
  program_errors=$work/stderr.txt
  program_pid=
  trap stop_program_and_remove_work_folder EXIT
}
stop_program_and_remove_work_folder() {
  if [[ -n $program_pid ]]; then kill "$program_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}

# Ends the test script as failed: says why, and shows the program's error output.
fail() {
  echo "FAIL: $*" >&2
  echo "--- the program's error output:" >&2
  cat "$program_errors" >&2
  exit 1
}

# Lays a copy of the built program and its modules out in an empty folder, so that the settings
# file it writes is its own. Resources and question bank are shared read-only, as links into the
# build folder; with --copy-shared they are copied too, for a user who may not enter the build
# folder (one in root's home, say). The database is copied.
# Usage: program_copy <path of the built quorvane> <empty folder> [--copy-shared]
program_copy() {
  local built=$1 folder=$2 share=(ln -s)
  local built_dir
  if [[ ${3:-} == --copy-shared ]]; then share=(cp -r); fi
  built_dir=$(cd "$(dirname "$built")" && pwd)
  cp "$built" "$built_dir"/*.so "$folder/"
  "${share[@]}" "$built_dir/resources" "$folder/resources"
  if [[ -d $built_dir/试题库 ]]; then "${share[@]}" "$built_dir/试题库" "$folder/试题库"; fi
  if [[ -d $built_dir/数据库 ]]; then cp -r "$built_dir/数据库" "$folder/数据库"; fi
  mkdir "$folder/setting"
}

# Writes the settings file of the program in <folder> as if the first mock paper of its database
# had been chosen before, so that the mock-test button opens the paper window on its first page;
# prints the paper's table and page folder, separated by |.
# Usage: remember_first_mock_paper <folder>
remember_first_mock_paper() {
  local paper
  paper=$(sqlite3 -separator '|' "$1/数据库/data.mdb" "SELECT bianhao, biaoshi FROM mbiao LIMIT 1")
  printf '[试卷类型]\r\n试卷名称m=%s\r\n试卷文本夹号m=%s\r\n' "${paper%%|*}" "${paper#*|}" |
    iconv -f UTF-8 -t GBK >"$1/setting/setting.ini"
  echo "$paper"
}

# Retries a command every 0.1 s for up to $1 seconds.
within() {
  local seconds=$1
  shift
  for ((i = 0; i < seconds * 10; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Gone, or a zombie that nobody reaps in a container without an init.
process_gone() { [[ ! -e /proc/$1 ]] || grep -q '^State:.*Z' "/proc/$1/status" 2>/dev/null; }
all_gone() {
  local pid
  for pid in "$@"; do process_gone "$pid" || return 1; done
}

program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }

# A check made while the program $program_pid runs: once it has ended, every wait fails at once,
# through the script's own fail.
running_and() {
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended unexpectedly"
  "$@"
}

# The number of colours in a picture file.
distinct_colours() { identify -format %k "$1"; }
# What the 1024x768 screen shows, kept as the picture file given. The start window's artwork, a
# picture of thousands of colours:
screen_shows_artwork() {
  import -window root "$1"
  (($(distinct_colours "$1") >= 1000))
}
# The text of page 1 in the page box of the paper window's question tab: 680x360 at 184,128 in the
# skin, which stands at 71,27. A blank page is one colour; a page of text has many shades.
first_page_drawn() {
  import -window root -crop 680x360+255+155 +repage "$1"
  (($(distinct_colours "$1") >= 50))
}

# The ids of every process below the given one, one a line.
descendants() {
  local child
  for child in $(pgrep -P "$1"); do
    echo "$child"
    descendants "$child"
  done
}

# Puts a stand-in for the desktop's opener in <folder>/opener, to be put first on PATH. Started, it
# records the addresses it was given in <folder>/opener_addresses and the environment it was
# started with in <folder>/opener_environment (NUL-separated, as /proc shows it), the latter
# complete once it exists.
# Usage: fake_opener <folder>
fake_opener() {
  local folder=$1
  mkdir "$folder/opener"
  cat >"$folder/opener/xdg-open" <<END
#!/bin/sh
printf '%s\n' "\$@" >"$folder/opener_addresses"
cat /proc/\$\$/environ >"$folder/opener_environment.part"
mv "$folder/opener_environment.part" "$folder/opener_environment"
END
  chmod 755 "$folder/opener/xdg-open"
}

# The entries of a file of NUL-separated environment entries, sorted, one a line.
environment_entries() { sort -z "$1" | tr '\0' '\n'; }

# The entries of the environment the program was started with, as <folder>/program_environment
# holds them, that the desktop's opener gets too: all but the startup notification id, which Qt
# takes for the program's own windows so that no program it starts claims it.
# Usage: entries_for_the_opener <folder>
entries_for_the_opener() {
  environment_entries "$1/program_environment" | grep -v '^DESKTOP_STARTUP_ID='
}

# Waits for the stand-in opener of the program in <folder> and checks that it was given the
# program's about page and the environment the program was started with, less what Qt takes for
# itself. Where either is not so, says what went wrong on standard output, shows how the
# environments differ on standard error and fails.
# Usage: opener_check <folder>
opener_check() {
  local folder=$1
  if ! within 10 test -f "$folder/opener_environment"; then
    echo "the exit button started no opener"
    return 1
  fi
  if [[ $(<"$folder/opener_addresses") != "file://$folder/resources/pages/about.html" ]]; then
    echo "the opener was given '$(<"$folder/opener_addresses")', not the about page"
    return 1
  fi
  if ! diff <(entries_for_the_opener "$folder") \
    <(environment_entries "$folder/opener_environment") >&2; then
    echo "the opener's environment (>) is not the one the program was started with (<)"
    return 1
  fi
}
