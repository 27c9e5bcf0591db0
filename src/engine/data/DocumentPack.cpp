/*
 * Turns documents into one string of bytes and back. Encode writes a signature, the names of the
 * source files, and then for each document an index entry followed by its body. The constructor
 * reads all but the bodies, which it skips by their length while it notes where they start. Decode
 * later goes to such a start and rebuilds the tree of nodes. Writer and Cursor, like WriteNode and
 * ReadNode, must agree on the order and form of every value.
 */
#include "engine/data/DocumentPack.h"

#include <map>

namespace engine {
namespace {

constexpr std::string_view kSignature = "mimsy documents 1";
constexpr unsigned kBitsPerByte = 7;
constexpr unsigned kMoreBytes = 1 << kBitsPerByte;

class Writer {
public:
    // Writes seven bits to a byte, lowest first, with the top bit set while more follow. 300
    // becomes the bytes 172 and 2: 44 with the top bit, then 300 >> 7.
    void Number(std::size_t value) {
        for (; value >= kMoreBytes; value >>= kBitsPerByte) bytes += static_cast<char>(value | kMoreBytes);
        bytes += static_cast<char>(value);
    }
    void Text(std::string_view text) {
        Number(text.size());
        bytes += text;
    }

    std::string bytes;
};

class Cursor {
public:
    Cursor(std::string_view bytes, std::size_t offset) : _bytes(bytes), _offset(offset) {}

    std::size_t Number() {
        std::size_t value = 0;
        // The bound on the shift ends the loop after ten bytes, even when damaged bytes keep
        // announcing more.
        for (unsigned shift = 0; shift < 64; shift += kBitsPerByte) {
            const auto byte = static_cast<unsigned char>(Bytes(1)[0]);
            value |= std::size_t{byte & (kMoreBytes - 1)} << shift;
            if (byte < kMoreBytes) break;
        }
        return value;
    }
    std::string_view Text() { return Bytes(Number()); }
    std::size_t Offset() const { return _offset; }

    std::string_view Bytes(std::size_t count) {
        // Compares with what is left rather than adding to _offset, since a damaged count could
        // make the sum wrap around.
        if (count > _bytes.size() - _offset) throw ContentError("The baked content is damaged. Bake it again.");
        _offset += count;
        return _bytes.substr(_offset - count, count);
    }

private:
    std::string_view _bytes;
    std::size_t _offset;
};

/// Numbers the source files from 1 in order of appearance; 0 is no file.
struct FileNumbers {
    // The entry for null takes number 0, so the size of the map is the next free number.
    std::map<const std::string*, std::size_t> numbers{{nullptr, 0}};
    Writer names;

    std::size_t Of(const std::string* file) {
        // The size is read before the insertion, so a first new file gets 1. Its name is appended
        // in the same order, which lets the reader find it by position.
        const auto [entry, isNew] = numbers.emplace(file, numbers.size());
        if (isNew) names.Text(*file);
        return entry->second;
    }
};

void WriteNode(const Node& node, Writer& out, FileNumbers& files) {
    out.Number(static_cast<std::size_t>(node.GetKind()));
    out.Number(files.Of(node.Where().file));
    out.Number(static_cast<std::size_t>(node.Where().line));
    out.Text(node.Key());
    // A scalar ends with its text and has no count of children. A null node writes a count of 0.
    if (node.IsScalar()) return out.Text(node.AsText());
    out.Number(node.Children().size());
    for (const Node& child : node.Children()) WriteNode(child, out, files);
}

Node ReadNode(Cursor& in, const std::vector<const std::string*>& files) {
    const auto kind = static_cast<Node::Kind>(in.Number());
    // Braces evaluate from left to right, so the file is read before the line, as they were
    // written.
    const Source source{files.at(in.Number()), static_cast<int>(in.Number())};
    const std::string_view key = in.Text();
    Node node;
    if (kind == Node::Kind::Scalar) {
        node = in.Text();
    } else {
        if (kind != Node::Kind::Null) node = kind == Node::Kind::List ? Node::List() : Node::Map();
        for (std::size_t left = in.Number(); left > 0; --left) node.Children().push_back(ReadNode(in, files));
    }
    // Set only now, because the assignments above replace the whole node.
    node.SetKey(std::string(key));
    node.SetSource(source);
    return node;
}

void WriteIndexEntry(const Document& document, Writer& out) {
    const Node& node = document.node;
    // A document with a scene and no class is itself a scene and goes by that name. With a class,
    // `scene` is not its alias.
    const Node& alias = node[node.Find("scene") && !node.Find("class") ? "scene" : "resource"];
    out.Text(document.path);
    out.Text(document.ClassName());
    out.Text(alias.IsNull() ? "" : alias.AsText());
    out.Number(node["labels"].AsList().size());
    for (const Node& label : node["labels"].AsList()) out.Text(label.AsText());
}

}  // namespace

std::string DocumentPack::Encode(std::span<const Document> documents) {
    FileNumbers files;
    Writer entries;
    for (const Document& document : documents) {
        Writer body;
        // Writing a body also numbers its files, so the list of names is complete only after this
        // loop and is put in front at the end.
        WriteNode(document.node, body, files);
        WriteIndexEntry(document, entries);
        entries.Text(body.bytes);
    }
    Writer pack;
    pack.Text(kSignature);
    // Leaves out the null entry, which the reader supplies itself as element 0 of _files.
    pack.Number(files.numbers.size() - 1);
    pack.bytes += files.names.bytes;
    pack.Number(documents.size());
    return pack.bytes + entries.bytes;
}

DocumentPack::DocumentPack(std::string bytes) : _bytes(std::move(bytes)), _files{nullptr} {
    Cursor in(_bytes, 0);
    if (in.Text() != kSignature) throw ContentError("The baked content is of another version. Bake it again.");
    for (std::size_t left = in.Number(); left > 0; --left) _files.push_back(Source::At(in.Text()).file);
    for (std::size_t left = in.Number(); left > 0; --left) {
        Entry& entry = _entries.emplace_back();
        entry.path = in.Text();
        entry.className = in.Text();
        entry.alias = in.Text();
        for (std::size_t labels = in.Number(); labels > 0; --labels) entry.labels.emplace_back(in.Text());
        // Reading the body as a text moves past it without decoding. The cursor then stands at its
        // end, and going back by its size gives the first byte.
        const std::size_t size = in.Text().size();
        entry.offset = in.Offset() - size;
    }
}

Node DocumentPack::Decode(const Entry& entry) const {
    Cursor in(_bytes, entry.offset);
    return ReadNode(in, _files);
}

}  // namespace engine
