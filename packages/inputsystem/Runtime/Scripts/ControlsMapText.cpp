#include "packages/inputsystem/Runtime/Scripts/ControlsMap.h"

namespace Kelmora::InputSystem {

// The game's controls: joystick movement, joystick buttons, pointer input and screen touch.
const char* const ControlsMap::Text = R"json({
    "version": 1,
    "name": "ControlsMap",
    "maps": [
        {
            "name": "JoystickMovement",
            "id": "396374d6-5afe-4b35-a679-70b22f0f0de4",
            "actions": [
                {
                    "name": "Movement",
                    "type": "PassThrough",
                    "id": "d334d40c-878d-4f9b-b317-65da4a81c699",
                    "expectedControlType": "Vector2",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                }
            ],
            "bindings": [
                {
                    "name": "",
                    "id": "eb6da905-07aa-4bb3-b937-4fe5e98b7f06",
                    "path": "<Gamepad>/leftStick",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Movement",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "WASD",
                    "id": "57fefe25-a853-46f8-a04f-b2b4e95e19b2",
                    "path": "2DVector",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Movement",
                    "isComposite": true,
                    "isPartOfComposite": false
                },
                {
                    "name": "up",
                    "id": "c13b1758-5da8-4907-a7f9-fce34a671ec1",
                    "path": "<Keyboard>/w",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Movement",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "down",
                    "id": "1edda66a-9a72-45b2-af60-b92a3f65d544",
                    "path": "<Keyboard>/s",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Movement",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "left",
                    "id": "cd431a09-233c-4a6f-840f-b7d285176ef8",
                    "path": "<Keyboard>/a",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Movement",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "right",
                    "id": "2466037d-dd3f-40a0-8da6-45cd4eeda5c3",
                    "path": "<Keyboard>/d",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Movement",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "KeyboardArrows",
                    "id": "3f855ec6-fef3-4c32-9b8c-57d61c3cba94",
                    "path": "2DVector",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Movement",
                    "isComposite": true,
                    "isPartOfComposite": false
                },
                {
                    "name": "up",
                    "id": "6b831898-7c39-42f3-b8c5-7d4fff6e9dd0",
                    "path": "<Keyboard>/upArrow",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Movement",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "down",
                    "id": "12b68b99-7a43-4438-b629-d5d372362f96",
                    "path": "<Keyboard>/downArrow",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Movement",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "left",
                    "id": "87e68700-00d8-434e-b817-074719698433",
                    "path": "<Keyboard>/leftArrow",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Movement",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "right",
                    "id": "110e3168-4e3b-49e8-a608-3086e534fce3",
                    "path": "<Keyboard>/rightArrow",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Movement",
                    "isComposite": false,
                    "isPartOfComposite": true
                }
            ]
        },
        {
            "name": "JoystickButtons",
            "id": "3bb59e60-0f1b-4074-b422-8374a5c6d1f2",
            "actions": [
                {
                    "name": "West",
                    "type": "Button",
                    "id": "fb03d2cd-9e73-42dc-900c-71b207f90063",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "South",
                    "type": "Button",
                    "id": "35e3accb-e422-4691-9abd-f2a96a9e5290",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "North",
                    "type": "Button",
                    "id": "fdfeaa00-63e4-4b07-ba88-53ff114c06af",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "East",
                    "type": "Button",
                    "id": "de910c3b-7f23-435a-80ef-7ae5633404f7",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                }
            ],
            "bindings": [
                {
                    "name": "",
                    "id": "cf70678e-4c28-401b-a30b-932c01d826b3",
                    "path": "<Gamepad>/buttonWest",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "West",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "63c65e19-8209-4c7d-9477-3f13974ad2d5",
                    "path": "<Keyboard>/m",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "West",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "82b8779d-0804-493f-8218-e8e16fb46d7b",
                    "path": "<Gamepad>/buttonSouth",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "South",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "a399d41d-31c9-448b-b7f7-fe3fed8fcb36",
                    "path": "<Keyboard>/n",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "South",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "35df21c9-9500-4d81-9a11-15df7dd0eeb3",
                    "path": "<Gamepad>/buttonNorth",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "North",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "df8e8bf7-3f50-4cbf-9049-41e90d27017c",
                    "path": "<Keyboard>/v",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "North",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "68aea633-5593-42c1-9219-71fca3628175",
                    "path": "<Gamepad>/buttonEast",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "East",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "fa676676-206e-41d2-b7a7-77b7b8b6e74b",
                    "path": "<Keyboard>/b",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "East",
                    "isComposite": false,
                    "isPartOfComposite": false
                }
            ]
        },
        {
            "name": "Pointer",
            "id": "366589c1-16cd-409f-ad20-f0c753eecb2b",
            "actions": [
                {
                    "name": "Touch",
                    "type": "PassThrough",
                    "id": "96845c4c-60f9-4eb8-93da-3747ad128630",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": true
                }
            ],
            "bindings": [
                {
                    "name": "Mouse",
                    "id": "98f3804f-1c59-4772-b93f-f583139f0183",
                    "path": "PointerInput",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Touch",
                    "isComposite": true,
                    "isPartOfComposite": false
                },
                {
                    "name": "pointerId",
                    "id": "ab51a4f8-24ff-43ce-9bd7-f04f5365f501",
                    "path": "<Mouse>/pointerId",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "isContact",
                    "id": "c1e7ec51-1ed1-4e26-9fed-9bf33f54f949",
                    "path": "<Mouse>/leftButton",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "rawPosition",
                    "id": "604998f3-48f0-4769-8678-7ea7eab92e33",
                    "path": "<Mouse>/position",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "normalizedPosition",
                    "id": "a2c57152-20a9-4d95-bdb8-46a8f683387b",
                    "path": "<Mouse>/position",
                    "interactions": "",
                    "processors": "ScreenNormalization",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "normalizedDeltaPosition",
                    "id": "69a2d68f-4dab-4054-a6ec-c818c8ae659a",
                    "path": "<Mouse>/delta",
                    "interactions": "",
                    "processors": "ScreenNormalization",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "Touch_0",
                    "id": "dd73e5ad-db5e-43ca-860d-76d28ecea905",
                    "path": "PointerInput",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Touch",
                    "isComposite": true,
                    "isPartOfComposite": false
                },
                {
                    "name": "pointerId",
                    "id": "c0cef8de-3a05-469b-9a96-161a04307542",
                    "path": "<Touchscreen>/touch0/touchId",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "isContact",
                    "id": "b5e6d7cd-844b-4359-b8f9-1e5ecad93c7c",
                    "path": "<Touchscreen>/touch0/press",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "rawPosition",
                    "id": "9144b61f-af1c-4ba8-9909-474f19ef9deb",
                    "path": "<Touchscreen>/touch0/position",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "normalizedPosition",
                    "id": "086ebee4-57bb-4c96-8c7c-93cfca2662b0",
                    "path": "<Touchscreen>/touch0/position",
                    "interactions": "",
                    "processors": "ScreenNormalization",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "normalizedDeltaPosition",
                    "id": "03893567-2e26-427b-b57c-99019cb1c713",
                    "path": "<Touchscreen>/touch0/delta",
                    "interactions": "",
                    "processors": "ScreenNormalization",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "Touch_1",
                    "id": "dc4135a3-059c-4d34-898f-90ecc1c30142",
                    "path": "PointerInput",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Touch",
                    "isComposite": true,
                    "isPartOfComposite": false
                },
                {
                    "name": "pointerId",
                    "id": "0d6f62fb-6044-4d3e-8688-0ccfd4d35cd6",
                    "path": "<Touchscreen>/touch1/touchId",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "isContact",
                    "id": "39cd9ac9-fe9a-41dc-9e83-47b5c41d1818",
                    "path": "<Touchscreen>/touch1/press",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "rawPosition",
                    "id": "2a434b60-47cf-43ca-8f87-4cc16984a57c",
                    "path": "<Touchscreen>/touch1/position",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "normalizedPosition",
                    "id": "89c4f7c5-df01-4a4b-8047-7bfadb99fe21",
                    "path": "<Touchscreen>/touch1/position",
                    "interactions": "",
                    "processors": "ScreenNormalization",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "normalizedDeltaPosition",
                    "id": "42793374-78dd-427b-84e9-952352d8e866",
                    "path": "<Touchscreen>/touch1/delta",
                    "interactions": "",
                    "processors": "ScreenNormalization",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "Touch_2",
                    "id": "ff38fa8e-d1bb-482f-a30e-b3e0a722eb46",
                    "path": "PointerInput",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Touch",
                    "isComposite": true,
                    "isPartOfComposite": false
                },
                {
                    "name": "pointerId",
                    "id": "401cdd6a-ab51-46f5-a32c-6ceb1d590459",
                    "path": "<Touchscreen>/touch2/touchId",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "isContact",
                    "id": "7ec20733-adba-43ef-9c29-37502ccfaf05",
                    "path": "<Touchscreen>/touch2/press",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "rawPosition",
                    "id": "f3ebf6b1-cee9-4fff-8280-1ac943eed698",
                    "path": "<Touchscreen>/touch2/position",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "normalizedPosition",
                    "id": "7df1a66d-cb25-400e-9fbf-80d0cc7e43a2",
                    "path": "<Touchscreen>/touch2/position",
                    "interactions": "",
                    "processors": "ScreenNormalization",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "normalizedDeltaPosition",
                    "id": "0d715374-3a15-4f3f-8342-1d35a9c449c9",
                    "path": "<Touchscreen>/touch2/delta",
                    "interactions": "",
                    "processors": "ScreenNormalization",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "Touch_3",
                    "id": "c00f3427-edb0-46b1-b36e-15603e07276d",
                    "path": "PointerInput",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Touch",
                    "isComposite": true,
                    "isPartOfComposite": false
                },
                {
                    "name": "pointerId",
                    "id": "e94a675a-6d74-413d-b82e-387fbb344c48",
                    "path": "<Touchscreen>/touch3/touchId",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "isContact",
                    "id": "6630c828-5c2f-471f-8874-1a91906f6ec9",
                    "path": "<Touchscreen>/touch3/press",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "rawPosition",
                    "id": "535d7db6-8994-4e1e-9385-ff255c2b01df",
                    "path": "<Touchscreen>/touch3/position",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "normalizedPosition",
                    "id": "6cdff173-ad8e-4820-8fa1-8ebfe2a5f86b",
                    "path": "<Touchscreen>/touch3/position",
                    "interactions": "",
                    "processors": "ScreenNormalization",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "normalizedDeltaPosition",
                    "id": "265a5589-74f6-4f78-a8c8-436cdba1b62c",
                    "path": "<Touchscreen>/touch3/delta",
                    "interactions": "",
                    "processors": "ScreenNormalization",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "Touch_4",
                    "id": "16f45b36-482c-4d30-a5ba-4963e9073947",
                    "path": "PointerInput",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Touch",
                    "isComposite": true,
                    "isPartOfComposite": false
                },
                {
                    "name": "pointerId",
                    "id": "db7e6341-50da-47c6-be3b-8dd9620e42e7",
                    "path": "<Touchscreen>/touch4/touchId",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "isContact",
                    "id": "94a98a9a-dbc3-4dc0-820f-3e67eeddc960",
                    "path": "<Touchscreen>/touch4/press",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "rawPosition",
                    "id": "140098a0-461b-4826-811e-dcd499b7a2e4",
                    "path": "<Touchscreen>/touch4/position",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "normalizedPosition",
                    "id": "c1251525-b45b-4bc8-aa17-f3566274576e",
                    "path": "<Touchscreen>/touch4/position",
                    "interactions": "",
                    "processors": "ScreenNormalization",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "normalizedDeltaPosition",
                    "id": "7bcc2df2-e9fc-4dd2-9217-6885a1ed2bce",
                    "path": "<Touchscreen>/touch4/delta",
                    "interactions": "",
                    "processors": "ScreenNormalization",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Touch",
                    "isComposite": false,
                    "isPartOfComposite": true
                }
            ]
        },
        {
            "name": "ScreenTouch",
            "id": "ffe84773-3cca-4ca1-a775-0e34f1dd424f",
            "actions": [
                {
                    "name": "Position",
                    "type": "PassThrough",
                    "id": "b95f3d34-b059-47d5-a455-0346d0c05403",
                    "expectedControlType": "Vector2",
                    "processors": "ScreenNormalization",
                    "interactions": "",
                    "initialStateCheck": true
                },
                {
                    "name": "Delta",
                    "type": "PassThrough",
                    "id": "7fc00209-70ce-47a2-bbb8-4df33436e1ad",
                    "expectedControlType": "Delta",
                    "processors": "ScreenNormalization",
                    "interactions": "",
                    "initialStateCheck": true
                }
            ],
            "bindings": [
                {
                    "name": "",
                    "id": "9068b341-882e-4c55-9ec7-6b28c26606a9",
                    "path": "<Pointer>/position",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Position",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "e0f470dd-cb88-41d5-85e8-f3d9dd6eee30",
                    "path": "<Pointer>/delta",
                    "interactions": "",
                    "processors": "",
                    "groups": "Gamepad;Touchscreen",
                    "action": "Delta",
                    "isComposite": false,
                    "isPartOfComposite": false
                }
            ]
        }
    ],
    "controlSchemes": [
        {
            "name": "Gamepad",
            "bindingGroup": "Gamepad",
            "devices": [
                {
                    "devicePath": "<Gamepad>",
                    "isOptional": false,
                    "isOR": false
                },
                {
                    "devicePath": "<Pointer>",
                    "isOptional": true,
                    "isOR": false
                }
            ]
        },
        {
            "name": "Touchscreen",
            "bindingGroup": "Touchscreen",
            "devices": []
        }
    ]
})json";

} // namespace Kelmora::InputSystem
