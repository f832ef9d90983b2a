/*
 * Four concrete planes plug into HeroPlane by overriding its virtual hooks, so shared code can ask
 * for icons, sounds, menu figures and attachment places without knowing which plane it holds. Each
 * constructor passes the base a fixed name. What a class leaves out falls back to the base, so an
 * absent override carries meaning too.
 */
#pragma once

#include "Classes/Model/HeroPlane/HeroPlane.h"

namespace ombrelast {

// The four aircraft. Their guns, weapons and numbers are in their property lists; the classes hold their names, their
// sounds and the places of their attachments.

/// A twin-engined flying boat that lays mines.
class HeroPlane1 : public HeroPlane {
public:
    HeroPlane1() : HeroPlane("HeroPlane1") {}
    // Static, so the name can be had without building a plane. pilotVoice() returns the same
    // string through a virtual call, for callers that hold a plain HeroPlane.
    static std::string soundEffectName() { return "kingston"; }

    std::string getHudImageName() const override { return "FA_1"; }
    // There is no specialPower2Name() beside this one, so the second power's name comes from the
    // base; the other three classes override both.
    std::string specialPower1Name() const override { return "icon_mine.png"; }
    std::string machineGunSound() const override { return "machinegun_1.mp3"; }
    std::string pilotVoice() const override { return soundEffectName(); }
    // The figures are text, not numbers. All four planes return exactly three entries, and a new
    // plane should do the same to stay in line with them.
    std::vector<std::string> menuStats() const override { return {"1", "2", "1"}; }
    Point getAttacherOffset(const HeroPlaneAttacherDelegate& attachment) const override;

protected:
    int propellerCount() const override { return 2; }
};

/// A stubby biplane with oil drums and dynamite.
class HeroPlane2 : public HeroPlane {
public:
    HeroPlane2() : HeroPlane("HeroPlane2") {}
    static std::string soundEffectName() { return "batty_barry"; }

    std::string getHudImageName() const override { return "FA_2"; }
    std::string specialPower1Name() const override { return "icon_oil.png"; }
    std::string specialPower2Name() const override { return "icon_dynamite.png"; }
    std::string machineGunSound() const override { return "machinegun_2.mp3"; }
    std::string pilotVoice() const override { return soundEffectName(); }
    std::vector<std::string> menuStats() const override { return {"3", "3", "3"}; }
    Point getAttacherOffset(const HeroPlaneAttacherDelegate& attachment) const override;

protected:
    int propellerCount() const override { return 1; }
};

/// A heavy bomber with up to three guns.
class HeroPlane3 : public HeroPlane {
public:
    HeroPlane3() : HeroPlane("HeroPlane3") {}
    static std::string soundEffectName() { return "jumbo"; }

    std::string getHudImageName() const override { return "FA_3"; }
    std::string specialPower1Name() const override { return "icon_carpetbomb.png"; }
    std::string specialPower2Name() const override { return "icon_bomb.png"; }
    std::string machineGunSound() const override { return "machinegun_3.mp3"; }
    std::string pilotVoice() const override { return soundEffectName(); }
    std::vector<std::string> menuStats() const override { return {"5", "2", "4"}; }
    Point getAttacherOffset(const HeroPlaneAttacherDelegate& attachment) const override;
    // The other three classes leave the z-order of attachments to the base.
    int getAttacherZOrder(const HeroPlaneAttacherDelegate& attachment) const override;

protected:
    int propellerCount() const override { return 1; }
};

/// A rocket plane with up to two cannons, and no propeller.
class HeroPlane4 : public HeroPlane {
public:
    HeroPlane4() : HeroPlane("HeroPlane4") {}
    static std::string soundEffectName() { return "jane"; }

    std::string getHudImageName() const override { return "FA_4"; }
    std::string specialPower1Name() const override { return "icon_sidewinder.png"; }
    std::string specialPower2Name() const override { return "icon_hellfire.png"; }
    std::string machineGunSound() const override { return "machinegun_4.mp3"; }
    std::string pilotVoice() const override { return soundEffectName(); }
    std::vector<std::string> menuStats() const override { return {"3", "5", "5"}; }
    Point getAttacherOffset(const HeroPlaneAttacherDelegate& attachment) const override;
    // PlaneBomb::release() also reads this angle, times the plane's x scale, as the starting
    // rotation of a bomb, so changing it affects more than the flash of the guns.
    float getGunFlashAngle() const override;
};

}  // namespace ombrelast
