#!/usr/bin/env bash
# Runs ./test.sh on a clean Debian RELEASE, as a new user's machine has it:
# a debootstrap "minbase" system with nothing else installed, into which the
# committed project (HEAD) is cloned. The base system is kept under
# /var/tmp/bunkwick-clean-RELEASE and reused; the machine made from it is new
# each run. Needs root (debootstrap, chroot, mounts).
#   clean-debian.sh RELEASE       e.g. clean-debian.sh trixie
# When Debian's archive cannot be reached at all, it says so on one line and
# exits 0: the run was skipped, not failed. Anything else that goes wrong,
# a package missing from a reachable archive included, fails it.
set -uo pipefail
release=${1:?usage: clean-debian.sh RELEASE}
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel) || exit 2
work=/var/tmp/bunkwick-clean-$release
base=$work/base
machine=$work/machine
log=$work/test.log

if [[ $(id -u) != 0 ]]; then
  echo "Debian $release run skipped: it needs root for debootstrap, chroot and mounts"
  exit 0
fi

# The archive this machine's apt uses, or Debian's own.
mirror=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null)
[[ -n $mirror ]] || mirror=$(awk '/^deb / {print $2; exit}' /etc/apt/sources.list 2>/dev/null)
[[ -n $mirror ]] || mirror=http://deb.debian.org/debian
mkdir -p "$work"
if ! timeout 120 /usr/lib/apt/apt-helper download-file "$mirror/dists/$release/InRelease" "$work/InRelease" \
  >"$work/reach.log" 2>&1; then
  echo "Debian $release run skipped: the archive $mirror cannot be reached ($(tail -1 "$work/reach.log" | cut -c1-160))"
  exit 0
fi

if ! command -v debootstrap >/dev/null; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null ||
    { echo "debootstrap could not be installed"; exit 1; }
fi

# Everything started inside the machine is ended, and everything mounted
# there is unmounted, whichever way the run ends.
inside() { # prints the processes whose root is the machine
  local process
  for process in /proc/[0-9]*; do
    [[ $(readlink "$process/root" 2>/dev/null) == "$machine" ]] && echo "${process#/proc/}"
  done
}
release_machine() {
  local round
  for round in 1 2 3; do
    mapfile -t pids < <(inside)
    ((${#pids[@]})) || break
    kill -KILL "${pids[@]}" 2>/dev/null
    for _ in $(seq 50); do [[ -z $(inside) ]] && break; sleep 0.1; done
  done
  local mount
  for mount in dev sys proc; do umount -R "$machine/$mount" 2>/dev/null; done
}
trap release_machine EXIT
release_machine

if [[ ! -f $base/.ready ]]; then
  rm -rf --one-file-system "$base"
  echo "making a clean Debian $release (once; about a minute)"
  debootstrap --variant=minbase "$release" "$base" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { echo "debootstrap failed: $(tail -1 "$work/debootstrap.log")  (whole log: $work/debootstrap.log)"; exit 1; }
  touch "$base/.ready"
fi

if grep -q " $machine/" /proc/mounts; then
  echo "something is still mounted under $machine; it is left as it is"
  exit 1
fi
rm -rf --one-file-system "$machine"
cp -a "$base" "$machine"
cp /etc/resolv.conf "$machine/etc/"
git clone -q "$repo" "$machine/root/project" || { echo "the project could not be cloned"; exit 1; }
mount -t proc proc "$machine/proc"
mount --rbind /sys "$machine/sys"
mount --rbind /dev "$machine/dev"

echo "./test.sh on a clean Debian $release (log: $log)"
start=$SECONDS
chroot "$machine" /bin/bash -c 'cd /root/project && ./test.sh' </dev/null >"$log" 2>&1
status=$?
echo "Debian $release: ./test.sh exit $status after $((SECONDS - start)) s;" \
  "$(grep -E '^[0-9]+% tests passed' "$log" | tr '\n' ' ')"
if ((status != 0)); then
  tail -n 60 "$log" | cut -c1-300
  exit 1
fi
