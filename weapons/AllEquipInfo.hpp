#pragma once
#include <string>
#include <vector>

#include "engine/scene/Behaviour.hpp"

/// One armour piece of the armour table.
struct Equip {
    std::string equipName;
    /// Gem total that opens the piece.
    int price = 0;
    int durability = 0;
    /// Percent of a hit the piece takes.
    int reduction = 0;
};

/// The armour table (singleton: the first to wake); entry 0 of each list is the empty slot.
class AllEquipInfo final : public engine::Behaviour {
public:
    static inline AllEquipInfo* instance = nullptr;

    ~AllEquipInfo() override {
        if (instance == this) instance = nullptr;
    }
    /// Takes the authored tables into the lists the scene left empty.
    void Awake() override;

    /// The authored armour rows by armour id: 21 helms, 16 bracers, 16 boots.
    static const std::vector<Equip>& HelmTable();
    static const std::vector<Equip>& BracersTable();
    static const std::vector<Equip>& BootsTable();

    std::vector<Equip> helmList;
    std::vector<Equip> bracersList;
    std::vector<Equip> bootsList;

    static void ResetStatics() { instance = nullptr; }
};
