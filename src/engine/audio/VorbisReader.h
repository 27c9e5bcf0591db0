#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct stb_vorbis;

namespace engine {

/// Decodes an Ogg Vorbis file a piece at a time.
class VorbisReader {
public:
    /// Throws std::runtime_error when the bytes are no such file.
    explicit VorbisReader(std::shared_ptr<const std::string> bytes);
    ~VorbisReader();
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;

    int Channels() const { return _channels; }
    int Rate() const { return _rate; }

    void Seek(double seconds);
    /// Interleaved samples: fewer than asked for at the end of the file, and then none.
    std::vector<std::int16_t> Read(int frames);

private:
    std::shared_ptr<const std::string> _bytes;
    stb_vorbis* _decoder = nullptr;
    int _channels = 0;
    int _rate = 0;
};

}  // namespace engine
