#pragma once
// Layouts place their node's active children, late in each frame in which a child or a size has changed. A child that
// stretches across a row or column takes all the room inside the padding.

#include "engine/ui/Widget.h"

class Layout : public Widget {
 public:
  enum class Align { Start, Center, End };  // the start is the left, or the top

  Vec4 padding{0};   // left, top, right, bottom
  bool fit = false;  // the node takes the length of its content; a grid, the height

  void Describe(Fields& fields) override;
  void Bequeath(Inherited& state) const override { state.cullsChildren = true; }

  static void Apply(const Node* root);  // now, to all that is active below it, for code that needs the result

 protected:
  using Items = std::vector<Node*>;

  void OnEnable() override;
  void OnDisable() override;
  virtual void FitNode(const Items& items) = 0;
  virtual void Place(const Items& items) = 0;
  Rect Inner() const;
  static void PutCenter(Node* item, Vec2 center);

 private:
  void Gather();
  void PlaceIfChanged();

  Items gathered;
  std::vector<Vec2> placedFor;
  std::vector<Handle<Node>> placedItems;
};

std::span<const char* const> EnumNames(Layout::Align);

// What rows and columns share.
class Stack : public Layout {
 public:
  float spacing = 0;
  Align align;                   // along it
  Align across = Align::Center;  // and across it
  bool expand = false;           // the children share its length equally
  float minLength = 0;           // of a node that fits its content

  void Describe(Fields& fields) override;

 protected:
  Stack(int axis, Align align) : align(align), axis(axis) {}
  void FitNode(const Items& items) override;
  void Place(const Items& items) override;

 private:
  float Length(const Items& items) const;

  int axis;
};

class Row : public Stack {
 public:
  Row() : Stack(0, Align::Center) {}
};

class Column : public Stack {
 public:
  Column() : Stack(1, Align::Start) {}
};

// Rows of equal cells, from the top.
class Grid : public Layout {
 public:
  Vec2 cell{0};  // 0 takes the first child's size
  Vec2 spacing{0};
  int columns = 0;  // 0 for as many as fit
  Align align = Align::Center;
  bool centerLastRow = false;

  void Describe(Fields& fields) override;

 protected:
  void FitNode(const Items& items) override;
  void Place(const Items& items) override;

 private:
  Vec2 Cell(const Items& items) const;
  int Columns(Vec2 cellSize) const;
};

// Its node is left where it is by its parent's layout.
class IgnoreLayout : public Component {};
