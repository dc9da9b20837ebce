# Sourced by the scripts that run the real program (the window test, the start-up benchmark).

# Lays a copy of the built program and its modules out in an empty folder, so that the settings
# file it writes is its own. Resources and question bank are shared read-only; the database is
# copied.
# Usage: program_copy <path of the built quorvane> <empty folder>
program_copy() {
  local built=$1 folder=$2
  local built_dir
  built_dir=$(cd "$(dirname "$built")" && pwd)
  cp "$built" "$built_dir"/*.so "$folder/"
  ln -s "$built_dir/resources" "$folder/resources"
  if [[ -d $built_dir/试题库 ]]; then ln -s "$built_dir/试题库" "$folder/试题库"; fi
  if [[ -d $built_dir/数据库 ]]; then cp -r "$built_dir/数据库" "$folder/数据库"; fi
  mkdir "$folder/setting"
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

# The ids of every process below the given one, one a line.
descendants() {
  local child
  for child in $(pgrep -P "$1"); do
    echo "$child"
    descendants "$child"
  done
}
