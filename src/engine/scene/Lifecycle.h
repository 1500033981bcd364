#pragma once
// The engine's own side of nodes and components: who owns them, and when their callbacks run.

#include <span>
#include <vector>

#include "engine/scene/Node.h"

class Lifecycle {
 public:
  enum List { kFixedStep, kFrame, kLateFrame, kListCount };

  // A tree is built quietly, and comes to life with Awaken.
  static Node* MakeNode(std::string name, Node* parent, bool active);
  static Component* Attach(Node& node, std::unique_ptr<Component> component, bool enabled);
  static void Awaken(std::span<Node* const> trees);
  static void Awaken(Node* tree) { Awaken({&tree, 1}); }

  static void Link(Node& node, Node* parent);
  static void Unlink(Node& node);
  static std::vector<Node*>& Siblings(const Node& node);
  static const std::vector<Node*>& Roots();
  static void UpdateActivity(Node& node);
  static void UpdateRunning(Component& component);

  static void DestroyLater(Object& nodeOrComponent, float seconds);
  static void DestroyDue();
  static void DestroyNow(Node& node);
  static void DestroyRoots(bool keptToo);
  static bool IsEndingScene();  // while DestroyRoots tells a scene's parts that they go

  static void StartNewComponents();
  static void Call(List list);
  static void MarkIdle(Component& component, List list) { component.idle |= 1u << list; }
  static void TellPause(bool paused);
  static void TellQuit();

 private:
  static void MarkActivity(Node& node, std::vector<Handle<Component>>& affected);
  static void Notify(const std::vector<Handle<Component>>& affected);
  static void Retire(Component& component);
  static void Cut(Component& component);
  static void Delete(Node& node);
};

// Says in the log which component let an exception escape.
void ReportFailure(const Component& component, const std::exception& failure);
