/*
 * Finds one font file by its name among the installed fonts, and registers a stage that writes its
 * bytes into the baked output and emits a Font node that points at them.
 */
#include "bake/Stage.h"

namespace bake {
namespace {

constexpr const char* kFontFile = "Comfortaa-Bold.ttf";
constexpr const char* kAssetPath = "fonts/main";
constexpr const char* kFontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

fs::path FindInstalledFont() {
    for (const char* folder : kFontFolders) {
        // Given an error code, the iterator of a folder that cannot be opened is already at its
        // end instead of throwing, so the search moves on to the next folder.
        std::error_code missingFolder;
        for (const auto& entry : fs::recursive_directory_iterator(folder, missingFolder)) {
            if (entry.path().filename() == kFontFile) return entry.path();
        }
    }
    throw ContentError(std::string(kFontFile) + " is not installed. Install the package fonts-comfortaa.");
}

/// Copies the font in with the content, so that the game needs none installed where it runs.
void BakeFonts(Bake& bake) {
    const std::string bytes = ReadFile(FindInstalledFont());
    const auto copy = [&bytes](Output& output) {
        const std::string file = std::string(kAssetPath) + ".ttf";
        WriteFile(output.File(file), bytes);
        output.Emit(kAssetPath, Node::Map({{"class", "Font"}, {"file", file}}));
    };
    // The digest comes from the font's bytes and not from its path.
    bake.Run({{kAssetPath, Digest().Add(bytes), copy}});
}

const bool kRegistered = Stage::Register({"fonts", BakeFonts});

}  // namespace
}  // namespace bake
