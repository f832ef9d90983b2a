#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// The notice that introduces a kind of enemy with its picture, name and description. It closes itself after a few
/// seconds. Its position is its centre.
class NewEnemyDialog : public ColorNode {
public:
    static Ref<NewEnemyDialog> create(const std::string& enemyClass) {
        Ref<NewEnemyDialog> dialog = make<NewEnemyDialog>();
        if (!dialog->initWithEnemyClass(enemyClass)) return nullptr;
        return dialog;
    }
    bool initWithEnemyClass(const std::string& enemyClass);

    /// The latest one while it is shown, or null.
    static NewEnemyDialog* currentDialog();

    void show();
    void close();

    /// On whole units, which keeps the small text sharp.
    void setPosition(Point position) override;
    void cleanup() override;

private:
    void addBadge(Size box);
    void addDismissButton(Node& content, Size box);
    /// The dismiss button's answer.
    void closeWithSound();

    bool closed_ = false;
};

}  // namespace ombrelast
