#!/usr/bin/env bash
# Installs the build and test dependencies that are missing; safe to run again.
set -euo pipefail
# LAPACK and BLAS serve the band-solver benchmark only; the class library never links them.
# wxWidgets (GTK 3) serves the windowed binding of the programs; xvfb and xauth give the gui tests
# and the dialog gallery a display without a screen. python3 runs the include-cycle check.
# poppler-utils (pdftoppm) renders the PDF pages the print tests write. python3 and Universal
# Ctags pack the unity batches (scripts/unity-batches.py).
pkgs=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev libcairo2-dev fonts-liberation ccache pkg-config
      liblapack-dev libblas-dev libwxgtk3.2-dev xvfb xauth python3 poppler-utils universal-ctags)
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
