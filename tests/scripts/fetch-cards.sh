#!/usr/bin/env bash
# tools/fetch-cards, in a copy of its own, against a local folder. The argument is the project's folder.
source "$(dirname "$0")/common.sh"

mkdir "$scratch/tools" "$scratch/server"
cp "$1/tools/fetch-cards" "$scratch/tools"
cd "$scratch/server"
echo one >A.json
echo two >B.json
sha256sum ./*.json >"$scratch/tools/card-sets.sha256"
export QUORVEL_CARD_URL=file://$scratch/server

echo wrong >B.json
! "$scratch/tools/fetch-cards" || fail "a wrong checksum was accepted"
expect test ! -e "$scratch/cards"

echo two >B.json
expect "$scratch/tools/fetch-cards"
expect diff -r "$scratch/server" "$scratch/cards"
