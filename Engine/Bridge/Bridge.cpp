/*
 * Sends named messages to the host as JSON and routes its replies to registered handlers. A reply
 * passes through decode and receive, then becomes an action on the registered node. Registrations
 * stay in the order they were added and hold their nodes weakly, so a node may vanish while its
 * entry remains.
 */
#include "Engine/Bridge/Bridge.h"

#include <algorithm>

#include "Engine/Actions/Actions.h"
#include "Engine/Bridge/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Node.h"

namespace engine {

std::string BridgeMessage::encode() const {
    Value envelope = Value::dictionary({{"name", name}});
    if (!parameters.isNull()) envelope.set("parameters", parameters);
    return toJson(envelope);
}

std::optional<BridgeMessage> BridgeMessage::decode(std::string_view json) {
    const std::optional<Value> envelope = parseJson(json, "a bridge message");
    if (!envelope) return std::nullopt;
    BridgeMessage message{(*envelope)["name"].asString(), (*envelope)["parameters"]};
    // Null parameters pass; an array or a bare text in their place is refused, as is an empty
    // name.
    if (message.name.empty() || !(message.parameters.isNull() || message.parameters.isDictionary())) {
        logWarning("Refused a bridge message: it needs a name, and an object for its parameters");
        return std::nullopt;
    }
    return message;
}

Bridge& Bridge::shared() {
    static auto& bridge = *new Bridge;
    return bridge;
}

void Bridge::send(const std::string& name, const Value& parameters) {
    if (host_) host_(BridgeMessage{name, parameters}.encode());
}

void Bridge::addReply(const std::string& group, const std::string& name, Node& target, ReplyHandler handler) {
    // Sweeps out entries whose node is gone, so the list does not keep growing as nodes come and
    // go.
    std::erase_if(registrations_, [](const Registration& registration) { return !registration.target; });
    registrations_.push_back({group, name, &target, std::move(handler)});
}

void Bridge::removeReplies(const std::string& group) {
    std::erase_if(registrations_, [&](const Registration& registration) { return registration.group == group; });
}

void Bridge::removeReplies(const std::string& group, const Node& target) {
    std::erase_if(registrations_, [&](const Registration& registration) {
        return registration.group == group && registration.target.get() == &target;
    });
}

void Bridge::receive(const BridgeMessage& reply) {
    const auto first = std::ranges::find_if(registrations_, [&](const Registration& registration) {
        // An entry with a dead target is passed over, so the next live one of that name gets the
        // reply.
        return registration.target && registration.name == reply.name;
    });
    if (first == registrations_.end()) return;
    // The handler and parameters are copied into the action, since the registration and the reply
    // may both be gone when it runs. Removing a registration therefore does not recall a reply
    // already handed to the node.
    first->target->runAction(call([handler = first->handler, parameters = reply.parameters] { handler(parameters); }));
}

void Bridge::receiveJson(std::string_view json) {
    if (const std::optional<BridgeMessage> reply = BridgeMessage::decode(json)) receive(*reply);
}

}  // namespace engine
