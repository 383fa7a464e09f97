# SPDX-License-Identifier: MIT
# Sourced by the test scripts: `phase TITLE FUNCTION` runs one phase, going on
# when it fails; `summary` ends with one line per phase and exits 1 when any
# phase failed.
results=()
failed=0
phase() {
  local title=$1 fn=$2 start=$SECONDS status=0
  echo "== $title"
  "$fn" || status=$?
  local took="$((SECONDS - start)) s"
  if [[ $status -eq 0 ]]; then
    results+=("passed  $title ($took)")
  else
    results+=("FAILED  $title ($took, exit status $status)")
    failed=1
  fi
}
summary() {
  echo "== summary"
  printf '%s\n' "${results[@]}"
  exit "$failed"
}
