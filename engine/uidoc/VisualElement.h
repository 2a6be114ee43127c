#pragma once

// Engine::UIElements::VisualElement: a node of the retained-mode interface toolkit. Elements form a
// tree (shared ownership from parent to child); a tree shows once its root is added to a panel (a
// UIDocument's). Nothing is drawn or laid out: the toolkit keeps state that code and tests read.
//
//   auto label = root->Q<Label>("data-version");          // first descendant (or itself) by name and type
//   for (Button* button : root->Query<Button>("close-button")) ...
//   element->style().display = DisplayStyle::None;
//   element->schedule().Execute([] { ... })->ExecuteLater(3000);
//
// Every element is also a data source of its own bindable properties: "enabledSelf" (bool),
// "style.display" (DisplayStyle), and those its type adds ("text", "value").
//
// Per panel update (in tree order): due scheduled items run, a pending geometry change is raised (after
// the element joined a panel, or the screen size changed), then the element's bindings update.

#include "engine/core/Event.h"
#include "engine/core/TypeName.h"
#include "engine/uidoc/DataBinding.h"
#include "engine/uidoc/DataSource.h"
#include "engine/uidoc/ElementStyle.h"
#include "engine/uidoc/ScheduledItem.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UIElements {

class Panel;

class VisualElement : public DataSource, public std::enable_shared_from_this<VisualElement> {
public:
    VisualElement() = default;
    ~VisualElement() override;
    VisualElement(const VisualElement&) = delete;
    VisualElement& operator=(const VisualElement&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Tree.
    VisualElement* parent() const { return parent_; }
    // Where Add puts children: the element itself, or an inner element (a scroll view's content).
    virtual VisualElement& contentContainer() { return *this; }
    // Appends `child` to contentContainer(), taking it from its old parent first. ArgumentException
    // for null, the element itself or one of its ancestors.
    void Add(std::shared_ptr<VisualElement> child);
    // Removes a direct child; ArgumentException when it is not one.
    void Remove(VisualElement& child);
    // Takes the element out of its parent; nothing when it has none.
    void RemoveFromHierarchy();
    const std::vector<std::shared_ptr<VisualElement>>& Children() const { return children_; }

    // The element itself or its first descendant (depth first, in child order) of type T whose name and
    // class match; an empty name or class matches any. Null when none.
    template <class T = VisualElement>
    T* Q(std::string_view name = {}, std::string_view className = {});
    template <class T = VisualElement>
    std::vector<T*> Query(std::string_view name = {}, std::string_view className = {});

    // Enabled flag: a disabled element (or one below a disabled one) takes no input.
    bool enabledSelf() const { return enabledSelf_; }
    void SetEnabled(bool enabled);
    bool enabledInHierarchy() const;

    // Style classes.
    void AddToClassList(const std::string& className);
    void RemoveFromClassList(std::string_view className);
    bool ClassListContains(std::string_view className) const;
    const std::vector<std::string>& GetClasses() const { return classes_; }

    ElementStyle& style() { return style_; }
    const ElementStyle& style() const { return style_; }
    // The element and every ancestor display Flex.
    bool displayedInHierarchy() const;

    ElementScheduler schedule() { return ElementScheduler(*this); }
    // Raised after the element joined a panel and after the screen size changed.
    Event<>& geometryChanged() { return geometryChanged_; }

    // The panel the element is in; null while its tree is in none.
    Panel* panel() const { return panel_; }

    // Bindings by element property; a new binding of a property replaces the old one.
    void SetBinding(const std::string& property, DataBinding binding);
    void ClearBinding(std::string_view property);
    bool HasBinding(std::string_view property) const;

    std::optional<BindingValue> GetProperty(std::string_view path) const override;
    // As a user would: a field raises its change event.
    bool SetProperty(std::string_view path, const BindingValue& value) override;
    // As a binding does: without change events.
    virtual bool SetPropertyWithoutNotify(std::string_view path, const BindingValue& value);

    // A document attribute this type understands ("show-time", "low-value"); false when unknown or
    // its value does not parse.
    virtual bool SetAttribute(std::string_view name, std::string_view value);

    // Panel side.
    void SetPanel(Panel* panel);
    void MarkGeometryChanged();
    void RunUpdate(std::int64_t nowMs);
    void Enlist(std::shared_ptr<ScheduledItem> item);
    // The element and its descendants, in tree order.
    void CollectTree(std::vector<std::shared_ptr<VisualElement>>& into);

protected:
    // Adds an inner element straight into this element's own children (for controls' parts).
    void AddPart(std::shared_ptr<VisualElement> part);

private:
    struct Binding {
        std::string property;
        DataBinding binding;
    };
    using Matcher = std::function<bool(VisualElement&)>;
    // Depth first from this element; stops at the first match when `first` is set.
    void Find(const Matcher& matches, bool first, std::vector<VisualElement*>& found);
    bool Matches(std::string_view name, std::string_view className) const;
    void Attach(std::shared_ptr<VisualElement> child);
    bool IsSelfOrAncestor(const VisualElement* element) const;

    std::string name_;
    VisualElement* parent_ = nullptr;
    std::vector<std::shared_ptr<VisualElement>> children_;
    std::vector<std::string> classes_;
    ElementStyle style_;
    bool enabledSelf_ = true;
    Panel* panel_ = nullptr;
    bool geometryPending_ = false;
    Event<> geometryChanged_;
    std::vector<std::shared_ptr<ScheduledItem>> scheduled_;
    std::vector<Binding> bindings_;
};

template <class T>
T* VisualElement::Q(std::string_view name, std::string_view className) {
    std::vector<VisualElement*> found;
    Find([&](VisualElement& element) { return dynamic_cast<T*>(&element) != nullptr && element.Matches(name, className); },
         true, found);
    return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
}

template <class T>
std::vector<T*> VisualElement::Query(std::string_view name, std::string_view className) {
    std::vector<VisualElement*> found;
    Find([&](VisualElement& element) { return dynamic_cast<T*>(&element) != nullptr && element.Matches(name, className); },
         false, found);
    std::vector<T*> typed;
    typed.reserve(found.size());
    for (VisualElement* element : found)
        typed.push_back(dynamic_cast<T*>(element));
    return typed;
}

} // namespace Engine::UIElements

ENGINE_TYPE_NAME(Engine::UIElements::VisualElement, "Engine.UIElements.VisualElement")
