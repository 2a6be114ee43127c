/*
 * Turns a behaviour graph's stored data into live blackboards and node trees, and checks the data
 * by doing just that. FromJson reads the fields, resolves references and then calls OnValidate,
 * which builds a throwaway blackboard and tree. An agent's own copies come from the same
 * CreateBlackboard and Instantiate, in that order, because nodes bind to the blackboard they are
 * given. Node data keeps its file and JSON path, so a fault found while building can still be
 * reported at its place.
 */
#include "engine/behavior/BehaviorGraph.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/TypeDescription.h"
#include "engine/behavior/BehaviorNodeType.h"
#include "engine/behavior/Node.h"
#include "engine/behavior/NodeBinder.h"
#include "engine/core/Exceptions.h"

#include <unordered_set>

namespace Engine {

namespace {

// A JSON pointer token as written ("~1" for '/', "~0" for '~') back to the key.
std::string Unescape(const std::string& token) {
    std::string key;
    for (std::size_t i = 0; i < token.size(); ++i) {
        // One pass over the token, so decoded text is not decoded again: "a~1b" gives "a/b" and
        // "~01" gives "~1". A '~' without 0 or 1 after it is kept as it is.
        if (token[i] == '~' && i + 1 < token.size() && (token[i + 1] == '0' || token[i + 1] == '1')) {
            key += token[i + 1] == '0' ? '~' : '/';
            ++i;
        } else {
            key += token[i];
        }
    }
    return key;
}

// A reader standing at `path` (a JSON pointer as AssetReader::Path writes it) of `file`.
struct PositionedReader {
    PositionedReader(const std::string& file, const std::string& path) : reader(file) {
        reader.SetLocalReferencesAllowed(false);
        // Starts at 1 to skip the leading '/': "/fields/root" enters "fields", then "root". An
        // empty path enters nothing.
        std::size_t start = 1;
        while (start <= path.size()) {
            std::size_t end = path.find('/', start);
            if (end == std::string::npos)
                end = path.size();
            scopes.push_back(reader.Enter(Unescape(path.substr(start, end - start))));
            start = end + 1;
        }
    }

    AssetReader reader;
    // Holds the entered scopes open for the life of the struct. Declared after the reader so that
    // they are destroyed before it.
    std::vector<AssetReader::PathScope> scopes;
};

// Builds one node and, by recursion, its subtree: create, name, attach, bind the fields, validate,
// then add the children in file order. Each call opens its own reader at the node's path, so
// errors in a child name the child.
std::unique_ptr<Node> BuildNode(const BehaviorNodeData& data, Blackboard& blackboard,
                                BehaviorGraphAgent* agent) {
    PositionedReader at(data.file, data.path);
    AssetReader& reader = at.reader;
    if (data.type == nullptr)
        reader.Fail("the node has no type");
    std::unique_ptr<Node> node = data.type->Create();
    if (!data.name.empty())
        node->SetName(data.name);
    node->Attach(agent, &blackboard, data.type);
    {
        auto fieldsScope = reader.Enter("fields");
        NodeBinder binder(blackboard, reader);
        for (const BehaviorNodeField& field : data.type->Fields()) {
            if (data.fields.is_object() && data.fields.contains(field.name)) {
                auto fieldScope = reader.Enter(field.name);
                field.bind(*node, &data.fields[field.name], field, binder);
            } else {
                // A field absent from the file is still bound, with null for its value, so the
                // field's bind function decides what absence means.
                field.bind(*node, nullptr, field, binder);
            }
        }
    }
    try {
        node->Validate();
    } catch (const JsonException&) {
        // A JsonException passes through unchanged; other engine exceptions are reported through
        // the reader, which adds the node's position. The "fields" scope has closed by now, so
        // that position is the node itself.
        throw;
    } catch (const Exception& invalid) {
        reader.Fail(invalid.Message());
    }
    for (const BehaviorNodeData& child : data.children)
        node->AddChild(BuildNode(child, blackboard, agent));
    return node;
}

} // namespace

void BehaviorGraph::Describe(TypeDescription<BehaviorGraph>& type) {
    type.Field("repeat", &BehaviorGraph::repeat_)
        .Field("variables", &BehaviorGraph::variables_)
        .Field("root", &BehaviorGraph::root_);
}

std::shared_ptr<BehaviorGraph> BehaviorGraph::FromJson(const Json& fields, const std::string& file) {
    auto graph = std::make_shared<BehaviorGraph>();
    // Named like a loaded asset: the file name up to its first dot.
    const std::size_t slash = file.find_last_of('/');
    const std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
    // "ai/guard.graph.json" becomes "guard"; a name without a dot is kept whole.
    graph->SetName(base.substr(0, base.find('.')));
    AssetReader reader(file);
    reader.SetLocalReferencesAllowed(false);
    {
        auto scope = reader.Enter("fields");
        reader.ExpectObject(fields);
        TypeRegistry::Get<BehaviorGraph>().ReadFields(graph.get(), fields, reader);
    }
    // References must be resolved before OnValidate, which builds nodes from the loaded data.
    reader.ResolveReferences();
    graph->OnValidate();
    return graph;
}

Blackboard BehaviorGraph::CreateBlackboard() const {
    Blackboard blackboard;
    blackboard.Add<Ref<GameObject>>(SelfVariable);
    for (const BlackboardVariableDeclaration& declaration : variables_)
        if (declaration.prototype)
            blackboard.Put(declaration.prototype->Clone());
    // Cloning gives each blackboard its own variables, so agents that share a graph do not share
    // values.
    return blackboard;
}

std::unique_ptr<Node> BehaviorGraph::Instantiate(Blackboard& blackboard, BehaviorGraphAgent* agent) const {
    if (!root_)
        return nullptr;
    return BuildNode(*root_, blackboard, agent);
}

void BehaviorGraph::OnValidate() {
    std::unordered_set<std::string> names;
    for (const BlackboardVariableDeclaration& declaration : variables_) {
        if (!declaration.prototype)
            continue;
        const std::string& name = declaration.prototype->name();
        // insert reports false for a name already in the set, so the error points at the second
        // declaration.
        if (!names.insert(name).second)
            throw JsonException("the variable '" + name + "' is declared twice", declaration.path + "/name",
                                declaration.file);
        if (name == SelfVariable && declaration.prototype->type() != BlackboardVariableType::GameObject)
            throw JsonException("the variable 'Self' holds the agent's object and must be a GameObject",
                                declaration.path + "/type", declaration.file);
    }
    Blackboard blackboard = CreateBlackboard();
    // The tree is discarded at once; only the exceptions matter. Nodes are attached with a null
    // agent here, so binding and Validate must work without one.
    Instantiate(blackboard, nullptr);
}

} // namespace Engine
