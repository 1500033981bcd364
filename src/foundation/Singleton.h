#pragma once
// Bases for a component of which there is one: `class Hub : public MonoSingleton<Hub>`. Main thread only.

#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"

// Finds the one that a scene holds, and never makes one.
template <class T>
class MonoSingleton : public Component {
 public:
  // Empty while no active node has one.
  static Handle<T> Instance() {
    if (!_instance) _instance = Scenes::Find<T>();
    return _instance;
  }

 private:
  static inline Handle<T> _instance;
};

// Makes one when the scene holds none, and destroys later copies. An override of Describe or OnCreate calls this
// class's first.
template <class T>
class Singleton : public Component {
 public:
  bool keepAlive = false;  // across scene loads

  static Handle<T> instance() {
    if (!_instance) _instance = Scenes::Find<T>();
    if (!_instance) _instance = Node::Create(std::string(Components::NameOf(typeid(T))))->Add<T>();
    return _instance;
  }
  static bool isInstanceAlive() { return _instance.Get() != nullptr; }

  void Describe(Fields& fields) override { fields.FIELD(keepAlive); }

 protected:
  void OnCreate() override {
    if (_instance && _instance.Get() != this) return node->Destroy();
    _instance = static_cast<T*>(this);
    if (keepAlive) node->KeepAcrossScenes();
  }

 private:
  static inline Handle<T> _instance;
};
