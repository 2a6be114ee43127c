/*
 * Defines the values that stand for a crowd unit's kind and pairs each with the text registered
 * for it, so a new kind needs both an enumerator and an entry in the name list.
 */
#pragma once

#include "engine/assets/EnumNames.h"
#include "engine/core/TypeName.h"

#include <cstdint>

namespace Game::Gameplay {

// The kinds of crowd unit. The first six are the base kinds, the rest skin variants of them.
enum class UnitType : std::int32_t {
    Cat = 0,
    Corgi = 1,
    Crab = 2,
    Dolphin = 3,
    Pigeon = 4,
    Wheel = 5,
    // Variants follow in the order of their base kinds but in uneven groups: 6 to 8 are cats, 9
    // and 10 corgis, then one each for crab, dolphin, pigeon and wheel. No fixed offset therefore
    // leads from a variant to its base.
    CatCrocs = 6,
    CatBunny = 7,
    CatBread = 8,
    CorgiStrawberry = 9,
    CorgiAvocado = 10,
    CrabKing = 11,
    DolphinUnicorn = 12,
    PigeonBeeskin = 13,
    WheelDonut = 14,
};

} // namespace Game::Gameplay

ENGINE_TYPE_NAME(Game::Gameplay::UnitType, "Game.Gameplay.UnitType")
ENGINE_ENUM_NAMES(Game::Gameplay::UnitType, {Game::Gameplay::UnitType::Cat, "Cat"},
                  {Game::Gameplay::UnitType::Corgi, "Corgi"}, {Game::Gameplay::UnitType::Crab, "Crab"},
                  {Game::Gameplay::UnitType::Dolphin, "Dolphin"},
                  {Game::Gameplay::UnitType::Pigeon, "Pigeon"}, {Game::Gameplay::UnitType::Wheel, "Wheel"},
                  {Game::Gameplay::UnitType::CatCrocs, "CatCrocs"},
                  {Game::Gameplay::UnitType::CatBunny, "CatBunny"},
                  {Game::Gameplay::UnitType::CatBread, "CatBread"},
                  {Game::Gameplay::UnitType::CorgiStrawberry, "CorgiStrawberry"},
                  {Game::Gameplay::UnitType::CorgiAvocado, "CorgiAvocado"},
                  {Game::Gameplay::UnitType::CrabKing, "CrabKing"},
                  {Game::Gameplay::UnitType::DolphinUnicorn, "DolphinUnicorn"},
                  {Game::Gameplay::UnitType::PigeonBeeskin, "PigeonBeeskin"},
                  {Game::Gameplay::UnitType::WheelDonut, "WheelDonut"})
