#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// What a control does, as a scene writes it: `Shop.open_page(packs); hide(Messagebox)`.
///
/// `Type.operation` is called on the nearest component of that type. Its one argument may be a text, a
/// number, a bool or an object's name; without one it gets the control's value, or the control's object.
/// `show(name)` and `hide(name)` act on the nearest object of that name.
class Handler {
public:
    Handler() = default;
    /// An error for an unknown type or operation, or an argument that does not suit it.
    explicit Handler(std::string_view text);

    explicit operator bool() const { return calls_ != nullptr; }

    void call(const Object& source, const std::string& value = {}) const;

    /// An error when the scene lacks a component or an object that a call needs.
    void check(const Object& source) const;

private:
    struct Call;
    std::shared_ptr<const std::vector<Call>> calls_;
};

} // namespace engine
