/*
 * Turns scene files and template elements into a tree of nodes below a fresh holder node. One
 * `Expander` serves each build and walks the elements recursively: `<repeat>`, `<if>`, `<slot/>`
 * and `<use>` steer the walk, a capitalised name adds a component to the current parent, and
 * anything else becomes an object whose children are walked in turn. A `Scope` carries the
 * variables and slot content down the walk. The fields are set once, after the whole tree has been
 * walked.
 */
#include "engine/scene/scene_builder.h"

#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/core/node.h"
#include "engine/scene/library.h"
#include "engine/scene/object_builder.h"
#include "support/text.h"

namespace engine {

namespace {

// Counts nested calls of `expand_all`, so `<if>`, `<repeat>` and `<use>` use up levels as well as
// objects. A template that uses itself ends in an error here instead of exhausting the stack.
constexpr int deepest_nesting = 64;

/// What an element can see from where it is written.
struct Scope {
    Variables variables;
    /// The children of the `<use>` that led here, which `<slot/>` stands for, and what they can see.
    std::vector<Element> slot_content;
    // Null outside a `<use>`, where `<slot/>` then expands to nothing. It points at a scope on the
    // caller's stack, so a `Scope` must not be kept after the expansion returns.
    const Scope* slot_scope = nullptr;
    bool* slot_seen = nullptr;
};

/// Expands templates, styles, loops and conditions, and hands the plain elements to an `ObjectBuilder`.
class Expander {
public:
    Expander(const Library& library, const Bundle* at_hand, bool in_scene)
        : library_(library), objects_(at_hand, in_scene) {}

    void expand_children(const Element& element, Node& parent) {
        expand_all(element.children(), parent, {.variables = {.outer = &library_.constants()}});
        objects_.set_fields();
    }

    void expand_template(const Element& blueprint, Node& parent) {
        apply_template(blueprint, {}, parent, {});
        objects_.set_fields();
    }

private:
    /// Gives the first object made, which alone gets the overrides.
    Node* expand_all(const std::vector<Element>& elements, Node& parent, const Scope& scope,
                     Attributes overrides = {}) {
        if (++depth_ > deepest_nesting) {
            throw Error("templates or objects are nested too deeply");
        }
        Node* first = nullptr;
        for (const Element& element : elements) {
            element.located([&] {
                // Each element is offered the overrides until one yields an object. Components,
                // `<repeat>` and an `<if>` that fails give null, so the overrides stay available
                // for the next sibling.
                Node* made = expand(element, parent, scope, first ? Attributes() : overrides);
                first = first ? first : made;
            });
        }
        // An error skips this, which leaves the count raised; the builders below drop the whole
        // `Expander` in that case.
        --depth_;
        return first;
    }

    Node* expand(const Element& element, Node& parent, const Scope& scope, Attributes overrides) {
        const std::string_view kind = element.name();
        if (kind == "repeat") {
            repeat(element, parent, scope);
            return nullptr;
        }
        if (kind == "if") {
            // The first object inside the condition counts as the first of the surrounding list,
            // so wrapping a template's root in `<if>` still lets overrides reach it.
            return holds(element, scope) ? expand_all(element.children(), parent, scope, overrides) : nullptr;
        }
        if (kind == "slot") {
            if (scope.slot_scope) {
                *scope.slot_seen = true;
                // Expanded with the scope in which the `<use>` was written, so the content sees
                // the caller's variables and not the template's parameters.
                expand_all(scope.slot_content, parent, *scope.slot_scope);
            }
            return nullptr;
        }
        Attributes attributes;
        gather(element, scope.variables, attributes);
        if (std::isupper(static_cast<unsigned char>(kind.front()))) {
            objects_.add_component(element, kind, std::move(attributes), parent);
            return nullptr;
        }
        overrides.merge(attributes);
        if (kind == "use") {
            const Element& blueprint = library_.get("template", overrides.take("template"));
            // Overrides received from outside travel on with this element's own attributes, so
            // they reach the real object through a chain of templates. The pointer to `scope`
            // holds because the expansion ends before this call returns.
            return apply_template(blueprint, std::move(overrides), parent,
                                  {.slot_content = element.children(), .slot_scope = &scope});
        }
        Node& node = objects_.add_object(element, std::move(overrides), parent);
        expand_all(element.children(), node, scope);
        return &node;
    }

    /// The element's own attributes win over its styles, and a later style over an earlier one.
    void gather(const Element& element, const Variables& variables, Attributes& attributes) const {
        // Styles are written first so that the assignments below replace them. With style="a b", a
        // value from `b` replaces that of `a`, and the element's own attribute replaces both.
        for (const std::string& style : support::words(variables.fill(element["style"]))) {
            const Element& definition = library_.get("style", style);
            // Only the library's constants are visible in a style, not the loop variables or
            // parameters of the element that names it.
            definition.located([&] { gather(definition, library_.constants(), attributes); });
        }
        for (const auto& attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            // The name of a `<style>` is just its key in the library; copied along, it would
            // rename each object that wears the style.
            if (name != "style" && (name != "name" || element.name() != "style")) {
                attributes[std::string(name)] = variables.fill(attribute.value());
            }
        }
    }

    /// The template's attributes are its parameters; whatever else was given overrides its first object.
    Node* apply_template(const Element& blueprint, Attributes given, Node& parent, Scope scope) {
        bool slot_seen = false;
        scope.slot_seen = &slot_seen;
        // A template sees its parameters and the constants, but none of the caller's variables,
        // which have to be passed as attributes.
        scope.variables.outer = &library_.constants();
        for (const auto& parameter : blueprint.attributes()) {
            const std::string name = parameter.name();
            if (name != "name") {
                // Taking a parameter out of `given` keeps it from also overriding the first
                // object. Defaults are filled in written order, so one can refer to an earlier
                // parameter: with w="10" h="{w}", giving only w="20" makes both 20.
                scope.variables.values[name] =
                    given.contains(name) ? given.take(name) : scope.variables.fill(parameter.value());
            }
        }
        Node* first = expand_all(blueprint.children(), parent, scope, std::move(given));
        // Without a slot the content goes into the template's first object, or beside it into
        // `parent` if none was made. A slot inside an `<if>` that failed was not reached and ends
        // up here too.
        if (!slot_seen && scope.slot_scope) {
            expand_all(scope.slot_content, first ? *first : parent, *scope.slot_scope);
        }
        return first;
    }

    /// `<repeat var="i" from="1" to="8">` or `<repeat var="kind" in="Rook King">`; `{kind_index}` counts from
    /// 0.
    void repeat(const Element& element, Node& parent, const Scope& outer) {
        element.expect("repeat", {"var", "from", "to", "in"});
        std::vector<std::string> values = list_items(outer.variables.fill(element["in"]));
        if (!element["to"].empty()) {
            const int last = parse<int>(outer.variables.fill(element["to"]));
            // The upper bound is included, and a `to` below `from` adds nothing. Where `in` is
            // given as well, the numbers follow its items.
            for (int i = parse<int>(outer.variables.fill(element.get("from", "1"))); i <= last; ++i) {
                values.push_back(std::to_string(i));
            }
        }
        const std::string name(element["var"]);
        Scope scope = outer;
        for (size_t i = 0; i < values.size(); ++i) {
            // Replaced on each pass and chained to the surrounding variables, so nested loops see
            // the outer ones. For in="Rook King" the second pass has kind=King and kind_index=1.
            scope.variables = {{{name, values[i]}, {name + "_index", std::to_string(i)}}, &outer.variables};
            expand_all(element.children(), parent, scope);
        }
    }

    /// `<if test="{label}">` holds unless that is empty, 0 or false; `is` and `is_not` compare instead.
    static bool holds(const Element& element, const Scope& scope) {
        element.expect("if", {"test", "is", "is_not"});
        const std::string value = scope.variables.fill(element["test"]);
        for (const auto& attribute : element.attributes()) {
            if (const std::string_view name = attribute.name(); name != "test") {
                // The first attribute besides `test` decides. For `is_not` the right side is
                // false, so the condition holds when the values differ: "a" against "b" gives
                // false == false.
                return (value == scope.variables.fill(attribute.value())) == (name == "is");
            }
        }
        return !value.empty() && value != "0" && value != "false";
    }

    const Library& library_;
    ObjectBuilder objects_;
    int depth_ = 0;
};

std::shared_ptr<Node> new_holder(const Element& element) {
    auto holder = std::make_shared<Node>();
    element.located([&] { holder->size = parse<Vec2>(element.get("canvas", "1920 1080")); });
    return holder;
}

} // namespace

BuiltScene build_scene(const Assets& assets, const std::string& name) {
    const std::string file = "scenes/" + name + ".xml";
    auto text = assets.builtin().read(file);
    if (!text) {
        throw Error("there is no {}", file);
    }
    // Must outlive the expansion, because each `Element` points back to it for its place in the
    // file.
    const XmlSource source(file, std::move(*text));
    const auto root = new_holder(source.root());
    Expander(assets.library(), nullptr, true).expand_children(source.root(), *root);
    // The holder is passed as the parent of the top elements, so a component written directly in
    // the scene lands on it.
    if (!root->components.empty()) {
        throw Error("{}: a component stands outside any object", file);
    }
    return {root, root->size};
}

std::shared_ptr<const Prototype> build_prototype(const Assets& assets, const Element& blueprint,
                                                 const Bundle* at_hand) {
    const auto holder = new_holder(blueprint);
    Expander(assets.library(), at_hand, false).expand_template(blueprint, *holder);
    if (holder->children.size() != 1) {
        // `located` rethrows what the lambda throws, so the lines below can rely on one child and
        // at least one element.
        blueprint.located([] { throw Error("a template that code copies has exactly one root object"); });
    }
    // A root that still bears its element's tag as its name takes the template's name instead.
    if (holder->children.front()->name == blueprint.children().front().name()) {
        holder->children.front()->name = blueprint["name"];
    }
    return std::make_shared<Prototype>(holder);
}

} // namespace engine
