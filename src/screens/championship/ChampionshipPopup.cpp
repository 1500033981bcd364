/*
 * Switches the effect node on and off together with the popup itself.
 */
#include "screens/championship/ChampionshipPopup.h"

REGISTER_COMPONENT(ChampionshipPopup);

void ChampionshipPopup::Describe(Fields& fields) { fields.FIELD(fx); }

void ChampionshipPopup::OnEnable() { fx->SetActive(true); }

void ChampionshipPopup::OnDisable() { fx->SetActive(false); }
