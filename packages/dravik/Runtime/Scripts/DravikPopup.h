#pragma once

// Kelmora::Dravik::DravikPopup: the console's message popup, over the first MessagePopup element of its
// document (found when the component wakes).
//
//   {"type": "Kelmora.Dravik.DravikPopup", "id": 32, "fields": {"document": 31}}

#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/uidoc/UIDocument.h"
#include "packages/dravik/Runtime/Scripts/Elements/MessagePopup.h"
#include "packages/dravik/Runtime/Scripts/IConsolePopup.h"

#include <memory>

namespace Kelmora::Dravik {

class DravikPopup final : public Engine::MonoBehaviour, public IConsolePopup {
public:
    static void Describe(Engine::TypeDescription<DravikPopup>& type);

    void Awake() override;
    // Without a MessagePopup in the document the message is logged as a warning instead.
    void ShowMessage(const std::string& message) override;

    void SetDocument(Engine::UIElements::UIDocument* popupDocument) { document = popupDocument; }
    Elements::MessagePopup* Popup() const { return messagePopup.get(); }

private:
    Engine::Ref<Engine::UIElements::UIDocument> document;
    std::shared_ptr<Elements::MessagePopup> messagePopup;
};

} // namespace Kelmora::Dravik

ENGINE_TYPE_NAME(Kelmora::Dravik::DravikPopup, "Kelmora.Dravik.DravikPopup")
