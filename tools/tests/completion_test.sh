#!/bin/bash
# The bash completion of pxstool, as bash-completion runs it at a prompt.
#   completion_test.sh PXSTOOL_FOLDER COMPLETION_SCRIPT
set -u
source /usr/share/bash-completion/bash_completion
source "$2"
PATH="$1:$PATH"
failures=0

# The candidates for the last word of the line, sorted, on one line.
complete_line() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _pxstool pxstool "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    ((${#COMPREPLY[@]})) && printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}

expect() {
    local want=$1
    shift
    local got
    got=$(complete_line "$@")
    if [[ $got != "$want" ]]; then
        echo "FAIL: pxstool ${*:2}: expected [$want], got [$got]"
        failures=$((failures + 1))
    fi
}

expect_has() {
    local want=$1
    shift
    local got
    got=" $(complete_line "$@")"
    if [[ $got != *" $want "* ]]; then
        echo "FAIL: pxstool ${*:2}: [$want] not among [$got]"
        failures=$((failures + 1))
    fi
}

cd "$(mktemp -d)" || exit 1
touch exam.sch bank.json
for command in info dump build render check grade import export history import-text help --help --version; do
    expect_has "$command" pxstool ""
done
expect "check " pxstool ch
expect "import import-text " pxstool help imp
expect "--with-data " pxstool dump exam.sch --with-
expect "--password --password-file " pxstool check --passw
expect "categories custom " pxstool render exam.sch --page c
expect "aiken gift qti " pxstool import ""
expect "gift qti " pxstool export ""
expect "exam.sch " pxstool export gift ex
expect "bank.json " pxstool build -o out.sch ba
expect "" pxstool dump --password ""
rm -f exam.sch bank.json
exit $((failures > 0))
