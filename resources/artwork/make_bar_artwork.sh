#!/usr/bin/env bash
# Draws the bar's bitmaps and the program icon into the folder named by the first argument:
# bar139.bmp (background tile), bar141.bmp ... bar154.bmp (buttons, 24-bit BMP) and orvane.ico
# (16, 32 and 48 pixels). With a second argument, 150 or 200, it draws only the buttons, that
# much larger for screens of 144 and 192 DPI, as bar141-150.bmp and so on. Needs ImageMagick and
# the WenQuanYi Micro Hei font.
set -euo pipefail

out=${1:?usage: make_bar_artwork.sh OUTPUT_FOLDER [150|200]}
scale=${2:-100}
suffix=${2:+-$2}
# s N: N pixels of the 96-DPI drawing at this scale.
s() { echo $((($1 * scale + 50) / 100)); }
font=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bar='#36445b'           # the bar behind the buttons; also fills the buttons' rounded-off corners
edge='#1f2a3c'          # button outline
ink='#16223a'           # labels
body='#f4f7fb-#c4d0df'  # button at rest, top to bottom
sunk='#8fa1b9-#c3cedc'  # pressed button, top to bottom
shadow='#66788f'        # inner shadow along the top and left of a pressed button...
soft_shadow='#7f90a8'   # and the fainter line inside it

declare -A palette=(
  [a]="$bar" [b]='#3d4c65' [c]='#313e53'             # background tile
  [k]="$ink" [w]='#ffffff'                           # dark and white
  [o]='#b8860b' [y]='#ffd966'                        # note: outline, paper
  [u]='#2f6db5' [l]='#d6e6fa'                        # cards: outline, card
  [p]='#2c7fb8'                                      # contacts
  [g]='#2e9c4f'                                      # launch
  [r]='#c0582a'                                      # tools
)

# An MVG draw string for a small picture: one text row per pixel row, each letter a colour
# from the palette, '.' left untouched; the picture's top left corner goes to x,y.
pixels() {
  local x=$1 y=$2 row i c
  shift 2
  for row; do
    for ((i = 0; i < ${#row}; i++)); do
      c=${row:i:1}
      if [[ $c != . ]]; then printf "fill '%s' point %d,%d " "${palette[$c]}" $((x + i)) "$y"; fi
    done
    y=$((y + 1))
  done
}

# picture NAME ROW... : writes the picture, transparent where '.', to $work/NAME.png.
picture() {
  local name=$1
  shift
  convert -size "${#1}x$#" xc:none -draw "$(pixels 0 0 "$@")" "$work/$name.png"
}

# bmp NAME ARGS...: runs convert on ARGS and writes the result as a plain 24-bit BMP named NAME.
bmp() {
  local name=$1
  shift
  convert "$@" -alpha off -type TrueColor "BMP3:$out/$name"
}

# big PICTURE: the picture's pixels made s(1) pixels square (nearest pixel, never blurred).
big() { convert "$work/$1.png" -filter point -resize "$scale%" "$work/$1-big.png"; }

# button REST PRESSED LABEL PICTURE: a 51 x 22 button (at 96 DPI) with the picture left of the
# label, raised under the name REST and sunken, contents one pixel down and right, under PRESSED.
# Lines are drawn one s(1) wide, s(1) apart.
button() {
  local rest=$1 pressed=$2 label=$3 picture=$4
  local w h line label_size
  w=$(s 51) h=$(s 22) line=$(s 1) label_size=$(awk -v p="$scale" 'BEGIN { print 13 * p / 100 }')
  big "$picture"
  convert -background none \
    \( "$work/$picture-big.png" -gravity center -extent "$(s 9)x$(s 16)" \) \
    -size "$(s 2)x$(s 16)" xc:none \
    \( -size "$(s 26)x$(s 16)" xc:none -font "$font" -pointsize "$label_size" +antialias -fill "$ink" \
       -gravity center -annotate +0+0 "$label" \) \
    +append "$work/content.png"
  local frame="roundrectangle 0,0 $((w - 1)),$((h - 1)) $(s 4),$(s 4)"
  bmp "$rest$suffix.bmp" -size "${w}x$h" xc:"$bar" -strokewidth "$line" \
    -tile "gradient:$body" -stroke "$edge" -draw "$frame" +tile \
    -stroke '#ffffff' -draw "line $(s 4),$(s 1) $((w - 1 - $(s 4))),$(s 1)" \
    "$work/content.png" -gravity center -composite
  bmp "$pressed$suffix.bmp" -size "${w}x$h" xc:"$bar" -strokewidth "$line" \
    -tile "gradient:$sunk" -stroke "$edge" -draw "$frame" +tile \
    -stroke "$shadow" -draw "line $(s 3),$(s 1) $((w - 1 - $(s 3))),$(s 1) line $(s 1),$(s 3) $(s 1),$((h - 1 - $(s 3)))" \
    -stroke "$soft_shadow" -draw "line $(s 3),$(s 2) $((w - 1 - $(s 3))),$(s 2) line $(s 2),$(s 3) $(s 2),$((h - 1 - $(s 3)))" \
    "$work/content.png" -gravity center -geometry "+$line+$line" -composite
}

# tiny NAME PICTURE: a 10 x 10 button (at 96 DPI) carrying the picture in its middle.
tiny() {
  local w
  w=$(s 10)
  big "$2"
  bmp "$1$suffix.bmp" -size "${w}x$w" xc:"$bar" -strokewidth "$(s 1)" \
    -tile "gradient:$body" -stroke "$edge" -draw "roundrectangle 0,0 $((w - 1)),$((w - 1)) $(s 2),$(s 2)" +tile \
    "$work/$2-big.png" -gravity center -composite
}

# One program icon image, size x size: a blue rounded square with a white ring.
icon_image() {
  local s=$1 c top w
  read -r c top w < <(awk -v s="$s" 'BEGIN { print (s - 1) / 2, (s - 1) / 2 - s * 0.28, s * 0.13 }')
  convert -size "${s}x$s" xc:none \
    -tile 'gradient:#4a8de0-#1d4f9c' -stroke '#163b74' \
    -draw "roundrectangle 0,0 $((s - 1)),$((s - 1)) $((s / 5)),$((s / 5))" +tile \
    -fill none -stroke '#ffffff' -strokewidth "$w" -draw "circle $c,$c $c,$top" \
    "$work/icon$s.png"
}

mkdir -p "$out"

picture tile \
  aaaaaaab \
  aaaaaaba \
  caaaabaa \
  acaabaaa \
  aacbaaaa \
  aabcaaaa \
  abaacaaa \
  baaaacaa
[ "$scale" != 100 ] || bmp bar139.bmp "$work/tile.png"

picture note \
  ooooooooo \
  oyyyyyyyo \
  oykkkkkyo \
  oyyyyyyyo \
  oykkkkkyo \
  oyyyyyyyo \
  oykkkyyoo \
  oyyyyyoo. \
  ooooooo..
picture cards \
  ..uuuuuuu \
  ..ulllllu \
  uuuuuuulu \
  ulllllulu \
  ukkkklulu \
  ulllllulu \
  ukkklluuu \
  ulllllu.. \
  uuuuuuu..
picture person \
  ...ppp... \
  ..ppppp.. \
  ..ppppp.. \
  ..ppppp.. \
  ...ppp... \
  ......... \
  .ppppppp. \
  ppppppppp \
  ppppppppp
picture play \
  ..ggggg.. \
  .ggggggg. \
  gggwggggg \
  gggwwgggg \
  gggwwwggg \
  gggwwgggg \
  gggwggggg \
  .ggggggg. \
  ..ggggg..
picture wrench \
  .....rr.. \
  ....rr..r \
  ....rr.rr \
  ....rrrrr \
  ...rrrrr. \
  ..rrr.... \
  .rrr..... \
  rrr...... \
  rr.......
picture menu \
  kkkkkkkkk \
  kkkkkkkkk \
  ......... \
  kkkkkkkkk \
  kkkkkkkkk \
  ......... \
  kkkkkkkkk \
  kkkkkkkkk
picture minus \
  kkkk \
  kkkk
picture info \
  .uu. \
  .uu. \
  .... \
  uuu. \
  .uu. \
  .uu. \
  uuuu

button bar146 bar145 记事 note
button bar144 bar143 资料 cards
button bar148 bar147 通讯 person
button bar150 bar149 启动 play
button bar152 bar151 工具 wrench
button bar141 bar142 菜单 menu
tiny bar153 minus
tiny bar154 info
# The larger drawings are the buttons only: the tile is a texture, the panels' artwork is shown
# at its own size.
[ "$scale" = 100 ] || exit 0

for s in 48 32 16; do icon_image "$s"; done
convert "$work/icon48.png" "$work/icon32.png" "$work/icon16.png" "ICO:$out/orvane.ico"

# The quick launch panel: the category strip (50 x 24 buttons, at rest and chosen), its two
# fillers and collapse button and the default program image (white is transparent); the cursor
# shown over the strip is the tool box's (make_tool_artwork.sh).
chosen='#a8e07a-#5fae37'
strip_button() {
  local rest=$1 chosen_name=$2 label=$3
  bmp "$rest" -size 50x24 xc:"$bar" \
    -tile "gradient:$body" -stroke "$edge" -draw 'roundrectangle 0,0 49,23 4,4' +tile \
    -stroke '#ffffff' -draw 'line 4,1 45,1' -stroke none \
    -font "$font" -pointsize 13 +antialias -fill "$ink" -gravity center -annotate +0+0 "$label"
  bmp "$chosen_name" -size 50x24 xc:"$bar" \
    -tile "gradient:$chosen" -stroke "$edge" -draw 'roundrectangle 0,0 49,23 4,4' +tile \
    -stroke "$shadow" -draw 'line 3,1 46,1 line 1,3 1,20' -stroke none \
    -font "$font" -pointsize 13 +antialias -fill "$ink" -gravity center -annotate +1+1 "$label"
}
strip_button launch158.bmp launch157.bmp 常用
strip_button launch164.bmp launch163.bmp 学习
strip_button launch160.bmp launch159.bmp 娱乐
strip_button launch162.bmp launch161.bmp 网络
bmp launch165.bmp -size 40x24 xc:"$bar" -stroke '#3d4c65' -draw 'line 0,22 39,22' -stroke '#313e53' -draw 'line 0,23 39,23'
bmp launch166.bmp -size 50x24 xc:"$bar" \
  -tile "gradient:$body" -stroke "$edge" -draw 'roundrectangle 0,0 49,23 4,4' +tile \
  -stroke "$ink" -strokewidth 2 -fill none -draw 'polyline 18,15 25,8 32,15'
bmp launch174.bmp -size 32x32 xc:'#ffffff' \
  -fill '#f0f4fa' -stroke '#1d4f9c' -draw 'roundrectangle 2,4 29,27 3,3' \
  -fill '#2f6db5' -stroke none -draw 'rectangle 3,5 28,9' \
  -fill '#ffd966' -draw 'rectangle 25,6 27,8' \
  -fill '#2e9c4f' -draw 'polygon 12,13 12,23 21,18'
