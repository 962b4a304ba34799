// Reference types: Core::Ref<T> and the root class that every reference type derives from.
#pragma once

#include <memory>
#include <utility>

namespace Core {

class Type;
class String;

// A shared reference to an object of a reference type; null is the absent value.
template <typename T>
using Ref = std::shared_ptr<T>;

// Makes a new object of a reference type.
template <typename T, typename... Args>
Ref<T> New(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

// Root of every reference type, so that a run-time type and safe casts to bases and interfaces are
// always available. Described classes override GetType() through TOLVANE_CLASS.
class RefObject : public std::enable_shared_from_this<RefObject> {
public:
    virtual ~RefObject() = default;
    // The run-time type of this object.
    virtual const Type* GetType() const;
    // A text form of this object; the full name of its type unless a class says otherwise.
    virtual String ToString() const;
};

}  // namespace Core
