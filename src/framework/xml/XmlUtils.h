#pragma once

#include "base/Error.h"
#include "framework/records/Bytes.h"
#include "framework/xml/XmlFields.h"

#include <optional>
#include <string>
#include <string_view>

// Objects as XML files (see XmlFields for what a type must offer), and a cipher for texts.
namespace Dravik::XmlUtils {

// The key of Encrypt and Decrypt: 32 bytes, from the settings. There is no default, and both throw without one.
std::string& KeyCode();

// Base64 of AES-256 in ECB mode with PKCS#7 padding. Equal blocks look equal and nothing is authenticated, so this
// keeps a text from casual reading and no more.
std::string Encrypt(std::string_view toE);
std::string Decrypt(std::string_view toD);

Bytes StringToUTF8ByteArray(std::string_view pXmlString);
std::string UTF8ByteArrayToString(ByteView characters);

void SaveXML(const std::string& path, std::string_view xmlStr);
std::string LoadXML(const std::string& path);

template <class T>
std::string ToXml(T obj)
{
    XmlElement root{T::XmlName};
    XmlFields fields(root, XmlFields::Direction::Write);
    obj.Describe(fields);
    return root.ToDocument();
}

// None for an empty text. Throws when the text describes another type.
template <class T>
std::optional<T> ToObject(std::string_view xmlStr)
{
    if (xmlStr.empty())
        return std::nullopt;
    XmlElement root = XmlElement::Parse(xmlStr);
    if (root.name != T::XmlName)
        Base::Fail("invalid cast: the XML describes a {}, not a {}", root.name, T::XmlName);
    XmlFields fields(root, XmlFields::Direction::Read);
    T obj{};
    obj.Describe(fields);
    return obj;
}

template <class T>
void ToXmlAndSave(const std::string& path, const T& obj)
{
    SaveXML(path, ToXml(obj));
}

template <class T>
std::optional<T> ToObjectAndLoad(const std::string& path)
{
    return ToObject<T>(LoadXML(path));
}

} // namespace Dravik::XmlUtils
