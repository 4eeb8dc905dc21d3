#pragma once
#include "engine/scene/Scene.hpp"
#include "weapons/AllEquipInfo.hpp"

/// Cheap pieces in place of the game's armour rows, so that a test's gem totals reach them:
/// three helms (10 and 20 gems) and, unless helmsOnly, two bracers and two boots (10 gems).
inline AllEquipInfo& UseSmallArmourTable(engine::Scene& scene, bool helmsOnly = false) {
    if (!AllEquipInfo::instance) scene.CreateGameObject("AllEquipInfo")->AddComponent<AllEquipInfo>();
    auto piece = [](const char* name, int price) {
        Equip e;
        e.equipName = name;
        e.price = price;
        return e;
    };
    AllEquipInfo& t = *AllEquipInfo::instance;
    t.helmList = {piece("", 0), piece("Iron Helm", 10), piece("Gold Helm", 20)};
    if (helmsOnly) return t;
    t.bracersList = {piece("", 0), piece("Iron Bracers", 10)};
    t.bootsList = {piece("", 0), piece("Iron Boots", 10)};
    return t;
}
