// The nuclear bomb: arming it (the "n" key, the combat window's "Atomový útok", a computer
// bomb), the 23 frames the map plays, and the blast over the 7 x 7 block around the bomb unit.
#pragma once

#include "world/world.h"

namespace skyring {

constexpr int ExplosionFrames = 23;   // pictures 0..22 are shown, then the bomb goes off
constexpr int ExplosionInterval = 100;  // the map timer's interval while it plays (ms)
constexpr int BlastRadius = 3;

// Which unit is the bomb: the fight's attacker as it stands (the combat window's "Atomový
// útok"), or the current unit, made the attacker first (the "n" key).
enum class BombArming : int { Attacker = 1, CurrentUnit = 2 };
// When the attacker is a bomb the explosion starts; the map timer's interval becomes 100 ms
// either way.
void ArmNuclearBomb(GameWorld& world, BombArming mode);

// Run by the map after drawing each frame while world.Combat.ExplosionActive: the picture to
// draw is world.Combat.ExplosionFrame (read before the call). Centres the view on the bomb
// unit, advances the frame, and at frame 23 sets the bomb off.
void ExplosionStep(GameWorld& world);

// The blast itself around the bomb unit's square: pollution to the maximum, every unit
// killed, cities destroyed, buildings below the special objects cleared; then the current
// player's last movable unit becomes the current unit.
void DetonateBomb(GameWorld& world);

// Plays every remaining frame at once (the headless tool and tests).
void PlayExplosionToEnd(GameWorld& world);

}  // namespace skyring
