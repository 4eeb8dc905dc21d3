#pragma once
#include <string>

/// The game's access to the preference store. A missing key reads 0, 0.0 or "".
class FileManager final {
public:
    static int GetInt(const std::string& name);
    static std::string GetString(const std::string& name);
    static float GetFloat(const std::string& name);
    static void SetInt(const std::string& name, int value);
    static void SetString(const std::string& name, const std::string& value);
    static void SetFloat(const std::string& name, float value);
    static bool HasKey(const std::string& name);
    static void DeleteKey(const std::string& name);
};
