#pragma once

namespace mimsy {

/// A component of an item that can hold a drink. A full glass never merges.
class IDrinkable {
public:
    virtual bool IsGlassFill() const = 0;

protected:
    ~IDrinkable() = default;
};

}  // namespace mimsy
