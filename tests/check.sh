# SPDX-License-Identifier: GPL-3.0-or-later
# The shell stages' checks, sourced. `check DESCRIPTION COMMAND...` runs the command and counts it
# in $passed or $failed; a failure prints "$stage: FAILED: DESCRIPTION" and the command's output.
passed=0
failed=0
check() {
  local what=$1 out
  shift
  if out=$("$@" 2>&1); then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "$stage: FAILED: $what"
    [ -z "$out" ] || echo "$out"
  fi
}
