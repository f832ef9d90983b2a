#pragma once

#include "Classes/Model/NPC/PathArrowDefinition.h"
#include "Classes/Model/Towers/Projectiles/CannonBallTail.h"

namespace ombrelast {

class PathArrow;

/// All that is seen of a preview arrow: a trail with a barbed head. Its arrow steps it.
class PathArrowTail : public CannonBallTail {
public:
    /// In units of the medium display class.
    struct Shape {
        float headLength;
        float headHalfWidth;
        float radius;
        float endRadius;
    };

    PathArrowTail(Node& arrow, const Shape& shape, Color4F colour);
    void draw(Renderer& renderer) override;

private:
    float headLength_;
    float headHalfWidth_;
};

/// One arrow that runs along a previewed path, and fades shortly before its end.
class PathArrowObject : public Node {
public:
    /// Null when the definition has too few points to run along.
    static Ref<PathArrowObject> createPathArrowObject(PathArrow& pathArrow, PathArrowDefinition& definition);
    bool initWithPathArrow(PathArrow& pathArrow, PathArrowDefinition& definition);

    /// At the nominal speed. An arrow really runs six times as fast: see `update`.
    static float getDurationWithDefinition(const PathArrowDefinition& definition);
    const PathArrowDefinition* getDefinition() const { return definition_; }
    /// Fades out and leaves.
    void end();

    void update(float dt) override;
    void setOpacity(int opacity) override;

protected:
    virtual Ref<Action> createMovementActionWithDefinition(const PathArrowDefinition& definition) const;
    /// Null for an arrow that never finishes.
    virtual Ref<Action> setupFadeOutWithDefinition(const PathArrowDefinition& definition);
    virtual PathArrowTail::Shape tailShape() const { return {30, 11, 4, 10}; }

private:
    void updateActions(float dt);
    /// Runs ahead until the arrow is about to come onto the map, and answers the seconds skipped.
    float skipToMap();
    void fadeOut();

    Weak<PathArrow> pathArrow_;
    Ref<PathArrowDefinition> definition_;
    Ref<PathArrowTail> tail_;
    Ref<Action> movementAction_;
    Ref<Action> fadeOutAction_;
    Point lastPosition_;
    bool alive_ = true;
};

}  // namespace ombrelast
