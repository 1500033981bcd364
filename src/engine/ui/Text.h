#pragma once
// A label. It wraps at the rectangle's width, shrinks until it fits, and ends in an ellipsis if even that fails. A
// side of length 0 sets no limit. Any bytes are safe to show.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"

struct TextBlock;

// "Table/KEY". A file that names an unknown one is refused.
struct TextKey {
  std::string name;
};

template <>
struct FieldCodec<TextKey> {
  static void Read(const Value& value, TextKey& field);
};

class Text : public Graphic {
 public:
  enum class Align { Left, Center, Right };
  enum class VerticalAlign { Top, Middle, Bottom };
  enum class Fit { None, Width, Height };  // the side of the node that follows the text

  float size = 40;         // canvas units
  float minScale = 0.45f;  // how far it may shrink; 1 for not at all
  float lineHeight = 1.2f;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;
  bool rich = false;  // reads <color=#rrggbb> and <color=gold> ... </color>
  Fit fit = Fit::None;
  float maxWidth = 0;  // where Fit::Width stops growing
  float outline = 0;   // this and the shadow's drop are fractions of the size
  float shadow = 0;
  Color outlineColor = Color::Hex(0x16284a);

  Text();
  ~Text() override;
  void Describe(Fields& fields) override;

  const std::string& GetText() const { return text; }
  void SetText(std::string value);
  void SetText(long long number) { SetText(std::to_string(number)); }
  void SetText(int number) { SetText(std::to_string(number)); }
  void SetPlainText(std::string value);  // from another player or a server: its tags are only letters
  void SetKey(std::string tableAndKey);  // follows the language until SetText

  Vec2 DrawnSize();
  float DrawnFontSize();
  bool IsCut();                                 // some of it gave way to the ellipsis
  void FitNode();                               // applies `fit` now, which each frame does by itself
  static void FitNodesBelow(const Node* root);  // everywhere for null

  // Gives the text of a key in the player's language, or nothing when there is no such key.
  using Lookup = std::function<std::optional<std::string>(const std::string& tableAndKey)>;
  static void SetLookup(Lookup lookup);
  static void RefreshKeys();  // after a change of language; a hidden label reads its key when it is shown

  void Paint(Painter& painter) override;
  bool StaysNearRect() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  const TextBlock& Block();
  void ReadKey();

  std::string text;
  TextKey key;
  bool plain = false;
  std::unique_ptr<TextBlock> block;
};

std::span<const char* const> EnumNames(Text::Align);
std::span<const char* const> EnumNames(Text::VerticalAlign);
std::span<const char* const> EnumNames(Text::Fit);
