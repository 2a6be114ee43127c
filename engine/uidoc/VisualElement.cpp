/*
 * Keeps the element tree, the state of each element and its work per update. Parents own children
 * through shared pointers, while parent_ and panel_ are plain pointers that Attach, Remove and
 * SetPanel keep in step with the tree. Changes to bindable state made through the setters notify
 * only when the value differs. RunUpdate handles one element and does not go down to its children;
 * CollectTree lists a whole tree.
 */
#include "engine/uidoc/VisualElement.h"

#include "engine/core/Exceptions.h"

#include <algorithm>

namespace Engine::UIElements {

// Scheduled items and children may have other owners and live on, so both are cut loose from this
// element here.
VisualElement::~VisualElement() {
    for (const auto& item : scheduled_)
        item->Detach();
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

void VisualElement::Add(std::shared_ptr<VisualElement> child) {
    // Forwards until an element is its own container. AddPart skips this step, so a control can
    // insert the container itself.
    VisualElement& container = contentContainer();
    if (&container != this) {
        container.Add(std::move(child));
        return;
    }
    Attach(std::move(child));
}

void VisualElement::AddPart(std::shared_ptr<VisualElement> part) {
    Attach(std::move(part));
}

// Both checks come before any change, so a refused child stays where it was.
void VisualElement::Attach(std::shared_ptr<VisualElement> child) {
    if (!child)
        throw ArgumentNullException("child");
    // A cycle would make the walks along parent_ endless and let the elements own each other for
    // good.
    if (IsSelfOrAncestor(child.get()))
        throw ArgumentException("An element cannot be added to itself or to one of its descendants.");
    // Keeps an element in one child list at a time. Adding a child again to the same parent moves
    // it to the end.
    child->RemoveFromHierarchy();
    child->parent_ = this;
    children_.push_back(child);
    child->SetPanel(panel_);
}

bool VisualElement::IsSelfOrAncestor(const VisualElement* element) const {
    for (const VisualElement* at = this; at != nullptr; at = at->parent_)
        if (at == element)
            return true;
    return false;
}

void VisualElement::Remove(VisualElement& child) {
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [&](const std::shared_ptr<VisualElement>& each) { return each.get() == &child; });
    if (found == children_.end())
        throw ArgumentException("The element '" + child.name() + "' is not a child of '" + name_ + "'.");
    // The list may hold the last owner, so this copy keeps the element alive for the two calls
    // after the erase.
    const std::shared_ptr<VisualElement> keep = *found;
    children_.erase(found);
    keep->parent_ = nullptr;
    keep->SetPanel(nullptr);
}

void VisualElement::RemoveFromHierarchy() {
    if (parent_ != nullptr)
        parent_->Remove(*this);
}

bool VisualElement::Matches(std::string_view name, std::string_view className) const {
    return (name.empty() || name == name_) && (className.empty() || ClassListContains(className));
}

// With `first` set, `found` must come in empty: a filled list after a child's search means a hit
// and ends the loops on every level. Without it, the search also goes on below a match.
void VisualElement::Find(const Matcher& matches, bool first, std::vector<VisualElement*>& found) {
    if (matches(*this)) {
        found.push_back(this);
        if (first)
            return;
    }
    for (const auto& child : children_) {
        child->Find(matches, first, found);
        if (first && !found.empty())
            return;
    }
}

void VisualElement::SetEnabled(bool enabled) {
    if (enabled == enabledSelf_)
        return;
    enabledSelf_ = enabled;
    NotifyPropertyChanged();
}

bool VisualElement::enabledInHierarchy() const {
    for (const VisualElement* at = this; at != nullptr; at = at->parent_)
        if (!at->enabledSelf_)
            return false;
    return true;
}

bool VisualElement::displayedInHierarchy() const {
    for (const VisualElement* at = this; at != nullptr; at = at->parent_)
        if (at->style_.display == DisplayStyle::None)
            return false;
    return true;
}

void VisualElement::AddToClassList(const std::string& className) {
    // Keeps each class once in the list, in the order of adding.
    if (!ClassListContains(className))
        classes_.push_back(className);
}

void VisualElement::RemoveFromClassList(std::string_view className) {
    std::erase(classes_, std::string(className));
}

bool VisualElement::ClassListContains(std::string_view className) const {
    return std::find(classes_.begin(), classes_.end(), className) != classes_.end();
}

void VisualElement::SetBinding(const std::string& property, DataBinding binding) {
    for (Binding& existing : bindings_)
        if (existing.property == property) {
            // Replaced in place, so the property keeps its position in the update order of
            // RunUpdate.
            existing.binding = std::move(binding);
            return;
        }
    bindings_.push_back(Binding{property, std::move(binding)});
}

void VisualElement::ClearBinding(std::string_view property) {
    std::erase_if(bindings_, [&](const Binding& binding) { return binding.property == property; });
}

bool VisualElement::HasBinding(std::string_view property) const {
    return std::any_of(bindings_.begin(), bindings_.end(),
                       [&](const Binding& binding) { return binding.property == property; });
}

std::optional<BindingValue> VisualElement::GetProperty(std::string_view path) const {
    if (path == "enabledSelf")
        return BindingValue(enabledSelf_);
    if (path == "style.display")
        return BindingValue(style_.display);
    return std::nullopt;
}

bool VisualElement::SetProperty(std::string_view path, const BindingValue& value) {
    // A plain element has no change event, so both ways of writing are the same here. The call is
    // virtual and reaches the properties of derived types.
    return SetPropertyWithoutNotify(path, value);
}

bool VisualElement::SetPropertyWithoutNotify(std::string_view path, const BindingValue& value) {
    if (path == "enabledSelf" && std::holds_alternative<bool>(value)) {
        SetEnabled(std::get<bool>(value));
        return true;
    }
    if (path == "style.display" && std::holds_alternative<DisplayStyle>(value)) {
        // The property notification is still sent on this path. A write through style() does not
        // pass here and sends none.
        if (style_.display != std::get<DisplayStyle>(value)) {
            style_.display = std::get<DisplayStyle>(value);
            NotifyPropertyChanged();
        }
        return true;
    }
    return false;
}

bool VisualElement::SetAttribute(std::string_view name, std::string_view value) {
    if (name == "enabled" && (value == "true" || value == "false")) {
        SetEnabled(value == "true");
        return true;
    }
    return false;
}

void VisualElement::SetPanel(Panel* panel) {
    // Stopping here relies on children having the same panel as their parent, which Attach and
    // Remove ensure by passing changes down.
    if (panel_ == panel)
        return;
    panel_ = panel;
    if (panel != nullptr)
        geometryPending_ = true;
    for (const auto& child : children_)
        child->SetPanel(panel);
}

void VisualElement::MarkGeometryChanged() {
    geometryPending_ = true;
    for (const auto& child : children_)
        child->MarkGeometryChanged();
}

void VisualElement::Enlist(std::shared_ptr<ScheduledItem> item) {
    item->SetListed(true);
    scheduled_.push_back(std::move(item));
}

void VisualElement::RunUpdate(std::int64_t nowMs) {
    if (!scheduled_.empty()) {
        // Runs over a copy, because a callback may enlist more items and so change scheduled_.
        // Those wait for a later update.
        const std::vector<std::shared_ptr<ScheduledItem>> items = scheduled_;
        for (const auto& item : items)
            item->RunIfDue(nowMs);
        // Checked after the run, so an item that became inactive in it is dropped at once and
        // marked as no longer listed.
        std::erase_if(scheduled_, [](const std::shared_ptr<ScheduledItem>& item) {
            if (item->isActive())
                return false;
            item->SetListed(false);
            return true;
        });
    }
    if (geometryPending_ && panel_ != nullptr) {
        // Cleared before the event, so a change marked by a handler stays pending for the next
        // update.
        geometryPending_ = false;
        geometryChanged_.Invoke();
    }
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        bindings_[i].binding.Update(*this, bindings_[i].property);
}

void VisualElement::CollectTree(std::vector<std::shared_ptr<VisualElement>>& into) {
    // Needs an element owned by a shared pointer; otherwise shared_from_this throws. The collected
    // owners keep elements alive even if they leave the tree while the caller goes through the
    // list.
    into.push_back(shared_from_this());
    for (const auto& child : children_)
        child->CollectTree(into);
}

} // namespace Engine::UIElements
