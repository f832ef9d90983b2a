#pragma once

#include <memory>
#include <string>

#include "Classes/Extensions/Spriter/SpriterData.h"
#include "Classes/Extensions/Spriter/SpriterTypes.h"

namespace ombrelast {

class SpriterAnim;
class SpriterAnimMenu;

/// Anything that a Spriter animation shows: a picture, or another widget. It knows its id, its image and the
/// animation that it belongs to.
class SpriterNode : public Node {
public:
    virtual bool init() { return true; }

    /// The id by which screens find it; empty when it has none.
    const std::string& getname() const { return name_; }
    void setname(std::string name) { name_ = std::move(name); }
    std::string debugName() const override { return name_; }

    int gettimelineID() const { return timelineID_; }
    void settimelineID(int id) { timelineID_ = id; }
    int getfolder() const { return folder_; }
    void setfolder(int folder) { folder_ = folder; }
    int getfile() const { return file_; }
    void setfile(int file) { file_ = file; }

    SpriterNode* getspriterParent() const { return spriterParent_; }
    void setspriterParent(SpriterNode* parent) { spriterParent_ = parent; }
    /// The nearest menu among this node and its Spriter ancestors, or null.
    SpriterAnimMenu* currentMenu();

    /// True for a widget that another one has made and shows.
    bool getisExtendedNode() const { return isExtendedNode_; }
    void setisExtendedNode(bool extended) { isExtendedNode_ = extended; }
    SpriterBaseType* getspriterTypeData() const { return typeData_; }
    void setspriterTypeData(SpriterBaseType* data) { typeData_ = data; }
    /// The entry of its owner's wrapper that a nested widget was made for.
    const SpriterExtension* getspriterExtensionData() const { return extensionData_.get(); }
    void setspriterExtensionData(std::shared_ptr<const SpriterExtension> data) { extensionData_ = std::move(data); }
    const SpriterImage* getimageProperty() const { return imageProperty_.get(); }
    virtual void setimageProperty(std::shared_ptr<const SpriterImage> image) { imageProperty_ = std::move(image); }

    /// When set, the game shows and hides the node; otherwise its animation shows it on every frame.
    bool getcustomVisibility() const { return customVisibility_; }
    void setcustomVisibility(bool custom) { customVisibility_ = custom; }
    /// Its `animationStarted` is called after this node's own.
    SpriterAnim* getanimationStartedDelegate() const { return animationStartedDelegate_; }
    void setanimationStartedDelegate(SpriterAnim* delegate);

    /// A widget's opacity multiplies that of its objects and captions. Children that the game adds keep their own.
    void setOpacity(int opacity) override;
    void setInheritedOpacity(int opacity);

protected:
    int shownOpacity() const { return Node::getOpacity() * inheritedOpacity_ / 255; }
    /// Passes a new `shownOpacity` on to what the node draws with.
    virtual void applyOpacity() {}

private:
    std::string name_;
    int timelineID_ = 0;
    int folder_ = kNoSpriterImage;
    int file_ = kNoSpriterImage;
    int inheritedOpacity_ = 255;
    Weak<SpriterNode> spriterParent_;
    Weak<SpriterAnim> animationStartedDelegate_;
    Ref<SpriterBaseType> typeData_;
    std::shared_ptr<const SpriterExtension> extensionData_;
    std::shared_ptr<const SpriterImage> imageProperty_;
    bool isExtendedNode_ = false;
    bool customVisibility_ = false;
};

}  // namespace ombrelast
