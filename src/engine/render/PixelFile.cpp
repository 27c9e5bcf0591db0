#include "engine/render/PixelFile.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

constexpr std::uint32_t kLongestSide = 16384;

struct Header {
  std::uint32_t width = 0, height = 0, runCount = 0;
};

struct Run {
  Pixel pixel;
  std::uint32_t length = 0;
};

template <class T>
void Append(std::string &bytes, const T *items, std::size_t count) {
  bytes.append(reinterpret_cast<const char *>(items), count * sizeof(T));
}

template <class T>
bool Read(std::istream &stream, T *items, std::size_t count) {
  return !stream
              .read(reinterpret_cast<char *>(items),
                    static_cast<std::streamsize>(count * sizeof(T)))
              .fail();
}

} // namespace

std::string EncodePixelFile(const Bitmap &picture) {
  std::vector<Run> runs;
  const Pixel *const end =
      picture.Data() +
      static_cast<std::size_t>(picture.Width()) * picture.Height();
  for (const Pixel *start = picture.Data(); start != end;
       start += runs.back().length) {
    const Pixel *next = start;
    while (next != end && *next == *start)
      ++next;
    runs.push_back({*start, static_cast<std::uint32_t>(next - start)});
  }

  const Header header{static_cast<std::uint32_t>(picture.Width()),
                      static_cast<std::uint32_t>(picture.Height()),
                      static_cast<std::uint32_t>(runs.size())};
  std::string bytes;
  Append(bytes, &header, 1);
  Append(bytes, runs.data(), runs.size());
  return bytes;
}

Bitmap ReadPixelFile(const std::filesystem::path &file) {
  const auto require = [&](bool holds) {
    if (!holds)
      throw std::runtime_error("The picture " + file.string() +
                               " is missing or damaged");
  };
  std::ifstream stream(file, std::ios::binary);
  Header header;
  require(Read(stream, &header, 1) && header.width <= kLongestSide &&
          header.height <= kLongestSide);
  std::size_t pixelsLeft =
      static_cast<std::size_t>(header.width) * header.height;
  require(header.runCount <= pixelsLeft);
  std::vector<Run> runs(header.runCount);
  require(Read(stream, runs.data(), runs.size()));

  Bitmap picture(static_cast<int>(header.width),
                 static_cast<int>(header.height));
  Pixel *next = picture.Data();
  for (const Run &run : runs) {
    require(run.length <= pixelsLeft);
    next = std::fill_n(next, run.length, run.pixel);
    pixelsLeft -= run.length;
  }
  require(pixelsLeft == 0);
  return picture;
}

} // namespace engine
