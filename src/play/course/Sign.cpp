/*
 * Shows the children named exactly like the text; an unmatched text hides them all.
 */
#include "play/course/Sign.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Sign);

void Sign::Describe(Fields& fields) { fields.FIELD(text); }

void Sign::SetText(std::string value) {
  text = std::move(value);
  for (Node* lettering : node->Children()) lettering->SetActive(lettering->name == text);
}
