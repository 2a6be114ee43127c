/*
 * Gives the engine's preset enum a package-level alias and attaches a type name and value names to
 * it, so the rest of the package need not spell the engine type.
 */
#pragma once

#include "engine/assets/EnumNames.h"
#include "engine/core/TypeName.h"
#include "engine/haptics/HapticPresetType.h"

namespace Kelmora::Haptics {

// The haptics library's preset patterns, stored as their integer values.
using HapticPreset = Engine::HapticPresetType;

} // namespace Kelmora::Haptics

// The alias is the same type as Engine::HapticPresetType, not a new one. The name table is written
// by hand, so an enumerator added to the engine enum has no name here until a row is added.
ENGINE_TYPE_NAME(Kelmora::Haptics::HapticPreset, "Kelmora.Haptics.HapticPreset")
ENGINE_ENUM_NAMES(Kelmora::Haptics::HapticPreset, {Kelmora::Haptics::HapticPreset::None, "None"},
                  {Kelmora::Haptics::HapticPreset::Selection, "Selection"},
                  {Kelmora::Haptics::HapticPreset::Success, "Success"},
                  {Kelmora::Haptics::HapticPreset::Warning, "Warning"},
                  {Kelmora::Haptics::HapticPreset::Failure, "Failure"},
                  {Kelmora::Haptics::HapticPreset::LightImpact, "LightImpact"},
                  {Kelmora::Haptics::HapticPreset::MediumImpact, "MediumImpact"},
                  {Kelmora::Haptics::HapticPreset::HeavyImpact, "HeavyImpact"},
                  {Kelmora::Haptics::HapticPreset::RigidImpact, "RigidImpact"},
                  {Kelmora::Haptics::HapticPreset::SoftImpact, "SoftImpact"})
