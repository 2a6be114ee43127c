#pragma once

// Kelmora::Dravik::ConsoleFrame: the base of the console's frames. A frame shows its document's root
// while active. When the component is enabled it runs Initialize and then Show (serialised "isActive"
// set) or Hide; when disabled, Dispose. Show raises "onOpen", Hide "onClose", every time.
//
//   {"type": "Kelmora.Dravik.HudFrame", "fields": {"document": 5, "isActive": true,
//    "onOpen": {"calls": []}, "onClose": {"calls": []}}}

#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/PersistentEvent.h"
#include "engine/uidoc/UIDocument.h"

namespace Kelmora::Dravik {

class ConsoleFrame : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<ConsoleFrame>& type);

    // The document's root element; InvalidOperationException without a document.
    Engine::UIElements::VisualElement& Root() const;
    bool IsActive() const { return isActive; }

    void Show();
    void Hide();

    Engine::UI::PersistentEvent& OnOpen() { return onOpen; }
    Engine::UI::PersistentEvent& OnClose() { return onClose; }

    void SetDocument(Engine::UIElements::UIDocument* frameDocument) { document = frameDocument; }
    void SetActiveAtStart(bool active) { isActive = active; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    ConsoleFrame() = default;
    virtual void Initialize() {}
    virtual void Dispose() {}

private:
    Engine::Ref<Engine::UIElements::UIDocument> document;
    bool isActive = false;
    Engine::UI::PersistentEvent onOpen;
    Engine::UI::PersistentEvent onClose;
};

} // namespace Kelmora::Dravik

ENGINE_TYPE_NAME(Kelmora::Dravik::ConsoleFrame, "Kelmora.Dravik.ConsoleFrame")
