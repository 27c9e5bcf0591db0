/*
 * Gives stages their common tools: whole-file reading and writing, the digest that tells whether a
 * job's inputs changed, and the list in which stages register.
 */
#include "bake/Stage.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/data/Yaml.h"

namespace bake {

std::string ReadFile(const fs::path& file) {
    // Opened at its end, the file tells its size through tellg. If opening failed, the size is 0
    // and the read below fails too, while an empty file reads as an empty string.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    std::string bytes(in ? static_cast<std::size_t>(in.tellg()) : 0, '\0');
    if (!in.seekg(0).read(bytes.data(), std::ssize(bytes))) {
        throw ContentError(fmt::format("Cannot read {}.", file.string()));
    }
    return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Flushing inside the check catches errors that would otherwise surface only when the stream
    // closes.
    if (!out.write(bytes.data(), std::ssize(bytes)).flush()) {
        throw ContentError(fmt::format("Cannot write {}.", file.string()));
    }
}

Digest& Digest::Add(std::string_view bytes) {
    constexpr std::uint64_t kPrime = 0x100000001B3;
    for (const unsigned char byte : bytes) _hash = (_hash ^ byte) * kPrime;
    // The length keeps "ab", "c" apart from "a", "bc".
    _hash = (_hash ^ bytes.size()) * kPrime;
    return *this;
}

Digest& Digest::AddNode(const Node& node) {
    // The brackets mark where children begin and end, so {a: {b: 1}, c: 2} differs from {a: {b: 1,
    // c: 2}}.
    Add(node.Key()).Add(node.IsScalar() ? node.AsText() : "[");
    for (const Node& child : node.Children()) AddNode(child);
    return Add("]");
}

std::string Digest::Hex() const { return fmt::format("{:016x}", _hash); }

fs::path Output::File(const std::string& relativePath) {
    files.push_back(relativePath);
    const fs::path file = folder / relativePath;
    fs::create_directories(file.parent_path());
    return file;
}

Node Bake::ReadYaml(const std::string& file) const {
    return engine::ParseYaml(ReadFile(ContentFolder() / file), *SourceOf(file).file);
}

std::vector<Stage>& Stage::All() {
    // Created on first call, so statics in other files can register in any order.
    static std::vector<Stage> all;
    return all;
}

bool Stage::Register(Stage stage) {
    All().push_back(std::move(stage));
    return true;
}

}  // namespace bake
