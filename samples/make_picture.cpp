// Draws the map of the sample exam's point-on-picture question: a lake, a forest and a
// mountain on open land, 320 x 240 pixels, written as a JPEG file.
//
// The answer areas in sample.json are rectangles inside these shapes; keep both in
// step when the drawing changes.
#include <turbojpeg.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kWidth = 320, kHeight = 240;

struct TColour {
  unsigned char R, G, B;
};

class TCanvas {
public:
  TCanvas() : FPixels(kWidth * kHeight * 3) {}
  void Set(int x, int y, TColour c) {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
    unsigned char* p = &FPixels[(static_cast<std::size_t>(y) * kWidth + x) * 3];
    p[0] = c.R;
    p[1] = c.G;
    p[2] = c.B;
  }
  void Fill(TColour c) {
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) Set(x, y, c);
  }
  void Rectangle(int left, int top, int right, int bottom, TColour c) {
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x) Set(x, y, c);
  }
  void Ellipse(int cx, int cy, int rx, int ry, TColour c) {
    for (int y = cy - ry; y <= cy + ry; ++y)
      for (int x = cx - rx; x <= cx + rx; ++x) {
        const double dx = double(x - cx) / rx, dy = double(y - cy) / ry;
        if (dx * dx + dy * dy <= 1.0) Set(x, y, c);
      }
  }
  // An upright triangle: apex at (cx, top), base from cx - half to cx + half at bottom.
  void Triangle(int cx, int top, int half, int bottom, TColour c) {
    for (int y = top; y <= bottom; ++y) {
      const int w = half * (y - top) / (bottom - top);
      for (int x = cx - w; x <= cx + w; ++x) Set(x, y, c);
    }
  }
  const unsigned char* Data() const { return FPixels.data(); }

private:
  std::vector<unsigned char> FPixels;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_picture OUT.jpg\n");
    return 2;
  }
  TCanvas map;
  map.Fill({236, 226, 190});                        // open land
  map.Ellipse(75, 80, 55, 40, {40, 110, 200});      // the lake
  map.Rectangle(110, 150, 230, 220, {30, 120, 45}); // the forest
  map.Triangle(245, 30, 60, 130, {130, 85, 45});    // the mountain
  map.Triangle(245, 30, 15, 55, {250, 250, 250});   // its snow cap
  for (int x = 0; x < kWidth; ++x) {                // a frame, as printed maps have
    map.Set(x, 0, {60, 60, 60});
    map.Set(x, kHeight - 1, {60, 60, 60});
  }
  for (int y = 0; y < kHeight; ++y) {
    map.Set(0, y, {60, 60, 60});
    map.Set(kWidth - 1, y, {60, 60, 60});
  }

  tjhandle handle = tjInitCompress();
  if (!handle) {
    std::fprintf(stderr, "make_picture: %s\n", tjGetErrorStr());
    return 1;
  }
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  const int rc = tjCompress2(handle, map.Data(), kWidth, 0, kHeight, TJPF_RGB, &jpeg, &size,
                             TJSAMP_444, 90, TJFLAG_ACCURATEDCT);
  if (rc != 0) {
    std::fprintf(stderr, "make_picture: %s\n", tjGetErrorStr2(handle));
    tjDestroy(handle);
    return 1;
  }
  bool ok = false;
  if (FILE* out = std::fopen(argv[1], "wb")) {
    ok = std::fwrite(jpeg, 1, size, out) == size;
    ok = std::fclose(out) == 0 && ok;
  }
  if (!ok) {
    std::perror(argv[1]);
    std::remove(argv[1]);  // a partial picture would only fail later, in the schema
  }
  tjFree(jpeg);
  tjDestroy(handle);
  return ok ? 0 : 1;
}
