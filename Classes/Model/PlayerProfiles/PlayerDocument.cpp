/*
 * Keeps one player in memory and writes the content as a property list in the saves folder. From
 * creation the document listens for a change of player, and it stops listening at the first such
 * notice.
 */
#include "Classes/Model/PlayerProfiles/PlayerDocument.h"

#include "Classes/Application/Utilities/Resources.h"

namespace ombrelast {
namespace {

constexpr const char* kPlayerChangedNotification = "com.tessivane.playerChanged";

}  // namespace

Ref<PlayerDocument> PlayerDocument::createWithFileName(std::string fileName) {
    Ref<PlayerDocument> document = make<PlayerDocument>();
    document->fileName_ = std::move(fileName);
    NotificationCenter::shared().addObserver(*document, kPlayerChangedNotification,
                                             [self = document.get()](Object*) { self->playerChanged(); });
    return document;
}

bool PlayerDocument::addPlayer(PlayerInfo player) {
    // The player is kept even when the content is no dictionary or the write fails; the result
    // tells only about the file.
    player_ = std::move(player);
    const Value& content = player_.getPlayerContent();
    return content.isDictionary() && writePropertyList(content, Utils::savePath(fileName_));
}

void PlayerDocument::playerChanged() {
    NotificationCenter::shared().removeObserver(*this, kPlayerChangedNotification);
}

}  // namespace ombrelast
