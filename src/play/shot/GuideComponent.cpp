/*
 * GuideStart copies a child's line, and OnFrame then draws a growing part of it with the hand at
 * the newest point, again and again.
 */
#include "play/shot/GuideComponent.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/ui/Line.h"

REGISTER_COMPONENT(GuideComponent);

void GuideComponent::Describe(Fields& fields) {
  fields.FIELD(_lineRenderer).FIELD(_handTransfom).FIELD(_animationtime).ACTION(GuideStart);
}

void GuideComponent::GuideStart(int level) {
  const Handle<Line> path = node->At<Line>(Format("Guide_{0}", level));
  if (level == 0 || !path) return;
  SetActive(true);
  _linePos = path->points;
  _lineRenderer->points.clear();
  IsAnimation = true;
  _durationtime = _animationtime;
}

void GuideComponent::OnFrame() {
  if (!IsAnimation) return;
  // GuideStart keeps _index, so this also covers a change to a shorter path.
  if (_index >= _linePos.size()) _index = 0;
  _lineRenderer->points.assign(_linePos.begin(), _linePos.begin() + static_cast<long>(_index));
  // With no point shown, the hand stays where it was.
  if (_index > 0) _handTransfom->SetAnchoredPosition(_linePos[_index - 1]);
  _durationtime -= Clock::Delta();
  if (_durationtime > 0) return;
  ++_index;
  _durationtime = _animationtime;
}
