#!/usr/bin/env bash
# Draws the tool box's button (tool201.bmp, 80 x 60), the tool cursor (tool167.cur, 32 x 32, its
# hot spot at the pen's tip in the top left corner) and the About picture (about200.bmp,
# 260 x 184, with the program's name and version) into the folder named by the first argument.
# With a second argument, 150 or 200, it draws the button and the picture only, that much larger
# for screens of 144 and 192 DPI, as tool201-150.bmp and so on. Needs ImageMagick and the
# WenQuanYi Micro Hei font.
set -euo pipefail

out=${1:?usage: make_tool_artwork.sh OUTPUT_FOLDER [150|200]}
scale=${2:-100}
suffix=${2:+-$2}
# s N: N pixels of the 96-DPI drawing at this scale.
s() { echo $((($1 * scale + 50) / 100)); }
# pt N: a font size of N points at this scale.
pt() { awk -v n="$1" -v p="$scale" 'BEGIN { print n * p / 100 }'; }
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
paper=$(s 30)
convert -size "${paper}x$paper" xc:none -strokewidth "$(s 1)" \
  -fill '#ffd966' -stroke '#b8860b' -draw "rectangle $(s 2),$(s 2) $(s 21),$(s 27)" \
  -stroke "$ink" -draw "line $(s 5),$(s 8) $(s 18),$(s 8) line $(s 5),$(s 13) $(s 18),$(s 13) line $(s 5),$(s 18) $(s 14),$(s 18)" \
  -stroke '#c0582a' -strokewidth "$(s 4)" -draw "line $(s 12),$(s 24) $(s 26),$(s 6)" \
  -stroke "$ink" -strokewidth "$(s 1)" -fill "$ink" -draw "polygon $(s 10),$(s 27) $(s 11),$(s 22) $(s 14),$(s 25)" \
  "$work/paper.png"
bmp "tool201$suffix.bmp" -size "$(s 80)x$(s 60)" xc:"$panel" -strokewidth "$(s 1)" \
  -tile "gradient:$body" -stroke "$edge" -draw "roundrectangle 0,0 $(($(s 80) - 1)),$(($(s 60) - 1)) $(s 6),$(s 6)" +tile \
  -stroke '#ffffff' -draw "line $(s 6),$(s 1) $(($(s 80) - 1 - $(s 6))),$(s 1)" \
  "$work/paper.png" -gravity north -geometry "+0+$(s 5)" -composite \
  -font "$font" -pointsize "$(pt 12)" -fill "$ink" -stroke none -gravity south -annotate "+0+$(s 5)" 'Jotline'

# The About picture: the program's ring on a sky-blue field, its name, what it is, its version.
ring=$(s 60)
middle=$(awk -v r="$ring" 'BEGIN { print (r - 1) / 2 }')
convert -size "${ring}x$ring" xc:none -strokewidth "$(s 1)" \
  -tile 'gradient:#4a8de0-#1d4f9c' -stroke '#163b74' -draw "roundrectangle 0,0 $((ring - 1)),$((ring - 1)) $(s 12),$(s 12)" +tile \
  -fill none -stroke '#ffffff' -strokewidth "$(s 8)" \
  -draw "circle $middle,$middle $middle,$(s 13)" \
  "$work/ring.png"
bmp "about200$suffix.bmp" -size "$(s 260)x$(s 184)" 'gradient:#a8d4ea-#7cb2ca' \
  "$work/ring.png" -gravity northwest -geometry "+$(s 20)+$(s 24)" -composite \
  -font "$font" -fill '#ffffff' -stroke none \
  -pointsize "$(pt 30)" -annotate "+$(s 96)+$(s 26)" 'Orvane' \
  -pointsize "$(pt 16)" -annotate "+$(s 98)+$(s 66)" '个人电脑管家' \
  -fill '#16223a' -pointsize "$(pt 12)" -annotate "+$(s 20)+$(s 112)" '版本 1.0' \
  -annotate "+$(s 20)+$(s 132)" '记事 · 资料 · 通讯 · 启动 · 工具' \
  -fill '#ffffff' -pointsize "$(pt 11)" -annotate "+$(s 20)+$(s 158)" '点击关闭'

# The cursor is drawn once: Windows shows cursors at the size the screen asks for.
[ "$scale" = 100 ] || exit 0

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
