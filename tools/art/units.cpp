// Unit pictures: one recognisable figure per class, more built up and darker-armoured with each
// tier, and gold chevrons for the tier in the corner.
#include "iso.h"
#include "painters.h"
#include "unit_looks.h"

namespace art {

namespace {

// Every painter below places its figure relative to this spot; land figures stand on Ground, while
// aircraft and spacecraft float at a fixed height and use Ground only for the shadow or glow
// beneath them.
constexpr float X = UnitGroundX, Ground = UnitGroundY;

// Uniform and paint colours per tier: from field brown to dark blue-grey armour.
Colour TierColour(UnitClass cls, int tier) {
    static const Colour land[] = {Rgb(132, 110, 72), Rgb(104, 116, 64), Rgb(80, 104, 70), Rgb(84, 92, 96), Rgb(60, 72, 100)};
    static const Colour sea[] = {Rgb(150, 150, 150), Rgb(130, 136, 144), Rgb(112, 120, 132), Rgb(96, 104, 118), Rgb(74, 82, 100)};
    static const Colour air[] = {Rgb(170, 150, 100), Rgb(150, 156, 150), Rgb(140, 150, 164), Rgb(110, 118, 132), Rgb(70, 74, 86)};
    // The tier is clamped into 1..5 before indexing, so an out-of-range tier takes the nearest end
    // of the table: tier 7 reads index 4 and tier 0 reads index 0.
    int i = std::clamp(tier, 1, 5) - 1;
    // Space shares the air table; every other class, Tank included, falls through to the land
    // table.
    switch (cls) {
        case UnitClass::Ship: return sea[i];
        case UnitClass::Aircraft:
        case UnitClass::Space: return air[i];
        default: return land[i];
    }
}

// Each type gets its own shade of its class's paint and its own marking, counted from the
// type's number so that neighbours in the rule list, which share class and tier, always differ:
// six tints in turn, and for each run of six another strength and lightness (72 types apart
// before a shade comes back).
Colour TypeShade(Colour base, uint32_t type) {
    static const Colour tints[] = {Rgb(150, 60, 50),   Rgb(90, 120, 50),  Rgb(50, 80, 150),
                                   Rgb(200, 180, 120), Rgb(110, 70, 130), Rgb(40, 110, 110)};
    // The tint cycles every type, and the mix weight steps 0.3, 0.42, 0.54, 0.66 once per run of
    // six. For example, type 13 takes tint 13 % 6 = 1 at weight 0.3 + 0.12 × (2 % 4) = 0.54.
    const Colour c = Mix(base, tints[type % 6], 0.3f + 0.12f * float((type / 6) % 4));
    static const float light[] = {-0.2f, 0, 0.2f};
    // The lightness index cycles over three runs and the strength over four, so the pair only
    // repeats after twelve runs of six. Type 13 has run 2, which gives light[2] = 0.2, a
    // lightening.
    const float l = light[(type / 6) % 3];
    // A negative entry darkens by its magnitude; the other entries go through Lighten.
    return l < 0 ? Darken(c, -l) : Lighten(c, l);
}

// A bright colour of six, the type's marking (a band on a hull, a roundel, a banner).
Colour TypeMarking(uint32_t type) {
    static const Colour marks[] = {Rgb(230, 230, 220), Rgb(240, 200, 40), Rgb(200, 50, 40),
                                   Rgb(60, 170, 230), Rgb(250, 140, 30), Rgb(30, 30, 30)};
    // Adding type / 6 shifts the marking one step per run of six, so a type and the one six places
    // later never share it. Type 5 gives (5 + 0) % 6 = 5, type 11 gives (11 + 1) % 6 = 0, and type
    // 12 gives (12 + 2) % 6 = 2.
    return marks[(type + type / 6) % 6];
}

// What a soldier carries besides the rifle; (x, y) is where the foremost soldier stands.
void Kit(Canvas& c, UnitLook::Gear kit, float x, float y, Colour uniform) {
    // All offsets here are fixed pixels and are not multiplied by the soldier's scale, so the gear
    // fits the scale Infantry draws its squads at.
    const Colour metal = Rgb(50, 50, 52), sand = Rgb(196, 176, 120);
    // NoGear and any unlisted value reach the default and draw nothing.
    switch (kit) {
        case UnitLook::MachineGun:  // on its bipod in front of the squad
            c.Line(x - 22, y + 3, x - 6, y - 2, 2.6f, metal);
            c.Line(x - 18, y + 2, x - 20, y + 6, 1.0f, metal);
            c.Line(x - 18, y + 2, x - 15, y + 6, 1.0f, metal);
            c.FillPolygon({{x - 11, y - 1}, {x - 8, y - 1}, {x - 8, y + 3}, {x - 11, y + 3}}, Rgb(90, 80, 40));  // ammunition box
            break;
        case UnitLook::Sandbags:  // a low wall of sandbags before them
            // Five bags lie 8.5 px apart, from x - 20 to x + 14, and odd and even bags alternate
            // shades so the bags read as separate.
            for (int k = 0; k < 5; ++k) c.FillEllipse(x - 20 + k * 8.5f, y + 5, 5, 2.6f, k % 2 ? sand : Darken(sand, 0.12f));
            break;
        case UnitLook::Grenade:  // one raised to throw
            c.Line(x + 3, y - 26, x + 7, y - 33, 1.6f, Lit(uniform));
            c.FillEllipse(x + 7.5f, y - 35, 2.4f, 2.8f, Rgb(70, 90, 50));
            break;
        case UnitLook::Sniper:  // a long rifle with its scope
            c.Line(x - 24, y - 15, x + 6, y - 19, 1.3f, metal);
            c.FillPolygon({{x - 10, y - 20}, {x - 3, y - 21}, {x - 3, y - 19}, {x - 10, y - 18}}, Rgb(20, 20, 24));
            break;
        case UnitLook::Launcher:  // a tube over the shoulder
            c.Line(x - 10, y - 28, x + 12, y - 20, 3.6f, Rgb(80, 96, 60));
            c.FillEllipse(x - 10, y - 28, 1.8f, 1.8f, Rgb(20, 20, 20));
            break;
        case UnitLook::Parachute:  // the canopy they came down under
            // The canopy dome is centred 14 px to the soldier's right. The strip under it forms
            // its flat lower edge, and the two cords run from its ends down to about shoulder
            // height at y - 24.
            c.FillPolygon(Canvas::EllipsePolygon(x + 14, y - 40, 15, 6, 32), Rgb(236, 232, 214));
            c.FillPolygon({{x - 1, y - 40}, {x + 29, y - 40}, {x + 29, y - 38}, {x - 1, y - 38}}, Rgb(236, 232, 214));
            c.Line(x + 1, y - 38, x + 2, y - 24, 0.6f, Rgb(90, 90, 90));
            c.Line(x + 27, y - 38, x + 4, y - 24, 0.6f, Rgb(90, 90, 90));
            break;
        case UnitLook::Mountain:  // a coil of rope and an ice axe
            c.FillEllipse(x + 7, y - 14, 3.2f, 3.2f, Rgb(190, 60, 40));
            c.FillEllipse(x + 7, y - 14, 1.6f, 1.6f, uniform);
            c.Line(x - 8, y - 2, x - 6, y - 16, 1.0f, Rgb(120, 90, 60));
            c.Line(x - 8, y - 16, x - 4, y - 16, 1.2f, Rgb(200, 200, 210));
            break;
        default: break;
    }
}

// Tier marks: gold chevrons stacked against the left side of the unit's figure (`at`, the box
// of what was drawn), one per tier, so they stay with the unit instead of a corner of the square.
void Chevrons(Canvas& c, int tier, const Box& at) {
    // The column stands 6 px left of the drawn box, but never left of 7 so the chevron's left arm
    // (x - 5) stays on the tile. Its top is 3 px under the box top, held between Ground - 34 and
    // 40; a box top of 10 gives 13, which is then raised to Ground - 34 if that is larger.
    const float left = std::max(7.0f, float(at.left) - 6.0f), top = std::clamp(float(at.top) + 3.0f, Ground - 34, 40.0f);
    // Each chevron sits 4.5 px below the last, so the five chevrons of tier 5 span 18 px from
    // first to last.
    for (int k = 0; k < tier; ++k) {
        float x = left, y = top + k * 4.5f;
        // The wide dark strokes go first and the narrower gold ones over them, which leaves each
        // chevron with a dark rim.
        c.Line(x - 5, y - 3, x, y, 3.2f, Rgb(70, 50, 10));
        c.Line(x, y, x + 5, y - 3, 3.2f, Rgb(70, 50, 10));
        c.Line(x - 4.5f, y - 2.7f, x, y, 1.6f, Rgb(255, 214, 80));
        c.Line(x, y, x + 4.5f, y - 2.7f, 1.6f, Rgb(255, 214, 80));
    }
}

// (x, y) is where the feet stand and s scales the whole figure, so the head centre sits at y -
// 18.5 s. The parts are painted back to front: shadow, legs, boots, torso, head, then headgear,
// weapon, shield and pack, each later stroke covering the earlier ones.
void Soldier(Canvas& c, float x, float y, float s, Colour uniform, int tier, bool raider, uint32_t seed,
             UnitRole role = UnitRole::Line) {
    Dice d(seed);
    GroundShadow(c, x + 2, y, 6 * s, 2.4f * s, 0.35f);
    Colour skin = Rgb(226, 184, 150), boots = Rgb(50, 42, 36);
    // The two legs take different darkenings of the uniform, 0.2 and 0.35, so they stay apart
    // where they overlap.
    c.Line(x - 1.5f * s, y - 8 * s, x - 2.5f * s, y, 2.2f * s, Darken(uniform, 0.2f));  // legs
    c.Line(x + 1.5f * s, y - 8 * s, x + 2.5f * s, y, 2.2f * s, Darken(uniform, 0.35f));
    c.Line(x - 2.5f * s, y - 0.5f, x - 3.8f * s, y - 0.5f, 1.5f * s, boots);
    c.Line(x + 2.5f * s, y - 0.5f, x + 1.2f * s, y - 0.5f, 1.5f * s, boots);
    c.FillPolygon({{x - 3.4f * s, y - 16 * s}, {x + 3.4f * s, y - 16 * s}, {x + 3 * s, y - 7.5f * s}, {x - 3 * s, y - 7.5f * s}},
                  [&](int px, int) { return Paint{px < x ? Lit(uniform) : uniform, 1}; });
    // From tier 3 a darker band crosses the chest.
    if (tier >= 3) c.FillPolygon({{x - 3.2f * s, y - 14 * s}, {x + 3.2f * s, y - 14 * s}, {x + 3, y - 11 * s}, {x - 3, y - 11 * s}}, Darken(uniform, 0.3f));
    c.FillEllipse(x, y - 18.5f * s, 2.4f * s, 2.6f * s, skin);
    // The raider branch returns here, so raiders get no helmet, rifle, role gear or pack; the tier
    // passed in only decides the chest band.
    if (raider) {
        c.FillEllipse(x, y - 20 * s, 2.7f * s, 1.4f * s, Rgb(170, 30, 30));
        c.Line(x + 2 * s, y - 20 * s, x + 4.5f * s, y - 18 * s, 1.0f * s, Rgb(170, 30, 30));
        // A torch held high.
        c.Line(x + 4 * s, y - 12 * s, x + 6 * s, y - 22 * s, 1.2f * s, Rgb(100, 70, 40));
        c.FillEllipse(x + 6 * s, y - 24 * s, 2 * s, 3 * s, Rgb(255, 160, 40));
        c.FillEllipse(x + 6 * s, y - 23.5f * s, 1 * s, 1.6f * s, Rgb(255, 240, 150));
        c.Line(x - 3 * s, y - 12 * s, x - 7 * s, y - 6 * s, 1.0f * s, Rgb(200, 200, 210));  // blade
        return;
    }
    // Scouts also return before the helmet and rifle, so at any tier a scout shows only the hat,
    // binoculars and pack, plus the chest band from tier 3.
    if (role == UnitRole::Scout) {
        // A wide-brimmed field hat, binoculars at the eyes and a pack: someone who looks, not
        // someone who fights.
        c.FillEllipse(x, y - 20 * s, 4.4f * s, 1.3f * s, Darken(uniform, 0.3f));
        c.FillEllipse(x, y - 21 * s, 2.4f * s, 1.6f * s, Darken(uniform, 0.3f));
        c.FillPolygon({{x - 4.4f * s, y - 19.6f * s}, {x - 1.4f * s, y - 19.6f * s}, {x - 1.4f * s, y - 17.4f * s}, {x - 4.4f * s, y - 17.4f * s}},
                      Rgb(30, 30, 34));
        c.Line(x - 1.5f * s, y - 16 * s, x - 3.4f * s, y - 18 * s, 1.0f * s, Lit(uniform));  // the arm holding them
        c.FillEllipse(x + 3.6f * s, y - 12.5f * s, 2.2f * s, 3.4f * s, Darken(uniform, 0.45f));
        return;
    }
    // Helmet: cloth cap, steel helmet, then a full visor.
    Colour helmet = tier <= 1 ? Darken(uniform, 0.1f) : Darken(uniform, 0.25f);
    c.FillPolygon(Canvas::EllipsePolygon(x, y - 19.5f * s, 2.9f * s, 2.2f * s), helmet);
    if (tier >= 5) c.Line(x - 0.5f * s, y - 18.5f * s, x + 2.4f * s, y - 18.5f * s, 1.1f * s, Rgb(120, 230, 255));
    // The rifle grows by 1.2 per tier before scaling: 9.2 at tier 1 and 14 at tier 5.
    float len = 8 + tier * 1.2f;
    // The levelled rifle points left, toward negative x, at chest height, and the bayonet extends
    // it by another 4 s.
    if (role == UnitRole::Attacker) {
        // The rifle levelled forward with a bright bayonet: the charge.
        c.Line(x + 3 * s, y - 13 * s, x - len * 0.9f * s, y - 11 * s, (1.1f + tier * 0.15f) * s, Rgb(44, 40, 36));
        c.Line(x - len * 0.9f * s, y - 11 * s, x - (len * 0.9f + 4) * s, y - 10.8f * s, 0.9f * s, Rgb(230, 232, 240));
    } else {
        // Rifle across the chest, longer and heavier with the tier.
        c.Line(x - 4 * s, y - 9 * s, x + len * 0.6f * s, y - 17 * s, (1.0f + tier * 0.15f) * s, Rgb(44, 40, 36));
    }
    // The shield comes after the rifle so it covers part of it. Tiers 1 and 2 build the round
    // shield from a rim, a face and a boss; tier 3 and up get the rectangular one with a rim and a
    // slit.
    if (role == UnitRole::Defender) {
        // A shield before the body: a round wooden one first, a tall armoured one later.
        Colour face = tier <= 2 ? Rgb(150, 104, 56) : Rgb(96, 104, 116);
        if (tier <= 2) {
            c.FillEllipse(x - 3 * s, y - 11 * s, 4.2f * s, 5 * s, Darken(face, 0.35f));
            c.FillEllipse(x - 3 * s, y - 11 * s, 3.4f * s, 4.2f * s, face);
            c.FillEllipse(x - 3 * s, y - 11 * s, 1 * s, 1 * s, Rgb(200, 190, 150));
        } else {
            c.FillPolygon({{x - 7 * s, y - 17 * s}, {x + 0.5f * s, y - 17 * s}, {x + 0.5f * s, y - 4 * s}, {x - 7 * s, y - 4 * s}}, Darken(face, 0.3f));
            c.FillPolygon({{x - 6.3f * s, y - 16.3f * s}, {x - 0.2f * s, y - 16.3f * s}, {x - 0.2f * s, y - 4.7f * s}, {x - 6.3f * s, y - 4.7f * s}}, face);
            c.Line(x - 5.5f * s, y - 14 * s, x - 1 * s, y - 14 * s, 0.8f * s, Rgb(150, 200, 230));  // vision slit
        }
    }
    // From tier 4 a pack is added; being drawn last, it lies over the shield for defenders.
    if (tier >= 4) c.FillEllipse(x - 4 * s, y - 13 * s, 2 * s, 3 * s, Darken(uniform, 0.4f));  // pack
    (void)d;
}

// The uniform leans toward a colour of the role: the scout's light field green, the
// defender's blue-grey, the attacker's dark brown.
Colour RoleTint(UnitRole role, Colour base) {
    // The weights differ by role: scouts move furthest toward their colour (0.55), defenders 0.45
    // and attackers 0.4, while Line keeps the base colour.
    switch (role) {
        case UnitRole::Scout: return Mix(base, Rgb(150, 170, 90), 0.55f);
        case UnitRole::Defender: return Mix(base, Rgb(80, 100, 130), 0.45f);
        case UnitRole::Attacker: return Mix(base, Rgb(110, 70, 40), 0.4f);
        default: return base;
    }
}

// The uniform is built in three steps: the tier's land colour, then the role's lean, then the
// type's own shade. Skyring units replace all of it with a blue whose mix comes from
// HashUnit(seed, 2).
void Infantry(Canvas& c, const UnitLook& look, uint32_t seed) {
    // Each type gets its own shade of the tier's uniform, so neighbours in a list differ.
    Colour u = TypeShade(RoleTint(look.Role, TierColour(UnitClass::Infantry, look.Tier)), seed);
    if (look.Kind == UnitLook::Skyring) {
        u = Mix(Rgb(70, 120, 190), Rgb(40, 60, 110), HashUnit(seed, 2));
        // Sparks of the gate's light around them.
        Dice d(seed);
        for (int k = 0; k < 7; ++k) {
            // The seven sparks get a random angle and a radius of 18..28, with the vertical part
            // squashed to 0.6, so they ring the squad on an ellipse centred 20 px above the
            // ground. Dice is seeded with the type, so a type always gets the same sparks.
            float a = d.Range(0, 6.28f), r = d.Range(18, 28);
            c.FillEllipse(X + std::cos(a) * r, Ground - 20 + std::sin(a) * r * 0.6f, 1.6f, 1.6f, Lighten(GateGlow(), 0.4f));
        }
    }
    // Squad size comes from the tier: one soldier at tier 1, two at tiers 2 and 3, three at tiers
    // 4 and 5.
    int count = look.Tier >= 4 ? 3 : (look.Tier >= 2 ? 2 : 1);
    // This branch returns before the artillery branch and Kit, so a scout type never shows gear,
    // even when its name chose some.
    if (look.Role == UnitRole::Scout) {  // scouts go alone or in pairs, lightly
        Soldier(c, X + 2, Ground, 1.6f, u, look.Tier, false, seed, UnitRole::Scout);
        if (look.Tier >= 3) Soldier(c, X + 20, Ground - 5, 1.4f, u, look.Tier, false, seed + 1, UnitRole::Scout);
        return;
    }
    // Artillery infantry draw the gun with one crewman to its left and return before the squad and
    // Kit, so any gear from the name is not drawn.
    if (look.Kind == UnitLook::Artillery) {
        // A field gun with its crew.
        Point g{X + 2, Ground - 2};
        GroundShadow(c, g.x, g.y, 16, 5);
        // The barrel rises one more pixel and thickens 0.3 per tier.
        c.Line(g.x - 10, g.y - 6, g.x + 16, g.y - 16 - look.Tier, 2.5f + look.Tier * 0.3f, Rgb(60, 64, 60));
        IsoBox(c, g.x - 6, g.y, 6, 4, 6, u, Lighten(u, 0.1f));
        c.FillEllipse(g.x - 10, g.y - 2, 4, 4, Rgb(50, 44, 40));
        c.FillEllipse(g.x - 2, g.y + 1, 4, 4, Rgb(50, 44, 40));
        Soldier(c, X - 22, Ground - 2, 1.4f, u, look.Tier, false, seed);
        return;
    }
    // Row count - 1 holds the positions for that squad size. In the three-soldier row the last
    // soldier stands centred at Ground + 1 and is drawn last, so he appears in front.
    const float xs[3][3] = {{X, 0, 0}, {X - 11, X + 11, 0}, {X - 18, X + 18, X}};
    const float ys[3][3] = {{Ground, 0, 0}, {Ground - 4, Ground, 0}, {Ground - 6, Ground - 5, Ground + 1}};
    for (int k = 0; k < count; ++k)
        Soldier(c, xs[count - 1][k], ys[count - 1][k], 1.55f + 0.04f * look.Tier, u, look.Tier, false, seed + k, look.Role);
    // The gear goes at the last soldier's spot, after the whole squad, so it lies over them.
    Kit(c, look.Kit, xs[count - 1][count - 1], ys[count - 1][count - 1], u);
}

// Raiders ignore the look entirely: two soldiers with a fixed tier of 2 and the raider flag, and
// PaintUnit adds no chevrons for this class.
void Raider(Canvas& c, uint32_t seed) {
    Colour rags = TypeShade(Rgb(110, 84, 60), seed);
    Soldier(c, X - 16, Ground - 5, 1.5f, rags, 2, true, seed);
    Soldier(c, X + 16, Ground - 3, 1.5f, Darken(rags, 0.2f), 2, true, seed + 1);
    // Their black banner.
    c.Line(X, Ground + 1, X, Ground - 36, 1.5f, Rgb(80, 60, 40));
    // The banner takes the type's marking darkened by 0.6, so different raider types still get
    // different, dark flags.
    c.FillPolygon({{X + 0.5f, Ground - 36}, {X + 14, Ground - 33}, {X + 10, Ground - 29}, {X + 14, Ground - 25}, {X + 0.5f, Ground - 26}}, Darken(TypeMarking(seed), 0.6f));
    c.FillEllipse(X + 6, Ground - 30.5f, 2, 2, Rgb(230, 220, 200));
}

// A fast wheeled car with a small turret: the vehicles that scout.
void ScoutCar(Canvas& c, Colour paint, int tier) {
    // The car grows 0.04 per tier, from 0.89 at tier 1 to 1.05 at tier 5.
    float s = 0.85f + tier * 0.04f;
    float cx = X + 4, cy = Ground - 3;
    GroundShadow(c, cx, cy + 2, 22 * s, 9 * s, 0.35f);
    IsoBox(c, cx, cy - 4 * s, 17 * s, 8 * s, 6 * s, paint, Lighten(paint, 0.15f));
    // k = -1 and +1 give the front and rear axles, 11 s from the centre, and side gives the two
    // sides, 8.5 s out, which makes four wheels.
    for (int k = -1; k <= 1; k += 2)
        for (int side = 0; side < 2; ++side) {
            Point w = Iso(cx, cy, k * 11.0f * s, side ? 8.5f * s : -8.5f * s, 2.5f * s);
            c.FillEllipse(w.x, w.y, 3.4f * s, 3.4f * s, Rgb(36, 34, 32));
            c.FillEllipse(w.x, w.y, 1.3f * s, 1.3f * s, Rgb(120, 118, 110));
        }
    Point t = Iso(cx, cy - 10 * s, 2 * s, 0);
    c.FillEllipse(t.x, t.y, 5 * s, 3.4f * s, Lighten(paint, 0.1f));
    // The muzzle is offset from the turret centre toward negative x, the lower left, like the
    // tank's gun.
    Point muzzle = Iso(t.x, t.y, -13 * s, 2 * s);
    c.Line(t.x, t.y, muzzle.x, muzzle.y, 1.5f * s, Rgb(50, 52, 48));
    c.Line(t.x + 3 * s, t.y - 2 * s, t.x + 6 * s, t.y - 16 * s, 0.8f, Rgb(40, 40, 40));  // antenna
}

void Tank(Canvas& c, const UnitLook& look, uint32_t seed) {
    // Only the scout role changes a tank's drawing; defenders, attackers and line units share the
    // same tracked vehicle.
    Colour paint = TypeShade(TierColour(UnitClass::Tank, look.Tier), seed);
    if (look.Role == UnitRole::Scout) {
        ScoutCar(c, paint, look.Tier);
        return;
    }
    // The scale runs from 1.005 at tier 1 to 1.225 at tier 5.
    float s = 0.95f + look.Tier * 0.055f;
    float cx = X + 4, cy = Ground - 2;
    GroundShadow(c, cx, cy + 2, 28 * s, 11 * s, 0.35f);
    // Tracks, then the hull over them, the turret and the gun pointing toward the lower left.
    IsoBox(c, cx, cy, 20 * s, 13 * s, 5 * s, Rgb(54, 52, 48), Rgb(70, 68, 62));
    // Seven road wheels, k = -3..3, are spaced 5.5 s apart along the near side of the tracks.
    for (int k = -3; k <= 3; ++k) {
        Point w = Iso(cx, cy, k * 5.5f * s, 13 * s, 2.5f * s);
        c.FillEllipse(w.x, w.y, 2.2f * s, 2.2f * s, Rgb(90, 88, 80));
    }
    IsoBox(c, cx, cy - 5 * s, 18 * s, 10 * s, 5 * s, paint, Lighten(paint, 0.12f));
    {  // the type's marking across the hull's front face
        Point a = Iso(cx, cy - 5 * s, 4 * s, 10 * s, 2.5f * s), b = Iso(cx, cy - 5 * s, 9 * s, 10 * s, 2.5f * s);
        c.Line(a.x, a.y, b.x, b.y, 2.2f * s, TypeMarking(seed));
    }
    // Dice is seeded with the type, so the same type always gets the same four blotches; the last
    // argument draws them at 0.8 opacity.
    if (look.Tier >= 3) {  // camouflage blotches on the hull top
        Dice d(seed);
        for (int k = 0; k < 4; ++k) {
            Point p = Iso(cx, cy - 5 * s, d.Range(-14, 14) * s, d.Range(-7, 7) * s, 5 * s);
            c.FillEllipse(p.x, p.y, 3.5f * s, 1.6f * s, Darken(paint, 0.25f), 0.8f);
        }
    }
    Point t = Iso(cx, cy - 10 * s, -2 * s, 0);
    // Artillery swaps the round turret for a boxy casemate, with its barrel raised to the upper
    // right instead of levelled.
    if (look.Kind == UnitLook::Artillery) {
        IsoBox(c, t.x, t.y, 8 * s, 8 * s, 6 * s, Darken(paint, 0.05f), Lighten(paint, 0.05f));
        c.Line(t.x, t.y - 8 * s, t.x + 30 * s, t.y - 30 * s, 3 * s, Rgb(60, 62, 58));  // raised howitzer
    } else {
        // The barrel is 20 + 3 × tier long before scaling, 23 at tier 1 and 35 at tier 5; tier 5
        // adds a second barrel slightly higher.
        Point muzzle = Iso(t.x, t.y - 4 * s, -(20 + look.Tier * 3) * s, 4 * s);
        c.Line(t.x, t.y - 4 * s, muzzle.x, muzzle.y, (1.8f + look.Tier * 0.35f) * s, Rgb(56, 58, 54));
        if (look.Tier >= 5) {
            Point m2 = Iso(t.x, t.y - 6 * s, -(20 + look.Tier * 3) * s, 1 * s);
            c.Line(t.x, t.y - 6 * s, m2.x, m2.y, 2 * s, Rgb(56, 58, 54));
        }
        // The turret dome is drawn after the barrel so it covers the barrel's base. Its left half
        // is lit and its right half shaded.
        c.FillEllipse(t.x, t.y - 4 * s, 9 * s, 6 * s, [&](int px, int) {
            return Paint{px < t.x ? Lighten(paint, 0.15f) : Darken(paint, 0.15f), 1};
        });
        c.FillEllipse(t.x - 1 * s, t.y - 7 * s, 5 * s, 2.5f * s, Lighten(paint, 0.25f));
        if (look.Tier >= 4) c.Line(t.x + 4 * s, t.y - 6 * s, t.x + 7 * s, t.y - 18 * s, 0.8f, Rgb(40, 40, 40));  // antenna
    }
}

void Aircraft(Canvas& c, const UnitLook& look, uint32_t seed) {
    Colour paint = TypeShade(TierColour(UnitClass::Aircraft, look.Tier), seed);
    // Bombers take a fixed 1.45 at every tier. Other aircraft grow from 1.23 at tier 1 to 1.35 at
    // tier 5.
    float s = look.Kind == UnitLook::Bomber ? 1.45f : 1.2f + look.Tier * 0.03f;
    // The body floats at a fixed height of 22, well above its shadow on the ground line.
    float cx = X, cy = 22;
    c.FillEllipse(cx + 8, Ground, 22 * s, 6 * s, Rgb(20, 24, 16), 0.3f);  // shadow far below
    // Balloons and helicopters return early with fixed sizes, so they ignore s and get no roundel;
    // the balloon also ignores the type's paint.
    if (look.Kind == UnitLook::Balloon) {
        c.Line(cx - 8, cy + 8, cx - 4, cy + 20, 0.8f, Rgb(60, 50, 40));
        c.Line(cx + 8, cy + 8, cx + 4, cy + 20, 0.8f, Rgb(60, 50, 40));
        c.FillEllipse(cx, cy - 2, 15, 16, [&](int px, int) {
            // t runs from 0 at the envelope's left edge to 1 at its right, and the reddish colour
            // reaches a weight of at most 0.8.
            float t = std::clamp((px - (cx - 15)) / 30.0f, 0.0f, 1.0f);
            return Paint{Mix(Rgb(250, 236, 200), Rgb(190, 90, 60), t * 0.8f), 1};
        });
        c.Line(cx - 14, cy - 2, cx + 14, cy - 2, 1.5f, Rgb(170, 60, 40));
        IsoBox(c, cx, cy + 24, 4, 4, 5, Rgb(130, 96, 60), Rgb(150, 110, 70));
        return;
    }
    if (look.Kind == UnitLook::Helicopter) {
        c.FillEllipse(cx, cy, 11, 7, paint);
        c.FillEllipse(cx - 4, cy - 1, 5, 4, Rgb(150, 200, 230));
        c.Line(cx + 8, cy, cx + 28, cy - 6, 3, paint);
        c.Line(cx + 28, cy - 10, cx + 28, cy - 2, 1.5f, Rgb(40, 40, 40));
        c.Line(cx - 26, cy - 12, cx + 26, cy - 6, 1.5f, Rgb(40, 40, 40));
        c.Line(cx - 10, cy - 16, cx + 10, cy - 2, 1.5f, Rgb(40, 40, 40));
        c.Line(cx - 8, cy + 9, cx + 8, cy + 9, 1.2f, Rgb(40, 40, 40));
        return;
    }
    // Seen from above and behind: the fuselage runs toward the lower left.
    Point nose = Iso(cx, cy, -22 * s, 4 * s), tail = Iso(cx, cy, 20 * s, -4 * s);
    // Sweep pushes the wing tips back: 0 for tiers 1 and 2, 7 for tiers 3 and 4, 14 for tier 5.
    float sweep = look.Tier <= 2 ? 0 : (look.Tier <= 4 ? 7.0f : 14.0f);
    Point root = Iso(cx, cy, -2 * s, 0), rootBack = Iso(cx, cy, 6 * s, 0);
    Point tipL = Iso(cx, cy, (sweep + 2) * s, 26 * s), tipR = Iso(cx, cy, (sweep + 2) * s, -26 * s);
    Point tipLb = Iso(cx, cy, (sweep + 8) * s, 24 * s), tipRb = Iso(cx, cy, (sweep + 8) * s, -24 * s);
    // Tier 5 replaces the fuselage, tail and both wings with one polygon, lighter above the centre
    // line and darker below it.
    if (look.Tier >= 5) {  // flying wing
        c.FillPolygon({nose, tipL, Iso(cx, cy, 16 * s, 6 * s), tail, Iso(cx, cy, 16 * s, -6 * s), tipR}, [&](int px, int py) {
            return Paint{(py < cy) ? Lighten(paint, 0.1f) : Darken(paint, 0.15f), 1};
        });
    } else {
        // The far wing goes first so the fuselage covers its root; the tail planes follow, and the
        // near wing comes last, over everything.
        c.FillPolygon({root, tipR, tipRb, rootBack}, Darken(paint, 0.1f));  // far wing
        c.Line(nose.x, nose.y, tail.x, tail.y, 6 * s, paint);
        c.FillPolygon({Iso(cx, cy, 16 * s, -1), Iso(cx, cy, 22 * s, -10 * s), Iso(cx, cy, 24 * s, -10 * s), Iso(cx, cy, 22 * s, 0)}, Darken(paint, 0.2f));
        c.FillPolygon({Iso(cx, cy, 16 * s, 0, 0), Iso(cx, cy, 20 * s, 0, 10 * s), Iso(cx, cy, 23 * s, 0, 10 * s), Iso(cx, cy, 22 * s, 0)}, Lighten(paint, 0.05f));
        c.FillPolygon({root, tipL, tipLb, rootBack}, Lighten(paint, 0.12f));  // near wing
        // Only bombers get engines, two nacelles 9 s and 18 s out along the near wing, each moved
        // back by a third of the sweep per step. Non-bomber aircraft of tiers 1 and 2 get the
        // propeller disc instead.
        if (look.Kind == UnitLook::Bomber || look.Tier <= 2) {
            int engines = look.Kind == UnitLook::Bomber ? 2 : 0;
            for (int k = 1; k <= engines; ++k) {
                Point e = Iso(cx, cy, 2 * s + sweep * s * k / 3, 9.0f * k * s);
                c.FillEllipse(e.x, e.y, 3 * s, 2 * s, Darken(paint, 0.3f));
            }
            if (look.Tier <= 2 && look.Kind != UnitLook::Bomber) {  // propeller disc at the nose
                c.FillEllipse(nose.x, nose.y, 2 * s, 5 * s, Rgb(210, 210, 210), 0.5f);
            }
        }
        // The canopy sits toward the nose, lifted 2 px above the fuselage line.
        c.FillEllipse(Iso(cx, cy, -14 * s, 2 * s).x, Iso(cx, cy, -14 * s, 2 * s).y - 2, 3 * s, 2 * s, Rgb(140, 200, 240));  // canopy
    }
    // Roundel.
    Point r = Iso(cx, cy, (sweep + 4) * s, 16 * s);
    c.FillEllipse(r.x, r.y, 2.5f * s, 1.6f * s, Rgb(240, 240, 240));
    c.FillEllipse(r.x, r.y, 1.2f * s, 0.8f * s, TypeMarking(seed));
}

void Ship(Canvas& c, const UnitLook& look, uint32_t seed) {
    Colour paint = TypeShade(TierColour(UnitClass::Ship, look.Tier), seed);
    // Length runs from 26.5 at tier 1 to 44.5 at tier 5, and beam from 6.7 to 9.5.
    float len = 22 + look.Tier * 4.5f, beam = 6 + look.Tier * 0.7f;
    float cx = X, cy = Ground - 4;
    // Wake and bow wave on the water.
    c.FillPolygon({Iso(cx, cy, -len - 4, 0), Iso(cx, cy, len + 10, beam + 6), Iso(cx, cy, len + 10, -beam - 6)}, Rgb(230, 240, 250), 0.45f);
    // Submarines return before the hull, so they show no waterline, turrets or funnel.
    if (look.Kind == UnitLook::Submarine) {
        c.FillEllipse(cx, cy, len, beam * 0.9f, Rgb(50, 56, 64));
        IsoBox(c, cx + 2, cy - 1, 5, 2.5f, 8, Rgb(60, 66, 74), Rgb(80, 86, 94));
        c.Line(cx + 2, cy - 10, cx + 2, cy - 16, 1, Rgb(40, 40, 40));
        return;
    }
    // The deck outline lies at height 4, pointed at the bow (-len), full width from 0.6 len back,
    // and square at the stern. The near side runs from the deck down to the water and is filled
    // before the deck so the deck's edge stays sharp.
    Polygon hull = {Iso(cx, cy, -len, 0, 4), Iso(cx, cy, -len * 0.6f, beam, 4), Iso(cx, cy, len, beam, 4), Iso(cx, cy, len, -beam, 4), Iso(cx, cy, -len * 0.6f, -beam, 4)};
    Polygon side = {Iso(cx, cy, -len, 0, 4), Iso(cx, cy, -len * 0.6f, beam, 4), Iso(cx, cy, len, beam, 4), Iso(cx, cy, len, beam, 0), Iso(cx, cy, -len * 0.6f, beam, -1), Iso(cx, cy, -len, 0, 0)};
    c.FillPolygon(side, Darken(paint, 0.25f));
    // The red waterline stripe runs just above the water at height 0.5.
    c.Line(Iso(cx, cy, -len * 0.6f, beam, 0.5f).x, Iso(cx, cy, -len * 0.6f, beam, 0.5f).y, Iso(cx, cy, len, beam, 0.5f).x, Iso(cx, cy, len, beam, 0.5f).y, 1.2f, Rgb(140, 40, 40));
    c.FillPolygon(hull, look.Kind == UnitLook::Carrier ? Rgb(96, 100, 104) : Lighten(paint, 0.1f));
    // Carriers return after the deck markings and the island, so they get no turrets, funnel or
    // mast.
    if (look.Kind == UnitLook::Carrier) {
        for (int k = -2; k <= 2; ++k) {
            Point a = Iso(cx, cy, k * 6.0f - 2, 0, 4), b = Iso(cx, cy, k * 6.0f + 2, 0, 4);
            c.Line(a.x, a.y, b.x, b.y, 0.8f, Rgb(240, 240, 240));
        }
        Point isl = Iso(cx, cy, 4, -beam + 2, 4);
        IsoBox(c, isl.x, isl.y, 4, 2, 8, paint, Lighten(paint, 0.2f));
        return;
    }
    // Tier 1 ships, other than carriers, are sailing boats, with the front sail tinted 0.3 toward
    // the type's marking.
    if (look.Tier <= 1) {  // a sailing boat
        Point m = Iso(cx, cy, 0, 0, 4);
        c.Line(m.x, m.y, m.x, m.y - 30, 1.2f, Rgb(90, 70, 50));
        c.FillPolygon({{m.x + 1, m.y - 29}, {m.x + 1, m.y - 4}, {m.x + 16, m.y - 6}}, Mix(Rgb(244, 240, 226), TypeMarking(seed), 0.3f));
        c.FillPolygon({{m.x - 1, m.y - 26}, {m.x - 1, m.y - 6}, {m.x - 12, m.y - 6}}, Rgb(220, 214, 200));
        return;
    }
    Point bridge = Iso(cx, cy, 2, 0, 4);
    // The bridge grows one pixel taller per tier, 6 + tier, and the funnel and mast grow with it.
    IsoBox(c, bridge.x, bridge.y, 6, beam * 0.6f, 6 + look.Tier, paint, Lighten(paint, 0.2f));
    IsoWindows(c, bridge.x, bridge.y, 6, beam * 0.6f, 6 + look.Tier, Rgb(40, 50, 60), 1, 2);
    IsoCylinder(c, Iso(cx, cy, 9, 0, 4).x, Iso(cx, cy, 9, 0, 4).y, 2, 8 + look.Tier, Darken(paint, 0.2f), Rgb(40, 40, 40));
    c.Line(bridge.x - 1, bridge.y - 6 - look.Tier, bridge.x - 1, bridge.y - 18 - look.Tier * 2, 1, Rgb(60, 60, 60));
    // Turrets number tier - 1, capped at 3. k = 1 sits aft at 0.6 len pointing astern, and the
    // others sit forward at -0.45 len - 4k pointing ahead. At tier 4 (len 40) they stand at -18,
    // 24 and -26.
    int turrets = std::min(3, look.Tier - 1);
    for (int k = 0; k < turrets; ++k) {
        float i = k == 1 ? len * 0.6f : -len * 0.45f - k * 4.0f;
        Point p = Iso(cx, cy, i, 0, 4);
        c.FillEllipse(p.x, p.y - 1.5f, 3.4f, 2.2f, Darken(paint, 0.1f));
        Point m = Iso(p.x, p.y - 2, k == 1 ? 8 : -10, 0);
        c.Line(p.x, p.y - 2, m.x, m.y, 1.3f, Rgb(50, 50, 50));
    }
}

void SpaceCraft(Canvas& c, const UnitLook& look, uint32_t seed) {
    Colour paint = TypeShade(TierColour(UnitClass::Space, look.Tier), seed);
    // Gate craft have their paint pulled 0.35 toward the gate's glow.
    if (look.Kind == UnitLook::Skyring) paint = Mix(paint, GateGlow(), 0.35f);  // the gate's own craft
    float cx = X, cy = 26;
    c.FillEllipse(cx, Ground, 16, 5, Rgb(110, 210, 255), 0.22f);  // the glow it casts
    // Any tier 1 space unit is drawn as a satellite, whatever its kind, so saucers appear only at
    // tiers 2 and 3.
    if (look.Kind == UnitLook::Satellite || look.Tier == 1) {
        IsoBox(c, cx, cy + 6, 5, 5, 9, TypeShade(Rgb(200, 170, 70), seed), TypeShade(Rgb(230, 200, 100), seed));
        for (int side = -1; side <= 1; side += 2) {
            // The two panels mirror each other through side = -1 and +1, reaching from 7 to 25
            // out; the three divider lines fall at 11.5, 16 and 20.5.
            Polygon panel = {Iso(cx, cy, 3, side * 7.0f, -2), Iso(cx, cy, 3, side * 25.0f, -2), Iso(cx, cy, -3, side * 25.0f, -2), Iso(cx, cy, -3, side * 7.0f, -2)};
            c.FillPolygon(panel, TypeShade(Rgb(40, 60, 130), seed));
            for (int k = 1; k < 4; ++k) {
                Point a = Iso(cx, cy, 3, side * (7 + k * 4.5f), -2), b = Iso(cx, cy, -3, side * (7 + k * 4.5f), -2);
                c.Line(a.x, a.y, b.x, b.y, 0.6f, Rgb(150, 170, 220));
            }
        }
        c.Line(cx, cy - 4, cx + 3, cy - 14, 1, Rgb(200, 200, 200));
        return;
    }
    if (look.Tier <= 3) {  // saucer
        // The radius is 20 at tier 2 and 22 at tier 3, with the rim squashed to 0.34 of that.
        float r = 16 + look.Tier * 2.0f;
        c.FillEllipse(cx, cy + 2, r, r * 0.34f, [&](int px, int) {
            return Paint{Mix(Lighten(paint, 0.35f), Darken(paint, 0.25f), std::clamp((px - (cx - r)) / (2 * r), 0.0f, 1.0f)), 1};
        });
        c.FillEllipse(cx, cy - 2, r * 0.45f, r * 0.32f, Rgb(150, 220, 250));
        c.FillEllipse(cx - 2, cy - 4, r * 0.18f, r * 0.12f, Rgb(240, 250, 255));
        for (int k = 0; k < 6; ++k) {
            // The angles (k + 0.5) π / 6 spread six lights over half a turn along the saucer's
            // front rim.
            float a = 3.14159f * (k + 0.5f) / 6;
            c.FillEllipse(cx - std::cos(a) * r * 0.8f, cy + 2 + std::sin(a) * r * 0.22f, 1.6f, 1.6f, TypeMarking(seed));
        }
        return;
    }
    // Cruiser: a long hull with engines blazing behind.
    float len = 24 + look.Tier * 3.0f;
    Point nose = Iso(cx, cy, -len, 6), tail = Iso(cx, cy, len * 0.7f, -6);
    // The engine glows are drawn before the hull so the hull covers their front half.
    for (int side = -1; side <= 1; side += 2) {
        Point e = Iso(cx, cy, len * 0.7f + 2, -6 + side * 6.0f);
        c.FillEllipse(e.x + 5, e.y - 2, 8, 3, Rgb(110, 210, 255), 0.5f);
        c.FillEllipse(e.x + 2, e.y - 1, 4, 2, Rgb(230, 250, 255));
    }
    c.FillPolygon({nose, Iso(cx, cy, 0, 16), Iso(cx, cy, len * 0.7f, 8), tail, Iso(cx, cy, len * 0.7f, -18), Iso(cx, cy, 0, -10)}, [&](int px, int py) {
        return Paint{py < cy ? Lighten(paint, 0.2f) : Darken(paint, 0.1f), 1};
    });
    IsoBox(c, Iso(cx, cy, 6, -1).x, Iso(cx, cy, 6, -1).y, 8, 4, 5, paint, Lighten(paint, 0.25f));
    c.Line(nose.x, nose.y, tail.x, tail.y, 2.2f, TypeMarking(seed));  // the type's stripe
    for (int k = 0; k < 4; ++k) {
        Point w = Iso(cx, cy, -len * 0.5f + k * 8.0f, 10);
        c.FillEllipse(w.x, w.y - 1, 1.1f, 1.1f, Rgb(255, 230, 120));
    }
}

void Builder(Canvas& c, const UnitLook& look, uint32_t seed) {
    // The worker uses Soldier at tier 1. The hat is placed 1.75 px above the worker's head centre,
    // which lies at Ground - 1 - 18.5 × 1.5 = Ground - 28.75.
    if (look.Tier <= 2) {
        // A worker with a shovel and a loaded wheelbarrow.
        Soldier(c, X - 10, Ground - 1, 1.5f, TypeShade(Rgb(60, 96, 150), seed), 1, false, seed);
        c.Line(X - 2, Ground - 20, X + 2, Ground - 2, 1.4f, Rgb(120, 90, 50));
        c.FillPolygon({{X, Ground - 3}, {X + 5, Ground - 2}, {X + 3, Ground + 2}}, Rgb(150, 150, 150));
        // The barrow's tray takes the type's marking as its face colour, so builder types differ
        // there as well as in shirt shade.
        IsoBox(c, X + 16, Ground - 2, 6, 4, 4, TypeMarking(seed), Rgb(120, 100, 80));
        c.FillEllipse(X + 12, Ground - 6, 4, 2, Rgb(150, 120, 80));
        c.FillEllipse(X + 22, Ground, 2.5f, 2.5f, Rgb(40, 40, 40));
        c.FillEllipse(X - 14, Ground - 24, 0, 0, Rgb(0, 0, 0));
        // A yellow hard hat.
        c.FillEllipse(X - 10, Ground - 30.5f, 4.2f, 2.8f, Rgb(250, 200, 30));
        return;
    }
    // Bulldozer.
    Colour y = TypeShade(Rgb(236, 180, 30), seed);
    float cx = X + 4, cy = Ground - 2;
    GroundShadow(c, cx, cy + 2, 26, 10);
    IsoBox(c, cx, cy, 16, 11, 4, Rgb(50, 48, 44), Rgb(70, 68, 62));
    IsoBox(c, cx, cy - 4, 14, 9, 6, y, Lighten(y, 0.15f));
    IsoBox(c, cx + 4, cy - 10, 6, 7, 9, y, Lighten(y, 0.15f));
    IsoWindows(c, cx + 4, cy - 10, 6, 7, 9, Rgb(60, 80, 100), 1, 1);
    // The blade spans ±12 across, 22 ahead of the body, and rises 9 px straight up from the
    // ground.
    Point b0 = Iso(cx, cy, -22, 12, 0), b1 = Iso(cx, cy, -22, -12, 0);
    c.FillPolygon({b0, b1, {b1.x, b1.y - 9}, {b0.x, b0.y - 9}}, Rgb(120, 116, 110));
    c.Line(Iso(cx, cy, -14, 6, 5).x, Iso(cx, cy, -14, 6, 5).y, Iso(cx, cy, -21, 8, 5).x, Iso(cx, cy, -21, 8, 5).y, 2, Rgb(60, 60, 60));
    if (look.Tier >= 4) c.FillEllipse(Iso(cx + 4, cy - 10, 0, 0, 9).x, Iso(cx + 4, cy - 10, 0, 0, 9).y - 2, 2, 2, Rgb(255, 140, 30));
}

void Bomb(Canvas& c, const UnitLook& look, uint32_t seed) {
    // A missile on its launcher, marked with the trefoil.
    float cx = X, cy = Ground - 2;
    GroundShadow(c, cx, cy + 2, 26, 10);
    IsoBox(c, cx, cy, 18, 9, 5, TypeShade(Rgb(70, 80, 60), seed), TypeShade(Rgb(90, 100, 76), seed));
    for (int k = -2; k <= 2; ++k) {
        Point w = Iso(cx, cy, k * 7.0f, 9, 2);
        c.FillEllipse(w.x, w.y, 2.6f, 2.6f, Rgb(30, 30, 30));
    }
    // The missile is 26 + 3 × tier long, 29 at tier 1 and 41 at tier 5, and leans to the upper
    // left with 0.55 of its length across and 0.75 up.
    float len = 26 + look.Tier * 3.0f;
    Point base = Iso(cx, cy, 10, 0, 6), tip{base.x - len * 0.55f, base.y - len * 0.75f};
    c.Line(base.x, base.y, tip.x, tip.y, 7, TypeShade(Rgb(230, 230, 224), seed));
    // A short, wide dark stroke at the missile's base forms the cradle it rests in.
    c.Line(base.x - (tip.x - base.x) * 0.05f, base.y, base.x + 2, base.y + 2, 9, Rgb(60, 60, 60));
    c.FillEllipse(tip.x, tip.y, 3.5f, 3.5f, Rgb(200, 40, 30));
    Point mid{(base.x + tip.x) / 2, (base.y + tip.y) / 2};
    c.FillEllipse(mid.x, mid.y, 4, 4, Rgb(250, 210, 30));
    // The three blades stand 120° apart, the first pointing straight up. Each is a wedge ±0.45 rad
    // wide with a radius of 3.6, laid over the yellow disc; the small yellow dot drawn after them
    // gives the trefoil its centre.
    for (int k = 0; k < 3; ++k) {
        float a = -1.5708f + 2.094f * k;
        c.FillPolygon({{mid.x, mid.y}, {mid.x + std::cos(a - 0.45f) * 3.6f, mid.y + std::sin(a - 0.45f) * 3.6f},
                       {mid.x + std::cos(a + 0.45f) * 3.6f, mid.y + std::sin(a + 0.45f) * 3.6f}}, Rgb(20, 20, 20));
    }
    c.FillEllipse(mid.x, mid.y, 1.0f, 1.0f, Rgb(250, 210, 30));
}

}  // namespace

// The look comes from the rules and the type number serves as the seed. One painter draws the
// class, then chevrons are added for all classes but raiders, and finally the canvas is flattened
// and outlined.
Image PaintUnit(int type, const RuleNames& rules) {
    Canvas c(TileW, TileH);
    UnitLook look = LookOfUnit(type, rules);
    // The type's number is its seed: the shades and markings above count with it.
    const uint32_t seed = uint32_t(type);
    switch (look.Class) {
        case UnitClass::Infantry: Infantry(c, look, seed); break;
        case UnitClass::Raider: Raider(c, seed); break;
        case UnitClass::Tank: Tank(c, look, seed); break;
        case UnitClass::Aircraft: Aircraft(c, look, seed); break;
        case UnitClass::Ship: Ship(c, look, seed); break;
        case UnitClass::Space: SpaceCraft(c, look, seed); break;
        case UnitClass::Builder: Builder(c, look, seed); break;
        case UnitClass::Bomb: Bomb(c, look, seed); break;
    }
    // Chevrons must come after the figure, because CoveredBox measures what is already on the
    // canvas, and their place follows that box.
    if (look.Class != UnitClass::Raider) Chevrons(c, look.Tier, CoveredBox(c));
    Image img = FlattenKeyed(c);
    // The outline is applied after flattening, so the chevrons are outlined together with the
    // figure.
    Outline(img, UnitOutline);
    return img;
}

}  // namespace art
