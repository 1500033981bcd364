#pragma once
// One ball on a score board.

#include "engine/scene/Node.h"

class LifeUI : public Component {
 public:
  void Describe(Fields& fields) override;

  void Init();
  void MinusLife();
  void ClearLife();
  void SuperballLife();

 private:
  Handle<Node> _frobject, _superballObject, _fxClear, _labelObject;
};
