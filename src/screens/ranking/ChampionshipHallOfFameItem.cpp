/*
 * Registers the championship's winner row as a component; its drawing is inherited.
 */
#include "screens/ranking/ChampionshipHallOfFameItem.h"

REGISTER_COMPONENT(ChampionshipHallOfFameItem);
