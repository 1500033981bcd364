/*
 * Sizes and places the children of layout nodes at the end of a frame, or at once through
 * Layout::Apply. Enabled layouts register in a shared list; Apply sorts them by depth, gathers
 * children and fits nodes from the deepest up, then places from the outermost down. Placing is
 * skipped while a layout's items and sizes match those recorded after its last run. Rows and
 * columns share Stack, which works along axis 0 for x or 1 for y, and Grid fills its cells row by
 * row.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/scene/Loop.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Grid);
REGISTER_COMPONENT(IgnoreLayout);

namespace {

// Smaller differences are ignored, so float error neither resizes a node again and again nor costs
// a grid a column.
constexpr float kRounding = 0.01f;  // units

std::vector<Layout*> runningLayouts;

int DepthOf(const Node* node) { return node ? 1 + DepthOf(node->Parent()) : 0; }

void SetLength(Node& node, int axis, float length) {
  // The size is changed by a difference, which also works for a node whose anchors already give it
  // part of its size.
  Vec2 growth(0);
  growth[axis] = length - node.Size()[axis];
  if (std::abs(growth[axis]) > kRounding) node.SetSizeDelta(node.SizeDelta() + growth);
}

// The part of the spare room that goes before the content: 0, 0.5 or 1, which depends on the order
// of the enum.
float ShareOf(Layout::Align align) { return static_cast<int>(align) / 2.f; }

// Layouts count rightwards and downwards from the top left corner.
Vec2 FromTopLeft(const Rect& rect, Vec2 distance) { return {rect.min.x + distance.x, rect.max.y - distance.y}; }

// After the frame's destruction, so that the rows of a list that was filled anew leave no gap.
const bool kLaysOut = Loop::On(Loop::Phase::End, [] { Layout::Apply(nullptr); });

}  // namespace

std::span<const char* const> EnumNames(Layout::Align) {
  static constexpr const char* kNames[] = {"start", "center", "end"};
  return kNames;
}

void Layout::Describe(Fields& fields) { fields.FIELD(padding).FIELD(fit); }

void Layout::OnEnable() { runningLayouts.push_back(this); }

void Layout::OnDisable() { std::erase(runningLayouts, this); }

// Sizes are settled from the inside out, and then places from the outside in.
void Layout::Apply(const Node* root) {
  // Text comes first because the layouts measure the nodes that it resizes.
  Text::FitNodesBelow(root);
  std::vector<std::pair<int, Layout*>> layouts;
  for (Layout* layout : runningLayouts) {
    if (!root || layout->node->IsInside(root)) layouts.emplace_back(DepthOf(layout->node), layout);
  }
  std::sort(layouts.begin(), layouts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto inner = layouts.rbegin(); inner != layouts.rend(); ++inner) {
    Layout& layout = *inner->second;
    // Needed for layouts that do not fit as well, since placing reads the same list.
    layout.Gather();
    if (layout.fit) layout.FitNode(layout.gathered);
  }
  // A parent's Place may resize children that are layouts themselves, so they have to be placed
  // after it.
  for (const auto& [depth, layout] : layouts) layout->PlaceIfChanged();
}

void Layout::Gather() {
  gathered.clear();
  for (Node* child : node->Children()) {
    if (child->IsActive() && !child->Get<IgnoreLayout>()) gathered.push_back(child);
  }
}

// Leaving an unchanged layout alone lets tweens move its children.
void Layout::PlaceIfChanged() {
  // Positions are not measured, so a child that has been moved does not cause a new placing; a
  // change of padding shows through the inner rectangle.
  const auto measure = [this] {
    std::vector<Vec2> sizes{Inner().min, Inner().max};
    for (const Node* item : gathered) sizes.push_back(item->Size());
    return sizes;
  };
  if (std::equal(gathered.begin(), gathered.end(), placedItems.begin(), placedItems.end()) && measure() == placedFor) {
    return;
  }
  if (!gathered.empty()) Place(gathered);
  placedItems.assign(gathered.begin(), gathered.end());
  // Measured again because Place may have resized the items; the earlier sizes would look like a
  // change in the next run.
  placedFor = measure();
}

Rect Layout::Inner() const {
  const Rect rect = node->LocalRect();
  // With y pointing up, the bottom padding raises the minimum and the top padding lowers the
  // maximum.
  return {rect.min + Vec2(padding.x, padding.w), rect.max - Vec2(padding.z, padding.y)};
}

void Layout::PutCenter(Node* item, Vec2 center) {
  // Subtracting the rectangle's own centre makes this work for an item with any pivot.
  item->SetLocalPosition(Vec3(center - item->LocalRect().Center(), 0));
}

void Stack::Describe(Fields& fields) {
  Layout::Describe(fields);
  fields.FIELD(spacing).FIELD(align).FIELD(across).FIELD(expand).FIELD(minLength);
}

float Stack::Length(const Items& items) const {
  // Three items of 50 with a spacing of 10 make 170. The empty case is apart because the unsigned
  // count less one would wrap.
  float length = items.empty() ? 0 : spacing * (items.size() - 1);
  for (const Node* item : items) length += item->Size()[axis];
  return length;
}

void Stack::FitNode(const Items& items) {
  // Padding runs left, top, right, bottom, so an axis and the one two further on are its two ends.
  SetLength(*node, axis, std::max(minLength, Length(items) + padding[axis] + padding[axis + 2]));
}

void Stack::Place(const Items& items) {
  const int other = 1 - axis;
  const Vec2 room = Inner().Size();
  for (Node* item : items) {
    // One spacing is added before dividing, as there is one gap fewer than items: 320 with a
    // spacing of 10 gives three items 100 each.
    if (expand) SetLength(*item, axis, (room[axis] + spacing) / items.size() - spacing);
    if (item->AnchorMin()[other] != item->AnchorMax()[other]) SetLength(*item, other, room[other]);
  }
  Vec2 corner;
  // Lengths are final only after the loop above. Content that is too long makes this negative, so
  // centred content sticks out at both ends.
  corner[axis] = (room[axis] - Length(items)) * ShareOf(align);
  for (Node* item : items) {
    corner[other] = (room - item->Size())[other] * ShareOf(across);
    PutCenter(item, FromTopLeft(Inner(), corner + item->Size() / 2.f));
    corner[axis] += item->Size()[axis] + spacing;
  }
}

void Grid::Describe(Fields& fields) {
  Layout::Describe(fields);
  fields.FIELD(cell).FIELD(spacing).FIELD(columns).FIELD(align).FIELD(centerLastRow);
}

Vec2 Grid::Cell(const Items& items) const { return cell != Vec2(0) || items.empty() ? cell : items[0]->Size(); }

int Grid::Columns(Vec2 cellSize) const {
  if (columns > 0) return columns;
  // The extra spacing makes up for the last column, which has none after it: 320 wide with cells
  // of 100 and a spacing of 10 holds 330 / 110 = 3. At least one column is kept, as the result is
  // a divisor.
  return std::max(1,
                  static_cast<int>((Inner().Size().x + spacing.x + kRounding) / std::max(cellSize.x + spacing.x, 1.f)));
}

void Grid::FitNode(const Items& items) {
  // Rounds up, so 7 items at 3 a row take 3 rows.
  const int perRow = Columns(Cell(items)), rows = (static_cast<int>(items.size()) + perRow - 1) / perRow;
  SetLength(*node, 1, std::max(0.f, rows * (Cell(items).y + spacing.y) - spacing.y) + padding.y + padding.w);
}

void Grid::Place(const Items& items) {
  const Vec2 size = Cell(items), pitch = size + spacing;
  const int count = static_cast<int>(items.size()), perRow = Columns(size);
  for (int i = 0; i < count; ++i) {
    // Unless the last row is centred by itself, it is indented like a full one and lines up with
    // the columns above.
    const int row = i / perRow, inRow = centerLastRow ? std::min(perRow, count - row * perRow) : perRow;
    const float indent = (Inner().Size().x - (inRow * pitch.x - spacing.x)) * ShareOf(align);
    // Without a set cell the children keep their own sizes, each centred in a cell as large as the
    // first child.
    if (cell != Vec2(0)) items[i]->SetSize(cell);
    PutCenter(items[i], FromTopLeft(Inner(), Vec2(i % perRow, row) * pitch + size / 2.f + Vec2(indent, 0)));
  }
}
