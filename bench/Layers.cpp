/*
 * Compares the cost of drawing the title screen with that of a separate program drawing the same
 * pictures. The game is timed first, over frames that are redrawn whole. The draw list of its last
 * frame then goes to a file, which the bare program reads before it prints its own two times. The
 * file holds the screen size, the pictures, and then the strokes that refer to them by number, so
 * writer and reader must agree on that order.
 */
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>

#include "Measurements.h"
#include "Playthrough.h"
#include "engine/render/Stage.h"

namespace bench {
namespace {

constexpr int kFrames = 120;
constexpr int kSettleFrames = 180;
/// A program of our own should cost little more than the least that draws the same.
constexpr float kMostRatio = 1.2f;

// Writes the values as they lie in memory, with no conversion of byte order. The constructor puts
// the format's mark before everything else, and the stream is closed when the writer goes.
class Writer {
public:
    explicit Writer(const std::filesystem::path& path) : _file(path, std::ios::binary) { _file.write("LAYERS1", 7); }
    void Word(std::uint32_t word) { Bytes(&word, sizeof word); }
    void Bytes(const void* data, std::size_t size) {
        _file.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

private:
    std::ofstream _file;
};

/// Each stroke's picture at the size at which it is kept, and its vertices with the picture's own coordinates.
void WriteLayers(const std::filesystem::path& path) {
    using namespace engine;
    const DrawList& list = Use<Stage>().LastList();
    const std::span<Slot* const> slots = Use<Stage>().LastSlots();
    Writer out(path);
    out.Word(static_cast<std::uint32_t>(list.screen.Width()));
    out.Word(static_cast<std::uint32_t>(list.screen.Height()));

    // Maps a texture at one reduction to its place in `pictures`, so a picture shared by several
    // strokes is stored once.
    std::map<std::pair<std::uint32_t, int>, std::uint32_t> numbers;
    std::vector<const Stroke*> pictures;
    for (const Stroke& stroke : list.strokes) {
        if (stroke.paints != Stroke::kPicture) continue;
        // Packs the reduction into one number: one halving with two thirds gives 3, two halvings
        // alone give 4.
        const int size = stroke.reduction.halvings * 2 + stroke.reduction.twoThirds;
        // `numbers.size()` is read before the insertion, so the first picture gets 0 and each new
        // one the index that it takes in `pictures`.
        if (numbers.try_emplace({stroke.texture->Id(), size}, numbers.size()).second) pictures.push_back(&stroke);
    }
    out.Word(static_cast<std::uint32_t>(pictures.size()));
    for (const Stroke* stroke : pictures) {
        Bitmap whole(stroke->reduction.Side(stroke->texture->Width()),
                     stroke->reduction.Side(stroke->texture->Height()));
        // The strips are pasted one below the other, `top` being the height filled so far.
        int top = 0;
        stroke->texture->ReadStrips(stroke->reduction, [&](const Bitmap& strip) {
            whole.Paste(strip, 0, top);
            top += strip.Height();
        });
        out.Word(static_cast<std::uint32_t>(whole.Width()));
        out.Word(static_cast<std::uint32_t>(whole.Height()));
        out.Bytes(whole.Data(), static_cast<std::size_t>(whole.Width()) * whole.Height() * sizeof(Pixel));
    }

    // The count precedes the strokes in the file, so it is taken in a pass of its own. Its test
    // must match the one in the loop below, or the count would not fit what follows.
    std::uint32_t strokes = 0;
    for (const Stroke& stroke : list.strokes) strokes += stroke.paints == Stroke::kPicture;
    out.Word(strokes);
    // `slots` runs parallel to the whole list of strokes, so the index also advances over the
    // strokes that are skipped.
    for (std::size_t i = 0; i < list.strokes.size(); ++i) {
        const Stroke& stroke = list.strokes[i];
        if (stroke.paints != Stroke::kPicture) continue;
        const int size = stroke.reduction.halvings * 2 + stroke.reduction.twoThirds;
        out.Word(numbers.at({stroke.texture->Id(), size}));
        out.Word(stroke.vertexCount);
        for (std::uint32_t v = stroke.firstVertex; v < stroke.firstVertex + stroke.vertexCount; ++v) {
            const DrawVertex& vertex = list.vertices[v];
            // Undoes the slot's placing of the picture: with an offset of 0.25 and a scale of 0.5,
            // a stored 0.5 becomes 0.5 of the picture, and 0.75 becomes 1.
            const Vec2 uv = (vertex.uv - slots[i]->uvOffset) / slots[i]->uvScale;
            const float words[4] = {vertex.position.x, vertex.position.y, uv.x, uv.y};
            out.Bytes(words, sizeof words);
            out.Bytes(&vertex.color, sizeof vertex.color);
        }
        out.Word(stroke.indexCount);
        for (std::uint32_t n = stroke.firstIndex; n < stroke.firstIndex + stroke.indexCount; ++n) {
            // Indices count from the stroke's own first vertex: with `firstVertex` 40, index 42 is
            // written as 2.
            out.Word(list.indices[n] - stroke.firstVertex);
        }
    }
}

/// The median milliseconds of CPU and of the clock that the bare program gives for a frame.
std::pair<float, float> RunBare(const std::filesystem::path& layers) {
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("mimsy-bare");
    std::string command = program.string() + " " + layers.string() + " " + std::to_string(kFrames);
    // MIMSY_BARE_PICTURE names a PNG file in which the bare program leaves its last frame, to compare by eye.
    if (const char* picture = std::getenv("MIMSY_BARE_PICTURE")) command += std::string(" ") + picture;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("Cannot start " + program.string());
    float cpu = 0, wall = 0;
    const int read = std::fscanf(pipe, "%f %f", &cpu, &wall);
    // pclose comes first in the test, so the pipe is closed even when the two numbers could not be
    // read.
    if (pclose(pipe) != 0 || read != 2) throw std::runtime_error("The bare program failed.");
    return {cpu, wall};
}

// CPU time of all the process's threads together, so it can grow faster than the clock.
double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

void MeasureLayers(Report& report) {
    Playthrough game(Playthrough::Drawing::InWindow);
    game.Step(kSettleFrames);
    Samples cpu, wall;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Asked for anew before every frame, and ahead of the first CPU reading, so the request
        // itself is not counted.
        engine::Use<engine::Stage>().RedrawWhole();
        const double cpuStart = ProcessSeconds();
        wall.push_back(Median(game.Time([&] { game.Step(); })));
        cpu.push_back(static_cast<float>((ProcessSeconds() - cpuStart) * 1000));
    }
    const ScratchFolder folder;
    const std::filesystem::path layers = std::filesystem::path(folder.Path()) / "title.layers";
    // Reads the stage's last list, so no frame may run between the loop and this call. The file is
    // complete on return, before the bare program opens it.
    WriteLayers(layers);
    const auto [bareCpu, bareWall] = RunBare(layers);

    report.Check("The title's frame drawn whole, CPU, over a bare program's", Median(cpu) / bareCpu, kMostRatio, "x");
    report.Note("the title's frame drawn whole, CPU", Median(cpu), "ms");
    report.Note("a bare program drawing the same layers, CPU", bareCpu, "ms");
    report.Note("the title's frame drawn whole, by the clock", Median(wall), "ms");
    report.Note("a bare program drawing the same layers, by the clock", bareWall, "ms");
}

}  // namespace bench
