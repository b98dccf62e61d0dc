#!/usr/bin/env bash
# Draws the tool box's button (tool201.bmp, 80 x 60), the tool cursor (tool167.cur, 32 x 32, its
# hot spot at the pen's tip in the top left corner) and the About picture (about200.bmp,
# 260 x 184, with the program's name and version) into the folder named by the first argument.
# Needs ImageMagick and the WenQuanYi Micro Hei font.
set -euo pipefail

out=${1:?usage: make_tool_artwork.sh OUTPUT_FOLDER}
font=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

panel='#c2f542'  # the panels' face, RGB(194, 245, 66), around the button's rounded corners
edge='#1f2a3c'
ink='#16223a'
body='#f4f7fb-#c4d0df'

# bmp NAME ARGS...: runs convert on ARGS and writes the result as a plain 24-bit BMP named NAME.
bmp() {
  local name=$1
  shift
  convert "$@" -alpha off -type TrueColor "BMP3:$out/$name"
}

mkdir -p "$out"

# The tool button: a sheet of paper with lines and a pen across it, the tool's name below.
convert -size 30x30 xc:none \
  -fill '#ffd966' -stroke '#b8860b' -draw 'rectangle 2,2 21,27' \
  -stroke "$ink" -draw 'line 5,8 18,8 line 5,13 18,13 line 5,18 14,18' \
  -stroke '#c0582a' -strokewidth 4 -draw 'line 12,24 26,6' \
  -stroke "$ink" -strokewidth 1 -fill "$ink" -draw 'polygon 10,27 11,22 14,25' \
  "$work/paper.png"
bmp tool201.bmp -size 80x60 xc:"$panel" \
  -tile "gradient:$body" -stroke "$edge" -draw 'roundrectangle 0,0 79,59 6,6' +tile \
  -stroke '#ffffff' -draw 'line 6,1 73,1' \
  "$work/paper.png" -gravity north -geometry +0+5 -composite \
  -font "$font" -pointsize 12 -fill "$ink" -stroke none -gravity south -annotate +0+5 'Jotline'

# The tool cursor: a pen pointing up and left; its tip is the hot spot (0, 0).
convert -size 32x32 xc:none \
  -stroke black -strokewidth 1 -fill white -draw 'polygon 0,0 9,3 24,18 18,24 3,9' \
  -fill '#c0582a' -draw 'polygon 7,5 22,20 20,22 5,7' \
  -fill black -draw 'polygon 0,0 4,1 1,4' \
  -stroke black -fill '#ffd966' -draw 'polygon 24,18 29,23 23,29 18,24' \
  "ICO:$out/tool167.cur"
# An icon file becomes a cursor file by its type (2) and the hot spot in place of the colour planes
# and bits of its one image.
printf '\x02' | dd of="$out/tool167.cur" bs=1 seek=2 conv=notrunc status=none
printf '\x00\x00\x00\x00' | dd of="$out/tool167.cur" bs=1 seek=10 conv=notrunc status=none

# The About picture: the program's ring on a sky-blue field, its name, what it is, its version.
convert -size 60x60 xc:none \
  -tile 'gradient:#4a8de0-#1d4f9c' -stroke '#163b74' -draw 'roundrectangle 0,0 59,59 12,12' +tile \
  -fill none -stroke '#ffffff' -strokewidth 8 -draw 'circle 29.5,29.5 29.5,13' \
  "$work/ring.png"
bmp about200.bmp -size 260x184 'gradient:#a8d4ea-#7cb2ca' \
  "$work/ring.png" -gravity northwest -geometry +20+24 -composite \
  -font "$font" -fill '#ffffff' -stroke none \
  -pointsize 30 -annotate +96+26 'Orvane' \
  -pointsize 16 -annotate +98+66 '个人电脑管家' \
  -fill '#16223a' -pointsize 12 -annotate +20+112 '版本 1.0' \
  -annotate +20+132 '记事 · 资料 · 通讯 · 启动 · 工具' \
  -fill '#ffffff' -pointsize 11 -annotate +20+158 '点击关闭'
