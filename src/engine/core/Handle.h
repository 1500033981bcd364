#pragma once
// A handle borrows a node or a component, and reads as empty once that is destroyed. Following an empty handle throws
// MissingObject, which the loop logs as an error before it goes on with the next callback.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <typeinfo>
#include <utility>

using Action = std::function<void()>;

struct MissingObject : std::logic_error {
  explicit MissingObject(const std::type_info& type);
};

// Whatever a handle can point at. Main thread only.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

 private:
  friend class AnyHandle;
  std::uint32_t* generation;  // outlives the object, and counts the objects that have died in this slot
};

class AnyHandle {
 public:
  AnyHandle() = default;
  AnyHandle(const Object* target)
      : object(const_cast<Object*>(target)),
        slot(target ? target->generation : nullptr),
        generation(target ? *slot : 0) {}

  Object* Target() const { return slot && *slot == generation ? object : nullptr; }
  bool WasSet() const { return slot != nullptr; }

 private:
  Object* object = nullptr;
  const std::uint32_t* slot = nullptr;
  std::uint32_t generation = 0;
};

template <class T>
class Handle : public AnyHandle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : AnyHandle(target) {}
  template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
  Handle(const Handle<Derived>& other) : AnyHandle(other) {}

  T* Get() const { return static_cast<T*>(Target()); }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (T* target = Get()) return target;
    throw MissingObject(typeid(T));
  }
};

// Wraps a callback so that it does nothing once its owner is gone.
template <class Callback>
auto Guarded(const Object* owner, Callback callback) {
  return [owner = AnyHandle(owner), callback = std::move(callback)](auto&&... args) mutable {
    if (owner.Target()) callback(std::forward<decltype(args)>(args)...);
  };
}
