#pragma once

// A small paper-doll library for the units on the board: a chibi figure assembled from legs,
// torso (or robe), cape, head, hair, hat, arms and a held weapon, each coloured by a look and
// placed by a pose. Animations are poses that change per frame plus overlay effects.
//
// Figure coordinates: pixels at scale 1, origin between the feet, y down (so the head is at
// negative y), the figure faces +x. A figure of scale 1 is about 92 px tall with its hat.

#include <string>

#include "core/Canvas.h"
#include "core/Glyphs.h"

namespace assetgen::units {

enum class Hat {
    None,
    Kettle,
    Hood,
    Wizard,
    WideBrim,
    Mitre,
    Crown,
    Bandana,
    Tricorn,
    Plumed,
    GreatHelm,
    Turban,
    Horned,
    Headband,
    FurCap,
    Veil,
    CrystalCrown,
    Circlet,
    Goggles,
    Laurel,
    Beret
};

enum class Weapon {
    None,
    Sword,
    Spear,
    Bow,
    Crossbow,
    Staff,
    Daggers,
    Lance,
    Book,
    Gatling,
    Greatsword,
    Katana,
    Sceptre,
    Fists,
    Musket,
    Mace,
    Kunai,
    Blade,
    Broom
};

enum class Hair { Short, Long, Ponytail, Bald, Spiky, Bob };

struct Look {
    Colour skin = Colour::Hex("#ffd7b5");
    Colour hair = Colour::Hex("#6b3f22");
    Hair hairStyle = Hair::Short;
    Colour body = Colour::Hex("#5a6a8a");  // tunic, robe or coat
    Colour trim = Colour::Hex("#e8f0ff");  // the suit accent on hems and belts
    Colour legs = Colour::Hex("#3a3f55");
    Colour boots = Colour::Hex("#5c3a22");
    Colour belt = Colour::Hex("#7a4a26");
    Colour hatMain = Colour::Hex("#9aa6b8");
    Colour hatTrim = Colour::Hex("#e8f0ff");
    Colour metal = Colour::Hex("#d4dce8");   // blades, armour
    Colour wood = Colour::Hex("#8a5228");    // shafts, bows, staves
    Colour orb = Colour::Hex("#8fd8ff");     // staff gems and magic
    Colour accent = Colour::Hex("#e8f0ff");  // suit pattern colour (glows, slashes)
    Colour cape = Colour::Hex("#3050a0");
    Colour capeLining = Colour::Hex("#e8f0ff");
    Colour shield = Colour::Hex("#5a6a8a");
    Suit shieldSuit = Suit::Spade;
    Hat hat = Hat::None;
    Weapon weapon = Weapon::None;
    bool hasCape = false;
    bool capeErmine = false;  // white fur collar and hem with dark spots
    bool hasShield = false;
    bool robe = false;    // a long robe over the legs
    bool armour = false;  // plate pauldrons and a breastplate
    bool beard = false;
    bool mask = false;  // a cloth over the lower face
    bool eyepatch = false;
    bool longEars = false;
    bool scarf = false;
    Colour scarfColour = Colour::Hex("#d03030");
    bool quiver = false;
    bool beads = false;        // a string of prayer beads across the chest
    bool backWeapons = false;  // a mercenary's spare weapons over the shoulder
    bool floatOrbs = false;    // four small elemental orbs circling the figure
    bool glowingEyes = false;
    double scale = 1.0;
    double bulk = 1.0;        // torso width factor
    double capeSpread = 1.0;  // how far the cape flares out behind
};

struct Pose {
    double bob = 0;        // vertical offset of everything above the feet (px, negative up)
    double lift = 0;       // the whole figure off the ground (floating), px up
    double lean = 0;       // body tilt in degrees, positive leans forward
    double frontArm = 15;  // arm angles in degrees from hanging down; positive raises forward
    double backArm = -10;
    double aim = 70;      // the front weapon's elevation in degrees above the facing
    double backAim = 60;  // the same for a weapon in the back hand
    double step = 0;      // legs apart (px)
    double capeWave = 0;  // -1..1
    double glow = 0;      // 0..1 glow on the weapon tip or the hands
    double bowDraw = 0;   // 0..1 string pulled
    bool arrowNocked = false;
    double recoil = 0;     // px the gun is pushed back
    double heat = 0;       // 0..1 gun barrel heat
    double spin = 0;       // gatling barrel rotation phase
    double blink = 0;      // 1 = eyes closed
    double orbPhase = 0;   // 0..1 turn of the floating orbs
    double orbRadius = 1;  // scale of their circle
    Weapon weaponOverride = Weapon::None;
    bool noWeapon = false;
};

// Draws the figure with its feet at (x, y) of the canvas.
void DrawFigure(Canvas& c, double x, double y, const Look& look, const Pose& pose);

// Where the front hand and the weapon tip are, in canvas coordinates, for effects.
Point FrontHand(double x, double y, const Look& look, const Pose& pose);
Point WeaponTip(double x, double y, const Look& look, const Pose& pose);

// Effects drawn over or under a figure.
void GroundShadow(Canvas& c, double x, double y, double rx);
void AuraRing(Canvas& c, double x, double y, double radius, const Colour& colour, double strength);
void SlashArc(Canvas& c, double cx, double cy, double r, double a0, double a1, double width, const Colour& colour,
              double opacity);
void MuzzleFlash(Canvas& c, double x, double y, double size, const Colour& colour, double angleDeg);
void CastGlow(Canvas& c, double x, double y, double r, const Colour& colour, double strength);
void Motes(Canvas& c, const std::string& seed, double cx, double cy, double spread, double t, const Colour& colour,
           int count);

}  // namespace assetgen::units
