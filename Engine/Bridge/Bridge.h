#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Value.h"

namespace engine {

class Node;

/// A message or a reply. It travels as {"name": "...", "parameters": {...}}, without "parameters" when they are null.
struct BridgeMessage {
    std::string name;
    Value parameters = {};

    std::string encode() const;
    /// Nothing, and a warning, when the text is not such an envelope.
    static std::optional<BridgeMessage> decode(std::string_view json);
};

/// The line between the game and its host: named messages go out as JSON, and named replies come back.
class Bridge {
public:
    using ReplyHandler = std::function<void(const Value& parameters)>;
    using Host = std::function<void(const std::string& json)>;

    static Bridge& shared();

    /// `parameters` is a dictionary, or null for none.
    void send(const std::string& name, const Value& parameters = {});

    /// The first registration of a name gets its replies, each as an action on `target`: the handler runs at that
    /// node's next action step, and only while it is running. A registration ends with its target at the latest.
    void addReply(const std::string& group, const std::string& name, Node& target, ReplyHandler handler);
    void removeReplies(const std::string& group);
    /// Removes only what `target` registered, so that a leaving screen spares a newer one of its kind.
    void removeReplies(const std::string& group, const Node& target);

    /// Where messages go. Without a host they are dropped.
    void setHost(Host host) { host_ = std::move(host); }
    /// Takes a reply from the host. One that nobody has registered for is ignored.
    void receive(const BridgeMessage& reply);
    void receiveJson(std::string_view json);

private:
    struct Registration {
        std::string group;
        std::string name;
        Weak<Node> target;
        ReplyHandler handler;
    };

    Host host_;
    std::vector<Registration> registrations_;
};

}  // namespace engine
