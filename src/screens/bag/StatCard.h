/*
 * A base card fixes its item kind at construction and leaves the figures to two hooks, which one
 * subclass fills for clubs and one for balls. SetInfo has to come first, because it stores the id
 * that the level-up effect looks up.
 */
#pragma once
// A club or a ball with its figures, as its popup shows it beside the one that it would replace.

#include "engine/scene/Template.h"
#include "screens/bag/ItemKind.h"

class Pips;
class StatLine;

class StatCard : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetInfo(int id, bool bEquiped);
  void ShowLevelUpFx();

 protected:
  explicit StatCard(ItemKind kind) : kind(kind) {}
  // Called last in SetInfo, with an item found under this card's kind; the overrides rely on that
  // when they cast it.
  virtual void ShowFigures(const OV::Data::Item& item) = 0;
  // Called after a level-up, if the stored id still finds an item.
  virtual void ShowGains(const OV::Data::Item& item) = 0;

 private:
  const ItemKind kind;
  int itemId = 0;
  Handle<Text> nameTxt, lvTxt, gaugeTxt;
  Handle<Image> thumImg, cardImg, gaugeImg;
  Handle<Pips> starPanel;
  Handle<Node> equiped, whiteImg, fxUpgrade;
};

class ClubDetailInfo : public StatCard {
 public:
  ClubDetailInfo() : StatCard(ItemKind::Club) {}
  void Describe(Fields& fields) override;

 private:
  void ShowFigures(const OV::Data::Item& item) override;
  void ShowGains(const OV::Data::Item& item) override;
  void ShowBars(Node& panel, float value) const;

  Handle<StatLine> accuracy, guideline;
  Handle<Node> accurancyPanel, guideLinePanel;
  Template bar;
};

class BallDetailInfo : public StatCard {
 public:
  BallDetailInfo() : StatCard(ItemKind::Ball) {}
  void Describe(Fields& fields) override;

 private:
  void ShowFigures(const OV::Data::Item& item) override;
  void ShowGains(const OV::Data::Item& item) override;

  Handle<StatLine> accuracy;
};
