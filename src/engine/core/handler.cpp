/*
 * Turns a control's text into a list of calls once, and runs that list each time the control acts.
 * Types and operations are looked up when the text is read, while receivers are searched for anew,
 * outwards from the source, at each `call` or `check`. Copies of a handler share one list, which
 * never changes.
 */
#include "engine/core/handler.h"

#include <unordered_map>

#include "engine/core/component_type.h"
#include "engine/core/error.h"
#include "engine/core/node.h"
#include "support/text.h"

namespace engine {
namespace {

/// Whether the component is of the type or of a class derived from it. That holds alike for every object of
/// a class, and a scene's build asks it of nearly every component for each of its handlers, so each answer
/// is kept.
bool covers(const ComponentType& type, const Component& component) {
    struct Classes {
        const ComponentType* type;
        const std::type_info* of;
        bool operator==(const Classes&) const = default;
    };
    struct Hash {
        size_t operator()(const Classes& classes) const {
            return std::hash<const void*>()(classes.type) * 31 + std::hash<const void*>()(classes.of);
        }
    };
    // Each thread fills a map of its own, so no lock is needed.
    thread_local std::unordered_map<Classes, bool, Hash> known;
    const auto [found, added] = known.try_emplace({&type, &typeid(component)});
    if (added) {
        found->second = type.covers(component);
    }
    return found->second;
}

} // namespace

struct Handler::Call {
    /// Both null for `show` and `hide`.
    const ComponentType* type = nullptr;
    const Operation* operation = nullptr;
    bool show = false;
    std::optional<std::string> argument;

    explicit Call(std::string_view text) {
        // `Shop.open_page(packs)` gives the argument `packs` and leaves `Shop.open_page`; `hide()`
        // has an empty argument, which differs from none.
        if (const size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
            argument = text.substr(open + 1, text.size() - open - 2);
            text = text.substr(0, open);
        }
        show = text == "show";
        // After this return `operation` is null and `argument` is set; `call` and `check` rely on
        // that pairing when they read the argument.
        if (argument && (show || text == "hide")) {
            return;
        }
        const size_t dot = text.find('.');
        type = &ComponentType::named(text.substr(0, dot));
        operation = &type->operation(text.substr(dot + 1));
        if (argument) {
            operation->check_argument(*argument);
        }
    }

    Component& receiver(const Object& source) const {
        Component* found = nullptr;
        source.node().search_outwards([&](const Node& node) {
            for (const auto& component : node.components) {
                // The first match on a node wins, and dead components are passed over.
                found = !found && component->alive() && covers(*type, *component) ? component.get() : found;
            }
            return found != nullptr;
        });
        if (!found) {
            throw Error("the scene has no {} for \"{}\"", type->name, source.name());
        }
        return *found;
    }
};

Handler::Handler(std::string_view text) {
    std::vector<Call> calls;
    // The text is split before parentheses are looked at, so an argument cannot hold a semicolon.
    // Blank pieces are dropped; with no calls left the list stays null and the handler tests
    // false.
    for (const std::string& call : support::split(text, ';')) {
        if (!support::trim(call).empty()) {
            calls.emplace_back(support::trim(call));
        }
    }
    if (!calls.empty()) {
        calls_ = std::make_shared<const std::vector<Call>>(std::move(calls));
    }
}

void Handler::call(const Object& source, const std::string& value) const {
    // This copy keeps the list alive if an operation replaces or destroys the handler while it
    // runs.
    const auto calls = calls_;
    if (!calls) {
        return;
    }
    for (const Call& call : *calls) {
        if (call.operation) {
            call.operation->call(call.receiver(source), {source, call.argument, value});
        } else {
            nearest_object(source, *call.argument).set_active(call.show);
        }
    }
}

void Handler::check(const Object& source) const {
    if (!calls_) {
        return;
    }
    for (const Call& call : *calls_) {
        if (call.operation) {
            // Only the search matters here: it throws when there is no receiver.
            call.receiver(source);
        } else {
            nearest_object(source, *call.argument);
        }
    }
}

} // namespace engine
