#!/usr/bin/env bash
# The layer check on a small tree that breaks every rule once: it must fail and name each
# wrong-way include (data/wrong_way/expected.txt), and nothing that goes down the layers.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$("$here/../../tools/check_layers.sh" "$here/data/wrong_way")
status=$?
if ! diff -u "$here/data/wrong_way/expected.txt" <(printf '%s\n' "$out"); then
  echo "check_layers_test: unexpected report" >&2
  exit 1
fi
[ "$status" -eq 1 ] || { echo "check_layers_test: exit status $status, expected 1" >&2; exit 1; }
