// The fourteen units on the board and their skins: idle, attack and skill frames for every
// look, the Emperor's single-target attack, the Elementalist's skill form, the
// Machinegunner's five firing stages, the Mercenaryleader's weapon sets, and the unit
// portraits of the poker board. Figures come from art/UnitParts; this file gives each unit
// its look, its poses per frame and its effects.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "art/UnitParts.h"
#include "core/PathBuilder.h"

namespace assetgen {

namespace {

using units::Hair;
using units::Hat;
using units::Look;
using units::Pose;
using units::Weapon;

// Every canvas from NewFrame is built with this as its third argument; DrawPortrait passes 1 there
// instead.
constexpr double kPpu = 200;
// Height of the feet as a fraction of the canvas, measured from the top. NewFrame uses it both for
// the drawing position and for the canvas pivot, so the two agree whatever the frame size. On a
// canvas 125 px high the feet stand at 106.25.
constexpr double kPivotY = 0.85;

// Chooses the poses and effects of a unit, independently of the weapon in its look: priest2 swings
// a mace with Sword, mage3 waves a broom with Staff, and the elementalists use Staff with no
// weapon at all. No roster entry has Musket; it comes in through the gun set of the mercenary
// leader.
enum class Style { Sword, Thrust, Bow, Crossbow, Staff, Book, Musket, Gatling, Fists, Daggers, Katana, Sceptre };

// One entry of the roster. Register copies it whole into the drawing lambdas, and functions that
// need a variant, such as SkillForm and DrawMercAttack, change a copy rather than the roster
// entry.
struct UnitLook {
    // Also steers behaviour: Register picks the set of animations by the beginning of this string,
    // and the skill and form drawings build their mote seed from it. A renamed unit can therefore
    // lose its special frames as well as move to another folder.
    std::string name;  // folder and file stem
    Suit suit;
    // Runs from 0 to 13. It sets the default figure size in Roster and decides in TierGlow who
    // gets a glow (9 and up) and a ring (12 and up).
    int rank;
    Style style;
    Look look;
};

Colour H(const char* hex) {
    return Colour::Hex(hex);
}

// ---- the looks ----

Look Base(Suit s) {
    Look l;
    // The trim, hat trim and cape lining start out equal to the accent, so a look that leaves them
    // alone stays in its suit colour. A look may replace them one by one: infantry2 whitens trim
    // and hatTrim, yet its slashes and auras still take the spade accent.
    l.accent = palette::PatternLight(s);
    l.trim = l.accent;
    l.hatTrim = l.accent;
    l.capeLining = l.accent;
    return l;
}

// Builds the whole list afresh, in rank order with the skins right behind their base unit. The
// first entry matters, because the lookup in AddUnitArt falls back to it for a name it can't find.
std::vector<UnitLook> Roster() {
    std::vector<UnitLook> v;
    // Layers a look in three steps: suit colours from Base, then size from rank, then the unit's
    // own callback. Each step may overwrite the one before, so a callback needs to name just the
    // fields that differ from the defaults.
    auto add = [&](std::string name, Suit s, int rank, Style st, const std::function<void(Look&)>& f) {
        Look l = Base(s);
        // Higher ranks are drawn slightly larger: rank 0 gets 0.92 and rank 12 gets 0.92 + 12 *
        // 0.022 = 1.184. Skins of one unit share its rank and thus its size, unless the callback
        // sets another.
        l.scale = 0.92 + rank * 0.022;
        // Must come after the scale is set, or the emperors' own value of 1.3 would be overwritten
        // by the rank formula.
        f(l);
        v.push_back({std::move(name), s, rank, st, l});
    };
    // 0 Infantry: a plain soldier with kettle helmet, short sword and a round shield.
    add("infantry", Suit::Spade, 0, Style::Sword, [](Look& l) {
        l.body = H("#4f6d9a");
        l.legs = H("#3a4058");
        l.hat = Hat::Kettle;
        l.hatMain = H("#aab6c8");
        l.weapon = Weapon::Sword;
        l.hasShield = true;
        l.shield = H("#6a4a2c");
    });
    // Infantry skin: a winter sentry with fur cap, scarf and spear.
    add("infantry2", Suit::Spade, 0, Style::Thrust, [](Look& l) {
        l.body = H("#b03a3a");
        l.legs = H("#4a2e2e");
        l.hat = Hat::FurCap;
        l.hatMain = H("#c23434");
        l.hatTrim = H("#f4f8ff");
        l.weapon = Weapon::Spear;
        l.scarf = true;
        l.scarfColour = H("#2f8a4a");
        l.boots = H("#3a2a22");
        l.trim = H("#f4f8ff");
    });
    // 1 Priest: white robe with red hems, mitre and a holy book.
    add("priest", Suit::Heart, 1, Style::Book, [](Look& l) {
        l.body = H("#f2ecf4");
        l.robe = true;
        l.hat = Hat::Mitre;
        l.hatMain = H("#f6f0f8");
        l.weapon = Weapon::Book;
        l.hair = H("#c89a5a");
        l.belt = H("#d23a3a");
        l.boots = H("#7a5a44");
    });
    // Priest skin: a battle nun with a dark veil and a mace.
    add("priest2", Suit::Heart, 1, Style::Sword, [](Look& l) {
        l.body = H("#2e2a3e");
        l.robe = true;
        l.hat = Hat::Veil;
        l.hatMain = H("#24202f");
        // A mace with the Sword style: the swing and its arc are the same as for a short sword,
        // since DrawAttackEffect enlarges the arc for the greatsword alone.
        l.weapon = Weapon::Mace;
        l.belt = H("#d23a3a");
        l.metal = H("#c8ccd8");
        l.boots = H("#2a2430");
    });
    // 2 Archer: green hood, bow and quiver.
    add("archer", Suit::Diamond, 2, Style::Bow, [](Look& l) {
        l.body = H("#3f8a4a");
        l.legs = H("#5a4630");
        l.hat = Hat::Hood;
        l.hatMain = H("#2f6e3a");
        l.weapon = Weapon::Bow;
        l.quiver = true;
        l.hair = H("#8a5a2a");
    });
    // Archer skin: the gold archer, gilded armour and a golden bow.
    add("archer2", Suit::Diamond, 2, Style::Bow, [](Look& l) {
        l.body = H("#e0a92a");
        l.legs = H("#7a5a1c");
        l.armour = true;
        l.metal = H("#ffd95a");
        l.hat = Hat::Circlet;
        l.weapon = Weapon::Bow;
        l.wood = H("#f2c14e");
        l.quiver = true;
        l.hair = H("#f4e0a0");
        l.hairStyle = Hair::Long;
        l.hasCape = true;
        l.cape = H("#c0392b");
        l.orb = H("#ff5a5a");
    });
    // Archer skin: an elf ranger with long ears, a teal cloak and a feathered beret.
    add("archer3", Suit::Diamond, 2, Style::Bow, [](Look& l) {
        l.body = H("#2a8a8a");
        l.legs = H("#3a4a3a");
        l.hat = Hat::Beret;
        l.hatMain = H("#1f5f6a");
        l.weapon = Weapon::Bow;
        l.longEars = true;
        l.hair = H("#f0e6b0");
        l.hairStyle = Hair::Long;
        l.hasCape = true;
        l.cape = H("#1f5f6a");
        l.wood = H("#c8a070");
    });
    // Archer skin: a crossbowman in a tricorn hat.
    add("archer4", Suit::Diamond, 2, Style::Crossbow, [](Look& l) {
        l.body = H("#6a3a8a");
        l.legs = H("#2e2a3a");
        l.hat = Hat::Tricorn;
        l.hatMain = H("#2a2230");
        l.weapon = Weapon::Crossbow;
        l.hair = H("#3a2a1a");
        l.beard = true;
    });
    // 3 Mage: a young wizard with a tall blue hat and an orb staff.
    add("mage", Suit::Club, 3, Style::Staff, [](Look& l) {
        l.body = H("#3050b0");
        l.robe = true;
        l.hat = Hat::Wizard;
        l.hatMain = H("#2a46a8");
        l.weapon = Weapon::Staff;
        l.orb = H("#7ad0ff");
        l.belt = H("#d4a040");
    });
    // Mage skin: a frost mage with a crystal crown and a white robe.
    add("mage2", Suit::Club, 3, Style::Staff, [](Look& l) {
        l.body = H("#e8f2ff");
        l.robe = true;
        l.hat = Hat::CrystalCrown;
        l.hatMain = H("#a8e4ff");
        l.hatTrim = H("#3f8cff");
        l.weapon = Weapon::Staff;
        l.orb = H("#bff0ff");
        l.hair = H("#d8f0ff");
        l.hairStyle = Hair::Long;
        l.wood = H("#9ab8d8");
        l.belt = H("#3f8cff");
    });
    // Mage skin: a witch with a wide hat and a broom staff.
    add("mage3", Suit::Club, 3, Style::Staff, [](Look& l) {
        l.body = H("#5a2a7a");
        l.robe = true;
        l.hat = Hat::WideBrim;
        l.hatMain = H("#3a1a52");
        // Still a Staff unit, so the spell effects sit at the broom's WeaponTip. The fixed spell
        // point is used when the weapon is None.
        l.weapon = Weapon::Broom;
        l.orb = H("#7ab0ff");
        l.hair = H("#e06a2a");
        l.hairStyle = Hair::Long;
        l.belt = H("#2a1a3a");
    });
    // 4 Assassin: dark hood, face cloth and twin daggers.
    add("assassin", Suit::Diamond, 4, Style::Daggers, [](Look& l) {
        l.body = H("#2e2e3e");
        l.legs = H("#22222e");
        l.hat = Hat::Hood;
        l.hatMain = H("#262636");
        l.mask = true;
        l.weapon = Weapon::Daggers;
        l.boots = H("#1e1e28");
        l.hasCape = true;
        l.cape = H("#3a2a4a");
    });
    // Assassin skin: a ninja with a headband, a long scarf and kunai.
    add("assassin2", Suit::Diamond, 4, Style::Daggers, [](Look& l) {
        l.body = H("#1e3a5a");
        l.legs = H("#18283a");
        l.hat = Hat::Headband;
        l.hatMain = H("#c03030");
        l.mask = true;
        l.weapon = Weapon::Kunai;
        l.scarf = true;
        l.scarfColour = H("#c03030");
        l.hair = H("#1a1a22");
        l.hairStyle = Hair::Spiky;
        l.boots = H("#18283a");
    });
    // 5 Knight: plumed helm, plate, lance and kite shield.
    add("knight", Suit::Spade, 5, Style::Thrust, [](Look& l) {
        l.body = H("#3a5a9a");
        l.armour = true;
        l.hat = Hat::Plumed;
        l.hatMain = H("#c8d2e0");
        l.weapon = Weapon::Lance;
        l.hasShield = true;
        l.shield = H("#2a4a8a");
        l.legs = H("#8a96a8");
    });
    // Knight skin: the gold knight.
    add("knight2", Suit::Spade, 5, Style::Thrust, [](Look& l) {
        l.body = H("#8a2a2a");
        l.armour = true;
        l.metal = H("#f2c14e");
        l.hat = Hat::Plumed;
        l.hatMain = H("#f2c14e");
        l.weapon = Weapon::Lance;
        l.hasShield = true;
        l.shield = H("#b8861c");
        l.legs = H("#c89a3a");
    });
    // 6 Warlock: a dark hood with glowing eyes and a staff of blue fire.
    add("warlock", Suit::Club, 6, Style::Staff, [](Look& l) {
        l.body = H("#3a2350");
        l.robe = true;
        l.hat = Hat::Hood;
        l.hatMain = H("#2a1a3c");
        l.weapon = Weapon::Staff;
        l.orb = H("#4a9aff");
        l.wood = H("#4a3a30");
        l.glowingEyes = true;
        l.skin = H("#d8c8e0");
        l.hasCape = true;
        l.cape = H("#1e1430");
    });
    // Warlock skin: a bone-crowned necromancer with a green shroud.
    add("warlock2", Suit::Club, 6, Style::Staff, [](Look& l) {
        l.body = H("#2a4a3a");
        l.robe = true;
        l.hat = Hat::Horned;
        l.hatMain = H("#3a3a3a");
        l.weapon = Weapon::Staff;
        l.orb = H("#3f8cff");
        l.skin = H("#c8d8c8");
        l.beard = true;
        l.hair = H("#e8e8e0");
        l.glowingEyes = true;
        l.wood = H("#d8d0b8");
    });
    // 7 Elementalist: circlet, flowing robe and four elemental orbs.
    add("elementalist", Suit::Club, 7, Style::Staff, [](Look& l) {
        l.body = H("#2a7a9a");
        l.robe = true;
        l.hat = Hat::Circlet;
        l.hair = H("#4a2a5a");
        l.hairStyle = Hair::Long;
        // With no weapon the Staff effects can't use a weapon tip. DrawAttackEffect puts the spell
        // at a fixed point in front of the body, and DrawSkill puts it above the raised hands.
        l.weapon = Weapon::None;
        // Besides showing the orbs, this flag makes the figure hover: IdlePose, AttackPose and
        // DrawSkill each give such a unit a lift.
        l.floatOrbs = true;
        l.orb = H("#5ac8ff");
        l.belt = H("#d4a040");
    });
    // Elementalist skin: a turban, a blue scarf and sandy robes. The name has to keep the
    // "elementalist" beginning, because that is what makes Register add the skill form for it.
    add("elementalist2", Suit::Club, 7, Style::Staff, [](Look& l) {
        l.body = H("#d89a4a");
        l.robe = true;
        l.hat = Hat::Turban;
        l.hatMain = H("#f4ead8");
        l.hatTrim = H("#3f8cff");
        l.weapon = Weapon::None;
        l.floatOrbs = true;
        l.skin = H("#c8905a");
        l.scarf = true;
        l.scarfColour = H("#3f8cff");
        l.orb = H("#5ac8ff");
        l.belt = H("#7a3a2a");
    });
    // 8 Machinegunner: goggles, a stocky frame and a gatling gun.
    add("machinegunner", Suit::Diamond, 8, Style::Gatling, [](Look& l) {
        l.body = H("#6a6a3a");
        l.legs = H("#4a4a2a");
        l.hat = Hat::Goggles;
        l.hatMain = H("#5a5a34");
        l.hatTrim = H("#ffd83a");
        l.weapon = Weapon::Gatling;
        l.metal = H("#a8a8b0");
        l.bulk = 1.15;
        l.boots = H("#3a2a1a");
    });
    // Machinegunner skin: a bearded dwarf with a horned helmet and a brass gun.
    add("machinegunner2", Suit::Diamond, 8, Style::Gatling, [](Look& l) {
        l.body = H("#7a3a2a");
        l.legs = H("#4a3a2a");
        l.hat = Hat::Horned;
        l.hatMain = H("#9a9aa8");
        l.weapon = Weapon::Gatling;
        l.metal = H("#d8a850");
        l.beard = true;
        l.hair = H("#e07a2a");
        l.bulk = 1.2;
    });
    // 9 Knightcommander: great helm, long cape, heavy plate and a greatsword.
    add("knightcommander", Suit::Spade, 9, Style::Sword, [](Look& l) {
        l.body = H("#2a3a6a");
        l.armour = true;
        l.metal = H("#9aa8c4");
        l.hat = Hat::GreatHelm;
        l.hatMain = H("#8a98b4");
        l.weapon = Weapon::Greatsword;
        l.hasCape = true;
        l.cape = H("#1e2a5a");
        l.legs = H("#6a7690");
        l.bulk = 1.15;
        l.capeSpread = 1.3;
        l.capeErmine = false;
        l.belt = H("#3a2a4a");
    });
    // 10 Monk: bald, red robes, prayer beads and glowing fists.
    add("monk", Suit::Heart, 10, Style::Fists, [](Look& l) {
        l.body = H("#d8602a");
        l.legs = H("#8a3a1a");
        l.hairStyle = Hair::Bald;
        l.weapon = Weapon::Fists;
        l.hat = Hat::Headband;
        l.hatMain = H("#ff4a4a");
        l.belt = H("#8a1a1a");
        l.beads = true;
        l.bulk = 1.08;
        l.boots = H("#6a4a2a");
    });
    // 11 Mercenaryleader: bandana, eyepatch, long coat and weapons over the back.
    add("mercenaryleader", Suit::Diamond, 11, Style::Sword, [](Look& l) {
        l.body = H("#7a4a2a");
        l.legs = H("#3a2e26");
        l.hat = Hat::Bandana;
        l.hatMain = H("#ffd83a");
        l.eyepatch = true;
        l.hair = H("#2a1a12");
        // The weapon for the idle frames and the portraits. The attack and skill frames replace
        // both weapon and style on a copy, one pair per weapon set.
        l.weapon = Weapon::Blade;
        l.backWeapons = true;
        l.hasCape = true;
        l.cape = H("#5a3a22");
        l.beard = true;
        l.bulk = 1.1;
    });
    // Mercenaryleader skin: a sea captain in a red coat and tricorn.
    add("mercenaryleader2", Suit::Diamond, 11, Style::Sword, [](Look& l) {
        l.body = H("#a82a2a");
        l.legs = H("#2a2a3a");
        l.hat = Hat::Tricorn;
        l.hatMain = H("#1e1a2a");
        l.hair = H("#1a1a1a");
        l.hairStyle = Hair::Long;
        l.weapon = Weapon::Blade;
        l.backWeapons = true;
        l.hasCape = true;
        l.cape = H("#1e1a2a");
        l.bulk = 1.1;
        l.boots = H("#1a1418");
    });
    // 12 Swordmaster: ponytail, white and silver robes, a katana and a streaming scarf.
    add("swordmaster", Suit::Spade, 12, Style::Katana, [](Look& l) {
        l.body = H("#e8ecf4");
        l.legs = H("#3a3a5a");
        l.hair = H("#1a1a2a");
        l.hairStyle = Hair::Ponytail;
        l.hat = Hat::Headband;
        l.hatMain = H("#d8e4ff");
        l.weapon = Weapon::Katana;
        l.scarf = true;
        l.scarfColour = H("#c8d4ec");
        l.metal = H("#f0f6ff");
        l.belt = H("#3a3a5a");
        l.hasCape = true;
        l.cape = H("#5a6a9a");
    });
    // 13 Emperor: crown, ermine-collared royal cape and an orb sceptre.
    add("emperor", Suit::Club, 13, Style::Sceptre, [](Look& l) {
        l.body = H("#2a48b0");
        l.robe = true;
        l.hat = Hat::Crown;
        l.hatMain = H("#f2c14e");
        l.hatTrim = H("#3f8cff");
        l.weapon = Weapon::Sceptre;
        l.hasCape = true;
        l.capeErmine = true;
        l.cape = H("#3a2aa0");
        l.capeLining = H("#fff8ea");
        l.beard = true;
        l.hair = H("#e8e4dc");
        l.orb = H("#5aa8ff");
        l.belt = H("#f2c14e");
        l.bulk = 1.15;
        // Replaces the 1.206 that the rank formula gives for rank 13. The canvas grows along with
        // it: an ordinary attack frame becomes 195 by 177 px.
        l.scale = 1.3;
        l.capeSpread = 1.5;
    });
    // Emperor skin: a sun emperor in golden armour with a laurel.
    add("emperor2", Suit::Club, 13, Style::Sceptre, [](Look& l) {
        l.body = H("#1a2a5a");
        l.armour = true;
        l.metal = H("#f2c14e");
        l.hat = Hat::Laurel;
        l.weapon = Weapon::Sceptre;
        l.hasCape = true;
        l.cape = H("#1a3aa8");
        l.capeLining = H("#3f8cff");
        l.hair = H("#f4e0a0");
        l.hairStyle = Hair::Long;
        l.orb = H("#6ab8ff");
        l.legs = H("#c89a3a");
        l.bulk = 1.15;
        l.scale = 1.3;
        l.capeSpread = 1.5;
    });
    return v;
}

// ---- canvases ----

struct Frame {
    Canvas c;
    double fx, fy;  // feet
};

// Makes an empty canvas sized for the unit, with the feet in the middle and at kPivotY of the
// height. The size follows the figure scale, so a bigger unit keeps the same margins in
// proportion. For infantry at 0.92 the plain frame is 138 by 125 px with the feet at (69, 106.25).
// The widen and tall factors add room for weapons and effects without moving the pivot fraction.
Frame NewFrame(const UnitLook& u, double widen = 1.0, double tall = 1.0) {
    double s = u.look.scale;
    // Rounded to whole pixels first, and the feet are then taken from the rounded size. Using the
    // unrounded size would leave the feet a fraction of a pixel away from the pivot.
    int w = static_cast<int>(std::round(150 * s * widen)), h = static_cast<int>(std::round(136 * s * tall));
    Frame f{Canvas(w, h, kPpu), w * 0.5, h * kPivotY};
    f.c.Pivot(0.5, kPivotY);
    return f;
}

// A sine whose full cycle is t = 0 to 1, not 2 pi: 0 at t = 0, 1 at 0.25, -1 at 0.75 and back to 0
// at 1. Motion built on it joins up when a loop restarts.
double Wave(double t) {
    return std::sin(t * 2 * M_PI);
}

// The legendary and epic units (ranks 9 and up) stand in a glow of their suit colour; the two
// highest add a slowly turning ring of motes behind the shoulders.
void TierGlow(Canvas& c, const UnitLook& u, double fx, double fy, double t) {
    // The callers run this before DrawFigure so that glow and ring stay behind the body. It does
    // nothing below rank 9, so it can be called for any unit.
    if (u.rank < 9) return;
    double s = u.look.scale, cy = fy - 50 * s;
    const Colour& a = u.look.accent;
    c.Ellipse(fx, cy, 44 * s, 56 * s, Fill(c.Glow(fx, cy, 56 * s, a, u.rank >= 12 ? 0.45 : 0.28)));
    // Ranks 9 to 11 stop here with the weaker glow; the swordmaster and the emperors go on to the
    // ring.
    if (u.rank < 12) return;
    // A turning ring of motes behind the shoulders.
    double r = (u.rank == 13 ? 34 : 28) * s, hy = fy - 62 * s;
    c.Circle(fx - 2 * s, hy, r, Stroke(a.WithAlpha(0.45), 2.2 * s));
    for (int k = 0; k < 10; ++k) {
        // The ten motes stand 36 degrees apart, and t from 0 to 1 turns them by just 36 degrees.
        // At t = 1 each mote has reached the place where its neighbour began, so a loop closes
        // without a jump. Changing the number of motes means changing both angles.
        double ang = (k * 36 + t * 36) * M_PI / 180;
        c.Circle(fx - 2 * s + std::cos(ang) * r, hy + std::sin(ang) * r, 1.8 * s, Fill(a.Shade(0.4).WithAlpha(0.8)));
    }
}

// The resting pose of each style.
Pose RestPose(Style st) {
    // Each case sets what differs from the Pose defaults: a gatling unit, for instance, keeps the
    // front arm at 15 and the back arm at -10. The idle, attack and skill poses start from this
    // result and then overwrite parts of it, so a change here shows up in many frames.
    Pose p;
    switch (st) {
        case Style::Sword:
            p.frontArm = 20;
            p.aim = 62;
            break;
        case Style::Thrust:
            p.frontArm = 22;
            p.aim = 86;
            break;
        case Style::Bow:
            p.frontArm = 28;
            p.aim = 95;
            break;
        case Style::Crossbow:
        case Style::Musket:
            p.aim = 5;
            break;
        case Style::Gatling:
            p.aim = 0;
            break;
        case Style::Staff:
            p.frontArm = 28;
            p.aim = 90;
            break;
        case Style::Book:
            p.frontArm = 55;
            p.aim = 10;
            p.backArm = 20;
            break;
        case Style::Fists:
            p.frontArm = 55;
            p.aim = 0;
            p.backArm = 35;
            break;
        case Style::Daggers:
            p.frontArm = 35;
            p.aim = 10;
            p.backArm = 25;
            // The second dagger needs its own angle, since the Pose default of 60 would point it
            // upwards. Here it dips 20 degrees below level while the front one rises by 10.
            p.backAim = -20;
            break;
        case Style::Katana:
            p.frontArm = 12;
            p.aim = -35;
            p.backArm = 20;
            break;
        case Style::Sceptre:
            p.frontArm = 44;
            p.aim = 88;
            break;
    }
    return p;
}

// One moment of the breathing loop, with t as the part of the loop already done. Small sine
// offsets are laid over the resting pose, and all of them return to their start at t = 1.
// DrawPortrait takes the moment t = 0, and the form drawings use this pose as a base and overwrite
// the lift, arms and orbs.
Pose IdlePose(const UnitLook& u, double t) {
    Pose p = RestPose(u.style);
    double w = Wave(t);
    // Moves the body between 1.7 px up and 0.1 px down. Negative is up, as y grows downwards.
    p.bob = -0.8 - 0.9 * w;
    p.frontArm += 3 * w;
    p.backArm -= 3 * w;
    // Runs a fifth of a cycle ahead of the breathing, so the cape and the body don't move in step.
    p.capeWave = 0.5 * Wave(t + 0.2);
    // In the six-frame idle loop t takes the values 0, 0.167, 0.333, 0.5, 0.667 and 0.833, so the
    // eyes are closed in frame 4 alone. With another frame count the window may catch more frames
    // or none.
    p.blink = (t > 0.64 && t < 0.8) ? 1 : 0;
    p.orbPhase = t;
    // Hovers between 1 and 5 px above the ground.
    if (u.look.floatOrbs) p.lift = 3 + 2 * w;
    if (u.style == Style::Staff || u.style == Style::Sceptre) p.glow = 0.25 + 0.15 * w;
    if (u.style == Style::Fists) p.glow = 0.15 + 0.1 * w;
    return p;
}

// Doesn't clamp: a t beyond 0..1 overshoots the end values. Callers that speed up their time cap
// it first, as charge does in DrawSkill.
double Lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

// The attack of a style at frame i of n: the pose plus effects drawn over the figure.
Pose AttackPose(const UnitLook& u, int i, int n, double* effect) {
    // Computes the pose for frame i and writes the strength of the matching effect, 0 to 1,
    // through the pointer, which must not be null. The pose tables have six entries, so styles
    // that index them need i within 0..5. The gatling case has no table, which is why it also
    // works with the four frames of DrawGunAttack.
    Pose p = RestPose(u.style);
    // Divides by n - 1 so that the last frame lands on t = 1 exactly. An attack plays once and
    // should reach its end, while the idle loop divides by n. It needs at least two frames.
    double t = static_cast<double>(i) / (n - 1);
    p.orbPhase = t * 0.5;
    if (u.look.floatOrbs) p.lift = 4;
    *effect = 0;
    switch (u.style) {
        case Style::Sword: {
            // The arm goes up and back (120, 160), cuts down through frames 2 and 3 (95, 35) and
            // settles at 20. The blade angle drops with it from 150 to -20, and the body leans
            // back first and then into the blow.
            static const double arm[6] = {120, 160, 95, 35, 20, 20}, aim[6] = {120, 150, 60, -20, 20, 50},
                                lean[6] = {-4, -8, 6, 12, 6, 2};
            p.frontArm = arm[i];
            p.aim = aim[i];
            p.lean = lean[i];
            p.step = i >= 2 ? 6 : 2;
            *effect = (i == 2 || i == 3) ? (i == 2 ? 0.8 : 1.0) : (i == 4 ? 0.4 : 0);
            break;
        }
        case Style::Thrust: {
            static const double arm[6] = {40, 30, 80, 92, 70, 40}, lean[6] = {-6, -8, 10, 14, 6, 0};
            p.frontArm = arm[i];
            // Levels the weapon at 2 degrees while it is driven forward in frames 2 to 4. It is
            // tilted up at 40 before the thrust and in the last frame.
            p.aim = i >= 2 && i <= 4 ? 2 : 40;
            p.lean = lean[i];
            p.step = i >= 2 ? 8 : 3;
            p.backArm = -20 + lean[i];
            *effect = (i == 2 || i == 3) ? 1 : 0;
            break;
        }
        case Style::Bow:
        case Style::Crossbow: {
            // The string is drawn over frames 0 to 2, held in frame 3 and let go in frame 4. The
            // other values follow that moment: the arrow is gone, the recoil starts and the effect
            // is at full strength from i = 4. Moving the release means moving all of those tests
            // together.
            static const double draw[6] = {0.2, 0.6, 1, 1, 0, 0};
            if (u.style == Style::Bow) {
                p.frontArm = i < 5 ? 88 : 50;
                p.aim = 90;
                // The drawing arm follows the string: 81.6 degrees at a draw of 0.2 and 88 at full
                // draw, level with the bow arm. After the release it drops to 40.
                p.backArm = i < 4 ? 80 + draw[i] * 8 : 40;
            } else {
                p.aim = i < 5 ? 0 : 5;
            }
            p.bowDraw = draw[i];
            p.arrowNocked = i < 4;
            p.glow = i == 2 || i == 3 ? 0.6 : 0;
            p.recoil = i == 4 ? 3 : 0;
            p.lean = i == 4 ? -4 : 0;
            *effect = i == 4 ? 1 : (i == 5 ? 0.4 : 0);
            break;
        }
        case Style::Staff:
        case Style::Sceptre: {
            static const double arm[6] = {50, 80, 100, 95, 70, 40}, glow[6] = {0.3, 0.6, 0.9, 1, 0.5, 0.3};
            p.frontArm = arm[i];
            // The staff tips forward from upright and arrives at 45 degrees when t = 0.625. In
            // frame 3, where the effect peaks, t is 0.6 and the angle is already 46.8.
            p.aim = Lerp(90, 45, std::min(1.0, t * 1.6));
            p.glow = glow[i];
            p.backArm = 10 + 30 * std::sin(t * M_PI);
            p.lean = 6 * std::sin(t * M_PI);
            // Orb casters use both hands, so the back arm follows the front one at 80 percent (100
            // gives 80) instead of the gentle sweep set above. The orbs swing out by up to 30
            // percent and come back.
            if (u.look.floatOrbs) {
                p.orbRadius = 1 + 0.3 * std::sin(t * M_PI);
                p.frontArm = arm[i];
                p.backArm = arm[i] * 0.8;
            }
            *effect = (i == 3) ? 1 : (i == 4 ? 0.6 : 0);
            break;
        }
        case Style::Book: {
            // Arms, glow and lean all follow half a sine wave, which is 0 at the first and last
            // frame and highest in the middle. The gesture thus ends where it began, 5 degrees
            // above the resting front arm.
            p.frontArm = 60 + 30 * std::sin(t * M_PI);
            p.aim = 10;
            p.glow = std::sin(t * M_PI);
            p.backArm = 20 + 70 * std::sin(t * M_PI);
            p.lean = 4 * std::sin(t * M_PI);
            *effect = (i == 3) ? 1 : (i == 4 ? 0.6 : 0);
            break;
        }
        case Style::Musket:
        case Style::Gatling: {
            p.aim = 0;
            p.spin = t * 2;
            // Kick and flash share the same even and odd rhythm, so the gun jumps back in the
            // frames with the strong flash. DrawGunAttack relies on this when it scales the recoil
            // by stage.
            p.recoil = i % 2 == 0 ? 3 : 0.5;
            p.lean = -2;
            *effect = i % 2 == 0 ? 1 : 0.45;
            break;
        }
        case Style::Fists: {
            static const double arm[6] = {30, 20, 85, 95, 70, 55}, lean[6] = {-4, -8, 10, 16, 8, 0};
            p.frontArm = arm[i];
            p.aim = 0;
            p.lean = lean[i];
            p.step = i >= 2 ? 8 : 4;
            p.backArm = 40 - lean[i];
            p.glow = i >= 2 && i <= 3 ? 1 : 0.3;
            *effect = (i == 3) ? 1 : (i == 4 ? 0.5 : 0);
            break;
        }
        case Style::Daggers: {
            // The hands stab in turn: the front arm reaches 95 in frame 1, the back arm in frame
            // 3. The test for more than 80 below picks out the stabbing hand and levels its blade,
            // while the other stays tilted.
            static const double fa[6] = {30, 95, 40, 30, 40, 35}, ba[6] = {20, 10, 30, 95, 40, 25};
            p.frontArm = fa[i];
            p.backArm = ba[i];
            p.aim = fa[i] > 80 ? 0 : 20;
            p.backAim = ba[i] > 80 ? 0 : -20;
            p.lean = (i == 1 || i == 3) ? 12 : 2;
            p.step = 6;
            *effect = (i == 1 || i == 3) ? 1 : 0;
            break;
        }
        case Style::Katana: {
            // The blade starts low, at -40 and -60 degrees, as for a draw from the hip. It then
            // rises through the cut to 60, and the last frame brings it back to -20, near the
            // resting -35.
            static const double arm[6] = {5, 10, 70, 110, 90, 30}, aim[6] = {-40, -60, 10, 40, 60, -20};
            p.frontArm = arm[i];
            p.aim = aim[i];
            p.lean = i == 0 || i == 1 ? 10 : (i == 2 || i == 3 ? 14 : 4);
            p.step = i >= 2 ? 10 : 6;
            p.backArm = i >= 2 ? -30 : 10;
            *effect = (i == 2 || i == 3) ? (i == 3 ? 1 : 0.8) : (i == 4 ? 0.35 : 0);
            break;
        }
    }
    return p;
}

// Draws the effect for one attack frame over the finished figure. It has to get the same pose that
// DrawFigure got, because the hand and weapon tip are worked out from it again. The strength e
// scales both the opacity and, in many cases, the size, and frames with e at 0 draw nothing.
void DrawAttackEffect(Canvas& c, const UnitLook& u, const Pose& p, double fx, double fy, int i, double e) {
    if (e <= 0) return;
    const Look& l = u.look;
    double s = l.scale;
    Point tip = units::WeaponTip(fx, fy, l, p);
    Point hand = units::FrontHand(fx, fy, l, p);
    switch (u.style) {
        case Style::Sword: {
            double r = (l.weapon == Weapon::Greatsword ? 48 : 34) * s;
            // The arc begins at -110 in each frame but ends at -20 in frame 2 and at 70
            // afterwards, so the trail appears to grow behind the blade: 90 degrees, then 180.
            double a1 = i == 2 ? -20 : 70;
            units::SlashArc(c, fx + 4 * s, fy - 48 * s, r, -110, a1, 11 * s, l.accent, e);
            break;
        }
        case Style::Thrust:
            c.Line(tip.x - 30 * s, tip.y, tip.x + 12 * s, tip.y, Stroke(l.accent.WithAlpha(0.7 * e), 5 * s));
            c.Line(tip.x - 18 * s, tip.y - 6 * s, tip.x + 4 * s, tip.y - 6 * s,
                   Stroke(Colour{1, 1, 1, 0.7 * e}, 2 * s));
            c.Line(tip.x - 18 * s, tip.y + 6 * s, tip.x + 4 * s, tip.y + 6 * s,
                   Stroke(Colour{1, 1, 1, 0.7 * e}, 2 * s));
            units::CastGlow(c, tip.x, tip.y, 12 * s, l.accent, e);
            break;
        case Style::Bow:
        case Style::Crossbow: {
            double x0 = u.style == Style::Bow ? hand.x + 6 * s : tip.x, y0 = u.style == Style::Bow ? hand.y : tip.y;
            // The streak shortens as it fades: 40 px at the shot in frame 4 and 16 px in frame 5,
            // both times the figure scale.
            c.Line(x0, y0, x0 + 40 * s * e, y0, Stroke(l.accent.WithAlpha(0.8 * e), 3 * s));
            units::CastGlow(c, x0 + 6 * s, y0, 12 * s, l.accent, e);
            break;
        }
        case Style::Staff:
        case Style::Sceptre:
        case Style::Book: {
            // Default spell point: the weapon tip, or a spot 28 px ahead and 52 px up for
            // empty-handed casters. The book replaces it on the next line with a point above the
            // front hand.
            Point at = l.weapon == Weapon::None ? Point{fx + 28 * s, fy - 52 * s} : tip;
            if (u.style == Style::Book) at = {hand.x + 6 * s, hand.y - 16 * s};
            Colour mc = u.style == Style::Book ? l.accent : l.orb;
            units::CastGlow(c, at.x, at.y, 22 * s * e, mc, e);
            for (int k = 0; k < 6; ++k) {
                // Six rays, 60 degrees apart, and adding i turns the star by one radian per frame
                // so that it seems to flicker.
                double a = k * M_PI / 3 + i;
                // The inner end is fixed at 8 and the outer end is 18 * e, so a ray keeps pointing
                // outwards while e is above about 0.44. AttackPose supplies 1 and 0.6 here, and
                // 0.6 gives 10.8.
                c.Line(at.x + std::cos(a) * 8 * s, at.y + std::sin(a) * 8 * s, at.x + std::cos(a) * 18 * s * e,
                       at.y + std::sin(a) * 18 * s * e, Stroke(l.accent.WithAlpha(0.8 * e), 1.8 * s));
            }
            if (u.style == Style::Book)
                Glyphs::DrawSuit(c, Suit::Heart, at.x, at.y - 4 * s, 12 * s * e + 2, l.accent, palette::kOutline, 1.2);
            break;
        }
        case Style::Musket:
        case Style::Gatling:
            units::MuzzleFlash(c, tip.x + 2 * s, tip.y, (8 + 6 * e) * s * (0.6 + 0.4 * p.heat + 0.2),
                               l.accent.Mix(Colour::Hex("#ffae3a"), 0.4), 0);
            break;
        case Style::Fists: {
            Point f = hand;
            c.Circle(f.x + 6 * s, f.y, 16 * s * e, Fill(c.Glow(f.x + 6 * s, f.y, 16 * s * e, l.accent, 0.9 * e)));
            c.Ellipse(f.x + 14 * s, f.y, 6 * s * e, 14 * s * e, Stroke(Colour{1, 1, 1, 0.8 * e}, 2 * s));
            break;
        }
        case Style::Daggers:
            c.Line(tip.x - 20 * s, tip.y - 4 * s, tip.x + 8 * s, tip.y + 2 * s,
                   Stroke(l.accent.WithAlpha(0.85 * e), 3.5 * s));
            shapes::Sparkle(c, tip.x + 6 * s, tip.y + 2 * s, 7 * s, Colour{1, 1, 1, 1}, e);
            break;
        case Style::Katana:
            // Runs from a positive angle to a negative one, the reverse of the sword's arc, to go
            // with the rising cut. Frame 2 spans 80 degrees and the later frames 160. A thinner
            // white arc outside it forms the edge.
            units::SlashArc(c, fx + 6 * s, fy - 42 * s, 40 * s, i == 2 ? 40 : 60, i == 2 ? -40 : -100, 9 * s, l.accent,
                            e);
            units::SlashArc(c, fx + 6 * s, fy - 42 * s, 46 * s, i == 2 ? 50 : 70, i == 2 ? -20 : -80, 4 * s,
                            Colour{1, 1, 1, 1}, e * 0.8);
            break;
    }
}

// One frame of the resting loop, painted from back to front: glow, ground shadow, figure. The
// canvas is 0.77 of the plain width, since no weapon is swung here.
Canvas DrawIdle(const UnitLook& u, int frame, int n) {
    Frame f = NewFrame(u, 0.77);
    // Divides by n, not n - 1: the moment t = 1 looks the same as t = 0, and drawing both would
    // make the loop stall for a frame.
    double t = static_cast<double>(frame) / n;
    Pose p = IdlePose(u, t);
    TierGlow(f.c, u, f.fx, f.fy, t);
    units::GroundShadow(f.c, f.fx, f.fy, 22 * u.look.scale);
    units::DrawFigure(f.c, f.fx, f.fy, u.look, p);
    return f.c;
}

Canvas DrawAttack(const UnitLook& u, int frame, int n) {
    // Lances and spears reach far forward, so thrusting units get a canvas 30 percent wider.
    Frame f = NewFrame(u, u.style == Style::Thrust ? 1.3 : 1.0);
    double e = 0;
    Pose p = AttackPose(u, frame, n, &e);
    TierGlow(f.c, u, f.fx, f.fy, static_cast<double>(frame) / n);
    units::GroundShadow(f.c, f.fx, f.fy, 22 * u.look.scale);
    units::DrawFigure(f.c, f.fx, f.fy, u.look, p);
    DrawAttackEffect(f.c, u, p, f.fx, f.fy, frame, e);
    return f.c;
}

// Skills: a charge with an aura at the feet and rising motes, then the unit's flourish.
// Room above the head for what a skill raises there.
double SkillHeadroom(Style st) {
    // The result is the tall factor for NewFrame. Since the feet stay at 85 percent of the height,
    // most of the added room ends up above the figure: at scale 1 a factor of 1.3 raises the
    // height from 136 to 177, which gives about 35 px more above the feet and 6 more below.
    switch (st) {
        case Style::Staff:
        case Style::Sceptre:
        case Style::Book:
            return 1.3;
        case Style::Sword:
        case Style::Katana:
        case Style::Thrust:
            return 1.15;
        default:
            return 1.0;
    }
}

// One skill frame. The ground effects go down first, then a pose is chosen by style, the figure is
// drawn, and a second switch adds the flourish at the hand or tip of that pose. Many cases change
// from charge to release at t = 0.6; with eight frames t is frame / 7, so frames 0 to 4 charge and
// 5 to 7 release.
Canvas DrawSkill(const UnitLook& u, int frame, int n) {
    Frame f = NewFrame(u, u.style == Style::Thrust ? 1.3 : 1.0, SkillHeadroom(u.style));
    const Look& l = u.look;
    double s = l.scale;
    double t = static_cast<double>(frame) / (n - 1);
    TierGlow(f.c, u, f.fx, f.fy, t);
    // Charge rises evenly and is full at t = 0.625. Release stays 0 until 0.55, then follows half
    // a sine that peaks at 0.775 and is back at 0 in the last frame. In an eight-frame skill it is
    // about 0.15, 0.91, 0.84 and 0 for frames 4 to 7.
    double charge = std::min(1.0, t * 1.6), release = t > 0.55 ? std::sin((t - 0.55) / 0.45 * M_PI) : 0;
    units::GroundShadow(f.c, f.fx, f.fy, 22 * s);
    units::AuraRing(f.c, f.fx, f.fy, (18 + 14 * charge) * s, l.accent, 0.4 + 0.6 * charge);
    Pose p = RestPose(u.style);
    p.capeWave = Wave(t) * 1.2;
    p.orbPhase = t * 1.5;
    p.orbRadius = 1 + 0.5 * charge;
    if (l.floatOrbs) p.lift = 4 + 6 * charge;
    double glowR = 0;
    // Chest height. This glow is painted before the figure so that it shines from behind, and it
    // appears while glowR is above 0, which the sword and katana cases bring about during the
    // charge.
    Point glowAt{f.fx, f.fy - 50 * s};
    switch (u.style) {
        case Style::Sword:
        case Style::Katana:
            if (t < 0.6) {
                p.frontArm = Lerp(40, 170, charge);
                p.aim = Lerp(60, 95, charge);
                p.lean = -4 * charge;
                p.glow = charge;
            } else {
                // The swing starts from about where the charge left off: frame 4 has the arm at
                // 159 degrees. From there it falls to 130 in frame 5 and reaches 30 in frame 7.
                p.frontArm = Lerp(170, 30, (t - 0.6) / 0.4);
                p.aim = Lerp(95, -30, (t - 0.6) / 0.4);
                p.lean = 12;
                p.step = 8;
            }
            glowR = t < 0.6 ? 18 * charge : 0;
            break;
        case Style::Thrust:
            // The weapon is held upright and lifted during the charge, then switches straight to a
            // level thrust with no frames in between. The changes of aim, lean and step share the
            // 0.6 limit so that they happen together.
            p.frontArm = t < 0.6 ? Lerp(22, 150, charge) : 92;
            p.aim = t < 0.6 ? 90 : 0;
            p.lean = t < 0.6 ? -6 : 16;
            p.step = t < 0.6 ? 2 : 10;
            break;
        case Style::Bow:
            p.frontArm = 100;
            p.aim = 90 + 10;
            p.backArm = 90;
            p.bowDraw = std::min(1.0, t * 2);
            p.arrowNocked = t < 0.6;
            p.glow = charge;
            p.lean = -6;
            break;
        case Style::Crossbow:
            p.aim = t < 0.6 ? 20 * charge : 5;
            p.bowDraw = t < 0.6 ? 1 : 0;
            p.arrowNocked = t < 0.6;
            p.glow = charge;
            p.recoil = t >= 0.6 ? 4 : 0;
            break;
        case Style::Staff:
        case Style::Sceptre:
            p.frontArm = Lerp(28, 125, charge);
            p.aim = 80;
            p.glow = 0.5 + 0.5 * charge;
            p.backArm = Lerp(-10, 110, charge);
            // Empty-handed casters throw both arms higher, to 150 and 140 instead of 125 and 110,
            // because their spell gathers above the head and not at a staff tip.
            if (l.weapon == Weapon::None) {
                p.frontArm = Lerp(28, 150, charge);
                p.backArm = Lerp(-10, 140, charge);
            }
            p.lean = -4 * charge;
            break;
        case Style::Book:
            p.frontArm = Lerp(55, 150, charge);
            p.backArm = Lerp(20, 150, charge);
            p.glow = charge;
            p.aim = 80;
            break;
        case Style::Musket:
        case Style::Gatling:
            p.aim = 0;
            p.heat = 1 - t;
            p.spin = 0;
            p.lean = -4;
            p.backArm = 40;
            break;
        case Style::Fists:
            if (t < 0.6) {
                p.frontArm = Lerp(55, 100, charge);
                p.backArm = Lerp(35, 100, charge);
                p.aim = 90;
                p.glow = charge;
                // Positive bob is downwards, so the body sinks up to 2 px while the legs spread: a
                // crouch before the punch.
                p.bob = 2 * charge;
                p.step = 10 * charge;
            } else {
                p.frontArm = 92;
                p.aim = 0;
                p.backArm = -30;
                p.lean = 14;
                p.step = 12;
                p.glow = 1;
            }
            break;
        case Style::Daggers:
            p.frontArm = Lerp(35, 120, charge);
            p.backArm = Lerp(25, 130, charge);
            p.aim = -30;
            p.backAim = -40;
            p.lean = 10 * charge;
            p.step = 8;
            break;
    }
    // Ghost after-images for the quick units.
    if (u.style == Style::Daggers && t > 0.4) {
        for (int k = 1; k <= 2; ++k) {
            // The copies sit 10 and 20 px behind (times the scale) with opacity 0.25 and 0.125.
            // They are drawn before the real figure so that it covers them, and each Push needs
            // its Pop or the shift would carry over to everything drawn later.
            f.c.Push(Translate(-k * 10 * s, 0), 0.25 / k);
            units::DrawFigure(f.c, f.fx, f.fy, l, p);
            f.c.Pop();
        }
    }
    if (glowR > 0) units::CastGlow(f.c, glowAt.x, glowAt.y, glowR * s * 2, l.accent, 0.5 * charge);
    units::DrawFigure(f.c, f.fx, f.fy, l, p);
    // Taken after the last change to the pose. Altering the pose below this point would separate
    // the flourish from the drawn weapon.
    Point tip = units::WeaponTip(f.fx, f.fy, l, p);
    Point hand = units::FrontHand(f.fx, f.fy, l, p);
    // Flourish.
    switch (u.style) {
        case Style::Sword:
        case Style::Katana:
            if (t < 0.6)
                units::CastGlow(f.c, tip.x, tip.y, 16 * s * charge, l.accent, charge);
            else {
                // Release is 0 in the last frame, so the added 0.3 keeps a fading slash visible
                // there. The thrust and the fist flourishes do the same.
                double e = release + 0.3;
                units::SlashArc(f.c, f.fx + 4 * s, f.fy - 50 * s, 50 * s, -120, 90, 16 * s, l.accent, e);
                units::SlashArc(f.c, f.fx + 4 * s, f.fy - 50 * s, 40 * s, -100, 70, 8 * s, Colour{1, 1, 1, 1}, e * 0.8);
            }
            break;
        case Style::Thrust:
            if (t >= 0.6) {
                double e = release + 0.3;
                // Three streaks that draw together towards the tip: the outer ones start 7 px off
                // the centre line and end 3 px off it. The middle one is twice as thick.
                for (int k = -1; k <= 1; ++k)
                    f.c.Line(tip.x - 40 * s, tip.y + k * 7 * s, tip.x + 10 * s, tip.y + k * 3 * s,
                             Stroke(l.accent.WithAlpha(0.7 * e), (k == 0 ? 6 : 3) * s));
                units::CastGlow(f.c, tip.x, tip.y, 22 * s, l.accent, e);
            } else {
                units::CastGlow(f.c, tip.x, tip.y, 14 * s * charge, l.accent, charge);
            }
            break;
        case Style::Bow:
        case Style::Crossbow:
            if (t >= 0.6) {
                Point a = u.style == Style::Bow ? Point{hand.x + 8 * s, hand.y} : tip;
                f.c.Line(a.x, a.y, a.x + 50 * s, a.y, Stroke(l.accent.WithAlpha(0.85), 6 * s * (release + 0.3)));
                f.c.Line(a.x, a.y, a.x + 50 * s, a.y, Stroke(Colour{1, 1, 1, 0.9}, 2 * s));
            }
            units::CastGlow(f.c, u.style == Style::Bow ? hand.x + 6 * s : tip.x, u.style == Style::Bow ? hand.y : tip.y,
                            18 * s * charge, l.accent, charge);
            break;
        case Style::Staff:
        case Style::Sceptre: {
            // Without a weapon the orb of light hangs above the raised hands and climbs with the
            // hover: 108 px up at the start of the elementalist's skill and 114 at full charge,
            // times the scale.
            Point at = l.weapon == Weapon::None ? Point{f.fx + 2 * s, f.fy - (104 + p.lift) * s} : tip;
            units::CastGlow(f.c, at.x, at.y, (12 + 12 * charge) * s, l.orb, 0.5 + 0.5 * charge);
            if (u.style == Style::Sceptre) {
                // A clock face ring behind the raised sceptre: time stands still.
                double r = 26 * s * charge;
                f.c.Circle(at.x, at.y, r, Stroke(l.accent.WithAlpha(0.8 * charge), 2.5 * s));
                // Twelve hour marks at steps of 30 degrees, each from 80 percent of the radius out
                // to the rim. The radius grows with the charge, so in frame 0 the dial is still a
                // point.
                for (int k = 0; k < 12; ++k) {
                    double a = k * M_PI / 6;
                    f.c.Line(at.x + std::cos(a) * r * 0.8, at.y + std::sin(a) * r * 0.8, at.x + std::cos(a) * r,
                             at.y + std::sin(a) * r, Stroke(Colour{1, 1, 1, 0.8 * charge}, 1.6 * s));
                }
                // Begins pointing straight up, which is -pi/2 with y downwards, and moves on by
                // 0.6 radian, about 34 degrees, over the whole skill.
                double ha = -M_PI / 2 + t * 0.6;
                f.c.Line(at.x, at.y, at.x + std::cos(ha) * r * 0.7, at.y + std::sin(ha) * r * 0.7,
                         Stroke(Colour{1, 1, 1, charge}, 2 * s));
            }
            break;
        }
        case Style::Book:
            // Needs the 1.3 from SkillHeadroom. At the priest's scale of 0.942 this centre lies
            // about 44 px below the top edge; with the plain height it would be about 11 px, and
            // the glow of up to 24 px would be cut off.
            units::CastGlow(f.c, f.fx + 2 * s, f.fy - 104 * s, 26 * s * charge, l.accent, charge);
            Glyphs::DrawSuit(f.c, Suit::Heart, f.fx + 2 * s, f.fy - 104 * s, (6 + 12 * charge) * s, l.accent,
                             palette::kOutline, 1.4);
            break;
        case Style::Musket:
        case Style::Gatling: {
            // Overheat: steam puffs rise off the barrels.
            for (int k = 0; k < 4; ++k) {
                double u2 = std::fmod(t + k * 0.25, 1.0);
                double x = tip.x - (10 + k * 7) * s, y = tip.y - 6 * s - u2 * 40 * s;
                f.c.Circle(
                    x + Wave(u2) * 4 * s, y, (5 + u2 * 9) * s,
                    FillStroke(Colour{0.92, 0.92, 0.95, 0.75 * (1 - u2)}, Colour{0.5, 0.5, 0.55, 0.4 * (1 - u2)}, 1));
            }
            break;
        }
        case Style::Fists:
            if (t >= 0.6) {
                double e = release + 0.3;
                f.c.Circle(hand.x + 12 * s, hand.y, 26 * s,
                           Fill(f.c.Glow(hand.x + 12 * s, hand.y, 26 * s, l.accent, 0.9 * e)));
                Glyphs::DrawSuit(f.c, Suit::Heart, hand.x + 12 * s, hand.y, 20 * s * e, l.accent.Shade(0.3),
                                 palette::kOutline, 1.4);
                f.c.Ellipse(hand.x + 20 * s, hand.y, 8 * s, 24 * s * e, Stroke(Colour{1, 1, 1, 0.8 * e}, 2.4 * s));
            } else {
                units::CastGlow(f.c, hand.x, hand.y, 14 * s * charge, l.accent, charge);
            }
            break;
        case Style::Daggers:
            // Starts together with the after-images, at frame 3 of eight. The cuts are faint at
            // first, with an opacity of 0.2, since release is still 0, and they peak at about 0.93
            // in frame 5.
            if (t > 0.4) {
                for (int k = 0; k < 3; ++k) {
                    double y0 = f.fy - (30 + k * 14) * s;
                    f.c.Line(f.fx + 10 * s, y0 + 8 * s, f.fx + 50 * s, y0 - 8 * s,
                             Stroke(l.accent.WithAlpha(0.8 * release + 0.2), 3 * s));
                }
            }
            break;
    }
    // The seed is the same for all frames of a unit and t alone moves on, so the frames show one
    // set of motes in motion. Putting the frame number into the seed would break that.
    units::Motes(f.c, u.name + "-skill", f.fx, f.fy - 4 * s, 24 * s, t, l.accent, 7);
    return f.c;
}

// The Emperor's single-target attack: the sceptre is swept down and a heavy blast is called.
Canvas DrawEmperorAttackSub(const UnitLook& u, int frame, int n) {
    // Frames 0 to 2 lift and charge the sceptre, frames 3 to 5 strike. The arm table has six
    // entries, so the frame count passed by Register has to stay at six or below.
    Frame f = NewFrame(u, 1.35);
    const Look& l = u.look;
    double s = l.scale, t = static_cast<double>(frame) / (n - 1);
    Pose p = RestPose(u.style);
    static const double arm[6] = {60, 130, 140, 80, 50, 35};
    p.frontArm = arm[frame];
    p.aim = frame < 3 ? 85 : 5;
    // The glow climbs 0.5, 0.75, 1 during the charge and falls to about 0.58, 0.44 and 0.3 after
    // the blow. It also sets the size of the light at the sceptre tip further down.
    p.glow = frame < 3 ? 0.5 + frame * 0.25 : 1 - t * 0.7;
    p.lean = frame >= 3 ? 10 : -4;
    p.capeWave = Wave(t);
    p.step = frame >= 3 ? 6 : 2;
    TierGlow(f.c, u, f.fx, f.fy, t);
    units::GroundShadow(f.c, f.fx, f.fy, 22 * s);
    units::AuraRing(f.c, f.fx, f.fy, 26 * s, l.accent, frame < 3 ? 0.3 + frame * 0.2 : 0.7 - (frame - 3) * 0.2);
    units::DrawFigure(f.c, f.fx, f.fy, l, p);
    Point tip = units::WeaponTip(f.fx, f.fy, l, p);
    // The charge gathers at the sceptre, then a heavy bolt of light is hurled forward.
    units::CastGlow(f.c, tip.x, tip.y, (10 + 6 * p.glow) * s, l.orb, p.glow);
    if (frame >= 3) {
        // While the bolt fades through 1, 0.67 and 0.33 its reach grows through 30, 42 and 54 px,
        // times the scale, so the light seems to fly off forwards.
        double e = 1 - (frame - 3) / 3.0, reach = (30 + (frame - 3) * 12) * s;
        // The bolt's end is held at least 10 px inside the right edge, so the longest reach
        // doesn't run off the canvas.
        Point end{std::min(tip.x + reach, f.c.Width() - 10.0), tip.y};
        for (int k = 0; k < 2; ++k) {
            // The last argument differs for each frame and strand (21 and 52 in frame 3). It lets
            // the jagged line change from frame to frame while a rebuild gives the same picture.
            auto bolt = shapes::BoltPoints(tip, end, 6, 0.22, frame * 7 + k * 31);
            f.c.Polyline(bolt, Stroke(l.orb.WithAlpha(e), (k ? 2.5 : 4.5) * s));
            f.c.Polyline(bolt, Stroke(Colour{1, 1, 1, e}, 1.4 * s));
        }
        units::CastGlow(f.c, end.x, end.y, 14 * s, l.orb, e);
    }
    return f.c;
}

// ---- the Elementalist's skill form: hovering higher, orbs flying wide, eyes and hands alight ----

UnitLook SkillForm(UnitLook u) {
    // Works on its own copy, so the normal look stays as it was. Colours are derived from the
    // unit's orb, which keeps base unit and skin distinct. Name, suit, rank and style are
    // untouched here; Register gives the copy its new name.
    u.look.glowingEyes = true;
    u.look.hair = u.look.orb.Shade(0.3);
    u.look.hatTrim = Colour{1, 1, 1, 1};
    u.look.body = u.look.body.Mix(u.look.orb, 0.35);
    u.look.hasCape = true;
    u.look.cape = u.look.orb.Shade(-0.3);
    u.look.capeLining = Colour{1, 1, 1, 1};
    return u;
}

// The ordinary idle pose with the lift, arms, cape and orb circle replaced by wider and higher
// ones. The fixed arm angles also remove the small breathing sway that IdlePose gave them.
Canvas DrawFormIdle(const UnitLook& u, int frame, int n) {
    Frame f = NewFrame(u, 0.85);
    double t = static_cast<double>(frame) / n, s = u.look.scale;
    Pose p = IdlePose(u, t);
    // Hovers between 7 and 13 px, clearly above the 1 to 5 px of the normal idle. The ground
    // shadow is narrower to match.
    p.lift = 10 + 3 * Wave(t);
    p.orbRadius = 1.4;
    p.orbPhase = t;
    p.frontArm = 60;
    p.backArm = 50;
    p.capeWave = Wave(t) * 1.4;
    units::GroundShadow(f.c, f.fx, f.fy, 16 * s);
    units::AuraRing(f.c, f.fx, f.fy, 24 * s, u.look.accent, 0.6 + 0.2 * Wave(t));
    units::DrawFigure(f.c, f.fx, f.fy, u.look, p);
    units::Motes(f.c, u.name + "-form", f.fx, f.fy - 10 * s, 26 * s, t, u.look.orb, 6);
    return f.c;
}

// Starts from IdlePose, not AttackPose, so that the form keeps its hover. Orbs, arms and lean
// swell with half a sine and return to the values they began with.
Canvas DrawFormAttack(const UnitLook& u, int frame, int n) {
    Frame f = NewFrame(u);
    double t = static_cast<double>(frame) / (n - 1), s = u.look.scale;
    Pose p = IdlePose(u, t);
    p.lift = 10;
    p.orbRadius = 1.4 + 0.4 * std::sin(t * M_PI);
    p.orbPhase = t;
    p.frontArm = 60 + 40 * std::sin(t * M_PI);
    p.backArm = 50 + 40 * std::sin(t * M_PI);
    p.lean = 8 * std::sin(t * M_PI);
    units::GroundShadow(f.c, f.fx, f.fy, 16 * s);
    units::AuraRing(f.c, f.fx, f.fy, 24 * s, u.look.accent, 0.7);
    units::DrawFigure(f.c, f.fx, f.fy, u.look, p);
    Point hand = units::FrontHand(f.fx, f.fy, u.look, p);
    double e = std::sin(t * M_PI);
    static const Colour kEl[3] = {Colour::Hex("#ff6a3a"), Colour::Hex("#3fb0ff"), Colour::Hex("#6ad04a")};
    for (int k = 0; k < 3; ++k) {
        double y = hand.y + (k - 1) * 10 * s;
        // The three element colours move on by one place each frame. The extra 1 keeps the radius
        // above zero in the first and last frame, where e is practically 0.
        units::CastGlow(f.c, hand.x + (8 + 10 * e) * s, y, 10 * s * e + 1, kEl[(k + frame) % 3], e);
    }
    return f.c;
}

// Turning into the skill form (and back): a spiral of the four elements wraps the figure.
Canvas DrawFormChange(const UnitLook& normal, const UnitLook& form, int frame, int n) {
    double t = static_cast<double>(frame) / (n - 1);
    // The look changes halfway: of eight frames, 0 to 3 show the normal unit and 4 to 7 the form.
    // Both have the same scale, because SkillForm doesn't alter it, so canvas size and feet stay
    // put across the change.
    const UnitLook& u = t < 0.5 ? normal : form;
    Frame f = NewFrame(u, 1.0, 1.3);
    double s = u.look.scale;
    Pose p = IdlePose(u, t);
    // Joins the neighbouring animations: 3 px is the lift of the normal idle at its first frame,
    // and 10 px that of the form idle.
    p.lift = Lerp(3, 10, t);
    p.orbRadius = 1 + 1.2 * std::sin(t * M_PI);
    p.orbPhase = t * 2;
    p.frontArm = Lerp(28, 150, std::sin(t * M_PI));
    p.backArm = p.frontArm;
    units::GroundShadow(f.c, f.fx, f.fy, 18 * s);
    units::AuraRing(f.c, f.fx, f.fy, (16 + 16 * t) * s, u.look.accent, 0.4 + 0.6 * std::sin(t * M_PI));
    units::DrawFigure(f.c, f.fx, f.fy, u.look, p);
    static const Colour kEl[4] = {Colour::Hex("#ff6a3a"), Colour::Hex("#3fb0ff"), Colour::Hex("#6ad04a"),
                                  Colour::Hex("#f0f6ff")};
    double flash = std::sin(t * M_PI);
    for (int k = 0; k < 16; ++k) {
        // Each of the 16 sparkles stands 0.9 radian further round and 5.5 px higher than the last,
        // which makes a spiral up to 82.5 px, times the scale. It turns by 8 radians during the
        // change, while its width opens and closes with flash.
        double a = k * 0.9 + t * 8, h = k * 5.5 * s;
        double x = f.fx + std::cos(a) * 26 * s * flash, y = f.fy - h;
        shapes::Sparkle(f.c, x, y, 4 * s * flash + 0.5, kEl[k % 4], flash);
    }
    // With eight frames this is frame 4, the first one that shows the form, so the white burst
    // hides the jump between the two looks.
    if (frame == n / 2)
        f.c.Circle(f.fx, f.fy - 50 * s, 40 * s, Fill(f.c.Glow(f.fx, f.fy - 50 * s, 40 * s, Colour{1, 1, 1, 1}, 0.8)));
    return f.c;
}

// ---- the Machinegunner's firing stages: the barrels heat from steel to orange to white ----

double StageHeat(int stage) {
    // Maps stages 1 to 5 to heat 0, 0.25, 0.5, 0.75 and 1. The divisor belongs to the five stages
    // that Register loops over.
    return (stage - 1) / 4.0;
}

Canvas DrawGunIdle(const UnitLook& u, int stage, int frame, int n) {
    Frame f = NewFrame(u, 0.9);
    double t = static_cast<double>(frame) / n, s = u.look.scale, h = StageHeat(stage);
    Pose p = IdlePose(u, t);
    // At rest the barrels show at most 70 percent of the stage's heat, so firing looks hotter than
    // waiting.
    p.heat = h * 0.7;
    // At stage 1 the barrels stand still, and the higher the stage, the further they turn in one
    // loop.
    p.spin = t * h;
    units::GroundShadow(f.c, f.fx, f.fy, 24 * s);
    units::DrawFigure(f.c, f.fx, f.fy, u.look, p);
    if (stage >= 3) {
        Point tip = units::WeaponTip(f.fx, f.fy, u.look, p);
        // One puff at stage 3, two at stage 4 and three at stage 5. Each climbs 22 px, swells from
        // 3 to 8 and fades to nothing, so its return to the barrel when fmod wraps isn't noticed.
        for (int k = 0; k < stage - 2; ++k) {
            double u2 = std::fmod(t + k * 0.33, 1.0);
            f.c.Circle(tip.x - (6 + k * 8) * s, tip.y - 6 * s - u2 * 22 * s, (3 + u2 * 5) * s,
                       Fill(Colour{0.9, 0.9, 0.92, 0.55 * (1 - u2)}));
        }
    }
    return f.c;
}

// Firing frame for one heat stage. The pose comes from AttackPose, but heat, spin and recoil are
// then adjusted by stage, and the muzzle flash is drawn here with its own size instead of through
// DrawAttackEffect.
Canvas DrawGunAttack(const UnitLook& u, int stage, int frame, int n) {
    Frame f = NewFrame(u, 1.15);
    double s = u.look.scale, h = StageHeat(stage);
    double e = 0;
    Pose p = AttackPose(u, frame, n, &e);
    p.heat = 0.25 + h * 0.75;
    p.spin = frame / static_cast<double>(n) + h;
    // The kick grows with the stage: the 3 px of an even frame become 2.7 at stage 1 and 6.3 at
    // stage 5.
    p.recoil *= 0.6 + 0.3 * stage;
    units::GroundShadow(f.c, f.fx, f.fy, 24 * s);
    units::DrawFigure(f.c, f.fx, f.fy, u.look, p);
    Point tip = units::WeaponTip(f.fx, f.fy, u.look, p);
    Colour flash = u.look.accent.Mix(Colour::Hex("#ff8a2a"), h * 0.6);
    // Size 10 at stage 1 up to 22 at stage 5, times the scale. Odd frames show 60 percent of it,
    // in step with the weaker recoil that AttackPose gives them.
    units::MuzzleFlash(f.c, tip.x + 2 * s, tip.y, (7 + 3 * stage) * s * (frame % 2 == 0 ? 1 : 0.6), flash, 0);
    // Spent casings.
    for (int k = 0; k < stage; ++k) {
        // As many casings as the stage number, each a frame further along than the one before. A
        // casing drops 5 px per frame, from 28 to 13 px above the ground over four frames, and the
        // remainder then sends it back to the top. That way the loop has no gap.
        double cx = f.fx + (2 - k * 4) * s, cy = f.fy - (28 - ((frame + k) % n) * 5) * s;
        f.c.RoundRect(cx, cy, 3 * s, 1.6 * s, 0.6, FillStroke(palette::kGold, palette::kOutline, 0.6));
    }
    return f.c;
}

Canvas DrawGunSkill(const UnitLook& u, int stage, int frame, int n) {
    Frame f = NewFrame(u, 1.15);
    double s = u.look.scale, t = static_cast<double>(frame) / (n - 1);
    Pose p = RestPose(u.style);
    // The barrels cool during the skill and reach the floor of 0.1 in the last frame. A higher
    // stage begins hotter, while stage 1 begins at 0.6.
    p.heat = std::max(0.0, 1 - t * 1.1) * (0.5 + 0.5 * StageHeat(stage)) + 0.1;
    p.lean = -6 + 4 * Wave(t);
    p.bob = 1;
    p.blink = frame % 3 == 2 ? 1 : 0;
    units::GroundShadow(f.c, f.fx, f.fy, 24 * s);
    units::DrawFigure(f.c, f.fx, f.fy, u.look, p);
    Point tip = units::WeaponTip(f.fx, f.fy, u.look, p);
    for (int k = 0; k < 6; ++k) {
        // Six puffs spread evenly over the cycle, so some are always fresh while others fade out.
        // Each rises 50 px and drifts sideways on its own phase.
        double u2 = std::fmod(t + k / 6.0, 1.0);
        double x = tip.x - (4 + k * 6) * s + Wave(u2 + k * 0.2) * 5 * s, y = tip.y - 4 * s - u2 * 50 * s;
        f.c.Circle(x, y, (4 + u2 * 11) * s,
                   FillStroke(Colour{0.94, 0.94, 0.96, 0.8 * (1 - u2)}, Colour{0.55, 0.55, 0.6, 0.5 * (1 - u2)}, 1));
    }
    // A sweat drop and a red warning spark.
    f.c.Path(PathBuilder()
                 .MoveTo(f.fx + 18 * s, f.fy - 88 * s)
                 .QuadTo(f.fx + 22 * s, f.fy - 80 * s, f.fx + 18 * s, f.fy - 78 * s)
                 .QuadTo(f.fx + 14 * s, f.fy - 80 * s, f.fx + 18 * s, f.fy - 88 * s)
                 .Close()
                 .Str(),
             FillStroke(Colour::Hex("#9ad8ff"), palette::kOutline, 1));
    if (frame % 2 == 0) shapes::Sparkle(f.c, tip.x, tip.y - 8 * s, 8 * s, Colour::Hex("#ff5a2a"));
    return f.c;
}

// ---- the Mercenaryleader's weapon sets ----

Canvas DrawMercAttack(const UnitLook& u, Weapon w, Style st, int frame, int n) {
    // A copy, because the roster entry holds the idle weapon and style. Pose, effect and glow
    // below all read from v; using u by mistake would bring back the plain sword swing.
    UnitLook v = u;
    v.style = st;
    v.look.weapon = w;
    if (st == Style::Musket) v.look.backWeapons = true;
    Frame f = NewFrame(v, st == Style::Thrust ? 1.3 : 1.1);
    double e = 0;
    Pose p = AttackPose(v, frame, n, &e);
    if (st == Style::Musket) {
        // The musket fires once, in frame 2, so the steady rattle that AttackPose gives it is
        // replaced by a single kick of 5 px that settles over 2 to 0. The effect strength follows
        // the same frames.
        p.recoil = frame == 2 ? 5 : (frame == 3 ? 2 : 0);
        e = frame == 2 ? 1 : (frame == 3 ? 0.5 : 0);
    }
    TierGlow(f.c, v, f.fx, f.fy, static_cast<double>(frame) / n);
    units::GroundShadow(f.c, f.fx, f.fy, 24 * v.look.scale);
    units::DrawFigure(f.c, f.fx, f.fy, v.look, p);
    // With the Daggers style e is above 0 in frames 1 and 3. In the other frames the blades fall
    // through to DrawAttackEffect, which returns at once for e = 0.
    if (w == Weapon::Blade && e > 0) {
        // Both blades slash in an X.
        double s = v.look.scale;
        // The two arcs run in opposite directions, -100 to 40 and 100 to -30, and so cross in
        // front of the figure.
        units::SlashArc(f.c, f.fx + 6 * s, f.fy - 46 * s, 32 * s, -100, 40, 9 * s, v.look.accent, e);
        units::SlashArc(f.c, f.fx + 6 * s, f.fy - 46 * s, 28 * s, 100, -30, 7 * s, v.look.accent, e * 0.7);
    } else if (st == Style::Musket) {
        Point tip = units::WeaponTip(f.fx, f.fy, v.look, p);
        units::MuzzleFlash(f.c, tip.x + 2, tip.y, 14 * v.look.scale * e, v.look.accent, 0);
        if (frame >= 3)
            f.c.Circle(tip.x + 4, tip.y - 4 - frame * 2, 5 + frame * 1.5, Fill(Colour{0.9, 0.9, 0.92, 0.5}));
    } else {
        DrawAttackEffect(f.c, v, p, f.fx, f.fy, frame, e);
    }
    return f.c;
}

// Skill frame for one weapon set. Each branch draws the figure itself, after its pose is complete
// and before its effects, so a new branch has to do the same. Whatever is neither Blade nor
// Greatsword is treated as a spear.
Canvas DrawMercSkill(const UnitLook& u, Weapon w, Style st, int frame, int n) {
    UnitLook v = u;
    v.style = st;
    v.look.weapon = w;
    Frame f = NewFrame(v, st == Style::Thrust ? 1.4 : 1.2, 1.2);
    const Look& l = v.look;
    double s = l.scale, t = static_cast<double>(frame) / (n - 1);
    TierGlow(f.c, v, f.fx, f.fy, t);
    units::GroundShadow(f.c, f.fx, f.fy, 24 * s);
    units::AuraRing(f.c, f.fx, f.fy, (20 + 12 * t) * s, l.accent, 0.5 + 0.5 * std::sin(t * M_PI));
    Pose p = RestPose(st);
    p.capeWave = Wave(t);
    if (w == Weapon::Blade) {
        // A flurry: eight alternating cuts.
        p.frontArm = frame % 2 == 0 ? 100 : 30;
        p.backArm = frame % 2 == 0 ? 30 : 100;
        p.aim = frame % 2 == 0 ? 10 : -20;
        p.backAim = frame % 2 == 0 ? -20 : 10;
        p.lean = 10;
        p.step = 8;
        units::DrawFigure(f.c, f.fx, f.fy, l, p);
        for (int k = 0; k < 3; ++k) {
            // Three arcs 120 degrees apart, each 150 long, so they overlap. The whole group jumps
            // on by 47 degrees per frame, which gives each of the eight frames its own pattern.
            double a = frame * 47 + k * 120;
            units::SlashArc(f.c, f.fx + 24 * s, f.fy - 46 * s, (20 + k * 6) * s, a, a + 150, 6 * s, l.accent,
                            0.9 - k * 0.2);
        }
    } else if (w == Weapon::Greatsword) {
        // Sword storm: the blade is spun overhead, a whirlwind forms in front.
        p.frontArm = 160;
        // One full turn, from 180 down to -180, so the first and last frames show the blade at the
        // same angle. With eight frames it moves by about 51 degrees each time.
        p.aim = 180 - t * 360;
        p.lean = -4;
        p.step = 6;
        units::DrawFigure(f.c, f.fx, f.fy, l, p);
        for (int k = 0; k < 3; ++k) {
            // The whirlwind opens from 40 percent to its full size. Its arcs meanwhile make one
            // and a half turns.
            double r = (14 + k * 8) * s * (0.4 + 0.6 * t);
            double a = t * 540 + k * 90;
            units::SlashArc(f.c, f.fx + 34 * s, f.fy - 30 * s, r, a, a + 200, 5 * s, l.accent, 0.8);
        }
    } else {
        // Spear: crouch and a long charging thrust.
        if (t < 0.5) {
            p.frontArm = 40;
            p.aim = 20;
            p.lean = -10;
            p.step = 4;
            p.bob = 3;
        } else {
            p.frontArm = 95;
            p.aim = 0;
            p.lean = 18;
            p.step = 14;
        }
        units::DrawFigure(f.c, f.fx, f.fy, l, p);
        Point tip = units::WeaponTip(f.fx, f.fy, l, p);
        if (t >= 0.5) {
            // Starts near full strength, 0.91 in frame 4, and still has 0.4 in the last frame, so
            // the thrust stays visible to the end.
            double e = 1 - (t - 0.5) * 1.2;
            for (int k = -1; k <= 1; ++k)
                f.c.Line(tip.x - 50 * s, tip.y + k * 8 * s, tip.x + 14 * s, tip.y + k * 2 * s,
                         Stroke(l.accent.WithAlpha(0.8 * e), (k ? 3 : 6) * s));
            units::CastGlow(f.c, tip.x + 6 * s, tip.y, 20 * s, l.accent, e);
        } else {
            // Doubling t brings both radius and strength to their full value just as the thrust
            // begins at 0.5.
            units::CastGlow(f.c, tip.x, tip.y, 12 * s * t * 2, l.accent, t * 2);
        }
    }
    return f.c;
}

// ---- portraits for the poker board's unit preview (interface art) ----

Canvas DrawPortrait(const UnitLook& u) {
    Canvas c(200, 200, 1);
    Colour glow = palette::PatternLight(u.suit);
    c.Circle(100, 100, 96, Fill(c.Glow(100, 100, 96, glow, 0.55)));
    // Divides the unit's own scale out again so that all portraits show figures of the same size.
    // For the emperor k is about 1.346, and 1.346 * 1.3 is 1.75 again. A figure of 92 px thus
    // becomes about 161 px and fits above the feet line at 178.
    double k = 1.75 / u.look.scale;
    // Moves the origin to the feet and enlarges from there, which is why the shadow, glow and
    // figure below are drawn at (0, 0). Pop ends this before the canvas is returned.
    c.Push(Translate(100, 178) + " " + Scale(k));
    units::GroundShadow(c, 0, 0, 22 * u.look.scale);
    Pose p = IdlePose(u, 0);
    TierGlow(c, u, 0, 0, 0);
    units::DrawFigure(c, 0, 0, u.look, p);
    c.Pop();
    return c;
}

// Adds the animations of one unit to the registry, choosing the set by the beginning of its name.
// The lambdas capture the look by value: the roster is a local of AddUnitArt, and a reference
// would dangle if a lambda ran after that function returned.
void Register(Registry& r, const UnitLook& u, const std::function<UnitLook(const std::string&)>& find) {
    const std::string dir = "unit/Tower/" + u.name + "/" + u.name;
    // These counts have to agree with the literal 6 and 8 passed as n in the lambdas. If the
    // registry asked for more frames than n, t would pass 1 and the six-entry pose tables could be
    // read beyond their end.
    const int kIdle = 6, kAtk = 6, kSkl = 8;
    // Finding the text at position 0 is a starts-with test, so the base unit and its skin both
    // match. This unit gets an attack per weapon in place of the plain "_atk" and "_skl", and the
    // early return keeps those from being added. The gun has an attack but no skill.
    if (u.name.rfind("mercenaryleader", 0) == 0) {
        r.Add(dir + "_idle", kIdle, [u](int i) { return DrawIdle(u, i, 6); });
        r.Add(dir + "_atk_blade", 6, [u](int i) { return DrawMercAttack(u, Weapon::Blade, Style::Daggers, i, 6); });
        r.Add(dir + "_skl_blade", 8, [u](int i) { return DrawMercSkill(u, Weapon::Blade, Style::Daggers, i, 8); });
        r.Add(dir + "_atk_sword", 6, [u](int i) { return DrawMercAttack(u, Weapon::Greatsword, Style::Sword, i, 6); });
        r.Add(dir + "_skl_sword", 8, [u](int i) { return DrawMercSkill(u, Weapon::Greatsword, Style::Sword, i, 8); });
        r.Add(dir + "_atk_spear", 6, [u](int i) { return DrawMercAttack(u, Weapon::Spear, Style::Thrust, i, 6); });
        r.Add(dir + "_skl_spear", 8, [u](int i) { return DrawMercSkill(u, Weapon::Spear, Style::Thrust, i, 8); });
        r.Add(dir + "_atk_gun", 6, [u](int i) { return DrawMercAttack(u, Weapon::Musket, Style::Musket, i, 6); });
        return;
    }
    if (u.name.rfind("machinegunner", 0) == 0) {
        for (int stage = 1; stage <= 5; ++stage) {
            // Stage 1 keeps the plain unit name and the others add an underscore and a number. The
            // underscore keeps stage 2 of the base unit, "machinegunner_2", apart from the skin
            // "machinegunner2".
            std::string n = stage == 1 ? u.name : u.name + "_" + std::to_string(stage);
            std::string d = "unit/Tower/" + n + "/" + n;
            r.Add(d + "_idle", kIdle, [u, stage](int i) { return DrawGunIdle(u, stage, i, 6); });
            // Four frames here, unlike the six of other attacks. It works because the gatling pose
            // isn't read from a table.
            r.Add(d + "_atk", 4, [u, stage](int i) { return DrawGunAttack(u, stage, i, 4); });
            r.Add(d + "_skl", kSkl, [u, stage](int i) { return DrawGunSkill(u, stage, i, 8); });
        }
        return;
    }
    r.Add(dir + "_idle", kIdle, [u](int i) { return DrawIdle(u, i, 6); });
    r.Add(dir + "_atk", kAtk, [u](int i) { return DrawAttack(u, i, 6); });
    r.Add(dir + "_skl", kSkl, [u](int i) { return DrawSkill(u, i, 8); });
    if (u.name.rfind("emperor", 0) == 0)
        r.Add(dir + "_atksub", 6, [u](int i) { return DrawEmperorAttackSub(u, i, 6); });
    if (u.name.rfind("elementalist", 0) == 0) {
        UnitLook form = SkillForm(u);
        // Set before the lambdas copy the form, since the name also goes into the mote seed of
        // DrawFormIdle. The folders become "elementalistskill" and "elementalist2skill".
        form.name = u.name + "skill";
        const std::string fd = "unit/Tower/" + form.name + "/" + form.name;
        r.Add(fd + "_idle", kIdle, [form](int i) { return DrawFormIdle(form, i, 6); });
        r.Add(fd + "_atk", kAtk, [form](int i) { return DrawFormAttack(form, i, 6); });
        // The skill slot of the form holds the transformation, so this lambda needs both looks.
        // The normal unit keeps its own skill from DrawSkill.
        r.Add(fd + "_skl", kSkl, [u, form](int i) { return DrawFormChange(u, form, i, 8); });
    }
    (void)find;
}

}  // namespace

// Entry point of the unit art: registers the animations of the whole roster, then a shop portrait
// for each look, then the fourteen face portraits by rank.
void AddUnitArt(Registry& r) {
    const std::vector<UnitLook> roster = Roster();
    // Returns a copy of the entry, but the lambda itself holds a reference to the local roster, so
    // it must not outlive this function.
    auto find = [&roster](const std::string& name) {
        for (const UnitLook& u : roster)
            if (u.name == name) return u;
        // An unknown name quietly yields the first entry, infantry. A typing error in the name
        // table below would therefore show up as a wrong portrait and not as a failure.
        return roster.front();
    };
    for (const UnitLook& u : roster) Register(r, u, find);
    // The shop's picture of every look, on one small page of the title.
    for (const UnitLook& u : roster) r.Add("shop/unit/" + u.name, [u] { return DrawPortrait(u); });
    // Portraits by hand rank: the base look of each unit.
    static const char* kBase[14] = {"infantry", "priest",          "archer",       "mage",          "assassin",
                                    "knight",   "warlock",         "elementalist", "machinegunner", "knightcommander",
                                    "monk",     "mercenaryleader", "swordmaster",  "emperor"};
    // The index is the unit's rank, so the order of the names in kBase decides which face gets
    // which number: 0 is infantry and 13 the emperor. The bound must match the size of that table.
    for (int i = 0; i < 14; ++i) {
        UnitLook u = find(kBase[i]);
        r.Add("unit/face/" + std::to_string(i), [u] { return DrawPortrait(u); });
    }
}

}  // namespace assetgen
