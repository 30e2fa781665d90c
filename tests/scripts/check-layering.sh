#!/usr/bin/env bash
# The layering check on small fixture trees: each faulty tree is refused with the offending files named,
# the sound one passes with its graph printed.
set -uo pipefail
cd "$(dirname "$0")/../.."
fixtures=tests/data/layering
failed=0

# expect TREE STATUS PATTERN...: the check on TREE exits with STATUS and prints every PATTERN.
expect() {
  local tree=$1 status=$2
  shift 2
  local output
  output=$(python3 scripts/check-layering "$fixtures/$tree" 2>&1)
  local got=$?
  if [ "$got" -ne "$status" ]; then
    echo "$tree: exit $got, expected $status"; echo "$output"; failed=1
  fi
  for pattern in "$@"; do
    if ! grep -qF -- "$pattern" <<<"$output"; then
      echo "$tree: no line with: $pattern"; echo "$output"; failed=1
    fi
  done
}

expect cycle 1 "the libraries framework -> config form a cycle" \
  "framework/Lista.cpp:3 includes config" "config/Wykazy.cpp:3 includes framework"
expect upward 1 "framework/Lista.cpp:3: framework includes config, which comes after it"
expect window 1 "config/Wykazy.cpp:3: the core library config includes the window library framework/ui"
expect depends 1 "config/CMakeLists.txt: DEPENDS lacks framework, which config/Wykazy.cpp include"
expect clean 0 "framework/ui (windows): framework 1, config 1" "config: framework 1" "No cycle"
# The upward tree has no cycle, so none is reported.
if python3 scripts/check-layering "$fixtures/upward" 2>&1 | grep -q "cycle:"; then
  echo "upward: a cycle reported"; failed=1
fi
exit $failed
