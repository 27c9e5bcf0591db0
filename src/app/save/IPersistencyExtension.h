#pragma once

#include <string>

namespace mimsy {

/// A component of an item or a character that adds its own state to its owner's saved record, as a rule through
/// `SavedExtension`, which writes and reads it as JSON.
class IPersistencyExtension {
public:
    virtual ~IPersistencyExtension() = default;

    /// Fixed for each kind of component. It is in players' saves, so it must never change.
    virtual std::string Key() const = 0;
    virtual int Priority() const { return 0; }

    /// Empty when there is nothing to store.
    virtual std::string SaveExtension() = 0;
    virtual void LoadExtension(const std::string& json) = 0;
};

}  // namespace mimsy
