#!/usr/bin/env bash
# Installs what the fuzz build needs beyond scripts/setup.sh: clang and its runtime libraries
# (libFuzzer and the sanitizers). Safe to run again.
set -euo pipefail
bash "$(dirname "$0")/../scripts/setup.sh"
pkgs=(clang libclang-rt-14-dev)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
