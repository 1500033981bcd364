#pragma once
// How a component, or a plain struct inside one, names what a file can set, a copy takes over and a button can call:
//
//   void RefillPopup::Describe(Fields& fields) { fields.Add("price", price).Action("OnBuy", &RefillPopup::OnBuy); }
//
// A field is a number, bool, string, enum, vector, colour, Handle, Event or Template; a struct with its own Describe;
// or a std::vector, array, optional or string-keyed map of those. Another type joins by specialising FieldCodec.

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Value.h"
#include "engine/scene/Event.h"
#include "engine/scene/Node.h"

// Tells a copy which of its references pointed into the tree that was copied.
class Remap {
 public:
  virtual AnyHandle operator()(const AnyHandle& original) const = 0;
};

// Read(value, field) fills the field or calls value.Fail. Copy(from, to, remap) is needed only where `to = from` would
// not do. An enum can be written by name once it has `std::span<const char* const> EnumNames(E)` beside it.
template <class T>
struct FieldCodec;

template <class T>
void ReadField(const Value& value, T& field) {
  FieldCodec<T>::Read(value, field);
}

template <class T>
void CopyField(const T& from, T& to, const Remap& remap) {
  if constexpr (requires { FieldCodec<T>::Copy(from, to, remap); }) {
    FieldCodec<T>::Copy(from, to, remap);
  } else {
    to = from;
  }
}

class Fields {
 public:
  // A reference added this way has to be filled: by the file, or else by a descendant named like the field.
  template <class T>
  Fields& Add(const char* name, T& field) {
    return Push(name, field, std::is_base_of_v<AnyHandle, T> ? Kind::RequiredReference : Kind::Plain);
  }
  // A reference that may stay empty.
  template <class T>
  Fields& Optional(const char* name, Handle<T>& field) {
    return Push(name, field, Kind::OptionalReference);
  }
  // Running state that no file sets, but that Node::Clone takes over.
  template <class... T>
  Fields& Carry(T&... state) {
    return (Push("", state, Kind::Carried), ...);
  }

  template <class T>
  Fields& Action(const char* name, void (T::*method)()) {
    actions.push_back({name, [method](Component& self, const ActionArgument&) { (static_cast<T&>(self).*method)(); }});
    return *this;
  }
  template <class T, class Argument>
  Fields& Action(const char* name, void (T::*method)(Argument)) {
    actions.push_back({name, [method](Component& self, const ActionArgument& argument) {
                         (static_cast<T&>(self).*method)(Convert<std::decay_t<Argument>>(argument));
                       }});
    return *this;
  }

  // For the loader and for copies.
  void Read(const Value& object) const;
  void CopyFrom(const Fields& original, const Remap& remap) const;
  bool HasAction(std::string_view name) const;
  void Call(Component& self, std::string_view name, const ActionArgument& argument) const;

 private:
  enum class Kind { Plain, RequiredReference, OptionalReference, Carried };
  struct Field {
    std::string_view name;
    Kind kind;
    void* address;
    void (*read)(const Value&, void*);
    void (*copy)(const void*, void*, const Remap&);
  };
  struct NamedAction {
    std::string_view name;
    std::function<void(Component&, const ActionArgument&)> call;
  };

  template <class T>
  Fields& Push(const char* name, T& field, Kind kind) {
    return Push({name, kind, &field, [](const Value& value, void* to) { ReadField(value, *static_cast<T*>(to)); },
                 [](const void* from, void* to, const Remap& remap) {
                   CopyField(*static_cast<const T*>(from), *static_cast<T*>(to), remap);
                 }});
  }
  Fields& Push(const Field& field);

  template <class T>
  static T Convert(const ActionArgument& argument) {
    if constexpr (std::is_same_v<T, std::string>) {
      return TextOf(argument);
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(static_cast<int>(NumberOf(argument)));
    } else {
      return static_cast<T>(NumberOf(argument));
    }
  }
  static double NumberOf(const ActionArgument& argument);
  static std::string TextOf(const ActionArgument& argument);

  std::vector<Field> fields;
  std::vector<NamedAction> actions;
};

// Adds a member under its own name: fields.FIELD(price).ACTION(OnBuy).
#define FIELD(member) Add(#member, member)
#define OPTIONAL_FIELD(member) Optional(#member, member)
#undef ACTION  // GoogleMock has one too, which no test uses
#define ACTION(method) Action(#method, &std::remove_pointer_t<decltype(this)>::method)

template <class T>
  requires std::is_arithmetic_v<T>
struct FieldCodec<T> {
  static void Read(const Value& value, T& field) {
    if constexpr (std::is_same_v<T, bool>) {
      field = value.Bool();
    } else {
      field = static_cast<T>(value.Number());
    }
  }
};

template <class T>
  requires std::is_enum_v<T>
struct FieldCodec<T> {
  static void Read(const Value& value, T& field) {
    if constexpr (requires { EnumNames(field); }) {
      field = static_cast<T>(value.Choice(EnumNames(field)));
    } else {
      field = static_cast<T>(value.Int());
    }
  }
};

template <>
struct FieldCodec<std::string> {
  static void Read(const Value& value, std::string& field) { field = value.String(); }
};
template <>
struct FieldCodec<Vec2> {
  static void Read(const Value& value, Vec2& field) { field = value.AsVec2(); }
};
template <>
struct FieldCodec<Vec3> {
  static void Read(const Value& value, Vec3& field) { field = value.AsVec3(); }
};
template <>
struct FieldCodec<Vec4> {
  static void Read(const Value& value, Vec4& field) { field = value.AsVec4(); }
};
template <>
struct FieldCodec<Color> {
  static void Read(const Value& value, Color& field) { field = value.AsColor(); }
};
template <>
struct FieldCodec<Event> {
  static void Read(const Value& value, Event& field);
  static void Copy(const Event& from, Event& to, const Remap& remap);
};

template <class T>
struct FieldCodec<Handle<T>> {
  static void Read(const Value& value, Handle<T>& field) {
    if constexpr (std::is_same_v<T, Node>) {
      field = value.AsNode();
    } else {
      field =
          static_cast<T*>(value.AsComponent(typeid(T), [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; }));
    }
  }
  static void Copy(const Handle<T>& from, Handle<T>& to, const Remap& remap) {
    static_cast<AnyHandle&>(to) = remap(from);
  }
};

template <class T>
  requires requires(T& described, Fields& fields) { described.Describe(fields); }
struct FieldCodec<T> {
  static Fields Of(const T& described) {
    Fields fields;
    const_cast<T&>(described).Describe(fields);
    return fields;
  }
  static void Read(const Value& value, T& field) { Of(field).Read(value); }
  static void Copy(const T& from, T& to, const Remap& remap) { Of(to).CopyFrom(Of(from), remap); }
};

// A list of references can be written "Rows/*": every child of that node.
template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const Value& value, std::vector<T>& field) {
    field.clear();
    for (const Value& item : value.Items()) ReadField(item, field.emplace_back());
  }
  static void Copy(const std::vector<T>& from, std::vector<T>& to, const Remap& remap) {
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) CopyField(from[i], to[i], remap);
  }
};

template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
  static void Read(const Value& value, std::array<T, N>& field) {
    const std::vector<Value> items = value.Items();
    if (items.size() != N) value.Fail("needs " + std::to_string(N) + " items");
    for (std::size_t i = 0; i < N; ++i) ReadField(items[i], field[i]);
  }
  static void Copy(const std::array<T, N>& from, std::array<T, N>& to, const Remap& remap) {
    for (std::size_t i = 0; i < N; ++i) CopyField(from[i], to[i], remap);
  }
};

template <class T>
struct FieldCodec<std::optional<T>> {
  static void Read(const Value& value, std::optional<T>& field) { ReadField(value, field.emplace()); }
  static void Copy(const std::optional<T>& from, std::optional<T>& to, const Remap& remap) {
    to.reset();
    if (from) CopyField(*from, to.emplace(), remap);
  }
};

template <class T>
struct FieldCodec<std::map<std::string, T>> {
  static void Read(const Value& value, std::map<std::string, T>& field) {
    field.clear();
    for (const auto& [key, member] : value.Members()) ReadField(member, field[key]);
  }
  static void Copy(const std::map<std::string, T>& from, std::map<std::string, T>& to, const Remap& remap) {
    to.clear();
    for (const auto& [key, member] : from) CopyField(member, to[key], remap);
  }
};

// Reads assets/PATH.json into a struct that has Describe. Empty when there is no such file; throws AssetError.
template <class T>
std::optional<T> LoadData(const std::string& path) {
  std::optional<T> data;
  if (const std::optional<Value> value = Value::OfFile(path)) ReadField(*value, data.emplace());
  return data;
}
