/*
 * Copies the content library's clip lists into this object's fields by name. A single table pairs
 * each name with a pointer to the matching member; Awake claims the current-instance slot, and
 * FillFrom walks the table and assigns each list, so no field is filled by hand.
 */
#include "characters/AnimClips.hpp"

#include "characters/FighterContent.hpp"
#include "engine/anim/AnimationLibrary.hpp"

void AnimClips::Awake() {
    ClaimCurrent();
    FillFrom(FighterContent::Library());
}

void AnimClips::FillFrom(const engine::AnimationLibrary& library) {
    // The member pointer picks the field on this object. Each assignment replaces what the list
    // held, so filling again does not append.
    for (const auto& [name, member] : Lists()) this->*member = library.ClipList(name);
}

const std::vector<std::pair<std::string_view, AnimClips::ClipList AnimClips::*>>& AnimClips::Lists() {
    // Built on the first call and shared by later ones. A new list needs a row here as well as a
    // field, or FillFrom leaves it empty; the string has to match the library's name for it, since
    // that is the lookup key.
    static const std::vector<std::pair<std::string_view, ClipList AnimClips::*>> kLists = {
        {"idle", &AnimClips::idle},
        {"run", &AnimClips::run},
        {"jumping", &AnimClips::jumping},
        {"jumpingLoop", &AnimClips::jumpingLoop},
        {"landing", &AnimClips::landing},
        {"swipeAttack", &AnimClips::swipeAttack},
        {"damaged", &AnimClips::damaged},
        {"guard", &AnimClips::guard},
        {"punchAndKick", &AnimClips::punchAndKick},
        {"weaponAttackFirst", &AnimClips::weaponAttackFirst},
        {"weaponAttackSecond", &AnimClips::weaponAttackSecond},
        {"comboForFist", &AnimClips::comboForFist},
        {"comboForSword", &AnimClips::comboForSword},
        {"comboForAxe", &AnimClips::comboForAxe},
        {"comboForSpear", &AnimClips::comboForSpear},
        {"comboForHammer", &AnimClips::comboForHammer},
        {"specialAttack", &AnimClips::specialAttack},
        {"specialMotion", &AnimClips::specialMotion},
        {"throwing", &AnimClips::throwing},
        {"motionOfEnemy", &AnimClips::motionOfEnemy},
        {"enemyMotionsForAxe", &AnimClips::enemyMotionsForAxe},
        {"enemy100Motions", &AnimClips::enemy100Motions},
        {"enemy101Motions", &AnimClips::enemy101Motions},
        {"enemy109Motions", &AnimClips::enemy109Motions},
        {"enemy64Motions", &AnimClips::enemy64Motions},
        {"enemy65Motions", &AnimClips::enemy65Motions},
        {"mechOrbSkillMotion", &AnimClips::mechOrbSkillMotion},
        {"mechSpiderMotions", &AnimClips::mechSpiderMotions},
        {"bigMechSpiderMotions", &AnimClips::bigMechSpiderMotions},
        {"mechSnakeMotions", &AnimClips::mechSnakeMotions},
    };
    return kLists;
}
