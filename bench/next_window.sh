# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the bench drivers.

# next_window AFTER SECONDS [CLASS]: the id of a visible window of CLASS (a regex, ^trelk$ by
# default) other than AFTER, waiting up to SECONDS.
next_window() {
  local i w
  for ((i = 0; i < $2 * 20; i++)); do
    for w in $(xdotool search --onlyvisible --class "${3:-^trelk\$}" 2>/dev/null); do
      [ "$w" != "$1" ] && { echo "$w"; return 0; }
    done
    sleep 0.05
  done
  echo "no new window within $2 s after window $1" >&2
  return 1
}
