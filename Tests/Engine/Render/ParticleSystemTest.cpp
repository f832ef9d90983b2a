/*
 * Loads particle effects from property lists written for each case, steps the clock and checks how
 * many particles live, when the system leaves its parent and which settings are refused.
 */
#include "Tests/Engine/Render/PictureTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public PictureTest {
protected:
    /// 20 particles a second for ever, each living one second, unless `changes` say otherwise.
    Ref<ParticleSystem> load(std::initializer_list<Value::Entry> changes = {}) {
        writePicture("Effects/dot.png", Image(4, 4));
        Value list = Value::dictionary(
            {{"textureFileName", "dot.png"}, {"maxParticles", 20}, {"particleLifespan", 1}, {"duration", -1}});
        for (const auto& [key, value] : changes) list.set(key, value);
        // A new number for each load keeps the cases apart, and lets a reported problem be matched
        // to its own file.
        file_ = format("Effects/smoke%d.plist", ++files_);
        writeDataFile(file_, formatPropertyList(list));
        return ParticleSystem::create(file_);
    }

    std::string file_;
    int files_ = 0;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndLeavesWhenTheLastParticleIsGone) {
    const Ref<ParticleSystem> system = add(load({{"duration", 0.5f}}));
    system->setAutoRemoveOnFinish(true);
    step(0.75f);
    EXPECT_FALSE(system->isActive());
    // Half a second at 20 a second makes 10, and none has yet reached the age of 1 second.
    EXPECT_EQ(system->getParticleCount(), 10);
    step(0.6f);
    // At 1.35 seconds the particles born last, shortly before 0.5, are still alive; at 1.6 they
    // are gone.
    EXPECT_TRUE(system->getParent());
    step(0.25f);
    EXPECT_FALSE(system->getParent());
}

TEST_F(ParticleSystemTest, NeverExceedsItsLimitAndCanBeStoppedAndReset) {
    // In 0.1 seconds this rate asks for 100000 particles, far beyond the limit of 20.
    const Ref<ParticleSystem> system = add(load({{"emissionRate", 1e6f}}));
    step(0.1f);
    system->stopSystem();
    EXPECT_EQ(system->getParticleCount(), 20);
    // Longer than a lifespan, so without new particles the count must fall to zero.
    step(1.1f);
    EXPECT_EQ(system->getParticleCount(), 0);

    system->removeFromParent();
    add(system)->resetSystem();
    step(0.1f);
    EXPECT_EQ(system->getParticleCount(), 20);
}

TEST_F(ParticleSystemTest, DamagedFilesAreRefused) {
    const Value::Entry faults[] = {
        {"maxParticles", 2000000000}, {"maxParticles", -1},    {"speed", "1e30"},
        {"angle", Value::array()},    {"textureFileName", ""}, {"textureFileName", "ghost.png"}};
    for (const Value::Entry& fault : faults) {
        EXPECT_FALSE(load({fault})) << fault.key;
        expectProblemWith(file_);
    }
}

}  // namespace
}  // namespace engine
