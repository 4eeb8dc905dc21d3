#pragma once

/// The physics layers of the game's objects.
struct Layers final {
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    static constexpr int Player = 8;
    static constexpr int Enemy = 9;
    static constexpr int EnemyHitBox = 10;
    static constexpr int PlayerHitBox = 11;
    /// Attacks that meet only the player's hurt box.
    static constexpr int HostileAttack = 12;
    /// The player's attacks: they meet only the enemies' hurt boxes.
    static constexpr int PlayerAttack = 13;
    static constexpr int Item = 14;
    static constexpr int Floor = 15;
    static constexpr int Weapon = 16;
    /// Attacks that meet both sides' hurt boxes.
    static constexpr int AnyAttack = 17;
    /// Loose bodies (pickups' solid shapes, debris) that land on the floor and meet nothing else.
    static constexpr int FloorOnly = 18;
    /// The fighters' floor sensors: they listen for the floor alone.
    static constexpr int FloorSensor = 19;

    /// The game's layer collision matrix: each attack layer meets only the hurt boxes it may
    /// strike and the floor its own triggers test; hurt boxes meet no fighter layer (bodies, floor
    /// sensors, other hurt boxes); every other pair of layers meets.
    static void ApplyCollisionMatrix();
};
