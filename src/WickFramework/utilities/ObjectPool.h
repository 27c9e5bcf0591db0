#pragma once

#include <functional>
#include <vector>

namespace wick {

/// Keeps released items for use again, the newest first. Release each item once: the pool does not check.
template <class T>
class ObjectPool {
public:
    using Action = std::function<void(const T&)>;

    /// Any of the actions may be empty. `actionOnDestroy` gets what is released into a full pool.
    explicit ObjectPool(std::function<T()> createFunc, Action actionOnGet = {}, Action actionOnRelease = {},
                        Action actionOnDestroy = {}, std::size_t defaultCapacity = 10, std::size_t maxSize = 10000)
        : _createFunc(std::move(createFunc)),
          _actionOnGet(std::move(actionOnGet)),
          _actionOnRelease(std::move(actionOnRelease)),
          _actionOnDestroy(std::move(actionOnDestroy)),
          _maxSize(maxSize) {
        _stack.reserve(defaultCapacity);
    }

    T Get() {
        T item = _stack.empty() ? _createFunc() : Pop();
        if (_actionOnGet) _actionOnGet(item);
        return item;
    }

    void Release(T item) {
        if (_stack.size() >= _maxSize) {
            if (_actionOnDestroy) _actionOnDestroy(item);
            return;
        }
        if (_actionOnRelease) _actionOnRelease(item);
        _stack.push_back(std::move(item));
    }

private:
    T Pop() {
        T item = std::move(_stack.back());
        _stack.pop_back();
        return item;
    }

    std::vector<T> _stack;
    std::function<T()> _createFunc;
    Action _actionOnGet;
    Action _actionOnRelease;
    Action _actionOnDestroy;
    std::size_t _maxSize;
};

}  // namespace wick
