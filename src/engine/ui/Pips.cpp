/*
 * Shows a number by switching its node's children on or off, in child order.
 */
#include "engine/ui/Pips.h"

#include "engine/ui/Image.h"

REGISTER_COMPONENT(Pips);

void Pips::Describe(Fields& fields) { fields.FIELD(count).FIELD(lit).FIELD(unlit); }

void Pips::SetCount(int value) {
  count = value;
  for (int i = 0; i < node->ChildCount(); ++i) {
    Node* pip = node->Child(i);
    pip->SetActive(i < count || unlit);
    // Without a `lit` sprite the images keep their own pictures.
    if (auto* image = pip->Get<Image>(); image && lit) image->sprite = i < count ? lit : unlit;
  }
}
