/*
 * Passes each read and write straight to PlayerPrefs and keeps no copy of its own, so the getters
 * differ from the store only in fixing the fallback for a missing key.
 */
#include "core/FileManager.hpp"

#include "engine/prefs/PlayerPrefs.hpp"

int FileManager::GetInt(const std::string& name) { return engine::PlayerPrefs::GetInt(name, 0); }
std::string FileManager::GetString(const std::string& name) { return engine::PlayerPrefs::GetString(name, ""); }
float FileManager::GetFloat(const std::string& name) { return engine::PlayerPrefs::GetFloat(name, 0.0f); }
void FileManager::SetInt(const std::string& name, int value) { engine::PlayerPrefs::SetInt(name, value); }
void FileManager::SetString(const std::string& name, const std::string& value) {
    engine::PlayerPrefs::SetString(name, value);
}
void FileManager::SetFloat(const std::string& name, float value) { engine::PlayerPrefs::SetFloat(name, value); }
// Tells a stored 0 or empty string from a missing key, which the getters return alike.
bool FileManager::HasKey(const std::string& name) { return engine::PlayerPrefs::HasKey(name); }
void FileManager::DeleteKey(const std::string& name) { engine::PlayerPrefs::DeleteKey(name); }
