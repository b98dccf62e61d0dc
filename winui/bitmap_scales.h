#pragma once
// Resource ids of artwork drawn larger for denser screens: a bitmap's id plus BITMAP_AT_150 (for
// 144 DPI) or BITMAP_AT_200 (for 192 DPI). Plain macros: the resource scripts read them too.
#define BITMAP_AT_150 3000
#define BITMAP_AT_200 6000
