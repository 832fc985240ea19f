#!/bin/sh
# Runs the test functions named after the two programs on both, and fails when either
# fails, after both have run: each program's problems are reported in one run.
creator=$1
examiner=$2
shift 2
status=0
"$creator" "$@" || status=1
"$examiner" "$@" || status=1
exit $status
