#pragma once
#include <string>

#include "engine/scene/component.hpp"

/// A workbench for the cloud store and the sign-in. No object of the game carries it.
class CmpTestingCloud final : public engine::Component {
public:
    void onEnable() override { TestLogin(); }

    static void TestLoad();
    static void TestNewLoad();
    static void TestSave();
    static void TestLogin();

    // Each sets the record, saves, and prints the call.
    void TemplateSetBool(const std::string& key, bool value);
    void TemplateSetFloat(const std::string& key, float value);
    void TemplateSetString(const std::string& key, const std::string& value);
    void TemplateSetInt(const std::string& key, int value);

    void PrintMessage(const std::string& msg) { buffer = buffer.empty() ? msg : msg + "\n" + buffer; }

    /// The printed lines, newest first.
    std::string buffer;

private:
    template <class T>
    void setAndPrint(std::string_view typeName, const std::string& key, const T& value);
};
