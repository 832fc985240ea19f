#!/bin/sh
# Three examiners, each with a home and keyring of its own, finish the sample's quick
# check with different names and answers against one results server; pxstool then
# lists the three results as a teacher sees them. Runs inside scripts/with-postgres,
# under Xvfb. Arguments: the seat driver, pxstool, with_keyring.sh, and optionally a
# folder for the score pages' pictures.
set -eu
driver=$1 pxstool=$2 keyring=$3 shots=${4:-}
work=$(mktemp -d "${TMPDIR:-/tmp}/three-seats-XXXXXX")
trap 'rm -rf "$work"' EXIT
url="postgresql://$RIZUZU_PG_ADMIN@$RIZUZU_PG_HOST:$RIZUZU_PG_PORT/room"
psql="psql -X -q -v ON_ERROR_STOP=1 -h $RIZUZU_PG_HOST -p $RIZUZU_PG_PORT -U $RIZUZU_PG_ADMIN"
$psql -d postgres -c 'CREATE DATABASE room'
"$pxstool" results init --database "$url" >/dev/null

seat_pw=$(od -An -N12 -tx1 /dev/urandom | tr -d ' \n')
teacher_pw=$(od -An -N12 -tx1 /dev/urandom | tr -d ' \n')
# Passwords go to the server through standard input, never on a command line.
$psql -d room <<SQL
CREATE ROLE seat LOGIN PASSWORD '$seat_pw' IN ROLE rizuzu_seat;
CREATE ROLE teacher LOGIN PASSWORD '$teacher_pw' IN ROLE rizuzu_teacher;
SQL

export RESULTS_URL="postgresql://$RIZUZU_PG_HOST:$RIZUZU_PG_PORT/room" RESULTS_USER=seat
export RESULTS_PASSWORD="$seat_pw"
n=0
for who in "Ada Byron|S-1|right" "Ben Okri|S-2|wrong" "Chidi Obi|S-3|right"; do
  n=$((n + 1))
  name=${who%%|*} rest=${who#*|}
  id=${rest%%|*} answers=${rest#*|}
  shot=""
  [ -n "$shots" ] && shot="$shots/three-seats-$n.png"
  "$keyring" "$driver" "$name" "$id" "$answers" $shot
done

umask 077
printf '%s\n' "$teacher_pw" > "$work/teacher.pw"
"$pxstool" results list --database "postgresql://teacher@$RIZUZU_PG_HOST:$RIZUZU_PG_PORT/room" \
  --password-file "$work/teacher.pw" --csv > "$work/list.csv"
cat "$work/list.csv"
[ "$(tail -n +2 "$work/list.csv" | wc -l)" -eq 3 ]
grep -q ',Ada Byron,S-1,.*,100,100,70,1,' "$work/list.csv"
grep -q ',Ben Okri,S-2,.*,0,100,70,0,' "$work/list.csv"
grep -q ',Chidi Obi,S-3,.*,100,100,70,1,' "$work/list.csv"
[ "$(cut -d, -f2 "$work/list.csv" | sort -u | wc -l)" -eq 4 ]  # three UUIDs and the header
echo "three seats: all three results listed once"
