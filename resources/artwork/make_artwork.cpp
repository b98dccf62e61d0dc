// Draws Jotline's button bitmaps and program icon and writes them into the folder named by the
// first argument: jot130.bmp ... jot144.bmp (24-bit BMP) and jotline.ico (16, 32 and 48 pixels).
// With a second argument, 150 or 200, it draws only the buttons, that much larger for screens of
// 144 and 192 DPI, as jot130-150.bmp and so on.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Pixel {
  double r, g, b, a;
};

const Pixel kOrange{255, 150, 30, 255};
const Pixel kGreen{60, 170, 60, 255};
const Pixel kRed{220, 0, 0, 255};

Pixel Mix(Pixel from, Pixel to, double t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

Pixel Darker(Pixel p, double factor) { return {p.r * factor, p.g * factor, p.b * factor, p.a}; }

// Orange in the top left corner, green in the bottom right one.
Pixel Shade(double x, double y) { return Mix(kOrange, kGreen, (x + y) / 2); }

struct Picture {
  int width, height;
  std::vector<Pixel> pixels;  // rows top to bottom

  Picture(int w, int h) : width(w), height(h), pixels(w * h) {}
  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
};

// ---- Button signs: '#' is a red pixel; each is centred on its button. ----

using Mask = std::vector<std::string>;

const Mask kQuit = {
    "##.....##", ".##...##.", "..##.##..", "...###...", "...###...", "..##.##..", ".##...##.", "##.....##",
};
const Mask kQuitPressed = {
    "##..##", ".####.", "..##..", ".####.", "##..##",
};
const Mask kSize = {
    "#######", "##.....", ".##....", "..##...", "..##...", ".##....", "##.....", "#######",
};
const Mask kSizePressed = {
    "######", "##....", ".##...", ".##...", "##....", "######",
};
const Mask kTextShown = {
    "#######",
    "#######",
};
const Mask kTextHidden = {
    "...#...", "...#...", "...#...", "#######", "#######", "...#...", "...#...", "...#...",
};
const Mask kTextPressed = {
    "..##..", "######", "######", "..##..", "......", "######",
};
const Mask kHide = {
    "##.....##", ".##...##.", ".##...##.", "..##.##..", "..##.##..", "...###...", "....#....",
};
const Mask kHidePressed = {
    "#....#", "##..##", ".#..#.", ".####.", "..##..",
};
const Mask kSettings = {
    "....#....", "...###...", "..##.##..", ".##...##.", "##.....##",
    ".##...##.", "..##.##..", "...###...", "....#....",
};
const Mask kSettingsPressed = {
    "...#...", "..###..", ".##.##.", "##...##", ".##.##.", "..###..", "...#...",
};
const Mask kOpen = {
    "##...##", "##...##", "##...##", "##...##", "##...##", "###.###", ".#####.", "..###..",
};
const Mask kOpenPressed = {
    "##..##", "##..##", "##..##", "##..##", "######", ".####.",
};
const Mask kSave = {kOpen.rbegin(), kOpen.rend()};
const Mask kSavePressed = {kOpenPressed.rbegin(), kOpenPressed.rend()};

struct Button {
  int id;
  bool pressed;
  const Mask& sign;
};

const Button kButtons[] = {
    {130, false, kQuit},       {139, true, kQuitPressed},     {131, false, kSize},
    {144, true, kSizePressed}, {132, false, kTextShown},      {133, false, kTextHidden},
    {140, true, kTextPressed}, {134, false, kHide},           {141, true, kHidePressed},
    {135, false, kSettings},   {142, true, kSettingsPressed}, {136, false, kOpen},
    {143, true, kOpenPressed}, {137, false, kSave},           {138, true, kSavePressed},
};

// `pixels` of the 96-DPI drawing at `scale` percent, to the nearest pixel.
int Scaled(int pixels, int scale) { return (pixels * scale + 50) / 100; }

// A pressed button is smaller and darker, so it looks pushed in. At a larger scale each pixel of
// the sign becomes a block of pixels (the nearest one of the 96-DPI sign), never a blur.
Picture DrawButton(const Button& button, int scale) {
  Picture picture(Scaled(button.pressed ? 12 : 15, scale), Scaled(button.pressed ? 10 : 12, scale));
  const double light = button.pressed ? 0.8 : 1.0;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      picture.At(x, y) = Darker(Shade(x / (picture.width - 1.0), y / (picture.height - 1.0)), light);
  const int rows = Scaled(static_cast<int>(button.sign.size()), scale);
  const int cols = Scaled(static_cast<int>(button.sign[0].size()), scale);
  const int top = (picture.height - rows) / 2;
  const int left = (picture.width - cols) / 2;
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col)
      if (button.sign[row * 100 / scale][col * 100 / scale] == '#')
        picture.At(left + col, top + row) = Darker(kRed, light);
  return picture;
}

// ---- Program icon: a shaded note sheet with a red pen lying across it. ----

// The colour at point (x, y) of the unit square, y downwards; `line` is the stroke width.
Pixel IconAt(double x, double y, double line) {
  // The pen runs from its cap at the top right down to its point.
  const double capX = 0.90, capY = 0.08, pointX = 0.38, pointY = 0.74;
  const double length = std::hypot(pointX - capX, pointY - capY);
  const double dx = (pointX - capX) / length, dy = (pointY - capY) / length;
  const double along = (x - capX) * dx + (y - capY) * dy;
  const double across = std::abs((x - capX) * dy - (y - capY) * dx);
  const double radius = 0.085, tipStart = length - 0.20;
  if (along >= 0 && along <= tipStart && across <= radius)
    return across > radius - line ? Darker(kRed, 0.6) : kRed;
  if (along > tipStart && across <= radius * (length - along) / (length - tipStart)) {
    if (along > length - 0.07) return {50, 40, 30, 255};
    return {245, 215, 160, 255};
  }
  // The sheet: a rounded rectangle with an outline and a few written lines, its edges on whole
  // sixteenths so they fall between pixels at every icon size.
  const double left = 2 / 16.0, right = 12 / 16.0, top = 1 / 16.0, bottom = 15 / 16.0;
  const double corner = 1.5 / 16;
  const double cx = std::clamp(x, left + corner, right - corner);
  const double cy = std::clamp(y, top + corner, bottom - corner);
  const double outside = std::hypot(x - cx, y - cy) - corner;
  if (outside > 0) return {0, 0, 0, 0};
  const Pixel paper = Shade((x - left) / (right - left), (y - top) / (bottom - top));
  if (outside > -line) return Darker(paper, 0.45);
  for (int row : {4, 6, 8, 10, 12})
    if (x > left + 2 / 16.0 && x < right - 2 / 16.0 && y >= row / 16.0 && y < row / 16.0 + line)
      return Darker(paper, 0.6);
  return paper;
}

// Averages 4 x 4 samples per pixel so edges come out smooth.
Picture DrawIcon(int size) {
  Picture picture(size, size);
  const double line = std::max(1, size / 20) / static_cast<double>(size);  // whole pixels
  const int n = 4;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Pixel sum{0, 0, 0, 0};
      for (int sy = 0; sy < n; ++sy) {
        for (int sx = 0; sx < n; ++sx) {
          const Pixel p = IconAt((x + (sx + 0.5) / n) / size, (y + (sy + 0.5) / n) / size, line);
          sum = {sum.r + p.r * p.a, sum.g + p.g * p.a, sum.b + p.b * p.a, sum.a + p.a};
        }
      }
      picture.At(x, y) = sum.a == 0 ? Pixel{0, 0, 0, 0}
                                    : Pixel{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (n * n)};
    }
  }
  return picture;
}

// ---- File formats: little-endian, rows bottom to top. ----

using Bytes = std::vector<unsigned char>;

void Put(Bytes& out, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

unsigned char Channel(double v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0, 255.0))); }

void PutInfoHeader(Bytes& out, int width, int height, int bits, uint32_t imageSize) {
  Put(out, 40, 4);  // BITMAPINFOHEADER size
  Put(out, width, 4);
  Put(out, height, 4);
  Put(out, 1, 2);  // planes
  Put(out, bits, 2);
  Put(out, 0, 4);  // BI_RGB
  Put(out, imageSize, 4);
  Put(out, 2835, 4);  // 72 dots per inch
  Put(out, 2835, 4);
  Put(out, 0, 4);  // colours used
  Put(out, 0, 4);  // colours important
}

Bytes EncodeBmp(const Picture& picture) {
  const uint32_t rowSize = (picture.width * 3 + 3) / 4 * 4;
  const uint32_t imageSize = rowSize * picture.height;
  Bytes out;
  Put(out, 'B', 1);
  Put(out, 'M', 1);
  Put(out, 14 + 40 + imageSize, 4);
  Put(out, 0, 4);  // reserved
  Put(out, 14 + 40, 4);
  PutInfoHeader(out, picture.width, picture.height, 24, imageSize);
  for (int y = picture.height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width; ++x) {
      const Pixel& p = picture.At(x, y);
      out.insert(out.end(), {Channel(p.b), Channel(p.g), Channel(p.r)});
    }
    out.resize(out.size() + rowSize - picture.width * 3, 0);
  }
  return out;
}

// One icon image: a BMP without file header, twice as tall to hold the colour rows and then the
// AND mask, whose set bits mark fully transparent pixels.
Bytes EncodeIconImage(const Picture& picture) {
  const int size = picture.width;
  const uint32_t maskRow = (size + 31) / 32 * 4;
  Bytes out;
  PutInfoHeader(out, size, size * 2, 32, size * size * 4 + maskRow * size);
  for (int y = size - 1; y >= 0; --y) {
    for (int x = 0; x < size; ++x) {
      const Pixel& p = picture.At(x, y);
      out.insert(out.end(), {Channel(p.b), Channel(p.g), Channel(p.r), Channel(p.a)});
    }
  }
  for (int y = size - 1; y >= 0; --y) {
    Bytes row(maskRow, 0);
    for (int x = 0; x < size; ++x)
      if (Channel(picture.At(x, y).a) == 0) row[x / 8] |= 0x80 >> (x % 8);
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

Bytes EncodeIco(const std::vector<Picture>& pictures) {
  std::vector<Bytes> images;
  for (const Picture& picture : pictures) images.push_back(EncodeIconImage(picture));
  Bytes out;
  Put(out, 0, 2);  // reserved
  Put(out, 1, 2);  // icon
  Put(out, images.size(), 2);
  uint32_t offset = 6 + 16 * images.size();
  for (size_t i = 0; i < images.size(); ++i) {
    Put(out, pictures[i].width, 1);
    Put(out, pictures[i].height, 1);
    Put(out, 0, 1);  // no palette
    Put(out, 0, 1);  // reserved
    Put(out, 1, 2);  // planes
    Put(out, 32, 2);
    Put(out, images[i].size(), 4);
    Put(out, offset, 4);
    offset += images[i].size();
  }
  for (const Bytes& image : images) out.insert(out.end(), image.begin(), image.end());
  return out;
}

bool Write(const std::string& path, const Bytes& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (file) return true;
  std::cerr << "cannot write " << path << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const int scale = argc == 3 ? std::atoi(argv[2]) : 100;
  if (argc < 2 || argc > 3 || (scale != 100 && scale != 150 && scale != 200)) {
    std::cerr << "usage: make_artwork OUTPUT_FOLDER [150|200]\n";
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  const std::string suffix = scale == 100 ? "" : "-" + std::to_string(scale);
  bool ok = true;
  for (const Button& button : kButtons)
    ok &= Write(folder + "jot" + std::to_string(button.id) + suffix + ".bmp", EncodeBmp(DrawButton(button, scale)));
  if (scale == 100) ok &= Write(folder + "jotline.ico", EncodeIco({DrawIcon(16), DrawIcon(32), DrawIcon(48)}));
  return ok ? 0 : 1;
}
