#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

/// A baked sound. Its length is known at once; its file is read when it is first heard, or on request.
class AudioClip : public Asset {
public:
    static void Describe(Schema<AudioClip>& schema);

    /// In seconds.
    float Length() const { return static_cast<float>(_frames) / static_cast<float>(_rate); }
    int Frames() const { return _frames; }

    /// Reads the file ahead of its first use, by the next frame.
    void RequestLoad();
    bool IsLoading() const { return _isRequested && !IsLoaded(); }
    bool IsLoaded() const { return _encoded != nullptr; }
    /// The file's bytes, read now if need be. There are none when it cannot be read.
    std::shared_ptr<const std::string> Encoded();

private:
    std::string _file;
    int _frames = 0;
    int _rate = 1;
    bool _isRequested = false;
    std::shared_ptr<const std::string> _encoded;
};

}  // namespace engine
