#include "weapons/WeaponTouchCol.hpp"

#include "characters/Player.hpp"
#include "core/Audio.hpp"
#include "core/Consts.hpp"
#include "core/Generator.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "weapons/WeaponAbility.hpp"

void WeaponTouchCol::OnTriggerStay2D(engine::Collider2D& other) {
    WeaponAbility* w = SCRT_WeaponAbility;
    Player& player = Player::Get();
    if (!w || !w->CanBePickedUpBy(*other.gameObject())) return;
    // With every weapon object in use the floor weapon stays where it is, and so does the one
    // in hand: nothing is lost, and the next step tries again.
    if (!Generator::Get().HasFreeWeaponAbility()) return;
    const int id = w->weaponID;
    if (player.SCRT_WeaponAbility) player.WeaponGetOrDrop("Player", false, 1, player.grabingWeaponID, -100);
    player.WeaponGetOrDrop("Player", true, 1, id, -1);
    if (!player.SCRT_WeaponAbility) return;
    player.grabingWeaponID = id;
    player.basicWeaponAtkPower = w->attackPower;
    player.ChangeCharacterAnimType(w->kindOfWeapon);
    if (player.SR_Helm) player.SR_Helm->sortingOrder = w->kindOfWeapon == 5 ? 1000 : 2;
    w->DeActive();
    Audio::Get().PlaySFX(Consts::Sfx::WeaponGrabing, 1.0f, 1.0f, 0.0f, transform()->position().xy());
}
