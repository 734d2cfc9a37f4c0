# Debian packages for the scripts: sourced, not run.
#
#   install_missing_packages PACKAGE...
#
# installs those of the named packages that are not installed yet, as root
# or through sudo.  Another apt at work (an unattended upgrade, a second
# set-up) holds the package lists' lock or dpkg's: the update is tried again
# while it waits, and dpkg waits for its lock, each for up to 10 minutes,
# instead of failing at once.

apt_lock_wait_seconds=600

install_missing_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o "DPkg::Lock::Timeout=$apt_lock_wait_seconds")
  [ "$(id -u)" -eq 0 ] || apt=(sudo "${apt[@]}")
  echo "installing: ${missing[*]}" >&2
  apt_update_waiting "${apt[@]}"
  "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
}

# apt_update_waiting APT_GET...: "APT_GET update"; while another apt holds
# the lock of the package lists (apt-get update knows no lock timeout), it
# is tried again every 5 s.
apt_update_waiting() {
  local log waited=0 status
  log=$(mktemp)
  while :; do
    status=0
    "$@" update -qq 2>"$log" || status=$?
    if ((status == 0)) || ! grep -q 'Could not get lock' "$log" || ((waited >= apt_lock_wait_seconds)); then
      cat "$log" >&2
      rm -f "$log"
      return "$status"
    fi
    ((waited == 0)) && echo "waiting for another apt to release its lock" >&2
    sleep 5
    waited=$((waited + 5))
  done
}
