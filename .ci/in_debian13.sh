#!/usr/bin/env bash
# Runs the README's test command in a fresh Debian 13 (trixie) minbase chroot, as root, on a clone
# of the commit checked out here: the project's own files must install all it needs there.
# The chroot comes from the Debian mirror that apt on this machine already uses. It is made in a
# folder of its own below /var/tmp, removed at the end. For the run it is a mount point of its own,
# so that tests can mount a small disk in it as on a machine, and proc, sys, dev, dev/pts and
# dev/shm are mounted in it; all are unmounted however the run ends.
# Needs root and debootstrap (installed here when missing).
set -euo pipefail
cd "$(dirname "$0")/.."

mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Label: Debian' 'Identifier: Packages' |
  head -n 1)
if [[ -z $mirror ]]; then
  echo ".ci/in_debian13.sh: apt's sources name no Debian mirror to make the chroot from" >&2
  exit 1
fi
if ! command -v debootstrap >/dev/null; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null
fi

work=$(mktemp -d /var/tmp/quorvane-debian13.XXXXXX)
root=$work/root
mounted=()
# Ends what still runs in the chroot (a display server the tests started, say), then unmounts in
# the reverse order of mounting; the chroot is removed only when nothing is left mounted in it, so
# that no file of the machine's own /dev or /sys is ever removed with it.
clean_up() {
  local at process
  for process in /proc/[0-9]*; do
    if [[ $(readlink "$process/root" 2>/dev/null) == "$root" ]]; then
      kill -KILL "${process#/proc/}" 2>/dev/null || true
    fi
  done
  for ((at = ${#mounted[@]} - 1; at >= 0; at--)); do
    umount "${mounted[at]}" || umount --lazy "${mounted[at]}" || true
  done
  if findmnt --list --noheadings --output TARGET | grep -q "^$root\(/\|$\)"; then
    echo ".ci/in_debian13.sh: $root is left in place: something is still mounted in it" >&2
  else
    rm -rf "$work"
  fi
}
trap clean_up EXIT

started=$SECONDS
echo "Making a Debian 13 chroot from $mirror"
if ! debootstrap --variant=minbase --include=git,sudo,ca-certificates trixie "$root" "$mirror" \
  >"$work/debootstrap.log" 2>&1; then
  cat "$work/debootstrap.log" >&2
  exit 1
fi
echo "chroot made in $((SECONDS - started)) s"

# Usage: mount_in_root <folder in the chroot> <mount's arguments before the folder...>
mount_in_root() {
  local target=$root${1:+/$1}
  shift
  mount "$@" "$target"
  mounted+=("$target")
}
mount_in_root "" --bind "$root"
mount_in_root proc -t proc proc
mount_in_root sys -t sysfs sysfs
mount_in_root dev --bind /dev
mount_in_root dev/pts --bind /dev/pts
mount_in_root dev/shm -t tmpfs shm # the page engine shares its pages' memory there

git clone --quiet --no-checkout . "$root/root/quorvane"
git -C "$root/root/quorvane" checkout --quiet "$(git rev-parse HEAD)"

chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 CI="${CI:-}" \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  bash -c 'cd /root/quorvane && tools/test.sh'
echo "Debian 13 chroot: made, set up, built and tested in $((SECONDS - started)) s"
