/*
 * Defines the shared tables of numbers and texts that tune bosses, weapons, power balls and
 * colours. The bead level and arrow tables are computed by the two builder functions below, and
 * the others are written out as literals. Callers pick a row by index, and operator[] does not
 * check it, so an index must stay below the size in the table's type. The tables with std::string
 * members are constructed during program start-up, so static initialisers in other source files
 * must not rely on them.
 */
#include "core/VariousInfo.hpp"

namespace {

// Puts the row for level L at index L, so the position in the table is the level itself.
constexpr VariousInfo::List<BeadInfoForPlay, VariousInfo::kBeadLevelCount> BuildBeadLevels() {
    VariousInfo::List<BeadInfoForPlay, VariousInfo::kBeadLevelCount> rows{};
    // The last pass, L = 101, takes BeadLevel's branch above 100 and gives needAmount 31241, one
    // more than the 31240 of level 100. Thresholds therefore rise strictly through the whole
    // table.
    for (int L = 0; L < VariousInfo::kBeadLevelCount; ++L) rows[static_cast<size_t>(L)] = VariousInfo::BeadLevel(L);
    return rows;
}

// Builds the fans in two stages: rows 0 to 10 have one arrow pair (three arrows with the straight
// one), rows 11 to 32 have two pairs (five arrows). Speed falls from 2.0 to 1.5 where the second
// pair comes in, then climbs again to 2.6.
constexpr VariousInfo::List<ArrowAngle, 33> BuildArrowAngles() {
    constexpr float kSpeedUpTo10[] = {1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 2.0f};
    // Repeats every three rows through r % 3: row 4 gets speed 1.4 and step 20.
    constexpr float kStepUpTo10[] = {40, 20, 30};
    // Each speed fills two rows except 2.0 and 2.6, which fill one, so the values are listed
    // instead of computed.
    constexpr float kSpeedFrom11[] = {1.5f, 1.5f, 1.6f, 1.6f, 1.7f, 1.7f, 1.8f, 1.8f, 1.9f, 1.9f, 2.0f,
                                      2.1f, 2.1f, 2.2f, 2.2f, 2.3f, 2.3f, 2.4f, 2.4f, 2.5f, 2.5f, 2.6f};
    // The same eleven steps twice over. This list and the speeds above need 22 entries each, one
    // for each row from 11 to 32.
    constexpr float kStepFrom11[] = {40, 30, 20, 40, 20, 40, 30, 20, 40, 20, 20,
                                     40, 30, 20, 40, 20, 40, 30, 20, 40, 20, 20};
    VariousInfo::List<ArrowAngle, 33> rows{};
    for (size_t r = 0; r < 33; ++r) {
        if (r <= 10)
            rows[r] = {kSpeedUpTo10[r], kStepUpTo10[r % 3], 1};
        else
            rows[r] = {kSpeedFrom11[r - 11], kStepFrom11[r - 11], 2};
    }
    return rows;
}

}  // namespace

// Scores in strictly rising order; keep them sorted when changing one.
const VariousInfo::List<int, 15> VariousInfo::cloakBossAppearHighscoreList = {
    7000, 11000, 17000, 22000, 25000, 28000, 31000, 34000, 37000, 40000, 44000, 48000, 53000, 60000, 100000};
const VariousInfo::List<float, 6> VariousInfo::ikGravityScale = {1.5f, 1.0f, 1.5f, 1.2f, 3.0f, 2.5f};
// Reaches its shortest delay, 0.1, at index 4 and stays there, so later entries add no further
// speed.
const VariousInfo::List<float, 15> VariousInfo::enemyLoopDelayList = {0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.1f, 0.1f, 0.1f,
                                                                      0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
// The last two entries are 0, which cancels whatever they multiply; the enemy table below has no
// zero and never drops under 0.6.
const VariousInfo::List<float, 8> VariousInfo::spinAttackMultiply = {0.2f, 0.3f, 0.45f, 0.6f, 0.25f, 0.1f, 0.0f, 0.0f};
const VariousInfo::List<float, 8> VariousInfo::spinAttackMultiplyForEnemy = {0.8f, 0.8f, 0.8f, 0.6f,
                                                                             0.8f, 1.0f, 1.0f, 1.0f};
const VariousInfo::Grid<float, 8, 5> VariousInfo::comboLv1Multiply = {{
    {3, 0, 0, 0, 0},
    {1, 1, 1, 2, 0},
    {0.5f, 1, 1, 1, 3},
    {0.6f, 0.8f, 1, 1.2f, 1.5f},
    {0.5f, 0.8f, 1, 0, 0},
    {1.4f, 1, 1, 1, 1},
    {1.4f, 1, 1, 1, 1},
    {1.4f, 1, 1, 1, 1},
}};
// Differs from comboLv1Multiply in row 2 alone: enemies start weaker there (0.2 and 0.7 against
// 0.5 and 1) and end on 1 where the other table ends on 3.
const VariousInfo::Grid<float, 8, 5> VariousInfo::enemyComboMultiply = {{
    {3, 0, 0, 0, 0},
    {1, 1, 1, 2, 0},
    {0.2f, 0.7f, 1, 1, 1},
    {0.6f, 0.8f, 1, 1.2f, 1.5f},
    {0.5f, 0.8f, 1, 0, 0},
    {1.4f, 1, 1, 1, 1},
    {1.4f, 1, 1, 1, 1},
    {1.4f, 1, 1, 1, 1},
}};
const VariousInfo::List<float, 3> VariousInfo::GrabAttackForSwordComboPowerMultiplyList = {0.5f, 1.0f, 4.0f};
const VariousInfo::List<const char*, 4> VariousInfo::beadIDList = {"bead00", "bead01", "bead02", "bead03"};
const VariousInfo::List<const char*, 4> VariousInfo::advBeadIDList = {"advBead00", "advBead01", "advBead02",
                                                                      "advBead03"};
// Shares its order with allBeadSkillNameList, so entry 4 pairs "plasma blaster" with "Wide Beam".
// Reorder both together.
const VariousInfo::List<const char*, 8> VariousInfo::allBeadNameList = {
    "shield",          "homing magic ball I", "bomb", "mech gun", "plasma blaster", "wind cutter",
    "electric sphere", "homing magic ball II"};
// "Split" stands at 1 and 7, for both homing balls, so a skill name alone does not identify a
// bead.
const VariousInfo::List<const char*, 8> VariousInfo::allBeadSkillNameList = {
    "Lightning Shock", "Split", "Detector", "Advanced Battery", "Wide Beam", "Runner", "Dazzle", "Split"};
// Row 12, for example, begins at a count of 200 and row 13 at 230. Row 12 gives 18 percent power
// to all eight beads, with a skill chance of 10 percent for beads 0 to 3 and 5 percent for beads 4
// to 7.
const VariousInfo::List<BeadInfoForPlay, VariousInfo::kBeadLevelCount> VariousInfo::allBeadInfoForPlay =
    BuildBeadLevels();
const VariousInfo::List<int, 15> VariousInfo::energyBlastShootAmountList = {1, 2, 2, 3, 3, 3, 3, 3,
                                                                            3, 3, 3, 3, 3, 3, 3};
const VariousInfo::List<ArrowAngle, 33> VariousInfo::arrowAngleList = BuildArrowAngles();
const VariousInfo::List<int, 15> VariousInfo::blasterShootAmountList = {1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 4};
const VariousInfo::List<float, 15> VariousInfo::blasterRotationSpeedList = {1,    1.5f, 1.8f, 2, 2.2f, 2.5f, 2.8f, 3,
                                                                            3.2f, 3.5f, 3.8f, 4, 4.2f, 4.5f, 5};
const VariousInfo::List<float, 15> VariousInfo::electricPetMoveSpeedList = {4,  5.5f, 6,  6.5f, 7,  8,  9, 10,
                                                                            11, 12,   13, 14,   15, 16, 17};
// Move speed and ball speed step back when a second, third or fourth big ball is added: row 6 is
// {9, 2, 3, 40}, row 7 is {6, 3, 4, 35}. Row 7's factor of 4 means 12 small-ball volleys. The
// fifth big ball, in the last row, comes without such a step back.
const VariousInfo::List<FlyingLightningBallRobotStat, 15> VariousInfo::flyingLightningBallRobotStatList = {{
    {5, 1, 1, 20},
    {6, 1, 1, 25},
    {7, 1, 1, 30},
    {6, 2, 2, 25},
    {7, 2, 2, 30},
    {8, 2, 3, 35},
    {9, 2, 3, 40},
    {6, 3, 4, 35},
    {7, 3, 4, 40},
    {8, 3, 5, 45},
    {9, 3, 5, 50},
    {6, 4, 6, 45},
    {7, 4, 6, 50},
    {8, 4, 7, 60},
    {9, 5, 8, 70},
}};
const VariousInfo::List<float, 15> VariousInfo::bigMechSpiderblasterRotationSpeedList = {
    2, 2.5f, 3, 3.5f, 4, 4.3f, 4.6f, 4.8f, 5, 5.2f, 5.4f, 5.6f, 5.8f, 6, 6.2f};
// Alternates right and left at growing distance, so the first 2, 4, 6 or more even entries are
// balanced around x = 0 and none lands closer than 5.
const VariousInfo::List<float, 10> VariousInfo::spawnAICharacterPosXList = {5, -5, 10, -10, 15, -15, 20, -20, 25, -25};
// Each angle is measured from the first aim, not from the previous shot, so the offsets do not add
// up and stay within 15 degrees.
const VariousInfo::List<float, 14> VariousInfo::mechOrb_LightningBallShootingAngleList = {0,   -10, 15, 0,  -10, 10, 0,
                                                                                          -15, 15,  0,  -5, 0,   5,  0};

// Entry 0 has alpha 0 and is fully transparent. Its red, green and blue equal those of the last
// cape, so alpha is what tells the two apart.
const VariousInfo::List<CloakInfo, 15> VariousInfo::cloakInfo = {{
    {{0, 0, 0, 0}, "No Cape"},
    {{0, 80, 0, 255}, "Rotten Cape"},
    {{80, 0, 0, 255}, "Stinking Cape"},
    {{0, 0, 80, 255}, "Cape Of The Newbie"},
    {{100, 0, 180, 255}, "Cape of the Wizard"},
    {{255, 255, 0, 255}, "Shining Cape"},
    {{255, 0, 255, 255}, "Cape of Witches"},
    {{0, 255, 255, 255}, "Cape of the Sea"},
    {{0, 255, 0, 255}, "Cape of the Forest"},
    {{0, 80, 255, 255}, "Heavenly Cape"},
    {{255, 0, 0, 255}, "Flame Cape"},
    {{174, 0, 255, 255}, "Cape of the Magical Knight"},
    {{90, 90, 90, 255}, "Cape of Shadow"},
    {{255, 255, 255, 255}, "Cape of Mystery"},
    {{0, 0, 0, 255}, "Cape of the Demon"},
}};

// The name comes before the colour here, the reverse of CloakInfo, and every colour is opaque.
const VariousInfo::List<ProductPlayerColorInfo, 15> VariousInfo::productPlayerColorInfo = {{
    {"Basic color", {53, 255, 79, 255}},
    {"Spiro disco ball", {51, 221, 255, 255}},
    {"Laser lemon", {255, 255, 25, 255}},
    {"Hot magenta", {255, 25, 217, 255}},
    {"Pale blue", {179, 255, 229, 255}},
    {"Orange", {255, 128, 0, 255}},
    {"Red", {255, 0, 0, 255}},
    {"Magic mint", {179, 255, 191, 255}},
    {"Peach", {255, 236, 179, 255}},
    {"Purple", {187, 51, 255, 255}},
    {"Sapphire", {0, 68, 204, 255}},
    {"Rose pink", {255, 102, 229, 255}},
    {"Midnight", {80, 80, 80, 255}},
    {"Light", {255, 255, 255, 255}},
    {"Darkness", {0, 0, 0, 255}},
}};

// The texts double as translation keys, so rewording one also changes its lookup. The last two
// lines are equal on purpose of length: with fewer than 15 initialisers the array would end in
// null pointers.
const VariousInfo::List<const char*, 15> VariousInfo::cloakBossSpeechList = {
    "I've never seen you before. Who are you?",
    "It's the guy we met last time!",
    "Hmm... we meet often. Is it just a coincidence?",
    "Why do you keep coming? Just because of my cape?",
    "My power is getting stronger because of the duel with you!",
    "I guess My meeting with you is destined to continue.",
    "Do you want my cape so much? Then come and take it from me!",
    "My power is becoming infinitely strong!",
    "I don't know why, but I think you and I are on the same page.",
    "Did you come here because you were bored again?",
    "Do you still need more of my cape?",
    "I now feel so strong that I can't handle it.",
    "I think you're friendly now. Let's start a duel!",
    "Now I know! We were the same.",
    "Now I know! We were the same.",
};
const VariousInfo::List<const char*, 4> VariousInfo::bootsBossSpeechList = {
    "You cannot escape my sight!", "My arrows are faster than the light!", "You seem slower than me.",
    "I'll make you a hedgehog!"};
// Speech lists differ in length, from 2 entries here to 5 for the helm boss, so an index must be
// drawn from the size of the list it is used on.
const VariousInfo::List<const char*, 2> VariousInfo::bracersBossSpeechList = {"GRRRRRR!", "GRRR!"};
const VariousInfo::List<const char*, 5> VariousInfo::helmBossSpeechList = {
    "My spear is special!", "There is no weapon stronger than my spear!", "My spear moves on my orders!",
    "You look weak", "You can not beat me with your skills!"};
const VariousInfo::List<const char*, 4> VariousInfo::gemBossSpeechList = {
    "My pet runs for a whopping 10 hours on just one AAA battery!", "My pet is wireless!",
    "My pet is very expensive, but it is worth it!", "I will make you a charcoal!"};
const VariousInfo::List<const char*, 4> VariousInfo::gemBoss2SpeechList = {
    "You never get my crystals!", "My Pet is a Super Special Limited Edition!",
    "Be careful, if you don't want to be electrocuted by 500 million volts!",
    "I read half a million pages of instructions to control this pet!"};
const VariousInfo::List<const char*, 4> VariousInfo::gemBoss3SpeechList = {
    "Did you come here to steal my gems again?", "You will not take my gems anymore!", "My pets are evolving!",
    "You are such a nuisance!"};
const VariousInfo::List<const char*, 4> VariousInfo::gemBoss4SpeechList = {
    "Funny. Are you here again?", "I will defeat you with this plasma rifle!",
    "Kneel down! I'll give you a piece of crystal!", "I can handle large rifles freely!"};
const VariousInfo::List<const char*, 4> VariousInfo::gemBoss5SpeechList = {
    "You love gem very much like me", "My hobby is collecting special weapons", "Have you ever been hit by a shield?",
    "The sound of the motor is a little annoying"};
const VariousInfo::List<const char*, 4> VariousInfo::gemBoss6SpeechList = {
    "I love classic weapons", "This is a little heavy", "It's hard to breathe because of the smoke",
    "This is the weapon my grandfather used."};
const VariousInfo::List<const char*, 4> VariousInfo::gemBoss7SpeechList = {
    "It's called Giant Spider No. 1", "It's not a good ride, but it's very fierce.",
    "Be careful not to fall under my pet", "My pet has a full self-driving system."};
