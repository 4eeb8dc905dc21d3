#pragma once
#include <string>
#include <vector>

#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Current.hpp"

/// One row of the armour table. Name and price lead, as the callers' short rows write them.
struct Equip {
    /// English name, also the key of its translation.
    std::string equipName;
    /// Gem total from which the piece can be won; gems are never spent.
    int price = 0;
    /// Armour points the piece absorbs before it breaks.
    int durability = 0;
    /// Percent of an attack's power the piece takes away while it holds.
    int reduction = 0;
    /// The stat line of the equip screen (rich text); for entry 0 the slot's word.
    std::string equipType{};
};

/// The armour table (singleton: the first to wake). A piece is named by its index in its list;
/// entry 0 of each list is the empty slot. Nothing changes the lists once the object woke.
class AllEquipInfo final : public engine::Behaviour, public engine::Current<AllEquipInfo> {
public:
    ~AllEquipInfo() override {}
    /// Takes the authored tables into the lists the scene left empty.
    void Awake() override;

    /// The authored armour rows by armour id: 21 helms, 16 bracers, 16 boots.
    static const std::vector<Equip>& HelmTable();
    static const std::vector<Equip>& BracersTable();
    static const std::vector<Equip>& BootsTable();

    std::vector<Equip> helmList;
    std::vector<Equip> bracersList;
    std::vector<Equip> bootsList;

    /// The stat line of a piece: "<color="white">DEF<sprite=0>100<br>DMG red<sprite=0>40%".
    static std::string StatLine(int durability, int reductionShown);
};
