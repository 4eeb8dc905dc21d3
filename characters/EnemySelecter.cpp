#include "characters/EnemySelecter.hpp"

#include <charconv>

#include "characters/TypeOfEnemy.hpp"
#include "core/AllObjectsInfo.hpp"
#include "core/YieldInstructionCache.hpp"
#include "engine/scene/GameObject.hpp"

int EnemySelecter::KindOfName(const std::string& objectName) {
    if (objectName == "UnKnownBox_Enemy_Obj(Clone)") return 1000;
    if (objectName == "MechHealGenerator_Enemy_Obj(Clone)") return 1010;
    if (objectName == "MechOrb_Enemy_Obj(Clone)") return 1020;
    static constexpr std::string_view kHead = "Enemy", kTail = "(Clone)";
    std::string_view n = objectName;
    if (n.size() <= kHead.size() + kTail.size() || !n.starts_with(kHead) || !n.ends_with(kTail)) return 0;
    std::string_view digits = n.substr(kHead.size(), n.size() - kHead.size() - kTail.size());
    int number = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return ec == std::errc() && end == digits.data() + digits.size() ? number : 0;
}

bool EnemySelecter::IsEnemyKind(int kind) {
    switch (kind) {
        case 0: case 1: case 2: case 5: case 9: case 20: case 21: case 22: case 50: case 51:
        case 500: case 501:
            return true;
        default:
            return (kind >= 54 && kind <= 66) || (kind >= 100 && kind <= 110);
    }
}

void EnemySelecter::Awake() {
    kindOfCharacter = KindOfName(gameObject()->name());
    SCRT_TypeOfEnemy = IsEnemyKind(kindOfCharacter) ? gameObject()->GetComponent<TypeOfEnemy>() : nullptr;
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->kindOfCharacter = kindOfCharacter;
}

void EnemySelecter::Init(int objNum, int weapon) {
    arrayNumForAllObjectsInfo = objNum;
    kindOfWeapon = weapon;
    ++initCount;
    if (SCRT_TypeOfEnemy) SCRT_TypeOfEnemy->arrayNumForAllObjectsInfo = objNum;
    Enemy& row = AllObjectsInfo::enemy[static_cast<size_t>(objNum)];
    row = Enemy{};
    row.objName = gameObject()->name();
    engine::Vec3 p = transform()->position();
    row.pos = {p.x, p.y};
    row.hp = 1.0f;
    row.hitSize = 1.0f;
    StopCoroutine(CO_Live);
    CO_Live = StartCoroutine(IE_Live());
}

engine::Routine EnemySelecter::IE_Live() {
    co_await YieldInstructionCache::WaitForSeconds(lifeSeconds);
    gameObject()->SetActive(false);
}

void EnemySelecter::OnDisable() {
    // A reset may already have handed the number to another character.
    int n = arrayNumForAllObjectsInfo;
    if (n < 0 || n >= AllObjectsInfo::ArrayLength) return;
    if (AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(n)] != this) return;
    AllObjectsInfo::SCRT_EnemyList[static_cast<size_t>(n)] = nullptr;
    AllObjectsInfo::enemy[static_cast<size_t>(n)].hp = 0.0f;
}
