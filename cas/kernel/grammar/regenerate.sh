#!/bin/sh
# Regenerates the parser tables of the CAS grammar. Run after editing
# CasGrammar.y and commit the generated files with it.
set -e
cd "$(dirname "$0")"
bison -Werror=conflicts-sr -Werror=conflicts-rr -Wno-other --no-lines \
    --header=CasGrammar.h \
    -Dapi.header.include='{"cas/kernel/grammar/CasGrammar.h"}' \
    -o CasGrammar.cpp CasGrammar.y
