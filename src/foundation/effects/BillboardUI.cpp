/*
 * Looks the main camera up once, at the start, and turns the node to it each frame; without a
 * camera the node keeps its rotation.
 */
#include "foundation/effects/BillboardUI.h"

#include "engine/render/Camera.h"

REGISTER_COMPONENT(BillboardUI);

void BillboardUI::Describe(Fields& fields) { fields.OPTIONAL_FIELD(m_NameLabel); }

void BillboardUI::SetNameLabel(const std::string& nm) {
  if (m_NameLabel) m_NameLabel->SetPlainText(nm);
}

void BillboardUI::OnStart() {
  if (const Camera* camera = Camera::Main()) m_Camera = camera->node;
}

void BillboardUI::OnFrame() {
  if (!m_Camera) return;
  node->LookAt(m_Camera->Position());
  // Clearing the x angle takes out the pitch, so a higher or lower camera doesn't tip the label.
  node->SetEuler(node->Euler() * Vec3(0, 1, 1));
}
