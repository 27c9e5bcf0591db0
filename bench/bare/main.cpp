// The least that a program needs to draw the title's layers: a window, one texture for each picture, one plain
// shader, and the triangles in order. The benchmark writes the layers to a file, runs this beside the game, and
// compares the cost of a whole frame of each.
//
// File: "LAYERS1", then little-endian 32-bit words: width, height, pictures, and for each picture its width, height
// and premultiplied RGBA pixels, top row first; then strokes, and for each its picture, its vertices (x, y in pixels
// from the bottom left; u, v with v up; four colour bytes) and its indices.

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Its 20 bytes are laid out as in the file, so Read fills a stroke's vertices in one go; Upload
// relies on the same offsets 0, 8 and 16.
struct Vertex {
    float x, y, u, v;
    std::uint8_t color[4];
};

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    GLuint texture = 0;
};

// A range of the index list that the strokes share; Read appends these ranges one after another,
// without gaps.
struct Stroke {
    std::uint32_t picture = 0;
    std::uint32_t firstIndex = 0, indexCount = 0;
};

struct Layers {
    int width = 0, height = 0;
    std::vector<Picture> pictures;
    std::vector<Stroke> strokes;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

class Reader {
public:
    explicit Reader(const char* path) : _file(path, std::ios::binary) {
        char magic[7];
        // The magic has no closing zero, so the string is given its length.
        if (!_file.read(magic, sizeof magic) || std::string(magic, sizeof magic) != "LAYERS1") {
            throw std::runtime_error(std::string("not a file of layers: ") + path);
        }
    }
    // Copies the bytes as they lie, which fits the file on a little-endian machine.
    std::uint32_t Word() {
        std::uint32_t word = 0;
        Bytes(&word, sizeof word);
        return word;
    }
    void Bytes(void* into, std::size_t size) {
        if (!_file.read(static_cast<char*>(into), static_cast<std::streamsize>(size))) {
            throw std::runtime_error("the file of layers ends early");
        }
    }

private:
    std::ifstream _file;
};

Layers Read(const char* path) {
    Reader reader(path);
    Layers layers;
    layers.width = static_cast<int>(reader.Word());
    layers.height = static_cast<int>(reader.Word());
    layers.pictures.resize(reader.Word());
    for (Picture& picture : layers.pictures) {
        picture.width = static_cast<int>(reader.Word());
        picture.height = static_cast<int>(reader.Word());
        // Widened before multiplying, so the product is not limited to an int: 2 by 3 pixels take
        // 24 bytes.
        picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height * 4);
        reader.Bytes(picture.pixels.data(), picture.pixels.size());
    }
    layers.strokes.resize(reader.Word());
    for (Stroke& stroke : layers.strokes) {
        stroke.picture = reader.Word();
        const auto base = static_cast<std::uint32_t>(layers.vertices.size());
        layers.vertices.resize(base + reader.Word());
        reader.Bytes(&layers.vertices[base], (layers.vertices.size() - base) * sizeof(Vertex));
        stroke.firstIndex = static_cast<std::uint32_t>(layers.indices.size());
        stroke.indexCount = reader.Word();
        // The file numbers each stroke's vertices from 0. If the first stroke has 4 vertices, base
        // is 4 for the second, and its index 2 becomes 6 in the shared list.
        for (std::uint32_t i = 0; i < stroke.indexCount; ++i) layers.indices.push_back(base + reader.Word());
    }
    return layers;
}

// GL does not throw when compilation fails, so the status is asked for and turned into an
// exception.
GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) throw std::runtime_error("a shader does not compile");
    return shader;
}

GLuint MakeProgram() {
    const GLuint program = glCreateProgram();
    // Pixels become clip coordinates: on a screen 800 wide, an x of 0, 400 and 800 gives -1, 0 and
    // 1. The pictures are uploaded top row first, which GL puts at v = 0, so the file's upward v
    // is turned over.
    glAttachShader(program, Compile(GL_VERTEX_SHADER, R"(#version 300 es
        uniform vec2 screen;
        in vec2 position; in vec2 uv; in vec4 color;
        out vec2 vUv; out vec4 vColor;
        void main() {
            vUv = vec2(uv.x, 1.0 - uv.y);
            vColor = color;
            gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
        })"));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, R"(#version 300 es
        precision mediump float;
        uniform sampler2D picture;
        in vec2 vUv; in vec4 vColor;
        out vec4 result;
        void main() { result = texture(picture, vUv) * vColor; })"));
    // Locations take effect at linking, so they are bound before it; the numbers match the
    // attributes set in Upload.
    glBindAttribLocation(program, 0, "position");
    glBindAttribLocation(program, 1, "uv");
    glBindAttribLocation(program, 2, "color");
    glLinkProgram(program);
    return program;
}

// Leaves the vertex array and both buffers bound, which DrawFrame depends on: it binds nothing but
// textures.
void Upload(Layers& layers) {
    for (Picture& picture : layers.pictures) {
        glGenTextures(1, &picture.texture);
        glBindTexture(GL_TEXTURE_2D, picture.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.pixels.data());
        // There are no mipmaps, and GL's default minifying filter needs them: without this the
        // textures would sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Stops linear filtering at an edge from mixing in the opposite edge, as the default
        // repeat would.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(layers.vertices.size() * sizeof(Vertex)),
                 layers.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(layers.indices.size() * sizeof(std::uint32_t)),
                 layers.indices.data(), GL_STATIC_DRAW);
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    // The index buffer's binding belongs to the vertex array, so it has to be made again after
    // that is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(16));
}

/// Strokes of one picture in a row go in one call, as any program would do.
void DrawFrame(const Layers& layers) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The inner loop moves i on, by at least one since a stroke matches itself. Pictures A, A, B,
    // A take three calls: strokes are not reordered, as later ones blend over earlier ones.
    for (std::size_t i = 0; i < layers.strokes.size();) {
        const Stroke& first = layers.strokes[i];
        std::uint32_t count = 0;
        for (; i < layers.strokes.size() && layers.strokes[i].picture == first.picture; ++i) {
            count += layers.strokes[i].indexCount;
        }
        glBindTexture(GL_TEXTURE_2D, layers.pictures[first.picture].texture);
        // One call covers the run because its index ranges are adjacent. The offset is in bytes: a
        // first index of 6 is byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(first.firstIndex * sizeof(std::uint32_t)));
    }
}

// Processor time of all the process's threads together, so threads that the GL driver starts in it
// count too.
double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

/// The last frame, to look at beside the game's.
void WritePicture(const char* path, int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL hands back the bottom row first, and a PNG starts with the top.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(path, width, height, 4, pixels.data(), width * 4)) {
        throw std::runtime_error(std::string("cannot write ") + path);
    }
}

/// Prints the median frame's milliseconds of CPU and of the clock, each frame drawn whole and shown.
int main(int argc, char** argv) try {
    if (argc != 3 && argc != 4) throw std::runtime_error("usage: mimsy-bare LAYERS FRAMES [PICTURE.png]");
    Layers layers = Read(argv[1]);
    const int frames = std::stoi(argv[2]);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    // These must be set before the window is made, or they do not apply to it.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("mimsy-bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, layers.width,
                                          layers.height, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) throw std::runtime_error(SDL_GetError());
    // Without this the swap may wait for the display, and the clock would measure its refresh.
    SDL_GL_SetSwapInterval(0);

    const GLuint program = MakeProgram();
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "screen"), static_cast<float>(layers.width),
                static_cast<float>(layers.height));
    Upload(layers);
    glViewport(0, 0, layers.width, layers.height);
    glEnable(GL_BLEND);
    // The colours are already multiplied by alpha: half-transparent white is 0.5 throughout and
    // adds 0.5 over black. Multiplying by alpha again would give 0.25.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    std::vector<double> cpu, wall;
    for (int frame = 0; frame < frames; ++frame) {
        // Emptied outside the timing, so that handling events is not counted in a frame.
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        const double cpuStart = ProcessSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        DrawFrame(layers);
        SDL_GL_SwapWindow(window);
        // Waits for GL to complete the frame, so that its work falls within this frame's times.
        glFinish();
        cpu.push_back((ProcessSeconds() - cpuStart) * 1000);
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count());
    }
    if (argc == 4) {
        // After a swap the back buffer's contents are undefined, so the frame is drawn once more
        // to be read.
        DrawFrame(layers);
        WritePicture(argv[3], layers.width, layers.height);
    }
    // Takes a copy, as nth_element reorders it; of 4 values it gives index 2, the upper of the
    // middle two.
    const auto median = [](std::vector<double> values) {
        std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
        return values[values.size() / 2];
    };
    std::printf("%.3f %.3f\n", median(cpu), median(wall));
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "mimsy-bare: %s\n", error.what());
    return 1;
}
