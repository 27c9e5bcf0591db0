/*
 * Stores a picture as a header and runs of equal pixels, and reads it back whole or in reduced
 * strips. Both ways of reading take their rows from a RowReader, which buffers runs from the
 * stream and carries an unfinished run over to the next call. They ask for rows from the top down
 * and finish with RequireEnd, which rejects leftover runs.
 */
#include "engine/render/PixelFile.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// At this limit a whole picture has 2 to the power of 28 pixels, so the product in Rows still fits
// an int.
constexpr std::uint32_t kLongestSide = 16384;
constexpr std::size_t kRunsPerRead = 4096;
constexpr int kFewestRowsPerStrip = 32;

// Header and Run go to and from the file as raw memory, so changing their fields or the order of
// them changes the format.
struct Header {
    std::uint32_t width = 0, height = 0, runCount = 0;
};

struct Run {
    Pixel pixel;
    std::uint32_t length = 0;
};

template <class T>
void Append(std::string& bytes, const T* items, std::size_t count) {
    bytes.append(reinterpret_cast<const char*>(items), count * sizeof(T));
}

/// Gives a file's pixels from the top, a few rows at a time.
class RowReader {
public:
    explicit RowReader(const std::filesystem::path& file) : _file(file), _stream(file, std::ios::binary) {
        Read(&_header, 1);
        Require(_header.width <= kLongestSide && _header.height <= kLongestSide);
        _runsInFile = _header.runCount;
    }

    int Width() const { return static_cast<int>(_header.width); }
    int Height() const { return static_cast<int>(_header.height); }

    Bitmap Rows(int count) {
        Bitmap rows(Width(), count);
        Pixel* next = rows.Data();
        for (auto left = static_cast<std::uint32_t>(Width() * count); left > 0;) {
            // A run may cross row ends and calls: with width 4 and one row asked for, a run of 10
            // fills 4 pixels and leaves 6 for the next call.
            if (_run.length == 0) _run = NextRun();
            const std::uint32_t length = std::min(_run.length, left);
            next = std::fill_n(next, length, _run.pixel);
            _run.length -= length;
            left -= length;
        }
        return rows;
    }

    void RequireEnd() const { Require(_run.length == 0 && _nextRun == _runs.size() && _runsInFile == 0); }

private:
    Run NextRun() {
        if (_nextRun == _runs.size()) {
            Require(_runsInFile > 0);
            _runs.resize(std::min(_runsInFile, kRunsPerRead));
            Read(_runs.data(), _runs.size());
            _runsInFile -= _runs.size();
            _nextRun = 0;
        }
        return _runs[_nextRun++];
    }

    template <class T>
    void Read(T* items, std::size_t count) {
        // A read that comes up short sets the failbit, as does one from a file that did not open,
        // so both throw.
        Require(!_stream.read(reinterpret_cast<char*>(items), static_cast<std::streamsize>(count * sizeof(T))).fail());
    }

    void Require(bool holds) const {
        if (!holds) throw std::runtime_error("The picture " + _file.string() + " is missing or damaged");
    }

    std::filesystem::path _file;
    std::ifstream _stream;
    Header _header;
    std::size_t _runsInFile = 0;
    std::vector<Run> _runs;
    std::size_t _nextRun = 0;
    /// What is left of the run in hand.
    Run _run;
};

}  // namespace

std::string EncodePixelFile(const Bitmap& picture) {
    std::vector<Run> runs;
    const Pixel* const end = picture.Data() + static_cast<std::size_t>(picture.Width()) * picture.Height();
    // Row ends do not break a run, so a 3 by 2 picture of one colour becomes a single run of 6.
    for (const Pixel* start = picture.Data(); start != end; start += runs.back().length) {
        const Pixel* next = start;
        while (next != end && *next == *start) ++next;
        runs.push_back({*start, static_cast<std::uint32_t>(next - start)});
    }

    const Header header{static_cast<std::uint32_t>(picture.Width()), static_cast<std::uint32_t>(picture.Height()),
                        static_cast<std::uint32_t>(runs.size())};
    std::string bytes;
    Append(bytes, &header, 1);
    Append(bytes, runs.data(), runs.size());
    return bytes;
}

Bitmap ReadPixelFile(const std::filesystem::path& file) {
    RowReader reader(file);
    Bitmap picture = reader.Rows(reader.Height());
    reader.RequireEnd();
    return picture;
}

void ReadPixelStrips(const std::filesystem::path& file, int width, int height, Reduction reduction,
                     const std::function<void(const Bitmap&)>& take) {
    RowReader reader(file);
    if (reader.Width() != width || reader.Height() != height) {
        throw std::runtime_error(file.string() + " has changed its size since it was described");
    }
    // A strip is a whole number of row groups, so that reducing it gives the same as reducing the
    // whole: with 12 rows together, 32 / 12 + 1 = 3 groups make 36 rows. The last strip may be
    // shorter.
    const int rowsPerStrip = (kFewestRowsPerStrip / reduction.RowsTogether() + 1) * reduction.RowsTogether();
    for (int top = 0; top < height; top += rowsPerStrip) {
        take(reduction.Apply(reader.Rows(std::min(rowsPerStrip, height - top))));
    }
    reader.RequireEnd();
}

}  // namespace engine
