#!/usr/bin/env bash
# Renders the logo and the four board backgrounds (tools/pictures/make_pictures.cpp) and stores
# them as baseline JPEGs in assets/pictures/. Needs g++, Qt 6 Gui (qt6-base-dev) and
# ImageMagick's convert; the build itself needs none of this, only the committed JPEGs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

g++ -std=c++20 -O2 -fPIC -o "$work/make_pictures" "$root/tools/pictures/make_pictures.cpp" \
    $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$work/make_pictures" "$root/assets/fonts/LiberationSans-Bold.ttf" "$work"

mkdir -p "$root/assets/pictures"
for name in logo texture1 texture2 photo1 photo2; do
    convert "$work/$name.png" -strip -interlace none -sampling-factor 2x2 -quality 90 \
        "$root/assets/pictures/$name.jpg"
done
ls -l "$root/assets/pictures"
