#pragma once

#include "base/Color.h"
#include "base/OrderedMap.h"
#include "base/Rect.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Value.h"
#include "engine/scene/Behaviour.h"

#include <any>
#include <array>
#include <optional>

namespace Engine {

class SceneCopier;

namespace Detail {
template <class T, template <class...> class Of>
inline constexpr bool IsA = false;
template <template <class...> class Of, class... Args>
inline constexpr bool IsA<Of<Args...>, Of> = true;

template <class T>
inline constexpr bool IsArray = false;
template <class T, size_t Size>
inline constexpr bool IsArray<std::array<T, Size>> = true;

template <class T>
concept Reference = IsA<T, Ref> || IsA<T, Weak>;
template <Reference R>
using Target = std::remove_pointer_t<decltype(std::declval<R>().Get())>;
template <class T>
concept AssetReference = Reference<T> && std::is_base_of_v<Asset, Target<T>>;
template <class T>
concept NodeReference = Reference<T> && !AssetReference<T>;
} // namespace Detail

// What a Bind method lists its fields to. The one list serves to read them from content and to copy them.
//
//     void Bind(Fields& fields) override
//     {
//         UIMain::Bind(fields);
//         fields.Required("CloseBtn", CloseBtn);
//         fields.Optional("speed", m_speed);
//         fields.Optional("align", m_align, {{"left", Align::Left}, {"right", Align::Right}});
//     }
//
// A field is a bool, a number, an enumeration, a text, a Vector2, Vector2Int, Rect or Color, a Value, a Ref to an
// asset, a Ref or Weak to a node or to a behaviour or interface on one, a struct with a Bind of its own, a type with a
// function ReadField(const Value&, T&) beside it, or an optional, vector, array or OrderedMap of those. Point at an
// ancestor or at the own node with a Weak, or the tree holds itself.
//
// A node is given by its name, at any depth below the behaviour's node or else anywhere in the template, optionally
// followed by a path; "." is the own node, and "List/*" all children for a vector. A node field that the template
// leaves out takes the node that is named like the field.
class Fields {
public:
    template <class E>
    using Names = std::initializer_list<std::pair<std::string_view, E>>;

    // Reads from a map. `node` is where the names of nodes are looked up, if there is one.
    Fields(const Value& values, SceneObject* node);

    // Reads a whole value, of any type that a field can have.
    template <class T>
    static void Read(const Value& value, T& target)
    {
        ReadInto(value, target, nullptr);
    }

    static void Copy(Behaviour& from, Behaviour& to, const SceneCopier& copier);

    template <class T>
    void Required(std::string_view name, T& field)
    {
        Visit(name, field, true);
    }

    // Keeps its value when content gives none.
    template <class T>
    void Optional(std::string_view name, T& field)
    {
        Visit(name, field, false);
    }

    template <class E>
    void Required(std::string_view name, E& field, std::type_identity_t<Names<E>> names)
    {
        VisitNamed(name, field, names, true);
    }

    template <class E>
    void Optional(std::string_view name, E& field, std::type_identity_t<Names<E>> names)
    {
        VisitNamed(name, field, names, false);
    }

    // A field that the class interprets itself; null when it is not given, and always null while copying. Pass the
    // members that it sets to Keep.
    const Value* Raw(std::string_view name) { return IsReading() ? Take(name, false) : nullptr; }

    // A member that content does not give but a copy takes over.
    template <class T>
    void Keep(T& member)
    {
        if (m_mode == Mode::Save)
            m_saved.emplace_back(member);
        if (m_mode == Mode::Restore)
            member = std::move(std::any_cast<T&>(m_saved.at(m_restored++)));
        if (m_mode == Mode::Restore || m_mode == Mode::Redirect)
            Redirect(member);
    }

    bool IsReading() const { return m_mode == Mode::Read; }
    // The map that is being read, for the place in an error.
    const Value& Source() const { return m_values; }

    // Throws if the map holds a name that no field has asked for.
    void RefuseUnknown() const;

private:
    enum class Mode { Read, Save, Restore, Redirect };

    Fields(Mode mode, const SceneCopier& copier) : m_mode(mode), m_copier(&copier) {}

    const Value* Take(std::string_view name, bool required);
    SceneObject* NodeNamedLike(std::string_view name, bool required) const;
    Object* CopyOf(uint64_t serial) const;
    static SceneObject& NodeAt(const Value& path, SceneObject* from);
    static Ref<Asset> AssetAt(const Value& name, const std::type_info& type, bool (*fits)(Asset&));
    [[noreturn]] static void FailOnBehaviour(const Value& place, const SceneObject& node, const std::type_info& type);

    static void ReadPlain(const Value& value, bool& field) { field = value.AsBool(); }
    static void ReadPlain(const Value& value, std::string& field) { field = value.AsText(); }
    static void ReadPlain(const Value& value, Vector2& field) { field = value.AsVector2(); }
    static void ReadPlain(const Value& value, Color& field) { field = value.AsColor(); }
    static void ReadPlain(const Value& value, Value& field) { field = value; }
    static void ReadPlain(const Value& value, Vector2Int& field);
    static void ReadPlain(const Value& value, Rect& field);

    template <class T>
    void Visit(std::string_view name, T& field, bool required)
    {
        if (!IsReading())
            return Keep(field);
        if (const Value* value = Take(name, required && !Detail::NodeReference<T>))
            return ReadInto(*value, field, m_node);
        if constexpr (Detail::NodeReference<T>) {
            if (SceneObject* node = NodeNamedLike(name, required))
                field = On<Detail::Target<T>>(*node, m_values);
        }
    }

    template <class E>
    void VisitNamed(std::string_view name, E& field, Names<E> names, bool required)
    {
        if (!IsReading())
            return Keep(field);
        const Value* value = Take(name, required);
        if (!value)
            return;
        for (const auto& [text, choice] : names) {
            if (text == value->AsText()) {
                field = choice;
                return;
            }
        }
        value->Fail(fmt::format("\"{}\" is no choice for \"{}\"", value->AsText(), name));
    }

    template <class T>
    static T* On(SceneObject& node, const Value& place)
    {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return &node;
        } else {
            T* behaviour = node.Get<T>();
            if (!behaviour)
                FailOnBehaviour(place, node, typeid(T));
            return behaviour;
        }
    }

    template <class T>
    static void ReadInto(const Value& value, T& field, SceneObject* node)
    {
        if constexpr (requires { ReadField(value, field); }) {
            ReadField(value, field);
        } else if constexpr (requires { ReadPlain(value, field); }) {
            ReadPlain(value, field);
        } else if constexpr (std::is_floating_point_v<T>) {
            field = value.AsFloat();
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            field = static_cast<T>(value.AsInt());
        } else if constexpr (Detail::AssetReference<T>) {
            using A = Detail::Target<T>;
            const auto fits = [](Asset& asset) { return asset.Is<A>(); };
            field = value.IsNull() ? nullptr : static_cast<A*>(AssetAt(value, typeid(A), fits).Get());
        } else if constexpr (Detail::NodeReference<T>) {
            field = value.IsNull() ? nullptr : On<Detail::Target<T>>(NodeAt(value, node), value);
        } else if constexpr (Detail::IsA<T, std::optional>) {
            ReadInto(value, field.emplace(), node);
        } else if constexpr (Detail::IsA<T, std::vector>) {
            ReadList(value, field, node);
        } else if constexpr (Detail::IsArray<T>) {
            std::vector<typename T::value_type> items;
            ReadList(value, items, node);
            if (items.size() != field.size())
                value.Fail(fmt::format("expected {} items", field.size()));
            std::move(items.begin(), items.end(), field.begin());
        } else if constexpr (Detail::IsA<T, OrderedMap>) {
            for (const auto& [text, entry] : value.Entries()) {
                typename T::key_type key{};
                ReadInto(entry.WithText(text), key, node);
                ReadInto(entry, field.GetOrAdd(key), node);
            }
        } else {
            Fields fields(value, node);
            field.Bind(fields);
            fields.RefuseUnknown();
        }
    }

    template <class T>
    static void ReadList(const Value& value, std::vector<T>& list, SceneObject* node)
    {
        list.clear();
        if constexpr (Detail::NodeReference<T>) {
            if (value.IsScalar() && value.AsText().ends_with("/*")) {
                const std::string parent = value.AsText().substr(0, value.AsText().size() - 2);
                for (const Ref<SceneObject>& child : NodeAt(value.WithText(parent), node).Children())
                    list.push_back(On<Detail::Target<T>>(*child, value));
                return;
            }
        }
        for (const Value& item : value.Items()) {
            T element{};
            ReadInto(item, element, node);
            list.push_back(std::move(element));
        }
    }

    // Turns references into the original tree into references into its copy.
    template <class T>
    void Redirect(T& field) const
    {
        if constexpr (Detail::NodeReference<T>) {
            if (Object* copy = CopyOf(field.Serial()))
                field = copy->As<Detail::Target<T>>();
        } else if constexpr (Detail::IsA<T, std::optional>) {
            if (field)
                Redirect(*field);
        } else if constexpr (Detail::IsA<T, std::vector> || Detail::IsArray<T>) {
            if constexpr (!std::is_arithmetic_v<typename T::value_type>)
                for (auto& item : field)
                    Redirect(item);
        } else if constexpr (Detail::IsA<T, OrderedMap>) {
            for (auto& pair : field)
                Redirect(pair.second);
        } else if constexpr (requires(Fields& fields) { field.Bind(fields); }) {
            Fields fields(Mode::Redirect, *m_copier);
            field.Bind(fields);
        }
    }

    Mode m_mode = Mode::Read;

    Value m_values;
    SceneObject* m_node = nullptr;
    std::vector<const Value*> m_taken;

    const SceneCopier* m_copier = nullptr;
    std::vector<std::any> m_saved;
    size_t m_restored = 0;
};

} // namespace Engine
