#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A place in a content file.
struct Source {
    /// Interned, so it lasts as long as the process.
    const std::string* file = nullptr;
    int line = 0;

    static Source At(std::string_view file, int line = 1);
    std::string ToString() const;
};

/// A mistake in content. It reads "file:line: what is wrong. What to do about it."
class ContentError : public std::runtime_error {
public:
    /// Without a place: whoever loads the content adds one.
    explicit ContentError(const std::string& problem) : runtime_error(problem) {}
    ContentError(Source where, const std::string& problem);

    bool HasSource() const { return _hasSource; }

private:
    bool _hasSource = false;
};

/// "Did you mean 'x'?" for a near miss, else the known names when they are few, else nothing.
std::string Suggest(std::string_view wrong, std::span<const std::string> known);

/// A value of a content file: nothing, a text, a list, or a map that keeps its order. It knows where it was written,
/// and every reader below throws a ContentError with that place.
class Node {
public:
    enum class Kind : unsigned char { Null, Scalar, List, Map };

    Node() = default;
    Node(std::string text) : _kind(Kind::Scalar), _text(std::move(text)) {}
    Node(std::string_view text) : Node(std::string(text)) {}
    Node(const char* text) : Node(std::string(text)) {}
    Node(bool value);
    Node(int value);
    Node(float value);

    static Node List(std::vector<Node> items = {});
    static Node Map(std::initializer_list<std::pair<std::string, Node>> entries = {});

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsScalar() const { return _kind == Kind::Scalar; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }
    /// Whether it was made from a number or a boolean, and not from text.
    bool IsLiteral() const { return _isLiteral; }

    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    /// The items of a list and the entries of a map. Nothing counts as empty.
    const std::vector<Node>& AsList() const;
    const std::vector<Node>& AsMap() const;

    /// Its name in the map that holds it.
    const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }

    const Node* Find(std::string_view key) const;
    Node* Find(std::string_view key);
    /// A null node when absent.
    const Node& operator[](std::string_view key) const;
    const Node& Require(std::string_view key) const;
    /// Fails on any other key of this map.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    Node& Set(std::string key, Node value);
    Node& Add(Node item);
    /// Removes and returns an entry; a null node when absent.
    Node Take(std::string_view key);
    std::vector<Node>& Children() { return _children; }
    const std::vector<Node>& Children() const { return _children; }

    Source Where() const { return _source; }
    void SetSource(Source source) { _source = source; }
    [[noreturn]] void Fail(const std::string& problem) const;
    /// Runs `step`, and gives a mistake that comes out of it without a place the place of this node.
    template <class Step>
    auto Blame(Step step) const {
        try {
            return step();
        } catch (const std::exception& error) {
            const auto* mistake = dynamic_cast<const ContentError*>(&error);
            if (mistake && mistake->HasSource()) throw;
            Fail(error.what());
        }
    }

private:
    Kind _kind = Kind::Null;
    bool _isLiteral = false;
    Source _source;
    std::string _key;
    std::string _text;
    std::vector<Node> _children;
};

}  // namespace engine
