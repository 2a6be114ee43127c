#pragma once

namespace Engine {

// While one is alive, objects that become active get no Awake/OnEnable; when the outermost scope ends
// they get them, in the order they were created. Scene loads and Instantiate build inside one so that
// dependency injection can run before any Awake.
class AwakeningScope {
public:
    AwakeningScope();
    ~AwakeningScope();
    AwakeningScope(const AwakeningScope&) = delete;
    AwakeningScope& operator=(const AwakeningScope&) = delete;

    // Ends the scope early (the destructor then does nothing).
    void Release();

private:
    bool released_ = false;
};

} // namespace Engine
